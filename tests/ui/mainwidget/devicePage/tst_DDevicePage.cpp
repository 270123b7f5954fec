/*
 * Exercises DDevicePage as a standalone widget with no keyboard attached. It covers the
 * construction state, tab button ids, the deferred first scan, clearing the device list, hover
 * tips, toasts, editor signals and theme application. Widgets are reached by object name through
 * findChild, so renaming a widget in the page's form breaks these checks. initTestCase loads
 * resources and theme 0 once. themeReachesLinkSelectorAndKeyCaps switches to theme 2 and loads
 * theme 0 again at its end, so the other tests keep seeing theme 0 colours.
 */
#include "app/DDataManager.h"
#include "platform/FakeAudioOutputList.h"
#include "platform/FakeLoopbackCapture.h"
#include "platform/PulseLoopbackCapture.h"
#include "resources/VorlanResources.h"
#include "tests/support/DailyLogCapture.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/BatteryItem.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/keyboardButCustom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Records when the first device scan runs.
class ScanTimingPage : public DDevicePage
{
public:
    // constructed turns true only after DDevicePage's constructor has returned, so a scan recorded
    // with true shows it ran later, not during base construction.
    explicit ScanTimingPage(QElapsedTimer *clock)
        : m_clock(clock)
    {
        constructed = true;
    }
    // Replaces the real scan: it appends whether construction had finished and the milliseconds
    // since the test started the clock, and lists no devices.
    void onLoadDeviceList() override { scans << QPair<bool, qint64>(constructed, m_clock->elapsed()); }
    bool constructed = false;
    QList<QPair<bool, qint64>> scans;

private:
    QElapsedTimer *m_clock;
};

// Tips are searched for among the application's top-level widgets rather than under the page; only
// visible ones count, so a hidden tip awaiting deletion is ignored.
QList<ArrowWidget *> visiblePopups()
{
    QList<ArrowWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(widget); popup && popup->isVisible())
            result << popup;
    }
    return result;
}

// Delivers a synthetic Enter event straight to the widget, so hover handling runs without moving a
// real pointer.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}
} // namespace

class tst_DDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionShowsTipAndHostsTabs();
    void tabButtonGroupIds();
    void firstScanRunsFromEventLoop();
    void clearDeviceListKeepsSpacer_data();
    void clearDeviceListKeepsSpacer();
    void tabTipsSitAboveTheirButton();
    void toastAtPageCentre();
    void editorButtonsAskTheMainWindow();
    void downloadWithoutKeyboardShowsFailure();
    void keyboardPropertiesWithoutProgramIsTold();
    void musicWithoutSoundServerIsTold_data();
    void musicWithoutSoundServerIsTold();
    void profileListRowsAreFortyPixelsHigh();
    void themeReachesLinkSelectorAndKeyCaps();
};

void tst_DDevicePage::initTestCase()
{
    initVorlanResources();
    // Theme 0 is the baseline that the colour checks in constructionShowsTipAndHostsTabs expect.
    DDataManager::instance()->loadTheme(0);
}

void tst_DDevicePage::constructionShowsTipAndHostsTabs()
{
    // A fresh page with no device shows the tip page, and each settings tab sits inside its own
    // named stacked page.
    DDevicePage page;
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_3")->currentWidget()->objectName(),
             QString("page_TipShow"));
    QCOMPARE(page.findChild<QLabel *>("label")->text(), QString("Device List"));
    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QString("Device not connected"));
    QCOMPARE(page.findChild<QAbstractButton *>("pushButton_Reset")->text(), QString("Reset"));

    QCOMPARE(page.findChild<DCustomKeysPage *>()->parentWidget()->objectName(), QString("page_CustomKeys"));
    QCOMPARE(page.findChild<DLightsConfigPage *>()->parentWidget()->objectName(), QString("page_LightsConfig"));
    QCOMPARE(page.findChild<DPerformancePage *>()->parentWidget()->objectName(), QString("page_Performance"));
    QCOMPARE(page.findChild<DTriggerSettingPage *>()->parentWidget()->objectName(), QString("page_TriggerSetting"));

    for (const char *hidden :
         {"pushButton_Test", "pushButton_ChangModeTest", "label_ChangModeTest", "label_Multiple", "label_Charging"})
        QVERIFY2(page.findChild<QWidget *>(hidden)->isHidden(), hidden);
    for (const char *shown : {"pushButton_MoreSmall", "pushButton_MoreBig", "frame_Url"})
        QVERIFY2(!page.findChild<QWidget *>(shown)->isHidden(), shown);

    // The link is rich text; both its href and its colour come from the theme loaded in
    // initTestCase.
    const QString link = page.findChild<QLabel *>("label_Url")->text();
    QVERIFY2(link.contains("href=\"Company|https://osterlin.example/|\"") && link.contains("color:rgb(255,143,31)"),
             qPrintable(link));
    // 60 is the level a new page shows before any device reports a battery level.
    QCOMPARE(page.findChild<BatteryItem *>("label_ElectricityNum")->batteryLevel(), 60);
}

