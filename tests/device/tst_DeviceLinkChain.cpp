/*
 * Drives DDeviceKeyboardLink against a simulated keyboard server and checks the reports the
 * keyboard receives, the signals the link emits and what lands in the profile XML file. init gives
 * each test a fresh SimServerFixture and a recreated profile file. Each test plugs a model, then
 * opens the link through openAndWait, which returns once the layout signal
 * sigWaitForDataReturn_0x0d has fired and the inquiry chain is over. After that the test injects
 * keyboard-side reports or simulator commands and compares the results. FileWriteCounter counts
 * saves of the profile through inotify, and cleanup drops the simulator after every test.
 */
#include "device/DDeviceKeyboardLink.h"

#include "app/DDataManager.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/ModelCatalog.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/SimServerFixture.h"
#include "tests/support/TestReports.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Milliseconds allowed for every answer, signal or stored value awaited in this file.
constexpr int kWait = 10000;

QByteArray report(int command, const QList<QPair<int, int>> &bytes = {})
{
    return testReport(command, bytes);
}

// Places the values in consecutive bytes from index 6 on, in a command-0x04 report:
// keyState({0x04, 0, 0x2B}) gives the pairs (6, 0x04), (7, 0), (8, 0x2B), and an empty list places
// nothing.
QByteArray keyState(std::initializer_list<int> bytes)
{
    QList<QPair<int, int>> placed;
    int index = 6;
    for (int value : bytes)
        placed.append(qMakePair(index++, value));
    return report(0x04, placed);
}

// Counts the atomic writes of one file: each creates a temporary file of its own name beside it
// (renames onto the file itself may reach a watcher merged into one).
class FileWriteCounter
{
public:
    // The prefix is the on-disk name plus ".tmp-", e.g. "chain-profile.xml.tmp-". The watch covers
    // the whole directory for creations only. If inotify_init1 fails, m_fd is -1 and isValid
    // reports false.
    explicit FileWriteCounter(const QString &path)
        : m_prefix(QFile::encodeName(QFileInfo(path).fileName()) + ".tmp-")
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_CREATE);
    }
    ~FileWriteCounter() { ::close(m_fd); }
    bool isValid() const { return m_fd >= 0; }

    // Drains every event queued since the last call and adds matching creations to a running
    // total, so a second call with no new writes returns the same count. The descriptor is
    // non-blocking, so read returns -1 once the queue is empty and the loop ends instead of
    // waiting.
    int writes()
    {
        // Aligned as inotify_event so the cast below reads properly aligned fields; one read may
        // return several events.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Events with no name (len 0) cannot match the prefix and are skipped.
                if (event->len > 0 && QByteArray(event->name).startsWith(m_prefix))
                    ++m_writes;
                // Each event is followed by len bytes of name, so the next event starts after the
                // header plus len.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_writes;
    }

private:
    const QByteArray m_prefix;
    const int m_fd;
    int m_writes = 0;
};

QList<int> toList(const std::vector<uint8_t> &values)
{
    QList<int> list;
    for (uint8_t value : values)
        list << value;
    return list;
}

} // namespace

class tst_DeviceLinkChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void inquiryChainRunsToItsEnd_data();
    void inquiryChainRunsToItsEnd();
    void forwardedKeysAnsweredOnceWithLocks();
    void multimediaReportsEchoedOnce();
    void inquireLightConfigSavesReportedLights();
    void repeatedStateFloodWritesOnceAndKeepsEveryEvent_data();
    void repeatedStateFloodWritesOnceAndKeepsEveryEvent();

private:
    // Opens a link to a plugged keyboard and waits for the end of its inquiry chain.
    bool openAndWait(DDeviceKeyboardLink &link, int keyboard, const QString &model);

    std::unique_ptr<SimServerFixture> m_sim;
    QByteArray m_profile;
};

void tst_DeviceLinkChain::initTestCase()
{
    // Built once; every test uses the same path, and init deletes and recreates the file before
    // each test.
    m_profile = (qEnvironmentVariable("VORLAN_TEST_TMP") + QStringLiteral("/chain-profile.xml")).toLocal8Bit();
}

void tst_DeviceLinkChain::init()
{
    // A new simulator for each test, so keyboards plugged by one test are gone in the next.
    m_sim = std::make_unique<SimServerFixture>();
    QVERIFY(m_sim->isRunning());
    QCOMPARE(CVorlanHid_Init(), 0);
    // Removed first so nothing stored by the previous test survives; the tests then read and add
    // entries under profile "1", whose node is created here.
    QFile::remove(QString::fromLocal8Bit(m_profile));
    QVERIFY(CVorlanXML_CreateXMLFile(m_profile.constData()));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile 1", 0));
}

void tst_DeviceLinkChain::cleanup()
{
    m_sim.reset();
}

