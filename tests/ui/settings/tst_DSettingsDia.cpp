/*
 * Tests the settings dialog DSettingsDia under a custom application object that also plays
 * LanguageInstaller, so each language request is recorded and a marking translation can be forced.
 * init clears the settings INI, the autostart entry, the About defaults and the installer's state,
 * so each test starts from its own reset values. Tests then drive the dialog's controls and read
 * the results back from the INI through QSettings, from the autostart file, from CbNotice toasts
 * and from spied signals. Some tests open the dialog from DMainWidget to check the main window's
 * overlay and retranslation.
 */
#include "ui/settings/DSettingsDia.h"

#include "app/DDataManager.h"
#include "app/LanguageInstaller.h"
#include "platform/XdgAutostart.h"
#include "resources/VorlanResources.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/MarkingTranslator.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/AboutInfo.h"
#include "widgets/CbNotice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The application object of this test: installs a marking translation for one language index
// and fails for every other, as a missing translation file does.
class InstallerApplication : public QApplication, public LanguageInstaller
{
public:
    using QApplication::QApplication;

    // Records every requested index and installs the marking translator only for m_loadableIndex;
    // any other index returns false, as a missing translation would.
    bool setLanguageIndex(int index) override
    {
        m_requested << index;
        if (index != m_loadableIndex)
            return false;
        installTranslator(&m_translator);
        return true;
    }

    // Language index whose translation loads; init sets it back to 0 after a test changes it.
    int m_loadableIndex = 0;
    // Indexes asked for, in order; empty means the dialog requested no language change.
    QList<int> m_requested;
    MarkingTranslator m_translator;
};

InstallerApplication *installer()
{
    // Valid only because main creates an InstallerApplication as the application object.
    return static_cast<InstallerApplication *>(QCoreApplication::instance());
}

QString settingsPath()
{
    return DDataManager::instance()->getUserConfigDir() + "/VorlanConfig.ini";
}

QString autostartPath()
{
    // The entry is named after the executable's base name.
    return XdgAutostart::entryPath(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
}

// Removes the INI and the autostart entry, then writes only the given keys, so each test states
// its starting values.
void resetSettings(const QMap<QString, QVariant> &values)
{
    QFile::remove(settingsPath());
    QFile::remove(autostartPath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // "<absent>" tells a missing file from an empty one, so a check before and after also catches
    // a file being created.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

QVariant storedValue(const QString &key)
{
    // Opens the INI again for each lookup to read what the dialog stored.
    return QSettings(settingsPath(), QSettings::IniFormat).value(key);
}

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    // Aborts the whole run instead of returning null, so callers dereference the result without a
    // check.
    if (!found)
        qFatal("no %s", name);
    return found;
}

QString fixture(const QString &text)
{
    static int count = 0;
    // Each call writes a new numbered file under VORLAN_TEST_TMP, e.g. the second call writes
    // defaults-2.ini, so the About data of one row cannot leak into the next.
    const QString path = qEnvironmentVariable("VORLAN_TEST_TMP") + QString("/defaults-%1.ini").arg(++count);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// Closes the modal firmware dialog that the logo gesture runs, once it shows.
void closeFirmwareInfoWhenShown(DSettingsDia *dialog, int *seen)
{
    // Checks every 50 ms and arms itself again until a firmware dialog is visible, then rejects it
    // and counts it; with the dialog as the timer's context, the checks stop if the dialog is
    // destroyed.
    QTimer::singleShot(50, dialog, [dialog, seen] {
        for (DFirwareInfoShow *info : dialog->findChildren<DFirwareInfoShow *>()) {
            if (info->isVisible()) {
                ++*seen;
                info->reject();
                return;
            }
        }
        closeFirmwareInfoWhenShown(dialog, seen);
    });
}

} // namespace

// Receives the URLs that QDesktopServices hands to the handler registered for a scheme, through
// the open slot named at registration.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> m_urls;

public slots:
    void open(const QUrl &url) { m_urls << url; }
};

class tst_DSettingsDia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowAtStart();
    void longButtonTextKeepsOffTheBorder();
    void storedLanguageShownWithoutWriting_data();
    void storedLanguageShownWithoutWriting();
    void languageRowSavesIndex_data();
    void languageRowSavesIndex();
    void languageWithoutTranslationOnlySaves();
    void languageChangeRetranslatesDialogAndMainWindow();
    void autostartEntryFollowsCheckBox();
    void closeToTrayIsStored();
    void failedWriteIsToldAndShowsTheStoredChoice_data();
    void failedWriteIsToldAndShowsTheStoredChoice();
    void aboutPageFromDefaults_data();
    void aboutPageFromDefaults();
    void linkOpensConfiguredAddress();
    void themeRunsAgainWithoutAccumulating();
    void hiddenThemeControlsStillWork();
    void logoGestureOpensFirmwareInfo();
    void everyClosePathSignalsOnce_data();
    void everyClosePathSignalsOnce();
    void noUpgradeableDevicesToast();
    void languageListShowsItsScrollBar();
};

