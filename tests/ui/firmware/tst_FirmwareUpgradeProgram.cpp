#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/DailyLogCapture.h"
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
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <unistd.h>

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

QString testFolder(const QString &name)
{
    return qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/" + name;
}

// A tmpfs of 64 KiB mounted at a folder of its own and filled up, for its lifetime.
class FullFolder
{
public:
    explicit FullFolder(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") != 0) {
            m_refused = errno == EPERM;
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
        QFile filler(path + "/filler");
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }
    bool refusedMount() const { return m_refused; }
    QString error() const { return m_error; }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_refused = false;
    QString m_error;
};

// TMPDIR points at another folder for its lifetime.
class TemporaryFolderSwitch
{
public:
    explicit TemporaryFolderSwitch(const QString &path)
        : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolderSwitch() { qputenv("TMPDIR", m_previous); }

private:
    QByteArray m_previous;
};

// The keyboard answered the enter-upgrade report, or has it queued.
bool receivedEnterUpgrade(KbdsimProcess &sim, int id)
{
    for (const QJsonValue &entry : sim.dump(id).value("received").toArray()) {
        if (entry.toObject().value("report").toString().startsWith("01 0a"))
            return true;
    }
    return false;
}

QString upgradeRecordPath(DMainWidget &window)
{
    return window.firmwareUpgradeDriver()->upgradeRecord().path();
}

} // namespace

class tst_FirmwareUpgradeProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upgradeAlongEachRoute_data();
    void upgradeAlongEachRoute();
    void fullTemporaryFolderKeepsTheKeyboard_data();
    void fullTemporaryFolderKeepsTheKeyboard();
    void keyboardLeftWaitingIsOfferedAtTheNextStart_data();
    void keyboardLeftWaitingIsOfferedAtTheNextStart();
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

void tst_FirmwareUpgradeProgram::fullTemporaryFolderKeepsTheKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("setup");
    QTest::newRow("bin") << "Aster104" << QString();
    QTest::newRow("ufw") << "Quartz68HE"
                         << "letter E";
}

// Update with no room for the image's copy: refused with its reason before the enter-upgrade report.
void tst_FirmwareUpgradeProgram::fullTemporaryFolderKeepsTheKeyboard()
{
    QFETCH(QString, model);
    QFETCH(QString, setup);
    if (::geteuid() != 0)
        QSKIP("a full tmpfs of its own is mounted as root only");
    KbdsimProcess sim;
    QVERIFY(sim.start(testFolder("sim-full-" + model)));
    int id = 0;
    QVERIFY(!sim.plug(model, &id).isEmpty());
    if (!setup.isEmpty())
        QCOMPARE(sim.control(QString("upgrade %1 %2").arg(id).arg(setup)), QString("OK"));

    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DDevicePage *page = window.devicePage();
    QTRY_VERIFY_WITH_TIMEOUT(!listedVersion(page, model).isEmpty(), Patience);
    window.onFirmwareUpgradeCheck();
    QPointer<DUpdateFirmwareDia> dialog = window.firmwareUpgradeDriver()->upgradeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 1);
    UpdateFirmwareInfoItem *row = dialog->rows().first();
    auto *update = row->findChild<QPushButton *>("pushButton_Update");

    FullFolder full(testFolder("full-" + model));
    // Root in a container without the right to mount cannot make the folder full.
    if (!full.isMounted() && full.refusedMount())
        QSKIP(qPrintable("no tmpfs may be mounted here: " + full.error()));
    QVERIFY2(full.isMounted(), qPrintable(full.error()));
    DailyLogCapture log;
    {
        const TemporaryFolderSwitch onFullFolder(testFolder("full-" + model));
        update->click();
    }
    QCOMPARE(dialog->notice()->text(),
             QObject::tr("Update failed: %1").arg(QObject::tr("no room in the temporary folder")));
    QCOMPARE(row->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    QVERIFY(update->isEnabled());
    QVERIFY(!row->isUpgrading());
    const QString head = QString("Firmware upgrade of %1 not started: cannot copy").arg(model);
    const QStringList logged = log.messages();
    QVERIFY2(std::any_of(logged.cbegin(), logged.cend(), [&](const QString &line) { return line.startsWith(head); }),
             qPrintable(log.text()));
    QVERIFY(!QFile::exists(upgradeRecordPath(window)));
    QCOMPARE(sim.dump(id).value("mode").toString(), QString("keyboard"));
    QCOMPARE(sim.dump(id).value("upgrade").toObject().value("attempts").toInt(), 0);
    QVERIFY(!receivedEnterUpgrade(sim, id));
    QVERIFY(!listedVersion(page, model).isEmpty());
}

