/*
 * Scrolls a label across the widget as a marquee. A timer moves it one step per interval, along a
 * path MarqueeMotion works out from the text width, the widget width and the move style. The timer
 * runs only while the widget is shown. Hovering can hold the text still and show it as a link. The
 * text is measured in the widget's font, and its height offset is recentred on each resize.
 */
#include "widgets/TextMoveWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_timer(new QTimer(this))
{
    // The background is painted from the palette's Window role, which setBackground sets; without
    // auto-fill it would not be drawn.
    setAutoFillBackground(true);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->setInterval(m_interval);
    measureText();
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    measureText();
    m_label->setText(text);
    m_label->adjustSize();
    // The motion restarts from MarqueeMotion's start position for the new label width and the
    // current widget width; the label moves there at the next tick.
    m_motion.x = MarqueeMotion::startX(m_moveStyle, m_label->width(), width());
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    QFont widgetFont(textFont);
    widgetFont.setPointSize(textFontSize);
    setFont(widgetFont);
    // The font rule is kept so that updateLabelSheet can rebuild the label's sheet with the colour
    // each time either one changes.
    m_labelFontRule = QStringLiteral("font: normal %1pt \"%2\";").arg(textFontSize).arg(textFont);
    updateLabelSheet();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    updateLabelSheet();
}

void TextMoveWidget::updateLabelSheet()
{
    // The colour goes in the sheet: a palette set on the label gives way to the one it had when it was
    // first polished as soon as a sheet above it changes.
    m_label->setStyleSheet(m_labelFontRule
                           + QStringLiteral(" color: rgba(%1, %2, %3, %4);")
                                 .arg(m_foreground.red())
                                 .arg(m_foreground.green())
                                 .arg(m_foreground.blue())
                                 .arg(m_foreground.alpha()));
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette widgetPalette = palette();
    widgetPalette.setColor(QPalette::Window, background);
    setPalette(widgetPalette);
}

void TextMoveWidget::setMoveStyle(MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::updatePos()
{
    // While hovered with hover-stop on, ticks are skipped, so the text resumes from where it
    // stopped.
    if (m_mouseHoverStop && m_hovered)
        return;
    m_motion.advance(m_textWidth, width(), m_step, m_moveStyle);
    m_label->move(m_motion.x, m_y);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mouseHoverStop)
        showAsLink(true);
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop)
        showAsLink(false);
    QWidget::leaveEvent(event);
}

void TextMoveWidget::showAsLink(bool link)
{
    QFont labelFont = m_label->font();
    labelFont.setUnderline(link);
    m_label->setFont(labelFont);
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextMoveWidget::measureText()
{
    m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        measureText();
    QWidget::changeEvent(event);
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres one text line: a 30-pixel widget with a 16-pixel line height puts the label's top at
    // 7.
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}
