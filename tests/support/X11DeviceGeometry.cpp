/*
 * Reads window geometry from the X server through Xlib rather than Qt. Each function opens its own
 * connection to the default display, which the unique_ptr closes on return. Results are rectangles
 * in root-window pixels, or an empty QRect when the display or a query fails. workArea reads the
 * root's _NET_WORKAREA and falls back to the whole root. frame climbs to the window's top-level
 * ancestor, and widget places a widget inside its window's position.
 */
#include "tests/support/X11DeviceGeometry.h"

#include <QRectF>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

DisplayPtr openDisplay()
{
    return DisplayPtr(XOpenDisplay(nullptr), &XCloseDisplay);
}

// Translates the window's origin to root coordinates and takes its size from the attributes; an
// empty QRect is returned on any failure.
QRect rootRelative(Display *display, Window window)
{
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(display, window, &attributes)
        || !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return QRect();
    return QRect(x, y, attributes.width, attributes.height);
}

} // namespace

namespace X11DeviceGeometry {

QRect workArea()
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return QRect();
    const Window root = DefaultRootWindow(display.get());
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // With True the atom is None when nothing has defined it, and the function falls back to the
    // root.
    const Atom property = XInternAtom(display.get(), "_NET_WORKAREA", True);
    QRect area;
    // Asks for four values, the first desktop's x, y, width and height; Xlib returns format-32
    // data as longs, hence the cast below.
    if (property != None
        && XGetWindowProperty(display.get(), root, property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                              &remaining, &data)
               == Success
        && format == 32 && count >= 4) {
        const auto *values = reinterpret_cast<const long *>(data);
        area = QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3]));
    }
    if (data)
        XFree(data);
    // An invalid area, such as one with zero width, falls back to the whole root window.
    return area.isValid() ? area : rootRelative(display.get(), root);
}

QRect frame(const QWidget *window)
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return QRect();
    // The frame is the window's ancestor just below the root.
    Window current = static_cast<Window>(window->winId());
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display.get(), current, &root, &parent, &children, &count))
            return QRect();
        if (children)
            XFree(children);
        // Without a window-manager frame the window itself is the root's child, and its own
        // rectangle is returned.
        if (parent == root || parent == 0)
            return rootRelative(display.get(), current);
        current = parent;
    }
}

QRect widget(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const DisplayPtr display = openDisplay();
    if (!display)
        return QRect();
    // The window's client area on the root, not its frame.
    const QRect placed = rootRelative(display.get(), static_cast<Window>(window->winId()));
    const qreal ratio = window->devicePixelRatioF();
    // Example: offset (10,20) at ratio 1.5 becomes (15,30), and with the window at (100,50) the
    // result is (115,80); toAlignedRect rounds outward to whole pixels.
    const QRectF inside(QPointF(widget->mapTo(window, QPoint(0, 0))) * ratio, QSizeF(widget->size()) * ratio);
    return inside.translated(placed.topLeft()).toAlignedRect();
}

} // namespace X11DeviceGeometry
