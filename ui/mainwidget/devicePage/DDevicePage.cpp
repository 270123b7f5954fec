/*
 * The device page: a list of keyboard cards on the left and, on the right, the current keyboard's
 * view and its setting tabs. DeviceRoster owns the links and records; the page follows its signals
 * to add, update, reorder and take cards offline, and to switch the current device. The four tab
 * pages are built either all at once or one per zero-interval timer turn, each taking its theme in
 * a later turn through PendingPageThemes. A click on a card goes through onHidItemMouseClicked to
 * setCurrentDevice, which rebuilds the key view, adapts the controls, prepares profile files and
 * restarts the light engine, while the roster's switch-busy flag turns away overlapping switches.
 * Each link's reports (battery, receiver, mode, lights) arrive through connectLinkReports.
 */
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/protocol/HidText.h"
#include "ui/mainwidget/devicePage/CurrentDeviceDownload.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/devices/DeviceListRules.h"
#include "ui/mainwidget/devicePage/devices/DeviceRecordBuilder.h"
#include "ui/mainwidget/devicePage/devices/DeviceRoster.h"
#include "ui/mainwidget/devicePage/devices/KeyboardStatusRules.h"
#include "ui/mainwidget/devicePage/download/BoundMacroCopy.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileDialogProvider.h"
#include "ui_DDevicePage.h"
#include "widgets/ActionButtonSheet.h"
#include "widgets/ArrowWidget.h"
#include "widgets/BatteryItem.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/OnScreenTimer.h"
#include "widgets/PendingPageThemes.h"
#include "widgets/PolishedTheme.h"
#include "widgets/TextMoveWidget.h"
#include "widgets/ThemeColorText.h"
#include "widgets/VisiblePart.h"
#include "widgets/dragShowArea.h"
#include "widgets/hidDeviceJoinFrame.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A resource ini file read once in the constructor for the company link and for whether its frame
// is shown.
const char *const defaultConfigPath = ":/images/configDir/VorlanDefaultConfig.ini";
// Used only when the ini file has no CompanyLink/ComLink value.
const char *const builtInCompanyLink = "https://osterlin.example/";

// The constructor and applyTheme build this sheet from the same function, so applyTheme's string
// comparison finds it unchanged when the theme has not changed.
QString rightBottomSheet(const ThemeColorInfo &theme)
{
    return QString("QWidget#widget_RightBottom{border: none; border-top: 3px solid %1;}")
        .arg(themeCssColor(theme.DeviceBorderColor));
}

QFont sizedFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    return font;
}
} // namespace

// The construction order matters: widget_RightBottom gets its sheet before any tab page exists.
// With SubPages::Now all four pages are built here without theming; otherwise they come from
// buildSubPagesInTurns or, at the latest, from ensureSubPagesBuilt in the listing 200 ms after
// construction.
DDevicePage::DDevicePage(QWidget *parent, SubPages subPages)
    : QWidget(parent)
    , m_ui(new Ui_DDevicePage)
{
    m_ui->setupUi(this);
    // Themed before the pages below it exist, so that the first theme pass finds it unchanged.
    m_ui->widget_RightBottom->setStyleSheet(rightBottomSheet(DDataManager::instance()->getThemeInfo()));
    // The style sheet's row height and hover colours apply only through a styled delegate.
    m_ui->comboBox_profileList->setItemDelegate(new QStyledItemDelegate(m_ui->comboBox_profileList));

    // Test and zoom controls stay in the form but are hidden.
    for (QWidget *testWidget :
         {static_cast<QWidget *>(m_ui->pushButton_Test), static_cast<QWidget *>(m_ui->pushButton_ChangModeTest),
          static_cast<QWidget *>(m_ui->label_ChangModeTest), static_cast<QWidget *>(m_ui->label_Multiple)})
        testWidget->hide();

    m_desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    m_ui->label->setText(QObject::tr("Device List"));
    m_ui->label_Tip->setText(QObject::tr("Device not connected"));
    m_ui->pushButton_Reset->setText(QObject::tr("Reset"));

    QSettings defaults(defaultConfigPath, QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    m_companyLink = defaults.value("CompanyLink/ComLink", builtInCompanyLink).toString();
    // The link shows in a fixed colour until applyTheme or retranslate redraws it in the theme's
    // checked colour.
    m_ui->label_Url->setText(companyLinkText(m_companyLink, "255,143,31"));
    m_ui->label_Url->setAlignment(Qt::AlignCenter);
    m_ui->frame_Url->setVisible(defaults.value("MainPageCompanyLinkFrame/showStatus", false).toBool());
    connect(m_ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);

    // The battery starts at a placeholder level and stays hidden until a keyboard reports one.
    m_ui->label_ElectricityNum->setBatteryLevel(60);
    m_ui->label_ElectricityNum->setVisible(false);

    m_pageToast = new CbNotice(this);
    m_pageToast->setPixelSize(14);

    m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_TipShow);

    // The light engine has no Qt parent; the unique_ptr deletes it with the page.
    m_lightEngine = std::make_unique<lightDealMain>(nullptr);
    connect(m_lightEngine.get(), &lightDealMain::sigMusicCaptureFailed, this,
            [this] { onEveryPageBackTip(QObject::tr("Musical Rhythm needs a running sound server")); });
    // The roster shares the page's m_replyWait.
    m_roster = new DeviceRoster(m_replyWait, this);
    connectRoster();
    // The lambda reads the roster's current interface at each call, so a device switch after
    // construction is seen by the download.
    m_download = new CurrentDeviceDownload([this] { return m_roster->currentHidInterface(); }, this);

    m_pendingThemes = new PendingPageThemes(this);
    // A timer, not a posted call: the timers and the window system's events due come between steps.
    m_subPageTurn = new QTimer(this);
    m_subPageTurn->setSingleShot(true);
    m_subPageTurn->setInterval(0);
    connect(m_subPageTurn, &QTimer::timeout, this, &DDevicePage::nextSubPageTurn);
    if (subPages == SubPages::Now)
        createSubPages();
    createProfileTools();

    // These buttons show a tip on hover and hide it on leave; see eventFilter.
    for (QToolButton *button :
         {m_ui->toolButton_CustomKey, m_ui->toolButton_LightConfig, m_ui->toolButton_MacroDialog,
          m_ui->toolButton_Performance, m_ui->toolButton_TriggerSetting, m_ui->toolButton_SeniorKey})
        button->installEventFilter(this);
    // The frame's resizes rescale the keyboard view through applyViewScale.
    m_ui->hidDeviceShowFrame->installEventFilter(this);

    // onCurIndexChangedMainPage receives these IDs (0, 1, 2, 4). The macro and senior-key buttons
    // stay outside the group and run their own click slots.
    m_tabButtonGroup = new QButtonGroup(this);
    m_tabButtonGroup->addButton(m_ui->toolButton_CustomKey, 0);
    m_tabButtonGroup->addButton(m_ui->toolButton_LightConfig, 1);
    m_tabButtonGroup->addButton(m_ui->toolButton_Performance, 2);
    m_tabButtonGroup->addButton(m_ui->toolButton_TriggerSetting, 4);
    m_ui->toolButton_CustomKey->setChecked(true);
    connect(m_tabButtonGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);

    m_ui->label_Charging->hide();
    m_batteryAnimationLevel = 0;
    // The charging animation pauses while the window is hidden or minimized.
    m_batteryTimer = new OnScreenTimer(50, this, this);
    connect(m_batteryTimer, &OnScreenTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);

    DDataManager *data = DDataManager::instance();
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum, this,
            &DDevicePage::onQueryDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);
    connect(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack);

    // The first listing runs 200 ms after construction, from the event loop, not inside the
    // constructor.
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    // The tip pop-up has no parent, so the page deletes it; a QPointer that is already null makes
    // this a delete of nullptr, which does nothing.
    delete m_profileMenuPopup.data();
    delete m_ui;
}