void tst_DSettingsDia::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
    // The executable's path must contain a space, so the quoted Exec line of the autostart entry
    // is exercised.
    QVERIFY(QCoreApplication::applicationFilePath().contains(' '));
}

void tst_DSettingsDia::init()
{
    // Undo what a failure test put in place of the files.
    QDir(settingsPath()).removeRecursively();
    const QString autostartFolder = QFileInfo(autostartPath()).path();
    if (QFileInfo(autostartFolder).isFile())
        QFile::remove(autostartFolder);
    resetSettings({});
    // An empty path goes back to the shipped About defaults.
    AboutInfo::setSourcePath(QString());
    installer()->m_loadableIndex = 0;
    installer()->m_requested.clear();
}

void tst_DSettingsDia::windowAtStart()
{
    // Theme index 4 has no row among the four themes; stored autostart must show the box checked.
    resetSettings({{"Theme/selectThemeIndex", 4}, {"AutoStart/isAutoStart", true}});
    DSettingsDia dialog;
    QCOMPARE(dialog.size(), QSize(700, 500));
    // Equal minimum and maximum sizes fix the window at 700x500.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    // The hidden frames and the background-image box still exist and are themed, as later tests
    // show.
    for (const char *hidden : {"frame_6", "checkBox_UsingBgImage", "frame_15", "frame_18", "frame_19"})
        QVERIFY2(child<QWidget>(&dialog, hidden)->isHidden(), hidden);
    QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(), QString("page_Settings"));
    QVERIFY(child<QPushButton>(&dialog, "pushButton_General")->isChecked());
    QVERIFY(!child<QPushButton>(&dialog, "pushButton_About")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "checkBox_AutoStart")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "checkBox_Close")->isChecked());
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_Language")->count(), 15);
    // Four themes without a user theme; a stored "Other" leaves the first row selected.
    auto *themes = child<QComboBox>(&dialog, "comboBox_Theme");
    QCOMPARE(themes->count(), 4);
    QCOMPARE(themes->currentIndex(), 0);
    QCOMPARE(child<QLabel>(&dialog, "label_Title")->text(), QString("Settings"));
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox_AutoStart")->text(),
             QString("Launch applications when the system starts (Minimized)"));
}

// The Russian text of the firmware check, longer than the button's least width.
void tst_DSettingsDia::longButtonTextKeepsOffTheBorder()
{
    DSettingsDia dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *button = child<QPushButton>(&dialog, "pushButton_UpgradeCheck");
    button->setText(QString::fromUtf8("Проверить обновления прошивки"));
    // Runs the pending layout requests so the button can grow to fit its new text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTRY_VERIFY(button->width() >= button->sizeHint().width());
    const int free = button->width() - button->fontMetrics().horizontalAdvance(button->text());
    // At least 16 px must stay free on each side of the text.
    QVERIFY2(free >= 2 * 16, qPrintable(QString::number(free)));
}

void tst_DSettingsDia::storedLanguageShownWithoutWriting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("absent") << QVariant() << QString::fromUtf8("简体中文");
    QTest::newRow("0") << QVariant(0) << QString::fromUtf8("简体中文");
    // Index 0, an absent value and the out-of-range 16 all fall back to the first row.
    QTest::newRow("16") << QVariant(16) << QString::fromUtf8("简体中文");
    QTest::newRow("English") << QVariant(3) << QString("English");
    QTest::newRow("Arabic") << QVariant(7) << QString::fromUtf8("\u00a0عربي \u060c");
    QTest::newRow("Czech") << QVariant(15) << QString::fromUtf8("Čeština");
}

