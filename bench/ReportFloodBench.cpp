// ReportFloodBench [seconds] [rate] [saves]: the program's main window, shown, with a simulated cable
// keyboard that sends `rate` reports a second (default 1000) for `seconds` (default 10) per phase:
// the custom-light slot in use (0x09), the keyboard light record (0x07), the side-light record
// (0x08) and the keyboard light-mode list (0x0A), each the same report again and again, every tenth
// report an acknowledgement (0x19). Per phase: the reports sent, the longest stall of the window's
// event loop (a 5 ms timer) during the flood and the 2 s after it, and the resident memory before,
// at the end and 2 s after. Then the mean and longest
// time of `saves` (default 20) custom-light saves of the lighting tab. Run it under a display (Xvfb
// and a window manager).

#include "bench/BenchWindow.h"
#include "bench/RunEventLoop.h"
#include "tests/support/StallProbe.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

struct Phase
{
    const char *name;
    QString stateLine; // "%1" is the keyboard's id
};

void flood(KbdsimProcess &sim, int id, const Phase &phase, int seconds, int rate)
{
    const QString state = phase.stateLine.arg(id);
    const QString ack = QStringLiteral("inject %1 01 19").arg(id);
    const double before = residentMegabytes();
    StallProbe probe;
    probe.start();
    std::atomic<bool> done{false};
    std::atomic<int> sent{0};
    // The keyboard's side: one report per period, on a clock of its own.
    std::thread keyboard([&] {
        const auto period = std::chrono::nanoseconds(1000000000LL / rate);
        auto next = std::chrono::steady_clock::now();
        const int total = seconds * rate;
        for (int report = 1; report <= total; ++report) {
            sim.control(report % 10 == 0 ? ack : state);
            sent = report;
            next += period;
            std::this_thread::sleep_until(next);
        }
        done = true;
    });
    QElapsedTimer wall;
    wall.start();
    while (!done)
        runEventLoopFor(50);
    keyboard.join();
    const qint64 floodMs = wall.elapsed();
    const double atEnd = residentMegabytes();
    // What still waits when the keyboard stops counts too.
    runEventLoopFor(2000);
    probe.stop();
    const double after = residentMegabytes();
    std::printf("%-28s %6d reports in %5.1f s; longest stall %5lld ms; memory %.1f MB, +%.1f at the end, "
                "+%.1f 2 s later\n",
                phase.name, sent.load(), floodMs / 1000.0, static_cast<long long>(probe.longestGapMs()), before,
                atEnd - before, after - before);
    std::fflush(stdout);
}

void timeCustomLightSaves(DDevicePage *page, int saves)
{
    qint64 total = 0;
    qint64 longest = 0;
    for (int save = 0; save < saves; ++save) {
        QElapsedTimer timer;
        timer.start();
        page->saveCustomLightSet();
        const qint64 ns = timer.nsecsElapsed();
        total += ns;
        longest = std::max(longest, ns);
        runEventLoopFor(20);
    }
    std::printf("custom-light save: mean %.2f ms, longest %.2f ms over %d saves\n", total / 1e6 / saves, longest / 1e6,
                saves);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int rate = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    const int saves = argc > 3 ? std::max(1, atoi(argv[3])) : 20;

    BenchWindow bench;
    if (!bench.start("Aster104"))
        return 1;
    KbdsimProcess &sim = bench.sim();
    const int id = bench.simId();
    DDevicePage *page = bench.page();
    if (QToolButton *lighting = page->findChild<QToolButton *>("toolButton_LightConfig"))
        QTest::mouseClick(lighting, Qt::LeftButton);
    runEventLoopFor(2000); // settle
    std::printf("%d reports/s for %d s per phase\n", rate, seconds);

    const Phase phases[] = {
        {"custom-light slot (0x09)", QStringLiteral("custom %1 2")},
        {"keyboard light (0x07)", QStringLiteral("light %1 0 5 2 1 255 0 0")},
        {"side light (0x08)", QStringLiteral("light %1 1 3 2 1 0 255 0")},
        {"keyboard mode list (0x0A)", QStringLiteral("inject %1 01 0a 00 00 00 00 ff ff ff 07")},
    };
    for (const Phase &phase : phases)
        flood(sim, id, phase, seconds, rate);

    // The custom-light set in use, on the lighting tab's custom mode.
    sim.control(QStringLiteral("custom %1 1").arg(id));
    runEventLoopFor(1000);
    timeCustomLightSaves(page, saves);
    return 0;
}