void tst_FirmwareUpgradeProgram::keyboardLeftWaitingIsOfferedAtTheNextStart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QString>("waitingMode");
    QTest::addColumn<QString>("newVersion");
    // Every attempt's END refused: the bootloader stays after the last retry.
    QTest::newRow("bin") << "Aster104"
                         << "failend 4"
                         << "failend 0"
                         << "bootloader"
                         << "V1.00.10";
    QTest::newRow("ufw") << "Quartz68HE"
                         << "verifyfail on"
                         << "verifyfail off"
                         << "drive"
                         << "V105";
}

// An upgrade that leaves the keyboard waiting stays noted; the next start offers the keyboard, and
// Update finishes the upgrade, after which the note is gone.
void tst_FirmwareUpgradeProgram::keyboardLeftWaitingIsOfferedAtTheNextStart()
{
    QFETCH(QString, model);
    QFETCH(QString, fault);
    QFETCH(QString, mended);
    QFETCH(QString, waitingMode);
    QFETCH(QString, newVersion);
    KbdsimProcess sim;
    QVERIFY(sim.start(testFolder("sim-waiting-" + model)));
    int id = 0;
    QVERIFY(!sim.plug(model, &id).isEmpty());
    QCOMPARE(sim.control(QString("upgrade %1 %2").arg(id).arg(fault)), QString("OK"));

    QString recordPath;
    {
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!listedVersion(window.devicePage(), model).isEmpty(), Patience);
        window.onFirmwareUpgradeCheck();
        DUpdateFirmwareDia *dialog = window.firmwareUpgradeDriver()->upgradeDialog();
        QVERIFY(dialog);
        recordPath = upgradeRecordPath(window);
        dialog->rows().first()->findChild<QPushButton *>("pushButton_Update")->click();
        QVERIFY(QFile::exists(recordPath));
        QTRY_COMPARE_WITH_TIMEOUT(dialog->notice()->text(), QObject::tr("Update failed"), Patience);
        QCOMPARE(sim.dump(id).value("mode").toString(), waitingMode);
        QVERIFY(QFile::exists(recordPath));
    }
    QCOMPARE(sim.control(QString("upgrade %1 %2").arg(id).arg(mended)), QString("OK"));

    // The next start finds the note and the waiting keyboard.
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.firmwareUpgradeDriver()->upgradeDialog(), Patience);
    DUpdateFirmwareDia *dialog = window.firmwareUpgradeDriver()->upgradeDialog();
    QCOMPARE(dialog->rows().size(), 1);
    UpdateFirmwareInfoItem *row = dialog->rows().first();
    QCOMPARE(row->getHidName(), model);
    QCOMPARE(row->currentVersion(), QObject::tr("Waiting for its firmware"));
    QCOMPARE(row->getNewVersion(), newVersion);
    row->findChild<QPushButton *>("pushButton_Update")->click();
    QVERIFY(QFile::exists(recordPath));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->notice()->text().isEmpty(), Patience);
    QCOMPARE(dialog->notice()->text(), QObject::tr("Update successful"));
    QCOMPARE(row->currentVersion(), newVersion);
    QCOMPARE(sim.dump(id).value("mode").toString(), QString("keyboard"));
    QCOMPARE(listedVersion(window.devicePage(), model), newVersion);
    QVERIFY(!QFile::exists(recordPath));
}

QTEST_MAIN(tst_FirmwareUpgradeProgram)
#include "tst_FirmwareUpgradeProgram.moc"
