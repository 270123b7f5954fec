#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

// One device arrival or removal as the main window passes it on.
struct HotPlugChange
{
    QString path;
    bool arrival = false;
    bool emitSignal = false;
    bool scheduleUpgrade = false;
};

// Holds hot-plug changes until the device can be described: a change with a signal is passed on
// its settle time after it came or after the change before it was passed on, whichever is later,
// in arrival order. The wait runs on a timer, so the event loop keeps running meanwhile.
class HotPlugSettleQueue : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HotPlugChange &)>;

    HotPlugSettleQueue(int settleMs, Handler handler, QObject *parent = nullptr);

    void add(const HotPlugChange &change);
    int pending() const { return m_changes.size(); }

private:
    void passOnDue();
    void startNext();

    const int m_settleMs;
    Handler m_handler;
    QTimer m_timer;
    QQueue<HotPlugChange> m_changes;
};