bool tst_DeviceLinkChain::openAndWait(DDeviceKeyboardLink &link, int keyboard, const QString &model)
{
    // Zero-initialised, and strncpy copies at most size - 1 bytes, so both strings always end in a
    // zero; longer names are cut.
    hidStructInfoAll record{};
    std::strncpy(record.hidName, model.toLatin1().constData(), sizeof(record.hidName) - 1);
    std::strncpy(record.hidPath, m_sim->devicePath(keyboard).toLatin1().constData(), sizeof(record.hidPath) - 1);
    // The spy exists before openHidDevice so an emission during the call is caught.
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    link.openHidDevice(0, record);
    // wait returns false if the signal fired before waiting began; the count covers that case.
    return layout.wait(kWait) || layout.count() > 0;
}

// Each row gives the model, the serial fault the simulator applies and the commands the keyboard
// must receive, in order. The blank and 31-character serials both add 0x15 right after 0x14, and
// the magnetic model adds three 0x29 requests before 0x01.
void tst_DeviceLinkChain::inquiryChainRunsToItsEnd_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serialFault");
    QTest::addColumn<QList<int>>("commands");

    QTest::newRow("plain model") << "Aster104"
                                 << "normal" << QList<int>{0x14, 0x06, 0x07, 0x09, 0x01, 0x0D};
    QTest::newRow("magnetic model asks for its three values")
        << "Quartz68HE"
        << "normal" << QList<int>{0x14, 0x06, 0x07, 0x09, 0x29, 0x29, 0x29, 0x01, 0x0D};
    QTest::newRow("blank serial number is written first")
        << "Aster104"
        << "blank" << QList<int>{0x14, 0x15, 0x06, 0x07, 0x09, 0x01, 0x0D};
    QTest::newRow("31 characters are not a serial number")
        << "Breeze84W"
        << "short" << QList<int>{0x14, 0x15, 0x06, 0x07, 0x09, 0x01, 0x0D};
}

void tst_DeviceLinkChain::inquiryChainRunsToItsEnd()
{
    QFETCH(QString, model);
    QFETCH(QString, serialFault);
    QFETCH(QList<int>, commands);

    const int keyboard = m_sim->plug(model);
    QVERIFY(keyboard > 0);
    const std::string answer =
        m_sim->server().execute("serial " + std::to_string(keyboard) + " " + serialFault.toStdString());
    // rfind("OK", 0) == 0 holds only when the answer starts with "OK"; otherwise the answer
    // becomes the failure message.
    QVERIFY2(answer.rfind("OK", 0) == 0, answer.c_str());
    m_sim->server().withKeyboard(keyboard, [](SimKeyboard &simulated) {
        // These values must come back through DDataManager when the model is magnetic.
        simulated.memory().sensitivity = 41;
        simulated.memory().antiShake = 5;
        simulated.memory().reportRate = 3;
    });
    // DDataManager is a singleton shared across tests, so the flag is cleared to show whether this
    // chain sets it.
    DDataManager::instance()->setSideLightModesReported(false);

    DDeviceKeyboardLink link;
    // A second spy over the whole open proves the layout signal fires exactly once, carrying the
    // device path and the model.
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    QVERIFY(openAndWait(link, keyboard, model));
    QVERIFY(link.isInquireOver());
    QCOMPARE(layout.count(), 1);
    QCOMPARE(layout.first().at(0).toString(), m_sim->devicePath(keyboard));
    QCOMPARE(layout.first().at(1).toString(), model);
    QCOMPARE(m_sim->receivedCommands(keyboard), commands);

    // The serial number the link keeps is the one the keyboard holds from now on.
    std::string held;
    m_sim->server().withKeyboard(keyboard, [&held](SimKeyboard &simulated) { held = simulated.memory().serial; });
    QCOMPARE(link.getSN(), QString::fromStdString(held));
    // Whichever fault was applied, the link ends up holding the keyboard's current 32-character
    // serial.
    QCOMPARE(link.getSN().size(), 32);
    if (serialFault == QLatin1String("normal"))
        QCOMPARE(link.getSN(), QLatin1String(SimServerFixture::DefaultSerial));

    const ModelInfo *info = ModelCatalog::findByName(model.toStdString());
    QVERIFY(info);
    // The supported light modes and speed steps must match the ModelCatalog entry for the model.
    QCOMPARE(link.getKeyboardLightModeSupport().modes, toList(info->keyboardLightModes));
    QCOMPARE(link.getKeyboardLightModeSupport().speedSteps, info->keyboardSpeedSteps);
    QCOMPARE(link.getSideLightModeSupport().modes, toList(info->sideLightModes));
    QCOMPARE(DDataManager::instance()->isSideLightModesReported(), !info->sideLightModes.empty());

    if (info->isMagnetic) {
        QList<int> subCommands;
        for (const QByteArray &sent : m_sim->received(keyboard)) {
            // Byte 1 is the command. The cast to unsigned makes the comparison independent of char
            // signedness. Bytes 6 and 7 of the three 0x29 reports must read {4, 0}, {10, 0}, {9,
            // 0} in order.
            if (static_cast<unsigned char>(sent.at(1)) == 0x29)
                subCommands << sent.at(6) << sent.at(7);
        }
        QCOMPARE(subCommands, (QList<int>{4, 0, 10, 0, 9, 0}));
        // Polled because the value may reach DDataManager after the layout signal. Sensitivity and
        // anti-shake are read once the rate has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getRateOfReturnValue(), 3, kWait);
        QCOMPARE(DDataManager::instance()->getKeyboardSensitivity(), 41);
        QCOMPARE(DDataManager::instance()->getAntiShakeValue(), 5);
    }
}

