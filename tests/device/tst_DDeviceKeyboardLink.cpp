/*
 * Drives DDeviceKeyboardLink by passing hand-built 64-byte reports straight to onHidDataArrived().
 * Each test then checks which link signals fire, what reaches the DDataManager singleton, what is
 * written to the profile XML and which host actions reach a FakeHostKeyActions. The helpers
 * report() and status() build payloads from byte index/value pairs, and record() fills the device
 * record passed to openHidDevice(). SignalCounter proves that no signal fired at all. init()
 * rebuilds a profile file holding parent node "2" before every test, which is why the tests call
 * setCurrentProfileIndex(2) and pass "2" to the store queries.
 */
#include "device/DDeviceKeyboardLink.h"

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/FakeHostKeyActions.h"
#include "tests/support/TestReports.h"

#include <QApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each pair sets one byte: the first number is the index in the report and the second is its
// value.
QByteArray report(int command, const QList<QPair<int, int>> &bytes = {})
{
    return testReport(command, bytes);
}

// Builds a command 0x01 report with byte 5 set to 1, which statusReportNeedsByteFive clears to
// show that the byte is required. Byte 10 is fixed at 80, and bytes 11–14 come from the arguments
// in order.
QByteArray status(int keyLock, int connection, int linkState, int download = 0, int mode = 0)
{
    return report(
        0x01, {{5, 1}, {6, keyLock}, {9, 1}, {10, 80}, {11, connection}, {12, linkState}, {13, download}, {14, mode}});
}

hidStructInfoAll record(const char *model, const char *path)
{
    // Value-initialised so unused characters stay zero; strcpy needs each string to fit its
    // fixed-size field.
    hidStructInfoAll info{};
    std::strcpy(info.hidName, model);
    std::strcpy(info.hidPath, path);
    std::strcpy(info.deviceKind, "keyboard");
    return info;
}

// Counts every signal of an object.
class SignalCounter
{
public:
    // Spies every signal the object declares. Any later emission shows up in total() no matter
    // which signal fired.
    explicit SignalCounter(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        // Starting at methodOffset() limits the loop to signals declared by the object's
        // most-derived class, so inherited QObject signals such as destroyed() are not counted.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && hasRegisteredParameters(method))
                m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    // Sums every spy's recorded emissions; 0 means no counted signal fired since construction.
    int total() const
    {
        int count = 0;
        for (const auto &spy : m_spies)
            count += spy->count();
        return count;
    }

private:
    // Signals carrying raw hook values are never emitted by the link's dispatcher.
    static bool hasRegisteredParameters(const QMetaMethod &method)
    {
        // A QSignalSpy cannot record an argument of an unregistered type, so such signals are
        // skipped rather than spied.
        for (int i = 0; i < method.parameterCount(); ++i) {
            if (method.parameterType(i) == QMetaType::UnknownType)
                return false;
        }
        return true;
    }

    // Held through unique_ptr because QSignalSpy is a QObject and cannot be copied or moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

using ColumnMap = QMap<int, int>;

} // namespace

class tst_DDeviceKeyboardLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void failedOpenLogsAndBuildsNothing();
    void statusReportNeedsByteFive();
    void statusReportsReceiverEdges();
    void statusWithoutReceiverWatchEmitsNoReceiverChange();
    void keyboardModeOnlyForItsModel();
    void lightRecordsKeptUntilSavingIsOn();
    void inquireLightConfigOnFailedLinkTurnsSavingOn();
    void customLightSlotSetsCustomMode();
    void keyBitmapRepliesAppend();
    void settingsReplies();
    void layoutCheckAndRelays();
    void magneticRepliesReachDataManager();
    void allKeysCalibrationMap_data();
    void allKeysCalibrationMap();
    void codesWithoutHandlerAreDropped_data();
    void codesWithoutHandlerAreDropped();
    void hostKeyActions_data();
    void hostKeyActions();
    void hostKeyWithoutProfileDoesNothing();

private:
    // Local 8-bit profile path shared by every CVorlanXML call; set once per run and rebuilt on
    // disk before each test.
    QByteArray m_profile;
};

