#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "tests/support/SmallScreenRerun.h"
#include "tests/support/X11DeviceGeometry.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "widgets/CbNotice.h"
#include "widgets/keyboardButCustom.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const int Patience = 20000;
const char *const NestedMark = "VORLAN_FIT_SCREEN_NESTED";

// Opens a window as the program does; returns once it is shown, or, for a window that runs its
// own event loop, once it is closed again.
using Opener = void (*)(DMainWidget &window);

QString described(const QRect &rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

template <typename Button = QAbstractButton>
void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<Button *>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget *visibleWindow(const QString &className)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits(qPrintable(className)))
            return window;
    return nullptr;
}

// A frameless window closes through its own button, Qt's dialogs through their cancel.
void closeWindow(QWidget *window)
{
    if (auto *close = window->findChild<QPushButton *>("pushButton_Close"))
        QTest::mouseClick(close, Qt::LeftButton);
    else if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
}

// The window's frame lies inside the work area, and each control, brought into view by the scroll
// areas around it as a user scrolls, lies inside their visible parts and the work area.
void checkFits(QWidget *window, const QStringList &reachable)
{
    const QRect area = X11DeviceGeometry::workArea();
    QTRY_VERIFY2_WITH_TIMEOUT(area.contains(X11DeviceGeometry::frame(window)),
                              qPrintable(described(X11DeviceGeometry::frame(window))), Patience);
    for (const QString &name : reachable) {
        // Some parts are built just after the window is shown.
        QTRY_VERIFY2(window->findChild<QWidget *>(name), qPrintable(name));
        auto *control = window->findChild<QWidget *>(name);
        for (QWidget *outer = control->parentWidget(); outer && outer != window; outer = outer->parentWidget()) {
            auto *scroll = qobject_cast<QScrollArea *>(outer);
            if (!scroll)
                continue;
            scroll->ensureWidgetVisible(control, 0, 0);
            const QWidget *viewport = scroll->viewport();
            const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()).contains(shown),
                     qPrintable(name + " outside " + scroll->objectName()));
        }
        QVERIFY2(area.contains(X11DeviceGeometry::widget(control)),
                 qPrintable(name + " at " + described(X11DeviceGeometry::widget(control))));
        // A wrapped text shows all its lines.
        if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    }
}

DDevicePage *page(DMainWidget &window)
{
    return window.devicePage();
}

void openMacroEditor(DMainWidget &window)
{
    click<QToolButton>(page(window), "toolButton_MacroDialog");
}

void openSettings(DMainWidget &window)
{
    click<QPushButton>(&window, "pushButton_Setting");
}

QWidget *macroEditor()
{
    return visibleWindow("DMacroPage");
}

// Scrolls the window's body until the control is in view, as a user does.
void scrollTo(DMainWidget &window, QWidget *control)
{
    window.findChild<QScrollArea *>("scrollArea_Main")->ensureWidgetVisible(control, 0, 0);
}

// Picks a key on the picture, then opens a function page of the key tab.
void openKeyPage(DMainWidget &window, const char *functionButton)
{
    keyboardButCustom *keyCap = DDataManager::instance()->getKeyButtonMap().value(4);
    QVERIFY(keyCap);
    scrollTo(window, keyCap);
    QTest::mouseClick(keyCap, Qt::LeftButton);
    auto *keys = page(window)->findChild<DCustomKeysPage *>();
    auto *function = keys->findChild<QAbstractButton *>(functionButton);
    scrollTo(window, function);
    QTest::mouseClick(function, Qt::LeftButton);
}

void clickInView(DMainWidget &window, const char *name)
{
    auto *control = page(window)->findChild<QAbstractButton *>(name);
    QVERIFY2(control, name);
    QTRY_VERIFY2(control->isVisible(), name);
    scrollTo(window, control);
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Opener)

