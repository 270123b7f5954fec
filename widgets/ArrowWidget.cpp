/*
 * A translucent, frameless tool-tip window that draws a rounded box, optionally with an arrow, and
 * a stroked shadow, and cuts its window shape to the same outline. bodyPath is the single source
 * of that geometry: paintEvent fills it, and the event filter passes it to WindowShapeMask on each
 * show and resize. Owners set the size, content and arrow position, then call moveOnScreen. That
 * method reads size(), and it may shift both the window and the arrow.
 */
#include "widgets/ArrowWidget.h"

#include "app/DDataManager.h"
#include "widgets/PopupPlacement.h"
#include "widgets/ThemeColorText.h"
#include "widgets/WindowShapeMask.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// The soft grey shadow in the free band around the box, painted as strokes of the outline. A
// graphics effect on the window would draw the box and text off the window's outline on X11.
const int kShadowSpread = 12;
// A spread of 12 stepped by 2 gives six strokes, with pen widths 24, 20, 16, 12, 8 and 4. Close to
// the outline all six overlap, so the alpha of 14 builds up darker there.
const int kShadowStep = 2;
const int kShadowAlpha = 14;

} // namespace

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
    , m_arrowDirection(arrowDirection)
{
    // Without this, the area outside the painted path would not be transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    // The widget filters its own events so it can re-cut its shape on show and resize and hide
    // itself on deactivation.
    installEventFilter(this);

    // The default fill is the theme's AllBgColor made opaque; setBackgroundColor replaces it.
    m_backgroundColor = opaqueThemeColor(DDataManager::instance()->getThemeInfo().AllBgColor);
}

void ArrowWidget::setWidgetSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setWidgetSizeFitting(int width, int height)
{
    // Before setCenterWidget has given the widget a layout, only the given width counts.
    setFixedSize(std::max(width, layout() ? layout()->sizeHint().width() : 0), height);
}

void ArrowWidget::setArrowPosition(int x)
{
    m_arrowPosition = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    // Call this once: a widget holds a single layout.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    // The top margin of 25 clears the top arrow, whose tip sits at y 15 above the box edge at y
    // 25. The other margins of 15 match the shadow band.
    layout->setContentsMargins(15, m_arrowDirection == ArrowTop ? 25 : 15, 15, 15);
}

void ArrowWidget::setBackgroundColor(int red, int green, int blue)
{
    m_backgroundColor = QColor(red, green, blue, 255);
    update();
}

void ArrowWidget::moveOnScreen(const QPoint &topLeft)
{
    const QRect wanted(topLeft, size());
    // The screen is looked up at the centre of the wanted rectangle, with the primary screen as
    // fallback. With no screen at all, the window stays at topLeft.
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint placed = screen ? PopupPlacement::keptInside(wanted, screen->availableGeometry()) : topLeft;
    // The arrow keeps pointing at the same place, within the box's straight edge.
    const int arrow = m_arrowPosition + topLeft.x() - placed.x();
    // The clamp keeps the 15-pixel-wide triangle on the straight part of the edge. With width 200
    // the range is 20 to 165.
    m_arrowPosition = std::max(20, std::min(arrow, width() - 35));
    move(placed);
}

QPainterPath ArrowWidget::bodyPath(int arrowDirection, int width, int height, int arrowPosition)
{
    const int a = arrowPosition;
    QPainterPath path;
    if (arrowDirection == ArrowTop) {
        QPolygonF triangle;
        // The base lies on the box's top edge at y 25 and the tip at y 15. The box height of
        // height - 40 ends at height - 15.
        triangle << QPointF(a, 25) << QPointF(a + 7, 15) << QPointF(a + 15, 25);
        path.addPolygon(triangle);
        path.addRoundedRect(QRectF(15, 25, width - 30, height - 40), 5, 5);
    } else if (arrowDirection == ArrowBottom) {
        QPolygonF triangle;
        // The tip reaches y = height, the window's bottom edge, so no shadow band lies below it.
        triangle << QPointF(a, height - 15) << QPointF(a + 7, height) << QPointF(a + 15, height - 15);
        path.addPolygon(triangle);
        path.addRoundedRect(QRectF(15, 15, width - 30, height - 30), 5, 5);
    } else {
        path.addRoundedRect(QRectF(15, 15, width - 30, height - 30), 5, 5);
    }
    // Triangle and box overlap along the edge; winding fill keeps the overlap filled.
    path.setFillRule(Qt::WindingFill);
    return path;
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The path depends on the size, so the mask is cut again on every Show and Resize.
    if (watched == this && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        WindowShapeMask::apply(this, bodyPath(m_arrowDirection, width(), height(), m_arrowPosition));
    if (watched == this && event->type() == QEvent::WindowDeactivate && m_hidesWhenDeactivated) {
        hide();
        emit sigArrowWidgetHide();
    }
    // The base result is returned, so these events still reach their normal handlers.
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    const QPainterPath body = bodyPath(m_arrowDirection, width(), height(), m_arrowPosition);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Overlapping strokes darken towards the box; a window cut to its outline shows none of them.
    QColor shade(Qt::gray);
    shade.setAlpha(kShadowAlpha);
    for (int spread = kShadowSpread; spread > 0; spread -= kShadowStep)
        painter.strokePath(body, QPen(shade, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill is drawn after the strokes, so the box covers their inner halves and only the outer
    // band shows as shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(body);
}
