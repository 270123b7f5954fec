/*
 * Checks EnteredName::isBlank against a table. A null or empty name, or one made only of
 * whitespace (including no-break and ideographic spaces), counts as blank. Any other character,
 * even a dot or a zero, makes it a name.
 */
#include "app/EnteredName.h"

#include <QtTest>

// Which typed names count as no name at all.
class tst_EnteredName : public QObject
{
    Q_OBJECT

private slots:
    void isBlank_data();
    void isBlank();
};

void tst_EnteredName::isBlank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blank");
    QTest::newRow("null") << QString() << true;
    QTest::newRow("empty") << QString("") << true;
    QTest::newRow("spaces") << QString("   ") << true;
    QTest::newRow("tab and line break") << QString("\t\n") << true;
    QTest::newRow("no-break space") << QString(QChar(0x00A0)) << true;
    // QString(int, QChar) repeats the character, giving two U+3000 spaces.
    QTest::newRow("ideographic spaces") << QString(2, QChar(0x3000)) << true;
    QTest::newRow("letter in spaces") << QString("  x  ") << false;
    QTest::newRow("dot") << QString(".") << false;
    QTest::newRow("zero") << QString("0") << false;
    QTest::newRow("CJK") << QString(QChar(0x5B8F)) << false;
}

void tst_EnteredName::isBlank()
{
    QFETCH(QString, name);
    QFETCH(bool, blank);
    QCOMPARE(EnteredName::isBlank(name), blank);
}

QTEST_APPLESS_MAIN(tst_EnteredName)
#include "tst_EnteredName.moc"
