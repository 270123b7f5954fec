/*
 * Keeps frameless windows inside their screen's usable area, shrunk to device-safe bounds.
 * fitWindow caps a window's size; when the designed size does not fit, it moves the body into a
 * scroll area named by kBodyName. applyTheme finds that scroll area by name to colour its bars, so
 * it does nothing for a window that fitted. placeOver centres a window within the same area.
 */
#include "widgets/ScreenFit.h"

#include "app/DDataManager.h"
#include "widgets/PopupPlacement.h"
#include "widgets/ScrollBarSheet.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {

const char *const kBodyName = "scrollArea_WindowBody";

// Lays out the window and each widget down to the inner one, as showing the window would.
void layOutDownTo(QWidget *window, QWidget *inner)
{
    // The chain runs from the window down to the inner widget, so each layout is activated after
    // the one above has sized its children.
    QList<QWidget *> chain;
    for (QWidget *widget = inner; widget && widget != window; widget = widget->parentWidget())
        chain.prepend(widget);
    chain.prepend(window);
    for (QWidget *widget : qAsConst(chain)) {
        if (QLayout *layout = widget->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

} // namespace

namespace ScreenFit {

QRect availableArea(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    return PopupPlacement::deviceSafeArea(screen->availableGeometry(), screen->geometry().topLeft(),
                                          screen->devicePixelRatio());
}

void fitWindow(QWidget *window, const QSize &designed, QWidget *body)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget() : window;
    const QRect area = availableArea(owner);
    const QSize fitted = area.isValid() ? designed.boundedTo(area.size()) : designed;
    window->setFixedSize(designed);
    if (fitted == designed)
        return;
    // Polishing and laying out come first, so the body's size read below is the one it has in the
    // full-size window.
    window->ensurePolished();
    layOutDownTo(window, body);
    body->setMinimumSize(body->size());

    auto *scroll = new QScrollArea;
    scroll->setObjectName(kBodyName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // replaceWidget hands back the layout item that held the body; deleting it leaves the scroll
    // area in the body's place in its parent's layout.
    delete body->parentWidget()->layout()->replaceWidget(body, scroll);
    scroll->setWidget(body);
    // The window's panel shows through, as it did behind the body.
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    window->setFixedSize(fitted);
    applyTheme(window);
}

void applyTheme(QWidget *window)
{
    auto *scroll = window->findChild<QScrollArea *>(kBodyName);
    if (!scroll)
        return;
    const QString bars = thinScrollBarSheet(DDataManager::instance()->getThemeInfo(), true);
    scroll->verticalScrollBar()->setStyleSheet(bars);
    scroll->horizontalScrollBar()->setStyleSheet(bars);
}

void placeOver(QWidget *window, const QWidget *owner)
{
    const QWidget *ownerWindow = owner->window();
    const QRect over(ownerWindow->pos(), ownerWindow->size());
    window->move(PopupPlacement::centredOver(over, window->size(), availableArea(ownerWindow)));
}

} // namespace ScreenFit
