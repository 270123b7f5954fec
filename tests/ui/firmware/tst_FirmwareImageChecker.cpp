/*
 * Tests FirmwareImageChecker against the upgrade library that the application loads, with its
 * entry points resolved through QLibrary. Each data row writes image files into a temporary folder
 * and checks a device record. The checker must return true and give the image's version only for
 * an intact image newer than the device whose identity matches the device's. In every case the
 * system temporary folder must be left as it was. A last test clears one entry point and expects
 * the checker and loadUfwFile to fail without calling it.
 */
#include "ui/firmware/FirmwareImageChecker.h"

#include "tests/ui/firmware/FirmwareFixtures.h"
#include "ui/mainwidget/devicePage/devices/DeviceSdkStartup.h"
#include "upgradelib/JlUpgradeApi.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

using namespace FirmwareFixtures;

namespace {
// A file name in the image folder and the bytes written under it.
struct ImageFile
{
    QString name;
    QByteArray bytes;
};
} // namespace

// Registered so these types can serve as QTest data columns.
Q_DECLARE_METATYPE(ImageFile)
Q_DECLARE_METATYPE(hidStructInfoAll)
Q_DECLARE_METATYPE(QList<ImageFile>)

class TestFirmwareImageChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersOnlyNewerMatchingImages_data();
    void offersOnlyNewerMatchingImages();
    void absentLibraryEntryIsNeverCalled();

private:
    // Loaded once in initTestCase; m_calls holds its resolved entry points for every test.
    QLibrary m_library;
    UfwLibraryCalls m_calls;
};

void TestFirmwareImageChecker::initTestCase()
{
    // A temporary folder of this test alone, so its listing shows only what the checker leaves.
    const QString temporary = qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/tmp";
    QVERIFY(QDir().mkpath(temporary));
    // QDir::tempPath follows TMPDIR on Unix, so later listings and any copies the checker makes
    // use this folder.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    m_library.setFileName(QCoreApplication::applicationDirPath() + "/" + DeviceSdkStartup::upgradeLibraryName);
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    UpgradeLibraryEntries entries;
    entries.loadUfwData = m_library.resolve("JL_loadUfwData");
    entries.getUfwCrc = m_library.resolve("JL_getUfwCrc");
    entries.getUfwPidVid = m_library.resolve("JL_getUfwPidVid");
    entries.upgradeDevice = m_library.resolve("JL_upgradeDevice");
    entries.queryDevicePidVid = m_library.resolve("JL_queryDevicePidVid");
    // All five entry points must resolve before any test can use them.
    QVERIFY(entries.isComplete());
    m_calls = UfwLibraryCalls::fromEntries(entries);
}

