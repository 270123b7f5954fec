/*
 * Tests DMainWidget as a whole window, covering several areas. It checks the first-start settings
 * in the INI file under the user config dir and the XDG autostart entry, and the device list
 * opened or closed by a product and name pair. It also checks the settings and macro overlays,
 * theme and language switches reaching the four device tab pages, tab pages built after the first
 * frame, frameless resize and title drag by sent mouse events, and tray restore and close-to-tray.
 * The anonymous-namespace helpers find the settings file and reset it before a window is built.
 * They also find the list handle and the overlay widgets, and turn the tab pages into text lines
 * so two windows can be compared. Theme 0 is loaded once before any window, and tests that load
 * another theme into DDataManager load 0 again at their end.
 */
#include "app/DDataManager.h"
#include "platform/XdgAutostart.h"
#include "resources/VorlanResources.h"
#include "tests/support/MarkingTranslator.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QtTest>

#include <memory>

namespace {
// The INI file the window reads its choices from and writes its defaults to; the tests read it
// back with QSettings in IniFormat.
QString settingsPath()
{
    return DDataManager::instance()->getUserConfigDir() + "/VorlanConfig.ini";
}

// The autostart entry is keyed by the test executable's base name, so "/some/dir/tst_DMainWidget"
// gives "tst_DMainWidget".
QString appName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

// Deletes both the INI file and the autostart entry, so the next window built meets a first start
// except for the keys given here; an empty map sets no key at all.
void resetUserSettings(const QMap<QString, QVariant> &values)
{
    QFile::remove(settingsPath());
    QFile::remove(XdgAutostart::entryPath(appName()));
    // The QSettings object writes its values when it goes out of scope at the end of this
    // function, before the caller builds the window.
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// The button that opens and closes the device list; its x position tells the list's state, 5 when
// closed and 233 when open in the data rows below.
QPushButton *listHandle(DMainWidget &window)
{
    return window.findChild<QPushButton *>("pushButton_ListCtrl");
}

// Every widget of the device tabs' pages with what the theme and the texts give it: sheet, text,
// visibility and a font set on it, once polished as a show would. Qt's own parts and the fonts that
// style sheets give follow the layout and the show, which formSnapshot's pictures compare.
QStringList describeTabPages(const DDevicePage *page)
{
    // Any of the four pages can be absent when the window builds them after its first frame.
    const QList<QWidget *> tabPages = {page->findChild<DCustomKeysPage *>(), page->findChild<DLightsConfigPage *>(),
                                       page->findChild<DPerformancePage *>(), page->findChild<DTriggerSettingPage *>()};
    QStringList lines;
    for (QWidget *tabPage : tabPages) {
        // Returning one fixed line makes the later QCOMPARE fail with a readable difference
        // instead of reading through a null page.
        if (!tabPage)
            return {"missing page"};
        tabPage->ensurePolished();
        QList<QWidget *> widgets = tabPage->findChildren<QWidget *>();
        // The page itself is listed first, so its own sheet and font count too.
        widgets.prepend(tabPage);
        for (const QWidget *widget : qAsConst(widgets)) {
            // Children whose names start with "qt_" are the Qt parts that the pictures compare
            // instead.
            if (widget->objectName().startsWith("qt_"))
                continue;
            // One line per widget with its fields joined by " | ". The font is written only when
            // it was set on the widget itself (WA_SetFont), so fonts inherited or taken from
            // sheets leave that field empty.
            lines << QStringList{widget->metaObject()->className(),
                                 widget->objectName(),
                                 widget->styleSheet(),
                                 widget->testAttribute(Qt::WA_SetFont) ? widget->font().toString() : QString(),
                                 widget->property("text").toString(),
                                 widget->isHidden() ? "hidden" : "shown"}
                         .join(" | ");
        }
    }
    return lines;
}

// The tabs' pages set their scroll bars' sheets a moment after their theme.
bool scrollSheetsThemed(const DDevicePage *page)
{
    // A sheet that styles QScrollBar but lacks the theme's default scroll bar colour is still
    // unthemed. Widgets whose sheets never mention QScrollBar are ignored, so a page with no such
    // sheet counts as themed.
    const QString colour = DDataManager::instance()->getThemeInfo().AllScrollBarColorDef;
    const QList<QWidget *> tabPages = {page->findChild<DCustomKeysPage *>(), page->findChild<DLightsConfigPage *>(),
                                       page->findChild<DPerformancePage *>(), page->findChild<DTriggerSettingPage *>()};
    for (const QWidget *tabPage : tabPages) {
        for (const QWidget *widget : tabPage->findChildren<QWidget *>()) {
            if (widget->styleSheet().contains("QScrollBar") && !widget->styleSheet().contains(colour))
                return false;
        }
    }
    return true;
}

// The window's direct children named "widget" are the overlays laid over it while a dialog or the
// macro editor is open; deeper children of that name are not counted.
QList<QWidget *> overlays(DMainWidget &window)
{
    QList<QWidget *> result;
    for (QWidget *child : window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly))
        result << child;
    return result;
}
} // namespace

