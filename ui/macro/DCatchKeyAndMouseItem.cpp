/*
 * One row of the macro editor's event list. It shows the event's delay, an icon for its type (key,
 * mouse, or anything else shown as time), a down or up icon, and a readable event name. setData
 * stores the fields as strings, and a press on the row hands them back unchanged through
 * sigKeyOrMouseEventClick. The delete button appears only while the pointer is over the row.
 * Colours are copied from the theme once, and applyLook swaps the frame fill and label colour for
 * highlighting and selection.
 */
#include "ui/macro/DCatchKeyAndMouseItem.h"

#include "app/DDataManager.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {
// %1 is an "r, g, b" colour and %2 a font family, filled from the theme's text colour and font.
const char *const LabelSheet = "QLabel{ color: rgb(%1); font: normal 10pt \"%2\"; }";
const char *const FrameSheet =
    "QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";
// This is the same rule as FrameSheet apart from spacing; applyLook fills it with the selected
// colour instead of the centre background.
const char *const FilledFrameSheet =
    "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";

QString iconSheet(const char *picture)
{
    return QString("QPushButton{ border-image:url(%1);}").arg(picture);
}
} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    m_ui->setupUi(this);
    // Rows have a fixed height of 46 px.
    setFixedHeight(46);
    m_ui->pushButton_Delete->hide();
    m_ui->label_2->hide();
    m_ui->label_MarkNum->hide();
    // The mark is put on the label, but the label stays hidden.
    m_ui->label_MarkNum->setText(m_mark);

    // Taken once: a theme change reaches rows made after it.
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    m_centerBgColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_checkedTextColor = theme.TextCheckedColor;
    m_textFont = theme.TextFont;

    m_ui->frame->setStyleSheet(QString(FrameSheet).arg(m_borderColor, m_centerBgColor));
    // Transparent, so that frame's fill shows through (a fill of alpha 1 would punch a hole in the
    // translucent editor instead).
    m_ui->frame_2->setStyleSheet(
        QString("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: transparent;}")
            .arg(m_borderColor));
    const QString labelSheet = QString(LabelSheet).arg(m_textColor, m_textFont);
    m_ui->label_DelayTime->setStyleSheet(labelSheet);
    m_ui->label_CatchEventExplain->setStyleSheet(labelSheet);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete m_ui;
}

QString DCatchKeyAndMouseItem::eventText(const QString &type, const QString &codeName)
{
    // Key and other non-mouse events show codeName as it is.
    if (!type.contains("mouse"))
        return codeName;
    // Mouse names are matched case-sensitively by substring, in the order Left, Center, Right. For
    // example, "mouse" with "ButtonRight" gives "Right Click", while a mouse name containing none
    // of the three gives empty text.
    if (codeName.contains("Left"))
        return QCoreApplication::translate("QObject", "Left Click");
    if (codeName.contains("Center"))
        return QCoreApplication::translate("QObject", "Center Click");
    if (codeName.contains("Right"))
        return QCoreApplication::translate("QObject", "Right Click");
    return QString();
}

void DCatchKeyAndMouseItem::setData(int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    // Any type other than exactly "key" or "mouse" gets the time icon.
    if (type == "key")
        m_ui->pushButton_EventSelect->setStyleSheet(iconSheet(":/images/macro/keyboardSel.png"));
    else if (type == "mouse")
        m_ui->pushButton_EventSelect->setStyleSheet(iconSheet(":/images/macro/mouseSel.png"));
    else
        m_ui->pushButton_EventSelect->setStyleSheet(iconSheet(":/images/macro/timeSel.png"));

    if (type == "key" || type == "mouse") {
        // The status icon is set only for key or mouse events whose operateExplain is "down" or
        // "up". Any other value leaves the button's existing style sheet.
        if (operateExplain == "down")
            m_ui->pushButton_EventStatus->setStyleSheet(iconSheet(":/images/macro/keyDownSel.png"));
        else if (operateExplain == "up")
            m_ui->pushButton_EventStatus->setStyleSheet(iconSheet(":/images/macro/keyUpDef.png"));
    }

    // setDelay keeps the delay as text and labels it, e.g. 25 becomes "25 MS".
    setDelay(delay);
    m_ui->label_CatchEventExplain->setText(eventText(type, codeName));
    // The key code is kept as decimal text because the click signal passes every field as a
    // string.
    m_keyCode = QString::number(keyCode);
    m_type = type;
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelay(int delay)
{
    m_delay = QString::number(delay);
    m_ui->label_DelayTime->setText(QString("%1 MS").arg(delay));
}

void DCatchKeyAndMouseItem::applyLook(bool filled, const QString &labelColor)
{
    // Both setHighlighted and setSelected come here. Highlighting keeps the normal text colour,
    // while selection also switches the labels to the checked text colour.
    if (filled)
        m_ui->frame->setStyleSheet(QString(FilledFrameSheet).arg(m_borderColor, m_selectedColor));
    else
        m_ui->frame->setStyleSheet(QString(FrameSheet).arg(m_borderColor, m_centerBgColor));
    const QString labelSheet = QString(LabelSheet).arg(labelColor, m_textFont);
    m_ui->label_DelayTime->setStyleSheet(labelSheet);
    m_ui->label_CatchEventExplain->setStyleSheet(labelSheet);
}

void DCatchKeyAndMouseItem::setHighlighted(bool highlighted)
{
    applyLook(highlighted, m_textColor);
}

void DCatchKeyAndMouseItem::setSelected(bool selected)
{
    applyLook(selected, selected ? m_checkedTextColor : m_textColor);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so that it is not passed on to the parent widgets.
    event->accept();
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    // Entering shows the delete button and leaving hides it, so only the row under the pointer
    // offers it.
    m_ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    m_ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}
