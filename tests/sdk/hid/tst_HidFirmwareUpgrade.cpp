/*
 * Drives firmware upgrades through the CVorlanHid C interface against a simulated keyboard server,
 * and checks results, progress reports and the device state the simulator reports afterwards. Each
 * test gets a fresh SimServerFixture from init and drops it in cleanup. The images are built once
 * in initTestCase and written to a temporary folder on demand by imageFile. enterBootloader plugs
 * a model, writes the enter report on its keyboard path, polls dump until the mode is bootloader,
 * and then finds the bootloader's own path by vendor and product id. Fault and log commands go to
 * the simulator as text through execute, and receivedReports lets tests check that only IDENT
 * reached a device when a file is refused.
 */
#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/FirmwareTransfer.h"
#include "sdk/protocol/HidDevicePath.h"
#include "sim/SimServer.h"
#include "tests/support/DamagedBinImage.h"
#include "tests/support/SimServerFixture.h"
#include "tools/fwimage/FirmwareImageBuilder.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Short protocol waits: a dropped reply costs 120 ms (room for a reply on a loaded machine under the
// sanitizers), the device leaves 1.2 s after a good END. No transfer here is meant to end on its
// budget (the host's own test moves a clock through that), so a packet's share of it stays far above
// a round trip on a loaded machine, where the simulator's thread waits for a processor.
const FirmwareTransfer::Timeouts kTestTimeouts{120, 300, 4, 100};
// Mode changes take milliseconds; the limit only ends a test whose keyboard never gets there.
constexpr int kModeChangeMs = 30000;

// Holds (total, current) pairs from every progress callback of the running test. init clears it,
// and tests that pass nullptr as the callback leave it untouched.
std::vector<std::pair<int, int>> g_progress;
void recordProgress(int total, int current)
{
    g_progress.emplace_back(total, current);
}

} // namespace

class TestHidFirmwareUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flashingUnderFaults_data();
    void flashingUnderFaults();
    void refusedEndKeepsTheBootloaderForARetry();
    void keyboardPathGetsIdentOnly();
    void otherModelsBootloaderGetsIdentOnly();
    void badFilesAreRefusedBeforeTheDevice();
    void damagedImagesAreRefusedBeforeStart_data();
    void damagedImagesAreRefusedBeforeStart();
    void endlessFileIsRefusedUnread();

private:
    // Plugs the model, sends the enter-upgrade report and waits for its bootloader in the path list.
    std::string enterBootloader(const std::string &model, bool receiver, int *id);
    QJsonObject dump(int id);
    std::string imageFile(const std::string &name);
    bool waitForMode(int id, const QString &mode);

    QTemporaryDir m_temp;
    std::unique_ptr<SimServerFixture> m_sim;
    std::vector<FirmwareImageBuilder::Image> m_images;
};

void TestHidFirmwareUpgrade::initTestCase()
{
    // The short protocol waits are set before any transfer starts, and the images are built once
    // for all tests. A nonzero result from CVorlanHid_Init fails initTestCase, and with it the
    // whole run.
    FirmwareTransfer::Timeouts::set(kTestTimeouts);
    std::string error;
    QVERIFY2(FirmwareImageBuilder::buildBuiltInSet(&m_images, &error), error.c_str());
    QCOMPARE(CVorlanHid_Init(), 0);
}

void TestHidFirmwareUpgrade::init()
{
    // Each test gets a fresh simulator, so device ids, fault settings and report logs never carry
    // over; cleanup destroys it.
    m_sim = std::make_unique<SimServerFixture>();
    QVERIFY(m_sim->isRunning());
    g_progress.clear();
}

void TestHidFirmwareUpgrade::cleanup()
{
    m_sim.reset();
}

std::string TestHidFirmwareUpgrade::imageFile(const std::string &name)
{
    // The path is returned even when no built image has that name, in which case no file is
    // written there.
    const std::string path = (m_temp.path() + "/").toStdString() + name;
    for (const FirmwareImageBuilder::Image &image : m_images) {
        if (image.fileName == name) {
            QFile file(QString::fromStdString(path));
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char *>(image.bytes.data()), image.bytes.size());
        }
    }
    return path;
}

