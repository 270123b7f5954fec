// GuiStallBench [runs] [start]: the longest stall of the GUI thread while the program's main window
// goes through the operations that wait on a keyboard, against a simulated magnetic keyboard in kbdsim:
// the start, a profile switch, a reset (its question answered Yes as a user would, the stall counted
// from that answer), a ".ufw" upgrade started from the upgrade window, the keyboard's removal and its
// arrival. Each window runs from the operation's trigger until it has completed, and on for a second
// of what follows. The start runs in a fresh process of this tool each time, as the program starts:
// the main window built as the program builds it, the keyboard plugged, from the end of the window's
// first paint to 2 s after it. With "start" only the start is measured. Stall: the longest gap
// between ticks of a 5 ms timer on the GUI thread. A figure past its target is marked OVER and makes
// the exit status non-zero. Run it under a display (Xvfb and a window manager). Default: 5 runs.

#include "bench/BenchHome.h"
#include "bench/BenchWindow.h"
#include "bench/Percentile.h"
#include "bench/RunEventLoop.h"
#include "tests/support/StallProbe.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/FirmwareUpgradeDriver.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/CbNotice.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QString kModel = "Quartz68HE";
constexpr int kFollowMs = 1000;
constexpr int kPatienceMs = 60000;
constexpr qint64 kTargetMs = 50;
constexpr qint64 kStartTargetMs = 60;
constexpr int kStartWindowMs = 2000;
const char *const kStartChild = "--start-child";
const char *const kStart = "start";

std::atomic<int> g_resetsDone{0};

// The program's log lines and style-sheet warnings are dropped, but a finished reset is counted.
void noteMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (text.contains("Reset the current hid [End]"))
        ++g_resetsDone;
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Runs the event loop until done holds, looking every 5 ms; false when timeoutMs passes first.
// QTest::qWaitFor sleeps between its looks, which would show as stalls.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || waited.elapsed() > timeoutMs)
            loop.quit();
    });
    look.start(5);
    loop.exec();
    return done();
}

QString listedVersion(DDevicePage *page)
{
    for (const hidStructInfoAll &device : page->getHidInfoMap()) {
        if (QString::fromLatin1(device.hidName) == kModel)
            return QString::fromLatin1(device.firmwareVersion);
    }
    return QString();
}

bool keyboardReady(DDevicePage *page)
{
    return page->getCurrentDeviceItem() && page->getKeyView() && page->lightEngine()->isLightSynchronous()
           && !listedVersion(page).isEmpty();
}

class Bench
{
public:
    // The window of the operations after the start.
    void useWindow(BenchWindow &window)
    {
        m_window = &window;
        m_page = window.page();
    }

    // The start in a fresh process of this tool.
    bool start(const QString &tool);
    bool profileSwitch();
    bool reset();
    bool upgrade();
    bool removal();
    bool arrival();
    // Prints the figures; false when one of them is over its target.
    bool report(int runs) const;

private:
    // Ends the operation's window after what follows it and notes the longest stall.
    void note(const char *operation, StallProbe &probe, const char *what = "");
    void noteStall(const char *operation, qint64 stallMs, qint64 atMs, const char *what);
    bool fail(const char *operation, const char *why);

    BenchWindow *m_window = nullptr;
    DDevicePage *m_page = nullptr;
    int m_id = 0;
    std::vector<std::string> m_order;
    std::map<std::string, std::vector<double>> m_stalls;
};

void Bench::note(const char *operation, StallProbe &probe, const char *what)
{
    runEventLoopFor(kFollowMs);
    probe.stop();
    noteStall(operation, probe.longestGapMs(), probe.longestGapStartMs(), what);
}

void Bench::noteStall(const char *operation, qint64 stallMs, qint64 atMs, const char *what)
{
    if (!m_stalls.count(operation))
        m_order.push_back(operation);
    m_stalls[operation].push_back(double(stallMs));
    std::printf("  %-22s longest stall %4lld ms, %lld ms into it%s\n", operation, static_cast<long long>(stallMs),
                static_cast<long long>(atMs), what);
    std::fflush(stdout);
}