class tst_DMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartWritesDefaultsAndAutostartEntry();
    void storedChoicesAreKept();
    void startsWithListCollapsed();
    void namePairTogglesDeviceList_data();
    void namePairTogglesDeviceList();
    void handleFollowsResize();
    void settingsOverlayReopensOnce();
    void macroEditorRelaysListChangesToPage();
    void themeSwitchReachesEveryPage();
    void tabPagesAfterFirstFrameMatchThoseBuiltAtOnce_data();
    void tabPagesAfterFirstFrameMatchThoseBuiltAtOnce();
    void tabPagesBuiltForListingWithoutFrame();
    void textsAskForNoThinWeight();
    void languageSwitchKeepsNamesAndSkipsTabsWithoutDevice();
    void closeButtonHidesToTray();
    void topEdgeResizeStopsAtMinimum();
    void titleDragMovesUnlessMaximised();
    void trayClicksRestoreWindow_data();
    void trayClicksRestoreWindow();
    void backgroundImagesNameTheTheme();
};

// Resources and the dark theme must be in place before the first DMainWidget is constructed, since
// each test builds its window from them.
void tst_DMainWidget::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_DMainWidget::firstStartWritesDefaultsAndAutostartEntry()
{
    // An empty map leaves no INI file and no autostart entry, so constructing the window alone
    // must write all three defaults.
    resetUserSettings({});
    DMainWidget window;
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    // The defaults are read back as the string "true", the form in which the window stores them in
    // the INI file.
    QCOMPARE(settings.value("AutoStart/isAutoStart").toString(), QString("true"));
    QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toString(), QString("true"));
    QCOMPARE(settings.value("CloseToTray/isCloseToTray").toString(), QString("true"));

    QFile entry(XdgAutostart::entryPath(appName()));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The Exec line quotes the executable path and passes --AutoUp; QVERIFY2 prints the whole
    // entry when the line is missing.
    QVERIFY2(text.contains(QString("\nExec=\"%1\" --AutoUp\n").arg(QCoreApplication::applicationFilePath())),
             qPrintable(text));
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
}

void tst_DMainWidget::storedChoicesAreKept()
{
    // Two choices are stored as false before construction; the window must keep them, add only the
    // missing MinimizeToTray default of true, and write no autostart entry.
    resetUserSettings({{"AutoStart/isAutoStart", false}, {"CloseToTray/isCloseToTray", false}});
    DMainWidget window;
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("AutoStart/isAutoStart").toBool(), false);
    QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toBool(), true);
    QVERIFY(!QFileInfo::exists(XdgAutostart::entryPath(appName())));
}

void tst_DMainWidget::startsWithListCollapsed()
{
    DMainWidget window;
    QVERIFY(!window.isDeviceListShown());
    // Closed, the handle sits at x 5 and shows the "show list" image.
    QCOMPARE(listHandle(window)->x(), 5);
    QVERIFY(!window.findChild<QFrame *>("frame_left")->isVisibleTo(&window));
    QVERIFY(listHandle(window)->styleSheet().contains(":/images/listCtrlShowDef.png"));
    QCOMPARE(window.windowTitle(), QString("Osterlin"));
    QCOMPARE(window.findChild<QLabel *>("label_AppName")->text(), QString("Osterlin"));
}

