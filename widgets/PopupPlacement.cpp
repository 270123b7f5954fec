#include "widgets/PopupPlacement.h"

#include <algorithm>

namespace PopupPlacement {

QPoint keptInside(const QRect &wanted, const QRect &area)
{
    const int x = std::max(area.left(), std::min(wanted.left(), area.right() + 1 - wanted.width()));
    const int y = std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - wanted.height()));
    return QPoint(x, y);
}

} // namespace PopupPlacement
