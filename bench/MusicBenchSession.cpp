/*
 * Sets up one benchmark session and takes it down again: a private home folder, a keyboard
 * simulator process, the hook backend and the program's main window. start runs its steps in
 * order: it plugs the simulated keyboard, waits for it to be listed, makes it current and puts its
 * light into music mode. At the first step that fails it prints a message and returns false. page
 * and engine give null until a window exists, and machineLoad reads the system load averages for
 * the reports.
 */
#include "bench/MusicBenchSession.h"

#include "app/WindowsHookInterface.h"
#include "bench/BenchHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

// Each wait in start and selectCurrent gives up after this long on its own, so start as a whole
// can take several times this.
constexpr int kPatienceMs = 30000;

} // namespace

MusicBenchSession::MusicBenchSession()
{
    prepareBenchHome(m_home);
    WindowsHookInterface::setBackend(&m_hooks);
}

MusicBenchSession::~MusicBenchSession()
{
    // The window is destroyed before the hook backend is cleared, so anything it does while being
    // destroyed still reaches m_hooks.
    m_window.reset();
    WindowsHookInterface::setBackend(nullptr);
}

DDevicePage *MusicBenchSession::page() const
{
    return m_window ? m_window->devicePage() : nullptr;
}

lightDealMain *MusicBenchSession::engine() const
{
    return page() ? page()->lightEngine() : nullptr;
}

bool MusicBenchSession::start(const QString &model, bool receiver)
{
    if (!m_sim.start(m_home.path() + "/sim")) {
        std::fprintf(stderr, "kbdsim did not start\n");
        return false;
    }
    // A receiver is plugged under the model name with the suffix :receiver, and the plugged
    // device's id comes back in m_id; an empty answer means the plug failed.
    if (m_sim.plug(receiver ? model + ":receiver" : model, &m_id).isEmpty()) {
        std::fprintf(stderr, "cannot plug %s\n", qPrintable(model));
        return false;
    }
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    if (!QTest::qWaitFor([&] { return findItem(model, receiver) != nullptr; }, kPatienceMs)) {
        std::fprintf(stderr, "%s is not listed\n", qPrintable(model));
        return false;
    }
    // A keyboard behind a receiver becomes current once it reports itself in reach.
    if (receiver && !m_sim.control(QString("status %1 0 0 85 1 0 0").arg(m_id)).startsWith("OK")) {
        std::fprintf(stderr, "the receiver's keyboard did not take its status\n");
        return false;
    }
    if (!selectCurrent(model, receiver)) {
        std::fprintf(stderr, "%s did not become current\n", qPrintable(model));
        return false;
    }
    // Musical Rhythm at speed 3 set on the keyboard itself: it reports the record, which the program
    // stores in the profile and hands to the light engine (the light it reads back after a
    // selection would otherwise replace a light set only in the program).
    if (!m_sim.control(QString("light %1 0 100 4 2 255 0 0").arg(m_id)).startsWith("OK")) {
        std::fprintf(stderr, "the simulator did not take the light record\n");
        return false;
    }
    if (!QTest::qWaitFor(
            [this] {
                // All three conditions must hold at the same poll, so a capture that stops again
                // keeps the wait going.
                return engine()->isMusicRuning() && engine()->audioCapture()->isRunning()
                       && engine()->keyboardColorInfo().lightMode == 100;
            },
            kPatienceMs)) {
        std::fprintf(stderr, "music did not start (is a sound server answering?)\n");
        return false;
    }
    return true;
}

DDeviceListItem *MusicBenchSession::findItem(const QString &name, bool receiver) const
{
    // Needs the window to exist, since page() is dereferenced. By the test below, usbOrDongle 1
    // marks a keyboard behind a receiver and 0 a cable one.
    for (DDeviceListItem *item : page()->getDeviceItemMap()) {
        if (item && item->getHidInfo().usbOrDongle == (receiver ? 1 : 0)
            && QString::fromLatin1(item->getHidInfo().hidName) == name)
            return item;
    }
    return nullptr;
}

bool MusicBenchSession::selectCurrent(const QString &name, bool receiver)
{
    QElapsedTimer sinceClick;
    return QTest::qWaitFor(
        [&] {
            DDevicePage *devices = page();
            DDeviceListItem *target = findItem(name, receiver);
            // A receiver's keyboard takes a click only once its status says it is in reach.
            if (target && devices->getCurrentDeviceItem() != target
                && (!sinceClick.isValid() || sinceClick.elapsed() > 1000)) {
                devices->onHidItemMouseClicked(target->getHidInfo());
                sinceClick.start();
            }
            // Being current is not enough: the profile path must also be non-empty and the light
            // engine synchronised before the selection counts.
            return target && devices->getCurrentDeviceItem() == target && devices->profileXmlPath()[0] != '\0'
                   && devices->lightEngine()->isLightSynchronous();
        },
        kPatienceMs);
}

void MusicBenchSession::showLighting()
{
    if (QToolButton *lighting = page()->findChild<QToolButton *>("toolButton_LightConfig"))
        QTest::mouseClick(lighting, Qt::LeftButton);
}

QString machineLoad()
{
    QFile file("/proc/loadavg");
    if (!file.open(QIODevice::ReadOnly))
        return "?";
    // Gives the first three fields of /proc/loadavg (the 1, 5 and 15 minute averages), or ? if the
    // file cannot be opened.
    return QString::fromLatin1(file.readAll()).section(' ', 0, 2);
}
