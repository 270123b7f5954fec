/*
 * Tests for a timer bound to a widget. It stays active but stops ticking while the widget's window
 * is hidden or minimized, and resumes when the window is shown again. A timer stopped while out of
 * sight stays stopped, and one bound to a never-shown widget still ticks.
 */
#include "widgets/OnScreenTimer.h"

#include <QWidget>
#include <QtTest>

class TestOnScreenTimer : public QObject
{
    Q_OBJECT

private slots:
    void ticksOnlyWhileTheWindowIsOnScreen_data();
    void ticksOnlyWhileTheWindowIsOnScreen();
    void windowNeverShownStillTicks();
};

void TestOnScreenTimer::ticksOnlyWhileTheWindowIsOnScreen_data()
{
    QTest::addColumn<bool>("minimize");
    // The test runs twice: once hiding the window, once minimizing it.
    QTest::newRow("hidden to the tray") << false;
    QTest::newRow("minimized") << true;
}

void TestOnScreenTimer::ticksOnlyWhileTheWindowIsOnScreen()
{
    QFETCH(bool, minimize);
    QWidget window;
    auto *label = new QWidget(&window);
    window.show();
    OnScreenTimer timer(20, label);
    int ticks = 0;
    connect(&timer, &OnScreenTimer::timeout, this, [&] { ++ticks; });

    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);

    if (minimize)
        window.showMinimized();
    else
        window.hide();
    // isActive() reflects start/stop, while isTicking() is false whenever the window is out of
    // sight.
    QVERIFY(timer.isActive());
    QVERIFY(!timer.isTicking());
    const int paused = ticks;
    // 100 ms covers five 20 ms intervals, so any tick while hidden would change the count.
    QTest::qWait(100);
    QCOMPARE(ticks, paused);

    window.showNormal();
    QVERIFY(timer.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= paused + 3, 5000);

    // Stopped while out of sight: showing the window again does not start it.
    window.hide();
    timer.stop();
    window.show();
    QVERIFY(!timer.isActive());
    QVERIFY(!timer.isTicking());
}

void TestOnScreenTimer::windowNeverShownStillTicks()
{
    // This widget is never shown, yet the timer still fires.
    QWidget offScreen;
    OnScreenTimer timer(20, &offScreen);
    int ticks = 0;
    connect(&timer, &OnScreenTimer::timeout, this, [&] { ++ticks; });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
}

QTEST_MAIN(TestOnScreenTimer)
#include "tst_OnScreenTimer.moc"
