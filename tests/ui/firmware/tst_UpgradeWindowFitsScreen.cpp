#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/SmallScreenRerun.h"
#include "tests/support/X11DeviceGeometry.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "widgets/ElidedLabel.h"

#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <cstring>

namespace {

const char *const NestedMark = "VORLAN_UPGRADE_FIT_NESTED";

hidStructInfoAll record(const char *model, const char *product, const char *device)
{
    hidStructInfoAll info;
    std::memset(&info, 0, sizeof(info));
    qstrncpy(info.hidPath, model, sizeof(info.hidPath));
    qstrncpy(info.hidName, model, sizeof(info.hidName));
    qstrncpy(info.productName, product, sizeof(info.productName));
    qstrncpy(info.deviceName, device, sizeof(info.deviceName));
    qstrncpy(info.firmwareVersion, "V1.00.06", sizeof(info.firmwareVersion));
    qstrncpy(info.newFirmwareVersion, "V1.00.10", sizeof(info.newFirmwareVersion));
    return info;
}

} // namespace

// The upgrade window over the main window on a 1366x768 screen at scale factor 1.5, under
// openbox: it lies inside the available area, and in languages with long row labels the
// keyboards' product names are shown whole. The test runs itself again on a display of that size.
class tst_UpgradeWindowFitsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesWholeAndWindowOnScreen_data();
    void namesWholeAndWindowOnScreen();
};

void tst_UpgradeWindowFitsScreen::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_UpgradeWindowFitsScreen::namesWholeAndWindowOnScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "Japanese", "German", "Russian", "Arabic"})
        QTest::newRow(language) << QString(language);
}

void tst_UpgradeWindowFitsScreen::namesWholeAndWindowOnScreen()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.height() < 520, "the display is not 1366x768 at scale 1.5");
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setGeometry(available);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia(&host);
    dialog->setUpgradeDeviceList({record("Aster104", "Aster 104", "RGB Keyboard"),
                                  record("Quartz68HE", "Quartz 68 HE", "Magnetic Keyboard"),
                                  record("Breeze84W", "Breeze 84", "Wireless Keyboard")},
                                 {});
    QCoreApplication::removeTranslator(&translator);
    dialog->placeOver(&host);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));

    // In the screen's device pixels, which a frame inside the logical area may still cross.
    const auto frame = [&dialog] { return X11DeviceGeometry::frame(dialog.data()); };
    QTRY_VERIFY2(
        X11DeviceGeometry::workArea().contains(frame()),
        qPrintable(
            QString("%1,%2 %3x%4").arg(frame().x()).arg(frame().y()).arg(frame().width()).arg(frame().height())));
    for (UpdateFirmwareInfoItem *row : dialog->rows()) {
        auto *name = row->findChild<ElidedLabel *>("label_HidLikeName");
        QVERIFY(name);
        QCOMPARE(name->shownText(), name->text());
        // Nor does the row's edge cut it: the name lies inside the window.
        const QRect global(name->mapToGlobal(QPoint(0, 0)), name->size());
        QVERIFY2(dialog->geometry().contains(global), qPrintable(name->text()));
    }
    delete dialog.data();
}

int main(int argc, char *argv[])
{
    const int outer = rerunOnSmallScreen(argc, argv, NestedMark, VORLAN_WITH_OPENBOX);
    if (outer >= 0)
        return outer;
    QApplication app(argc, argv);
    tst_UpgradeWindowFitsScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UpgradeWindowFitsScreen.moc"
