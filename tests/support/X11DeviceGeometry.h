#pragma once

#include <QRect>

class QWidget;

// Geometry as the X server holds it, in the screen's device pixels, whatever Qt's scale factor.
namespace X11DeviceGeometry {

// The window manager's work area (the screen less its panels); the root window without one.
QRect workArea();

// The window together with the frame the window manager put around it.
QRect frame(const QWidget *window);

// The widget's rectangle on the screen: its window's place on the server, and the widget's place
// inside the window scaled by the window's pixel ratio.
QRect widget(const QWidget *widget);

} // namespace X11DeviceGeometry
