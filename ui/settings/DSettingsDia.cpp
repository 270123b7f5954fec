/*
 * Shows the application settings: language, theme, autostart, close-to-tray, a firmware upgrade
 * check and an About page, switched by a two-button group. Choices are read from and written to an
 * INI file in the user config directory through one QSettings object. Autostart and close-to-tray
 * writes are checked; on failure the file, the autostart entry and the check box are put back.
 * Language, theme and background-image writes are synced without a check. Changes reach the rest
 * of the program through the data manager, the language installer and signals, and every way of
 * closing passes through notifyClosed.
 */
#include "ui/settings/DSettingsDia.h"

#include "app/DDataManager.h"
#include "app/LanguageInstaller.h"
#include "platform/XdgAutostart.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/settings/AboutInfo.h"
#include "ui/settings/SettingsLanguages.h"
#include "ui_DSettingsDia.h"
#include "widgets/CbNotice.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowShapeMask.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

// The names are Dark, Light, Blue, Pink and Other; without a user theme only the first four are
// offered.
constexpr int kThemeCount = 5;

// The autostart entry is named after the executable, as the main window's first start names it.
QString autostartName()
{
    // baseName stops at the first dot, so "/opt/x/app.bin" gives "app".
    return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DSettingsDia)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Closing deletes the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShapeMask::followRoundedFrame(m_ui->frame_16, 12);

    setCodeTexts();
    m_ui->frame_15->hide();
    m_ui->frame_18->hide();
    m_ui->frame_19->hide();
    m_ui->checkBox_UsingBgImage->hide();
    m_ui->frame_6->hide();

    // Ids 0 and 1 are the page numbers that onCurIndexChanged reads.
    auto *pages = new QButtonGroup(this);
    pages->addButton(m_ui->pushButton_General, 0);
    pages->addButton(m_ui->pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(16);

    m_configFilePath = DDataManager::instance()->getUserConfigDir() + "/VorlanConfig.ini";
    // Parented to the dialog, so it is deleted with it.
    m_settings = new QSettings(m_configFilePath, QSettings::IniFormat, this);

    // Both default to off when the file lacks the key.
    m_ui->checkBox_AutoStart->setChecked(m_settings->value("AutoStart/isAutoStart", false).toBool());
    m_ui->checkBox_Close->setChecked(m_settings->value("CloseToTray/isCloseToTray", false).toBool());

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Settings);
    m_ui->pushButton_General->setChecked(true);

    // Filling and choosing the lists must not reach their slots: opening the dialog writes nothing.
    m_ui->comboBox_Language->blockSignals(true);
    m_ui->comboBox_Theme->blockSignals(true);
    m_ui->comboBox_Language->addItems(SettingsLanguages::rowNames());
    // Read before fillThemeList, which selects this index.
    m_themeIndex = m_settings->value("Theme/selectThemeIndex", 0).toInt();
    fillThemeList();
    // -1 is used when no language has been stored.
    m_ui->comboBox_Language->setCurrentText(
        SettingsLanguages::nameOfIndex(m_settings->value("Language/selectLanguageIndex", -1).toInt()));
    m_ui->comboBox_Language->blockSignals(false);
    m_ui->comboBox_Theme->blockSignals(false);

    m_ui->checkBox_UsingBgImage->setChecked(DDataManager::instance()->isBgImageUsing());
    loadAppInfo();

    connect(m_ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    // Watched for the double-click that opens the firmware information.
    m_ui->frame_LogoSet->installEventFilter(this);
    applyTheme();
    ScreenFit::fitWindow(this, QSize(700, 500), m_ui->frame_Bg);
}

DSettingsDia::~DSettingsDia()
{
    delete m_ui;
}

void DSettingsDia::setCodeTexts()
{
    m_ui->label_Title->setText(QObject::tr("Settings"));
    m_ui->pushButton_General->setText(QObject::tr("General"));
    m_ui->pushButton_About->setText(QObject::tr("About"));
    m_ui->label->setText(QObject::tr("Language"));
    m_ui->label_2->setText(QObject::tr("Theme"));
    m_ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    m_ui->label_3->setText(QObject::tr("Auto start"));
    m_ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    m_ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    m_ui->label_4->setText(QObject::tr("Upgrade"));
    m_ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
}

QStringList DSettingsDia::themeNames()
{
    // The order is the stored theme index: 0 is Dark and 4 is Other. tr runs on each call, so the
    // names follow the installed language.
    return {DSettingsDia::tr("Dark"), DSettingsDia::tr("Light"), DSettingsDia::tr("Blue"), DSettingsDia::tr("Pink"),
            DSettingsDia::tr("Other")};
}

// Rebuilds the theme names in the current language, "Other" only with a user theme, and selects
// the theme in use. A theme the list does not offer leaves the first row selected.
void DSettingsDia::fillThemeList()
{
    const QStringList names = themeNames();
    m_ui->comboBox_Theme->clear();
    // mid(0, 4) drops "Other".
    m_ui->comboBox_Theme->addItems(names.mid(0, DDataManager::instance()->isUserConfig() ? kThemeCount : 4));
    // An index outside 0 to 4 selects the first name.
    m_ui->comboBox_Theme->setCurrentText(m_themeIndex >= 0 && m_themeIndex < kThemeCount ? names.at(m_themeIndex)
                                                                                         : names.first());
}

void DSettingsDia::showNotice(const QString &text)
{
    // The toast appears at the dialog's centre.
    m_notice->showNotice(text, rect().center());
}

void DSettingsDia::showNoUpgradeableDevices()
{
    showNotice(QObject::tr("No upgradeable devices found"));
}

