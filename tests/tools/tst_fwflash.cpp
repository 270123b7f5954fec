#include "sdk/protocol/FirmwareImageFormat.h"
#include "tests/support/DamagedBinImage.h"
#include "tests/support/KbdsimProcess.h"
#include "tools/fwimage/FirmwareImageBuilder.h"

#include <QProcess>
#include <QtTest>

// fwflash against a kbdsim daemon: a damaged or endless image is refused, with its reason, before the
// keyboard is sent to its bootloader or drive.
class TestFwflash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedImagesAreRefusedAndTheKeyboardStays_data();
    void damagedImagesAreRefusedAndTheKeyboardStays();
    void builtInUfwImageIsFlashed();
};

namespace {

// A damaged image for the model: a ".bin" built-in one damaged as named, a flawed ".ufw" fixture, or
// a good ".ufw" of another product.
bool damagedImage(const QString &model, const QString &damage, std::vector<uint8_t> *bytes)
{
    std::string error;
    if (damage == "ufw-other-product")
        return FirmwareImageBuilder::buildUfw("Flint68HE", FirmwareImageBuilder::ufwVersion, "seed", bytes, &error);
    if (damage.startsWith("ufw-"))
        return FirmwareImageBuilder::buildFixture(damage.toStdString(), bytes, &error);
    std::vector<FirmwareImageBuilder::Image> images;
    if (!FirmwareImageBuilder::buildBuiltInSet(&images, &error))
        return false;
    for (const FirmwareImageBuilder::Image &image : images) {
        if (QString::fromStdString(image.fileName) == model + ".bin") {
            const BinImageLayout &layout = *BinImageLayout::forKind(FirmwareImageKind::ImageBin256K);
            *bytes = damagedBinImage(image.bytes, layout, damage);
            return image.bytes.size() == layout.imageSize;
        }
    }
    return false;
}

bool receivedEnterUpgrade(const QJsonObject &memory)
{
    for (const QJsonValue &entry : memory.value("received").toArray()) {
        if (entry.toObject().value("report").toString().startsWith("01 0a"))
            return true;
    }
    return false;
}

// Starts the kbdsim and plugs the model into it; the device path, empty on failure.
QString startKbdsimWith(KbdsimProcess *kbdsim, const QString &model, int *id)
{
    if (!kbdsim->start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/fwflash-sim"))
        return QString();
    return kbdsim->plug(model, id);
}

// fwflash's error output.
QString runFwflash(const QStringList &arguments, int *exitCode)
{
    QProcess flash;
    flash.start(QCoreApplication::applicationDirPath() + "/fwflash", arguments);
    const bool finished = flash.waitForFinished(60000);
    *exitCode = finished ? flash.exitCode() : -1;
    return QString::fromLocal8Bit(flash.readAllStandardError());
}

} // namespace

void TestFwflash::initTestCase()
{
    // kbdsim and fwflash inherit it: the drive leaves after a shorter END window than the default.
    qputenv("VORLAN_UPGRADE_TIMEOUTS", "500,500,4");
}

void TestFwflash::damagedImagesAreRefusedAndTheKeyboardStays_data()
{
    // A ".bin" goes to an Aster104, a ".ufw" to a Quartz68HE.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow(".bin cut 64 bytes after the identity") << "cut"
                                                          << "wrong length for its layout";
    QTest::newRow(".bin cut in half") << "halved"
                                      << "wrong length for its layout";
    QTest::newRow(".bin 256 bytes zeroed") << "zeroed"
                                           << "body check failed";
    QTest::newRow(".bin one bit flipped") << "flipped"
                                          << "body check failed";
    QTest::newRow(".bin endless file") << "endless"
                                       << "not an image: not a regular file";
    QTest::newRow(".ufw payload bit flipped") << "ufw-payload-crc"
                                              << "body check failed";
    QTest::newRow(".ufw bad magic") << "ufw-bad-magic"
                                    << "not an image: bad magic";
    QTest::newRow(".ufw cut") << "ufw-truncated"
                              << "wrong length for its header";
    QTest::newRow(".ufw empty file") << "ufw-empty"
                                     << "empty";
    QTest::newRow(".ufw of another product") << "ufw-other-product"
                                             << "made for another model";
}

void TestFwflash::damagedImagesAreRefusedAndTheKeyboardStays()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    const bool ufw = damage.startsWith("ufw-");
    const QString model = ufw ? "Quartz68HE" : "Aster104";
    QTemporaryDir temp;
    QString imageFile = temp.filePath(ufw ? "damaged.ufw" : "damaged.bin");
    if (damage == "endless") {
        imageFile = "/dev/zero";
    } else {
        std::vector<uint8_t> bytes;
        QVERIFY(damagedImage(model, damage, &bytes));
        QFile out(imageFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
    }

    KbdsimProcess kbdsim;
    int id = 0;
    const QString path = startKbdsimWith(&kbdsim, model, &id);
    QVERIFY(!path.isEmpty());
    const QString version = kbdsim.dump(id).value("firmwareVersion").toString();

    int exitCode = 0;
    const QString said = runFwflash({"--image", imageFile, path}, &exitCode);
    QCOMPARE(exitCode, 1);
    QVERIFY2(said.contains(imageFile + " is refused: " + reason + " ("), qPrintable(said));
    // The keyboard was never asked to leave for its bootloader or drive.
    const QJsonObject memory = kbdsim.dump(id);
    QVERIFY(!receivedEnterUpgrade(memory));
    QCOMPARE(memory.value("mode").toString(), QString("keyboard"));
    QCOMPARE(memory.value("firmwareVersion").toString(), version);
}

void TestFwflash::builtInUfwImageIsFlashed()
{
    // The image is loaded into the library before the keyboard leaves; the upgrade flashes it.
    KbdsimProcess kbdsim;
    int id = 0;
    const QString path = startKbdsimWith(&kbdsim, "Quartz68HE", &id);
    QVERIFY(!path.isEmpty());
    int exitCode = 0;
    const QString said = runFwflash({path}, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(said));
    const QJsonObject memory = kbdsim.dump(id);
    QVERIFY(receivedEnterUpgrade(memory));
    QCOMPARE(memory.value("upgrade").toObject().value("imagesWritten").toInt(), 1);
    QCOMPARE(memory.value("firmwareVersion").toString(), QString(FirmwareImageBuilder::ufwVersion));
}

QTEST_GUILESS_MAIN(TestFwflash)
#include "tst_fwflash.moc"
