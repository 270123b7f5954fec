/*
 * Checks the TravelScale functions with worked numbers, then DSensitivityShowWidget, which each
 * test paints offscreen with grab(); every paint emits sigCurrentStrengthNumBack with the mark's
 * step as its second value. The numbers follow one rule: pitch is the draw height divided by the
 * step count n, rounded down. The boundaries sit at 5 + i × pitch for i from 1 to n - 1, so a
 * height of 140 and 41 steps give pitch 3 and boundaries 8 to 125. The widget tests call layOut
 * first, since every step and pixel depends on it.
 */
#include "resources/VorlanResources.h"
#include "ui/mainwidget/devicePage/magnetic/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/magnetic/TravelScale.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The display as the trigger tab lays it out: a 168 x 140 area with a 38-pixel bar.
void layOut(DSensitivityShowWidget &display, int n)
{
    // The widget is 10 pixels taller than its draw area, so a drag to y 149 lands below the bar.
    display.resize(168, 150);
    display.setDrawArea(168, 140);
    display.setStepCount(n);
    display.setBarWidth(38);
}

// A move with a button held, as a drag delivers it.
void dragTo(QWidget &widget, const QPoint &position)
{
    // A move event has no button of its own; the held right button goes in the buttons mask.
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

int lastReportedStep(const QSignalSpy &spy)
{
    // -1 when no paint has reported yet, a value no step can take.
    return spy.isEmpty() ? -1 : spy.last().at(1).toInt();
}

} // namespace

// The travel display: its geometry and snapping, its fill, and the report of every paint.
class tst_DSensitivityShowWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void snapping_data();
    void snapping();
    void labelPlace_data();
    void labelPlace();
    void fadeAndMillimetres();
    void everyPaintReportsTheMark();
    void pressAndDragMoveTheMark();
    void lastSegmentIsTransparentAndFillFades();
    void withoutMaximumTravelNothingIsReported();
};

void tst_DSensitivityShowWidget::initTestCase()
{
    initVorlanResources();
}

void tst_DSensitivityShowWidget::geometry_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("firstTick");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<int>("tickCount");
    // 41 steps give 40 boundaries, from 8 to 5 + 40 × 3 = 125.
    QTest::newRow("maximum travel 40") << 140 << 41 << 3 << 8 << 125 << 40;
    QTest::newRow("maximum travel 39") << 140 << 40 << 3 << 8 << 122 << 39;
    // 140 / 10 = 14, so the boundaries run from 19 to 131.
    QTest::newRow("construction's ten steps") << 140 << 10 << 14 << 19 << 131 << 9;
    QTest::newRow("two steps, one boundary") << 140 << 2 << 70 << 75 << 75 << 1;
    // A single step fills the whole height and leaves no boundary.
    QTest::newRow("one step, no boundary") << 140 << 1 << 140 << -1 << -1 << 0;
}

void tst_DSensitivityShowWidget::geometry()
{
    QFETCH(int, height);
    QFETCH(int, n);
    QFETCH(int, pitch);
    QFETCH(int, firstTick);
    QFETCH(int, lastTick);
    QFETCH(int, tickCount);
    QCOMPARE(TravelScale::pitch(height, n), pitch);
    const QVector<int> ticks = TravelScale::ticks(height, n);
    QCOMPARE(ticks.size(), tickCount);
    if (tickCount > 0) {
        QCOMPARE(ticks.first(), firstTick);
        QCOMPARE(ticks.last(), lastTick);
    }
    // Each half is taken on its own: 50 - 19, not (100 - 39) / 2.
    QCOMPARE(TravelScale::barLeft(100, 39), 31);
    // 168 / 2 - 38 / 2 = 84 - 19 = 65.
    QCOMPARE(TravelScale::barLeft(168, 38), 65);
}