void tst_DDeviceKeyboardLink::initTestCase()
{
    m_profile = (qEnvironmentVariable("VORLAN_TEST_TMP") + QStringLiteral("/profile.xml")).toLocal8Bit();
}

void tst_DDeviceKeyboardLink::init()
{
    // Deleting first makes CreateXMLFile start from an empty store, so no test sees another test's
    // records.
    QFile::remove(QString::fromLocal8Bit(m_profile));
    QVERIFY(CVorlanXML_CreateXMLFile(m_profile.constData()));
    // Creates the parent node "2" that all later reads and writes in these tests target.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_profile.constData(), "2", "Profile 2", 0));
}

void tst_DDeviceKeyboardLink::failedOpenLogsAndBuildsNothing()
{
    DDeviceKeyboardLink link;
    // ignoreMessage also makes the test fail if these two debug lines are not emitted, so the
    // failed open must log both.
    QTest::ignoreMessage(QtDebugMsg, "Unable to open device [Error]");
    QTest::ignoreMessage(QtDebugMsg, "Open the device-failed");
    link.openHidDevice(3, record("Aster104", "hid#vid_1209&pid_0001&mi_01#/nonexistent"));
    // The interface object is created even though opening failed; it just never starts running.
    QVERIFY(link.getHidInterface());
    QVERIFY(!link.getHidInterface()->isRunning());
    // Without a builder the forwards do nothing and the lock forward reports the refusal.
    QCOMPARE(link.setLockWinConfig(1, 1, 1, 1), -1);
    link.resetKeyboard();
    link.checkSleepTime();
    link.setSleepTime(1, 2, 3);
    // A failed open must not count as a finished inquiry.
    QVERIFY(!link.isInquireOver());
}

void tst_DDeviceKeyboardLink::statusReportNeedsByteFive()
{
    DDeviceKeyboardLink link;
    link.setDongleWatchEnabled(true);
    SignalCounter signals_(&link);
    // Download 3 and link state 1 would otherwise produce signals; only byte 5 differs from a real
    // status report.
    QByteArray notStatus = status(1, 1, 1, 3);
    notStatus[5] = 0;
    link.onHidDataArrived(notStatus, 64, 0);
    QCOMPARE(signals_.total(), 0);
}

void tst_DDeviceKeyboardLink::statusReportsReceiverEdges()
{
    DDeviceKeyboardLink link;
    link.setDongleWatchEnabled(true);
    QSignalSpy battery(&link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);
    QSignalSpy download(&link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);

    // Five reports give five battery signals. The dongle signal fires for the first state, 0, then
    // for the change to 1, and the third report repeats 1 so nothing fires. Only the report
    // carrying download 2 raises the download signal.
    link.onHidDataArrived(status(0, 1, 0), 64, 0);
    link.onHidDataArrived(status(0, 1, 1, 2), 64, 0);
    link.onHidDataArrived(status(0, 1, 1), 64, 0);
    // On a cable the state is stored but nothing is announced; back on the receiver it differs.
    link.onHidDataArrived(status(0, 0, 0), 64, 0);
    link.onHidDataArrived(status(0, 1, 1), 64, 0);

    QCOMPARE(battery.count(), 5);
    // The first report's battery signal carries 1, 80, 1, 0 and an empty string.
    QCOMPARE(battery.first(), (QVariantList{1, 80, 1, 0, QString()}));
    QCOMPARE(dongle.count(), 3);
    QCOMPARE(dongle.at(0).at(0).toInt(), 0);
    QCOMPARE(dongle.at(1).at(0).toInt(), 1);
    QCOMPARE(dongle.at(2).at(0).toInt(), 1);
    QCOMPARE(download.count(), 1);
    QCOMPARE(download.first().first().toInt(), 2);
}

