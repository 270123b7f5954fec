/*
 * Checks how IncomingReportQueue merges reports. Commands 07, 08, 09, 0A and 02 keep only their
 * latest copy, while the other commands tested are each kept, in order. A full queue refuses
 * anything that would grow it. The report and text helpers convert short "CC:N" strings to 64-byte
 * reports and back. consumerIsToldOncePerTurn checks that push sets wasEmpty only for the first
 * report after a drain.
 */
#include "device/IncomingReportQueue.h"

#include <QtTest>

namespace {

// "09:3" is a report of command 0x09 with 3 in byte 2; a leading "!" marks a push the queue refuses.
QByteArray report(const QString &text)
{
    // Zero-filled, with byte 1 parsed as hex and byte 2 as decimal. The "!" is dropped, so a
    // refused entry builds the same bytes as an accepted one.
    QByteArray bytes(64, '\0');
    const QStringList parts = QString(text).remove('!').split(':');
    bytes[0] = 1;
    bytes[1] = static_cast<char>(parts.at(0).toInt(nullptr, 16));
    bytes[2] = static_cast<char>(parts.at(1).toInt());
    return bytes;
}

QString text(const QByteArray &bytes)
{
    // Inverse of report: command 0x0A with 5 gives "0A:5".
    return QStringLiteral("%1:%2").arg(quint8(bytes.at(1)), 2, 16, QLatin1Char('0')).toUpper().arg(int(bytes.at(2)));
}

} // namespace

class TestIncomingReportQueue : public QObject
{
    Q_OBJECT

private slots:
    void laterStateReplacesEarlierEventsStay_data();
    void laterStateReplacesEarlierEventsStay();
    void consumerIsToldOncePerTurn();
};

void TestIncomingReportQueue::laterStateReplacesEarlierEventsStay_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("events keep their order")
        << 8 << QStringList{"19:1", "04:2", "19:3", "05:4"} << QStringList{"19:1", "04:2", "19:3", "05:4"};
    QTest::newRow("slot in use: the last, after the events before it")
        << 8 << QStringList{"09:1", "19:2", "09:3", "09:4"} << QStringList{"19:2", "09:4"};
    QTest::newRow("each state command keeps its own last")
        << 8 << QStringList{"07:1", "08:2", "07:3", "02:4", "0A:5", "08:6", "0A:7", "02:8"}
        << QStringList{"07:3", "08:6", "0A:7", "02:8"};
    QTest::newRow("status, replies and bitmaps are events")
        << 8 << QStringList{"01:1", "01:2", "14:3", "14:4", "0E:5", "0E:6", "21:7", "21:8"}
        << QStringList{"01:1", "01:2", "14:3", "14:4", "0E:5", "0E:6", "21:7", "21:8"};
    // With limit 3, 19:4 is refused and so is 07:6, whose command is not yet queued. 09:5 is
    // accepted because it replaces 09:2.
    QTest::newRow("full: further events wait with the device, a newer state still counts")
        << 3 << QStringList{"19:1", "09:2", "04:3", "!19:4", "09:5", "!07:6"} << QStringList{"19:1", "04:3", "09:5"};
}

void TestIncomingReportQueue::laterStateReplacesEarlierEventsStay()
{
    QFETCH(int, limit);
    QFETCH(QStringList, pushed);
    QFETCH(QStringList, taken);
    IncomingReportQueue queue(limit);
    for (const QString &entry : pushed) {
        bool wasEmpty = false;
        QCOMPARE(queue.push(report(entry), &wasEmpty), !entry.startsWith('!'));
    }
    QStringList got;
    for (const QByteArray &bytes : queue.takeAll())
        got << text(bytes);
    QCOMPARE(got, taken);
    // After takeAll the queue is no longer full, even in the row that filled it.
    QVERIFY(!queue.isFull());
}

void TestIncomingReportQueue::consumerIsToldOncePerTurn()
{
    IncomingReportQueue queue(8);
    QList<bool> told;
    for (const char *entry : {"19:1", "09:2", "09:3"}) {
        bool wasEmpty = false;
        queue.push(report(entry), &wasEmpty);
        told << wasEmpty;
    }
    // 09:3 replaces 09:2 and so does not report an empty queue; two reports remain to take.
    QCOMPARE(told, (QList<bool>{true, false, false}));
    QCOMPARE(queue.takeAll().size(), 2);
    bool wasEmpty = false;
    queue.push(report("09:4"), &wasEmpty);
    QVERIFY(wasEmpty);
}

QTEST_APPLESS_MAIN(TestIncomingReportQueue)
#include "tst_IncomingReportQueue.moc"