void tst_DDevicePage::tabButtonGroupIds()
{
    DDevicePage page;
    auto *group = page.findChild<QButtonGroup *>();
    QVERIFY(group);
    // Four tab buttons carry ids 0, 1, 2 and 4; id 3 is unused, so code that maps ids to tabs must
    // not assume consecutive ids.
    QCOMPARE(group->buttons().size(), 4);
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_CustomKey")), 0);
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_LightConfig")), 1);
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_Performance")), 2);
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_TriggerSetting")), 4);
    QCOMPARE(group->checkedId(), 0);
    // The senior-key and macro buttons are outside the group; they emit editor requests instead of
    // switching tabs.
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_SeniorKey")), -1);
    QCOMPARE(group->id(page.findChild<QToolButton *>("toolButton_MacroDialog")), -1);
}

void tst_DDevicePage::firstScanRunsFromEventLoop()
{
    QElapsedTimer clock;
    clock.start();
    ScanTimingPage page(&clock);
    // Nothing is scanned during construction; the first scan waits on the event loop.
    QVERIFY(page.scans.isEmpty());
    // QTRY keeps processing events while it polls, which lets the deferred scan fire; exactly one
    // scan must arrive within 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(page.scans.size(), 1, 10000);
    QVERIFY(page.scans.first().first);
    // The scan is due 200 ms after construction; accepting 195 leaves a little slack for timer
    // granularity.
    QVERIFY2(page.scans.first().second >= 195, qPrintable(QString::number(page.scans.first().second)));
}

void tst_DDevicePage::clearDeviceListKeepsSpacer_data()
{
    QTest::addColumn<int>("cards");
    // One row clears a list holding nothing but its spacer; the other clears three cards.
    QTest::newRow("empty list") << 0;
    QTest::newRow("three cards") << 3;
}

void tst_DDevicePage::clearDeviceListKeepsSpacer()
{
    QFETCH(int, cards);
    DDevicePage page;
    auto *list = page.findChild<QLayout *>("verticalLayout_17");
    QVERIFY(list);
    QList<QPointer<DDeviceListItem>> items;
    for (int i = 0; i < cards; ++i) {
        auto *item = new DDeviceListItem(list->parentWidget());
        // Cards go in before the last item, the trailing spacer, so the spacer stays last; with 3
        // cards the count becomes 4.
        static_cast<QBoxLayout *>(list)->insertWidget(list->count() - 1, item);
        items << item;
    }
    QCOMPARE(list->count(), cards + 1);

    page.clearDeviceList();
    QCOMPARE(list->count(), 1);
    QVERIFY(list->itemAt(0)->spacerItem());
    // Cards are removed by deferred deletion; flushing DeferredDelete events lets the QPointers
    // turn null only if the cards were really deleted, not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<DDeviceListItem> &item : items)
        QVERIFY(item.isNull());
}

