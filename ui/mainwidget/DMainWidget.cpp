/*
 * Builds and runs the main window. The constructor reads the bundled defaults and the user's
 * settings, creates the tray, starts the device notifier and the SDK, builds the device page and
 * then applies the saved theme, in that order. Device arrivals and removals are filtered by
 * HotPlugGate and held in a settle queue. They then come back as the Into/Remove signals, which
 * refresh the device page, or as a delayed firmware-upgrade step. Secondary screens open over a
 * dim overlay that their close slots hide. The mouse handlers share m_edge, m_resizePressed and
 * m_isDragging to drag and resize the frameless window.
 */
#include "ui/mainwidget/DMainWidget.h"

#include "app/DDataManager.h"
#include "platform/DeviceNotifier.h"
#include "platform/XdgAutostart.h"
#include "sdk/protocol/SimSocketName.h"
#include "ui/firmware/FirmwareUpgradeDriver.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/FirstStartDefaults.h"
#include "ui/mainwidget/MainWindowRules.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/devices/DeviceRoster.h"
#include "ui/mainwidget/devicePage/devices/DeviceSdkStartup.h"
#include "ui/mainwidget/devicePage/devices/HotPlugGate.h"
#include "ui/mainwidget/devicePage/devices/HotPlugSettleQueue.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui_DMainWidget.h"
#include "widgets/FormParts.h"
#include "widgets/ScreenFit.h"
#include "widgets/ThemeColorText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <cerrno>
#include <cstdlib>

// Set in each constructor and cleared only by the destructor of that same window, so it points to
// the window constructed last.
DMainWidget *g_mainWidget = nullptr;

using FormParts::pictureSheet;

namespace {
// A Qt resource path: these defaults are built into the program and are only read, unlike the
// user's VorlanConfig.ini.
const char *const defaultConfigPath = ":/images/configDir/VorlanDefaultConfig.ini";
// Milliseconds the settle queue waits before a device change is acted on.
constexpr int kHotPlugSettleMs = 300;

// Called at start-up and again on every theme change, so the local-font flag is re-read from the
// bundled defaults each time; it is false when the key is absent.
void applyUseLocalFontSetting()
{
    QSettings defaults(defaultConfigPath, QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    DDataManager::instance()->setUseLocalFont(defaults.value("UseLocalFont/useFontStatus", false).toBool());
}

// The assignment copies the font, so resizing it leaves the data manager's font of that kind
// unchanged.
QFont sizedFont(int kind, int pointSize)
{
    QFont font = DDataManager::instance()->getFont(kind);
    font.setPointSize(pointSize);
    return font;
}
} // namespace

DMainWidget::DMainWidget(QWidget *parent, TabPages tabPages)
    : QWidget(parent)
    , m_ui(new Ui_DMainWidget)
    , m_tabPagesPending(tabPages == TabPages::AfterFirstFrame)
{
    m_ui->setupUi(this);

    // With no native frame, the title-bar buttons and the mouse handlers below are the only way to
    // move, resize, minimise or close the window.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    g_mainWidget = this;

    // Must run before showEvent, which reads the m_designedSize set here.
    fitToScreen();

    m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Device);

    // Children swallow mouse moves unless they track too; the filter resets the cursor.
    for (QWidget *tracked : {static_cast<QWidget *>(m_ui->frame_Bg), static_cast<QWidget *>(m_ui->frame_Title),
                             static_cast<QWidget *>(m_ui->frame_Main), static_cast<QWidget *>(m_ui->stackedWidget_Main),
                             static_cast<QWidget *>(this)})
        tracked->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The window filters its own events and those of three frames, but eventFilter acts only on
    // the main frame's Enter.
    installEventFilter(this);
    m_ui->frame_Bg->installEventFilter(this);
    m_ui->frame_Title->installEventFilter(this);
    m_ui->frame_Main->installEventFilter(this);