void tst_DSensitivityShowWidget::snapping_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("snappedY");
    // Boundaries are 8, 11, 14 and so on, with step i at 5 + i × 3; y 9 is 1 from 8 and 2 from 11.
    QTest::newRow("nearer the first tick") << 140 << 41 << 9 << 1 << 8;
    QTest::newRow("nearer the second tick") << 140 << 41 << 10 << 2 << 11;
    // Outside the bar the nearest end wins: step 1 above it, step 40 below it.
    QTest::newRow("above the bar") << 140 << 41 << 0 << 1 << 8;
    QTest::newRow("below the bar") << 140 << 41 << 400 << 40 << 125;
    QTest::newRow("on the last tick") << 140 << 41 << 125 << 40 << 125;
    // 65 = 5 + 20 × 3, exactly step 20.
    QTest::newRow("on the middle tick") << 140 << 41 << 65 << 20 << 65;
    // Ticks 4 apart (9, 13, ...): halfway takes the lower boundary, the larger step.
    QTest::newRow("halfway") << 40 << 10 << 11 << 2 << 13;
    // 10 is 1 from 9 and 3 from 13.
    QTest::newRow("just above halfway") << 40 << 10 << 10 << 1 << 9;
}

void tst_DSensitivityShowWidget::snapping()
{
    QFETCH(int, height);
    QFETCH(int, n);
    QFETCH(int, y);
    QFETCH(int, step);
    QFETCH(int, snappedY);
    const TravelScale::Snap snap = TravelScale::snap(TravelScale::ticks(height, n), y);
    QCOMPARE(snap.step, step);
    QCOMPARE(snap.y, snappedY);
}

void tst_DSensitivityShowWidget::labelPlace_data()
{
    QTest::addColumn<QVector<QRect>>("keepClear");
    QTest::addColumn<int>("left");
    // The arrow covers x 110 to 123 and y 30 to 69.
    const QRect arrow(110, 30, 14, 40);
    // The label is wanted at 100,60 35x15, 3 pixels from what it passes.
    QTest::newRow("nothing to keep clear of") << QVector<QRect>() << 100;
    // The label's rows, y 60 to 74, meet the arrow, so it moves to the arrow's right edge plus 3:
    // 110 + 14 + 3 = 127.
    QTest::newRow("beside an arrow: past it") << QVector<QRect>{arrow} << 127;
    // Ending at y 58, this arrow leaves the label's rows free; the 3-pixel gap is kept only
    // sideways.
    QTest::newRow("an arrow above: stays") << QVector<QRect>{QRect(110, 30, 14, 29)} << 100;
    QTest::newRow("touching the arrow's last row: past it") << QVector<QRect>{QRect(110, 30, 14, 31)} << 127;
    // At 127 the label reaches x 161 and meets the second rect at x 140, so it moves again, to 140
    // + 5 + 3 = 148; at 100 it was clear of that rect.
    QTest::newRow("past the arrow onto another: past both") << QVector<QRect>{arrow, QRect(140, 50, 5, 30)} << 148;
    // The result does not depend on the order of the list.
    QTest::newRow("listed in the other order") << QVector<QRect>{QRect(140, 50, 5, 30), arrow} << 148;
}

void tst_DSensitivityShowWidget::labelPlace()
{
    QFETCH(QVector<QRect>, keepClear);
    QFETCH(int, left);
    // Only the left edge moves; the top and the size stay.
    QCOMPARE(TravelScale::labelPlace(QRect(100, 60, 35, 15), keepClear, 3), QRect(left, 60, 35, 15));
}

void tst_DSensitivityShowWidget::fadeAndMillimetres()
{
    const struct
    {
        // The colour component, the step count, and how much the component falls per segment.
        int component, n, decrement;
    } fades[] = {{255, 41, 3}, {143, 41, 1}, {31, 41, 0}, {255, 10, 12}, {143, 10, 7}, {31, 10, 1}, {255, 0, 0}};
    for (const auto &fade : fades)
        QCOMPARE(TravelScale::fadeDecrement(fade.component, fade.n), fade.decrement);
    // Tenths of a millimetre, shown with one decimal.
    QCOMPARE(TravelScale::millimetres(5), QString("0.5mm"));
    QCOMPARE(TravelScale::millimetres(20), QString("2.0mm"));
    QCOMPARE(TravelScale::millimetres(25), QString("2.5mm"));
}