void TestFirmwareImageChecker::offersOnlyNewerMatchingImages_data()
{
    QTest::addColumn<QList<ImageFile>>("images");
    QTest::addColumn<hidStructInfoAll>("device");
    QTest::addColumn<QString>("offered"); // the new version, or empty when not offered

    // The identity's first five fields; each row appends its version as the sixth.
    const QByteArray aster = "CHIPA,01,KB,VL,Aster104,";
    const ImageFile asterNew{"Aster104.bin", binImage(false, aster + "V1.00.10")};
    QTest::newRow("newer version") << QList<ImageFile>{asterNew} << device("p", "Aster104", "V1.00.06") << "V1.00.10";
    // An equal version is not newer, so nothing is offered.
    QTest::newRow("equal version") << QList<ImageFile>{asterNew} << device("p", "Aster104", "V1.00.10") << "";
    QTest::newRow("older image") << QList<ImageFile>{asterNew} << device("p", "Aster104", "V1.00.11") << "";
    // A lower-case "v" counts as the same version, so it is not newer either.
    QTest::newRow("lower-case v is the same version")
        << QList<ImageFile>{{"Aster104.bin", binImage(false, aster + "v1.00.10")}}
        << device("p", "Aster104", "V1.00.10") << "";
    hidStructInfoAll lowerChip = device("p", "Aster104", "V1.00.06");
    qstrcpy(lowerChip.firmwareChip, "chipa");
    // The chip field is compared without regard to case.
    QTest::newRow("chip in other case") << QList<ImageFile>{asterNew} << lowerChip << "V1.00.10";
    hidStructInfoAll otherVendor = device("p", "Aster104", "V1.00.06");
    qstrcpy(otherVendor.firmwareVendorCode, "VX");
    QTest::newRow("other vendor") << QList<ImageFile>{asterNew} << otherVendor << "";
    // Field 2 ("XX" against the device's "KB") differs, yet the image is offered.
    QTest::newRow("field 2 not compared")
        << QList<ImageFile>{{"Aster104.bin", binImage(false, "CHIPA,01,XX,VL,Aster104,V1.00.10")}}
        << device("p", "Aster104", "V1.00.06") << "V1.00.10";
    // With no sixth field there is no version, so nothing is offered.
    QTest::newRow("five fields") << QList<ImageFile>{{"Aster104.bin", binImage(false, "CHIPA,01,KB,VL,Aster104")}}
                                 << device("p", "Aster104", "V1.00.06") << "";
    // binImage writes no identity into an image this short.
    QTest::newRow("image ends before identity")
        << QList<ImageFile>{{"Aster104.bin", binImage(false, aster + "V1.00.10", 0x1000)}}
        << device("p", "Aster104", "V1.00.06") << "";
    // Damaged images are never offered, so no keyboard leaves for its bootloader with one.
    const ImageFile asterChecked{"Aster104.bin", checkedBinImage(false, aster + "V1.00.10")};
    QTest::newRow("check record matches")
        << QList<ImageFile>{asterChecked} << device("p", "Aster104", "V1.00.06") << "V1.00.10";
    QTest::newRow("cut 64 bytes after the identity")
        << QList<ImageFile>{{"Aster104.bin", asterChecked.bytes.left(0x1FE1C + 50 + 64)}}
        << device("p", "Aster104", "V1.00.06") << "";
    // One byte past the layout's length is enough to refuse the image.
    QTest::newRow("one byte longer") << QList<ImageFile>{{"Aster104.bin", asterChecked.bytes + QByteArray(1, '\0')}}
                                     << device("p", "Aster104", "V1.00.06") << "";
    QByteArray zeroed = asterChecked.bytes;
    zeroed.replace(0x4000, 256, QByteArray(256, '\0'));
    QTest::newRow("256 bytes zeroed") << QList<ImageFile>{{"Aster104.bin", zeroed}}
                                      << device("p", "Aster104", "V1.00.06") << "";
    QByteArray flipped = asterChecked.bytes;
    flipped[0x100] = static_cast<char>(flipped.at(0x100) ^ 0x08);
    QTest::newRow("one bit flipped") << QList<ImageFile>{{"Aster104.bin", flipped}}
                                     << device("p", "Aster104", "V1.00.06") << "";
    // A receiver of the 256K layout still reads the plain model image.
    QTest::newRow("256K receiver reads cable image")
        << QList<ImageFile>{asterNew} << device("p", "Aster104", "V1.00.06", 1) << "V1.00.10";
    const QByteArray breeze = "CHIPA,01,KB,VL,Breeze84W,";
    // A receiver of the 512K layout reads the "_Dongle" image and offers V1.00.10, not the plain
    // image's V1.00.07.
    QTest::newRow("512K receiver reads dongle image")
        << QList<ImageFile>{{"Breeze84W.bin", binImage(true, breeze + "V1.00.07")},
                            {"Breeze84W_Dongle.bin", binImage(true, breeze + "V1.00.10")}}
        << device("p", "Breeze84W", "V1.00.06", 1) << "V1.00.10";
    // The plain image is newer, but a 512K receiver does not take it.
    QTest::newRow("512K receiver without dongle image")
        << QList<ImageFile>{{"Breeze84W.bin", binImage(true, breeze + "V1.00.10")}}
        << device("p", "Breeze84W", "V1.00.06", 1) << "";
    QTest::newRow("model without a row") << QList<ImageFile>{{"Nomad60.bin",
                                                              binImage(false, "CHIPA,01,KB,VL,Nomad60,V1.00.10")}}
                                         << device("p", "Nomad60", "V1.00.06") << "";
    QTest::newRow("ufw newer") << QList<ImageFile>{{"Quartz68HE.ufw", ufwImage("Quartz68HE", "V105")}}
                               << device("p", "Quartz68HE", "V100") << "V105";
    // Unlike the chip field, the ufw product name must match in case.
    QTest::newRow("ufw product in other case") << QList<ImageFile>{{"Quartz68HE.ufw", ufwImage("quartz68HE", "V105")}}
                                               << device("p", "Quartz68HE", "V100") << "";
    QByteArray corrupt = ufwImage("Quartz68HE", "V105");
    // Flipping every bit of the last byte breaks the image's check.
    corrupt[corrupt.size() - 1] = static_cast<char>(corrupt.at(corrupt.size() - 1) ^ 0xff);
    QTest::newRow("ufw corrupt") << QList<ImageFile>{{"Quartz68HE.ufw", corrupt}} << device("p", "Quartz68HE", "V100")
                                 << "";
}

void TestFirmwareImageChecker::offersOnlyNewerMatchingImages()
{
    QFETCH(QList<ImageFile>, images);
    QFETCH(hidStructInfoAll, device);
    QFETCH(QString, offered);
    QTemporaryDir folder;
    for (const ImageFile &image : images)
        QVERIFY(writeFile(folder.path() + "/" + image.name, image.bytes));
    // Taken before the checker runs, so anything it leaves in the temporary folder shows up as a
    // difference.
    const QStringList temporaryBefore = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const FirmwareImageChecker checker(m_calls, folder.path() + "/");
    QString version;
    // The result is true exactly when a version is expected, and only then is the version
    // compared.
    QCOMPARE(checker.checkFirmwareImage(device, &version), !offered.isEmpty());
    if (!offered.isEmpty())
        QCOMPARE(version, offered);
    // The extracted copy went with its temporary folder, whatever the outcome.
    QCOMPARE(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), temporaryBefore);
}

void TestFirmwareImageChecker::absentLibraryEntryIsNeverCalled()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.path() + "/Quartz68HE.ufw", ufwImage("Quartz68HE", "V105")));
    UfwLibraryCalls calls = m_calls;
    // A copy with one entry point cleared; m_calls stays complete for the last check.
    calls.getUfwCrc = nullptr;
    const FirmwareImageChecker checker(calls, folder.path() + "/");
    QString version;
    QVERIFY(!checker.checkFirmwareImage(device("p", "Quartz68HE", "V100"), &version));
    const QString image = folder.path() + "/Quartz68HE.ufw";
    QVERIFY(checker.loadUfwFile(image, "Quartz68HE") != JL_OK);
    // With the full set the same file loads, so the failures above come from the missing entry
    // alone.
    QCOMPARE(FirmwareImageChecker(m_calls, folder.path() + "/").loadUfwFile(image, "Quartz68HE"), int(JL_OK));
}

QTEST_GUILESS_MAIN(TestFirmwareImageChecker)
#include "tst_FirmwareImageChecker.moc"