QJsonObject TestHidFirmwareUpgrade::dump(int id)
{
    const std::string answer = m_sim->server().execute("dump " + std::to_string(id));
    // The first three characters of the simulator's answer are dropped before the rest is parsed
    // as JSON. A reply that does not parse yields an empty object, whose values all read as empty
    // strings.
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer.substr(3))).object();
}

bool TestHidFirmwareUpgrade::waitForMode(int id, const QString &mode)
{
    QElapsedTimer timer;
    timer.start();
    // Polls the simulator's dump every 10 ms until its mode equals the wanted one, and gives up
    // with false after kModeChangeMs, 30 s.
    while (timer.elapsed() < kModeChangeMs) {
        if (dump(id).value("mode").toString() == mode)
            return true;
        QThread::msleep(10);
    }
    return false;
}

std::string TestHidFirmwareUpgrade::enterBootloader(const std::string &model, bool receiver, int *id)
{
    *id = m_sim->server().plug(model, "SERIAL" + model, receiver, nullptr);
    const std::string ids = std::to_string(*id);
    // These upgrade delays are set before the enter report is written, so they already apply when
    // the device switches.
    for (const char *line : {"delay leave 5", "delay arrive 5", "delay return 5"})
        m_sim->server().execute("upgrade " + ids + " " + line);
    const std::string keyboardPath = m_sim->server().devicePath(*id);
    const intptr_t handle = CVorlanHid_OpenPath(keyboardPath.c_str());
    // Byte 1 carries the command, the same byte the tests read from receivedReports; the other 62
    // bytes are zero.
    const unsigned char enter[64] = {1, 0x0A};
    CVorlanHid_HidWriteBuff(handle, enter, keyboardPath.c_str());
    CVorlanHid_Close(handle);
    // An empty string means failure to the caller: either the mode never changed or no listed path
    // matched.
    if (!waitForMode(*id, "bootloader"))
        return {};
    std::list<std::string> paths;
    CVorlanHid_GetHidInfoList(&paths);
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(model);
    for (const std::string &path : paths) {
        HidDevicePath parsed;
        // The bootloader appears under a different path from the keyboard, and is found by the
        // bootloader vendor and product ids in the model's catalog row.
        if (HidDevicePath::parse(path, &parsed) && parsed.vid == row->bootloaderVid && parsed.pid == row->bootloaderPid)
            return path;
    }
    return {};
}

void TestHidFirmwareUpgrade::flashingUnderFaults_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeds");
    // The two success rows cover both image layouts and both connections. The receiver flag is
    // passed to the upgrade call and checked back through connectionReceived.
    QTest::newRow("none, 256 KB layout") << "Aster104" << false << "Aster104.bin"
                                         << "" << true;
    QTest::newRow("none, 512 KB layout behind a receiver") << "Breeze84W" << true << "Breeze84W_Dongle.bin"
                                                           << "" << true;
    QTest::newRow("every 10th acknowledgement dropped") << "Aster104" << false << "Aster104.bin"
                                                        << "dropack 10" << true;
    QTest::newRow("reply to END dropped") << "Aster104" << false << "Aster104.bin"
                                          << "dropend on" << true;
    // The vanish rows make the device disappear at the given share of the transfer. The upgrade
    // must then fail with FirmwareUpgradeDeviceGone, and the firmware version must stay as it was.
    QTest::newRow("vanish at 0 %") << "Aster104" << false << "Aster104.bin"
                                   << "vanish 0 never" << false;
    QTest::newRow("vanish at 50 %") << "Aster104" << false << "Aster104.bin"
                                    << "vanish 50 never" << false;
    QTest::newRow("vanish at 99 %") << "Aster104" << false << "Aster104.bin"
                                    << "vanish 99 never" << false;
}

