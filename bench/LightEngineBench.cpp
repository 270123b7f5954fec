// LightEngineBench [seconds] [runs]: the program's main window, shown, with a simulated cable
// keyboard with a side light (its default profile: Wave in full colour), synchronised. Reports the
// process's CPU time per second of wall time as a share of one core, the preview refresh rate seen
// on one key cap, the complete colour sets per second the simulator counted and the intervals
// between frames at the keyboard (p50, p95, longest gap), for six phases: preview and stream, the
// same with the window minimized, the same with the window hidden to the tray, stream only (preview
// off), the tickers alone, and the tickers stopped (the rest of the program's cost). Each phase also lists the CPU share per thread (the
// light tickers carry their own thread names). Then the engine's own work per tick (slots called
// directly) and, for comparison, the cost of a bare thread that sleeps 1 ms in a loop. Run it under
// a display (Xvfb and a window manager). Default: 30 s per phase, 3 runs.

#include "app/DDataManager.h"
#include "bench/BenchWindow.h"
#include "bench/Percentile.h"
#include "bench/ProcessCpu.h"
#include "bench/RunEventLoop.h"
#include "sdk/protocol/HidCmd.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/PaintCounter.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/keyboardButCustom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ThreadTimes = std::map<std::string, double>;

struct Figures
{
    double cpuShare; // of one core, percent
    double paintsPerSecond;
    double setsPerSecond;
    std::map<std::string, double> threadShares; // percent of one core per thread name
    std::vector<double> frameIntervals;         // ms between the first key packets of two frames
};

// Milliseconds between frames as the keyboard received them: a frame starts with key packet 0.
std::vector<double> frameIntervals(KbdsimProcess &sim, int id)
{
    std::vector<double> starts;
    for (const QJsonValue &entry : sim.dump(id).value("received").toArray()) {
        const QByteArray report = QByteArray::fromHex(entry.toObject().value("report").toString().toLatin1());
        if (report.size() > 4 && uchar(report.at(1)) == CMD_LIGHT_STREAM && report.at(2) == 0 && report.at(4) == 0)
            starts.push_back(entry.toObject().value("us").toDouble() / 1000.0);
    }
    std::vector<double> intervals;
    for (size_t i = 1; i < starts.size(); ++i)
        intervals.push_back(starts[i] - starts[i - 1]);
    return intervals;
}

Figures measure(KbdsimProcess &sim, int id, keyboardButCustom *cap, int seconds)
{
    PaintCounter counter;
    cap->installEventFilter(&counter);
    const int setsBefore = sim.dump(id).value("lightStreamSets").toInt();
    sim.control(QString("clearlog %1").arg(id));
    const ThreadTimes threadsBefore = ProcessCpu::threadSeconds();
    const double cpuBefore = ProcessCpu::processSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoopFor(seconds * 1000);
    const double cpu = ProcessCpu::processSeconds() - cpuBefore;
    const double elapsed = wall.elapsed() / 1000.0;
    const ThreadTimes threadsAfter = ProcessCpu::threadSeconds();
    const int sets = sim.dump(id).value("lightStreamSets").toInt() - setsBefore;
    cap->removeEventFilter(&counter);
    Figures figures{100.0 * cpu / elapsed, counter.paints / elapsed, sets / elapsed, {}, frameIntervals(sim, id)};
    for (const auto &[name, after] : threadsAfter) {
        const auto before = threadsBefore.find(name);
        const double used = after - (before == threadsBefore.end() ? 0.0 : before->second);
        if (used > 0)
            figures.threadShares[name] = 100.0 * used / elapsed;
    }
    return figures;
}

double threadCpuSecondsNow()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The engine's own work per tick, without the ticker threads' wake-ups: each slot called directly
// in the GUI thread. Microseconds of CPU per call.
void reportTickCosts(lightDealMain *engine)
{
    struct Slot
    {
        const char *name;
        void (lightDealMain::*slot)();
    };
    const Slot ticks[] = {
        {"key tick (effect + colours)", &lightDealMain::onDviceUpdateAllKeyColor},
        {"side tick (effect + colours)", &lightDealMain::onDviceUpdateAllSideLightColor},
        {"send tick (colour stream)", &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid},
    };
    constexpr int calls = 2000;
    for (const Slot &slot : ticks) {
        const double before = threadCpuSecondsNow();
        for (int i = 0; i < calls; ++i)
            (engine->*slot.slot)();
        const double used = threadCpuSecondsNow() - before;
        std::printf("%-34s %8.2f us per call\n", slot.name, 1e6 * used / calls);
    }
}

