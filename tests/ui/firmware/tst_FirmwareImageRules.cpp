/*
 * Qt Test cases for the FirmwareImageRules helpers: comparing version texts, reading identity
 * fields from a window of image bytes, storing a new version into a device record, choosing the
 * text for an upgrade library error code, and finding the path at which an upgraded keyboard came
 * back. Each `_data` function feeds rows to the slot of the same stem, and `listed` builds the
 * device records those rows need.
 */
#include "ui/firmware/FirmwareImageRules.h"

#include <QtTest>

#include <cstring>

using namespace FirmwareImageRules;

Q_DECLARE_METATYPE(hidStructInfoAll)

class TestFirmwareImageRules : public QObject
{
    Q_OBJECT

private slots:
    void compareFoldsOnlyLatinLetters_data();
    void compareFoldsOnlyLatinLetters();
    void identityFieldsFromWindow();
    void newVersionStaysTerminated();
    void errorTexts_data();
    void errorTexts();
    void upgradedKeyboardIsBackWithNewVersion_data();
    void upgradedKeyboardIsBackWithNewVersion();
};

namespace {
// Builds a zeroed device record from test strings; qstrncpy cuts each string to its array and
// always terminates it, so the record's text fields are valid C strings.
hidStructInfoAll listed(const char *path, const char *model, const char *version, int usbOrDongle = 0)
{
    hidStructInfoAll device{};
    qstrncpy(device.hidPath, path, sizeof(device.hidPath));
    qstrncpy(device.hidName, model, sizeof(device.hidName));
    qstrncpy(device.firmwareVersion, version, sizeof(device.firmwareVersion));
    device.usbOrDongle = usbOrDongle;
    return device;
}
} // namespace

void TestFirmwareImageRules::compareFoldsOnlyLatinLetters_data()
{
    // Each row gives two texts and the expected sign of compareText; the test checks both orders,
    // so every row also fixes the reversed result.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("sign");
    QTest::newRow("newer digit") << QByteArray("V1.00.10") << QByteArray("V1.00.06") << 1;
    QTest::newRow("equal") << QByteArray("V1.00.10") << QByteArray("V1.00.10") << 0;
    QTest::newRow("letter case") << QByteArray("v1.00.10") << QByteArray("V1.00.10") << 0;
    QTest::newRow("proper prefix smaller") << QByteArray("V1.00") << QByteArray("V1.00.1") << -1;
    QTest::newRow("empty smaller") << QByteArray() << QByteArray("V") << -1;
    // Bytes above 0x7F compare unsigned and are not folded.
    QTest::newRow("high byte larger") << QByteArray("\xc4") << QByteArray("z") << 1;
    // '[' is 0x5B and 'a' is 0x61, so -1 holds only when 'a' is not mapped down to 'A' (0x41),
    // which would sort below '['.
    QTest::newRow("no folding beyond Z") << QByteArray("[") << QByteArray("a") << -1;
}

void TestFirmwareImageRules::compareFoldsOnlyLatinLetters()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, sign);
    const int result = compareText(first, second);
    // (result > 0) - (result < 0) reduces any magnitude to -1, 0 or 1, so only the sign of
    // compareText matters.
    QCOMPARE((result > 0) - (result < 0), sign);
    const int reverse = compareText(second, first);
    QCOMPARE((reverse > 0) - (reverse < 0), -sign);
}

void TestFirmwareImageRules::identityFieldsFromWindow()
{
    // The zero bytes after the text end it. identityFields pads to six fields, so this five-field
    // text gives an empty sixth, and an empty identity gives six empty fields.
    QByteArray window(64, '\0');
    const QByteArray text = "CHIP,01,KB,VL,Aster104";
    window.replace(10, text.size(), text);
    const QList<QByteArray> fields = identityFields(identityText(window, 10));
    QCOMPARE(fields, QList<QByteArray>({"CHIP", "01", "KB", "VL", "Aster104", ""}));
    // A window that ends before the block reads as an empty identity.
    QCOMPARE(identityFields(identityText(window, 64)), QList<QByteArray>({"", "", "", "", "", ""}));
    // No NUL within 50 bytes: the text stops at the block's end.
    QCOMPARE(identityText(QByteArray(80, 'x'), 0).size(), identitySize);
}