void DDevicePage::buildSubPagesInTurns()
{
    // Starts the chain: each timeout runs one step, and nextSubPageTurn rearms the timer while
    // there is work left.
    m_subPageTurn->start();
}

void DDevicePage::nextSubPageTurn()
{
    // The chain stops at the first step that finds nothing to theme and nothing to build.
    if (subPageStep())
        m_subPageTurn->start();
}

void DDevicePage::ensureSubPagesBuilt()
{
    // Theming is the long part: the pages not themed yet take their theme in the turns that follow,
    // or when shown before that.
    while (buildNextSubPage()) {
    }
    // Only pending themes remain at this point, so the turn chain is restarted just for them.
    if (!m_pendingThemes->isEmpty())
        m_subPageTurn->start();
}

bool DDevicePage::subPagesReady() const
{
    // Ready means all four pages exist and none still waits for its theme.
    return m_customKeysPage && m_lightsPage && m_performancePage && m_triggerPage && m_pendingThemes->isEmpty();
}

bool DDevicePage::subPageStep()
{
    // A page takes its theme in the step after its build, before the next page is built; the key
    // tab, shown first, comes first.
    return m_pendingThemes->themeNext() || buildNextSubPage();
}

// Builds at most one page per call in a fixed order, queues it for theming, and returns false once
// all four exist.
bool DDevicePage::buildNextSubPage()
{
    if (!m_customKeysPage) {
        createCustomKeysPage();
        m_pendingThemes->add(m_customKeysPage);
    } else if (!m_lightsPage) {
        createLightsPage();
        m_pendingThemes->add(m_lightsPage);
    } else if (!m_performancePage) {
        createPerformancePage();
        m_pendingThemes->add(m_performancePage);
    } else if (!m_triggerPage) {
        createTriggerPage();
        m_pendingThemes->add(m_triggerPage);
    } else {
        return false;
    }
    return true;
}

// These pages are not queued in m_pendingThemes; they take a theme only through
// applySubPagesTheme.
void DDevicePage::createSubPages()
{
    createCustomKeysPage();
    createLightsPage();
    createPerformancePage();
    createTriggerPage();
}