// The floor of a ticker that sleeps 1 ms: a bare thread doing only that, for comparison with the
// key and side tickers on the same machine.
class SleepReference : public QThread
{
public:
    std::atomic<bool> stop{false};
    double cpuSeconds = 0;

protected:
    void run() override
    {
        while (!stop.load())
            msleep(1);
        cpuSeconds = threadCpuSecondsNow();
    }
};

void reportSleepReference(int seconds)
{
    SleepReference reference;
    QElapsedTimer wall;
    wall.start();
    reference.start();
    runEventLoopFor(seconds * 1000);
    reference.stop.store(true);
    reference.wait();
    std::printf("%-34s %8.2f %% of one core\n", "bare thread sleeping 1 ms (floor)",
                100.0 * reference.cpuSeconds / (wall.elapsed() / 1000.0));
}

// Median per thread name over the runs of one phase (a run without the thread counts 0).
void reportThreads(const char *phase, const std::vector<Figures> &runs)
{
    std::map<std::string, std::vector<double>> shares;
    for (const Figures &run : runs) {
        for (const auto &entry : run.threadShares)
            shares[entry.first];
    }
    for (auto &[name, values] : shares) {
        for (const Figures &run : runs) {
            const auto found = run.threadShares.find(name);
            values.push_back(found == run.threadShares.end() ? 0.0 : found->second);
        }
        std::sort(values.begin(), values.end());
        std::printf("  %-20s thread %-16s median %6.2f %%  (range %.2f .. %.2f)\n", phase, name.c_str(),
                    values[values.size() / 2], values.front(), values.back());
    }
}

void report(const char *phase, std::vector<double> values, const char *unit);

// Frame intervals of a phase: median over the runs of each run's median, p95 and longest gap.
void reportFrames(const char *phase, const std::vector<Figures> &runs)
{
    std::vector<double> medians, p95s, longest;
    for (const Figures &run : runs) {
        if (run.frameIntervals.empty())
            continue;
        medians.push_back(percentile(run.frameIntervals, 0.5));
        p95s.push_back(percentile(run.frameIntervals, 0.95));
        longest.push_back(percentile(run.frameIntervals, 1.0));
    }
    if (medians.empty())
        return;
    const std::string name(phase);
    report((name + ": frame interval p50").c_str(), medians, "ms");
    report((name + ": frame interval p95").c_str(), p95s, "ms");
    report((name + ": longest frame gap").c_str(), longest, "ms");
}

