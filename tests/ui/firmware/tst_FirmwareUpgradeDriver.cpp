/*
 * Drives FirmwareUpgradeDriver through whole upgrades. The automatic and manual checks build the
 * upgrade list and open DUpdateFirmwareDia, the ".ufw" drive route runs against FakeLibrary's
 * functions, and the ".bin" bootloader route runs against keyboards simulated by SimServerFixture.
 * init writes the image files into a temporary folder and seeds m_devices, which the driver reads
 * through the Sources lambdas at every check, so a test changes the device list by editing
 * m_devices. Timings are copied into each driver when it is made, and cleanup removes the
 * upgrade-under-way record so it cannot leak into the next test.
 */
#include "ui/firmware/FirmwareUpgradeDriver.h"

#include "app/DDataManager.h"
#include "app/LogWriter.h"
#include "device/HidCmdReport.h"
#include "resources/VorlanResources.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/SimServerFixture.h"
#include "tests/ui/firmware/FirmwareFixtures.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/firmware/UpgradeUnderWayRecord.h"
#include "ui/mainwidget/devicePage/devices/DeviceRecordBuilder.h"
#include "ui/mainwidget/devicePage/devices/HotPlugGate.h"
#include "widgets/CbNotice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace FirmwareFixtures;

namespace {

// The upgrade library's side for the drive route: answers at one letter, or not at all.
struct FakeLibrary
{
    // Counts calls to query and upgrade. The counters are atomic because the driver's worker calls
    // the library while the test thread reads them.
    static inline std::atomic<int> queries{0};
    static inline std::atomic<int> upgrades{0};
    // The only drive letter at which query answers; '\0' makes every letter fail.
    static inline char answeringLetter = 'E';
    // Returned by query for every letter other than answeringLetter.
    static inline int otherResult = -5;
    static inline int upgradeResult = 0;

    // The members are static and outlive each test, so every test that counts calls resets them
    // first.
    static void reset(char letter, int other, int upgrade)
    {
        queries = 0;
        upgrades = 0;
        answeringLetter = letter;
        otherResult = other;
        upgradeResult = upgrade;
    }
    static int load(const unsigned char *, int) { return 0; }
    static int crc(unsigned short *, unsigned int *) { return 0; }
    // Reports the image as Quartz68HE with version V105, the version the p2 row is offered.
    static int pidVid(char *product, int productSize, char *version, int versionSize)
    {
        qstrncpy(product, "Quartz68HE", static_cast<uint>(productSize));
        std::memcpy(version, "V105", static_cast<size_t>(std::min(versionSize, 4)));
        return 0;
    }
    // Every call is counted. drivenProbe's expected counts show that letters are tried from A
    // upward: 5 calls to answer at E, and 26 when no letter answers.
    static int query(char letter, char *product, int productSize, char *, int)
    {
        ++queries;
        if (letter != answeringLetter)
            return otherResult;
        qstrncpy(product, "Quartz68HE", static_cast<uint>(productSize));
        return 0;
    }
    // Reports 0, 40 and 100 percent through the driver's callback before returning, which
    // drivenProbe expects the dialog to pass on in that order.
    static int upgrade(char, int, int, JL_UpgradeProgress progress)
    {
        ++upgrades;
        for (int percent : {0, 40, 100})
            progress(percent);
        return upgradeResult;
    }
    // Fills every entry point; drivenProbe clears queryDevicePidVid to test a library without it.
    static UfwLibraryCalls calls()
    {
        UfwLibraryCalls calls;
        calls.loadUfwData = load;
        calls.getUfwCrc = crc;
        calls.getUfwPidVid = pidVid;
        calls.queryDevicePidVid = query;
        calls.upgradeDevice = upgrade;
        return calls;
    }
};

// Holds every Qt message while collectLog is installed; init clears it and cleanup uninstalls the
// handler.
QStringList g_log;
void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// The program's record of a simulated keyboard, as the device page builds it.
hidStructInfoAll listedRecord(const QString &path)
{
    // Builds the record from the hid and firmware info at the path and the model entry whose key
    // equals firmware.model. The record is zeroed, with an empty hidPath, when the path is not
    // found or the model is unknown, and runBinUpgrade reads that as "keyboard away".
    std::map<std::string, HidInfoStu> models;
    CVorlanHid_GetHidInfoStuMapList(&models);
    hidStu hid;
    FirmwareInfoStu firmware;
    if (!CVorlanHid_GetHidAndFirmwareInfoStu(path.toLatin1().constData(), &hid, &firmware))
        return hidStructInfoAll{};
    for (const auto &model : models) {
        if (model.first == firmware.model)
            return DeviceRecordBuilder::connected(model.second, hid, firmware);
    }
    return hidStructInfoAll{};
}

// All listed HID paths that HotPlugGate counts as upgrade-mode devices.
QStringList bootloaderPaths()
{
    std::list<std::string> paths;
    CVorlanHid_GetHidInfoList(&paths);
    QStringList bootloaders;
    for (const std::string &path : paths) {
        if (HotPlugGate::isUpgradeModeDevice(QString::fromStdString(path)))
            bootloaders.append(QString::fromStdString(path));
    }
    return bootloaders;
}

// What the row's channel does with an Update click: the enter-upgrade report.
bool sendEnterUpgrade(const QString &path)
{
    // Sends one CMD_ENTER_UPGRADE report and closes the handle whether or not the write worked.
    // Returns false when the path cannot be opened (handle 0) or the write reports no bytes.
    const QByteArray latin1 = path.toLatin1();
    const intptr_t handle = CVorlanHid_OpenPath(latin1.constData());
    if (handle == 0)
        return false;
    const HidCmdReport report(CMD_ENTER_UPGRADE);
    const bool sent = CVorlanHid_HidWriteBuff(handle, report.data(), latin1.constData()) > 0;
    CVorlanHid_Close(handle);
    return sent;
}

QJsonObject dump(SimServerFixture &sim, int id)
{
    // Skips the answer's first three characters before parsing the JSON. An answer that does not
    // parse gives an empty object, so later lookups read empty strings or 0.
    const std::string answer = sim.server().execute("dump " + std::to_string(id));
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer).mid(3)).object();
}

} // namespace

class TestFirmwareUpgradeDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void automaticCheckOnlyAfterVersionChange();
    void manualCheckOpensAtOnceWithoutOverlay();
    void drivenProbe_data();
    void drivenProbe();
    void flashedKeyboardNotBackFailsAndIsLogged();
    void closingDuringAttemptDropsReports();
    void ufwPauseKeepsTheWindowAnswering();
    void binAttemptsAgainstSimulator_data();
    void binAttemptsAgainstSimulator();
    void stuckBootloaderOfAnotherModelIsSkipped();
    void imageDamagedAfterTheCheckIsRefusedAtUpdateAndLogged();
    void waitingKeyboardIsOfferedOnlyWithItsRecord_data();
    void waitingKeyboardIsOfferedOnlyWithItsRecord();

private:
    // An empty imageFolder means the temporary folder written in init.
    std::unique_ptr<FirmwareUpgradeDriver> makeDriver(UfwLibraryCalls calls = FakeLibrary::calls(),
                                                      const QString &imageFolder = QString());
    // Runs the started ".bin" upgrade to its end, passing bootloader arrivals on as the main
    // window does; returns the success and failure reports.
    QPair<int, int> runBinUpgrade(FirmwareUpgradeDriver *driver, const QString &path);
    void clickUpdate(int row);

    // The image folder lives until the next init replaces it.
    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<QWidget> m_window;
    // Served to the driver by Sources::hidInfoMap on every check.
    QMap<QString, hidStructInfoAll> m_devices;
    bool m_versionChanged = true;
    // Copied into the driver by makeDriver, so a test must change it before making the driver.
    FirmwareUpgradeTimings m_timings;
};

