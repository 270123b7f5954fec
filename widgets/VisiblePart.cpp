#include "widgets/VisiblePart.h"

#include <QWidget>

namespace VisiblePart {

QRect ofWidget(const QWidget *widget)
{
    QRect seen = widget->rect();
    // The widget's origin in the coordinates of the ancestor reached so far.
    QPoint origin(0, 0);
    for (const QWidget *inner = widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        origin += inner->pos();
        seen &= inner->parentWidget()->rect().translated(-origin);
    }
    return seen;
}

} // namespace VisiblePart