void tst_DSensitivityShowWidget::everyPaintReportsTheMark()
{
    DSensitivityShowWidget display;
    layOut(display, 41);
    display.setCenterMark(20);
    // 5 + 20 × 3 = 65.
    QCOMPARE(display.centerY(), 65);
    QSignalSpy reports(&display, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    // grab() paints once, and that paint emits the report.
    display.grab();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), QVariantList({1, 20}));
    // Nothing changed: the next paint still reports.
    display.grab();
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.last(), QVariantList({1, 20}));

    // A step outside the boundaries is held at the first or the last one.
    display.setCenterMark(41);
    display.grab();
    QCOMPARE(lastReportedStep(reports), 40);
    display.setCenterMark(0);
    display.grab();
    QCOMPARE(lastReportedStep(reports), 1);
}

void tst_DSensitivityShowWidget::pressAndDragMoveTheMark()
{
    DSensitivityShowWidget display;
    layOut(display, 41);
    QSignalSpy reports(&display, &DSensitivityShowWidget::sigCurrentStrengthNumBack);

    // The press alone places the mark: y 0 is above the bar, so step 1, and x 3 shows that the
    // press counts even away from the bar.
    QTest::mousePress(&display, Qt::RightButton, {}, QPoint(3, 0));
    display.grab();
    QCOMPARE(lastReportedStep(reports), 1);
    // y 66 is nearest to 65, which is step 20.
    dragTo(display, QPoint(120, 66));
    display.grab();
    QCOMPARE(lastReportedStep(reports), 20);
    // y 149, below the 140-high draw area, gives the last step.
    dragTo(display, QPoint(120, 149));
    display.grab();
    QCOMPARE(lastReportedStep(reports), 40);
    QTest::mouseRelease(&display, Qt::RightButton, {}, QPoint(120, 149));
    // After the release a move no longer drags.
    dragTo(display, QPoint(120, 20));
    display.grab();
    QCOMPARE(lastReportedStep(reports), 40);
}

void tst_DSensitivityShowWidget::lastSegmentIsTransparentAndFillFades()
{
    DSensitivityShowWidget display;
    layOut(display, 10);
    display.setCenterMark(1);
    const QColor segment(92, 92, 126);
    const QColor background(26, 27, 49);
    // Pitch 14, segments 12 high from y 5; x 70 is inside the bar, clear of the mark.
    const auto pixel = [&](int segmentIndex) {
        return display.grab().toImage().pixelColor(70, 5 + segmentIndex * 14 + 6);
    };
    // With ten steps, segments 0 to 8 are drawn; the tenth, index 9, shows the background.
    QCOMPARE(pixel(8), segment);
    QCOMPARE(pixel(9), background);

    display.setLiveTravel(3);
    // Live travel 3 fills segments 0 to 2: full colour at 0, then lower per segment by the n = 10
    // decrements 12, 7 and 1.
    QCOMPARE(pixel(0), QColor(255, 143, 31));
    QCOMPARE(pixel(1), QColor(255 - 12, 143 - 7, 31 - 1));
    QCOMPARE(pixel(2), QColor(255 - 24, 143 - 14, 31 - 2));
    // Segment 3 keeps the plain colour.
    QCOMPARE(pixel(3), segment);
    // Hidden live travel draws no fill, and a live travel of 0 draws none either.
    display.setLiveTravelVisible(false);
    QCOMPARE(pixel(0), segment);
    display.setLiveTravelVisible(true);
    display.setLiveTravel(0);
    QCOMPARE(pixel(0), segment);
    // A travel beyond the bar fills the bar and no more.
    display.setLiveTravel(50);
    // 50 fills only up to segment 8, the last drawn one: 255 - 8 × 12 = 159, 143 - 8 × 7 = 87, 31
    // - 8 × 1 = 23.
    QCOMPARE(pixel(8), QColor(255 - 96, 143 - 56, 31 - 8));
}

void tst_DSensitivityShowWidget::withoutMaximumTravelNothingIsReported()
{
    DSensitivityShowWidget display;
    // One step, so no boundaries.
    layOut(display, 1);
    // Both marks are set before the spy exists, so only the press and the paint can be heard.
    display.setCenterMark(0);
    display.setCenterMark(1);
    QSignalSpy reports(&display, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    QTest::mousePress(&display, Qt::LeftButton, {}, QPoint(80, 60));
    display.grab();
    // Without boundaries there is no step to report, so neither the press nor the paint emits.
    QVERIFY(reports.isEmpty());
}

QTEST_MAIN(tst_DSensitivityShowWidget)
#include "tst_DSensitivityShowWidget.moc"
