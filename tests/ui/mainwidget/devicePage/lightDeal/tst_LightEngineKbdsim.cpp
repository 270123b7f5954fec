/*
 * Drives the program's light engine against keyboards in the key simulator and checks the reports
 * each keyboard logged. The tests depend on running in order. The first test plugs two keyboards
 * and creates the window that the later tests reuse. Every plugged id is added to m_plugged, and
 * the last test unplugs them in reverse order. A fake key hook backend is installed for the whole
 * run so that key presses can be injected. select is the shared way to make a keyboard current and
 * wait until its profile is loaded.
 */
#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "platform/FakeAudioOutputList.h"
#include "platform/FakeKeyHookBackend.h"
#include "platform/FakeLoopbackCapture.h"
#include "resources/VorlanResources.h"
#include "sdk/light/VorlanLightSdk.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/sideLightButtonCustom.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Timeout in milliseconds for the waits below unless a shorter one is given.
const int Patience = 20000;

// A zero-initialised light record in mode 0 with speed 3 and the given area and colour; the test
// uses area 0 for the keys and 1 for the side light.
colorInfoData staticRecord(int area, int r, int g, int b)
{
    colorInfoData info{};
    info.area = area;
    info.lightMode = 0;
    info.brightness = 5; // the top level of a keyboard with 4 brightness steps
    info.speed = 3;
    info.colorR = r;
    info.colorG = g;
    info.colorB = b;
    return info;
}

// One report the simulator logged, with its time stamp in milliseconds.
struct Logged
{
    qint64 ms;
    QByteArray report;
};

} // namespace

// The light engine of the program against the simulated keyboard: the picture's colours reach
// the keyboard as the colour stream while synchronisation is on.
class tst_LightEngineKbdsim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staticColoursStreamToTheKeyboard();
    void receiverGetsOnePressInTheCompactState();
    void musicCaptureStopsWithTheLastKeyboard();
    void cleanupTestCase();

private:
    QList<Logged> received(int id, int command);
    void select(const char *model, int usbOrDongle = 0);

    // Started once in initTestCase; its dumps carry each keyboard's received log and light
    // buffers.
    KbdsimProcess m_sim;
    // Every simulated keyboard plugged, in order.
    QList<int> m_plugged;
    // Stands in for the system key hook once initTestCase installs it, and is removed again in
    // cleanupTestCase.
    FakeKeyHookBackend m_hooks;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_LightEngineKbdsim::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    WindowsHookInterface::setBackend(&m_hooks);
}

void tst_LightEngineKbdsim::cleanupTestCase()
{
    m_window.reset();
    WindowsHookInterface::setBackend(nullptr);
}

QList<Logged> tst_LightEngineKbdsim::received(int id, int command)
{
    QList<Logged> reports;
    for (const QJsonValue &entry : m_sim.dump(id).value("received").toArray()) {
        const QJsonObject object = entry.toObject();
        const QByteArray report = QByteArray::fromHex(object.value("report").toString().toLatin1());
        // Keeps only 64-byte reports whose second byte is the command, in log order; a report
        // beginning "00 16" matches command 0x16.
        if (report.size() == 64 && static_cast<unsigned char>(report.at(1)) == command)
            reports.append({qint64(object.value("ms").toDouble()), report});
    }
    return reports;
}