void tst_DMainWidget::namePairTogglesDeviceList_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("like");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("handleX");
    // A keyboard's pair opens the list and puts the handle at x 233; the "HID"/"RGB" pair keeps it
    // closed at x 5.
    QTest::newRow("keyboard") << "Aster"
                              << "104" << true << 233;
    QTest::newRow("placeholder") << "HID"
                                 << "RGB" << false << 5;
}

void tst_DMainWidget::namePairTogglesDeviceList()
{
    QFETCH(QString, product);
    QFETCH(QString, like);
    QFETCH(bool, shown);
    QFETCH(int, handleX);
    DMainWidget window;
    // From either state.
    for (int round = 0; round < 2; ++round) {
        // The second round starts after onClickCtrlHidListStatusBut has flipped the list, so the
        // pair must force the same state whether the list was open or closed.
        window.onReturnHidLikeName(product, like);
        QCOMPARE(window.isDeviceListShown(), shown);
        QCOMPARE(listHandle(window)->x(), handleX);
        QCOMPARE(window.findChild<QFrame *>("frame_left")->isVisibleTo(window.devicePage()), shown);
        QCOMPARE(window.findChild<QLabel *>("label_ProductName")->text(), product);
        QCOMPARE(window.findChild<QLabel *>("label_DeviceName")->text(), like);
        window.onClickCtrlHidListStatusBut();
    }
}

void tst_DMainWidget::handleFollowsResize()
{
    DMainWidget window;
    window.show();
    window.resize(1600, 900);
    QTRY_COMPARE(window.height(), 900);
    // After a resize to 1600x900 the handle is expected at x 5, y 300, 10 wide and 100 high.
    QCOMPARE(listHandle(window)->geometry(), QRect(5, 300, 10, 100));
}

void tst_DMainWidget::settingsOverlayReopensOnce()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each opening adds one full-size overlay, and closing the dialog hides that overlay without
    // removing it. So after the two rounds two overlays exist, both hidden, and a third opening
    // leaves exactly one of them visible.
    for (int round = 0; round < 2; ++round) {
        window.on_pushButton_Setting_clicked();
        auto *dialog = window.findChild<DSettingsDia *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The dialog is centred on the window; a 1280x715 window and a 400x300 dialog would give
        // an offset of (440, 207), since integer division drops the half pixel.
        QCOMPARE(dialog->pos(),
                 window.pos()
                     + QPoint((window.width() - dialog->width()) / 2, (window.height() - dialog->height()) / 2));
        QCOMPARE(overlays(window).size(), round + 1);
        QCOMPARE(overlays(window).last()->size(), window.size());
        QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_Close"), Qt::LeftButton);
        QTRY_VERIFY(!window.findChild<DSettingsDia *>());
    }
    int visible = 0;
    for (QWidget *overlay : overlays(window))
        visible += overlay->isVisible() ? 1 : 0;
    QCOMPARE(overlays(window).size(), 2);
    QCOMPARE(visible, 0);

    window.on_pushButton_Setting_clicked();
    visible = 0;
    for (QWidget *overlay : overlays(window))
        visible += overlay->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
    window.findChild<DSettingsDia *>()->close();
}