void TestHidFirmwareUpgrade::flashingUnderFaults()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QFETCH(QString, image);
    QFETCH(QString, fault);
    QFETCH(bool, succeeds);
    int id = 0;
    const std::string path = enterBootloader(model.toStdString(), receiver, &id);
    QVERIFY(!path.empty());
    // Fault rows configure the simulator before the transfer, and each command must be accepted
    // with the reply OK.
    if (!fault.isEmpty())
        QCOMPARE(m_sim->server().execute("upgrade " + std::to_string(id) + " " + fault.toStdString()),
                 std::string("OK"));
    const std::string file = imageFile(image.toStdString());
    const intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    QVERIFY(handle != 0);
    // The size argument is what callers pass for every image, shorter than a 512 KB-layout image.
    const int result = CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, receiver ? 1 : 0, recordProgress);
    CVorlanHid_Close(handle);

    QFile bytes(QString::fromStdString(file));
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    const QByteArray content = bytes.readAll();
    // Each packet carries 56 image bytes, so this rounds up: 112 bytes give (112 + 55) / 56 = 2
    // packets, and 113 bytes give 3.
    const int packets = (content.size() + 55) / 56;
    if (!succeeds) {
        // Given up on the hang-up itself, not after waiting out repeats or the transfer's budget.
        QCOMPARE(result, int(FirmwareUpgradeDeviceGone));
        // A failed transfer leaves the version the bootloader reported before the upgrade.
        QCOMPARE(dump(id).value("firmwareVersion").toString(), QString("V1.00.06"));
        return;
    }
    QCOMPARE(result, 0);
    // Progress starts at (packets, 0) and ends at (packets, packets). Since the total never
    // changes, the sorted check means current never goes backwards.
    QCOMPARE(g_progress.front(), std::make_pair(packets, 0));
    QCOMPARE(g_progress.back(), std::make_pair(packets, packets));
    QVERIFY(std::is_sorted(g_progress.begin(), g_progress.end()));
    // On timeout, the failure message shows the mode the device reached and its upgrade state as
    // JSON.
    QVERIFY2(waitForMode(id, "keyboard"), qPrintable(dump(id).value("mode").toString()
                                                     + QJsonDocument(dump(id).value("upgrade").toObject()).toJson()));
    const QJsonObject state = dump(id);
    QCOMPARE(state.value("firmwareVersion").toString(), QString("V1.00.10"));
    QCOMPARE(state.value("serial").toString(), "SERIAL" + model);
    const QJsonObject upgrade = state.value("upgrade").toObject();
    // The simulator's own record must match the file byte for byte: one image written, every byte
    // received, and a CRC equal to the one computed here, printed as eight lowercase hex digits.
    QCOMPARE(upgrade.value("imagesWritten").toInt(), 1);
    QCOMPARE(upgrade.value("bytesReceived").toInt(), content.size());
    QCOMPARE(upgrade.value("connectionReceived").toInt(), receiver ? 1 : 0);
    const uint32_t crc = firmwareCrc32(reinterpret_cast<const uint8_t *>(content.constData()), content.size());
    QCOMPARE(upgrade.value("lastImageCrc").toString(), QString::number(crc, 16).rightJustified(8, '0'));
    // The keyboard is back under its own path, with the image's identity and build time.
    hidStu hid;
    FirmwareInfoStu firmware;
    QVERIFY(CVorlanHid_GetHidAndFirmwareInfoStu(m_sim->server().devicePath(id).c_str(), &hid, &firmware));
    QCOMPARE(QByteArray(firmware.version), QByteArray("V1.00.10"));
    QCOMPARE(QByteArray(firmware.deviceClass), QByteArray("KB"));
    QVERIFY(QByteArray(firmware.extraText).contains(" 2026 "));
}

void TestHidFirmwareUpgrade::refusedEndKeepsTheBootloaderForARetry()
{
    int id = 0;
    const std::string path = enterBootloader("Aster104", false, &id);
    QVERIFY(!path.empty());
    // With failend 1 the first END is refused, and the returned code is FirmwareUpgradeRefusedBase
    // plus the device's status.
    m_sim->server().execute("upgrade " + std::to_string(id) + " failend 1");
    const std::string file = imageFile("Aster104.bin");
    intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, 0, nullptr),
             FirmwareUpgradeRefusedBase + FirmwareTransfer::StatusCrcMismatch);
    CVorlanHid_Close(handle);
    // After a refused END the device stays in its bootloader, so the same path can be opened again
    // for a retry.
    QCOMPARE(dump(id).value("mode").toString(), QString("bootloader"));
    handle = CVorlanHid_OpenPath(path.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, 0, nullptr), 0);
    CVorlanHid_Close(handle);
    QVERIFY(waitForMode(id, "keyboard"));
    // Both transfers count as attempts on the device.
    QCOMPARE(dump(id).value("upgrade").toObject().value("attempts").toInt(), 2);

    // The receiver flag for a keyboard on the cable is refused at START.
    const std::string again = enterBootloader("Aster104", false, &id);
    handle = CVorlanHid_OpenPath(again.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, 1, nullptr),
             FirmwareUpgradeRefusedBase + FirmwareTransfer::StatusWrongConnection);
    CVorlanHid_Close(handle);
    // The START refusal comes before any image is written.
    QCOMPARE(dump(id).value("upgrade").toObject().value("imagesWritten").toInt(), 0);
}

