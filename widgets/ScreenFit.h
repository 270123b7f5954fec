#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Keeps the program's top-level windows inside the available area of their screen, in the screen's
// device pixels as well (PopupPlacement::deviceSafeArea): on a small screen at a high scale factor
// a window larger than the area gets the area's size, keeps its title bar and scrolls its body.
namespace ScreenFit {

// The part of the available area of the widget's screen that windows may fill.
QRect availableArea(const QWidget *widget);

// Gives a frameless window its designed size, bounded by the available area of its parent's screen.
// When bounded, the body (a child below the title bar) keeps the size it has in a window of the
// designed size and scrolls inside the smaller window; the title bar stays in view.
void fitWindow(QWidget *window, const QSize &designed, QWidget *body);

// Gives the scroll bars of a window's scrolling body (from fitWindow) the current theme's colours.
void applyTheme(QWidget *window);

// Moves the window centred over the owner's window, kept inside the available area.
void placeOver(QWidget *window, const QWidget *owner);

} // namespace ScreenFit