void tst_DMainWidget::macroEditorRelaysListChangesToPage()
{
    DMainWidget window;
    window.show();
    // The window relays the editor's sigMacroListHaveChanged to the page's
    // sigMacroListHaveChangedSendToDevice with the same two arguments, once per emit.
    QSignalSpy relayed(window.devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
    emit window.devicePage()->sigShowMacroPage();
    // Emitting sigShowMacroPage makes the window create the frameless editor as its child;
    // WA_DeleteOnClose is why it is gone after its close button.
    auto *editor = window.findChild<DMacroPage *>();
    QVERIFY(editor);
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(editor->windowFlags().testFlag(Qt::FramelessWindowHint));
    emit editor->sigMacroListHaveChanged("3", "Macro3");
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(relayed.first(), QVariantList({"3", "Macro3"}));
    // A profile's copy of the macro not renewed is told on the editor, where the edit was made.
    emit window.devicePage()->sigBoundMacroCopyNotStored();
    QCOMPARE(editor->findChild<CbNotice *>()->text(), QString("Operate failed"));

    QTest::mouseClick(editor->findChild<QPushButton *>("pushButton_Close"), Qt::LeftButton);
    QTRY_VERIFY(!window.findChild<DMacroPage *>());
    // Closing the editor also hides the overlay that was laid over the window for it.
    QVERIFY(!overlays(window).last()->isVisible());
}

void tst_DMainWidget::themeSwitchReachesEveryPage()
{
    DMainWidget window;
    // The window takes its colours from DDataManager, so theme 1 must be loaded there before
    // onChangAppTheme(1) is called.
    DDataManager::instance()->loadTheme(1);
    const ThemeColorInfo light = DDataManager::instance()->getThemeInfo();
    window.onChangAppTheme(1);

    QVERIFY(window.findChild<QPushButton *>("pushButton")->styleSheet().contains("leftTopLogo_Light.png"));
    QVERIFY(window.findChild<QFrame *>("frame_Title")->styleSheet().contains(light.MainWidgetTitleColorStart));
    // The pages write the right-hand background as "rgb(...)" around the theme's
    // DeviceRightBgColor value.
    const QString pageColour = QString("rgb(%1)").arg(light.DeviceRightBgColor);
    QVERIFY(
        window.findChild<DCustomKeysPage *>()->findChild<QFrame *>("frame_Bg01")->styleSheet().contains(pageColour));
    QVERIFY(window.findChild<DLightsConfigPage *>()->styleSheet().contains(pageColour));
    QVERIFY(window.findChild<DPerformancePage *>()
                ->findChild<QPushButton *>("pushButton_SubmitSleepTime")
                ->styleSheet()
                .contains(pageColour));
    QVERIFY(window.findChild<DTriggerSettingPage *>()
                ->findChild<QPushButton *>("pushButton_TriggerApply")
                ->styleSheet()
                .contains(pageColour));
    QVERIFY(window.findChild<QFrame *>("frame_Right")->styleSheet().contains(pageColour));
    // Restyled only on a change of sheet: both ways must still reach it.
    const auto *rightBottom = window.findChild<QWidget *>("widget_RightBottom");
    QVERIFY(rightBottom->styleSheet().contains(QString("rgb(%1)").arg(light.DeviceBorderColor)));
    // The device list's scroll bar follows from the event loop.
    QTRY_VERIFY(window.findChild<QWidget *>("widget_4")->styleSheet().contains(light.AllScrollBarColorDef));

    DDataManager::instance()->loadTheme(0);
    window.onChangAppTheme(0);
    QVERIFY(window.findChild<QPushButton *>("pushButton")->styleSheet().contains("leftTopLogo_Black.png"));
    const QString darkBorder = DDataManager::instance()->getThemeInfo().DeviceBorderColor;
    // The dark and light border colours must differ, or the check that follows would pass even if
    // the widget kept its light sheet.
    QVERIFY(darkBorder != light.DeviceBorderColor);
    QVERIFY(rightBottom->styleSheet().contains(QString("rgb(%1)").arg(darkBorder)));
}

void tst_DMainWidget::tabPagesAfterFirstFrameMatchThoseBuiltAtOnce_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
}

void tst_DMainWidget::tabPagesAfterFirstFrameMatchThoseBuiltAtOnce()
{
    QFETCH(int, theme);
    DDataManager::instance()->loadTheme(theme);
    // The window that builds its pages at once gives the reference: its first frame as pixels and
    // its pages as text lines, taken once their scroll sheets are themed.
    auto atOnce = std::make_unique<DMainWidget>();
    atOnce->show();
    const QImage firstFrame = atOnce->grab().toImage();
    QTRY_VERIFY(scrollSheetsThemed(atOnce->devicePage()));
    const QStringList pages = describeTabPages(atOnce->devicePage());
    atOnce.reset();

    // Built with AfterFirstFrame, the window has no tab pages when first shown, yet must paint the
    // same first frame pixel for pixel. Its pages must then appear and end up described exactly
    // like the reference ones.
    DMainWidget later(nullptr, DMainWidget::TabPages::AfterFirstFrame);
    later.show();
    QVERIFY(!later.findChild<DCustomKeysPage *>());
    QVERIFY(later.grab().toImage() == firstFrame);
    QTRY_VERIFY(later.findChild<DTriggerSettingPage *>());
    // Built and themed a page at a time after the first frame.
    QTRY_VERIFY(later.devicePage()->subPagesReady());
    QTRY_VERIFY(scrollSheetsThemed(later.devicePage()));
    QCOMPARE(describeTabPages(later.devicePage()), pages);
    // Both rows end on the dark theme, so the tests that run after them start from it.
    DDataManager::instance()->loadTheme(0);
}

