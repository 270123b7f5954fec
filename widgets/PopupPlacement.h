#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a pop-up or a secondary window goes so that it stays inside the screen's available area.
namespace PopupPlacement {

// The top-left corner nearest to the wanted one that keeps the pop-up inside the area; a pop-up
// larger than the area keeps its top-left corner inside it.
QPoint keptInside(const QRect &wanted, const QRect &area);

// The top-left corner of a window of this size centred over the owner, kept inside the area.
QPoint centredOver(const QRect &owner, const QSize &size, const QRect &area);

// The part of the available area (logical pixels) in which every window stays inside the area in
// the screen's device pixels as well. Qt rounds the area's device pixels to logical ones, and a
// window's position and size to device pixels each on its own: at a fractional ratio a window as
// large as the area may end a device pixel past it (911 logical pixels for 1366 at 1.5 are 1367).
// The area may stand for any device rectangle that rounds to it, so the part is the one that fits
// them all; at a ratio of 1 it is the area itself.
QRect deviceSafeArea(const QRect &available, const QPoint &screenOrigin, qreal ratio);

} // namespace PopupPlacement