void tst_DSettingsDia::storedLanguageShownWithoutWriting()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    resetSettings(stored.isValid() ? QMap<QString, QVariant>{{"Language/selectLanguageIndex", stored}}
                                   : QMap<QString, QVariant>{{"CloseToTray/isCloseToTray", true}});
    const QByteArray before = fileBytes(settingsPath());
    {
        DSettingsDia dialog;
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_Language")->currentText(), shown);
    }
    // Opening the dialog neither rewrites the INI nor requests a language.
    QCOMPARE(fileBytes(settingsPath()), before);
    QVERIFY(installer()->m_requested.isEmpty());
}

void tst_DSettingsDia::languageRowSavesIndex_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    // Maps combo row to stored index: row 1 saves 3 (English), row 12 saves 7 (Arabic), row 10
    // saves 12 (Polski).
    const int indexOfRow[15] = {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15};
    for (int row = 0; row < 15; ++row)
        QTest::newRow(qPrintable(QString("row %1").arg(row))) << row << indexOfRow[row];
}

void tst_DSettingsDia::languageRowSavesIndex()
{
    QFETCH(int, row);
    QFETCH(int, index);
    // Start from a row other than the one chosen, so the choice is a change.
    resetSettings({{"Language/selectLanguageIndex", row == 0 ? 3 : 1}});
    DSettingsDia dialog;
    child<QComboBox>(&dialog, "comboBox_Language")->setCurrentIndex(row);
    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), index);
    // The change is stored and requested exactly once.
    QCOMPARE(installer()->m_requested, QList<int>({index}));
}

void tst_DSettingsDia::languageWithoutTranslationOnlySaves()
{
    DSettingsDia dialog;
    QSignalSpy allUi(&dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy theme(&dialog, &DSettingsDia::sigChangAppTheme);
    // Polski saves index 12, which the installer cannot load while only 0 loads.
    child<QComboBox>(&dialog, "comboBox_Language")->setCurrentText("Polski");
    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), 12);
    // A failed load retranslates nothing and announces nothing.
    QCOMPARE(allUi.size(), 0);
    QCOMPARE(theme.size(), 0);
    QCOMPARE(child<QLabel>(&dialog, "label_Title")->text(), QString("Settings"));
}

void tst_DSettingsDia::languageChangeRetranslatesDialogAndMainWindow()
{
    resetSettings({{"Theme/selectThemeIndex", 2}});
    DMainWidget window;
    window.on_pushButton_Setting_clicked();
    auto *dialog = window.findChild<DSettingsDia *>();
    QVERIFY(dialog);
    QSignalSpy allUi(dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy theme(dialog, &DSettingsDia::sigChangAppTheme);
    // Only English, index 3, loads the marking translator.
    installer()->m_loadableIndex = 3;

    child<QComboBox>(dialog, "comboBox_Language")->setCurrentText("English");
    // Removed at once so later tests see untranslated text; the texts already retranslated keep
    // their brackets.
    QCoreApplication::removeTranslator(&installer()->m_translator);

    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), 3);
    QCOMPARE(allUi.size(), 1);
    QCOMPARE(theme.size(), 0);
    QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), QString("[Settings]"));
    QCOMPARE(child<QCheckBox>(dialog, "checkBox_Close")->text(), QString("[Close startup to tray]"));
    auto *themes = child<QComboBox>(dialog, "comboBox_Theme");
    QCOMPARE(themes->itemText(0), QString("[Dark]"));
    // Retranslation keeps the selected theme, Blue at stored index 2, and does not store it again.
    QCOMPARE(themes->currentText(), QString("[Blue]"));
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 2);
    // The main window followed through the connection it made.
    QCOMPARE(window.devicePage()->findChild<QLabel *>("label")->text(), QString("[Device List]"));
    dialog->close();
}

void tst_DSettingsDia::autostartEntryFollowsCheckBox()
{
    DSettingsDia dialog;
    dialog.show();
    auto *box = child<QCheckBox>(&dialog, "checkBox_AutoStart");
    auto *notice = dialog.findChild<CbNotice *>();
    QVERIFY(notice);

    // Clicks 6 px from the left edge, on the box's indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked());
    QCOMPARE(storedValue("AutoStart/isAutoStart").toString(), QString("true"));
    QFile entry(autostartPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    entry.close();
    // The Exec line quotes the path, which contains a space, and passes --AutoUp.
    const QString exec = QString("\nExec=\"%1\" --AutoUp\n").arg(QCoreApplication::applicationFilePath());
    QVERIFY2(text.contains(exec), qPrintable(text));
    QCOMPARE(notice->text(), QString("Set config success"));
    QTRY_VERIFY(notice->isVisible());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    QCOMPARE(storedValue("AutoStart/isAutoStart").toString(), QString("false"));
    // Unchecking removes the entry file.
    QVERIFY(!QFileInfo::exists(autostartPath()));

    // Off again while no entry exists: silent, and the toast all the same.
    box->setChecked(true);
    notice->hide();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!QFileInfo::exists(autostartPath()));
    QCOMPARE(notice->text(), QString("Set config success"));
    QTRY_VERIFY(notice->isVisible());
}