void tst_LightEngineKbdsim::select(const char *model, int usbOrDongle)
{
    DDevicePage *page = m_window->devicePage();
    // Matches on model name, online state and connection kind, so a wired keyboard and a receiver
    // keyboard of the same model are told apart.
    const auto card = [&]() -> DDeviceListItem * {
        for (DDeviceListItem *item : page->getDeviceItemMap()) {
            const hidStructInfoAll info = item->getHidInfo();
            if (qstrcmp(info.hidName, model) == 0 && info.isOnline == 1 && info.usbOrDongle == usbOrDongle)
                return item;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(card(), Patience);
    // Calls the page's click handler directly with the card's info; card() is known to be non-null
    // after the wait above.
    page->onHidItemMouseClicked(card()->getHidInfo());
    // Waits until the current device is that model and its profile path is filled in.
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem()
                                 && qstrcmp(page->getCurrentDeviceItem()->getHidInfo().hidName, model) == 0
                                 && page->profileXmlPath()[0] != '\0',
                             Patience);
}

void tst_LightEngineKbdsim::staticColoursStreamToTheKeyboard()
{
    int aster = 0;
    int breeze = 0;
    QVERIFY(!m_sim.plug("Aster104", &aster).isEmpty());
    QVERIFY(!m_sim.plug("Breeze84W", &breeze).isEmpty());
    // This order fixes the order in which the last test unplugs them.
    m_plugged << aster << breeze;
    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    select("Aster104");

    // The profile: keyboard Static red, side Static blue, both at the top level.
    const QByteArray path(page->profileXmlPath());
    const QByteArray index = QByteArray::number(DDataManager::instance()->getCurrentProfileIndex());
    for (const colorInfoData &record : {staticRecord(0, 255, 0, 0), staticRecord(1, 0, 0, 255)}) {
        // A record that cannot be modified is added instead; either way the area is then pointed
        // at its entry 0.
        if (!CVorlanXML_ModifyProFileLightInfoItem(path, index, record.area, 0, record))
            QVERIFY(CVorlanXML_AddProFileLightInfoItem(path, index, record));
        QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(path, index, record.area, 0));
    }
    // Selecting the keyboard again starts the engine with that profile.
    select("Breeze84W");
    // Clearing the log here means every 0x16 counted next comes from the reselection.
    m_sim.control(QString("clearlog %1").arg(aster));
    QElapsedTimer sinceSelection;
    sinceSelection.start();
    select("Aster104");
    // The sync report must arrive within 2 s of the selection, and its byte 6 must be 1 here,
    // while the one that ends synchronisation has 0.
    QTRY_VERIFY_WITH_TIMEOUT(!received(aster, 0x16).isEmpty(), 2000);
    QVERIFY(sinceSelection.elapsed() < 2000);
    QCOMPARE(int(received(aster, 0x16).first().report.at(6)), 1);

    // Complete colour sets: keys in packets 0..7, the 33-LED side light in two packets.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.dump(aster).value("lightStreamSets").toInt() >= 3, Patience);
    QList<Logged> stream = received(aster, 0x0E);
    QVector<int> keySizes, sideSizes;
    for (const Logged &frame : stream) {
        const int area = frame.report.at(2);
        const int packet = frame.report.at(4);
        const int size = static_cast<unsigned char>(frame.report.at(5));
        QVector<int> &sizes = area == 0 ? keySizes : sideSizes;
        // A size is kept only when the packet number equals the count collected so far, so the
        // first run 0, 1, 2 … is recorded and later repeats are skipped.
        if (packet == sizes.size())
            sizes << size;
    }
    // 7 × 54 + 18 = 396 bytes, which is 132 keys of three colour bytes each; the side light's 54 +
    // 45 = 99 bytes is 33 LEDs.
    QCOMPARE(keySizes, (QVector<int>{54, 54, 54, 54, 54, 54, 54, 18}));
    QCOMPARE(sideSizes, (QVector<int>{54, 45}));
    const QJsonObject memory = m_sim.dump(aster);
    QCOMPARE(memory.value("lightStreamKeys").toString().remove(' '), QString("ff0000").repeated(132));
    // The side stream carries the model's 33 LEDs: the picture's valid segments in blue, the
    // positions the picture lacks dark.
    QString side;
    const QList<sideLightButtonCustom *> segments =
        DDataManager::instance()->getKeySelectFrame()->getSideLightButtonList();
    // LEDs past the end of the picture's segment list, or on invalid segments, are expected dark.
    for (int led = 0; led < 33; ++led)
        side += led < segments.size() && segments.at(led)->isValid() ? "0000ff" : "000000";
    // At least one blue LED must be present, so the comparison cannot pass on an all-dark stream.
    QVERIFY(side.contains("0000ff"));
    QCOMPARE(memory.value("lightStreamSide").toString().remove(' ').left(33 * 6), side);

    // The synchronisation report repeats about every 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(received(aster, 0x16).size() >= 2, 5000);
    const QList<Logged> syncs = received(aster, 0x16);
    const qint64 interval = syncs.at(1).ms - syncs.at(0).ms;
    // Both reports come from the log cleared at the reselection; the failure message gives the
    // measured interval.
    QVERIFY2(interval > 2700 && interval < 3500, QByteArray::number(interval));

    // Selecting the other keyboard ends the synchronisation; the buffers stay as they are.
    m_sim.control(QString("clearlog %1").arg(aster));
    select("Breeze84W");
    QTRY_COMPARE_WITH_TIMEOUT(received(aster, 0x16).size(), 1, 2000);
    QCOMPARE(int(received(aster, 0x16).first().report.at(6)), 0);
    const int sets = m_sim.dump(aster).value("lightStreamSets").toInt();
    // Half a second with no new sets and no new sync report shows that the stream has stopped.
    QTest::qWait(500);
    QCOMPARE(m_sim.dump(aster).value("lightStreamSets").toInt(), sets);
    QCOMPARE(received(aster, 0x16).size(), 1);
}