void tst_DeviceLinkChain::forwardedKeysAnsweredOnceWithLocks()
{
    const int keyboard = m_sim->plug(QStringLiteral("Aster104"));
    QVERIFY(keyboard > 0);
    // Added before the link opens, so the link reads this function entry from profile 1.
    QVERIFY(CVorlanXML_AddProFileFunctionInfo(m_profile.constData(), "1", "1", "0", "1", "1"));
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    link.setCurrentProfileIndex(1);
    QVERIFY(openAndWait(link, keyboard, QStringLiteral("Aster104")));

    // The locks act only while the keyboard's status asks for them.
    const QList<QByteArray> forwarded = {
        keyState({0x04, 0, 0x2B}),       // Alt+Tab, locks still off
        report(0x01, {{5, 1}, {6, 1}}),  // status: key locks on
        keyState({0x04, 0, 0x2B, 0x3D}), // Alt+Tab+F4: Tab removed, F4 not locked
        keyState({0x02, 0, 0x2B, 0x3D}), // Shift instead of Alt: Tab stays removed
        keyState({0x00, 0, 0x05, 0x2B}), // Tab pressed again with no modifier
        keyState({0x88, 0, 0x05}),       // both Windows keys: cleared
        keyState({0x0C, 0, 0x05, 0x2B}), // Alt+Tab with Windows still held (already cleared)
        keyState({}),                    // everything released
    };
    // Seven answers for eight forwarded reports, because the status report gets no key answer.
    // Each answer starts with the fixed header checked below, and bytes 6 to 13 must equal the
    // row.
    const QList<QByteArray> answers = {
        QByteArray::fromHex("04002b0000000000"), QByteArray::fromHex("04003d0000000000"),
        QByteArray::fromHex("02003d0000000000"), QByteArray::fromHex("0000050000000000"),
        QByteArray::fromHex("0000050000000000"), QByteArray::fromHex("0400050000000000"),
        QByteArray::fromHex("0000000000000000"),
    };

    // Skips the reports of the inquiry chain, so only this test's answers are compared.
    const int before = m_sim->received(keyboard).size();
    for (const QByteArray &sent : forwarded)
        QVERIFY(m_sim->inject(keyboard, sent));
    // Reports are answered in order: once the echo of this last one is back, every key answer is.
    QVERIFY(m_sim->inject(keyboard, report(0x05)));
    // Key answers carry command 0x03 and the Aster104 chain sends no 0x04, so the first 0x04 seen
    // is the echo of the 0x05 report.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->receivedCommands(keyboard).contains(0x04), kWait);
    const QList<QByteArray> received = m_sim->received(keyboard).mid(before);
    QCOMPARE(received.size(), answers.size() + 1);
    QCOMPARE(static_cast<int>(received.last().at(1)), 0x04);
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(received.at(i).left(6).toHex(), QByteArray("010300000009"));
        QCOMPARE(received.at(i).mid(6, 8).toHex(' '), answers.at(i).toHex(' '));
    }
}

void tst_DeviceLinkChain::multimediaReportsEchoedOnce()
{
    const int keyboard = m_sim->plug(QStringLiteral("Aster104"));
    QVERIFY(keyboard > 0);
    DDeviceKeyboardLink link;
    QVERIFY(openAndWait(link, keyboard, QStringLiteral("Aster104")));

    const int before = m_sim->received(keyboard).size();
    // The echo keeps bytes 6, 7 and 18 of this report, but not byte 19: the expected 64 bytes are
    // zero from index 19 on.
    QVERIFY(m_sim->inject(keyboard, report(0x05, {{6, 0x03}, {7, 0xE9}, {18, 0x11}, {19, 0x22}})));
    QVERIFY(m_sim->inject(keyboard, report(0x05, {{6, 0x03}})));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->received(keyboard).size(), before + 2, kWait);
    const QList<QByteArray> received = m_sim->received(keyboard).mid(before);
    QCOMPARE(received.at(0).toHex(), QByteArray::fromHex("01040000001503e9"
                                                         "00000000000000000000"
                                                         "11")
                                         .leftJustified(64, '\0')
                                         .toHex());
    QCOMPARE(received.at(1).left(7).toHex(), QByteArray("01040000001503"));
}