void TestFirmwareUpgradeDriver::init()
{
    m_images = std::make_unique<QTemporaryDir>();
    const QString folder = m_images->path() + "/";
    // The .bin identity carries V1.00.10, so p1 (V1.00.06) is offered and p3 is not. The .ufw file
    // only has to exist, since FakeLibrary answers for its contents.
    QVERIFY(writeFile(folder + "Aster104.bin", binImage(false, "CHIPA,01,KB,VL,Aster104,V1.00.10")));
    QVERIFY(writeFile(folder + "Quartz68HE.ufw", QByteArray("container")));
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 700);
    m_window->show();
    m_devices.clear();
    m_devices.insert("p3", device("p3", "Aster104", "V1.00.10")); // already at the image's version
    m_devices.insert("p2", device("p2", "Quartz68HE", "V100"));
    m_devices.insert("p1", device("p1", "Aster104", "V1.00.06"));
    m_versionChanged = true;
    m_timings = FirmwareUpgradeTimings();
    // Short delays keep the timed tests fast.
    m_timings.checkDelayMs = 300;
    m_timings.openDelayMs = 200;
    m_timings.ufwPauseMs = 10;
    m_timings.bootloaderWaitMs = 2000;
    g_log.clear();
}

void TestFirmwareUpgradeDriver::cleanup()
{
    // A record left by one test would make the next test's driver offer a waiting keyboard.
    UpgradeUnderWayRecord(DDataManager::instance()->getAppDataDir()).remove();
    qInstallMessageHandler(nullptr);
    m_window.reset();
}

std::unique_ptr<FirmwareUpgradeDriver> TestFirmwareUpgradeDriver::makeDriver(UfwLibraryCalls calls,
                                                                             const QString &imageFolder)
{
    FirmwareUpgradeDriver::Sources sources;
    // The lambdas capture this, so the driver sees later edits to m_devices and m_versionChanged.
    sources.hidInfoMap = [this] { return m_devices; };
    sources.deviceLinkMap = [] { return QMap<QString, QPointer<DDeviceKeyboardLink>>(); };
    sources.appVersionChanged = [this] { return m_versionChanged; };
    return std::make_unique<FirmwareUpgradeDriver>(m_window.get(), sources, calls, BootloaderCalls::real(), m_timings,
                                                   imageFolder.isEmpty() ? m_images->path() + "/" : imageFolder);
}

void TestFirmwareUpgradeDriver::automaticCheckOnlyAfterVersionChange()
{
    // Without a version change the automatic check builds nothing and opens nothing, even after
    // both delays.
    m_versionChanged = false;
    auto quiet = makeDriver();
    quiet->onHaveCheckUpgradeFirmwareNUC();
    QTest::qWait(m_timings.checkDelayMs + m_timings.openDelayMs + 300);
    QVERIFY(!quiet->upgradeDialog());
    QVERIFY(quiet->upgradeList().isEmpty());
    quiet.reset();

    m_versionChanged = true;
    auto driver = makeDriver();
    QElapsedTimer clock;
    clock.start();
    driver->onHaveCheckUpgradeFirmwareNUC();
    // The list appears no sooner than checkDelayMs and the dialog no sooner than openDelayMs after
    // that, with the dim overlay shown over the window.
    QTRY_VERIFY(!driver->upgradeList().isEmpty());
    QVERIFY(clock.elapsed() >= m_timings.checkDelayMs);
    QVERIFY(!driver->upgradeDialog());
    QTRY_VERIFY(driver->upgradeDialog());
    QVERIFY(clock.elapsed() >= m_timings.checkDelayMs + m_timings.openDelayMs);
    QVERIFY(driver->upgradeOverlay()->isVisible());
    QCOMPARE(driver->upgradeOverlay()->styleSheet(), QString("#widget {background-color:rgba(10, 10, 10, 100);}"));

    // The accepted devices in path order, each with the image's version.
    const QList<hidStructInfoAll> list = driver->upgradeList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(text(list[0].hidPath), QString("p1"));
    QCOMPARE(text(list[0].newFirmwareVersion), QString("V1.00.10"));
    QCOMPARE(text(list[1].hidPath), QString("p2"));
    QCOMPARE(text(list[1].newFirmwareVersion), QString("V105"));
    QCOMPARE(driver->upgradeDialog()->rows().size(), 2);
    // Centred over the window, unless that puts it off the screen (here 800x600 offscreen):
    // then moved just inside the available area.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect shown = driver->upgradeDialog()->geometry();
    QCOMPARE(shown.size(), QSize(740, 520));
    QVERIFY(available.contains(shown));
    // Centring a 740x520 dialog over the 1000x700 window puts its corner (1000-740)/2 = 130 and
    // (700-520)/2 = 90 from the window's corner.
    const QPoint centred = m_window->pos() + QPoint(130, 90);
    QCOMPARE(shown.topLeft(), QPoint(std::min(centred.x(), available.right() + 1 - shown.width()),
                                     std::min(centred.y(), available.bottom() + 1 - shown.height())));
}