    // Parented to the window and kept out of any layout, so placeDeviceListHandle positions it by
    // hand on each toggle and resize.
    m_listCtrlButton = new QPushButton(this);
    m_listCtrlButton->setObjectName("pushButton_ListCtrl");
    // The images for a shown list, to match the initial flag; the toggle at the end of the
    // constructor sets the real state.
    setDeviceListHandleImages(true);
    connect(m_listCtrlButton, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    applyUseLocalFontSetting();
    {
        // Read once for the company name, which becomes the window title, the app-name label and,
        // later, the tray tooltip; "CompanyName" is used when the key is absent.
        QSettings defaults(defaultConfigPath, QSettings::IniFormat);
        defaults.setIniCodec("UTF_8");
        m_companyName = defaults.value("CompanyName/ComName", "CompanyName").toString();
    }

    setWindowTitle(m_companyName);
    m_ui->label_AppName->setFont(sizedFont(0, 16));
    m_ui->label_AppName->setText(m_companyName);

    m_ui->appLogo->setStyleSheet(QString("QPushButton{border-image: url(%1);}").arg(":/images/vorlanLogo.png"));
    setWindowIcon(QIcon(":/images/vorlanLogo.png"));

    // The user's own settings file, separate from the bundled defaults; the lambda, when
    // writeFirstStartDefaults calls it, writes an autostart entry named after the executable's
    // base name.
    m_settingsPath = DDataManager::instance()->getUserConfigDir() + "/VorlanConfig.ini";
    m_settings = new QSettings(m_settingsPath, QSettings::IniFormat, this);
    writeFirstStartDefaults(*m_settings, [] {
        XdgAutostart::writeEntry(QFileInfo(QCoreApplication::applicationFilePath()).baseName(),
                                 QCoreApplication::applicationFilePath());
    });

    qDebug() << "1.CreatTrayIcon  and  registerDevice";
    createTrayIcon();
    // The notifier starts before the SDK, so a change that arrives this early reaches
    // HotPlugGate::decide with m_supportInfoList still null.
    registerDeviceNotify();

    qDebug() << "2.Init Vorlan Sdk";
    // Must precede initWidgets, which takes the upgrade entries from m_sdkStartup.
    initDeviceSdk();

    qDebug() << "3.Init Widgets";
    initWidgets();

    // The arrays stay zero-filled when the SDK did not start, so both paths are then empty.
    DDataManager::instance()->setMacroXmlPath(m_macroXmlPath);
    DDataManager::instance()->setSeniorKeyXmlPath(m_seniorKeyXmlPath);

    // Direct connections: the slots run inside the emit in onHotPlugSettled, before that method
    // goes on to schedule any upgrade.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into,
            Qt::DirectConnection);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove, Qt::DirectConnection);

    // Starts collapsed: the toggle below flips the flag.
    m_isHidListShow = true;
    onClickCtrlHidListStatusBut();

    // Theme 0 when the key is unset; onChangAppTheme uses m_devicePage without a check, so it must
    // follow initWidgets.
    const int themeIndex = m_settings->value("Theme/selectThemeIndex", 0).toInt();
    qDebug() << "Start Chang App Theme ... ThemeSelectIndex:" << themeIndex;
    onChangAppTheme(themeIndex);
}

DMainWidget::~DMainWidget()
{
    // Compared first, so destroying an older window does not clear the pointer to a newer one.
    if (g_mainWidget == this)
        g_mainWidget = nullptr;
    // The menu hangs off the desktop widget, which outlives the window.
    delete m_trayMenu;
    delete m_ui;
}

// ---- Start-up steps ----

void DMainWidget::registerDeviceNotify()
{
    // The device needs a moment before the SDK can describe it.
    m_hotPlugQueue = new HotPlugSettleQueue(
        kHotPlugSettleMs, [this](const HotPlugChange &change) { onHotPlugSettled(change); }, this);
    // The notifier is given the simulator folder from SimSocketName; when udev is not active, only
    // errno is logged and the connections below are still made.
    m_deviceNotifier = new DeviceNotifier(QString::fromStdString(SimSocketName::simulatorFolder()), this);
    if (!m_deviceNotifier->isUdevActive())
        qDebug() << "Register device notify failed, GetLastError:" << errno;
    connect(m_deviceNotifier, &DeviceNotifier::deviceArrived, this,
            [this](const QString &path) { onDeviceChange(path, true); });
    connect(m_deviceNotifier, &DeviceNotifier::deviceRemoved, this,
            [this](const QString &path) { onDeviceChange(path, false); });
}