// Each create function adds its page to the layout of its stack page and connects its signals to
// this page's slots.
void DDevicePage::createCustomKeysPage()
{
    m_customKeysPage = new DCustomKeysPage(m_ui->page_CustomKeys);
    m_ui->page_CustomKeys->layout()->addWidget(m_customKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(m_customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    // Direct: the whole download runs inside the click.
    connect(m_customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading, Qt::DirectConnection);
    connect(m_customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this, &DDevicePage::onInteractLightsPointXY);
}

void DDevicePage::createLightsPage()
{
    m_lightsPage = new DLightsConfigPage(m_ui->page_LightsConfig);
    m_ui->page_LightsConfig->layout()->addWidget(m_lightsPage);
    connect(m_lightsPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_lightsPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(m_lightsPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(m_lightsPage, &DLightsConfigPage::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
    connect(m_lightsPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(m_lightsPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);
}

void DDevicePage::createPerformancePage()
{
    m_performancePage = new DPerformancePage(m_ui->page_Performance);
    m_ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigNotice, this, &DDevicePage::onEveryPageBackTip);
}

void DDevicePage::createTriggerPage()
{
    m_triggerPage = new DTriggerSettingPage(m_ui->page_TriggerSetting);
    m_ui->page_TriggerSetting->layout()->addWidget(m_triggerPage);
    connect(m_triggerPage, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this,
            &DDevicePage::onMagnetsKeysApplyConfig);
    connect(m_triggerPage, &DTriggerSettingPage::sigNotice, this, &DDevicePage::onEveryPageBackTip);
    connect(m_triggerPage, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this,
            &DDevicePage::onKeyAntiShakeCurrentNum);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &DDevicePage::onKeyRateOfReturnCurrentNum);
    connect(m_triggerPage, &DTriggerSettingPage::sigCalibrationMode, this, &DDevicePage::onCalibrationMode);
    connect(m_triggerPage, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &DDevicePage::onKeyCalibrationStartRuning);
    connect(m_triggerPage, &DTriggerSettingPage::sigAllKeysCalibrationMode, this,
            &DDevicePage::onAllKeysCalibrationMode);
}

// ---- Texts and theme ----

QString DDevicePage::companyLinkText(const QString &link, const QString &colour)
{
    // The arguments fill %1 with the link, %2 with an "r,g,b" colour and %3 with the font family.
    // The href is not used on activation: onLickActivited opens m_companyLink.
    return QString("<span style=\"font-size:12pt; color:#ff6666; font-family:'%3';\"></span>"
                   "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                   "color:rgb(%2);\">%1</span></a>")
        .arg(link, colour, "Microsoft YaHei");
}

QString DDevicePage::moveTipText() const
{
    return QObject::tr("All keys calibration in progress ...") + "(" + QObject::tr("Please press all keys") + ")";
}

void DDevicePage::retranslate()
{
    // retranslateUi resets the form's texts, so the texts set in code are set again after it.
    m_ui->retranslateUi(this);
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_ui->label_Url->setText(companyLinkText(m_companyLink, theme.TextCheckedColor));
    m_ui->label_Url->setAlignment(Qt::AlignCenter);
    m_ui->label->setText(QObject::tr("Device List"));
    m_ui->label_Tip->setText(QObject::tr("Device not connected"));
    m_ui->pushButton_Reset->setText(QObject::tr("Reset"));
    m_ui->widget_MoveTip->setText(moveTipText());

    // The tab pages are retranslated only while a device card is current.
    if (m_currentDeviceItem) {
        m_customKeysPage->retranslate();
        m_lightsPage->retranslate();
        m_performancePage->retranslate();
        m_triggerPage->retranslate();
    }
}

void DDevicePage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const QFont boldFont = data->getFont(0);
    const QFont normalFont = data->getFont(1);
    const ThemeColorInfo theme = data->getThemeInfo();

    m_ui->label_Url->setText(companyLinkText(m_companyLink, theme.TextCheckedColor));
    m_ui->label_Url->setAlignment(Qt::AlignCenter);

    m_pageToast->applyTheme(theme);

    const QColor accent = opaqueThemeColor(theme.TextCheckedColor);
    // The drag area exists only after buildKeyView has run for a device.
    if (m_dragArea)
        m_dragArea->setAreaColor(accent.red(), accent.green(), accent.blue());

    m_ui->widget_MoveTip->setTextFont("Microsoft Yahei", 12);
    m_ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    m_ui->widget_MoveTip->setForeground(accent);
    m_ui->widget_MoveTip->setText(moveTipText());
    // Every theme pass leaves the move tip hidden.
    m_ui->widget_MoveTip->hide();

    m_ui->frame->setStyleSheet(
        QString("QFrame#frame{background-color: %1;}").arg(themeCssColor(theme.DeviceLeftBgColor)));
    m_ui->label->setStyleSheet(QString("QLabel#label{color: rgb(%1);}").arg(theme.TextDefaultColor));
    m_ui->frame_Url->setStyleSheet(
        QString("QFrame#frame_Url{border: none; border-top: 3px solid %1; background-color: %2;}")
            .arg(themeCssColor(theme.DeviceBorderColor), themeCssColor(theme.DeviceLeftBgColor)));
    m_ui->label_Url->setStyleSheet(QString("QLabel#label_Url{color: rgb(%1);}").arg(theme.TextCheckedColor));
    m_ui->scrollAreaWidgetContents_2->setStyleSheet(QString("QWidget#scrollAreaWidgetContents_2{background-color: %1;}")
                                                        .arg(themeCssColor(theme.DeviceLeftBgColor)));
    // The scroll-bar sheet is stored here and applied 200 ms later by onScrollSheetSet.
    m_scrollBarSheet =
        QString("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                "QScrollBar::handle:vertical{background: rgb(%1); min-height: 20px; border-radius: 2px;}"
                "QScrollBar::handle:vertical:hover{background: rgb(%2);}"
                "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height: 0px;}"
                "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background: rgb(%3); border-radius: 3px;}")
            .arg(theme.AllScrollBarColorDef, theme.AllScrollBarColorHover, theme.AllScrollBgColor);
    // Each card rebuilds its fonts, colours and selection border.
    for (DDeviceListItem *item : qAsConst(m_deviceItemMap))
        item->applyTheme();
    m_ui->frame_Right->setStyleSheet(
        QString("QFrame#frame_Right{background-color: %1;}").arg(themeCssColor(theme.DeviceRightBgColor)));
    // %3 (text colour) and %5 (checked colour) each appear twice. %7 is a text colour chosen by
    // readableTextColor against the opaque checked colour, used on hovered or selected rows.
    m_ui->comboBox_profileList->setStyleSheet(
        QString("QComboBox{background-color: %1; padding-left: 5px; border: 1px solid %2; color: rgb(%3);"
                " font: normal 10pt \"%4\"; border-radius: 4px;}"
                "QComboBox:hover{border: 1px solid rgb(%5);}"
                "QComboBox QAbstractItemView{outline: 0px; background-color: %6; color: rgb(%3);}"
                "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
                "QComboBox QAbstractItemView::item:hover,QComboBox QAbstractItemView::item:selected"
                "{background-color: rgb(%5); color: %7;}"
                "QComboBox::drop-down{width: 20px; background: transparent; border: none;}"
                "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
                "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}")
            .arg(themeCssColor(theme.DeviceRightBgColor), themeCssColor(theme.DeviceBorderColor),
                 theme.TextDefaultColor, theme.TextFont, theme.TextCheckedColor,
                 opaqueThemeColor(theme.DeviceRightBgColor).name(),
                 readableTextColor(opaqueThemeColor(theme.TextCheckedColor)).name()));
    m_ui->lineEdit_profileName->setStyleSheet(
        QString("QLineEdit{background-color: %1; color: rgb(%2); font: normal 10pt \"%3\";"
                " border: 1px solid %4; border-radius: 4px;}"
                "QLineEdit:hover,QLineEdit:pressed{border: 1px solid rgb(%5);}")
            .arg(themeCssColor(theme.DeviceRightBgColor), theme.TextDefaultColor, theme.TextFont,
                 themeCssColor(theme.DeviceBorderColor), theme.TextCheckedColor));
    m_ui->label_Tip->setStyleSheet(QString("QLabel#label_Tip{color: rgb(%1);}").arg(theme.TextCheckedColor));
    m_ui->label_Mode->setStyleSheet(QString("QLabel#label_Mode{color: rgb(%1);}").arg(theme.TextCheckedColor));
    // A new sheet here repolishes every page below (over 100 ms), so only a changed one is set.
    const QString rightBottom = rightBottomSheet(theme);
    if (m_ui->widget_RightBottom->styleSheet() != rightBottom)
        m_ui->widget_RightBottom->setStyleSheet(rightBottom);
    m_ui->pushButton_Reset->setStyleSheet(actionButtonSheet(theme));

    m_ui->label_Tip->setFont(sizedFont(boldFont, 20));
    m_ui->label_Mode->setFont(sizedFont(normalFont, 13));
    m_ui->label->setFont(sizedFont(normalFont, 12));
    m_ui->pushButton_Reset->setFont(sizedFont(normalFont, 11));

    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);

    applySubPagesTheme();

    // Null entries in the key list are skipped.
    for (keyboardButCustom *keyCap : data->getKeyInfoList()) {
        if (!keyCap)
            continue;
        keyCap->setThemeColors(QColor(220, 40, 45, 255), accent);
        keyCap->setLightPreviewEnabled(true);
    }
}

void DDevicePage::applySubPagesTheme()
{
    // The pages built so far; the others take the theme in force when they are built.
    const auto theme = [this](auto *page) {
        if (!page)
            return;
        m_pendingThemes->remove(page);
        applyThemePolished(page);
    };
    theme(m_performancePage);
    theme(m_lightsPage);
    theme(m_customKeysPage);
    theme(m_triggerPage);
}

void DDevicePage::onScrollSheetSet()
{
    m_ui->widget_4->setStyleSheet(m_scrollBarSheet);
}

// ---- Frame services ----

void DDevicePage::setDeviceListVisible(bool visible)
{
    m_ui->frame_left->setVisible(visible);
}

void DDevicePage::stopLightDealWork()
{
    // The engine is stopped only if a key or side ticker is running.
    if (m_lightEngine->isKeyTickerRuning() || m_lightEngine->isSideTickerRuning())
        stopLightEngine();
}

void DDevicePage::closeDeviceLinks()
{
    m_roster->closeLinks();
}

void DDevicePage::stopLightEngine()
{
    // Synchronisation, preview, ticker and music capture are switched off in turn, mirroring the
    // end of startLightEngine.
    m_lightEngine->setLightSynchronous(false);
    m_lightEngine->setLightPreviewEnabled(false);
    m_lightEngine->setLightTickerRuning(false);
    // The start sequence starts the capture again for music mode.
    m_lightEngine->setMusicalRhythmRuning(false);
}

QRect DDevicePage::shownPart() const
{
    // In a window smaller than its designed size the page scrolls: its toasts stand in the part seen.
    const QRect seen = VisiblePart::ofWidget(this);
    // When no part of the page is seen, the full rect is used instead.
    return seen.isEmpty() ? rect() : seen;
}

QPoint DDevicePage::toastPosition() const
{
    const QRect seen = shownPart();
    // For a seen part at (0,100) sized 800x600, QRect::center gives x = 399, so the toast goes to
    // (399,140).
    return QPoint(seen.center().x(), seen.top() + 40);
}

QPoint DDevicePage::toastCentre() const
{
    return shownPart().center();
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    m_pageToast->showNotice(strTip, toastPosition());
}

void DDevicePage::clearDeviceList()
{
    // The layout is fetched from the form on every call, and nothing is done without one.
    m_deviceListLayout = m_ui->verticalLayout_17;
    if (!m_deviceListLayout)
        return;
    // The trailing spacer stays: new cards go in before it.
    const int cards = m_deviceListLayout->count() - 1;
    for (int i = 0; i < cards; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            // The cards are detached now and deleted once control returns to the event loop.
            widget->deleteLater();
        }
        delete item;
    }
}

// No event is consumed. Resizes of the view frame rescale the view, and enter or leave on a tab
// button shows or hides its tip; the names' order matches the arrays in showTabTip.
bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->hidDeviceShowFrame) {
        if (event->type() == QEvent::Resize)
            applyViewScale();
        return QWidget::eventFilter(watched, event);
    }
    static const char *const tipButtons[] = {"toolButton_CustomKey",      "toolButton_LightConfig",
                                             "toolButton_MacroDialog",    "toolButton_Performance",
                                             "toolButton_TriggerSetting", "toolButton_SeniorKey"};
    for (int index = 0; index < 6; ++index) {
        if (watched->objectName() != QLatin1String(tipButtons[index]))
            continue;
        if (event->type() == QEvent::Enter)
            showTabTip(index);
        else if (event->type() == QEvent::Leave && m_profileMenuPopup)
            m_profileMenuPopup->hide();
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::showTabTip(int index)
{
    // The texts are only marked for translation here and are translated in the current language
    // when shown.
    static const char *const tipTexts[] = {
        QT_TRANSLATE_NOOP("QObject", "Key Custom"),      QT_TRANSLATE_NOOP("QObject", "Light Setting"),
        QT_TRANSLATE_NOOP("QObject", "Macro"),           QT_TRANSLATE_NOOP("QObject", "Performance"),
        QT_TRANSLATE_NOOP("QObject", "Trigger Setting"), QT_TRANSLATE_NOOP("QObject", "Senior Keys")};
    QToolButton *const buttons[] = {m_ui->toolButton_CustomKey,      m_ui->toolButton_LightConfig,
                                    m_ui->toolButton_MacroDialog,    m_ui->toolButton_Performance,
                                    m_ui->toolButton_TriggerSetting, m_ui->toolButton_SeniorKey};
    if (index < 0 || index > 5)
        return;

    // A pop-up the page no longer points to would never be deleted.
    if (m_profileMenuPopup) {
        m_profileMenuPopup->hide();
        m_profileMenuPopup->deleteLater();
    }
    auto *tip = new DToolTipExplain(nullptr);
    auto *popup = new ArrowWidget(ArrowWidget::ArrowBottom, nullptr);
    m_profileMenuPopup = popup;
    popup->setArrowPosition(30);
    popup->setCenterWidget(tip);

    const QToolButton *button = buttons[index];
    const int w = button->width();
    const int h = button->height();
    // The anchor is the button's bottom centre in global coordinates. For a 60x40 button at global
    // (100,500), the anchor is (130,540) and the pop-up moves to (92,426).
    const QPoint anchor = button->mapToGlobal(QPoint(w / 2, h));
    popup->move(anchor - QPoint(38, h + 74));
    tip->setText(QObject::tr(tipTexts[index]));
    popup->setWidgetSizeFitting(250, 70);
    popup->show();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_profileMenuPopup)
        m_profileMenuPopup->hide();
}

