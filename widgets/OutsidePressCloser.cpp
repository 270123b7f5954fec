/*
 * Hides a pop-up on a mouse press outside it, or when the application stops being active. The
 * filter watches the pop-up from construction. While the pop-up is shown, the same filter also
 * sits on the application, so it sees every object's presses and state changes.
 */
#include "widgets/OutsidePressCloser.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

OutsidePressCloser::OutsidePressCloser(QWidget *popup)
    : QObject(popup)
    , m_popup(popup)
{
    popup->installEventFilter(this);
}

bool OutsidePressCloser::isOutside(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Presses on any widget whose window is the pop-up keep it open; objects that are not widgets
    // never close it.
    return widget && widget->window() != m_popup;
}

bool OutsidePressCloser::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_popup)
            qApp->installEventFilter(this);
        break;
    case QEvent::Hide:
        if (watched == m_popup)
            qApp->removeEventFilter(this);
        break;
    case QEvent::MouseButtonPress:
        // The press goes on to what it hit: a click elsewhere closes the pop-up and acts at once.
        if (isOutside(watched))
            m_popup->hide();
        break;
    case QEvent::ApplicationStateChange:
        if (qApp->applicationState() != Qt::ApplicationActive)
            m_popup->hide();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
