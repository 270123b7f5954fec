/*
 * Runs a repeating timer for a widget's animation only while the widget's window is in sight.
 * start and stop record whether ticks are wanted. On each show, hide or state change of that
 * window, an event filter calls follow, which starts or stops the inner timer. Each tick is passed
 * on through timeout.
 */
#include "widgets/OnScreenTimer.h"

#include <QEvent>
#include <QWidget>

OnScreenTimer::OnScreenTimer(int intervalMs, QWidget *widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &OnScreenTimer::timeout);
}

bool OnScreenTimer::isOutOfSight(const QWidget *widget)
{
    const QWidget *window = widget->window();
    // A window never shown lacks the explicit show/hide flag and so counts as on screen; a
    // minimized window is out of sight either way.
    return (window->testAttribute(Qt::WA_WState_ExplicitShowHide) && window->isHidden()) || window->isMinimized();
}

void OnScreenTimer::start()
{
    m_wanted = true;
    // The window is looked up now: the widget may have been put into another one since.
    if (m_widget && m_watchedWindow != m_widget->window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = m_widget->window();
        m_watchedWindow->installEventFilter(this);
    }
    // Stopping first lets follow start it afresh, so a second start begins a full interval again.
    if (m_timer.isActive())
        m_timer.stop();
    follow();
}

void OnScreenTimer::stop()
{
    m_wanted = false;
    m_timer.stop();
}

bool OnScreenTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide
            || event->type() == QEvent::WindowStateChange))
        follow();
    return QObject::eventFilter(watched, event);
}

void OnScreenTimer::follow()
{
    const bool run = m_wanted && m_widget && !isOutOfSight(m_widget);
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run)
        m_timer.stop();
}
