/*
 * Tests MagneticCommands against a simulated Quartz68HE reached through SimLinkedKeyboard. Each
 * test opens a fresh link and a fresh command object bound to that link's HID interface. m_before
 * records how many reports the keyboard got while opening, so each test compares only the reports
 * its own calls produced. Checks look at three things: the 0x29 payloads the keyboard received,
 * the last sigNotice text, and the state and signals of the DDataManager singleton. init clears
 * that singleton's calibration flag because the singleton outlives each test.
 */
#include "ui/mainwidget/devicePage/profileOps/MagneticCommands.h"

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/ui/mainwidget/devicePage/profileOps/SimLink.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWait = 10000;

// Returns the first argument of the last notice, or an empty string when none was emitted.
QString noticeText(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

// Bytes 5.. of the 0x29 reports among the given ones.
QList<QByteArray> magneticPayloads(const QList<QByteArray> &reports)
{
    QList<QByteArray> out;
    for (const QByteArray &report : reports) {
        if (report.at(1) == 0x29)
            out << report.mid(5, 28);
    }
    return out;
}

// Builds the expected 28-byte payload: 0x18, then the sub-command, then from7 starting at offset
// 2, which is report byte 7. The rest stays zero.
QByteArray payload(int subCommand, const QByteArray &from7 = QByteArray())
{
    QByteArray out(28, '\0');
    out[0] = 0x18;
    out[1] = static_cast<char>(subCommand);
    out.replace(2, from7.size(), from7);
    return out;
}

} // namespace

class tst_MagneticCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void applySendsSelectionAndTravels();
    void applyWithoutSelectionSendsNothing();
    void applyTheKeyboardRefusesIsTold();
    void valueIsKeptOnlyWhenQueued();
    void singleKeyCalibrationSequence();
    void allKeysCalibrationStartAndStop();
    void liveTravelReachesTheDataManager();

private:
    std::unique_ptr<SimLinkedKeyboard> m_device;
    std::unique_ptr<MagneticCommands> m_commands;
    int m_before = 0;
};

void tst_MagneticCommands::init()
{
    m_device = std::make_unique<SimLinkedKeyboard>();
    QVERIFY(m_device->open("Quartz68HE"));
    // Counts the reports already received during open, which every comparison skips.
    m_before = m_device->sim.received(m_device->keyboard).size();
    m_commands = std::make_unique<MagneticCommands>();
    m_commands->setHidInterface(m_device->link.getHidInterface());
    DDataManager::instance()->setKeyCalibrationRunning(false);
}

void tst_MagneticCommands::cleanup()
{
    m_commands.reset();
    m_device.reset();
}

void tst_MagneticCommands::applySendsSelectionAndTravels()
{
    QSignalSpy notices(m_commands.get(), &MagneticCommands::sigNotice);
    // Selection points are (row, column). (0,0) sets bit 0 of the column-0 byte, and (5,21) sets
    // bit 5 of the column-21 byte; the four travel values follow.
    m_commands->applyConfig(13, {QPoint(0, 0), QPoint(5, 21)}, 30, 25, 3, 4);

    QByteArray from7(26, '\0');
    from7[0] = 0x01;
    from7[21] = 0x20;
    // From offset 22 come the four travels, report bytes 29..32, in argument order.
    from7[22] = 30;
    from7[23] = 25;
    from7[24] = 3;
    from7[25] = 4;
    QCOMPARE(magneticPayloads(m_device->receivedUpToMarker().mid(m_before)), QList<QByteArray>{payload(13, from7)});
    QCOMPARE(noticeText(notices), QStringLiteral("Operate successful"));
}

void tst_MagneticCommands::applyWithoutSelectionSendsNothing()
{
    QSignalSpy notices(m_commands.get(), &MagneticCommands::sigNotice);
    m_commands->applyConfig(0, {}, 30, 25, 3, 4);
    QCOMPARE(noticeText(notices), QStringLiteral("Please select one Key first"));
    // The length is unchanged, so nothing was sent.
    QCOMPARE(m_device->receivedUpToMarker().size(), m_before);

    // Without a device nothing happens at all.
    MagneticCommands detached;
    QSignalSpy detachedNotices(&detached, &MagneticCommands::sigNotice);
    detached.applyConfig(0, {}, 30, 25, 3, 4);
    QVERIFY(detachedNotices.isEmpty());
}

void tst_MagneticCommands::applyTheKeyboardRefusesIsTold()
{
    // A HID object that was never opened refuses every report.
    MainHidInterFace closed(0, "Quartz68HE");
    MagneticCommands commands;
    commands.setHidInterface(&closed);
    QSignalSpy notices(&commands, &MagneticCommands::sigNotice);
    // Captures the log for this scope so the failure line can be counted.
    const DailyLogCapture log;
    commands.applyConfig(0, {QPoint(0, 0)}, 30, 25, 3, 4);
    QCOMPARE(noticeText(notices), QStringLiteral("Operate failed"));
    QCOMPARE(log.count("USB serial port [Write Sensitivity-data] Failed ..."), 1);
}