void tst_DDeviceKeyboardLink::statusWithoutReceiverWatchEmitsNoReceiverChange()
{
    DDeviceKeyboardLink link;
    QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);
    link.onHidDataArrived(status(0, 1, 0), 64, 0);
    link.setDongleWatchEnabled(true);
    // The state seen while not watching was not stored, so 0 is still a change.
    link.onHidDataArrived(status(0, 1, 0), 64, 0);
    // A count of 1 also proves that the report received before watching was enabled emitted
    // nothing.
    QCOMPARE(dongle.count(), 1);
}

void tst_DDeviceKeyboardLink::keyboardModeOnlyForItsModel()
{
    DDeviceKeyboardLink other;
    QSignalSpy otherMode(&other, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    // This link was never opened with the keyboard-mode model, so a mode byte of 2 is ignored.
    other.onHidDataArrived(status(0, 0, 0, 0, 2), 64, 0);
    QCOMPARE(otherMode.count(), 0);

    DDeviceKeyboardLink link;
    QTest::ignoreMessage(QtDebugMsg, "Unable to open device [Error]");
    QTest::ignoreMessage(QtDebugMsg, "Open the device-failed");
    // The open fails but the link still keeps the model name from the record, which enables mode
    // reporting.
    link.openHidDevice(0, record(DDeviceKeyboardLink::keyboardModeModelName(), "hid#vid_1209&pid_0003#/none"));
    QSignalSpy mode(&link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged);
    // The sequence 0, 0, 2, 2, 0 gives three signals: the first value (even though it is 0), then
    // each change.
    for (int value : {0, 0, 2, 2, 0})
        link.onHidDataArrived(status(0, 0, 0, 0, value), 64, 0);
    QCOMPARE(mode.count(), 3);
    QCOMPARE(mode.at(0).first().toInt(), 0);
    QCOMPARE(mode.at(1).first().toInt(), 2);
    QCOMPARE(mode.at(2).first().toInt(), 0);
}

void tst_DDeviceKeyboardLink::lightRecordsKeptUntilSavingIsOn()
{
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    // Each emission carries an index and a light mode.
    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);

    // Nothing received yet: nothing to save.
    link.saveLightInfoToProfile(0);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 0), -1);

    // Records received before saving is turned on are held in memory, not written to the profile
    // and not announced.
    link.onHidDataArrived(report(0x07, {{6, 4}, {7, 2}, {8, 0}, {9, 255}, {17, 9}}), 64, 0);
    link.onHidDataArrived(report(0x08, {{6, 3}, {7, 1}, {8, 1}}), 64, 0);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 0), -1);
    QCOMPARE(changed.count(), 0);

    // The first save writes without announcing, and turns saving on.
    link.saveLightInfoToProfile(0);
    colorInfoData stored{};
    QVERIFY(CVorlanXML_SelectProfileColorDataInfo(m_profile.constData(), "2", 0, 4, &stored));
    QCOMPARE(stored.brightness, 3);
    QCOMPARE(stored.speed, 1);
    QCOMPARE(stored.colorR, 255);
    QCOMPARE(stored.reserved12, 9);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 0), 4);
    QCOMPARE(changed.count(), 0);

    // From then on each record is written and announced; a known mode is modified in place.
    link.onHidDataArrived(report(0x07, {{6, 4}, {7, 0}, {8, 3}}), 64, 0);
    link.onHidDataArrived(report(0x08, {{6, 3}, {7, 1}, {8, 1}}), 64, 0);
    QVERIFY(CVorlanXML_SelectProfileColorDataInfo(m_profile.constData(), "2", 0, 4, &stored));
    QCOMPARE(stored.brightness, 1);
    QCOMPARE(stored.speed, 4);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 1), 3);
    // Once saving is on, each record both writes and emits: first {0, 4}, then {1, 3}.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), (QVariantList{0, 4}));
    QCOMPARE(changed.at(1), (QVariantList{1, 3}));
}

void tst_DDeviceKeyboardLink::inquireLightConfigOnFailedLinkTurnsSavingOn()
{
    DDeviceKeyboardLink link;
    QTest::ignoreMessage(QtDebugMsg, "Unable to open device [Error]");
    QTest::ignoreMessage(QtDebugMsg, "Open the device-failed");
    link.openHidDevice(0, record("Aster104", "hid#vid_1209&pid_0001#/none"));
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    // On a link whose open failed, inquiring still turns saving on, so the next 0x07 record is
    // written and announced immediately.
    link.inquireLightConfig();

    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    link.onHidDataArrived(report(0x07, {{6, 5}}), 64, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 0), 5);
}

