#pragma once

#include "tests/support/XTestInjector.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Clicks the centre of the widget on the X display, once it is shown and under that point: the
// window manager may still be placing its window.
inline void clickWhenAimed(XTestInjector &injector, QWidget *widget, int patience)
{
    QVERIFY(widget);
    QTRY_VERIFY_WITH_TIMEOUT(widget->isVisible(), patience);
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    auto aimedAt = [&] {
        QWidget *under = QApplication::widgetAt(centre);
        return under == widget || widget->isAncestorOf(under);
    };
    QTRY_VERIFY_WITH_TIMEOUT(aimedAt(), patience);
    injector.click(centre.x(), centre.y());
}
