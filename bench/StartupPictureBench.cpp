// StartupPictureBench [runs]: from the end of the inquiry chain to the final keyboard picture. The
// program's main window against kbdsim: first started with a simulated cable keyboard plugged,
// then runs that plug the keyboard again; each waits until the keyboard is current, its picture
// painted and its light synchronised, and unplugs it. The figure is the time from the last settings
// report (0x13) the simulator received to the picture's first paint after it, both on the system's
// monotonic clock. A run without a 0x13, or without a paint after the last one, cannot be timed: it
// is printed as a failure and makes the exit status non-zero. Run it under a display (Xvfb and a
// window manager). Default: 10 runs.

#include "bench/BenchHome.h"
#include "bench/Percentile.h"
#include "bench/RunEventLoop.h"
#include "sdk/protocol/HidCmd.h"
#include "tests/support/KbdsimProcess.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/hidDeviceJoinFrame.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Every paint of every keyboard picture, in order, by picture.
class PicturePaints : public QObject
{
public:
    std::map<const QObject *, std::vector<double>> at;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<hidDeviceJoinFrame *>(watched))
            at[watched].push_back(monotonicMs());
        return false;
    }
};

// The simulator's receive time of the last 0x13, in ms; -1 when none.
double lastSettingsReport(KbdsimProcess &sim, int id)
{
    double last = -1;
    for (const QJsonValue &entry : sim.dump(id).value("received").toArray()) {
        const QByteArray report = QByteArray::fromHex(entry.toObject().value("report").toString().toLatin1());
        if (report.size() > 1 && uchar(report.at(1)) == CMD_SETTINGS)
            last = std::max(last, entry.toObject().value("us").toDouble() / 1000.0);
    }
    return last;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    // The first run is the program's start with the keyboard plugged, the others hot-plugs.
    QTemporaryDir home;
    KbdsimProcess sim;
    int id = 0;
    if (!startBenchHome(home, sim, "Aster104", &id))
        return 1;
    PicturePaints paints;
    app.installEventFilter(&paints);
    auto window = std::make_unique<DMainWidget>();
    window->show();
    DDevicePage *page = window->devicePage();

    std::vector<double> gaps;
    int untimed = 0;
    for (int run = 0; run <= runs; ++run) {
        // A new picture may take the address of one gone before.
        if (run > 0)
            paints.at.clear();
        if (run > 0 && sim.plug("Aster104", &id).isEmpty()) {
            std::fprintf(stderr, "cannot plug the keyboard\n");
            return 1;
        }
        const bool ready = QTest::qWaitFor(
            [&] {
                return page->getCurrentDeviceItem() && page->getKeyView() && paints.at.count(page->getKeyView())
                       && page->lightEngine()->isLightSynchronous();
            },
            30000);
        if (!ready) {
            std::fprintf(stderr, "run %d: the keyboard did not become current\n", run + 1);
            return 1;
        }
        runEventLoopFor(500);
        const char *kind = run ? "hot-plug" : "start-up";
        const std::vector<double> &painted = paints.at[page->getKeyView()];
        const double settings = lastSettingsReport(sim, id);
        const auto final = std::lower_bound(painted.begin(), painted.end(), settings);
        if (settings < 0) {
            std::printf("%s %2d: FAILED, no 0x13 reached the keyboard\n", kind, run);
            ++untimed;
        } else if (final == painted.end()) {
            std::printf("%s %2d: FAILED, no picture painted after the last 0x13 (the last paint %.1f ms before it)\n",
                        kind, run, settings - painted.back());
            ++untimed;
        } else {
            std::printf("%s %2d: 0x13 to final picture %7.1f ms\n", kind, run, *final - settings);
            if (run > 0)
                gaps.push_back(*final - settings);
        }
        std::fflush(stdout);
        sim.control(QString("unplug %1").arg(id));
        if (!QTest::qWaitFor([&] { return !page->getCurrentDeviceItem(); }, 30000)) {
            std::fprintf(stderr, "run %d: the keyboard did not go\n", run + 1);
            return 1;
        }
        runEventLoopFor(1000);
    }
    if (!gaps.empty())
        std::printf("hot-plug: 0x13 to final picture: median %.1f ms, p95 %.1f ms (range %.1f .. %.1f, n=%zu)\n",
                    percentile(gaps, 0.5), percentile(gaps, 0.95), percentile(gaps, 0), percentile(gaps, 1),
                    gaps.size());
    if (untimed > 0)
        std::printf("FAILED: %d of %d runs could not be timed\n", untimed, runs + 1);
    window.reset();
    return untimed == 0 && !gaps.empty() ? 0 : 1;
}
