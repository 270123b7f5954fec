#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadSide.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadUI.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/resource.h>

namespace {

// What a ticker's thread saw at each tick: the time and its own voluntary context switches.
class TickLog
{
public:
    void record()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_times.push_back(std::chrono::steady_clock::now());
        m_switches.push_back(usage.ru_nvcsw);
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_times.size());
    }
    double medianIntervalMs() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<double> intervals;
        for (size_t i = 1; i < m_times.size(); ++i)
            intervals.push_back(std::chrono::duration<double, std::milli>(m_times[i] - m_times[i - 1]).count());
        std::sort(intervals.begin(), intervals.end());
        return intervals.empty() ? 0.0 : intervals[intervals.size() / 2];
    }
    // Voluntary switches between the first and the last tick, per tick.
    double switchesPerTick() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times.size() < 2 ? 0.0 : double(m_switches.back() - m_switches.front()) / (m_times.size() - 1);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::chrono::steady_clock::time_point> m_times;
    std::vector<long> m_switches;
};

// A ticker whose every tick is logged and acknowledged at once, as the engine's slot does.
template <typename Ticker, typename Signal>
std::unique_ptr<LightTickerThread> loggedTicker(Signal signal, TickLog &log)
{
    auto ticker = std::make_unique<Ticker>();
    Ticker *raw = ticker.get();
    QObject::connect(
        raw, signal, raw,
        [&log, raw] {
            log.record();
            raw->acknowledgeTick();
        },
        Qt::DirectConnection);
    return ticker;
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

    TickLog log;
    std::unique_ptr<LightTickerThread> thread;
    if (ticker == "key")
        thread = loggedTicker<updateLightMainThread>(&updateLightMainThread::sigDviceUpdateAllKeyColor, log);
    else if (ticker == "side")
        thread =
            loggedTicker<updateLightMainThreadSide>(&updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, log);
    else if (ticker == "ui")
        thread = loggedTicker<updateLightMainThreadUI>(&updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, log);
    else
        thread =
            loggedTicker<sendLightUpdataThread>(&sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, log);
    if (auto *periodic = qobject_cast<LightPeriodTicker *>(thread.get()))
        periodic->setTickPeriod(period);
    thread->setRuning(true);
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 60, 10000);
    thread->stopAndWait();
    QVERIFY(!thread->isRunning());

    // The period is kept: a loaded machine may wake a ticker late, but not most of the time.
    const double median = log.medianIntervalMs();
    QVERIFY2(median >= period - 0.5 && median <= period + 3.0, qPrintable(QString("median %1 ms").arg(median)));
    // One sleep per tick; polling the clock each millisecond near the tick took three or more.
    QVERIFY2(log.switchesPerTick() <= 1.5, qPrintable(QString("%1 switches per tick").arg(log.switchesPerTick())));
}

void TestLightTickerThread::unacknowledgedTickHoldsTheNext()
{
    updateLightMainThread key;
    std::atomic<int> ticks{0};
    connect(
        &key, &updateLightMainThread::sigDviceUpdateAllKeyColor, &key, [&ticks] { ++ticks; }, Qt::DirectConnection);
    key.setTickPeriod(LightTickRule::minPeriod);
    key.setRuning(true);
    key.start();
    QTRY_COMPARE_WITH_TIMEOUT(ticks.load(), 1, 10000);
    // Many periods pass while the first tick waits for its handling.
    QTest::qWait(200);
    QCOMPARE(ticks.load(), 1);
    key.acknowledgeTick();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.load() >= 2, 10000);
    key.stopAndWait();
}

QTEST_GUILESS_MAIN(TestLightTickerThread)
#include "tst_LightTickerThread.moc"