void TestHidFirmwareUpgrade::keyboardPathGetsIdentOnly()
{
    // The device is plugged without entering the bootloader, so the upgrade meets a keyboard, not
    // a bootloader.
    const int id = m_sim->server().plug("Aster104", "", false, nullptr);
    const intptr_t handle = CVorlanHid_OpenPath(m_sim->server().devicePath(id).c_str());
    const std::string file = imageFile("Aster104.bin");
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, 0, recordProgress),
             FirmwareUpgradeNotBootloader);
    CVorlanHid_Close(handle);
    const std::vector<SimReport> received = m_sim->server().receivedReports(id);
    // Exactly kTestTimeouts.sends reports arrive, all IDENT: the transfer repeats IDENT up to that
    // count and then gives up, without starting or reporting progress.
    QCOMPARE(received.size(), size_t(kTestTimeouts.sends));
    for (const SimReport &report : received)
        QCOMPARE(int(report[1]), int(FirmwareTransfer::Ident));
    QVERIFY(g_progress.empty());
}

void TestHidFirmwareUpgrade::otherModelsBootloaderGetsIdentOnly()
{
    int id = 0;
    const std::string path = enterBootloader("Aster104", false, &id);
    QVERIFY(!path.empty());
    // Clearing the log here hides the enter report, so only what the upgrade sends is checked.
    m_sim->server().execute("clearlog " + std::to_string(id));
    const intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, imageFile("Cinder104.bin").c_str(), 262144, 0, 0, nullptr),
             FirmwareUpgradeOtherModel);
    CVorlanHid_Close(handle);
    // A reply late on a loaded machine brings a repeat of IDENT, nothing else.
    const std::vector<SimReport> received = m_sim->server().receivedReports(id);
    QVERIFY(!received.empty());
    for (const SimReport &report : received)
        QCOMPARE(int(report[1]), int(FirmwareTransfer::Ident));
}

void TestHidFirmwareUpgrade::badFilesAreRefusedBeforeTheDevice()
{
    int id = 0;
    const std::string path = enterBootloader("Aster104", false, &id);
    m_sim->server().execute("clearlog " + std::to_string(id));
    const intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    const std::string empty = (m_temp.path() + "/empty.bin").toStdString();
    // Opening a QFile for writing creates the file empty, and the temporary object closes it at
    // the end of the statement.
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, empty.c_str(), 262144, 0, 0, nullptr), int(FirmwareUpgradeEmptyFile));
    // A path with no file behind it gives FirmwareUpgradeUnreadableFile rather than the empty-file
    // code.
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, (empty + ".missing").c_str(), 262144, 0, 0, nullptr),
             int(FirmwareUpgradeUnreadableFile));
    // Larger than the bootloader's capacity (the 256 KB layout's window).
    const std::string large = (m_temp.path() + "/large.bin").toStdString();
    {
        std::vector<uint8_t> bytes;
        std::string error;
        FirmwareImageBuilder::buildBin(*BinImageLayout::forKind(FirmwareImageKind::ImageBin256K),
                                       FirmwareImageBuilder::binIdentity(*ModelCatalog::findByName("Aster104"), "V2"),
                                       "large", &bytes, &error);
        // 0x40001 is 262145 bytes, one byte more than the 0x40000 window.
        bytes.resize(0x40001);
        QFile out(QString::fromStdString(large));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, large.c_str(), 262144, 0, 0, nullptr), int(FirmwareUpgradeTooLarge));
    CVorlanHid_Close(handle);
    // Whatever reached the device was IDENT only; none of the three files started a transfer.
    for (const SimReport &report : m_sim->server().receivedReports(id))
        QCOMPARE(int(report[1]), int(FirmwareTransfer::Ident));
}

