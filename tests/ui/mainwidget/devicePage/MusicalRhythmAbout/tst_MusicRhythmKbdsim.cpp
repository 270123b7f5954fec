/*
 * Runs the main window against a keyboard simulator and a private sound server, with a cable
 * keyboard and a receiver keyboard plugged in, then plays a tone into a null sink and watches what
 * the simulator reports. Each test stores a Musical Rhythm light record for one keyboard, switches
 * away and back so that the next selection starts with it, waits for audio capture to run, and
 * polls the simulator's dump until the expected light data appears. Key hooks go to a fake
 * backend, which is installed before the window exists and removed only after the window is
 * destroyed. If no sound server answers, main returns a dedicated exit code without running the
 * tests.
 */
#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "platform/FakeKeyHookBackend.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/PulseTools.h"
#include "tests/support/SeenAppVersion.h"
#include "tests/support/TonePcm.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// Milliseconds each polled condition is given before the test fails.
const int Patience = 8000;

colorInfoData musicRecord()
{
    colorInfoData info{};
    info.area = 0;
    info.lightMode = 100;
    info.brightness = 5;
    info.speed = 3;
    info.colorR = 255;
    info.fullColor = 1; // second colour black: dark columns stream as (0, 0, 0)
    return info;
}

} // namespace

// The program in Musical Rhythm against the simulator and the private sound server: a tone played
// into the null sink reaches the keyboard as bar levels (receiver) and as lit key columns (cable).
class tst_MusicRhythmKbdsim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toneReachesTheReceiverAsBarLevels();
    void toneLightsTheColumnsOfItsBarOnACable();
    void cleanupTestCase();

private:
    DDeviceListItem *item(bool receiver) const;
    bool select(bool receiver);
    void useMusicRecord();
    QByteArray lightState() const
    {
        // The simulator's dump gives the receiver's light state as hex text; it is decoded into
        // raw bytes so they can be indexed.
        return QByteArray::fromHex(m_sim.dump(m_receiver).value("lightState").toString().toLatin1());
    }

    // mutable so that the const lightState and item helpers can query the simulator.
    mutable KbdsimProcess m_sim;
    FakeKeyHookBackend m_hooks;
    std::unique_ptr<DMainWidget> m_window;
    // Simulator ids filled in by plug and used afterwards in dump and control commands.
    int m_cable = 0;
    int m_receiver = 0;
};

void tst_MusicRhythmKbdsim::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    // VORLAN_TEST_TMP chooses where the simulator keeps its files; without it the system temp
    // folder is used.
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    // Installed before the window is built, so the window only ever sees the fake backend.
    WindowsHookInterface::setBackend(&m_hooks);
    QVERIFY(!m_sim.plug("Aster104", &m_cable).isEmpty());
    QVERIFY(!m_sim.plug("Breeze84W:receiver", &m_receiver).isEmpty());
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(item(false) && item(true), Patience);
    // A keyboard behind a receiver becomes current once it reports itself in reach.
    QVERIFY(m_sim.control(QString("status %1 0 0 85 1 0 0").arg(m_receiver)).startsWith("OK"));
}

void tst_MusicRhythmKbdsim::cleanupTestCase()
{
    // The window is destroyed before the backend is cleared, so it never runs without one.
    m_window.reset();
    WindowsHookInterface::setBackend(nullptr);
}

// The cable Aster104 or the Breeze84W behind its receiver.
DDeviceListItem *tst_MusicRhythmKbdsim::item(bool receiver) const
{
    for (DDeviceListItem *candidate : m_window->devicePage()->getDeviceItemMap()) {
        const hidStructInfoAll &info = candidate->getHidInfo();
        // usbOrDongle must be 1 for the receiver entry and 0 for the cable one, and the name must
        // match as well.
        if (info.usbOrDongle == (receiver ? 1 : 0) && qstrcmp(info.hidName, receiver ? "Breeze84W" : "Aster104") == 0)
            return candidate;
    }
    return nullptr;
}

bool tst_MusicRhythmKbdsim::select(bool receiver)
{
    DDevicePage *page = m_window->devicePage();
    QElapsedTimer sinceClick;
    const bool ok = QTest::qWaitFor(
        [&] {
            // A receiver's keyboard takes a click only once its status says it is in reach.
            DDeviceListItem *target = item(receiver);
            // Clicks at most once a second while the target is not yet current, so that repeated
            // polls do not pile up selections while the page is still switching.
            if (target && (!sinceClick.isValid() || sinceClick.elapsed() > 1000)
                && page->getCurrentDeviceItem() != target) {
                page->onHidItemMouseClicked(target->getHidInfo());
                sinceClick.start();
            }
            const DDeviceListItem *current = page->getCurrentDeviceItem();
            // A selection counts as done only when the target is current, it has a profile path,
            // and the light engine reports itself synchronous.
            return current && current->getHidInfo().usbOrDongle == (receiver ? 1 : 0)
                   && qstrcmp(current->getHidInfo().hidName, receiver ? "Breeze84W" : "Aster104") == 0
                   && page->profileXmlPath()[0] != '\0' && page->lightEngine()->isLightSynchronous();
        },
        Patience);
    // On timeout, the current item's state is logged to show which of these conditions failed.
    if (!ok && page->getCurrentDeviceItem())
        qInfo() << "current" << page->getCurrentDeviceItem()->getHidInfo().hidName
                << page->getCurrentDeviceItem()->getHidInfo().usbOrDongle << page->profileXmlPath()
                << page->lightEngine()->isLightSynchronous();
    return ok;
}