void tst_DMainWidget::tabPagesBuiltForListingWithoutFrame()
{
    // Started hidden in the tray, the window paints nothing; the device listing still needs the pages.
    DMainWidget window(nullptr, DMainWidget::TabPages::AfterFirstFrame);
    // Without show() the pages are still built once the event loop runs, which the listing of
    // devices needs.
    QTRY_VERIFY(window.findChild<DTriggerSettingPage *>());
    QVERIFY(window.findChild<DCustomKeysPage *>());
}

void tst_DMainWidget::languageSwitchKeepsNamesAndSkipsTabsWithoutDevice()
{
    DMainWidget window;
    window.onReturnHidLikeName("Aster", "104");
    // Texts looked up while the marking translator is installed come back in brackets, as the
    // expected "[Device List]" shows. It is removed right after omUpdataAllUI, so only that one
    // refresh is translated.
    auto translator = std::make_unique<MarkingTranslator>();
    QCoreApplication::installTranslator(translator.get());
    window.omUpdataAllUI();
    QCoreApplication::removeTranslator(translator.get());

    // The product, device and app names must stay unbracketed: they are set as given, not
    // translated.
    QCOMPARE(window.findChild<QLabel *>("label_ProductName")->text(), QString("Aster"));
    QCOMPARE(window.findChild<QLabel *>("label_DeviceName")->text(), QString("104"));
    QCOMPARE(window.findChild<QLabel *>("label_AppName")->text(), QString("Osterlin"));
    QCOMPARE(window.devicePage()->findChild<QLabel *>("label")->text(), QString("[Device List]"));
    QCOMPARE(window.devicePage()->findChild<QLabel *>("label_Tip")->text(), QString("[Device not connected]"));
    // No device is current: the tabs keep their texts.
    QCOMPARE(window.findChild<QPushButton *>("pushButton_Download")->text(), QString("Download"));
}