void TestHidFirmwareUpgrade::damagedImagesAreRefusedBeforeStart_data()
{
    QTest::addColumn<QString>("damage");
    // Each row's value names a kind of damage that damagedBinImage applies to a good Aster104
    // image.
    QTest::newRow("cut 64 bytes after the identity") << "cut";
    QTest::newRow("cut in half") << "halved";
    QTest::newRow("one byte appended") << "appended";
    QTest::newRow("256 bytes zeroed") << "zeroed";
    QTest::newRow("one bit flipped") << "flipped";
    QTest::newRow("check record flipped") << "record";
}

void TestHidFirmwareUpgrade::damagedImagesAreRefusedBeforeStart()
{
    QFETCH(QString, damage);
    const BinImageLayout &layout = *BinImageLayout::forKind(FirmwareImageKind::ImageBin256K);
    std::vector<uint8_t> bytes;
    for (const FirmwareImageBuilder::Image &image : m_images) {
        if (image.fileName == "Aster104.bin")
            bytes = image.bytes;
    }
    // The built image must fill the 256 KB layout exactly before it is damaged, so every row
    // starts from a complete file.
    QCOMPARE(bytes.size(), layout.imageSize);
    bytes = damagedBinImage(bytes, layout, damage);
    const std::string file = (m_temp.path() + "/damaged.bin").toStdString();
    {
        QFile out(QString::fromStdString(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
    // The check a caller makes before switching the keyboard to its bootloader.
    QCOMPARE(CVorlanHid_CheckFirmwareImage(file.c_str(), "Aster104"), int(FirmwareUpgradeBadImage));
    // The undamaged file passes the same check, so the refusal above comes from the damage alone.
    QCOMPARE(CVorlanHid_CheckFirmwareImage(imageFile("Aster104.bin").c_str(), "Aster104"), int(FirmwareUpgradeOk));

    // The flash itself refuses after IDENT, before START.
    int id = 0;
    const std::string path = enterBootloader("Aster104", false, &id);
    QVERIFY(!path.empty());
    m_sim->server().execute("clearlog " + std::to_string(id));
    const intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, file.c_str(), 262144, 0, 0, recordProgress),
             int(FirmwareUpgradeBadImage));
    CVorlanHid_Close(handle);
    for (const SimReport &report : m_sim->server().receivedReports(id))
        QCOMPARE(int(report[1]), int(FirmwareTransfer::Ident));
    // The refused flash reported no progress and left the device in its bootloader, on its old
    // firmware.
    QVERIFY(g_progress.empty());
    QCOMPARE(dump(id).value("mode").toString(), QString("bootloader"));
    QCOMPARE(dump(id).value("firmwareVersion").toString(), QString("V1.00.06"));
}

void TestHidFirmwareUpgrade::endlessFileIsRefusedUnread()
{
    // Read whole, /dev/zero would never end: its kind is checked first.
    QCOMPARE(CVorlanHid_CheckFirmwareImage("/dev/zero", "Aster104"), int(FirmwareUpgradeBadImage));
    int id = 0;
    const std::string path = enterBootloader("Aster104", false, &id);
    QVERIFY(!path.empty());
    m_sim->server().execute("clearlog " + std::to_string(id));
    const intptr_t handle = CVorlanHid_OpenPath(path.c_str());
    QCOMPARE(CVorlanHid_FirmwareUpgrade(handle, "/dev/zero", 262144, 0, 0, nullptr), int(FirmwareUpgradeBadImage));
    CVorlanHid_Close(handle);
    // Unlike the damaged file, /dev/zero is refused before any report at all reaches the device,
    // not even IDENT.
    QVERIFY(m_sim->server().receivedReports(id).empty());
}

QTEST_GUILESS_MAIN(TestHidFirmwareUpgrade)
#include "tst_HidFirmwareUpgrade.moc"