void tst_DDeviceKeyboardLink::customLightSlotSetsCustomMode()
{
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    QSignalSpy slot(&link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    // A 0x09 reply with byte 2 set to 3 emits {0, 10, 3} and stores light type 10 in slot 0.
    link.onHidDataArrived(report(0x09, {{2, 3}}), 64, 0);
    QCOMPARE(slot.count(), 1);
    QCOMPARE(slot.first(), (QVariantList{0, 10, 3}));
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "2", 0), 10);
}

void tst_DDeviceKeyboardLink::keyBitmapRepliesAppend()
{
    DDeviceKeyboardLink link;
    const QByteArray bitmap = report(0x0E, {{6, 0x41}, {27, 0x82}});
    // The same bitmap sent twice gives the pair list twice: each reply appends to the list and
    // never replaces it.
    link.onHidDataArrived(bitmap, 64, 0);
    link.onHidDataArrived(bitmap, 64, 0);
    using Positions = QList<QPair<int, int>>;
    QCOMPARE(link.getKeyPositionList(), (Positions{{0, 0}, {1, 21}, {0, 0}, {1, 21}}));
}

void tst_DDeviceKeyboardLink::settingsReplies()
{
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    QSignalSpy done(&link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);

    // A 0x14 reply with byte 2 set to 0 acknowledges a sleep-time write and emits the success
    // signal.
    link.onHidDataArrived(report(0x14, {{2, 0}}), 64, 0);
    QCOMPARE(done.count(), 1);

    // Byte 2 set to 2 is a query reply and must not emit the success signal. Bytes 9–10 (0x012C =
    // 300) and 11–12 (0x0258 = 600) must be stored as 300 and 10. Byte 13 goes to the data
    // manager's prohibit-sleep value.
    link.onHidDataArrived(report(0x14, {{2, 2}, {9, 0x01}, {10, 0x2C}, {11, 0x02}, {12, 0x58}, {13, 1}}), 64, 0);
    QCOMPARE(done.count(), 1);
    QCOMPARE(DDataManager::instance()->getProhibitSleep(), 1);
    int times[2] = {-1, -1};
    QVERIFY(CVorlanXML_GetProFileIntoSleepTimeInfo(m_profile.constData(), "2", times));
    QCOMPARE(times[0], 300);
    QCOMPARE(times[1], 10);
}