// A 1366x768 screen at scale factor 1.5 offers less than the windows' designed sizes: each window
// lies inside the work area in the screen's device pixels, with its title-bar buttons on screen,
// and scrolls to reach the controls beyond its visible part; the device page's toasts show in that
// part. The test runs itself again on a display of that size under a window manager.
class tst_MainWindowFitsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowFitsSmallScreenAtHighScale();
    void secondaryWindowFitsSmallScreen_data();
    void secondaryWindowFitsSmallScreen();
    void toastsShownInScrolledWindow_data();
    void toastsShownInScrolledWindow();

private:
    KbdsimProcess m_sim;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_MainWindowFitsScreen::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    int id = 0;
    QVERIFY(!m_sim.plug("Aster104", &id).isEmpty());

    QCOMPARE(X11DeviceGeometry::workArea(), QRect(0, 0, 1366, 768));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(page(*m_window)->getCurrentDeviceItem() && page(*m_window)->getKeyView(), Patience);
}

void tst_MainWindowFitsScreen::cleanupTestCase()
{
    m_window.reset();
}

void tst_MainWindowFitsScreen::windowFitsSmallScreenAtHighScale()
{
    // Download lies beyond the visible part; scrolling brings it on screen.
    checkFits(m_window.get(),
              {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close", "pushButton_Download"});
}

void tst_MainWindowFitsScreen::secondaryWindowFitsSmallScreen_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("windowClass");
    // Frameless windows name their title bar's close button first.
    QTest::addColumn<QStringList>("reachable");

    QTest::newRow("macro editor") << Opener(openMacroEditor) << "DMacroPage"
                                  << QStringList{"pushButton_Close", "pushButton_Add", "frame_Record"};
    QTest::newRow("advanced-key editor") << Opener([](DMainWidget &window) {
        window.onShowSeniorKeysPage();
    }) << "DSeniorKeysPage" << QStringList{"pushButton_Close", "pushButton_NewCreate", "widget_SpecialKeys"};
    QTest::newRow("settings") << Opener(openSettings) << "DSettingsDia"
                              << QStringList{"pushButton_Close", "comboBox_Language"};
    QTest::newRow("firmware information") << Opener([](DMainWidget &window) {
        openSettings(window);
        QTest::mouseDClick(visibleWindow("DSettingsDia")->findChild<QWidget *>("frame_LogoSet"), Qt::LeftButton);
    }) << "DFirwareInfoShow" << QStringList{"pushButton_Close"};
    QTest::newRow("upgrade window") << Opener([](DMainWidget &window) { window.onFirmwareUpgradeCheck(); })
                                    << "DUpdateFirmwareDia" << QStringList{"pushButton_Close", "pushButton_Update"};
    QTest::newRow("reset question") << Opener([](DMainWidget &window) {
        click<QPushButton>(page(window), "pushButton_Reset");
    }) << "QMessageBox" << QStringList{"qt_msgbox_buttonbox", "qt_msgbox_informativelabel"};
    QTest::newRow("profile import") << Opener([](DMainWidget &window) {
        QMetaObject::invokeMethod(page(window), "onProfileImport");
    }) << "QFileDialog" << QStringList{"buttonBox"};
    QTest::newRow("profile export") << Opener([](DMainWidget &window) {
        QMetaObject::invokeMethod(page(window), "onProfileExport");
    }) << "QFileDialog" << QStringList{"buttonBox"};
    QTest::newRow("macro import") << Opener([](DMainWidget &window) {
        openMacroEditor(window);
        click<QPushButton>(macroEditor(), "pushButton_Import");
    }) << "QFileDialog" << QStringList{"buttonBox"};
    QTest::newRow("macro export") << Opener([](DMainWidget &window) {
        openMacroEditor(window);
        QMetaObject::invokeMethod(macroEditor(), "onExportMacroChildList", Q_ARG(QString, "1"),
                                  Q_ARG(QString, "Macro"));
    }) << "QFileDialog" << QStringList{"buttonBox"};
}

void tst_MainWindowFitsScreen::secondaryWindowFitsSmallScreen()
{
    QFETCH(Opener, open);
    QFETCH(QString, windowClass);
    QFETCH(QStringList, reachable);

    // Checked from a timer: a dialog with an event loop of its own holds open() until it closes.
    bool checked = false;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *window = visibleWindow(windowClass);
        if (!window || !window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        poll.stop();
        checkFits(window, reachable);
        checked = true;
        closeWindow(window);
    });
    poll.start();
    open(*m_window);
    QTRY_VERIFY_WITH_TIMEOUT(checked, Patience);
    // The windows opened on the way close as well.
    const QStringList opened{windowClass, "DSettingsDia", "DMacroPage"};
    for (const QString &className : opened)
        if (QWidget *window = visibleWindow(className))
            closeWindow(window);
    for (const QString &className : opened)
        QTRY_VERIFY2(!visibleWindow(className), qPrintable(className));
}