void tst_DSettingsDia::closeToTrayIsStored()
{
    DSettingsDia dialog;
    dialog.show();
    auto *box = child<QCheckBox>(&dialog, "checkBox_Close");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // The choice is stored as "true" or "false" and never creates an autostart entry.
    QCOMPARE(storedValue("CloseToTray/isCloseToTray").toString(), QString("true"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(storedValue("CloseToTray/isCloseToTray").toString(), QString("false"));
    QCOMPARE(dialog.findChild<CbNotice *>()->text(), QString("Set config success"));
    QVERIFY(!QFileInfo::exists(autostartPath()));
}

void tst_DSettingsDia::failedWriteIsToldAndShowsTheStoredChoice_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("blockEntry");
    QTest::addColumn<QString>("logged");
    // A plain file at the autostart folder's path stops the folder from being created.
    QTest::newRow("auto-start entry") << "checkBox_AutoStart" << true << "Autostart entry: cannot create folder";
    // A folder at the INI path makes the settings write fail.
    QTest::newRow("auto-start setting") << "checkBox_AutoStart" << false
                                        << "Settings: could not store AutoStart/isAutoStart in " + settingsPath();
    QTest::newRow("close to tray") << "checkBox_Close" << false
                                   << "Settings: could not store CloseToTray/isCloseToTray in " + settingsPath();
}

void tst_DSettingsDia::failedWriteIsToldAndShowsTheStoredChoice()
{
    QFETCH(QString, box);
    QFETCH(bool, blockEntry);
    QFETCH(QString, logged);
    // A file where the folder should be, or a folder where the file should be: no write takes, even for root.
    if (blockEntry) {
        const QString folder = QFileInfo(autostartPath()).path();
        QDir(folder).removeRecursively();
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QFile::remove(settingsPath());
        QVERIFY(QDir().mkpath(settingsPath()));
    }
    DailyLogCapture log;
    DSettingsDia dialog;
    dialog.show();
    auto *check = child<QCheckBox>(&dialog, qPrintable(box));
    auto *notice = dialog.findChild<CbNotice *>();
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));

    // After a failed write the box shows the stored choice, unchecked.
    QVERIFY(!check->isChecked());
    QCOMPARE(notice->text(), QString("Set config failed"));
    QTRY_VERIFY(notice->isVisible());
    QVERIFY(!QFileInfo::exists(autostartPath()));
    if (!blockEntry)
        QVERIFY(QDir(settingsPath()).isEmpty());
    QVERIFY2(!log.messages().filter(logged).isEmpty(), qPrintable(log.messages().join('\n')));
}

void tst_DSettingsDia::aboutPageFromDefaults_data()
{
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("linkShown");
    // An empty defaults string keeps the shipped About data.
    QTest::newRow("shipped") << QString() << QString::fromUtf8("Copyright © Osterlin, all rights reserved.")
                             << "V_2.03.02" << true;
    QTest::newRow("stars") << "[Copyright]\nCopyrightStr=a*b**c\n[CompanyLinkFrame]\nshowStatus=false\n"
                           << "a,b,,c"
                           << "V_1.00.00" << false;
    // Without showStatus the link stays hidden.
    QTest::newRow("no status") << "[Copyright]\nCopyrightStr=plain\n[AppVersion]\nVersion=V_9\n"
                               << "plain"
                               << "V_9" << false;
    QTest::newRow("empty file") << "\n"
                                << "Copyright"
                                << "V_1.00.00" << false;
}