// Starts the probe once the window's first paint is done: at the next turn of the event loop.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(StallProbe &probe)
        : m_probe(probe)
    {
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                this, [this] { m_probe.start(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    StallProbe &m_probe;
    bool m_painted = false;
};

// One start, in this process: prints "<longest stall> <ms into it> <keyboard current>" and returns 0.
int startChild()
{
    QTemporaryDir home;
    KbdsimProcess sim;
    int id = 0;
    if (!startBenchHome(home, sim, kModel, &id))
        return 1;
    StallProbe probe;
    FirstPaint firstPaint(probe);
    // As the program builds its window.
    DMainWidget window(nullptr, DMainWidget::TabPages::AfterFirstFrame);
    window.installEventFilter(&firstPaint);
    window.show();
    if (!waitUntil([&] { return firstPaint.painted(); }, kPatienceMs)) {
        std::fprintf(stderr, "the window did not paint\n");
        return 1;
    }
    runEventLoopFor(kStartWindowMs);
    probe.stop();
    DDevicePage *page = window.devicePage();
    std::printf("%lld %lld %d\n", static_cast<long long>(probe.longestGapMs()),
                static_cast<long long>(probe.longestGapStartMs()), page->getCurrentDeviceItem() ? 1 : 0);
    return 0;
}

bool Bench::start(const QString &tool)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(tool, {kStartChild});
    if (!child.waitForFinished(kPatienceMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return fail("start", "the start did not finish");
    const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
    if (figures.size() != 3)
        return fail("start", "no figures from the start");
    noteStall("start", figures[0].toLongLong(), figures[1].toLongLong(),
              figures[2].trimmed() == "1" ? " (keyboard current)" : " (keyboard not current yet)");
    return true;
}

bool Bench::fail(const char *operation, const char *why)
{
    std::fprintf(stderr, "%s: %s\n", operation, why);
    return false;
}

bool Bench::profileSwitch()
{
    auto *profiles = m_page->findChild<QComboBox *>("comboBox_profileList");
    // A new home holds one profile: a second one made as the profile menu makes it.
    if (profiles && profiles->count() < 2) {
        m_page->onProfileCreate();
        runEventLoopFor(kFollowMs);
    }
    if (!profiles || profiles->count() < 2)
        return fail("profile switch", "no second profile to switch to");
    StallProbe probe;
    probe.start();
    profiles->setCurrentIndex((profiles->currentIndex() + 1) % profiles->count());
    note("profile switch", probe);
    return true;
}

bool Bench::reset()
{
    auto *button = m_page->findChild<QPushButton *>("pushButton_Reset");
    if (!button)
        return fail("magnetic reset", "no reset button");
    StallProbe probe;
    bool answered = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        for (QAbstractButton *choice : box->buttons()) {
            if (choice->text() == QObject::tr("Yes")) {
                answered = true;
                probe.start();
                choice->click();
                return;
            }
        }
        box->reject();
    });
    answer.start(5);
    const int before = g_resetsDone;
    // The question box runs its own loop until answered.
    button->click();
    answer.stop();
    if (!answered)
        return fail("magnetic reset", "no question answered Yes");
    if (!waitUntil([&] { return g_resetsDone > before; }, kPatienceMs))
        return fail("magnetic reset", "the reset did not finish");
    note("magnetic reset", probe);
    return true;
}

bool Bench::upgrade()
{
    DMainWidget *window = m_window->window();
    const QString oldVersion = listedVersion(m_page);
    window->onFirmwareUpgradeCheck();
    QPointer<DUpdateFirmwareDia> dialog = window->firmwareUpgradeDriver()->upgradeDialog();
    if (!dialog || dialog->rows().size() != 1)
        return fail("ufw upgrade", "the keyboard is not offered an upgrade");
    // A user clicks on a window already painted: its first paint is not the upgrade's.
    if (!waitUntil([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); }, kPatienceMs))
        return fail("ufw upgrade", "the upgrade window was not shown");
    runEventLoopFor(kFollowMs);
    auto *update = dialog->rows().first()->findChild<QPushButton *>("pushButton_Update");
    StallProbe probe;
    // The start: until the flash reports its first progress, past the pause and the drive probe.
    qint64 startStall = -1;
    QObject::connect(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress, dialog.data(), [&](int) {
        if (startStall < 0)
            startStall = probe.longestGapMs();
    });
    probe.start();
    update->click();
    const bool back = waitUntil(
        [&] {
            return dialog && !dialog->notice()->text().isEmpty() && keyboardReady(m_page)
                   && listedVersion(m_page) != oldVersion;
        },
        kPatienceMs);
    if (!back || dialog->notice()->text() != QObject::tr("Update successful"))
        return fail("ufw upgrade", "the keyboard did not come back upgraded");
    if (startStall < 0)
        return fail("ufw upgrade", "no progress reported");
    note("ufw upgrade, whole", probe, " (start to the keyboard's return)");
    if (!m_stalls.count("ufw upgrade start"))
        m_order.push_back("ufw upgrade start");
    m_stalls["ufw upgrade start"].push_back(double(startStall));
    std::printf("  %-22s longest stall %4lld ms (start to the first progress)\n", "ufw upgrade start",
                static_cast<long long>(startStall));
    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    if (!waitUntil([&] { return dialog.isNull(); }, kPatienceMs))
        return fail("ufw upgrade", "the upgrade window did not close");
    return true;
}