// Stores Musical Rhythm as the current keyboard's light; the next selection starts with it.
void tst_MusicRhythmKbdsim::useMusicRecord()
{
    DDevicePage *page = m_window->devicePage();
    const QByteArray path(page->profileXmlPath());
    const QByteArray index = QByteArray::number(DDataManager::instance()->getCurrentProfileIndex());
    const colorInfoData record = musicRecord();
    // Modifies the existing light record first and adds one only if modifying fails; the mouse
    // light is then pointed at the same entry.
    if (!CVorlanXML_ModifyProFileLightInfoItem(path, index, 0, 100, record))
        QVERIFY(CVorlanXML_AddProFileLightInfoItem(path, index, record));
    QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(path, index, 0, 100));
}

void tst_MusicRhythmKbdsim::toneReachesTheReceiverAsBarLevels()
{
    QVERIFY(select(true));
    useMusicRecord();
    // Switching to the other keyboard and back makes the page load the stored record as the
    // selection begins.
    QVERIFY(select(false));
    QVERIFY(select(true));
    lightDealMain *engine = m_window->devicePage()->lightEngine();
    QTRY_VERIFY_WITH_TIMEOUT(engine->isMusicRuning() && engine->audioCapture()->isRunning(), Patience);
    // Before any sound plays, byte 4 of the state must already hold the value the check below
    // requires.
    QTRY_COMPARE_WITH_TIMEOUT(lightState().mid(4, 1), QByteArray(1, char(0x64)), Patience);

    PulseTools::TonePlayer player;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(player.play("vorlan_null", tonePcm(binFrequency(45), 0.5, 44100 * 20)));
    const auto onlyBar5AtLevel5 = [this] {
        const QByteArray state = lightState();
        // The state must be 64 bytes long with fixed values at bytes 1 and 4; the bars sit at
        // bytes 5 to 15, and only byte 10 (bar 5) may be nonzero, with the value 5.
        if (state.size() != 64 || uchar(state.at(1)) != 0x28 || uchar(state.at(4)) != 0x64)
            return false;
        for (int bar = 0; bar < 11; ++bar) {
            if (state.at(5 + bar) != (bar == 5 ? 5 : 0))
                return false;
        }
        return true;
    };
    // The bench measures the delay; here a loaded machine gets most of the tone's twenty seconds.
    QTRY_VERIFY_WITH_TIMEOUT(onlyBar5AtLevel5(), 16000);
    qInfo() << "bar 5 at level 5 after" << clock.elapsed() << "ms:" << lightState().toHex(' ');

    player.stop();
    // Once the tone stops, all eleven bar bytes must return to zero within 4 s.
    QTRY_COMPARE_WITH_TIMEOUT(lightState().mid(5, 11), QByteArray(11, '\0'), 4000);
}

void tst_MusicRhythmKbdsim::toneLightsTheColumnsOfItsBarOnACable()
{
    QVERIFY(select(false));
    useMusicRecord();
    QVERIFY(select(true));
    QVERIFY(select(false));
    lightDealMain *engine = m_window->devicePage()->lightEngine();
    QTRY_VERIFY_WITH_TIMEOUT(engine->isMusicRuning() && engine->audioCapture()->isRunning(), Patience);

    PulseTools::TonePlayer player;
    QVERIFY(player.play("vorlan_null", tonePcm(binFrequency(45), 0.5, 44100 * 20)));
    // 104 keys: two columns per bar, bar 5 on columns 10 and 11.
    const auto litColumns = [this] {
        const QByteArray keys = QByteArray::fromHex(m_sim.dump(m_cable).value("lightStreamKeys").toString().toLatin1());
        QList<int> lit;
        // 132 keys of 3 colour bytes each, laid out as 6 rows of 22 columns, so the key at row 2,
        // column 10 starts at byte (2*22+10)*3 = 162; a column counts as lit when any one of its
        // six keys is nonzero.
        if (keys.size() != 132 * 3)
            return lit;
        for (int column = 0; column < 22; ++column) {
            for (int row = 0; row < 6; ++row) {
                if (keys.mid((row * 22 + column) * 3, 3) != QByteArray(3, '\0')) {
                    lit.append(column);
                    break;
                }
            }
        }
        return lit;
    };
    // Exactly columns 10 and 11 must be lit, with no others.
    QTRY_COMPARE_WITH_TIMEOUT(litColumns(), (QList<int>{10, 11}), 16000);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Without a sound server nothing can be measured, so the tests are not run and PulseTools' own
    // exit code is returned instead.
    if (!PulseTools::serverAnswers())
        return PulseTools::noServerExitCode();
    tst_MusicRhythmKbdsim test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MusicRhythmKbdsim.moc"