void DDevicePage::onLickActivited(QString str)
{
    Q_UNUSED(str);
    // The activated text is ignored; the stored link is opened, with tolerant parsing of the URL.
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    qDebug() << "Operate changed:"
             << "MacroDialog";
    // The tabs' pages are built right after the first frame.
    if (m_customKeysPage)
        m_customKeysPage->setInteractLightHook(false, 0);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    qDebug() << "Operate changed:"
             << "SeniorKeyDialog";
    emit sigShowSeniorKeysPage();
}

// ---- Macro list and on-board download reports ----

// The user edited a macro: keys of the current profile keep a copy of it, which the next download
// sends. Nothing goes to the keyboard here.
void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString)
{
    // With no profile file path, there is no profile to update.
    if (m_profileXmlPath[0] == '\0')
        return;
    char macroPath[DDataManager::kPathBufferSize] = {};
    DDataManager::instance()->getMacroXmlPath(macroPath);
    const QString profilePath = QString::fromLocal8Bit(m_profileXmlPath);
    // The signal goes out only when the copy cannot be renewed and the current profile's keys use
    // this macro.
    if (!BoundMacroCopy::renew(profilePath, m_profileIndex, strMacroIndex, QString::fromLocal8Bit(macroPath))
        && BoundMacroCopy::isUsed(profilePath, m_profileIndex, strMacroIndex))
        emit sigBoundMacroCopyNotStored();
}
// The keyboard's echo of a macro report takes no part in the download.
void DDevicePage::onRuningOnboard0x18Cmd() {}