void TestFirmwareUpgradeDriver::manualCheckOpensAtOnceWithoutOverlay()
{
    auto driver = makeDriver();
    // A manual check opens the dialog at once as a window-modal dialog without the overlay, and
    // returns true when something is offered.
    QVERIFY(driver->checkUpgradeDeviceList(true));
    QPointer<DUpdateFirmwareDia> dialog = driver->upgradeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!driver->upgradeOverlay()->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);

    // A check while the window is open only rebuilds the list.
    m_devices.remove("p2");
    QVERIFY(driver->checkUpgradeDeviceList(true));
    QCOMPARE(driver->upgradeDialog(), dialog.data());
    QCOMPARE(driver->upgradeList().size(), 1);

    m_devices.clear();
    // With no devices nothing is offered and the check returns false.
    QVERIFY(!driver->checkUpgradeDeviceList(true));
}

void TestFirmwareUpgradeDriver::drivenProbe_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("withQuery");
    QTest::addColumn<int>("queries");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("refusal");
    // Columns give the answering letter, the code for other letters, whether query exists, the
    // expected query count, a required log line, the outcome and any refusal reason. -7 stops the
    // probe after the first letter, and -5 lets it go on.
    QTest::newRow("found at E") << 'E' << -5 << true << 5 << QString() << true << QString();
    QTest::newRow("no drive") << '\0' << -5 << true << 26 << "JL m_queryDevicePidVid()  csErrorText: Error -5" << false
                              << QString();
    QTest::newRow("-7 at A") << '\0' << -7 << true << 1 << "JL m_queryDevicePidVid()  csErrorText: Error -1" << false
                             << QString();
    // Refused before the keyboard is sent away.
    QTest::newRow("absent entry point") << 'E' << -5 << false << 0
                                        << "Firmware upgrade of Quartz68HE not started: the upgrade library lacks an "
                                           "entry point"
                                        << false << QObject::tr("the upgrade library is not available");
}

void TestFirmwareUpgradeDriver::drivenProbe()
{
    QFETCH(char, letter);
    QFETCH(int, other);
    QFETCH(bool, withQuery);
    QFETCH(int, queries);
    QFETCH(QString, logLine);
    QFETCH(bool, success);
    QFETCH(QString, refusal);
    FakeLibrary::reset(letter, other, 0);
    UfwLibraryCalls calls = FakeLibrary::calls();
    if (!withQuery)
        calls.queryDevicePidVid = nullptr;
    // Only p2 stays, so the single row is the ".ufw" keyboard.
    m_devices.remove("p1");
    auto driver = makeDriver(calls);
    QVERIFY(driver->checkUpgradeDeviceList(true));
    DUpdateFirmwareDia *dialog = driver->upgradeDialog();
    QCOMPARE(dialog->rows().size(), 1);
    QList<int> shown;
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeProgress, this, [&](int percent) { shown.append(percent); });

    qInstallMessageHandler(collectLog);
    dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    if (success) {
        // Flashed, but complete only once the keyboard is listed back with the new version.
        QTRY_COMPARE(shown.value(shown.size() - 1), 100);
        // Three return polls after 100 percent the notice is still empty and the version still
        // V100: a flash alone does not count as success.
        QTest::qWait(3 * m_timings.returnPollMs);
        QVERIFY(dialog->notice()->text().isEmpty());
        QCOMPARE(dialog->rows().first()->currentVersion(), QString("V100"));
        // Listing p2 with V105 is what completes the upgrade.
        m_devices.insert("p2", device("p2", "Quartz68HE", "V105"));
        QTRY_COMPARE(dialog->rows().first()->currentVersion(), QString("V105"));
    }
    // A refusal reason is appended to the failure text, and a plain failure has none.
    const QString result = success             ? QObject::tr("Update successful")
                           : refusal.isEmpty() ? QObject::tr("Update failed")
                                               : QObject::tr("Update failed: %1").arg(refusal);
    QTRY_COMPARE(dialog->notice()->text(), result);
    qInstallMessageHandler(nullptr);
    QCOMPARE(FakeLibrary::queries.load(), queries);
    QCOMPARE(FakeLibrary::upgrades.load(), success ? 1 : 0);
    if (!logLine.isEmpty())
        QVERIFY2(g_log.contains(logLine), qPrintable(g_log.join('\n')));
    // The drive letter found by the probe is kept with its colon, here "E:".
    if (success) {
        QCOMPARE(driver->ufwDriveLetter(), QString("E:"));
        QCOMPARE(shown, QList<int>({0, 40, 100}));
    }
}

