/*
 * Tests the firmware upgrade list, DUpdateFirmwareDia, and its rows, UpdateFirmwareInfoItem. Each
 * row shows a record's name and versions, and its button starts that row's upgrade. The dialog
 * lets one row upgrade at a time, turns (total, done) progress reports from another thread into
 * rising percentages, and ends the upgrade on success or failure. Other tests check that a failing
 * or missing HID channel still starts, that a quick double click sends a single enter-upgrade
 * report to a simulated keyboard, that each way of closing signals once, and the theme, eliding
 * and progress fill as drawn.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"

#include "app/DDataManager.h"
#include "device/HidCmdReport.h"
#include "device/MainHidInterFace.h"
#include "tests/support/SimServerFixture.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "widgets/CbNotice.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ThemeColorText.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>
#include <thread>

namespace {

hidStructInfoAll record(const QString &path, const QString &model, const QString &version, const QString &newVersion)
{
    // Unlike FirmwareFixtures::device, this converts to UTF-8, sets the new version and leaves the
    // chip and vendor fields empty.
    hidStructInfoAll info;
    std::memset(&info, 0, sizeof(info));
    qstrncpy(info.hidPath, path.toUtf8().constData(), sizeof(info.hidPath));
    qstrncpy(info.hidName, model.toUtf8().constData(), sizeof(info.hidName));
    qstrncpy(info.productName, "Vorlan", sizeof(info.productName));
    qstrncpy(info.deviceName, model.toUtf8().constData(), sizeof(info.deviceName));
    qstrncpy(info.firmwareVersion, version.toUtf8().constData(), sizeof(info.firmwareVersion));
    qstrncpy(info.newFirmwareVersion, newVersion.toUtf8().constData(), sizeof(info.newFirmwareVersion));
    return info;
}

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}

QList<bool> enabledButtons(const DUpdateFirmwareDia &dialog)
{
    QList<bool> enabled;
    // One entry per row, in the order the dialog holds them.
    for (UpdateFirmwareInfoItem *row : dialog.rows())
        enabled.append(updateButton(row)->isEnabled());
    return enabled;
}

QString labelText(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(name)->text();
}

} // namespace

class TestDUpdateFirmwareDia : public QObject
{
    Q_OBJECT

private slots:
    void rowShowsRecordAndEmptyProgress();
    void rowsFollowListAndReplaceOldOnes();
    void progressFromWorkerPassesOnlyRisingPercent();
    void oneRowUpgradesAtATime();
    void closedChannelStillStartsAndLogs();
    void twoQuickClicksSendOneEnterUpgrade();
    void everyCloseIsAnnouncedOnce_data();
    void everyCloseIsAnnouncedOnce();
    void shownWindowIsThemedAndCutsNoName();
    void fullBarShowsItsFill();
};

void TestDUpdateFirmwareDia::rowShowsRecordAndEmptyProgress()
{
    UpdateFirmwareInfoItem row;
    hidStructInfoAll info = record("p1", "Aster104", "V1.00.06", "V1.00.10");
    // With an empty product name the shown name becomes " Aster104". The label is the product
    // name, a space and the device name, as "Vorlan K1" shows further down.
    qstrncpy(info.productName, "", sizeof(info.productName));
    row.setInfo(info, nullptr, "SN1");
    QCOMPARE(labelText(&row, "label_HidLikeName"), QString(" Aster104"));
    QCOMPARE(labelText(&row, "label_OldVer"), QString("V1.00.06"));
    QCOMPARE(labelText(&row, "label_NewVer"), QString("V1.00.10"));
    QCOMPARE(labelText(&row, "label_ProgressNum"), QString("0%"));
    QCOMPARE(row.findChild<QProgressBar *>("progressBar")->value(), 0);
    row.setProgress(37);
    QCOMPARE(labelText(&row, "label_ProgressNum"), QString("37%"));
    QCOMPARE(row.findChild<QProgressBar *>("progressBar")->value(), 37);
}

void TestDUpdateFirmwareDia::rowsFollowListAndReplaceOldOnes()
{
    DUpdateFirmwareDia dialog;
    QCOMPARE(dialog.size(), QSize(740, 520));
    dialog.setUpgradeDeviceList({record("a", "Aster104", "V1", "V2"), record("b", "Breeze84W", "V1", "V2")}, {});
    // The QPointer turns null once the old row is deleted, which tells whether replacing the list
    // destroyed it.
    QPointer<UpdateFirmwareInfoItem> old = dialog.rows().first();
    dialog.setUpgradeDeviceList({record("c", "Quartz68HE", "V1", "V2")}, {});
    QCOMPARE(dialog.rows().size(), 1);
    QCOMPARE(dialog.rows().first()->getHidPath(), QString("c"));
    auto *layout = dialog.findChild<QVBoxLayout *>("verticalLayout_17");
    // Only the new row and the trailing spacer remain in the layout.
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), dialog.rows().first());
    QVERIFY(layout->itemAt(1)->spacerItem());
    // Polled, because the old row may be deleted through the event loop after the call returns.
    QTRY_VERIFY(old.isNull());
}

void TestDUpdateFirmwareDia::progressFromWorkerPassesOnlyRisingPercent()
{
    DUpdateFirmwareDia dialog;
    dialog.setUpgradeDeviceList({record("a", "Aster104", "V1", "V2")}, {});
    QList<int> shown;
    // Records every percentage the dialog passes on.
    connect(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress, this, [&](int percent) { shown.append(percent); });

    // Runs the calls on a separate thread and joins it, so progress arrives from outside the GUI
    // thread as it would from an upgrade worker.
    auto report = [&](QList<QPair<int, int>> pairs) {
        std::thread worker([&] {
            for (const auto &pair : pairs)
                dialog.setUpgradeProgress(pair.first, pair.second);
        });
        worker.join();
    };
    updateButton(dialog.rows().first())->click();
    // Pairs are (total, done): 0/100 gives 0, the repeated 0 is dropped, then 10. The falling 5
    // and the repeated 10 are dropped, and 50 passes. A total of 0 or -1 yields nothing.
    report({{100, 0}, {100, 0}, {100, 10}, {100, 5}, {100, 10}, {100, 50}, {0, 5}, {-1, 5}});
    QTRY_COMPARE(shown, QList<int>({0, 10, 50}));
    QCOMPARE(labelText(dialog.rows().first(), "label_ProgressNum"), QString("50%"));

    shown.clear();
    // Failure ends the upgrade, so the row's button can start a new one.
    dialog.setUpgradeFirmwareFailed();
    QTRY_VERIFY(!dialog.rows().first()->isUpgrading());
    updateButton(dialog.rows().first())->click();
    // With a total of 3: 0, then 1 × 100 / 3 = 33 and 2 × 100 / 3 = 66, truncated. The zero and
    // negative totals pass nothing, and 0 is shown again because the new upgrade starts the count
    // afresh.
    report({{3, 0}, {3, 1}, {3, 2}, {0, 0}, {-1, -1}});
    QTRY_COMPARE(shown, QList<int>({0, 33, 66}));
}

void TestDUpdateFirmwareDia::oneRowUpgradesAtATime()
{
    DUpdateFirmwareDia dialog;
    dialog.setUpgradeDeviceList({record("a", "Aster104", "V1", "V2"), record("b", "Breeze84W", "V1", "V2"),
                                 record("c", "Quartz68HE", "V1", "V2")},
                                {});
    QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    UpdateFirmwareInfoItem *second = dialog.rows().at(1);
    updateButton(second)->click();
    QCOMPARE(starts.count(), 1);
    // The start signal carries the row's path first and its model third.
    QCOMPARE(starts.first().at(0).toString(), QString("b"));
    QCOMPARE(starts.first().at(2).toString(), QString("Breeze84W"));
    // While row b upgrades, the other rows' buttons are disabled and only b's stays enabled.
    QCOMPARE(enabledButtons(dialog), QList<bool>({false, true, false}));

    dialog.setUpgradeFirmwareFailed();
    QTRY_COMPARE(dialog.notice()->text(), QObject::tr("Update failed"));
    QCOMPARE(enabledButtons(dialog), QList<bool>({false, true, false}));
    // After a failure the other rows stay disabled and b stays on its first page, so it can be
    // retried.
    QCOMPARE(second->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);

    updateButton(second)->click();
    QCOMPARE(starts.count(), 2);
    dialog.setUpgradeFirmwareSuc();
    QTRY_COMPARE(dialog.notice()->text(), QObject::tr("Update successful"));
    QCOMPARE(enabledButtons(dialog), QList<bool>({true, true, true}));
    // Success enables every row again and moves b to its second page, with its completion text.
    QCOMPARE(second->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(labelText(second, "label_SuccessfulTip"), QString("Complete"));
}

void TestDUpdateFirmwareDia::closedChannelStillStartsAndLogs()
{
    // The interface has opened no device, so the enter-upgrade command fails. ignoreMessage both
    // hides the expected debug line and requires it to appear.
    MainHidInterFace closed(0, "Aster104");
    UpdateFirmwareInfoItem row;
    row.setInfo(record("a", "Aster104", "V1", "V2"), &closed, "SN");
    QSignalSpy starts(&row, &UpdateFirmwareInfoItem::sigStartUpgradeing);
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Into firmware] Failed ...");
    updateButton(&row)->click();
    QCOMPARE(starts.count(), 1);

    // Without any channel the row behaves the same.
    UpdateFirmwareInfoItem bare;
    // No channel and no serial number at all.
    bare.setInfo(record("b", "Aster104", "V1", "V2"), nullptr, QString());
    QSignalSpy bareStarts(&bare, &UpdateFirmwareInfoItem::sigStartUpgradeing);
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Into firmware] Failed ...");
    updateButton(&bare)->click();
    QCOMPARE(bareStarts.count(), 1);
}

void TestDUpdateFirmwareDia::twoQuickClicksSendOneEnterUpgrade()
{
    SimServerFixture sim;
    QVERIFY(sim.isRunning());
    const int id = sim.plug("Aster104");
    QVERIFY(id > 0);
    // The keyboard stays, so its log can be read after the report.
    QCOMPARE(sim.server().execute("drop " + std::to_string(id) + " 0a on"), std::string("OK"));
    MainHidInterFace hid(0, "Aster104");
    // openHid returns 0 on success; start() runs the interface so the row's command can go out.
    QCOMPARE(hid.openHid(sim.devicePath(id)), 0);
    hid.start();

    UpdateFirmwareInfoItem row;
    row.setInfo(record(sim.devicePath(id), "Aster104", "V1", "V2"), &hid, "SN");
    QSignalSpy starts(&row, &UpdateFirmwareInfoItem::sigStartUpgradeing);
    updateButton(&row)->click();
    updateButton(&row)->click();
    // The second click starts nothing new.
    QCOMPARE(starts.count(), 1);
    // Allows up to 20 seconds for the command to reach the simulated keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(sim.receivedCommands(id).contains(CMD_ENTER_UPGRADE), 20000);
    // A further wait, so a duplicate arriving late would still be counted below.
    QTest::qWait(300);
    QCOMPARE(sim.receivedCommands(id).count(CMD_ENTER_UPGRADE), 1);
    HidCmdReport expected(CMD_ENTER_UPGRADE);
    for (const QByteArray &report : sim.received(id)) {
        // The command is the second byte of a report; each enter-upgrade report must equal
        // HidCmdReport's own bytes.
        if (report.size() > 1 && report[1] == CMD_ENTER_UPGRADE)
            QCOMPARE(report, expected.toByteArray());
    }
}

void TestDUpdateFirmwareDia::everyCloseIsAnnouncedOnce_data()
{
    // 0 clicks the close button, 1 presses Escape, 2 calls close() directly.
    QTest::addColumn<int>("way");
    QTest::newRow("close button") << 0;
    QTest::newRow("escape") << 1;
    QTest::newRow("close()") << 2;
}

void TestDUpdateFirmwareDia::everyCloseIsAnnouncedOnce()
{
    QFETCH(int, way);
    QWidget host;
    host.resize(1000, 700);
    // Guarded by QPointer, since the dialog is expected to delete itself once closed.
    QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia(&host);
    // Centred on its 1000 × 700 host: (1000 − 740) / 2 = 130 and (700 − 520) / 2 = 90.
    QCOMPARE(dialog->pos(), QPoint(130, 90));
    QSignalSpy closes(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    host.show();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    if (way == 0)
        dialog->findChild<QPushButton *>("pushButton_Close")->click();
    else if (way == 1)
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    else
        dialog->close();
    QCOMPARE(closes.count(), 1);
    QTRY_VERIFY(dialog.isNull());
    // Still one after the dialog is gone, so its destruction sends no second announcement.
    QCOMPARE(closes.count(), 1);
}

void TestDUpdateFirmwareDia::shownWindowIsThemedAndCutsNoName()
{
    DDataManager::instance()->loadTheme(0);
    DUpdateFirmwareDia dialog;
    hidStructInfoAll longName = record("b", "Breeze84W", "V1.00.06", "V1.00.10");
    qstrncpy(longName.productName, "Breeze 84", sizeof(longName.productName));
    qstrncpy(longName.deviceName, "Wireless Keyboard with a Long Name", sizeof(longName.deviceName));
    hidStructInfoAll aster = record("c", "Aster104", "V1.00.06", "V1.00.10");
    qstrncpy(aster.productName, "Aster 104", sizeof(aster.productName));
    qstrncpy(aster.deviceName, "RGB Keyboard", sizeof(aster.deviceName));
    // The first record keeps record()'s product name "Vorlan", so its full name is "Vorlan K1".
    dialog.setUpgradeDeviceList({record("a", "K1", "V1", "V2"), longName, aster}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A name that does not fit ends in an ellipsis inside its label, never cut off by the next column;
    // a product name of common length is shown whole.
    const QList<QString> full = {"Vorlan K1", "Breeze 84 Wireless Keyboard with a Long Name", "Aster 104 RGB Keyboard"};
    for (int i = 0; i < 3; ++i) {
        auto *name = dialog.rows().at(i)->findChild<ElidedLabel *>("label_HidLikeName");
        QVERIFY(name);
        QCOMPARE(name->text(), full.at(i));
        const QString shown = name->shownText();
        // The visible text must fit within the label's contents, so nothing spills into the next
        // column.
        QVERIFY2(name->fontMetrics().horizontalAdvance(shown) <= name->contentsRect().width(), qPrintable(shown));
        // Only the second name is too long; it ends in the ellipsis character U+2026, and the
        // others show unchanged.
        QVERIFY2(i != 1 ? shown == full.at(i) : shown.endsWith(QChar(0x2026)), qPrintable(shown));
    }

    // Below the rows the list shows the window's own background, not black.
    const QColor body = opaqueThemeColor(DDataManager::instance()->getThemeInfo().UpgradeBgColor);
    const QImage image = dialog.grab().toImage();
    // A point below the three rows, in the middle of the window's width; a difference of 2 per
    // channel is tolerated.
    const QColor pixel = image.pixelColor(dialog.width() / 2, 400);
    QVERIFY2(qAbs(pixel.red() - body.red()) <= 2 && qAbs(pixel.green() - body.green()) <= 2
                 && qAbs(pixel.blue() - body.blue()) <= 2,
             qPrintable(pixel.name() + " instead of " + body.name()));
}

void TestDUpdateFirmwareDia::fullBarShowsItsFill()
{
    DDataManager::instance()->loadTheme(0);
    UpdateFirmwareInfoItem row;
    row.setInfo(record("p1", "Aster104", "V1.00.06", "V1.00.10"), nullptr, "SN1");
    row.resize(800, 70);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *bar = row.findChild<QProgressBar *>("progressBar");
    const QColor fill = opaqueThemeColor(DDataManager::instance()->getThemeInfo().TextCheckedColor);
    // Grabs the bar and samples its centre pixel.
    auto middle = [bar] { return bar->grab().toImage().pixelColor(bar->width() / 2, bar->height() / 2); };
    auto isFill = [&fill](const QColor &pixel) {
        // A difference of up to 8 per channel is tolerated.
        return qAbs(pixel.red() - fill.red()) <= 8 && qAbs(pixel.green() - fill.green()) <= 8
               && qAbs(pixel.blue() - fill.blue()) <= 8;
    };
    // At 0% the centre of the bar is not the fill colour, so the check after setProgress(100)
    // proves that the fill is drawn.
    QVERIFY2(!isFill(middle()), qPrintable(middle().name()));
    row.setProgress(100);
    QVERIFY2(isFill(middle()), qPrintable(middle().name() + " instead of " + fill.name()));
}

QTEST_MAIN(TestDUpdateFirmwareDia)
#include "tst_DUpdateFirmwareDia.moc"
