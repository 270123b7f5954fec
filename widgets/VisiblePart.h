#pragma once

#include <QRect>

class QWidget;

namespace VisiblePart {

// The part of the widget's rectangle, in its own coordinates, that its ancestors up to its window
// leave in view: inside a scrolled area, what the area's viewport shows of it. Empty when nothing.
QRect ofWidget(const QWidget *widget);

} // namespace VisiblePart
