#pragma once

#include <QPoint>
#include <QRect>

// Where a pop-up goes so that it stays inside the screen's available area.
namespace PopupPlacement {

// The top-left corner nearest to the wanted one that keeps the pop-up inside the area; a pop-up
// larger than the area keeps its top-left corner inside it.
QPoint keptInside(const QRect &wanted, const QRect &area);

} // namespace PopupPlacement