void tst_DDeviceKeyboardLink::layoutCheckAndRelays()
{
    DDeviceKeyboardLink link;
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    QSignalSpy value(&link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    QSignalSpy macro(&link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
    QSignalSpy ack(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);

    QByteArray text = report(0x0D);
    // Comma-separated fields written from byte 6; the test expects the fifth field, "Aster104", as
    // the signal's second argument.
    const QByteArray fields("VL8201,01,KB,VL,Aster104,extra");
    text.replace(6, fields.size(), fields);
    link.onHidDataArrived(text, 64, 0);
    link.onHidDataArrived(report(0x0B, {{2, 7}}), 64, 0);
    link.onHidDataArrived(report(0x18), 64, 0);
    link.onHidDataArrived(report(0x19), 64, 0);
    // Two 0x19 replies give two signals: relayed replies are not de-duplicated.
    link.onHidDataArrived(report(0x19), 64, 0);

    QCOMPARE(layout.count(), 1);
    QCOMPARE(layout.first().at(1).toString(), QStringLiteral("Aster104"));
    QCOMPARE(value.count(), 1);
    QCOMPARE(value.first().first().toInt(), 7);
    QCOMPARE(macro.count(), 1);
    QCOMPARE(ack.count(), 2);
}

void tst_DDeviceKeyboardLink::magneticRepliesReachDataManager()
{
    // DDataManager is a process-wide singleton, so its getters may hold values from earlier tests;
    // these checks rely on this test's replies overwriting them.
    DDataManager *manager = DDataManager::instance();
    DDeviceKeyboardLink link;
    QSignalSpy travel(manager, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    QSignalSpy settings(manager, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy calibration(manager, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);

    // Byte 6 chooses the sub-command. Sub-commands 4, 9 and 10 set stored values. Sub-commands 1,
    // 5 and 7 are relayed as signals. Sub-command 2 with 99 must leave the sensitivity at 41 and
    // raise none of the spied signals.
    link.onHidDataArrived(report(0x21, {{6, 4}, {7, 41}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 9}, {7, 3}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 10}, {7, 5}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 1}, {7, 2}, {8, 14}, {9, 120}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 5}, {7, 1}, {8, 20}, {9, 21}, {10, 22}, {11, 23}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 7}, {7, 2}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 2}, {7, 99}}), 64, 0);

    QCOMPARE(manager->getKeyboardSensitivity(), 41);
    QCOMPARE(manager->getRateOfReturnValue(), 3);
    QCOMPARE(manager->getAntiShakeValue(), 5);
    QCOMPARE(travel.count(), 1);
    QCOMPARE(travel.first(), (QVariantList{2, 14, 120}));
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first(), (QVariantList{1, 20, 21, 22, 23}));
    QCOMPARE(calibration.count(), 1);
    QCOMPARE(calibration.first().first().toInt(), 2);
}

void tst_DDeviceKeyboardLink::allKeysCalibrationMap_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<ColumnMap>("expected");

    // Bytes 8 and 29 hold the non-zero columns 0 and 21 (29 − 8 = 21); zero bytes leave no entry
    // in the map.
    const QMap<int, int> columns{{0, 0x03}, {21, 0x20}};
    QTest::newRow("successful: non-zero columns") << 0 << columns;
    QTest::newRow("running: non-zero columns") << 1 << columns;
    // With status 2 the column bytes are not read, so the map ends up empty.
    QTest::newRow("failed: columns not read") << 2 << ColumnMap();
}

void tst_DDeviceKeyboardLink::allKeysCalibrationMap()
{
    QFETCH(int, status);
    QFETCH(ColumnMap, expected);

    DDeviceKeyboardLink link;
    QSignalSpy relayed(DDataManager::instance(), &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    // An earlier reply's keys never survive a later one.
    link.onHidDataArrived(report(0x21, {{6, 8}, {7, 1}, {12, 0x3f}}), 64, 0);
    link.onHidDataArrived(report(0x21, {{6, 8}, {7, status}, {8, 0x03}, {29, 0x20}}), 64, 0);
    QCOMPARE(link.getAllKeysCalibrationMap(), expected);
    // Both replies are relayed to the data manager, one signal each, carrying their status.
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.last().first().toInt(), status);
}

void tst_DDeviceKeyboardLink::codesWithoutHandlerAreDropped_data()
{
    QTest::addColumn<int>("command");
    for (int command : {0x00, 0x03, 0x06, 0x0C, 0x13, 0x15, 0x16, 0x17, 0x28, 0x29, 0x2A, 0xFF})
        QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(command, 2, 16, QLatin1Char('0')))) << command;
}

void tst_DDeviceKeyboardLink::codesWithoutHandlerAreDropped()
{
    QFETCH(int, command);

    DDeviceKeyboardLink link;
    link.setDongleWatchEnabled(true);
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    FakeHostKeyActions actions;
    link.setHostKeyActions(&actions);
    SignalCounter linkSignals(&link);
    SignalCounter managerSignals(DDataManager::instance());
    QFile profile(QString::fromLocal8Bit(m_profile));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    const QByteArray before = profile.readAll();
    profile.close();

    // Every other byte is 0x01, so a handler that read any sub-command or field would find
    // non-zero data to act on.
    QByteArray input(64, '\x01');
    input[1] = static_cast<char>(command);
    link.onHidDataArrived(input, 64, 0);

    QCOMPARE(linkSignals.total(), 0);
    QCOMPARE(managerSignals.total(), 0);
    QVERIFY(actions.actions.isEmpty());
    QVERIFY(link.getKeyPositionList().isEmpty());
    QVERIFY(!link.isInquireOver());
    QVERIFY(profile.open(QIODevice::ReadOnly));
    // The profile file must be byte-for-byte unchanged by the dropped report.
    QCOMPARE(profile.readAll(), before);
}