// ---- Device list ----

void DDevicePage::prepareDeviceListLayout()
{
    // Called after each clear or reorder, since cards are inserted again into the same layout.
    m_ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    m_ui->verticalLayout_17->setSpacing(10);
}

DDeviceListItem *DDevicePage::createDeviceCard(const hidStructInfoAll &record)
{
    auto *item = new DDeviceListItem(m_ui->scrollAreaWidgetContents_2);
    connect(item, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    // Inserted before the trailing spacer, so cards stack in order above it.
    m_ui->verticalLayout_17->insertWidget(m_ui->verticalLayout_17->count() - 1, item);
    // The theme comes before the record, because an offline record's border sheet uses the
    // selection colour that applyTheme stores.
    item->applyTheme();
    item->setHidInfo(record);
    return item;
}

QList<DDeviceListItem *> DDevicePage::deviceListOrder() const
{
    QList<DDeviceListItem *> cards;
    for (int i = 0; i < m_ui->verticalLayout_17->count(); ++i) {
        // Only card widgets are collected, so the spacer and any other items are skipped.
        if (auto *card = qobject_cast<DDeviceListItem *>(m_ui->verticalLayout_17->itemAt(i)->widget()))
            cards << card;
    }
    return cards;
}

QMap<QString, QPointer<DDeviceKeyboardLink>> DDevicePage::getDeviceLinkMap() const
{
    return m_roster->linkMap();
}

QMap<QString, hidStructInfoAll> DDevicePage::getHidInfoMap() const
{
    return m_roster->hidInfoMap();
}

QMap<QString, int> DDevicePage::getDongleStateMap() const
{
    return m_roster->dongleStateMap();
}

DDeviceKeyboardLink *DDevicePage::getCurrentDeviceLink() const
{
    return m_roster->currentLink();
}

keyboardButCustom *DDevicePage::keyAt(int row, int column) const
{
    // Outside the 6x22 grid, keyAt returns nullptr and setKeyAt ignores the call.
    return row >= 0 && row < 6 && column >= 0 && column < 22 ? m_keyMatrix[row][column] : nullptr;
}

void DDevicePage::setKeyAt(int row, int column, keyboardButCustom *cap)
{
    if (row >= 0 && row < 6 && column >= 0 && column < 22)
        m_keyMatrix[row][column] = cap;
}

void DDevicePage::showNoDevice()
{
    m_serialNumber.clear();
    m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_TipShow);
    // This is the pair that MainWindowRules::deviceListShownForNames answers with false.
    emit sigReturnHidLikeName("HID", "RGB");
}