void TestFirmwareImageRules::newVersionStaysTerminated()
{
    // Filling with 'x' leaves no zero byte anywhere, so a length of 63 shows that storeNewVersion
    // cuts the 100 characters and writes its own terminator inside the field.
    hidStructInfoAll device;
    std::memset(&device, 'x', sizeof(device));
    storeNewVersion(&device, QString(100, 'V'));
    QCOMPARE(qstrlen(device.newFirmwareVersion), 63u);
}

void TestFirmwareImageRules::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<QString>("text");
    // -5 in a query and -26 in an upgrade keep their own code. -10 keeps it only in an upgrade and
    // reads as -1 in a query. -7, -19 and positive codes all read as "Error -1".
    QTest::newRow("-5 query") << -5 << false << "Error -5";
    QTest::newRow("-26 upgrade") << -26 << true << "Error -26";
    QTest::newRow("-10 query") << -10 << false << "Error -1";
    QTest::newRow("-10 upgrade") << -10 << true << "Error -10";
    QTest::newRow("-7") << -7 << false << "Error -1";
    QTest::newRow("-19") << -19 << true << "Error -1";
    QTest::newRow("positive") << 3 << true << "Error -1";
}

void TestFirmwareImageRules::errorTexts()
{
    QFETCH(int, code);
    QFETCH(bool, upgrade);
    QFETCH(QString, text);
    QCOMPARE(jlErrorText(code, upgrade), text);
}

void TestFirmwareImageRules::upgradedKeyboardIsBackWithNewVersion_data()
{
    QTest::addColumn<QList<hidStructInfoAll>>("devices");
    QTest::addColumn<QString>("returned");
    // p9 is among the paths known at the start, so finding it with the new version does not count
    // as the upgraded keyboard's return.
    const hidStructInfoAll other = listed("p9", "Aster104", "V1.00.10"); // listed at the start
    QTest::newRow("still in its bootloader") << QList<hidStructInfoAll>{other} << QString();
    QTest::newRow("back with the old version")
        << QList<hidStructInfoAll>{listed("p1", "Aster104", "V1.00.06"), other} << QString();
    // The lowercase "v" still matches "V1.00.10", so the version test ignores letter case.
    QTest::newRow("back on its path") << QList<hidStructInfoAll>{listed("p1", "Aster104", "v1.00.10"), other} << "p1";
    QTest::newRow("back on a new path") << QList<hidStructInfoAll>{other, listed("p5", "Aster104", "V1.00.10")} << "p5";
    QTest::newRow("new path of another model")
        << QList<hidStructInfoAll>{listed("p5", "Ember84", "V1.00.10")} << QString();
    QTest::newRow("new path behind a receiver")
        << QList<hidStructInfoAll>{listed("p5", "Aster104", "V1.00.10", 1)} << QString();
}

void TestFirmwareImageRules::upgradedKeyboardIsBackWithNewVersion()
{
    QFETCH(QList<hidStructInfoAll>, devices);
    QFETCH(QString, returned);
    // Keyed by path like the program's device list. The upgraded keyboard was at p1 with V1.00.06,
    // and p1 and p9 were the paths known before it left.
    QMap<QString, hidStructInfoAll> map;
    for (const hidStructInfoAll &device : devices)
        map.insert(QString::fromLatin1(device.hidPath), device);
    const hidStructInfoAll upgraded = listed("p1", "Aster104", "V1.00.06");
    QCOMPARE(returnedDevicePath(map, upgraded, "V1.00.10", {"p1", "p9"}), returned);
}

QTEST_MAIN(TestFirmwareImageRules)
#include "tst_FirmwareImageRules.moc"
