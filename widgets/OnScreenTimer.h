#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// A repeating timer for an animation of a widget: it ticks only while the widget's window is on
// screen, and pauses while the window is hidden (to the tray) or minimized. start and stop say
// whether the animation runs; isActive tells that, paused or not.
class OnScreenTimer : public QObject
{
    Q_OBJECT

public:
    OnScreenTimer(int intervalMs, QWidget *widget, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_wanted; }
    bool isTicking() const { return m_timer.isActive(); }

    // The window was shown and has been hidden or minimized since. A window never shown (built
    // off screen) counts as on screen.
    static bool isOutOfSight(const QWidget *widget);

signals:
    void timeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QTimer m_timer;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_watchedWindow;
    bool m_wanted = false;
};
