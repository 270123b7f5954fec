/*
 * Paints a vertical travel bar of rounded segments, fills the top ones with a colour that darkens
 * segment by segment to show live key travel, and draws a draggable mark with a millimetre label.
 * All geometry comes from TravelScale. setDrawArea must come before setStepCount, which derives
 * the segment height and the tick positions from the draw height. setColors should follow
 * setStepCount, because the fade steps depend on the step count. Mouse input only moves a raw y;
 * snapping it to a tick and reporting the step both happen in paintEvent.
 */
#include "ui/mainwidget/devicePage/magnetic/DSensitivityShowWidget.h"

#include "ui/mainwidget/devicePage/magnetic/TravelScale.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Shared by markLabelRect and paintEvent, so the measured label box matches the drawn text.
QFont labelFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    return font;
}

} // namespace

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_markPicture(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
{
    setColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(70, 70, 70), QColor(255, 143, 31), QColor(26, 27, 49));
}

void DSensitivityShowWidget::setDrawArea(int width, int height)
{
    m_drawWidth = width;
    m_drawHeight = height;
}

void DSensitivityShowWidget::setStepCount(int n)
{
    // Counts below 1 become 1. Ticks and segment height are recomputed from the current draw
    // height, so calling setDrawArea afterwards leaves them stale until this runs again.
    m_stepCount = std::max(n, 1);
    m_segmentHeight = TravelScale::pitch(m_drawHeight, m_stepCount) - m_gap;
    m_ticks = TravelScale::ticks(m_drawHeight, m_stepCount);
}

void DSensitivityShowWidget::setColors(QColor segment, QColor liveFill, QColor spare, QColor label, QColor background)
{
    m_segmentColor = segment;
    m_liveFillColor = liveFill;
    m_spareColor = spare;
    m_labelColor = label;
    m_backgroundColor = background;
    // The fade starts at the live fill colour. Each channel drops by its own decrement per
    // segment, computed for the step count in effect now.
    const int components[3] = {liveFill.red(), liveFill.green(), liveFill.blue()};
    for (int c = 0; c < 3; ++c) {
        m_fadeBase[c] = components[c];
        m_fadeDecrement[c] = TravelScale::fadeDecrement(components[c], m_stepCount);
    }
    update();
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_barWidth = width;
}

void DSensitivityShowWidget::setCenterMark(int step)
{
    if (m_ticks.isEmpty())
        return;
    // Example: with 21 ticks, step 0 lands on the first tick, step 5 on m_ticks[4] and step 30 on
    // the last one.
    m_centerY = m_ticks.at(std::clamp(step, 1, int(m_ticks.size())) - 1);
}

void DSensitivityShowWidget::setLiveTravel(int segments)
{
    m_liveTravel = segments;
    update();
}

void DSensitivityShowWidget::setLiveTravelVisible(bool visible)
{
    m_liveTravelVisible = visible;
    update();
}

void DSensitivityShowWidget::setLabelKeepClear(const QWidget *picture, const QVector<QRect> &areas)
{
    m_picture = picture;
    m_keepClear = areas;
    update();
}

QRect DSensitivityShowWidget::markLabelRect() const
{
    if (m_ticks.isEmpty())
        return QRect();
    const TravelScale::Snap mark = TravelScale::snap(m_ticks, m_centerY);
    const QFontMetrics metrics(labelFont());
    // The text's baseline lies 4 pixels below the mark.
    const QRect wanted(m_drawWidth / 2 + 23, mark.y + 4 - metrics.ascent(),
                       metrics.horizontalAdvance(TravelScale::millimetres(mark.step)), metrics.height());
    // Keep-clear areas are given in the picture widget's pixels and are mapped into this widget.
    // If the picture has been destroyed, the QPointer is null and the label is placed with no
    // areas to avoid.
    QVector<QRect> keepClear;
    if (m_picture) {
        for (const QRect &area : m_keepClear)
            keepClear.append(QRect(mapFrom(m_picture, area.topLeft()), area.size()));
    }
    return TravelScale::labelPlace(wanted, keepClear, 3);
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    // A press jumps the mark straight to the cursor's y without snapping; the snap to the nearest
    // boundary happens at paint time.
    m_dragging = true;
    m_centerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only between a press and its release.
    if (!m_dragging)
        return;
    m_centerY = event->pos().y();
    update();
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int x0 = TravelScale::barLeft(m_drawWidth, m_barWidth);
    const int pitch = TravelScale::pitch(m_drawHeight, m_stepCount);
    const QRect contents = contentsRect();
    // The background column spans the whole contents height behind the bar. Segments start 5
    // pixels down and repeat every pitch pixels, leaving m_gap pixels between them.
    painter.fillRect(QRect(x0, contents.top(), m_barWidth, contents.height()), m_backgroundColor);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_stepCount; ++i) {
        // The last segment gets a fully transparent brush, so only the background shows there.
        painter.setBrush(i == m_stepCount - 1 ? QColor(0, 0, 0, 0) : m_segmentColor);
        painter.drawRoundedRect(QRect(x0, 5 + i * pitch, m_barWidth, m_segmentHeight), 3, 3);
    }
    if (m_liveTravelVisible) {
        // Beyond the bar there is nothing to fill.
        const int filled = std::min(m_liveTravel, m_stepCount);
        for (int i = 0; i < filled; ++i) {
            // Example: a red base of 255 with a decrement of 10 gives 255, 245 and 235 for
            // segments 0 to 2. Channels stop at 0 rather than going negative.
            painter.setBrush(QColor(std::max(m_fadeBase[0] - i * m_fadeDecrement[0], 0),
                                    std::max(m_fadeBase[1] - i * m_fadeDecrement[1], 0),
                                    std::max(m_fadeBase[2] - i * m_fadeDecrement[2], 0)));
            painter.drawRoundedRect(QRect(x0, 5 + i * pitch, m_barWidth, m_segmentHeight), 3, 3);
        }
    }

    // Without a boundary (no maximum travel reported) there is no mark to draw or report.
    if (m_ticks.isEmpty())
        return;
    const TravelScale::Snap mark = TravelScale::snap(m_ticks, m_centerY);
    m_centerStep = mark.step;
    // Emitted on every repaint, including repaints caused by setLiveTravel, so listeners receive
    // the snapped step again and again. whereData is always 1 here.
    emit sigCurrentStrengthNumBack(1, mark.step);
    // The 11 by 11 mark picture is centred on the bar's horizontal middle, around the snapped y.
    painter.drawPixmap(QRect(m_drawWidth / 2 - 5, mark.y - 6, 11, 11), m_markPicture);
    painter.setPen(QPen(m_labelColor, 1, Qt::SolidLine));
    painter.setFont(labelFont());
    const QRect label = markLabelRect();
    // Only the left edge is taken from markLabelRect; the baseline stays 4 pixels under the mark.
    painter.drawText(QPoint(label.left(), mark.y + 4), TravelScale::millimetres(mark.step));
}
