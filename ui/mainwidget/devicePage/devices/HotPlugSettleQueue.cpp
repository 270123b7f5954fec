#include "ui/mainwidget/devicePage/devices/HotPlugSettleQueue.h"

HotPlugSettleQueue::HotPlugSettleQueue(int settleMs, Handler handler, QObject *parent)
    : QObject(parent)
    , m_settleMs(settleMs)
    , m_handler(std::move(handler))
{
    m_timer.setSingleShot(true);
    // Never shorter than asked: a coarse timer may fire 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HotPlugSettleQueue::passOnDue);
}

void HotPlugSettleQueue::add(const HotPlugChange &change)
{
    m_changes.enqueue(change);
    if (m_changes.size() == 1)
        startNext();
}

void HotPlugSettleQueue::startNext()
{
    // A change without a signal waits only for those before it.
    m_timer.start(m_changes.head().emitSignal ? m_settleMs : 0);
}

void HotPlugSettleQueue::passOnDue()
{
    // The handler may add changes; this one leaves the queue first.
    const HotPlugChange change = m_changes.dequeue();
    if (!m_changes.isEmpty())
        startNext();
    m_handler(change);
}