void TestFirmwareUpgradeDriver::flashedKeyboardNotBackFailsAndIsLogged()
{
    FakeLibrary::reset('E', -5, 0);
    m_devices.remove("p1");
    // After returnWaitMs without p2 coming back at V105, the attempt fails even though the flash
    // succeeded.
    m_timings.returnWaitMs = 1000;
    auto driver = makeDriver();
    QVERIFY(driver->checkUpgradeDeviceList(true));
    DUpdateFirmwareDia *dialog = driver->upgradeDialog();
    UpdateFirmwareInfoItem *row = dialog->rows().first();
    DailyLogCapture log;
    // Flashed, but the keyboard stays listed with its old version.
    row->findChild<QPushButton *>("pushButton_Update")->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialog->notice()->text(), QObject::tr("Update failed"), 10000);
    QCOMPARE(FakeLibrary::upgrades.load(), 1);
    // A failed row goes back to its first page and keeps its old version.
    QCOMPARE(row->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(row->currentVersion(), QString("V100"));
    QVERIFY2(log.messages().contains("Firmware upgrade: the keyboard is not back with version V105"),
             qPrintable(log.text()));
}

void TestFirmwareUpgradeDriver::closingDuringAttemptDropsReports()
{
    FakeLibrary::reset('A', -5, 0);
    m_devices.remove("p1");
    auto driver = makeDriver();
    // false selects the automatic path, so the dialog opens only after openDelayMs and the overlay
    // shows.
    QVERIFY(driver->checkUpgradeDeviceList(false));
    QTRY_VERIFY(driver->upgradeDialog());
    QPointer<DUpdateFirmwareDia> dialog = driver->upgradeDialog();
    QPointer<QWidget> overlay = driver->upgradeOverlay();
    QVERIFY(overlay->isVisible());
    dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    // Closed before the worker's reports are handled.
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    // Closing drops the driver's dialog and hides the overlay at once; the dialog itself is
    // deleted later.
    QVERIFY(!driver->upgradeDialog());
    QVERIFY(!overlay->isVisible());
    QTRY_VERIFY(dialog.isNull());
    // The worker still flashes once. The wait lets its reports arrive with no dialog, and a new
    // check must then open a fresh dialog.
    QTRY_COMPARE(FakeLibrary::upgrades.load(), 1);
    QTest::qWait(100);

    QVERIFY(driver->checkUpgradeDeviceList(true));
    QVERIFY(driver->upgradeDialog());
    QVERIFY(driver->upgradeDialog() != dialog.data());
}

