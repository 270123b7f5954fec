#include "widgets/PopupPlacement.h"

#include <QtTest>

class tst_PopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void keptInside_data();
    void keptInside();
};

void tst_PopupPlacement::keptInside_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QPoint>("placed");
    // The area is a 1366x768 screen less a 30-pixel panel at the top.
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
    QTest::newRow("off the right edge") << QRect(900, 300, 1050, 345) << QPoint(316, 300);
    QTest::newRow("off the bottom") << QRect(100, 700, 300, 200) << QPoint(100, 568);
    QTest::newRow("above the panel") << QRect(100, 0, 300, 200) << QPoint(100, 30);
    QTest::newRow("off the left edge") << QRect(-40, 100, 300, 200) << QPoint(0, 100);
    QTest::newRow("touching the right edge") << QRect(1066, 100, 300, 200) << QPoint(1066, 100);
    QTest::newRow("wider than the area") << QRect(200, 100, 1500, 200) << QPoint(0, 100);
}

void tst_PopupPlacement::keptInside()
{
    QFETCH(QRect, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(PopupPlacement::keptInside(wanted, QRect(0, 30, 1366, 738)), placed);
}

QTEST_APPLESS_MAIN(tst_PopupPlacement)
#include "tst_PopupPlacement.moc"