bool Bench::removal()
{
    StallProbe probe;
    probe.start();
    m_window->sim().control(QString("unplug %1").arg(m_id ? m_id : m_window->simId()));
    if (!waitUntil([&] { return !m_page->getCurrentDeviceItem() && m_page->getHidInfoMap().isEmpty(); }, kPatienceMs))
        return fail("hot-plug removal", "the keyboard did not go");
    note("hot-plug removal", probe);
    return true;
}

bool Bench::arrival()
{
    StallProbe probe;
    probe.start();
    if (m_window->sim().plug(kModel, &m_id).isEmpty())
        return fail("hot-plug arrival", "cannot plug the keyboard");
    // Its upgrade comes as a drive, at a letter the probe reaches after a few misses.
    m_window->sim().control(QString("upgrade %1 letter E").arg(m_id));
    if (!waitUntil([&] { return keyboardReady(m_page); }, kPatienceMs))
        return fail("hot-plug arrival", "the keyboard did not become current");
    note("hot-plug arrival", probe);
    return true;
}

bool Bench::report(int runs) const
{
    std::printf("longest GUI-thread stall per operation over %d runs (target <= %lld ms, the start's %lld ms):\n", runs,
                static_cast<long long>(kTargetMs), static_cast<long long>(kStartTargetMs));
    bool within = true;
    for (const std::string &operation : m_order) {
        const std::vector<double> &stalls = m_stalls.at(operation);
        const bool over = percentile(stalls, 1) > (operation == "start" ? kStartTargetMs : kTargetMs);
        within = within && !over;
        std::printf("  %-22s median %4.0f ms, max %4.0f ms, min %4.0f ms (n=%zu)%s\n", operation.c_str(),
                    percentile(stalls, 0.5), percentile(stalls, 1), percentile(stalls, 0), stalls.size(),
                    over ? "  OVER" : "");
    }
    return within;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(noteMessage);
    if (argc > 1 && qstrcmp(argv[1], kStartChild) == 0)
        return startChild();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool startOnly = argc > 2 && qstrcmp(argv[2], kStart) == 0;

    Bench bench;
    for (int run = 1; run <= runs; ++run) {
        std::printf("start %d:\n", run);
        if (!bench.start(QCoreApplication::applicationFilePath()))
            return 1;
    }
    if (startOnly)
        return bench.report(runs) ? 0 : 1;

    BenchWindow window;
    if (!window.start(kModel))
        return 1;
    window.sim().control(QString("upgrade %1 letter E").arg(window.simId()));
    DDevicePage *page = window.page();
    if (!waitUntil([&] { return keyboardReady(page); }, kPatienceMs)) {
        std::fprintf(stderr, "the keyboard did not become current\n");
        return 1;
    }
    runEventLoopFor(2000);

    bench.useWindow(window);
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %d:\n", run);
        if (!bench.profileSwitch() || !bench.reset() || !bench.upgrade() || !bench.removal() || !bench.arrival())
            return 1;
        runEventLoopFor(kFollowMs);
    }
    return bench.report(runs) ? 0 : 1;
}