void TestFirmwareUpgradeDriver::ufwPauseKeepsTheWindowAnswering()
{
    FakeLibrary::reset('E', -5, 0);
    // The pause must be long enough for the 50 ms timer to fire inside it.
    m_timings.ufwPauseMs = 400;
    m_devices.remove("p1");
    auto driver = makeDriver();
    QVERIFY(driver->checkUpgradeDeviceList(true));
    DUpdateFirmwareDia *dialog = driver->upgradeDialog();
    // Events are handled during the pause, before the library is asked for the device.
    int queriesWhenAnswered = -1;
    QTimer::singleShot(50, this, [&] { queriesWhenAnswered = FakeLibrary::queries.load(); });
    QElapsedTimer clock;
    clock.start();
    dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    // Right after the click nothing has been queried, so the probe waits for the pause.
    QCOMPARE(FakeLibrary::queries.load(), 0);
    // A second start during the pause flashes nothing more.
    driver->onStartHidUpgrade("p2", "", "Quartz68HE", 0);

    // Flashed once the library is done; complete once the keyboard is listed back, upgraded.
    QTRY_COMPARE(FakeLibrary::upgrades.load(), 1);
    m_devices.insert("p2", device("p2", "Quartz68HE", "V105"));
    QTRY_COMPARE(dialog->notice()->text(), QObject::tr("Update successful"));
    // The timer ran during the pause and saw no queries, so events are handled while the pause
    // runs.
    QCOMPARE(queriesWhenAnswered, 0);
    QVERIFY(clock.elapsed() >= m_timings.ufwPauseMs);
    QTest::qWait(m_timings.ufwPauseMs + 200);
    // Even after a second pause has had time to run, only one flash happened.
    QCOMPARE(FakeLibrary::upgrades.load(), 1);
}