void DDevicePage::onLoadDeviceList()
{
    // The pages are built before any device can be made current, since setCurrentDevice uses the
    // key page.
    ensureSubPagesBuilt();
    m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_TipShow);
    // Notifications during the opening waits are held and handled once the listing is complete.
    const DeviceListing listing = m_roster->startListing();

    clearDeviceList();
    m_deviceItemMap.clear();
    prepareDeviceListLayout();
    // Every displayed record gets a card keyed by its cardKey.
    for (const hidStructInfoAll &record : listing.displayList)
        m_deviceItemMap.insert(DeviceRecordBuilder::cardKey(record), createDeviceCard(record));

    bool madeCurrent = false;
    if (!listing.hidInfoMap.isEmpty()) {
        // A link is opened for every record in the listing, whether or not one becomes current.
        for (const hidStructInfoAll &record : listing.hidInfoMap)
            openDeviceLink(record);
        if (listing.hasStartDevice) {
            m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_HaveDevice);
            // The first displayed record becomes current; because m_firstSelection is still set,
            // setCurrentDevice also selects its card.
            setCurrentDevice(listing.displayList.first());
            madeCurrent = true;
        }
    }
    if (!madeCurrent)
        showNoDevice();
    emit sigHaveCheckUpgradeFirmwareNUC();

    // Releases the notifications held since startListing.
    m_roster->finishListing();
}

void DDevicePage::updateHidList(int changeCode, QString)
{
    // The pages are built first, so that any device made current while the change is handled finds
    // them.
    ensureSubPagesBuilt();
    m_roster->handleChange(changeCode);
}

// Each roster signal maps to one card or current-device action; path-keyed signals update cards
// found by their device path.
void DDevicePage::connectRoster()
{
    connect(m_roster, &DeviceRoster::linkCreated, this, &DDevicePage::connectLinkReports);
    connect(m_roster, &DeviceRoster::deviceAdded, this, &DDevicePage::addDeviceCard);
    connect(m_roster, &DeviceRoster::deviceRemoved, this, &DDevicePage::showDeviceOffline);
    connect(m_roster, &DeviceRoster::deviceOnlineChanged, this,
            [this](const QString &path, const hidStructInfoAll &record) {
                if (DDeviceListItem *card = m_deviceItemMap.value(path))
                    card->setHidInfo(record);
            });
    connect(m_roster, &DeviceRoster::currentRequested, this, &DDevicePage::onHidItemMouseClicked);
    connect(m_roster, &DeviceRoster::keyboardReached, this,
            [this] { m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_HaveDevice); });
    connect(m_roster, &DeviceRoster::currentLeaving, this, &DDevicePage::stopCurrentDeviceWork);
    connect(m_roster, &DeviceRoster::noCurrentDevice, this, &DDevicePage::showNoDevice);
    connect(m_roster, &DeviceRoster::changeHandled, this, &DDevicePage::onHotPlugHandled);
}

void DDevicePage::addDeviceCard(const hidStructInfoAll &record)
{
    m_ui->stackedWidget_3->setCurrentWidget(m_ui->page_HaveDevice);
    // A returning keyboard takes back the offline card of its model, if there is one. Either way
    // the card is then keyed by the device path, so a later removal finds it.
    DDeviceListItem *card = m_deviceItemMap.take(DeviceRecordBuilder::modelName(record));
    if (card)
        card->setHidInfo(record);
    else
        card = createDeviceCard(record);
    m_deviceItemMap.insert(DeviceRecordBuilder::path(record), card);
}

void DDevicePage::showDeviceOffline(const QString &path, const hidStructInfoAll &offlineRecord)
{
    // Only a card that is keyed by this device path is affected.
    DDeviceListItem *card = m_deviceItemMap.take(path);
    if (!card)
        return;
    card->setHidInfo(offlineRecord);
    // A model keeps one offline card: an earlier one of a second keyboard of it goes.
    const QString modelKey = DeviceRecordBuilder::cardKey(offlineRecord);
    if (DDeviceListItem *older = m_deviceItemMap.take(modelKey)) {
        m_ui->verticalLayout_17->removeWidget(older);
        older->deleteLater();
    }
    // The card moves from its path key to its model key, where addDeviceCard can find it again.
    m_deviceItemMap.insert(modelKey, card);
}

