#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "tests/support/SmallScreenRerun.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

const int Patience = 20000;
const char *const NestedMark = "VORLAN_FIT_SCREEN_NESTED";

} // namespace

// A 1366x768 screen at scale factor 1.5 offers less than the window's designed size: the window
// still fits, with its title-bar buttons on screen, and the pages scroll to reach Download.
// The test runs itself again on a display of that size under a window manager.
class tst_MainWindowFitsScreen : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsSmallScreenAtHighScale();
};

void tst_MainWindowFitsScreen::windowFitsSmallScreenAtHighScale()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    KbdsimProcess sim;
    QVERIFY(sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    int id = 0;
    QVERIFY(!sim.plug("Aster104", &id).isEmpty());

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.width() < 1280, "the display is not 1366x768 at scale 1.5");
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DDevicePage *page = window.devicePage();
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getKeyView(), Patience);

    auto onScreen = [&](const QWidget *widget) {
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return available.contains(global);
    };
    QTRY_VERIFY_WITH_TIMEOUT(available.contains(window.frameGeometry()), Patience);
    for (const char *name : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"})
        QVERIFY2(onScreen(window.findChild<QPushButton *>(name)), name);

    // Download lies beyond the visible part; scrolling brings it on screen.
    auto *scroll = window.findChild<QScrollArea *>("scrollArea_Main");
    QVERIFY(scroll);
    auto *download = page->findChild<QPushButton *>("pushButton_Download");
    QVERIFY(download);
    scroll->ensureWidgetVisible(download);
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    QTRY_VERIFY_WITH_TIMEOUT(viewport.contains(QRect(download->mapToGlobal(QPoint(0, 0)), download->size())), Patience);
    QVERIFY(onScreen(download));
}

int main(int argc, char *argv[])
{
    const int outer = rerunOnSmallScreen(argc, argv, NestedMark, VORLAN_WITH_OPENBOX);
    if (outer >= 0)
        return outer;
    QApplication app(argc, argv);
    tst_MainWindowFitsScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowFitsScreen.moc"
