/*
 * Table-driven checks of the xmlstore helpers that fill fixed-size C fields and validate raw
 * values. Each test function takes its rows from the matching _data function. Each row is checked
 * on its own, against buffers prefilled with a marker, so overruns and untouched outputs show up.
 * The cases cover cuts at UTF-8 character boundaries, path length limits, integer lists with
 * missing or bad entries, and values outside the one-byte range.
 */
#include "sdk/store/XmlFields.h"

#include <QtTest>

#include <cstring>

using namespace xmlstore;

class XmlFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void copyFieldCutsAtCharacterBoundary_data();
    void copyFieldCutsAtCharacterBoundary();
    void pathsAreBoundedAndNotEmpty_data();
    void pathsAreBoundedAndNotEmpty();
    void intListsFillMissingWithZero_data();
    void intListsFillMissingWithZero();
    void byteValuesAreHeldToOneByte_data();
    void byteValuesAreHeldToOneByte();
};

void XmlFieldsTest::copyFieldCutsAtCharacterBoundary_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("fits") << QByteArray("abc") << 4 << QByteArray("abc");
    // A four-byte field holds three bytes of text plus the terminator.
    QTest::newRow("fills the field") << QByteArray("abcd") << 4 << QByteArray("abc");
    // The two-byte sequence would need bytes 3 and 4, but only 3 bytes of text fit, so it is
    // dropped whole rather than split.
    QTest::newRow("two-byte split") << QByteArray("ab\xC3\xA9") << 4 << QByteArray("ab");
    QTest::newRow("two-byte whole") << QByteArray("a\xC3\xA9z") << 4 << QByteArray("a\xC3\xA9");
    // Only two bytes of text fit, so the three-byte sequence after "a" is dropped whole.
    QTest::newRow("three-byte split") << QByteArray("a\xE4\xB8\xAD") << 3 << QByteArray("a");
    // The four-byte sequence needs all of a five-byte field, so a four-byte field keeps nothing.
    QTest::newRow("four-byte split") << QByteArray("\xF0\x9F\x98\x80x") << 4 << QByteArray("");
    QTest::newRow("four-byte whole") << QByteArray("\xF0\x9F\x98\x80x") << 5 << QByteArray("\xF0\x9F\x98\x80");
    // Bytes that do not form a valid sequence are counted one byte per character, so three of them
    // fit.
    QTest::newRow("latin-1 bytes are single characters") << QByteArray("ab\xE9\xE9") << 4 << QByteArray("ab\xE9");
    // Continuation bytes with no lead byte are also kept one by one, up to the three-byte limit.
    QTest::newRow("stray continuation bytes") << QByteArray("\x80\x80\x80\x80\x80") << 4 << QByteArray("\x80\x80\x80");
    // A one-byte field has room only for the terminator.
    QTest::newRow("one-byte field") << QByteArray("abc") << 1 << QByteArray("");
}

void XmlFieldsTest::copyFieldCutsAtCharacterBoundary()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fieldSize);
    QFETCH(QByteArray, expected);

    // Eight guard bytes past the field reveal any write beyond fieldSize.
    QByteArray field(fieldSize + 8, '#');
    const std::size_t length = copyField(field.data(), std::size_t(fieldSize), text.constData());
    // copyField returns the full source length, not the number of bytes copied, so a caller can
    // tell the text was cut. For example, "abcd" into 4 returns 4 but keeps "abc".
    QCOMPARE(length, std::size_t(text.size()));
    // Reading the field as a C string also shows the terminator was written inside the field.
    QCOMPARE(QByteArray(field.constData()), expected);
    // Nothing beyond the field is touched.
    QCOMPARE(field.mid(fieldSize), QByteArray(8, '#'));
}

void XmlFieldsTest::pathsAreBoundedAndNotEmpty_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("255 bytes") << QByteArray(255, 'a') << true;
    // One byte more than the accepted 255 is refused.
    QTest::newRow("256 bytes") << QByteArray(256, 'a') << false;
    QTest::newRow("ordinary") << QByteArray("/tmp/a.xml") << true;
}

void XmlFieldsTest::pathsAreBoundedAndNotEmpty()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, valid);
    QCOMPARE(isValidPath(path.constData()), valid);
    // A null path is refused in every row.
    QVERIFY(!isValidPath(nullptr));
}

void XmlFieldsTest::intListsFillMissingWithZero_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("full") << QByteArray("15,36,36,15") << QVector<int>{15, 36, 36, 15};
    QTest::newRow("short") << QByteArray("7") << QVector<int>{7, 0, 0, 0};
    QTest::newRow("empty") << QByteArray("") << QVector<int>{0, 0, 0, 0};
    // A non-numeric entry reads as 0, and entries past the requested count are ignored.
    QTest::newRow("bad entry") << QByteArray("1,x,-3,4,9") << QVector<int>{1, 0, -3, 4};
}

void XmlFieldsTest::intListsFillMissingWithZero()
{
    QFETCH(QByteArray, text);
    QFETCH(QVector<int>, expected);
    // Prefilled with 9, so every 0 in the expected rows proves the slot was written.
    int32_t values[4] = {9, 9, 9, 9};
    parseIntList(text.constData(), values, 4);
    QCOMPARE((QVector<int>{values[0], values[1], values[2], values[3]}), expected);
    // Only the full list is joined back. It must reproduce the text exactly, with comma separators
    // and no spaces.
    if (text == "15,36,36,15")
        QCOMPARE(QByteArray(joinIntList(values, 4).c_str()), text);
}

void XmlFieldsTest::byteValuesAreHeldToOneByte_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("isByte");
    QTest::addColumn<int>("clamped");
    QTest::newRow("zero") << qint64(0) << true << 0;
    QTest::newRow("top") << qint64(255) << true << 255;
    QTest::newRow("just over") << qint64(256) << false << 255;
    // Cut to one byte, 300 becomes 44 (300 - 256). Clamping gives 255 instead.
    QTest::newRow("plays as 44 when cut") << qint64(300) << false << 255;
    QTest::newRow("negative") << qint64(-1) << false << 0;
    // isByteValue takes the 64-bit value. clampToByte takes int32, and every row fits int32, so
    // the cast is exact.
    QTest::newRow("int32 low") << qint64(INT32_MIN) << false << 0;
    QTest::newRow("int32 high") << qint64(INT32_MAX) << false << 255;
}

void XmlFieldsTest::byteValuesAreHeldToOneByte()
{
    QFETCH(qint64, value);
    QFETCH(bool, isByte);
    QFETCH(int, clamped);
    QCOMPARE(isByteValue(value), isByte);
    QCOMPARE(clampToByte(int32_t(value)), clamped);
}

QTEST_APPLESS_MAIN(XmlFieldsTest)
#include "XmlFieldsTest.moc"