void tst_DSettingsDia::aboutPageFromDefaults()
{
    QFETCH(QString, defaults);
    QFETCH(QString, copyright);
    QFETCH(QString, version);
    QFETCH(bool, linkShown);
    if (!defaults.isEmpty())
        AboutInfo::setSourcePath(fixture(defaults));
    DSettingsDia dialog;
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButton_About"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(), QString("page_TipInfo"));
    QCOMPARE(child<QLabel>(&dialog, "label_Copyright")->text(), copyright);
    QCOMPARE(child<QLabel>(&dialog, "label_AppVersion")->text(), version);
    QCOMPARE(child<QLabel>(&dialog, "label_Link")->isVisible(), linkShown);
    // The link frame stays visible even when its label is hidden.
    QVERIFY(child<QWidget>(&dialog, "frame_Link")->isVisible());
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButton_General"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(), QString("page_Settings"));
}

void tst_DSettingsDia::linkOpensConfiguredAddress()
{
    AboutInfo::setSourcePath(fixture("[CompanyName]\nComName=Acme\n[CompanyLink]\nComLink=vorlantest://acme.example/"
                                     "about page\n[CompanyLinkFrame]\nshowStatus=true\n"));
    UrlRecorder recorder;
    // The test scheme sends the opened URL to the recorder instead of to the desktop.
    QDesktopServices::setUrlHandler("vorlantest", &recorder, "open");
    DSettingsDia dialog;
    auto *link = child<QLabel>(&dialog, "label_Link");
    // The label's link holds a Company token naming the company, and activating it opens the
    // address from ComLink.
    QVERIFY(link->text().contains("href=\"Company|Acme|\""));
    QCOMPARE(child<QLabel>(&dialog, "label_AppName")->text(), QString("Acme"));
    emit link->linkActivated("Company|Acme|");
    QDesktopServices::unsetUrlHandler("vorlantest");
    // TolerantMode accepts the space in the configured address.
    QCOMPARE(recorder.m_urls, QList<QUrl>({QUrl("vorlantest://acme.example/about page", QUrl::TolerantMode)}));
}

void tst_DSettingsDia::themeRunsAgainWithoutAccumulating()
{
    DSettingsDia dialog;
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    QStringList sheets;
    const QList<QWidget *> themed = {child<QWidget>(&dialog, "frame_16"), child<QWidget>(&dialog, "frame_4"),
                                     child<QWidget>(&dialog, "page_Settings"),
                                     child<QWidget>(&dialog, "pushButton_UpgradeCheck")};
    for (QWidget *widget : themed)
        sheets << widget->styleSheet();
    const QString link = child<QLabel>(&dialog, "label_Link")->text();
    // Applying the theme a second time must leave every style sheet and the link text exactly as
    // they were.
    dialog.applyTheme();
    for (int i = 0; i < themed.size(); ++i)
        QCOMPARE(themed[i]->styleSheet(), sheets[i]);
    QCOMPARE(child<QLabel>(&dialog, "label_Link")->text(), link);
    QVERIFY(sheets[0].contains(QString("rgb(%1)").arg(theme.TextCheckedColor)));
    // The hover colour of the check button is fully transparent: alpha 0.
    QVERIFY(sheets[3].contains(QString("rgba(%1, 0)").arg(theme.SettingsControlHoverBgColor)));
    QVERIFY(link.contains(QString("color:rgb(%1)").arg(theme.TextCheckedColor)));
    QCOMPARE(child<QLabel>(&dialog, "label_Title")->font().pointSize(), 12);
    // A font the design-time style sheet carried would stick to the label.
    QCOMPARE(child<QLabel>(&dialog, "label_AppVersion")->font().pointSize(), 12);
    // The hidden theme section is themed all the same.
    QVERIFY(child<QWidget>(&dialog, "checkBox_UsingBgImage")->styleSheet().contains("checkBoxSel.png"));
}

void tst_DSettingsDia::hiddenThemeControlsStillWork()
{
    DSettingsDia dialog;
    QSignalSpy changed(&dialog, &DSettingsDia::sigChangAppTheme);
    // The theme box is hidden yet still works: Pink stores 3 and announces it once.
    child<QComboBox>(&dialog, "comboBox_Theme")->setCurrentText("Pink");
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 3);
    const ThemeColorInfo pink = DDataManager::instance()->getThemeInfo();
    QVERIFY(child<QWidget>(&dialog, "frame_Bg")->styleSheet().contains(QString("rgb(%1)").arg(pink.SettingsBgColor)));

    // Using a background image announces the current theme, 3, once more.
    QTest::mouseClick(child<QCheckBox>(&dialog, "checkBox_UsingBgImage"), Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(storedValue("ThemeBgImage/BgImageIsUsing").toString(), QString("true"));
    QVERIFY(DDataManager::instance()->isBgImageUsing());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 3);

    // Restores the image setting and theme 0 so later tests start from the defaults.
    DDataManager::instance()->setBgImageUsing(false);
    DDataManager::instance()->loadTheme(0);
}

