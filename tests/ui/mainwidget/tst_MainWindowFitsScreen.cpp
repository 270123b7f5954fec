#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QDir>
#include <QProcess>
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
    if (qEnvironmentVariableIsEmpty(NestedMark)) {
        QCoreApplication app(argc, argv);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(NestedMark, "1");
        environment.insert("QT_SCALE_FACTOR", "1.5");
        QProcess nested;
        nested.setProcessEnvironment(environment);
        nested.setProcessChannelMode(QProcess::ForwardedChannels);
        nested.start("xvfb-run", QStringList{"-a", "-s", "-screen 0 1366x768x24", VORLAN_WITH_OPENBOX,
                                             QCoreApplication::applicationFilePath()}
                                     + QCoreApplication::arguments().mid(1));
        if (!nested.waitForFinished(-1) || nested.exitStatus() != QProcess::NormalExit)
            return 1;
        return nested.exitCode();
    }
    QApplication app(argc, argv);
    tst_MainWindowFitsScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowFitsScreen.moc"