void tst_DMainWidget::closeButtonHidesToTray()
{
    // Without a tray the button ends the process, as tst_ProgramMainWindow checks on the program.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("no system tray here: the close button quits");
    // CloseToTray set to true makes the close button hide the window instead of quitting.
    resetUserSettings({{"CloseToTray/isCloseToTray", true}});
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton *>("pushButton_Close"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void tst_DMainWidget::topEdgeResizeStopsAtMinimum()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At minimum size a downward drag of the top edge cannot shrink the window any further.
    window.resize(window.minimumSize());
    QTRY_COMPARE(window.size(), window.minimumSize());
    const QRect before = window.geometry();

    const auto send = [&window](QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
        QMouseEvent event(type, window.mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    // One pixel below the top, at the middle of the width, lies in the top-edge zone, where
    // hovering shows the vertical resize cursor.
    const QPoint top = window.mapToGlobal(QPoint(window.width() / 2, 1));
    send(QEvent::MouseMove, top, Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.cursor().shape(), Qt::SizeVerCursor);
    send(QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, top + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.geometry(), before);
    // Upwards the top edge follows the pointer and the bottom stays.
    send(QEvent::MouseMove, top - QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
    // The press was at local y 1 and the pointer moved up 30, so the top edge lands at the
    // pointer: before.top() + 1 - 30, which is before.top() - 29.
    QTRY_COMPARE(window.geometry().top(), before.top() - 29);
    QCOMPARE(window.geometry().bottom(), before.bottom());
    send(QEvent::MouseButtonRelease, top - QPoint(0, 30), Qt::LeftButton, Qt::NoButton);
    // Releasing the button ends the resize and restores the arrow cursor.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void tst_DMainWidget::titleDragMovesUnlessMaximised()
{
    DMainWidget window;
    window.move(50, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto send = [&window](QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, window.mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    // A point in the title area, clear of the edges, where a left drag moves the window.
    const QPoint title(600, 20);
    // A right press neither drags nor resizes.
    send(QEvent::MouseButtonPress, title, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, title + QPoint(30, 30), Qt::NoButton, Qt::RightButton);
    QCOMPARE(window.pos(), QPoint(50, 60));

    send(QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, title + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    // A left drag by (30, 40) from (50, 60) moves the window to (80, 100).
    QTRY_COMPARE(window.pos(), QPoint(80, 100));
    send(QEvent::MouseButtonRelease, title + QPoint(30, 40), Qt::LeftButton, Qt::NoButton);

    // Maximising swaps the button's image, and while maximised the same drag must leave the
    // position unchanged; a second click restores the window and its image.
    window.on_pushButton_Max_clicked();
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(window.findChild<QPushButton *>("pushButton_Max")->styleSheet().contains("intoMaxWindowDef.png"));
    const QPoint maximised = window.pos();
    send(QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, title + QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), maximised);
    send(QEvent::MouseButtonRelease, title + QPoint(30, 40), Qt::LeftButton, Qt::NoButton);
    window.on_pushButton_Max_clicked();
    QTRY_VERIFY(!window.isMaximized());
    QVERIFY(window.findChild<QPushButton *>("pushButton_Max")->styleSheet().contains("maxWindowDef.png"));
}

void tst_DMainWidget::trayClicksRestoreWindow_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("restored");
    // A double click or a plain click on the tray icon brings the window back; the context menu
    // and middle click leave it hidden.
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
}

void tst_DMainWidget::trayClicksRestoreWindow()
{
    QFETCH(int, reason);
    QFETCH(bool, restored);
    DMainWidget window;
    window.show();
    // onMinApp hides the window, so each row starts from a hidden window before the tray reason is
    // sent.
    window.onMinApp();
    QVERIFY(window.isHidden());
    window.iconActivated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(window.isVisible(), restored);
}

void tst_DMainWidget::backgroundImagesNameTheTheme()
{
    DMainWidget window;
    const QString nameSheet = window.findChild<QLabel *>("label_ProductName")->styleSheet();
    // Background images are on only while theme 4 is applied, and are switched off right after, so
    // later themes in this test use colours.
    DDataManager::instance()->setBgImageUsing(true);
    window.onChangAppTheme(4);
    DDataManager::instance()->setBgImageUsing(false);
    const QString folder = DDataManager::getApplicationDirPath();
    // With images on, each frame's whole sheet is a border-image taken from the application
    // folder's images, with the "_Other" suffix for this theme.
    QCOMPARE(window.findChild<QFrame *>("frame_Title")->styleSheet(),
             QString("QFrame#frame_Title{border-image:url(%1/images/bgImageTitle_Other.png);}").arg(folder));
    QCOMPARE(window.findChild<QFrame *>("frame_Main")->styleSheet(),
             QString("QFrame#frame_Main{border-image:url(%1/images/bgImageMain_Other.png);}").arg(folder));
    // The names keep the colours they had.
    QCOMPARE(window.findChild<QLabel *>("label_ProductName")->styleSheet(), nameSheet);

    window.onChangAppTheme(5);
    QVERIFY(window.findChild<QPushButton *>("pushButton")->styleSheet().contains("leftTopLogo_.png"));
}

// A sheet's numeric weight counts in hundreds: one that asks for a thin weight makes the font
// fallback pick a monospaced font for scripts the theme font lacks, and Arabic words fall apart.
void tst_DMainWidget::textsAskForNoThinWeight()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opening the settings dialog first brings its widgets into the list of top-level widgets
    // checked below.
    window.on_pushButton_Setting_clicked();
    QStringList thin;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *widget : qAsConst(widgets)) {
            // Polishing applies the style sheets, so the font checked is the one the sheets give,
            // not only a font set in code.
            widget->ensurePolished();
            if (widget->font().weight() < QFont::Light)
                thin << QString("%1#%2").arg(widget->metaObject()->className(), widget->objectName());
        }
    }
    // On failure the message lists each widget whose weight is below QFont::Light as
    // class#objectName.
    QVERIFY2(thin.isEmpty(), qPrintable(thin.join(", ")));
}

QTEST_MAIN(tst_DMainWidget)
#include "tst_DMainWidget.moc"