void tst_DDeviceKeyboardLink::hostKeyActions_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("profileSwitch");

    // Pressing a paste key sets the clipboard to the UTF-8-decoded text and then sends the four
    // key events in the order listed.
    const QStringList paste{"clipboard:abc \u00e9\u4e2d", "key:11:down", "key:56:down", "key:56:up", "key:11:up"};
    QTest::newRow("text pasted") << QByteArray("6") << QByteArray("abc \xc3\xa9\xe4\xb8\xad") << 1 << paste << -1;
    // Beyond the record's 5120-byte value field: the whole text is pasted.
    const QString longText = QString(5000, QChar(0x4e2d));
    QStringList longPaste = paste;
    longPaste[0] = "clipboard:" + longText;
    QTest::newRow("5000 CJK characters pasted whole") << QByteArray("6") << longText.toUtf8() << 1 << longPaste << -1;
    QTest::newRow("release does nothing") << QByteArray("6") << QByteArray("abc") << 0 << QStringList() << -1;
    QTest::newRow("profile switch") << QByteArray("7") << QByteArray("3") << 1 << QStringList() << 3;
    // A non-numeric value must not switch profiles; it only logs a line.
    QTest::newRow("profile switch without a number") << QByteArray("7") << QByteArray("x") << 1 << QStringList() << -1;
    QTest::newRow("launch") << QByteArray("8") << QByteArray("/opt/tool run") << 1
                            << QStringList{"launch:/opt/tool run"} << -1;
    // Type 5 and a key with no entry must both produce no action.
    QTest::newRow("disabled key") << QByteArray("5") << QByteArray("abc") << 1 << QStringList() << -1;
    QTest::newRow("no entry") << QByteArray() << QByteArray() << 1 << QStringList() << -1;
}

void tst_DDeviceKeyboardLink::hostKeyActions()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(int, pressed);
    QFETCH(QStringList, actions);
    QFETCH(int, profileSwitch);

    if (!type.isEmpty()) {
        // Stores the row's type and value as key 30's entry in profile "2"; the "no entry" row
        // skips this step.
        QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "2", "30", "1", type.constData(), "1",
                                                          "0", value.constData()));
    }
    // Another key's entry is never used.
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "2", "31", "2", "8", "1", "0", "/bin/x"));

    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(2);
    FakeHostKeyActions fake;
    link.setHostKeyActions(&fake);
    QSignalSpy switched(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    DailyLogCapture log;
    // Byte 9 names key 30 and byte 10 says whether it was pressed (1) or released (0).
    link.onHidDataArrived(report(0x20, {{6, 0x55}, {9, 30}, {10, pressed}}), 64, 0);
    // The log line must appear exactly for type 7 with a value that is not a number, and for no
    // other row.
    QCOMPARE(log.contains("Key profile switch without a profile number: x"), type == "7" && profileSwitch < 0);

    QCOMPARE(fake.actions, actions);
    QCOMPARE(switched.count(), profileSwitch < 0 ? 0 : 1);
    if (profileSwitch >= 0)
        QCOMPARE(switched.first().first().toInt(), profileSwitch);
}

void tst_DDeviceKeyboardLink::hostKeyWithoutProfileDoesNothing()
{
    DDeviceKeyboardLink link;
    FakeHostKeyActions fake;
    link.setHostKeyActions(&fake);
    // No profile path is set, so the key's entry cannot be looked up and no action may run.
    link.onHidDataArrived(report(0x20, {{9, 30}, {10, 1}}), 64, 0);
    QVERIFY(fake.actions.isEmpty());
}

QTEST_MAIN(tst_DDeviceKeyboardLink)
#include "tst_DDeviceKeyboardLink.moc"
