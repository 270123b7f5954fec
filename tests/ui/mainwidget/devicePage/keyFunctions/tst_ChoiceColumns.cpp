/*
 * Table-driven tests for ChoiceColumns. columnsThatFit picks how many columns of choices fit a
 * given room, from each design row's choice widths and a 6-pixel gap. places lays rows of given
 * lengths onto a grid of (column, grid row) points. A row longer than the column count wraps under
 * itself, each row starts on a fresh grid row, and a column's width is the widest choice falling
 * in it across all rows.
 */
#include "ui/mainwidget/devicePage/keyFunctions/ChoiceColumns.h"

#include <QtTest>

// Choices in as many columns as the room holds, each design row's choices kept together.
class tst_ChoiceColumns : public QObject
{
    Q_OBJECT

private slots:
    void columnsThatFit_data();
    void columnsThatFit();
    void places_data();
    void places();
};

using Rows = QVector<QVector<int>>;
using Places = QVector<QVector<QPoint>>;

void tst_ChoiceColumns::columnsThatFit_data()
{
    QTest::addColumn<Rows>("widths");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("columns");
    const Rows rows{{100}, {80, 90}, {120, 150, 140}, {200, 210}};
    // Widest per column with three: 200, 210, 140, and 6 between them.
    QTest::newRow("three fit exactly") << rows << 200 + 210 + 140 + 12 << 3;
    // Three columns need 200 + 210 + 140 + 2 × 6 = 562; with 561 the result drops to two.
    QTest::newRow("one pixel short: two") << rows << 200 + 210 + 140 + 11 << 2;
    // With two the third of a row goes under its first: 200 and 210.
    QTest::newRow("two fit exactly") << rows << 200 + 210 + 6 << 2;
    // 415 is one pixel short of the 416 that two columns need, so a single column is used.
    QTest::newRow("below two: one") << rows << 200 + 210 + 5 << 1;
    QTest::newRow("never fewer than one") << rows << 10 << 1;
    // The longest row holds two choices, so even 1000 pixels give only two columns.
    QTest::newRow("no more than the longest row") << Rows{{50, 50}, {50}} << 1000 << 2;
    // With no rows the result still falls back to one column.
    QTest::newRow("no rows") << Rows() << 100 << 1;
}

void tst_ChoiceColumns::columnsThatFit()
{
    QFETCH(Rows, widths);
    QFETCH(int, room);
    QFETCH(int, columns);
    // 6 is the gap between columns that the sums in the data rows assume.
    QCOMPARE(ChoiceColumns::columnsThatFit(widths, room, 6), columns);
}

void tst_ChoiceColumns::places_data()
{
    QTest::addColumn<QVector<int>>("lengths");
    QTest::addColumn<int>("columns");
    QTest::addColumn<Places>("expected");
    QTest::newRow("rows as long as the columns stay")
        << QVector<int>{3, 2} << 3 << Places{{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}}};
    // With two columns the three-choice row spans grid rows 1 and 2, its third choice back in
    // column 0, and the next row starts at grid row 3.
    QTest::newRow("a longer row goes on below")
        << QVector<int>{1, 3, 2} << 2 << Places{{{0, 0}}, {{0, 1}, {1, 1}, {0, 2}}, {{0, 3}, {1, 3}}};
    QTest::newRow("one column") << QVector<int>{2, 1} << 1 << Places{{{0, 0}, {0, 1}}, {{0, 2}}};
    // The empty row gets an empty list of points, and the third row takes grid row 1, right after
    // the first.
    QTest::newRow("an empty row takes no grid row") << QVector<int>{1, 0, 1} << 2 << Places{{{0, 0}}, {}, {{0, 1}}};
}

void tst_ChoiceColumns::places()
{
    QFETCH(QVector<int>, lengths);
    QFETCH(int, columns);
    QFETCH(Places, expected);
    QCOMPARE(ChoiceColumns::places(lengths, columns), expected);
}

QTEST_GUILESS_MAIN(tst_ChoiceColumns)
#include "tst_ChoiceColumns.moc"
