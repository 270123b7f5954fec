#include "sdk/protocol/FirmwareImageFormat.h"
#include "tests/support/DamagedBinImage.h"
#include "tests/support/KbdsimProcess.h"
#include "tools/fwimage/FirmwareImageBuilder.h"

#include <QProcess>
#include <QtTest>

// fwflash --image against a kbdsim daemon: a damaged or endless image is refused before the keyboard
// is sent to its bootloader.
class TestFwflash : public QObject
{
    Q_OBJECT

private slots:
    void damagedImagesAreRefusedAndTheKeyboardStays_data();
    void damagedImagesAreRefusedAndTheKeyboardStays();
};

void TestFwflash::damagedImagesAreRefusedAndTheKeyboardStays_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut 64 bytes after the identity") << "cut";
    QTest::newRow("256 bytes zeroed") << "zeroed";
    QTest::newRow("one bit flipped") << "flipped";
    QTest::newRow("endless file") << "endless";
}

void TestFwflash::damagedImagesAreRefusedAndTheKeyboardStays()
{
    QFETCH(QString, damage);
    const BinImageLayout &layout = *BinImageLayout::forKind(FirmwareImageKind::ImageBin256K);
    std::vector<FirmwareImageBuilder::Image> images;
    std::string error;
    QVERIFY2(FirmwareImageBuilder::buildBuiltInSet(&images, &error), error.c_str());
    std::vector<uint8_t> bytes;
    for (const FirmwareImageBuilder::Image &image : images) {
        if (image.fileName == "Aster104.bin")
            bytes = image.bytes;
    }
    QCOMPARE(bytes.size(), layout.imageSize);
    bytes = damagedBinImage(bytes, layout, damage);
    QTemporaryDir temp;
    QString imageFile = temp.filePath("damaged.bin");
    if (damage == "endless") {
        imageFile = "/dev/zero";
    } else {
        QFile out(imageFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
    }

    KbdsimProcess kbdsim;
    QVERIFY(kbdsim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/fwflash-sim"));
    int id = 0;
    const QString path = kbdsim.plug("Aster104", &id);
    QVERIFY(!path.isEmpty());
    const QString mode = kbdsim.dump(id).value("mode").toString();

    QProcess flash;
    flash.start(QCoreApplication::applicationDirPath() + "/fwflash", {"--image", imageFile, path});
    QVERIFY(flash.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(flash.readAllStandardError());
    QCOMPARE(flash.exitCode(), 1);
    QVERIFY2(said.contains(imageFile + " is refused"), qPrintable(said));
    // The keyboard was never asked to leave for its bootloader.
    QCOMPARE(kbdsim.dump(id).value("mode").toString(), mode);
    QCOMPARE(kbdsim.dump(id).value("firmwareVersion").toString(), QString("V1.00.06"));
}

QTEST_GUILESS_MAIN(TestFwflash)
#include "tst_fwflash.moc"