void tst_DeviceLinkChain::inquireLightConfigSavesReportedLights()
{
    const int keyboard = m_sim->plug(QStringLiteral("Aster104"));
    QVERIFY(keyboard > 0);
    m_sim->server().withKeyboard(keyboard, [](SimKeyboard &simulated) {
        // The keyboard holds keyboard-light mode 7 with brightness 2, and side-light mode 3.
        simulated.memory().keyboardLight.mode = 7;
        simulated.memory().keyboardLight.brightness = 2;
        simulated.memory().sideLight.mode = 3;
    });
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    QVERIFY(openAndWait(link, keyboard, QStringLiteral("Aster104")));
    // The chain's records stay in memory only.
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "1", 0), -1);

    QSignalSpy changed(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    const int before = m_sim->received(keyboard).size();
    link.inquireLightConfig();
    QVERIFY(layout.wait(kWait));
    QCOMPARE(m_sim->receivedCommands(keyboard).mid(before), (QList<int>{0x06, 0x07, 0x0D}));
    // Two changes are expected, each as (area, mode): area 0 with mode 7, then area 1 with mode 3.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kWait);
    QCOMPARE(changed.at(0), (QVariantList{0, 7}));
    QCOMPARE(changed.at(1), (QVariantList{1, 3}));
    colorInfoData stored{};
    QVERIFY(CVorlanXML_SelectProfileColorDataInfo(m_profile.constData(), "1", 0, 7, &stored));
    // The file holds brightness 3 for mode 7 where the keyboard reported 2.
    QCOMPARE(stored.brightness, 3);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "1", 1), 3);
}

void tst_DeviceLinkChain::repeatedStateFloodWritesOnceAndKeepsEveryEvent_data()
{
    // Each row sets the same state again and again; after the flood, the file must show mode in
    // area.
    QTest::addColumn<QString>("state"); // control command of the repeated report, "<id>" for the keyboard
    QTest::addColumn<int>("area");      // the light area whose mode in use it sets
    QTest::addColumn<int>("mode");
    QTest::newRow("custom-light slot in use") << "custom <id> 2" << 0 << 10;
    QTest::newRow("keyboard light record") << "light <id> 0 5 2 1 255 0 0" << 0 << 5;
}

void tst_DeviceLinkChain::repeatedStateFloodWritesOnceAndKeepsEveryEvent()
{
    QFETCH(QString, state);
    QFETCH(int, area);
    QFETCH(int, mode);
    const int keyboard = m_sim->plug(QStringLiteral("Aster104"));
    QVERIFY(keyboard > 0);
    DDeviceKeyboardLink link;
    link.setCurrentProfileXmlPath(m_profile.constData());
    QVERIFY(openAndWait(link, keyboard, QStringLiteral("Aster104")));
    QSignalSpy layout(&link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    link.inquireLightConfig();
    QVERIFY(layout.wait(kWait));
    // Waits for the inquiry's own save to finish before the counter starts, so that save is not
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "1", 1) >= 0,
                             kWait);

    QSignalSpy lightChanged(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy slotChanged(&link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    QSignalSpy acknowledged(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    FileWriteCounter counter(QString::fromLocal8Bit(m_profile));
    QVERIFY(counter.isValid());
    // A keyboard sending a report every millisecond: the same state again and again, every tenth
    // report an acknowledgement, each of which counts.
    const std::string stateLine = state.replace("<id>", QString::number(keyboard)).toStdString();
    SimReport ack{};
    ack[0] = 1;
    ack[1] = 0x19;
    constexpr int kReports = 1000;
    // Captures by reference, so the thread is joined before any local goes out of scope.
    std::thread keyboardSide([&] {
        for (int sent = 1; sent <= kReports; ++sent) {
            if (sent % 10 == 0)
                m_sim->server().inject(keyboard, ack);
            else
                m_sim->server().execute(stateLine);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Every one of the 100 acknowledgements must be signalled, none merged away. The timeout is
    // longer than kWait because sending alone takes at least a second.
    QTRY_COMPARE_WITH_TIMEOUT(acknowledged.count(), kReports / 10, 30000);
    keyboardSide.join();

    // The flood of identical states must give exactly one save and one change signal.
    QCOMPARE(counter.writes(), 1);
    QCOMPARE(CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profile.constData(), "1", area), mode);
    QCOMPARE(lightChanged.count() + slotChanged.count(), 1);
}

QTEST_MAIN(tst_DeviceLinkChain)
#include "tst_DeviceLinkChain.moc"