void tst_LightEngineKbdsim::receiverGetsOnePressInTheCompactState()
{
    int receiver = 0;
    QVERIFY(!m_sim.plug("Breeze84W:receiver", &receiver).isEmpty());
    m_plugged << receiver;
    // A keyboard behind a receiver becomes current once it reports itself in reach.
    DDevicePage *page = m_window->devicePage();
    const auto inReach = [&] {
        // The status is sent again on every poll until a receiver card shows online.
        m_sim.control(QString("status %1 0 0 85 1 0 0").arg(receiver));
        for (DDeviceListItem *item : page->getDeviceItemMap()) {
            if (item->getHidInfo().usbOrDongle == 1 && item->getHidInfo().isOnline == 1)
                return true;
        }
        return false;
    };
    QVERIFY(QTest::qWaitFor(inReach, Patience));
    select("Breeze84W", 1);
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getCurrentDeviceItem()->getHidInfo().usbOrDongle == 1
                                 && page->lightEngine()->isLightSynchronous(),
                             Patience);

    // Ripple from the lighting tab: the hook passes presses through to the light effects.
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_LightConfig"), Qt::LeftButton);
    QToolButton *ripple = page->findChild<QToolButton *>("toolButton_Ripple");
    QVERIFY(ripple);
    QTest::mouseClick(ripple, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(page->lightEngine()->keyboardColorInfo().lightMode, 8, Patience);
    // The key hook must be active before a press is injected.
    QTRY_VERIFY_WITH_TIMEOUT(m_hooks.keyboardHooked(), Patience);
    m_sim.control(QString("clearlog %1").arg(receiver));
    // At least five state reports are logged before the press, so idle states are part of the
    // check.
    QTRY_VERIFY_WITH_TIMEOUT(received(receiver, 0x28).size() >= 5, Patience);

    DDataManager *data = DDataManager::instance();
    // Maps the injected virtual key 65 to its key cap, whose row and column the press report must
    // carry.
    const keyboardButCustom *cap = data->getKeyButtonMap().value(data->getVirtualKeyMap().value(65), nullptr);
    QVERIFY(cap);
    QVERIFY(!m_hooks.injectKey(65, 0x1e, 0x00));
    m_hooks.injectKey(65, 0x1e, 0x80);
    // Ten more state reports after the press give room for the press to appear, and for any repeat
    // of it.
    const int seen = received(receiver, 0x28).size();
    QTRY_VERIFY_WITH_TIMEOUT(received(receiver, 0x28).size() >= seen + 10, Patience);
    // The press's colour (no press since).
    int r = 0, g = 0, b = 0;
    // Read after the press with no press since, so this is the colour the press report must carry.
    CVorlanHid_GetCurrentRippleLightColor(&r, &g, &b);

    int carrying = 0;
    for (const Logged &state : received(receiver, 0x28)) {
        // Every state report carries mode 8, the ripple mode checked above.
        QCOMPARE(int(state.report.at(4)), 8);
        const QByteArray payload = state.report.mid(5, 5);
        // All-zero payloads are idle states; any other payload must be the key's row and column
        // followed by the press colour.
        if (payload == QByteArray(5, '\0'))
            continue;
        ++carrying;
        qInfo() << "0x28 with the press:" << state.report.toHex(' ');
        QByteArray expected;
        for (int value : {cap->getRowIndex(), cap->getColumnIndex(), r, g, b})
            expected.append(char(value));
        QCOMPARE(payload, expected);
    }
    // The press appears in exactly one state report.
    QCOMPARE(carrying, 1);
}

void tst_LightEngineKbdsim::musicCaptureStopsWithTheLastKeyboard()
{
    DDevicePage *page = m_window->devicePage();
    auto *capture = new FakeLoopbackCapture;
    // The engine takes ownership of the fake capture; the raw pointer is kept only to check its
    // state at the end.
    page->lightEngine()->setMusicPlatform(std::unique_ptr<LoopbackCapture>(capture),
                                          std::make_unique<FakeAudioOutputList>());
    select("Aster104");
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_LightConfig"), Qt::LeftButton);
    QToolButton *music = page->findChild<QToolButton *>("toolButton_MusicalRhythm");
    QVERIFY(music);
    QTest::mouseClick(music, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->lightEngine()->audioCapture()->isRunning(), Patience);

    // The current keyboard goes last, each one gone before the next, so that no other keyboard
    // becomes current and switches music off with its own mode.
    const auto onlineCards = [page] {
        int online = 0;
        for (DDeviceListItem *item : page->getDeviceItemMap())
            online += item->getHidInfo().isOnline == 1 ? 1 : 0;
        return online;
    };
    // Walks m_plugged in reverse, so the receiver goes first and the current keyboard, plugged
    // first, goes last.
    for (auto id = m_plugged.crbegin(); id != m_plugged.crend(); ++id) {
        const int before = onlineCards();
        QVERIFY(m_sim.control(QString("unplug %1").arg(*id)).startsWith("OK"));
        // Each unplug must be seen by the page before the next one.
        QTRY_VERIFY_WITH_TIMEOUT(onlineCards() < before || !page->getCurrentDeviceItem(), Patience);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page->getCurrentDeviceItem(), Patience);
    // Stopped with the keyboard's work, not some time later.
    QVERIFY(!page->lightEngine()->audioCapture()->isRunning());
    QVERIFY(!capture->isStarted());
}

// Runs initTestCase, the three tests in declared order, then cleanupTestCase.
QTEST_MAIN(tst_LightEngineKbdsim)
#include "tst_LightEngineKbdsim.moc"