void DMainWidget::initDeviceSdk()
{
    // The version label is set and hidden even when start-up fails; in that case the paths stay
    // empty and m_supportInfoList stays null.
    m_sdkStartup = std::make_unique<DeviceSdkStartup>();
    m_sdkStartup->run(DDataManager::instance()->getUserConfigDir(), DeviceSdkStartup::upgradeLibraryName);
    m_ui->label_SdkVer->setText(m_sdkStartup->version());
    m_ui->label_SdkVer->hide();
    if (!m_sdkStartup->isStarted())
        return;
    // qstrncpy stops at the array size and always writes a terminating NUL, so at most 255
    // characters of a path are kept.
    qstrncpy(m_macroXmlPath, m_sdkStartup->macroXmlPath(), sizeof(m_macroXmlPath));
    qstrncpy(m_seniorKeyXmlPath, m_sdkStartup->seniorKeyXmlPath(), sizeof(m_seniorKeyXmlPath));
    // Points into the start-up object, which this window owns through a unique_ptr, so the list
    // lives as long as the window.
    m_supportInfoList = &m_sdkStartup->supportInfoList();
}

void DMainWidget::onDeviceChange(const QString &path, bool arrival)
{
    // Changes the gate wants neither signalled nor upgraded are dropped here. For example, an
    // arrival with emitSignal false and scheduleUpgrade true is queued, and after the settle delay
    // it only starts the upgrade timer.
    const HotPlugDecision decision = HotPlugGate::decide(m_supportInfoList, path, arrival);
    if (decision.emitSignal || decision.scheduleUpgrade)
        m_hotPlugQueue->add({path, arrival, decision.emitSignal, decision.scheduleUpgrade});
}

void DMainWidget::onHotPlugSettled(const HotPlugChange &change)
{
    if (change.emitSignal) {
        if (change.arrival)
            emit sigHidDeviceConnectChanging_Into(change.path);
        else
            emit sigHidDeviceConnectChanging_Remove(change.path);
    }
    // The upgrade waits for the driver's bootloader settle time, or 600 ms when no driver exists
    // yet.
    if (change.scheduleUpgrade)
        QTimer::singleShot(m_firmwareDriver ? m_firmwareDriver->timings().bootloaderSettleMs : 600, this,
                           &DMainWidget::ontheHidIntoFirmwareUpgrade);
}

