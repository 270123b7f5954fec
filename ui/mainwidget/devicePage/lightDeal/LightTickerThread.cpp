/*
 * Runs the light tickers' thread loops. The base class holds the run flag, a sleep that a dropped
 * flag ends early, and a queued-tick flag. A tick is emitted only after claimTick succeeds, and
 * the receiving slot clears the flag with acknowledgeTick. runFixedPeriod ticks on a fixed
 * steady-clock grid. LightPeriodTicker's runPeriodic instead polls LightTickRule with a mark
 * shared across restarts and sleeps until the next tick is due. The clock and sleep functions can
 * be swapped before start.
 */
#include "ui/mainwidget/devicePage/lightDeal/LightTickerThread.h"

#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"

#include <QDateTime>

LightTickerThread::LightTickerThread(QObject *parent)
    : QThread(parent)
    , m_now([] { return std::chrono::steady_clock::now(); })
    , m_sleeper([this](SteadyTime deadline) { waitForDeadline(deadline); })
{
}

void LightTickerThread::setSteadyTime(SteadyClock now, Sleeper sleeper)
{
    m_now = std::move(now);
    m_sleeper = std::move(sleeper);
}

void LightTickerThread::setRuning(bool on)
{
    {
        // Under the sleep lock, so a loop between its flag check and its wait cannot miss the drop.
        std::lock_guard<std::mutex> lock(m_sleepMutex);
        m_running.store(on);
    }
    // Clearing the queued flag on start means a tick left unacknowledged by the last run cannot
    // hold back the new one.
    if (on)
        m_tickQueued.store(false);
    else
        m_sleepEnd.notify_all();
}

void LightTickerThread::stopAndWait()
{
    setRuning(false);
    quit();
    wait();
    // Taking the lock after wait pairs with finishRun's lock, so the loop's end is ordered before
    // this returns.
    std::lock_guard<std::mutex> lock(m_sleepMutex);
}

bool LightTickerThread::claimTick()
{
    bool expected = false;
    // Only the caller that flips the flag from false to true may emit; later calls fail until
    // acknowledgeTick.
    return m_tickQueued.compare_exchange_strong(expected, true);
}

bool LightTickerThread::sleepUntil(SteadyTime deadline)
{
    m_sleeper(deadline);
    return m_running.load();
}

void LightTickerThread::waitForDeadline(SteadyTime deadline)
{
    std::unique_lock<std::mutex> lock(m_sleepMutex);
    // The predicate is checked under the lock before waiting, so a flag dropped just before the
    // wait still ends it.
    m_sleepEnd.wait_until(lock, deadline, [this] { return !m_running.load(); });
}

void LightTickerThread::runFixedPeriod(std::chrono::milliseconds period)
{
    // The grid is counted from the start: with period 10 the ticks fall at 10, 20 and 30. After a
    // stall until 55, next (30) is behind, so the next tick moves to 65.
    SteadyTime next = steadyNow() + period;
    while (sleepUntil(next)) {
        // A tick whose previous one is still unhandled is skipped, but the grid still advances.
        if (claimTick())
            emitTick();
        next += period;
        // After a stall (a suspended machine) the grid starts again instead of catching up.
        const SteadyTime now = steadyNow();
        if (next < now)
            next = now + period;
    }
    finishRun();
}

void LightTickerThread::finishRun()
{
    std::lock_guard<std::mutex> lock(m_sleepMutex);
}

LightPeriodTicker::LightPeriodTicker(int64_t clockModulus, int initialPeriod, QObject *parent)
    : LightTickerThread(parent)
    , m_modulus(clockModulus)
    , m_period(initialPeriod)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

void LightPeriodTicker::setRuning(bool on)
{
    LightTickerThread::setRuning(on);
    // Resetting the mark to 0 makes the first poll of the new run tick at once.
    m_mark.store(0);
}

void LightPeriodTicker::setTickPeriod(int ms)
{
    // Periods are clamped to 8..28 ms, so 5 is stored as 8 and 40 as 28.
    m_period.store(LightTickRule::clampPeriod(ms));
}

void LightPeriodTicker::runPeriodic()
{
    while (runFlag()) {
        int64_t mark = m_mark.load();
        const bool due = LightTickRule::shouldTick(m_clock(), m_modulus, m_period.load(), mark);
        m_mark.store(mark);
        if (due && claimTick())
            emitTick();
        // One wake-up per tick: sleep until the next one is due. A period shortened meanwhile
        // takes effect from the next tick.
        const int64_t wait =
            std::max<int64_t>(LightTickRule::untilDue(m_clock(), m_modulus, m_period.load(), m_mark.load()), 1);
        // The result is not checked here; the loop condition rereads the run flag.
        sleepUntil(steadyNow() + std::chrono::milliseconds(wait));
    }
    finishRun();
}