void tst_MainWindowFitsScreen::toastsShownInScrolledWindow_data()
{
    QTest::addColumn<Opener>("act");
    QTest::addColumn<QStringList>("texts");

    const QString operated = QCoreApplication::translate("QObject", "Operate successful");
    QTest::newRow("download") << Opener([](DMainWidget &window) { clickInView(window, "pushButton_Download"); })
                              << QStringList{QCoreApplication::translate("QObject", "Download config successful"),
                                             QCoreApplication::translate("QObject",
                                                                         "Download config failed, Please try again")};
    QTest::newRow("macro picked") << Opener([](DMainWidget &window) {
        // A macro to pick, made in the macro editor.
        openMacroEditor(window);
        QTRY_VERIFY(macroEditor());
        click<QPushButton>(macroEditor(), "pushButton_Add");
        closeWindow(macroEditor());
        QTRY_VERIFY(!macroEditor());
        openKeyPage(window, "toolButton_Macro");
        auto *list = page(window)->findChild<QComboBox *>("comboBox_Macro");
        QTRY_VERIFY(list->isVisible() && list->count() > 0);
        scrollTo(window, list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }) << QStringList{operated};
    QTest::newRow("multimedia key") << Opener([](DMainWidget &window) {
        openKeyPage(window, "toolButton_Multimedia");
        auto *radio = page(window)->findChild<QWidget *>("page_Multimedia")->findChild<QRadioButton *>();
        QVERIFY(radio);
        scrollTo(window, radio);
        QTest::mouseClick(radio, Qt::LeftButton);
    }) << QStringList{operated};
    // Told at the page's centre: an import whose file dialog is cancelled.
    QTest::newRow("profile import cancelled") << Opener([](DMainWidget &window) {
        QTimer::singleShot(0, [] {
            QTRY_VERIFY_WITH_TIMEOUT(visibleWindow("QFileDialog"), Patience);
            closeWindow(visibleWindow("QFileDialog"));
        });
        QMetaObject::invokeMethod(page(window), "onProfileImport");
    }) << QStringList{QCoreApplication::translate("QObject", "Please select import file first")};
}

void tst_MainWindowFitsScreen::toastsShownInScrolledWindow()
{
    QFETCH(Opener, act);
    QFETCH(QStringList, texts);

    // Scrolled to Download, the body no longer shows the top of the page.
    auto *body = m_window->findChild<QScrollArea *>("scrollArea_Main");
    scrollTo(*m_window, page(*m_window)->findChild<QWidget *>("pushButton_Download"));
    QVERIFY(body->verticalScrollBar()->value() > 0);
    auto *toast = page(*m_window)->findChild<CbNotice *>();
    toast->hide();
    act(*m_window);
    QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible() && texts.contains(toast->text()), Patience);

    // Whole inside the visible part of the window's body, wherever it is scrolled to.
    const QWidget *viewport = body->viewport();
    const QRect shown(viewport->mapTo(m_window.get(), QPoint(0, 0)), viewport->size());
    const QRect drawn(toast->mapTo(m_window.get(), QPoint(0, 0)), toast->size());
    QVERIFY2(shown.contains(drawn), qPrintable(described(drawn) + " outside " + described(shown)));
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