void DMainWidget::initWidgets()
{
    // Before the device page, whose start-up listing may ask for the automatic check.
    FirmwareUpgradeDriver::Sources sources;
    // The lambdas read m_devicePage only when called. It is still null at this point and is set
    // just below, so these sources work only once the device page exists.
    sources.hidInfoMap = [this] { return m_devicePage->getHidInfoMap(); };
    sources.deviceLinkMap = [this] { return m_devicePage->getDeviceLinkMap(); };
    sources.appVersionChanged = [] { return DDataManager::instance()->isAppVersionChanged(); };
    sources.currentPath = [this] { return m_devicePage->roster().currentPath(); };
    sources.makeCurrent = [this](const QString &path) { return m_devicePage->roster().requestCurrent(path); };
    m_firmwareDriver =
        new FirmwareUpgradeDriver(this, sources, UfwLibraryCalls::fromEntries(m_sdkStartup->upgradeEntries()));

    // Later defers the tab pages until paintEvent calls buildSubPagesInTurns after the first
    // frame.
    m_devicePage = new DDevicePage(m_ui->page_Device,
                                   m_tabPagesPending ? DDevicePage::SubPages::Later : DDevicePage::SubPages::Now);
    m_ui->horizontalLayout_6->addWidget(m_devicePage);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(m_devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_devicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    connect(m_devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
}

void DMainWidget::createTrayIcon()
{
    m_minimizeAction = new QAction(this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    m_maximizeAction = new QAction(this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_revertAction = new QAction(this);
    connect(m_revertAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(QIcon(":/images/mainpage/closeWindowSel.png"), QString(), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);
    retranslateTrayActions();

    // The actions and menu are created even without a system tray; only the icon depends on it,
    // and hasTrayIcon reports whether it was made.
    m_trayMenu = new QMenu(QApplication::desktop());
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_revertAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);

    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(":/images/trayLogo.ico"));
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::retranslateTrayActions()
{
    m_minimizeAction->setText(tr("Minimize(&N)"));
    m_maximizeAction->setText(tr("Maximize(&X)"));
    m_revertAction->setText(tr("Revert(&R)"));
    m_quitAction->setText(tr("Quit(&Q)"));
}

// ---- Title bar and tray ----

void DMainWidget::on_pushButton_Close_clicked()
{
    // Read from the file on each click, so a value written there since start-up takes effect at
    // once.
    const QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Without a tray icon a hidden window could be neither reached nor quit: the button quits.
    if (settings.value("CloseToTray/isCloseToTray", false).toBool() && hasTrayIcon()) {
        hide();
        return;
    }
    qDebug() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    exitApplication();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // Maximised and full screen both count as enlarged; the images set match the state being
    // entered.
    if (isMaximized() || isFullScreen()) {
        m_ui->pushButton_Max->setStyleSheet(pictureSheet("QPushButton", ":/images/mainpage/maxWindowDef.png",
                                                         ":/images/mainpage/maxWindowSel.png", false));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        m_ui->pushButton_Max->setStyleSheet(pictureSheet("QPushButton", ":/images/mainpage/intoMaxWindowDef.png",
                                                         ":/images/mainpage/intoMaxWindowSel.png", false));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::onMinApp()
{
    // Hides the window entirely, unlike the title bar's minimise button, which minimises it.
    hide();
}

void DMainWidget::onQuitApp()
{
    exitApplication();
}

void DMainWidget::exitApplication()
{
    // close() runs closeEvent first, which stops the light work and hides the tray icon before the
    // device links are closed.
    close();
    // The I/O threads must not use a handle while the process ends; every log line is already
    // on disk (the writer flushes per line). The exit skips the event loop and the destructors.
    m_devicePage->closeDeviceLinks();
    std::_Exit(0);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A single or double click restores the window, including one hidden by onMinApp or by closing
    // to the tray.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

// ---- Device list handle and names ----

void DMainWidget::setDeviceListHandleImages(bool listShown)
{
    if (listShown)
        m_listCtrlButton->setStyleSheet(
            pictureSheet("QPushButton", ":/images/listCtrlHideDef.png", ":/images/listCtrlHideSel.png", false));
    else
        m_listCtrlButton->setStyleSheet(
            pictureSheet("QPushButton", ":/images/listCtrlShowDef.png", ":/images/listCtrlShowSel.png", false));
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    // Toggles rather than sets: a caller wanting a given state stores its opposite in the flag
    // first. The check skips the page while it is not built.
    m_isHidListShow = !m_isHidListShow;
    setDeviceListHandleImages(m_isHidListShow);
    if (m_devicePage)
        m_devicePage->setDeviceListVisible(m_isHidListShow);
    placeDeviceListHandle();
}

void DMainWidget::placeDeviceListHandle()
{
    // The geometry depends on the list state and on the content height, so it is redone on each
    // toggle and resize; raise keeps the handle above the window's other children.
    m_listCtrlButton->setGeometry(MainWindowRules::deviceListHandleGeometry(m_isHidListShow, contentsRect().height()));
    m_listCtrlButton->raise();
    update();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    // Kept so that omUpdataAllUI can restore the labels after retranslateUi resets them.
    m_productName = productName;
    m_likeName = likeName;
    m_ui->label_ProductName->setText(productName);
    m_ui->label_DeviceName->setText(likeName);
    // The toggle flips the flag, so store the opposite of the wanted state.
    m_isHidListShow = !MainWindowRules::deviceListShownForNames(productName, likeName);
    onClickCtrlHidListStatusBut();
}

// ---- Themes, texts and secondary screens ----

void DMainWidget::onChangAppTheme(int themeIndex)
{
    DDataManager *data = DDataManager::instance();
    // The colours come from the data manager's current theme; themeIndex only picks the per-theme
    // image names.
    const ThemeColorInfo theme = data->getThemeInfo();
    applyUseLocalFontSetting();

    m_ui->label_AppName->setFont(sizedFont(0, 16));
    m_ui->label_AppName->setStyleSheet(QString("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    const QString themeName = MainWindowRules::themeNameForIndex(themeIndex);
    m_ui->pushButton->setStyleSheet(
        QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(themeName));

    // With background images, the borders, name-label colours and fonts of the other branch are
    // not reapplied.
    if (data->isBgImageUsing()) {
        const QString appDir = DDataManager::getApplicationDirPath();
        const QString titleImage = appDir + QString("/images/bgImageTitle_%1.png").arg(themeName);
        const QString mainImage = appDir + QString("/images/bgImageMain_%1.png").arg(themeName);
        m_ui->frame_Title->setStyleSheet(QString("QFrame#frame_Title{border-image:url(%1);}").arg(titleImage));
        m_ui->frame_Main->setStyleSheet(QString("QFrame#frame_Main{border-image:url(%1);}").arg(mainImage));
    } else {
        m_ui->frame_Title->setStyleSheet(
            QString("QFrame#frame_Title{ background-color: rgb(%1);}").arg(theme.MainWidgetTitleColorStart));
        m_ui->frame_Bg->setStyleSheet(
            QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                .arg(theme.MainWidgetBorderColor));
        m_ui->frame_Main->setStyleSheet(QString("QFrame#frame_Main{ border: none; border-top: 3px solid rgb(%1); }")
                                            .arg(theme.MainWidgetBorderColor));
        m_ui->label_ProductName->setStyleSheet(
            QString("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.TextCheckedColor));
        m_ui->label_DeviceName->setStyleSheet(
            QString("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.TextDefaultColor));
        m_ui->label_ProductName->setFont(sizedFont(0, 14));
        m_ui->label_DeviceName->setFont(sizedFont(0, 14));
    }

    const QString scrollSheet = KeyPageSheets::scrollBars(DDataManager::instance()->getThemeInfo(), true);
    m_ui->scrollArea_Main->verticalScrollBar()->setStyleSheet(scrollSheet);
    m_ui->scrollArea_Main->horizontalScrollBar()->setStyleSheet(scrollSheet);
    // Dereferenced without a check, so this slot needs initWidgets to have run.
    m_devicePage->applyTheme();
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi resets every form text, so the texts set at run time are put back after it.
    m_ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    m_ui->label_AppName->setText(m_companyName);
    m_ui->label_ProductName->setText(m_productName);
    m_ui->label_DeviceName->setText(m_likeName);
    retranslateTrayActions();
    m_devicePage->retranslate();
}

// Each call makes a new translucent child the size of the window; m_overlay tracks only the latest
// one, and it reads null if that overlay is deleted.
QWidget *DMainWidget::openOverlay()
{
    auto *overlay = new QWidget(this);
    overlay->setWindowFlags(Qt::FramelessWindowHint);
    overlay->setObjectName("widget");
    overlay->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}");
    overlay->resize(size());
    m_overlay = overlay;
    overlay->show();
    return overlay;
}

void DMainWidget::showSecondaryScreen(QWidget *screen)
{
    // Placed over the window and made window-modal, so the main window takes no input while the
    // screen is open.
    ScreenFit::placeOver(screen, this);
    screen->setWindowModality(Qt::WindowModal);
    screen->show();
}

void DMainWidget::onShowMacroPage()
{
    openOverlay();
    m_macroPage = new DMacroPage(this);
    connect(m_macroPage, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    // Connects the two pages both ways: macro-list changes go on to the device, and bound macro
    // copies that were not stored come back to the macro page.
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(m_devicePage, &DDevicePage::sigBoundMacroCopyNotStored, m_macroPage,
            &DMacroPage::onBoundMacroCopyNotStored);
    // The 8-bit path from initDeviceSdk; it is empty when the SDK did not start.
    m_macroPage->setMacroXmlPath(m_macroXmlPath);
    showSecondaryScreen(m_macroPage);
}

void DMainWidget::onShowSeniorKeysPage()
{
    openOverlay();
    auto *seniorKeysPage = new DSeniorKeysPage(this);
    connect(seniorKeysPage, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    showSecondaryScreen(seniorKeysPage);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    openOverlay();
    auto *settings = new DSettingsDia(this);
    connect(settings, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(settings, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(settings, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(settings, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    showSecondaryScreen(settings);
}

void DMainWidget::onMacroPageClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onSeniorKeysPageClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
}

// ---- Hot plug and firmware upgrade ----

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    Q_UNUSED(hidPath);
    m_devicePage->updateHidList(11, "hidPath");
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    Q_UNUSED(hidPath);
    m_devicePage->updateHidList(12, "hidPath");
}

void DMainWidget::onIntoOrRemoveHidOver() {}

void DMainWidget::onUpdateApp() {}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    m_firmwareDriver->onHaveCheckUpgradeFirmwareNUC();
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    m_firmwareDriver->ontheHidIntoFirmwareUpgrade();
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    // When checkUpgradeDeviceList returns false, the dialog that emitted the signal is told there
    // is nothing to upgrade; qobject_cast gives null for any other sender, and nothing is then
    // shown.
    if (m_firmwareDriver->checkUpgradeDeviceList(true))
        return;
    if (auto *settings = qobject_cast<DSettingsDia *>(sender()))
        settings->showNoUpgradeableDevices();
}

// ---- Frame: painting, dragging and edge resizing ----

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    const QColor left = opaqueThemeColor(theme.DeviceLeftBgColor);
    const QColor right = opaqueThemeColor(theme.DeviceRightBgColor);
    const int w = contentsRect().width();
    const int h = contentsRect().height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The fixed left strip takes the list colour while the list is shown, and the right colour
    // while it is hidden, so it blends with the rest.
    painter.fillRect(QRect(0, 45, 231, h), m_isHidListShow ? left : right);
    painter.fillRect(QRect(231, 45, w, h), right);
    painter.end();
    QWidget::paintEvent(event);
    // The deferred pages are built only on the first paint, after that frame is drawn; the flag is
    // cleared first so a paint during the build does not start it again.
    if (m_tabPagesPending) {
        m_tabPagesPending = false;
        m_devicePage->buildSubPagesInTurns();
    }
}

void DMainWidget::fitToScreen()
{
    // The primary screen's, as the window manager places the window there.
    const QRect area = ScreenFit::availableArea(nullptr);
    // When no valid area is found, a 1920x1080 screen is assumed; the window then starts at its
    // minimum size.
    const QSize available = area.isValid() ? area.size() : QSize(1920, 1080);
    m_designedSize = MainWindowRules::designedSizeForScreen(available);
    setMinimumSize(MainWindowRules::minimumSizeForScreen(available));
    resize(minimumSize());
}

void DMainWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The pages keep the size they have in a window of the designed size; a smaller window, as on
    // a small screen at a high scale factor, scrolls them. The layouts are in place once shown.
    const QSize frame = size() - m_ui->scrollArea_Main->size();
    m_ui->scrollAreaWidget_Main->setMinimumSize(m_designedSize - frame);
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDeviceListHandle();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    m_devicePage->stopLightDealWork();
    if (m_trayIcon)
        m_trayIcon->hide();
    QWidget::closeEvent(event);
}

QRect DMainWidget::globalWindowRect() const
{
    // Both corners mapped to screen coordinates, the same space as the mouse's global positions it
    // is compared with.
    return QRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
}

void DMainWidget::updateEdgeRegion(const QPoint &globalPos)
{
    // Stores the edge under the pointer for the resize branch of mouseMoveEvent, and shows the
    // matching cursor.
    m_edge = windowEdgeAt(globalWindowRect(), globalPos);
    setCursor(cursorForEdge(m_edge));
}

void DMainWidget::updateEdgeCursor(int x, int y)
{
    // Skipped while the left button is held, so the cursor chosen before the press stays during a
    // drag or resize.
    if (m_resizePressed)
        return;
    setCursor(cursorForEdge(windowEdgeAt(globalWindowRect(), QPoint(x, y))));
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_isDragging = false;
    // Any left press arms resizing with the last hovered edge; a press inside frame_4 starts a
    // drag instead, anchored at the pointer's offset from the frame's top-left. Right presses are
    // swallowed.
    if (event->button() == Qt::LeftButton) {
        m_resizePressed = true;
        if (m_ui->frame_4->geometry().contains(event->pos())) {
            m_dragAnchor = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_isDragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint globalPos = event->globalPos();
    const bool maximised = isMaximized() || isFullScreen();
    // With no button held, only the edge is tracked. A drag moves the window unless it is
    // maximised. Otherwise the held press resizes by m_edge within the minimum size. A maximised
    // window neither moves nor resizes.
    if (!m_resizePressed) {
        updateEdgeRegion(globalPos);
    } else if (m_isDragging || maximised) {
        if (m_isDragging && !maximised) {
            move(globalPos - m_dragAnchor);
            event->accept();
        }
    } else {
        const QRect resized = resizedByEdge(globalWindowRect(), m_edge, globalPos, minimumSize());
        if (resized != globalWindowRect())
            setGeometry(resized);
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Other buttons' releases are ignored and not passed on; the grab release and cursor reset
    // happen only when an edge was active.
    if (event->button() != Qt::LeftButton)
        return;
    m_resizePressed = false;
    m_isDragging = false;
    if (m_edge != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_edge = NONE;
    }
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}
