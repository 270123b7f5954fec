#pragma once

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// What the four light tickers share: the run flag, a sleep until a deadline that a dropped run flag
// ends at once, and the hold that keeps a ticker from queueing a tick while the previous one has
// not been handled, so a busy GUI thread finds one tick waiting instead of hundreds. The engine
// acknowledges each tick in its slot.
class LightTickerThread : public QThread
{
    Q_OBJECT

public:
    using Clock = std::function<int64_t()>;
    using SteadyTime = std::chrono::steady_clock::time_point;
    using SteadyClock = std::function<SteadyTime()>;
    // Stands in for the wait of a sleep: called in the ticker's thread with the deadline.
    using Sleeper = std::function<void(SteadyTime deadline)>;

    explicit LightTickerThread(QObject *parent = nullptr);

    // The steady clock the loops read and the wait they sleep with, for a test that moves its own
    // clock instead of waiting. Set before start().
    void setSteadyTime(SteadyClock now, Sleeper sleeper);

    void setRuning(bool on);
    bool isRuning() const { return m_running.load(); }
    void acknowledgeTick() { m_tickQueued.store(false); }
    // Ends the loop at once and waits for it.
    void stopAndWait();

protected:
    bool runFlag() const { return m_running.load(); }
    // True when the caller may emit: no tick of this ticker is still waiting.
    bool claimTick();
    SteadyTime steadyNow() const { return m_now(); }
    // Sleeps until the deadline or until the run flag drops; returns the run flag.
    bool sleepUntil(SteadyTime deadline);
    // Emits every period on a fixed grid from the start until the run flag drops.
    void runFixedPeriod(std::chrono::milliseconds period);
    virtual void emitTick() = 0;
    // The last step of every run(): QThread::wait synchronises inside Qt, where thread checkers do
    // not see it, so the end of the loop is also published under our own lock.
    void finishRun();

private:
    void waitForDeadline(SteadyTime deadline);

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_tickQueued{false};
    std::mutex m_sleepMutex;
    std::condition_variable m_sleepEnd;
    SteadyClock m_now;
    Sleeper m_sleeper;
};

// A ticker whose period follows the effect speed: ticks on the truncated clock when a period has
// passed since the last tick mark, sleeping until then.
class LightPeriodTicker : public LightTickerThread
{
    Q_OBJECT

public:
    LightPeriodTicker(int64_t clockModulus, int initialPeriod, QObject *parent = nullptr);

    void setRuning(bool on);
    void setTickPeriod(int ms);
    int tickPeriod() const { return m_period.load(); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

protected:
    // Runs the tick loop and calls emitTick for each due tick.
    void runPeriodic();

private:
    const int64_t m_modulus;
    std::atomic<int> m_period;
    std::atomic<int64_t> m_mark{0};
    Clock m_clock;
};