void DSettingsDia::loadAppInfo()
{
    const AboutInfo info = AboutInfo::read();
    m_ui->label_AppVersion->setText(info.version);
    m_ui->label_AppName->setText(info.companyName);
    m_ui->label_Copyright->setText(info.copyright);
    m_companyLink = info.companyLink;
    m_ui->label_Link->setVisible(info.showLink);
    m_companyName = info.companyName;

    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // linkText uses m_companyName, so it must follow the line that sets it.
    m_ui->label_Link->setText(linkText(theme));
    m_ui->label_Link->setAlignment(Qt::AlignCenter);
}

QString DSettingsDia::linkText(const ThemeColorInfo &theme) const
{
    // Passed through tr, so a translation can replace the whole template. %1 is the company name,
    // in both the text and the link target; %2 is the link colour inside rgb(); %3 is the font
    // family.
    return DSettingsDia::tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
                            "href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
                            "color:rgb(%2);\">%1</span>")
        .arg(m_companyName, theme.TextCheckedColor, theme.TextFont);
}

void DSettingsDia::showFirmwareInfo()
{
    // Stays a hidden child once closed, and goes with the dialog.
    auto *firmwareInfo = new DFirwareInfoShow(this);
    ScreenFit::placeOver(firmwareInfo, this);
    // exec blocks until the information window closes.
    firmwareInfo->exec();
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    // A left double-click on the logo frame opens the firmware information; returning true keeps
    // the event from reaching the frame.
    if (watched == m_ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Every way of closing tells the main window once, so its overlay never outlives the dialog.
void DSettingsDia::notifyClosed()
{
    // close() also runs closeEvent, so without this flag the signal would be emitted twice.
    if (m_closeNotified)
        return;
    m_closeNotified = true;
    emit sigSettingsWindowClose();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    notifyClosed();
    event->accept();
}

void DSettingsDia::reject()
{
    // Escape ends up here; close() sends a close event, so closeEvent runs too and finds the flag
    // already set.
    notifyClosed();
    close();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    notifyClosed();
    close();
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_Settings);
        return;
    }
    // The About information is reloaded each time its page is shown.
    loadAppInfo();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_TipInfo);
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str); // the target only names the company; the configured link is opened
    // TolerantMode accepts a loosely written address.
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

bool DSettingsDia::storeSetting(const QString &key, bool value)
{
    // Read before writing so a failed write can be undone. An absent key gives an invalid
    // QVariant, and then the key is removed instead.
    const QVariant previous = m_settings->value(key);
    m_settings->setValue(key, value);
    // sync writes the file now, so status() reports this write.
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    qDebug().noquote() << "Settings: could not store" << key << "in" << m_configFilePath;
    // The dialog keeps showing what the file holds.
    if (previous.isValid())
        m_settings->setValue(key, previous);
    else
        m_settings->remove(key);
    return false;
}

void DSettingsDia::refuseCheckBox(QCheckBox *box)
{
    // The clicked signal comes after the box has toggled, so flipping it back restores the state
    // before the click; setChecked does not emit clicked.
    box->setChecked(!box->isChecked());
    showNotice(QObject::tr("Set config failed"));
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = m_ui->checkBox_AutoStart->isChecked();
    const QString program = QCoreApplication::applicationFilePath();
    const auto switchEntry = [&](bool present) {
        return present ? XdgAutostart::writeEntry(autostartName(), program)
                       : XdgAutostart::removeEntry(autostartName());
    };
    // The entry is switched first. If storing then fails, it is switched back, and the result of
    // that is not checked.
    if (!switchEntry(on)) {
        refuseCheckBox(m_ui->checkBox_AutoStart);
        return;
    }
    if (!storeSetting("AutoStart/isAutoStart", on)) {
        // The entry follows the stored choice.
        switchEntry(!on);
        refuseCheckBox(m_ui->checkBox_AutoStart);
        return;
    }
    showNotice(QObject::tr("Set config success"));
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    if (!storeSetting("CloseToTray/isCloseToTray", m_ui->checkBox_Close->isChecked())) {
        refuseCheckBox(m_ui->checkBox_Close);
        return;
    }
    showNotice(QObject::tr("Set config success"));
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    // The index is stored even when the install below fails.
    const int index = SettingsLanguages::indexOfSelection(text);
    m_settings->setValue("Language/selectLanguageIndex", index);
    m_settings->sync();

    LanguageInstaller *installer = LanguageInstaller::instance();
    if (!installer || !installer->setLanguageIndex(index)) {
        qDebug() << "Settings: language" << index << "could not be installed";
        return;
    }
    // Blocked so that rebuilding the theme list does not run the theme slot and rewrite the theme.
    m_ui->comboBox_Theme->blockSignals(true);
    // retranslateUi resets the designer texts, so the theme names and the texts set in code are
    // rebuilt after it.
    m_ui->retranslateUi(this);
    fillThemeList();
    setCodeTexts();
    emit sigUpdataAllUI();
    m_ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    const QStringList names = themeNames();
    // Matched by contains against the translated names, and the first match wins. For example,
    // "Pink" gives 3; no match stores 0.
    int index = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (text.contains(names.at(i), Qt::CaseSensitive)) {
            index = i;
            break;
        }
    }
    m_settings->setValue("Theme/selectThemeIndex", index);
    m_settings->sync();
    m_themeIndex = index;
    // The theme is loaded before applyTheme so the dialog reads the new colours; the signal then
    // passes the index on.
    DDataManager::instance()->loadTheme(m_themeIndex);
    applyTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = m_ui->checkBox_UsingBgImage->isChecked();
    // Stored without checking the result, then handed to the data manager before the theme is
    // reloaded with it.
    m_settings->setValue("ThemeBgImage/BgImageIsUsing", on);
    m_settings->sync();
    DDataManager::instance()->setBgImageUsing(on);
    DDataManager::instance()->loadTheme(m_themeIndex);
    applyTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}