QPair<int, int> TestFirmwareUpgradeDriver::runBinUpgrade(FirmwareUpgradeDriver *driver, const QString &path)
{
    DUpdateFirmwareDia *dialog = driver->upgradeDialog();
    QSignalSpy successes(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failures(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    // Bootloaders present before the attempt are seen already, so only new arrivals are passed on.
    QStringList seen = bootloaderPaths();
    const QStringList listedPaths = m_devices.keys();
    QTimer arrivals;
    // Every 50 ms the lambda refreshes m_devices from the real listing and, for each bootloader
    // path missing from the last snapshot, calls ontheHidIntoFirmwareUpgrade after
    // bootloaderSettleMs.
    connect(&arrivals, &QTimer::timeout, this, [&] {
        // The device list as the device page keeps it: a keyboard away is not listed.
        for (const QString &listed : listedPaths) {
            const hidStructInfoAll record = listedRecord(listed);
            if (record.hidPath[0] != '\0')
                m_devices.insert(listed, record);
            else
                m_devices.remove(listed);
        }
        const QStringList now = bootloaderPaths();
        for (const QString &bootloader : now) {
            if (!seen.contains(bootloader))
                QTimer::singleShot(m_timings.bootloaderSettleMs, driver,
                                   &FirmwareUpgradeDriver::ontheHidIntoFirmwareUpgrade);
        }
        seen = now;
    });
    arrivals.start(50);
    // No device link is supplied, so the test sends the enter-upgrade report itself; {-1, -1}
    // means it could not.
    if (!sendEnterUpgrade(path))
        return {-1, -1};
    dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    QElapsedTimer clock;
    clock.start();
    // Waits up to 60 s for the first report; the extra 1.5 s lets any duplicate report be counted.
    while (successes.count() + failures.count() == 0 && clock.elapsed() < 60000)
        QTest::qWait(50);
    // Nothing more may follow.
    QTest::qWait(1500);
    return {successes.count(), failures.count()};
}

void TestFirmwareUpgradeDriver::binAttemptsAgainstSimulator_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("failures");
    // By these expectations one or three "failend" faults still end in one success, while four
    // faults, or a keyboard that vanishes for good, end in one failure.
    QTest::newRow("no fault") << QString() << 1 << 0;
    QTest::newRow("one failed attempt") << "failend 1" << 1 << 0;
    QTest::newRow("three failed attempts") << "failend 3" << 1 << 0;
    QTest::newRow("four failed attempts") << "failend 4" << 0 << 1;
    QTest::newRow("vanishes for good") << "vanish 50 never" << 0 << 1;
}

void TestFirmwareUpgradeDriver::binAttemptsAgainstSimulator()
{
    QFETCH(QString, fault);
    QFETCH(int, successes);
    QFETCH(int, failures);
    initVorlanResources();
    SimServerFixture sim;
    QVERIFY(sim.isRunning());
    const int id = sim.plug("Aster104");
    QVERIFY(id > 0);
    if (!fault.isEmpty())
        QCOMPARE(sim.server().execute(QString("upgrade %1 %2").arg(id).arg(fault).toStdString()), std::string("OK"));
    const QString path = sim.devicePath(id);
    m_devices.clear();
    m_devices.insert(path, listedRecord(path));
    m_timings.bootloaderWaitMs = 20000;
    // Uses the images built into the resources instead of the temporary ones.
    auto driver = makeDriver(FakeLibrary::calls(), ":/images/UpdateFirmwareFile/");
    QVERIFY(driver->checkUpgradeDeviceList(true));
    const QString newVersion = driver->upgradeDialog()->rows().first()->getNewVersion();
    QCOMPARE(runBinUpgrade(driver.get(), path), qMakePair(successes, failures));
    // After a success the simulator must report the version the row offered.
    if (successes)
        QTRY_COMPARE_WITH_TIMEOUT(dump(sim, id).value("firmware").toObject().value("version").toString(), newVersion,
                                  20000);
}

void TestFirmwareUpgradeDriver::stuckBootloaderOfAnotherModelIsSkipped()
{
    initVorlanResources();
    SimServerFixture sim;
    QVERIFY(sim.isRunning());
    // An Ember84 is put into its bootloader first and is the only bootloader when the Aster104
    // upgrade starts.
    const int stuck = sim.plug("Ember84");
    QVERIFY(stuck > 0);
    const QString stuckVersion = dump(sim, stuck).value("firmware").toObject().value("version").toString();
    QVERIFY(sendEnterUpgrade(sim.devicePath(stuck)));
    QTRY_COMPARE_WITH_TIMEOUT(bootloaderPaths().size(), 1, 20000);

    const int chosen = sim.plug("Aster104");
    const QString path = sim.devicePath(chosen);
    m_devices.clear();
    m_devices.insert(path, listedRecord(path));
    m_timings.bootloaderWaitMs = 20000;
    auto driver = makeDriver(FakeLibrary::calls(), ":/images/UpdateFirmwareFile/");
    QVERIFY(driver->checkUpgradeDeviceList(true));
    QCOMPARE(runBinUpgrade(driver.get(), path), qMakePair(1, 0));
    // The Ember84 is still waiting and keeps its old version, so the driver flashed only the
    // keyboard it sent away.
    QCOMPARE(bootloaderPaths().size() >= 1, true);
    QCOMPARE(dump(sim, stuck).value("firmware").toObject().value("version").toString(), stuckVersion);
}

void TestFirmwareUpgradeDriver::imageDamagedAfterTheCheckIsRefusedAtUpdateAndLogged()
{
    initVorlanResources();
    SimServerFixture sim;
    QVERIFY(sim.isRunning());
    const int id = sim.plug("Aster104");
    const QString path = sim.devicePath(id);
    m_devices.clear();
    m_devices.insert(path, listedRecord(path));
    m_timings.bootloaderWaitMs = 20000;
    const QString image = m_images->path() + "/Aster104.bin";
    QFile::remove(image);
    // The check reads this copy, and the copy is then changed before Update.
    QVERIFY(QFile::copy(":/images/UpdateFirmwareFile/Aster104.bin", image));
    auto driver = makeDriver(FakeLibrary::calls(), m_images->path() + "/");
    QVERIFY(driver->checkUpgradeDeviceList(true));

    // One bit of the body flips between the check and the flash.
    QFile file(image);
    // A file copied out of the resources can be read-only, so owner write is added before
    // rewriting it.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::WriteOwner) && file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Flips the lowest bit of the byte at 0x2000.
    bytes[0x2000] = static_cast<char>(bytes.at(0x2000) ^ 0x01);
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    // Refused at Update, before the keyboard is sent away.
    DailyLogCapture log;
    driver->upgradeDialog()->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    // Compared without waiting, so the refusal is set during the click itself.
    QCOMPARE(
        driver->upgradeDialog()->notice()->text(),
        QObject::tr("Update failed: %1").arg(QCoreApplication::translate("ImageRefusalReason", "body check failed")));
    QCOMPARE(
        log.count(QString("Firmware upgrade of Aster104 not started: Aster104.bin is refused: body check failed (%1)")
                      .arg(FirmwareUpgradeBadImage)),
        1);
    // The simulator saw no attempt and stays a keyboard, and no upgrade record was written.
    QCOMPARE(dump(sim, id).value("upgrade").toObject().value("attempts").toInt(), 0);
    QCOMPARE(dump(sim, id).value("mode").toString(), QString("keyboard"));
    QVERIFY(!QFile::exists(driver->upgradeRecord().path()));
}

void TestFirmwareUpgradeDriver::waitingKeyboardIsOfferedOnlyWithItsRecord_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("listed");
    // Columns give the model, whether an upgrade record exists, whether the keyboard waits in its
    // bootloader or drive, and whether it is also listed as a keyboard.
    QTest::newRow("bootloader with its record") << "Aster104" << true << true << false;
    QTest::newRow("bootloader without a record") << "Aster104" << false << true << false;
    QTest::newRow("record, keyboard not waiting") << "Aster104" << true << false << false;
    // The program ended after noting the upgrade and before sending the keyboard away.
    QTest::newRow("record, keyboard listed as a keyboard") << "Aster104" << true << false << true;
    QTest::newRow("drive with its record") << "Quartz68HE" << true << true << false;
    QTest::newRow("drive without a record") << "Quartz68HE" << false << true << false;
}

