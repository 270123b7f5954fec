#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadSide.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadUI.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Time for a ticker under test, moved by the ticker's own thread: every sleep it asks for is logged
// and ends at its deadline at once, so the test sees the ticker's requests and none of the
// machine's load. Each tick logs the sleeps asked for since the tick before.
class MovedClock
{
public:
    struct Tick
    {
        int64_t atMs;
        std::vector<int64_t> sleepsMs;
    };

    // Far from a wrap of the truncated clocks; the period tickers read this plus the moved time.
    static constexpr int64_t epochMs = 1750000000123;

    // The ticker runs on this clock and stops after `sleeps` sleeps; afterSleep(n) runs in its thread
    // after the n-th.
    MovedClock(LightTickerThread &ticker, int sleeps, std::function<void(int)> afterSleep = {})
        : m_ticker(ticker)
        , m_sleepLimit(sleeps)
        , m_afterSleep(std::move(afterSleep))
    {
        ticker.setSteadyTime([this] { return LightTickerThread::SteadyTime(std::chrono::milliseconds(nowMs())); },
                             [this](LightTickerThread::SteadyTime deadline) { sleep(deadline); });
        if (auto *periodic = qobject_cast<LightPeriodTicker *>(&ticker))
            periodic->setClock([this] { return epochMs + nowMs(); });
    }

    // Called by the tick slot, in the ticker's thread.
    void tick()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ticks.push_back({m_nowMs, m_sleepsSinceTick});
        m_sleepsSinceTick.clear();
    }
    std::vector<Tick> ticks() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ticks;
    }

private:
    int64_t nowMs() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nowMs;
    }
    void sleep(LightTickerThread::SteadyTime deadline)
    {
        int slept = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const int64_t until =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline.time_since_epoch()).count();
            m_sleepsSinceTick.push_back(until - m_nowMs);
            m_nowMs = std::max(m_nowMs, until);
            slept = ++m_sleeps;
        }
        if (m_afterSleep)
            m_afterSleep(slept);
        if (slept >= m_sleepLimit)
            m_ticker.setRuning(false);
    }

    LightTickerThread &m_ticker;
    const int m_sleepLimit;
    const std::function<void(int)> m_afterSleep;
    mutable std::mutex m_mutex;
    int64_t m_nowMs = 0;
    int m_sleeps = 0;
    std::vector<int64_t> m_sleepsSinceTick;
    std::vector<Tick> m_ticks;
};

std::unique_ptr<LightTickerThread> makeTicker(const QString &name)
{
    if (name == "key")
        return std::make_unique<updateLightMainThread>();
    if (name == "side")
        return std::make_unique<updateLightMainThreadSide>();
    if (name == "ui")
        return std::make_unique<updateLightMainThreadUI>();
    return std::make_unique<sendLightUpdataThread>();
}

// Logs each tick of the ticker on the clock, acknowledging it at once as the engine's slot does
// when `acknowledge` is set.
void logTicks(LightTickerThread &ticker, MovedClock &clock, bool acknowledge)
{
    const auto slot = [&ticker, &clock, acknowledge] {
        clock.tick();
        if (acknowledge)
            ticker.acknowledgeTick();
    };
    if (auto *key = qobject_cast<updateLightMainThread *>(&ticker))
        QObject::connect(key, &updateLightMainThread::sigDviceUpdateAllKeyColor, key, slot, Qt::DirectConnection);
    else if (auto *side = qobject_cast<updateLightMainThreadSide *>(&ticker))
        QObject::connect(side, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, side, slot,
                         Qt::DirectConnection);
    else if (auto *ui = qobject_cast<updateLightMainThreadUI *>(&ticker))
        QObject::connect(ui, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, ui, slot, Qt::DirectConnection);
    else if (auto *send = qobject_cast<sendLightUpdataThread *>(&ticker))
        QObject::connect(send, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, send, slot,
                         Qt::DirectConnection);
}

// Runs the ticker until its clock stops it; false when it does not end.
bool runToEnd(LightTickerThread &ticker)
{
    ticker.setRuning(true);
    ticker.start();
    const bool ended = ticker.wait(30000);
    ticker.stopAndWait();
    return ended;
}

} // namespace

class TestLightTickerThread : public QObject
{
    Q_OBJECT

private slots:
    void tickersSleepOnePeriodPerTick_data();
    void tickersSleepOnePeriodPerTick();
    void unacknowledgedTickHoldsTheNext();
};

void TestLightTickerThread::tickersSleepOnePeriodPerTick_data()
{
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<int>("period");
    QTest::newRow("key, fastest") << "key" << LightTickRule::minPeriod;
    QTest::newRow("key, 12 ms") << "key" << 12;
    QTest::newRow("side, slowest") << "side" << LightTickRule::maxPeriod;
    QTest::newRow("preview") << "ui" << updateLightMainThreadUI::periodMs;
    QTest::newRow("stream") << "send" << sendLightUpdataThread::periodMs;
}

void TestLightTickerThread::tickersSleepOnePeriodPerTick()
{
    QFETCH(QString, ticker);
    QFETCH(int, period);

    const std::unique_ptr<LightTickerThread> thread = makeTicker(ticker);
    if (auto *periodic = qobject_cast<LightPeriodTicker *>(thread.get()))
        periodic->setTickPeriod(period);
    MovedClock clock(*thread, 60);
    logTicks(*thread, clock, true);
    QVERIFY(runToEnd(*thread));

    // One sleep per tick, asking for the whole period, and the ticks a period apart. Polling the
    // clock each millisecond near the tick took three or more sleeps per tick.
    const std::vector<MovedClock::Tick> ticks = clock.ticks();
    for (size_t i = 1; i < ticks.size(); ++i) {
        QStringList sleeps;
        for (int64_t ms : ticks[i].sleepsMs)
            sleeps << QString::number(ms);
        QVERIFY2(ticks[i].sleepsMs == std::vector<int64_t>{period} && ticks[i].atMs - ticks[i - 1].atMs == period,
                 qPrintable(QString("tick %1 came %2 ms after the one before, after sleeps of [%3] ms")
                                .arg(i)
                                .arg(ticks[i].atMs - ticks[i - 1].atMs)
                                .arg(sleeps.join(", "))));
    }
    QVERIFY2(ticks.size() >= 59, qPrintable(QString("%1 ticks").arg(ticks.size())));
}

void TestLightTickerThread::unacknowledgedTickHoldsTheNext()
{
    updateLightMainThread key;
    key.setTickPeriod(LightTickRule::minPeriod);
    // Twenty periods pass while the first tick waits for its handling; then it is handled.
    constexpr int handledAfter = 20;
    MovedClock clock(key, 40, [&key](int sleeps) {
        if (sleeps == handledAfter)
            key.acknowledgeTick();
    });
    logTicks(key, clock, false);
    QVERIFY(runToEnd(key));

    // The held tick comes at the first period after the handling, and only it.
    const std::vector<MovedClock::Tick> ticks = clock.ticks();
    QCOMPARE(ticks.size(), size_t(2));
    QCOMPARE(ticks[1].atMs - ticks[0].atMs, int64_t(handledAfter * LightTickRule::minPeriod));
}

QTEST_GUILESS_MAIN(TestLightTickerThread)
#include "tst_LightTickerThread.moc"