void DDevicePage::onHotPlugHandled(int changeCode)
{
    reorderDeviceCards();
    // Only a removal announces the end of a change.
    if (changeCode == DeviceRoster::Removal)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::stopCurrentDeviceWork()
{
    if (m_keyView)
        m_keyView->setLightEditMode(false);
    if (m_lightEngine->isKeyTickerRuning() || m_lightEngine->isSideTickerRuning())
        stopLightEngine();
    if (m_customKeysPage)
        m_customKeysPage->setInteractLightHook(false, 0);
    // Leaves no current card; the roster's signals decide what becomes current next.
    m_currentDeviceItem = nullptr;
}

void DDevicePage::reorderDeviceCards()
{
    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    QList<DeviceCard> cards;
    QString currentKey;
    for (auto it = m_deviceItemMap.cbegin(); it != m_deviceItemMap.cend(); ++it) {
        cards.append({it.key(), it.value()->getHidInfo()});
        if (it.value() == m_currentDeviceItem)
            currentKey = it.key();
    }
    // Every card is removed from the layout, then put back before the spacer in the order from
    // hotPlugOrder.
    const QStringList order = DeviceListRules::hotPlugOrder(cards, currentKey);
    QVBoxLayout *layout = m_ui->verticalLayout_17;
    for (DDeviceListItem *card : m_deviceItemMap)
        layout->removeWidget(card);
    prepareDeviceListLayout();
    for (const QString &key : order)
        layout->insertWidget(layout->count() - 1, m_deviceItemMap.value(key));
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
}

void DDevicePage::onUpdateDeviceListShow()
{
    QList<DeviceCard> cards;
    QString currentKey;
    QString currentPath;
    for (auto it = m_deviceItemMap.cbegin(); it != m_deviceItemMap.cend(); ++it) {
        cards.append({it.key(), it.value()->getHidInfo()});
        if (it.value() == m_currentDeviceItem) {
            currentKey = it.key();
            // The current card is remembered by its device path, to be found again among the new
            // cards.
            currentPath = DeviceRecordBuilder::path(it.value()->getHidInfo());
        }
    }
    const QList<hidStructInfoAll> records = DeviceListRules::rebuildOrder(cards, currentKey);

    // Every card is deleted and made again from the rebuilt records, and the roster takes the same
    // records.
    clearDeviceList();
    prepareDeviceListLayout();
    m_deviceItemMap.clear();
    m_roster->rebuildRecords(records);
    m_currentDeviceItem = nullptr;
    for (const hidStructInfoAll &record : records)
        m_deviceItemMap.insert(DeviceListRules::rebuildPlacement(record).itemKey, createDeviceCard(record));
    if (!currentKey.isEmpty())
        m_currentDeviceItem = m_deviceItemMap.value(currentPath);
    // Selection borders are redrawn to match the current card, or none.
    for (DDeviceListItem *card : qAsConst(m_deviceItemMap))
        card->setSelected(card == m_currentDeviceItem);
}

// ---- Opening devices and the current device ----

void DDevicePage::openDeviceLink(hidStructInfoAll record)
{
    m_roster->openLink(record);
}

void DDevicePage::connectLinkReports(DDeviceKeyboardLink *link)
{
    // Called once for each link the roster creates, through linkCreated.
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    // Offline cards only show a notice; the switch-busy flag is not touched.
    if (hidStuInfo.isOnline != 1) {
        m_pageToast->showNotice(QObject::tr("The device is offline"), toastPosition());
        return;
    }
    // A switch already running turns the click away.
    if (m_roster->isSwitchBusy())
        return;
    m_roster->setSwitchBusy(true);

    // When the roster asks for a device through currentRequested, the sender is the roster, the
    // cast gives null, and the card is looked up by the record's path instead.
    auto *card = qobject_cast<DDeviceListItem *>(sender());
    if (card && card == m_currentDeviceItem) {
        m_pageToast->showNotice(QObject::tr("The device has been turned on"), toastPosition());
        // Clicking the current card releases the busy flag at once, since no switch follows.
        m_roster->setSwitchBusy(false);
        return;
    }
    if (!card)
        card = m_deviceItemMap.value(DeviceRecordBuilder::path(hidStuInfo));

    // The old device's view editing, light engine and current entry are cleared before the new one
    // is set.
    if (m_keyView)
        m_keyView->setLightEditMode(false);
    if (m_lightEngine->isKeyTickerRuning() || m_lightEngine->isSideTickerRuning())
        stopLightEngine();
    m_currentDeviceItem = nullptr;
    m_roster->setCurrent(QString());

    emit sigReturnHidLikeName(QString::fromLocal8Bit(hidStuInfo.productName),
                              QString::fromLocal8Bit(hidStuInfo.deviceName));
    for (DDeviceListItem *item : qAsConst(m_deviceItemMap))
        item->setSelected(item == card);
    m_currentDeviceItem = card;

    qDebug() << "Start chang device, HidName:" << hidStuInfo.hidName << " LikeName:" << hidStuInfo.productName
             << hidStuInfo.deviceName;
    // setCurrentDevice clears the busy flag when it ends.
    setCurrentDevice(hidStuInfo);
    qDebug() << "Over chang device";
}

void DDevicePage::setCurrentDevice(hidStructInfoAll record)
{
    m_roster->setSwitchBusy(true);
    const QString path = DeviceRecordBuilder::path(record);
    // The first device made current comes from the listing, not from a click, so its name signal
    // and card selection are done here once.
    if (m_firstSelection) {
        m_firstSelection = false;
        emit sigReturnHidLikeName(QString::fromLocal8Bit(record.productName),
                                  QString::fromLocal8Bit(record.deviceName));
        DDeviceListItem *card = m_deviceItemMap.value(path);
        for (DDeviceListItem *item : qAsConst(m_deviceItemMap))
            item->setSelected(item == card);
        m_currentDeviceItem = card;
    }
    m_roster->setCurrent(path);
    DDeviceKeyboardLink *link = m_roster->currentLink();
    // Clears the previous keyboard's status before the new view is built.
    showStatusOfNewCurrent(record);

    // The zoom is reset to 1.0 and shown as "1.0".
    m_zoomFactor = 1.0;
    m_ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));

    buildKeyView(record);
    adaptControlsToDeviceType();

    DDataManager *data = DDataManager::instance();
    data->setSideLightModesReported(link && !link->getSideLightModeSupport().modes.isEmpty());
    data->setCurrentDeviceName(DeviceRecordBuilder::modelName(record));

    // Profile files are prepared for profile 0 before the light engine loads its light config.
    prepareProfileFiles(record, 0);
    startLightEngine();
    m_roster->setSwitchBusy(false);
}