void tst_DSettingsDia::logoGestureOpensFirmwareInfo()
{
    DSettingsDia dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *logo = child<QWidget>(&dialog, "frame_LogoSet");
    QTest::mouseClick(logo, Qt::LeftButton);
    // A single left click and a right double click must not open the firmware dialog.
    QTest::mouseDClick(logo, Qt::RightButton);
    QCOMPARE(dialog.findChildren<DFirwareInfoShow *>().size(), 0);

    int seen = 0;
    // Armed before the gesture, since the modal dialog holds the double click until it is
    // rejected.
    closeFirmwareInfoWhenShown(&dialog, &seen);
    QTest::mouseDClick(logo, Qt::LeftButton);
    QCOMPARE(seen, 1);
    QCOMPARE(dialog.findChildren<DFirwareInfoShow *>().size(), 1);
    // After rejection the firmware dialog stays as a hidden child and the settings dialog stays
    // open.
    QVERIFY(dialog.findChild<DFirwareInfoShow *>()->isHidden());
    QVERIFY(dialog.isVisible());
}

void tst_DSettingsDia::everyClosePathSignalsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window system") << "window";
}

void tst_DSettingsDia::everyClosePathSignalsOnce()
{
    QFETCH(QString, how);
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.on_pushButton_Setting_clicked();
    QPointer<DSettingsDia> dialog = window.findChild<DSettingsDia *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The overlay is the main window's last direct child named "widget".
    QWidget *overlay = window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly).last();
    QVERIFY(overlay->isVisible());
    QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);

    if (how == "button") {
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_Close"), Qt::LeftButton);
    } else if (how == "escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        // What the window manager's close button delivers to the window.
        QCloseEvent event;
        QCoreApplication::sendEvent(dialog->windowHandle(), &event);
    }
    // Each path emits the close signal exactly once and lifts the overlay at once, without
    // waiting.
    QCOMPARE(closed.size(), 1);
    QVERIFY(!overlay->isVisible());
    QTRY_VERIFY(dialog.isNull());
}

void tst_DSettingsDia::noUpgradeableDevicesToast()
{
    DSettingsDia dialog;
    dialog.show();
    QSignalSpy check(&dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButton_UpgradeCheck"), Qt::LeftButton);
    // The check button only announces the request; the toast comes from showNoUpgradeableDevices.
    QCOMPARE(check.size(), 1);
    dialog.showNoUpgradeableDevices();
    auto *notice = dialog.findChild<CbNotice *>();
    QCOMPARE(notice->text(), QString("No upgradeable devices found"));
    QTRY_VERIFY(notice->isVisible());
    // The toast is centred horizontally on the dialog, within 1 px.
    QVERIFY(qAbs(notice->geometry().center().x() - dialog.rect().center().x()) <= 1);
}

// Rows the open list cannot show are a scroll bar away, not found by the wheel alone.
void tst_DSettingsDia::languageListShowsItsScrollBar()
{
    DSettingsDia dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *languages = child<QComboBox>(&dialog, "comboBox_Language");
    languages->showPopup();
    QAbstractItemView *list = languages->view();
    QTRY_VERIFY(list->isVisible());
    const int lastRowBottom = list->visualRect(languages->model()->index(languages->count() - 1, 0)).bottom();
    // Passes when every row fits the viewport with no range to scroll, or else when the scroll bar
    // is visible.
    const bool allRowsShown = lastRowBottom < list->viewport()->height() && list->verticalScrollBar()->maximum() == 0;
    QVERIFY2(allRowsShown || list->verticalScrollBar()->isVisible(),
             qPrintable(QString("%1 of %2 rows shown")
                            .arg(list->viewport()->height() / list->sizeHintForRow(0))
                            .arg(languages->count())));
    languages->hidePopup();
}

// A custom main is needed so that the application object is an InstallerApplication, which
// installer() casts to.
int main(int argc, char *argv[])
{
    InstallerApplication app(argc, argv);
    tst_DSettingsDia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DSettingsDia.moc"