// At start, a keyboard waiting in its bootloader or drive is offered only when an upgrade of its
// model is noted; nothing is offered otherwise.
void TestFirmwareUpgradeDriver::waitingKeyboardIsOfferedOnlyWithItsRecord()
{
    QFETCH(QString, model);
    QFETCH(bool, recorded);
    QFETCH(bool, waiting);
    QFETCH(bool, listed);
    initVorlanResources();
    SimServerFixture sim;
    QVERIFY(sim.isRunning());
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(model.toStdString());
    // The image kind picks the route: a ".ufw" keyboard waits as a drive that FakeLibrary answers
    // at E, and a ".bin" keyboard is simulated and sent into its bootloader.
    const bool ufw = row->kind == FirmwareImageKind::ImageUfw;
    FakeLibrary::reset(ufw && waiting ? 'E' : '\0', -5, 0);
    if (!ufw) {
        const int id = sim.plug(model);
        if (waiting) {
            QVERIFY(sendEnterUpgrade(sim.devicePath(id)));
            QTRY_COMPARE_WITH_TIMEOUT(bootloaderPaths().size(), 1, 20000);
        }
    }
    m_devices.clear();
    if (listed)
        m_devices.insert("p1", device("p1", model, "V1.00.10"));
    // No version change, so only a noted upgrade can make the automatic check offer anything.
    m_versionChanged = false;
    auto driver = makeDriver(FakeLibrary::calls(), ":/images/UpdateFirmwareFile/");
    QString error;
    if (recorded)
        QVERIFY2(driver->upgradeRecord().write({model, 0, row->kind}, &error), qPrintable(error));

    driver->onHaveCheckUpgradeFirmwareNUC();
    // Something is offered only with both a record and a waiting keyboard. The record file
    // survives unless the keyboard is listed again as a keyboard.
    QCOMPARE(driver->checkUpgradeDeviceList(true), recorded && waiting);
    QCOMPARE(QFile::exists(driver->upgradeRecord().path()), recorded && !listed);
    if (!recorded || !waiting)
        return;
    QCOMPARE(driver->upgradeDialog()->rows().size(), 1);
    UpdateFirmwareInfoItem *offered = driver->upgradeDialog()->rows().first();
    QCOMPARE(offered->getHidName(), model);
    QVERIFY(offered->isWaitingForFirmware());
    // A waiting row shows this text for its current version and the image's version as the new
    // one.
    QCOMPARE(offered->currentVersion(), QObject::tr("Waiting for its firmware"));
    QCOMPARE(offered->getNewVersion(), ufw ? QString("V105") : QString("V1.00.10"));
}

QTEST_MAIN(TestFirmwareUpgradeDriver)
#include "tst_FirmwareUpgradeDriver.moc"