void DDevicePage::buildKeyView(const hidStructInfoAll &record)
{
    delete m_keyView;
    m_keyView = nullptr;
    delete m_dragArea;
    m_dragArea = nullptr;
    // The container is deleted last, after its two children.
    delete m_viewContainer;

    m_viewContainer = new QWidget(m_ui->hidDeviceShowFrame);
    // The view's fixed size must not widen the page: applyViewScale fits it into the frame.
    m_viewContainer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_viewScale = 1.0f;
    m_keyView = new hidDeviceJoinFrame(m_viewContainer);
    connect(m_keyView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(m_keyView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this, &DDevicePage::onTheDragAreaHaveChanged);
    m_dragArea = new dragShowArea(m_viewContainer);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this, &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    const QColor accent = opaqueThemeColor(DDataManager::instance()->getThemeInfo().TextCheckedColor);
    m_dragArea->setAreaColor(accent.red(), accent.green(), accent.blue());

    m_keyView->setWindowFlag(Qt::WindowStaysOnTopHint);
    hidStu device{};
    copyHidText(device.path, record.hidPath);
    copyHidText(device.hidName, record.hidName);
    device.isDongle = record.usbOrDongle;
    m_keyView->setDeviceInfo(device);

    auto *stack = new QStackedLayout;
    // StackAll shows both layers at once; the drag area is lowered below the key view at the end.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyView);
    stack->addWidget(m_dragArea);
    m_viewContainer->setLayout(stack);
    m_ui->horizontalLayout_17->addWidget(m_viewContainer);

    // The matrix is filled row-major from the key list: index 45 goes to row 2, column 1. Keys
    // beyond 132 are left out, and a shorter list leaves the rest null.
    std::fill(&m_keyMatrix[0][0], &m_keyMatrix[0][0] + 6 * 22, nullptr);
    const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyInfoList();
    for (int i = 0; i < keys.size() && i < 6 * 22; ++i)
        m_keyMatrix[i / 22][i % 22] = keys.at(i);

    m_dragArea->lower();
    m_keyView->raise();
    m_keyView->show();
}

void DDevicePage::adaptControlsToDeviceType()
{
    const int type = DDataManager::instance()->getHidDeviceType();
    // Type 4 is treated as magnetic: it shows the trigger and senior-key tabs and widens the
    // frames. Types 4 and 5 both hide the status and battery frames.
    const bool magnetic = type == 4;
    m_ui->frame_7->setMinimumWidth(magnetic ? 295 : 200);
    m_ui->toolButton_TriggerSetting->setVisible(magnetic);
    m_ui->toolButton_SeniorKey->setVisible(magnetic);
    const bool statusShown = !magnetic && type != 5;
    m_ui->frame_6->setVisible(statusShown);
    m_ui->frame_8->setVisible(statusShown);
    m_ui->frame_Battery->setVisible(statusShown);
    DDataManager::instance()->setMagneticKeyboard(magnetic);
    DDataManager::instance()->setMagneticLayerActive(true);
    // The key page is expected to exist here, since onLoadDeviceList and updateHidList build it
    // first.
    m_customKeysPage->setPressModeSelectVisible(magnetic ? 0 : 999);
    m_ui->frame_FillSpace->setMinimumWidth(magnetic ? 60 : 20);
    m_customKeysPage->initForDevice();
}

void DDevicePage::startLightEngine()
{
    // Everything is set from the roster's current device and interface before preview, ticker and
    // synchronisation are switched on.
    const hidStructInfoAll device = m_roster->currentDevice();
    m_lightEngine->setKeyCaps(m_keyMatrix);
    if (keySelectFrame *picture = DDataManager::instance()->getKeySelectFrame())
        m_lightEngine->setSideLeds(picture->getSideLightButtonList());
    m_lightEngine->setDeviceInfo(device);
    m_lightEngine->setHidInterface(m_roster->currentHidInterface());
    m_lightEngine->setMusicalRhythmParams(device.keyCount, 11, 30.0, 930.0);
    m_lightEngine->loadProfileLightConfig();
    m_lightEngine->setLightPreviewEnabled(true);
    m_lightEngine->setLightTickerRuning(true);
    m_lightEngine->setLightSynchronous(true);
}

// ---- Keyboard status, battery and receiver ----

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    // Reports that KeyboardStatusRules rejects, such as those judged against a different serial
    // number, change nothing.
    if (!KeyboardStatusRules::acceptsReport(KeyboardMode, is24GValid, strCurrentSN, m_serialNumber))
        return;
    const BatteryView view =
        KeyboardStatusRules::batteryView(ChargingStatus, Electricity, KeyboardMode, m_batteryTimer->isActive());
    m_ui->label_Charging->setVisible(view.chargingShown);
    m_ui->label_ElectricityNum->setVisible(true);
    m_ui->label_ElectricityNum->setShowText(view.percentTextShown);
    // The charging animation starts again from level 0, or stops, as the rules decide from the
    // report and whether the timer is running.
    if (view.timer == BatteryView::StartTimerFromZero) {
        m_batteryAnimationLevel = 0;
        m_batteryTimer->start();
    } else if (view.timer == BatteryView::StopTimer) {
        m_batteryTimer->stop();
    }
    // A negative level leaves the shown level as it is.
    if (view.level >= 0)
        m_ui->label_ElectricityNum->setBatteryLevel(view.level);
    m_ui->label_Mode->setText(view.modeText);
}

void DDevicePage::showStatusOfNewCurrent(const hidStructInfoAll &record)
{
    // Nothing of the previous keyboard stays on show, and no battery until this one reports one;
    // its reports count once its serial number is known.
    m_serialNumber.clear();
    m_batteryTimer->stop();
    m_ui->label_Charging->setVisible(false);
    m_ui->label_ElectricityNum->setVisible(false);
    m_ui->label_Mode->setText(KeyboardStatusRules::connectionText(record.usbOrDongle));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    // Shows the current step, then advances it for the next tick.
    m_ui->label_ElectricityNum->setBatteryLevel(m_batteryAnimationLevel);
    m_batteryAnimationLevel = KeyboardStatusRules::nextAnimationLevel(m_batteryAnimationLevel);
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString)
{
    m_roster->handleDongleStatus(is24GValid, strCurrentHidPath);
    // The whole card list is rebuilt after each receiver report.
    onUpdateDeviceListShow();
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    // The flag is only set here; nothing on this page reads it.
    m_sleepTimeConfirmed = true;
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    // Reaches the view only after one has been built.
    if (m_keyView)
        m_keyView->setKeyboardMode(mode);
}

// The layout-check reply and the 0x0B value change nothing on the page.
void DDevicePage::onWaitForDataReturn_0x0d(QString, QString) {}
void DDevicePage::onQN9080Recv0x0bCmd(int) {}
