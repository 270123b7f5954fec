#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/FirmwareUpgradeDriver.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/devices/DeviceRoster.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

#include <QDir>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The main window with the simulated keyboards: a keyboard offered by the manual check is upgraded
// from its row along its model's route; the row completes once the keyboard is listed back with the
// image's version, which the row then shows; the keyboard is current again although a second one
// took over while it was away; nothing is left to offer.

namespace {

const int Patience = 60000;

QString recordText(const char *field)
{
    return QString::fromLatin1(field);
}

// The device page's record of the model; an empty one while it is not listed.
hidStructInfoAll listedRecord(DDevicePage *page, const QString &model)
{
    const QMap<QString, hidStructInfoAll> devices = page->getHidInfoMap();
    for (const hidStructInfoAll &device : devices) {
        if (recordText(device.hidName) == model)
            return device;
    }
    return hidStructInfoAll{};
}

QString listedVersion(DDevicePage *page, const QString &model)
{
    return recordText(listedRecord(page, model).firmwareVersion);
}

} // namespace

class tst_FirmwareUpgradeProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upgradeAlongEachRoute_data();
    void upgradeAlongEachRoute();
};

void tst_FirmwareUpgradeProgram::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_FirmwareUpgradeProgram::upgradeAlongEachRoute_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("newVersion");
    QTest::newRow("256K layout on the cable") << "Aster104" << false << QString() << "V1.00.10";
    QTest::newRow("512K layout behind its receiver") << "Breeze84W" << true << QString() << "V1.00.10";
    QTest::newRow("ufw on drive E") << "Quartz68HE" << false << "letter E"
                                    << "V105";
}

void tst_FirmwareUpgradeProgram::upgradeAlongEachRoute()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QFETCH(QString, setup);
    QFETCH(QString, newVersion);

    KbdsimProcess sim;
    QVERIFY(sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim-" + model));
    int id = 0;
    QVERIFY(!sim.plug(receiver ? model + " - receiver" : model, &id).isEmpty());
    // A keyboard without an image, which becomes current while the upgraded one is away.
    int otherId = 0;
    QVERIFY(!sim.plug("Aster104S", &otherId).isEmpty());
    if (!setup.isEmpty())
        QCOMPARE(sim.control(QString("upgrade %1 %2").arg(id).arg(setup)), QString("OK"));
    // A keyboard behind a receiver answers only after a status report.
    const QString status = QString("status %1 0 0 85 1 0 0").arg(id);
    if (receiver)
        sim.control(status);

    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DDevicePage *page = window.devicePage();
    QTRY_VERIFY_WITH_TIMEOUT(!listedVersion(page, model).isEmpty(), Patience);
    const QString oldVersion = listedVersion(page, model);
    QVERIFY(oldVersion != newVersion);
    const QString path = recordText(listedRecord(page, model).hidPath);
    QTRY_VERIFY_WITH_TIMEOUT((receiver ? (sim.control(status), true) : true)
                                 && (page->roster().requestCurrent(path) || page->roster().currentPath() == path),
                             Patience);

    window.onFirmwareUpgradeCheck();
    QPointer<DUpdateFirmwareDia> dialog = window.firmwareUpgradeDriver()->upgradeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 1);
    QCOMPARE(dialog->rows().first()->getNewVersion(), newVersion);
    QList<int> shown;
    connect(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress, this, [&](int percent) { shown.append(percent); });
    dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
    UpdateFirmwareInfoItem *row = dialog->rows().first();
    auto *rowPages = row->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(row->currentVersion(), oldVersion);
    // Not complete while the keyboard is in its bootloader: the row completes once it is listed back.
    bool completeWhileAway = false;
    connect(dialog.data(), &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
            [&] { completeWhileAway = listedVersion(page, model) != newVersion; });
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->notice()->text().isEmpty(), Patience);
    QCOMPARE(dialog->notice()->text(), QObject::tr("Update successful"));
    QVERIFY(!completeWhileAway);
    QCOMPARE(rowPages->currentIndex(), 1);
    QCOMPARE(row->currentVersion(), newVersion);
    QVERIFY(!shown.isEmpty());
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY(shown[i] > shown[i - 1]);

    QTRY_COMPARE_WITH_TIMEOUT(sim.dump(id).value("firmware").toObject().value("version").toString(), newVersion,
                              Patience);
    QTRY_VERIFY_WITH_TIMEOUT(
        (receiver ? (sim.control(status), true) : true) && listedVersion(page, model) == newVersion, Patience);
    QTRY_COMPARE_WITH_TIMEOUT(((receiver ? sim.control(status) : QString()), page->roster().currentPath()), path,
                              Patience);

    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QTRY_VERIFY(dialog.isNull());
    window.on_pushButton_Setting_clicked();
    auto *settings = window.findChild<DSettingsDia *>();
    QVERIFY(settings);
    settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    QVERIFY(!window.firmwareUpgradeDriver()->upgradeDialog());
    QCOMPARE(settings->findChild<CbNotice *>()->text(), QObject::tr("No upgradeable devices found"));
    settings->close();
}

QTEST_MAIN(tst_FirmwareUpgradeProgram)
#include "tst_FirmwareUpgradeProgram.moc"
