#pragma once

#include <QString>
#include <QtTest>

// The names a rename field is tried with: "name" and whether it is "stored" (as typed) or refused
// as blank.
namespace EnteredNameRows {

inline void add()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("spaces") << QString("   ") << false;
    QTest::newRow("ideographic spaces") << QString(2, QChar(0x3000)) << false;
    QTest::newRow("letter in spaces, as typed") << QString("  x  ") << true;
    QTest::newRow("letters and CJK") << QString::fromUtf8("Spiel \xE9\x85\x8D\xE7\xBD\xAE") << true;
}

} // namespace EnteredNameRows