void tst_MagneticCommands::valueIsKeptOnlyWhenQueued()
{
    QSignalSpy notices(m_commands.get(), &MagneticCommands::sigNotice);
    m_commands->setAntiShake(7);
    // After a queued send, the value is stored in the data manager and success is announced.
    QCOMPARE(DDataManager::instance()->getAntiShakeValue(), 7);
    QCOMPARE(noticeText(notices), QStringLiteral("Operate successful"));
    m_commands->setReportRate(2);
    QCOMPARE(DDataManager::instance()->getRateOfReturnValue(), 2);
    // Both reports, anti-shake and report rate, arrive at the simulator.
    QTRY_COMPARE_WITH_TIMEOUT(m_device->sim.received(m_device->keyboard).size(), m_before + 2, kWait);
    int antiShake = 0;
    // The simulator's own memory confirms the anti-shake value.
    m_device->sim.server().withKeyboard(m_device->keyboard,
                                        [&](SimKeyboard &simulated) { antiShake = simulated.memory().antiShake; });
    QCOMPARE(antiShake, 7);

    // A closed device refuses the report: nothing is kept and nothing claims success.
    m_device->link.getHidInterface()->closeHid();
    notices.clear();
    m_commands->setAntiShake(9);
    // The refused value 9 is not stored, so the earlier 7 remains.
    QCOMPARE(DDataManager::instance()->getAntiShakeValue(), 7);
    QVERIFY(notices.isEmpty());
}

void tst_MagneticCommands::singleKeyCalibrationSequence()
{
    QSignalSpy notices(m_commands.get(), &MagneticCommands::sigNotice);
    QSignalSpy statuses(DDataManager::instance(), &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);

    // Each missing precondition is reported in turn, calibration mode first and then a chosen key,
    // before the start succeeds.
    m_commands->startKeyCalibration();
    QCOMPARE(noticeText(notices), QStringLiteral("Please switch to key calibration mode first"));
    m_commands->setCalibrationMode(true);
    m_commands->startKeyCalibration();
    QCOMPARE(noticeText(notices), QStringLiteral("Please select one Key first"));
    m_commands->chooseCalibrationKey(2, 3);
    m_commands->startKeyCalibration();
    QCOMPARE(noticeText(notices), QStringLiteral("Operate successful"));

    // Row 2, column 3 sets bit 2 of the column-3 byte, which is report byte 10, giving 0x04.
    QByteArray chosen(22, '\0');
    chosen[3] = 0x04;
    QCOMPARE(magneticPayloads(m_device->receivedUpToMarker().mid(m_before)),
             (QList<QByteArray>{payload(2), payload(2, chosen), payload(7, QByteArray::fromHex("0203"))}));
    // The keyboard answers with status 1 and then status 0.
    QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), 2, kWait);
    QCOMPARE(statuses.at(0).at(0).toInt(), 1);
    QCOMPARE(statuses.at(1).at(0).toInt(), 0);

    m_commands->setCalibrationMode(false);
    // Leaving the mode resets the chosen key to (-1, -1) and clears the running flag.
    QCOMPARE(m_commands->calibrationPoint(), QPoint(-1, -1));
    QVERIFY(!DDataManager::instance()->isKeyCalibrationRunning());
}

void tst_MagneticCommands::allKeysCalibrationStartAndStop()
{
    QSignalSpy statuses(DDataManager::instance(), &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    m_commands->setAllKeysCalibration(true);
    // The running flag is set as soon as calibration starts, before any answer arrives.
    QVERIFY(DDataManager::instance()->isKeyCalibrationRunning());
    QTRY_COMPARE_WITH_TIMEOUT(statuses.count(), 2, kWait);
    QCOMPARE(statuses.at(1).at(0).toInt(), 0);
    QCOMPARE(m_device->link.getAllKeysCalibrationMap().size(), 22);

    m_commands->setAllKeysCalibration(false);
    // Start and stop leave two sub-command 8 reports, the first with byte 7 at 0 and the second at
    // 1.
    QCOMPARE(magneticPayloads(m_device->receivedUpToMarker().mid(m_before)),
             (QList<QByteArray>{payload(8, QByteArray(1, '\0')), payload(8, "\x01")}));
}

void tst_MagneticCommands::liveTravelReachesTheDataManager()
{
    QSignalSpy travel(DDataManager::instance(), &DDataManager::sigBackDynamicDisplaySensitivityNum);
    // The three numbers given to the simulator's travel command must arrive unchanged as the
    // signal's arguments.
    QCOMPARE(m_device->sim.server().execute("travel " + std::to_string(m_device->keyboard) + " 2 3 40"),
             std::string("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(travel.count(), 1, kWait);
    QCOMPARE(travel.at(0), (QList<QVariant>{2, 3, 40}));
}

QTEST_MAIN(tst_MagneticCommands)
#include "tst_MagneticCommands.moc"
