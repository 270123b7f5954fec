#include "ui/mainwidget/devicePage/devices/HotPlugSettleQueue.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

class TestHotPlugSettleQueue : public QObject
{
    Q_OBJECT

private slots:
    void changesPassOnInOrderEachAfterItsSettleTime();
    void queueGoneBeforeTheSettleTimePassesNothingOn();
};

void TestHotPlugSettleQueue::changesPassOnInOrderEachAfterItsSettleTime()
{
    constexpr int settleMs = 200;
    QStringList passed;
    QList<qint64> at;
    QElapsedTimer clock;
    HotPlugSettleQueue queue(settleMs, [&](const HotPlugChange &change) {
        passed << QString("%1 %2 %3").arg(change.path, change.arrival ? "in" : "out").arg(change.scheduleUpgrade);
        at << clock.elapsed();
    });
    // The window answers while the first change waits.
    qint64 answeredAt = -1;
    QTimer::singleShot(20, this, [&] { answeredAt = passed.isEmpty() ? clock.elapsed() : -1; });

    clock.start();
    queue.add({"a", true, true, false});
    queue.add({"a", false, true, false});
    // An upgrade-mode arrival without a signal waits only for the changes before it.
    queue.add({"boot", true, false, true});
    QVERIFY(passed.isEmpty());
    QCOMPARE(queue.pending(), 3);

    QTRY_COMPARE_WITH_TIMEOUT(passed.size(), 3, 10000);
    QCOMPARE(passed, (QStringList{"a in 0", "a out 0", "boot in 1"}));
    QVERIFY(answeredAt >= 0);
    QVERIFY2(at[0] >= settleMs, qPrintable(QString::number(at[0])));
    // As one pause after another: the removal waits its own pause after the arrival went on.
    QVERIFY2(at[1] - at[0] >= settleMs, qPrintable(QString::number(at[1] - at[0])));
    QVERIFY2(at[2] - at[1] < settleMs, qPrintable(QString::number(at[2] - at[1])));
    QCOMPARE(queue.pending(), 0);
}

void TestHotPlugSettleQueue::queueGoneBeforeTheSettleTimePassesNothingOn()
{
    int passed = 0;
    auto queue = std::make_unique<HotPlugSettleQueue>(50, [&](const HotPlugChange &) { ++passed; });
    queue->add({"a", true, true, false});
    queue.reset();
    // The settle time passes with nobody left to hand the change to.
    QTest::qWait(200);
    QCOMPARE(passed, 0);
}

QTEST_GUILESS_MAIN(TestHotPlugSettleQueue)
#include "tst_HotPlugSettleQueue.moc"