void tst_DDevicePage::tabTipsSitAboveTheirButton()
{
    DDevicePage page;
    page.show();
    // mapToGlobal gives real screen positions only once the page is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *light = page.findChild<QToolButton *>("toolButton_LightConfig");
    auto *senior = page.findChild<QToolButton *>("toolButton_SeniorKey");

    enter(light);
    QList<ArrowWidget *> popups = visiblePopups();
    QCOMPARE(popups.size(), 1);
    QPointer<ArrowWidget> first = popups.first();
    // The anchor is the button's bottom centre in global coordinates. The tip's top-left lies 38
    // px left of it and height + 74 px above it. For example, a 30 px button anchored at (200,
    // 500) puts the tip at (162, 396).
    const QPoint anchor = light->mapToGlobal(QPoint(light->width() / 2, light->height()));
    QCOMPARE(first->pos(), anchor - QPoint(38, light->height() + 74));
    QCOMPARE(first->findChild<DToolTipExplain *>()->text(), QString("Light Setting"));

    // Another button replaces the tip; the replaced one is deleted.
    enter(senior);
    popups = visiblePopups();
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups.first()->findChild<DToolTipExplain *>()->text(), QString("Senior Keys"));
    // The replaced tip was scheduled with deferred deletion; flushing it lets the QPointer turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // Leaving the button hides the tip, so no tip stays visible.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(senior, &leave);
    QVERIFY(visiblePopups().isEmpty());
}

void tst_DDevicePage::toastAtPageCentre()
{
    DDevicePage page;
    page.resize(1000, 600);
    page.show();
    // For a 1000 x 600 page, the toast centre is x 499 and y 40, at the top middle.
    QCOMPARE(page.toastPosition(), QPoint(499, 40));
    page.onEveryPageBackTip("Saved");
    auto *toast = page.findChild<CbNotice *>();
    QCOMPARE(toast->text(), QString("Saved"));
    QVERIFY(toast->isVisible());
    // The toast is placed so that its centre equals toastPosition, taking half its width and
    // height with integer division.
    QCOMPARE(toast->x() + toast->width() / 2, 499);
    QCOMPARE(toast->y() + toast->height() / 2, 40);
}

void tst_DDevicePage::editorButtonsAskTheMainWindow()
{
    DDevicePage page;
    // Each editor button must emit only its own request signal, leaving the main window to open
    // the editor.
    QSignalSpy macro(&page, &DDevicePage::sigShowMacroPage);
    QSignalSpy senior(&page, &DDevicePage::sigShowSeniorKeysPage);
    QTest::mouseClick(page.findChild<QToolButton *>("toolButton_MacroDialog"), Qt::LeftButton);
    QCOMPARE(macro.size(), 1);
    QCOMPARE(senior.size(), 0);
    QTest::mouseClick(page.findChild<QToolButton *>("toolButton_SeniorKey"), Qt::LeftButton);
    QCOMPARE(senior.size(), 1);
    QCOMPARE(macro.size(), 1);
}

void tst_DDevicePage::downloadWithoutKeyboardShowsFailure()
{
    DDevicePage page;
    page.resize(1000, 600);
    page.show();
    auto *tab = page.findChild<DCustomKeysPage *>();
    // With no device current, Download fails at once: a failure toast appears and the tab is not
    // left in its downloading state.
    tab->findChild<QAbstractButton *>("pushButton_Download")->click();
    auto *toast = page.findChild<CbNotice *>();
    QCOMPARE(toast->text(), QString("Download config failed, Please try again"));
    QVERIFY(toast->isVisible());
    QVERIFY(!tab->isDownloading());
}

void tst_DDevicePage::keyboardPropertiesWithoutProgramIsTold()
{
    DDevicePage page;
    page.resize(1000, 600);
    page.show();
    // What an unknown desktop gets.
    page.findChild<DPerformancePage *>()->setKeyboardSettingsCommand({});
    // The log capture starts after setup, so the check only sees what the click writes.
    DailyLogCapture log;
    page.findChild<QAbstractButton *>("pushButton_keyboardProperties")->click();
    auto *toast = page.findChild<CbNotice *>();
    QCOMPARE(toast->text(), QString("No keyboard settings program found for this desktop"));
    QVERIFY(toast->isVisible());
    QVERIFY(log.contains("No keyboard settings program found for this desktop"));
}

void tst_DDevicePage::musicWithoutSoundServerIsTold_data()
{
    QTest::addColumn<bool>("realCapture");
    QTest::addColumn<QString>("logged");
    // The fake refuses to start and logs nothing of its own; the real client fails to connect and
    // logs one line with this prefix.
    QTest::newRow("capture refuses") << false << QString();
    // The real client library, pointed at a socket nothing listens on.
    QTest::newRow("no sound server") << true << "Sound capture: no sound server - ";
}

