/*
 * Checks the three placement helpers against fixed numbers. keptInside moves a wanted rectangle so
 * that it lies within an available area. centredOver centres a size over an owner rectangle and
 * then keeps the result inside the area. deviceSafeArea shrinks a logical area so that windows
 * rounded to device pixels stay on the screen. Each test reads its cases from a _data table, and
 * the area 0,30 1366x738 recurs in the first two; deviceSafeArea is also checked by a brute-force
 * search over device sizes.
 */
#include "widgets/PopupPlacement.h"

#include <QtTest>

class tst_PopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void keptInside_data();
    void keptInside();
    void centredOver_data();
    void centredOver();
    void deviceSafeArea_data();
    void deviceSafeArea();
};

void tst_PopupPlacement::keptInside_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QPoint>("placed");
    // The area is a 1366x768 screen less a 30-pixel panel at the top.
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
    // The right edge 900 + 1050 = 1950 passes 1366, so x becomes 1366 - 1050 = 316; the bottom
    // edge 645 fits, so y stays at 300.
    QTest::newRow("off the right edge") << QRect(900, 300, 1050, 345) << QPoint(316, 300);
    QTest::newRow("off the bottom") << QRect(100, 700, 300, 200) << QPoint(100, 568);
    QTest::newRow("above the panel") << QRect(100, 0, 300, 200) << QPoint(100, 30);
    QTest::newRow("off the left edge") << QRect(-40, 100, 300, 200) << QPoint(0, 100);
    QTest::newRow("touching the right edge") << QRect(1066, 100, 300, 200) << QPoint(1066, 100);
    // When the width exceeds the area, the left edge wins and x is 0.
    QTest::newRow("wider than the area") << QRect(200, 100, 1500, 200) << QPoint(0, 100);
}

void tst_PopupPlacement::keptInside()
{
    QFETCH(QRect, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(PopupPlacement::keptInside(wanted, QRect(0, 30, 1366, 738)), placed);
}

void tst_PopupPlacement::centredOver_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("placed");
    // The same area as above.
    QTest::newRow("centred over the owner") << QRect(100, 50, 1280, 715) << QSize(640, 460) << QPoint(420, 177);
    // The expected points match a halved difference cut toward zero: (100 - 201) / 2 is -50,
    // giving 250, and (100 - 101) / 2 is 0, giving 300. In the row above, 100 + 640 / 2 = 420 and
    // 50 + 255 / 2 = 177.
    QTest::newRow("larger than the owner") << QRect(300, 300, 100, 100) << QSize(201, 101) << QPoint(250, 300);
    // Centring gives 1000 - 137 = 863 and 100 - 130 = -30; the right edge 1503 then pushes x back
    // to 726, and the panel pushes y down to 30.
    QTest::newRow("owner at the edge") << QRect(1000, 100, 366, 200) << QSize(640, 460) << QPoint(726, 30);
    QTest::newRow("larger than the area") << QRect(0, 30, 1366, 738) << QSize(1500, 800) << QPoint(0, 30);
}

void tst_PopupPlacement::centredOver()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QPoint, placed);
    QCOMPARE(PopupPlacement::centredOver(owner, size, QRect(0, 30, 1366, 738)), placed);
}

void tst_PopupPlacement::deviceSafeArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("safe");
    QTest::newRow("ratio 1") << QRect(0, 30, 1366, 738) << QPoint(0, 0) << 1.0 << QRect(0, 30, 1366, 738);
    // 911x512 logical pixels for 1366x768 device ones: 911 are 1367.
    QTest::newRow("1366x768 at 1.5") << QRect(0, 0, 911, 512) << QPoint(0, 0) << 1.5 << QRect(0, 0, 910, 511);
    QTest::newRow("1920x1080 at 1.5") << QRect(0, 0, 1280, 720) << QPoint(0, 0) << 1.5 << QRect(0, 0, 1279, 719);
    // 683 logical pixels may stand for 1365 device ones.
    QTest::newRow("odd width at 2") << QRect(0, 0, 683, 384) << QPoint(0, 0) << 2.0 << QRect(0, 0, 682, 383);
    // A second screen right of the first, with a 30-pixel panel: its origin keeps its device value.
    QTest::newRow("panel on a second screen at 1.5")
        << QRect(1366, 20, 911, 492) << QPoint(1366, 0) << 1.5 << QRect(1366, 20, 910, 491);
}

void tst_PopupPlacement::deviceSafeArea()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, origin);
    QFETCH(qreal, ratio);
    QFETCH(QRect, safe);
    QCOMPARE(PopupPlacement::deviceSafeArea(available, origin, ratio), safe);
    // Whatever device pixels lie behind the area, a window anywhere inside the safe part, its
    // position and size each rounded to device pixels as Qt rounds them, stays inside them.
    const auto fitsEveryDeviceArea = [ratio](int start, int length, int first, int end) {
        // The real device values are not known, so the loop tries every device start and length
        // below 3000 that rounds to the given logical start and length.
        for (int deviceStart = 0; deviceStart < 3000; ++deviceStart) {
            if (qRound(deviceStart / ratio) != start)
                continue;
            for (int deviceLength = 0; deviceLength < 3000; ++deviceLength) {
                if (qRound(deviceLength / ratio) != length)
                    continue;
                for (int position = first; position < end; ++position) {
                    const int near = qRound(position * ratio);
                    // Position and size are rounded apart, so together they can overshoot. At
                    // ratio 1.5 with end 512, position 1 rounds to 2 and the remaining 511 round
                    // to 767, reaching 769, past the 768 device pixels. This is why the safe part
                    // is one logical pixel shorter.
                    if (near < deviceStart || near + qRound((end - position) * ratio) > deviceStart + deviceLength)
                        return false;
                }
            }
        }
        return true;
    };
    QVERIFY(fitsEveryDeviceArea(available.x() - origin.x(), available.width(), safe.x() - origin.x(),
                                safe.x() + safe.width() - origin.x()));
    QVERIFY(fitsEveryDeviceArea(available.y() - origin.y(), available.height(), safe.y() - origin.y(),
                                safe.y() + safe.height() - origin.y()));
}

QTEST_APPLESS_MAIN(tst_PopupPlacement)
#include "tst_PopupPlacement.moc"