void report(const char *phase, std::vector<double> values, const char *unit)
{
    std::sort(values.begin(), values.end());
    std::printf("%-34s median %8.2f %s  (range %.2f .. %.2f)\n", phase, values[values.size() / 2], unit, values.front(),
                values.back());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    BenchWindow bench;
    if (!bench.start("Aster104"))
        return 1;
    KbdsimProcess &sim = bench.sim();
    const int id = bench.simId();
    DMainWidget *window = bench.window();
    DDevicePage *page = bench.page();
    if (!QTest::qWaitFor([&] { return page->lightEngine()->isLightSynchronous(); }, 10000)) {
        std::fprintf(stderr, "the keyboard did not become current\n");
        return 1;
    }
    lightDealMain *engine = page->lightEngine();
    keyboardButCustom *cap = nullptr;
    for (keyboardButCustom *candidate : DDataManager::instance()->getKeyButtonMap()) {
        if (candidate) {
            cap = candidate;
            break;
        }
    }
    if (!cap) {
        std::fprintf(stderr, "no key cap on the picture\n");
        return 1;
    }
    // The key caps show the light colours on the lighting tab.
    if (QToolButton *lighting = page->findChild<QToolButton *>("toolButton_LightConfig"))
        QTest::mouseClick(lighting, Qt::LeftButton);
    QTest::qWait(500);
    // Wave in full colour on both areas at the top level (the program's default record), whatever
    // the keyboard reported.
    for (int area = 0; area < 2; ++area) {
        colorInfoData wave{};
        wave.area = area;
        wave.lightMode = 2;
        wave.brightness = 5;
        wave.speed = 3;
        wave.colorR = 255;
        wave.fullColor = 1;
        if (area == 0)
            engine->setKeyboardColorInfoDataStu(wave);
        else
            engine->setSideColorInfoDataStu(wave);
    }
    std::printf("Keyboard mode %d (full colour %d), side mode %d; %d s per phase, %d runs\n",
                engine->keyboardColorInfo().lightMode, engine->keyboardColorInfo().fullColor,
                engine->sideColorInfo().lightMode, seconds, runs);
    std::fflush(stdout);
    runEventLoopFor(2000); // settle

    std::vector<double> cpuFull, paints, sets, cpuMinimized, paintsMinimized, cpuHidden, paintsHidden, cpuStream,
        cpuTickers, cpuStopped;
    std::vector<Figures> fullRuns, minimizedRuns, hiddenRuns, streamRuns, tickerRuns, stoppedRuns;
    for (int run = 0; run < runs; ++run) {
        engine->setLightTickerRuning(true);
        engine->setLightPreviewEnabled(true);
        engine->setLightSynchronous(true);
        fullRuns.push_back(measure(sim, id, cap, seconds));
        cpuFull.push_back(fullRuns.back().cpuShare);
        paints.push_back(fullRuns.back().paintsPerSecond);
        sets.push_back(fullRuns.back().setsPerSecond);

        // Minimized: nothing is painted, the stream goes on.
        window->showMinimized();
        runEventLoopFor(500);
        minimizedRuns.push_back(measure(sim, id, cap, seconds));
        cpuMinimized.push_back(minimizedRuns.back().cpuShare);
        paintsMinimized.push_back(minimizedRuns.back().paintsPerSecond);
        window->showNormal();
        runEventLoopFor(500);

        // Hidden to the tray (the tray menu's Minimize), brought back by a click on the tray icon.
        window->onMinApp();
        runEventLoopFor(500);
        hiddenRuns.push_back(measure(sim, id, cap, seconds));
        cpuHidden.push_back(hiddenRuns.back().cpuShare);
        paintsHidden.push_back(hiddenRuns.back().paintsPerSecond);
        window->iconActivated(QSystemTrayIcon::Trigger);
        runEventLoopFor(500);

        engine->setLightPreviewEnabled(false);
        streamRuns.push_back(measure(sim, id, cap, seconds));
        cpuStream.push_back(streamRuns.back().cpuShare);

        engine->setLightSynchronous(false);
        tickerRuns.push_back(measure(sim, id, cap, seconds));
        cpuTickers.push_back(tickerRuns.back().cpuShare);

        engine->setLightTickerRuning(false);
        stoppedRuns.push_back(measure(sim, id, cap, seconds));
        cpuStopped.push_back(stoppedRuns.back().cpuShare);
    }
    report("preview + stream: CPU", cpuFull, "% of one core");
    report("preview + stream: cap repaints", paints, "/s");
    report("preview + stream: complete sets", sets, "/s");
    reportFrames("preview + stream", fullRuns);
    report("window minimized: CPU", cpuMinimized, "% of one core");
    report("window minimized: cap repaints", paintsMinimized, "/s");
    reportFrames("window minimized", minimizedRuns);
    report("hidden to the tray: CPU", cpuHidden, "% of one core");
    report("hidden to the tray: cap repaints", paintsHidden, "/s");
    reportFrames("hidden to the tray", hiddenRuns);
    report("stream, preview off: CPU", cpuStream, "% of one core");
    report("tickers alone: CPU", cpuTickers, "% of one core");
    report("engine stopped: CPU", cpuStopped, "% of one core");
    // Synchronised with the tickers stopped: the send tick streams as it does while running.
    engine->setLightSynchronous(true);
    reportTickCosts(engine);
    engine->setLightSynchronous(false);
    reportSleepReference(seconds);
    reportThreads("preview + stream", fullRuns);
    reportThreads("window minimized", minimizedRuns);
    reportThreads("hidden to the tray", hiddenRuns);
    reportThreads("stream only", streamRuns);
    reportThreads("tickers alone", tickerRuns);
    reportThreads("engine stopped", stoppedRuns);
    engine->setLightTickerRuning(true);
    engine->setLightPreviewEnabled(true);
    engine->setLightSynchronous(true);
    return 0;
}