void tst_DDevicePage::musicWithoutSoundServerIsTold()
{
    QFETCH(bool, realCapture);
    QFETCH(QString, logged);
    QTemporaryDir folder;
    const QByteArray previous = qgetenv("PULSE_SERVER");
    // PULSE_SERVER points the sound client at a socket path in an empty temporary folder, so a
    // real connection cannot succeed. The scope guard writes the previous value back when the test
    // leaves, even after a failed check.
    qputenv("PULSE_SERVER", ("unix:" + folder.filePath("native")).toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", previous); });
    DDevicePage page;
    page.resize(1000, 600);
    page.show();
    // The real capture is the default; the fake row swaps in a capture whose start fails.
    std::unique_ptr<LoopbackCapture> capture = std::make_unique<PulseLoopbackCapture>();
    if (!realCapture) {
        auto fake = std::make_unique<FakeLoopbackCapture>();
        fake->setStartFails(true);
        capture = std::move(fake);
    }
    page.lightEngine()->setMusicPlatform(std::move(capture), std::make_unique<FakeAudioOutputList>());
    // The capture is opened after setup, so only lines written while music mode starts are
    // counted.
    const DailyLogCapture log;
    colorInfoData music = {};
    music.lightMode = 100;
    music.speed = 1;
    // Handing these colour settings to the light engine makes it try to start audio capture. Both
    // rows must end with the same toast and with capture not running.
    page.lightEngine()->setKeyboardColorInfoDataStuHaveChanged(music);
    auto *toast = page.findChild<CbNotice *>();
    QCOMPARE(toast->text(), QString("Musical Rhythm needs a running sound server"));
    QVERIFY(toast->isVisible());
    QVERIFY(!page.lightEngine()->audioCapture()->isRunning());
    const QStringList lines = log.messages().filter("Sound capture:");
    // Zero lines are expected for the fake row and exactly one for the real client.
    QCOMPARE(lines.size(), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty())
        QVERIFY2(lines.first().startsWith(logged), qPrintable(lines.first()));
}

void tst_DDevicePage::profileListRowsAreFortyPixelsHigh()
{
    DDevicePage page;
    // The theme is applied before the popup opens, so the check covers the themed list.
    page.applyTheme();
    page.show();
    auto *list = page.findChild<QComboBox *>("comboBox_profileList");
    list->addItems({"Profile 1", "Profile 2"});
    list->showPopup();
    // The popup view becomes visible asynchronously, so it is polled.
    QTRY_VERIFY(list->view()->isVisible());
    // Row 1 is measured: each row of the list is expected to be 40 px high.
    QCOMPARE(list->view()->visualRect(list->model()->index(1, 0)).height(), 40);
    list->hidePopup();
}

void tst_DDevicePage::themeReachesLinkSelectorAndKeyCaps()
{
    DDevicePage page;
    keyboardButCustom keyCap;
    keyCap.setLightPreviewEnabled(false);
    // A null entry sits beside the real key cap, so theme code walking the key list meets both.
    DDataManager::instance()->setKeyInfoList({&keyCap, nullptr});

    DDataManager::instance()->loadTheme(2);
    const ThemeColorInfo blue = DDataManager::instance()->getThemeInfo();
    page.applyTheme();
    // The list is emptied right after applying the theme, before keyCap leaves scope, so the
    // singleton keeps no pointer to a destroyed widget.
    DDataManager::instance()->setKeyInfoList({});

    QVERIFY(
        page.findChild<QLabel *>("label_Url")->text().contains(QString("color:rgb(%1)").arg(blue.TextCheckedColor)));
    QVERIFY(page.findChild<QComboBox *>("comboBox_profileList")->styleSheet().contains(blue.DeviceRightBgColor));
    QVERIFY(page.findChild<QWidget *>("widget_MoveTip")->isHidden());
    // The key caps now show light colours.
    keyCap.setLightColor(QColor(10, 200, 30));
    QCOMPARE(keyCap.getLightColor(), QColor(10, 200, 30));
    // Theme 0 is put back for any later test.
    DDataManager::instance()->loadTheme(0);
}

QTEST_MAIN(tst_DDevicePage)
#include "tst_DDevicePage.moc"
