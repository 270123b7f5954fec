/*
 * Drives a DPerformancePage against a profile XML file that init creates fresh in a temporary
 * folder for each test. Each test judges the page by three things: the widgets it finds by object
 * name, the lock fields read back from the file through the CVorlanXML functions, and the signals
 * caught by QSignalSpy. init sets the DDataManager singleton's device state before building the
 * page. Tests that need another keyboard change that state and then call loadProfileFunctionInfo,
 * so the page shows the new keyboard. cleanup destroys the page before the folder that holds its
 * file.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/PerformanceRules.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The performance tab: locks stored in the profile and sent in the keyboard's order, the sleep
// times, what each keyboard shows, and the desktop's keyboard settings.
class tst_DPerformancePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lockClickStoresAllFourAndSendsThemInKeyboardOrder();
    void leadingNumberCountsAsOn_data();
    void leadingNumberCountsAsOn();
    void loadingShowsTheProfileAndChangesNothing();
    void submitSendsSecondsWithinTheKeyboardsRange_data();
    void submitSendsSecondsWithinTheKeyboardsRange();
    void sleepControlsPerKeyboard_data();
    void sleepControlsPerKeyboard();
    void retranslationShowsTheProfilesValues();
    void tooLongPathIsRefused();
    void keyboardPropertiesStartsTheCommandAndReturns();
    void themeFillsTheTemplates();

private:
    // Looks a widget up by object name and stops the whole run with qFatal when it is absent, so a
    // renamed widget fails at once instead of as a null dereference inside an assertion.
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = m_page->findChild<T *>(name);
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    // Clicks 6 pixels in from the left edge at half height, which lands on a check box's box
    // whatever its width; push buttons take the same click.
    void click(const char *name)
    {
        QAbstractButton *button = child<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QStringList storedLocks() const;
    // Local 8-bit file name kept for the whole test, since the XML functions and setProfileXmlPath
    // take it as a const char pointer.
    QByteArray m_path;
    // Owns the folder with the profile file; resetting it deletes the folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<DPerformancePage> m_page;
};

void tst_DPerformancePage::initTestCase()
{
    // Loaded once for the run, before any page exists.
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_DPerformancePage::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // QFile::encodeName gives the local 8-bit bytes that the char-based XML API takes.
    m_path = QFile::encodeName(m_folder->filePath("appProfile_Default.xml"));
    QVERIFY(CVorlanXML_CreateXMLFile(m_path.constData()));
    // Profile "1" is the node the page is pointed at with setProfileIndex(1), and the one
    // storedLocks reads.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_path.constData(), "1", "Profile1", 0));
    DDataManager *data = DDataManager::instance();
    // The same device state as the "plain keyboard" row of sleepControlsPerKeyboard_data, so every
    // test starts with the sleep column shown and the prohibit row hidden.
    data->setCurrentDeviceName("Aster104");
    data->setMagneticKeyboard(false);
    data->setHidDeviceType(2);
    data->setProhibitSleep(0);
    m_page = std::make_unique<DPerformancePage>();
    m_page->setProfileIndex(1);
    m_page->setProfileXmlPath(m_path.constData());
    m_page->resize(1096, 250);
    // Shown and exposed before the test runs, so that isVisible reports what a user would see.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_DPerformancePage::cleanup()
{
    m_page.reset();
    m_folder.reset();
}

QStringList tst_DPerformancePage::storedLocks() const
{
    ProFileFunctionInfo locks{};
    // An empty list means the read failed, for instance because profile 1 has no lock entry yet;
    // tooLongPathIsRefused relies on that to show that nothing was written.
    if (!CVorlanXML_GetProFileFunctionInfo(m_path.constData(), "1", &locks))
        return {};
    // Profile order is ALT+TAB, ALT+F4, SHIFT+TAB, Windows key, which is not the order the signal
    // carries.
    return {locks.altTab, locks.altF4, locks.shiftTab, locks.winKey};
}

void tst_DPerformancePage::lockClickStoresAllFourAndSendsThemInKeyboardOrder()
{
    // The four values follow the same profile order, so ALT+TAB and the Windows key start on.
    QVERIFY(CVorlanXML_AddProFileFunctionInfo(m_path.constData(), "1", "1", "0", "0", "1"));
    m_page->loadProfileFunctionInfo();
    QVERIFY(child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_disableALT_F4")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_disableSHIFT_TAB")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_disableWindowsKey")->isChecked());

    QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
    // Turning SHIFT+TAB on writes every lock, giving 1,0,1,1 in profile order; the signal carries
    // the same states reordered as Windows key 1, SHIFT+TAB 1, ALT+TAB 1, ALT+F4 0.
    click("checkBox_disableSHIFT_TAB");
    QCOMPARE(storedLocks(), QStringList({"1", "0", "1", "1"}));
    // One click, one signal.
    QCOMPARE(locks.size(), 1);
    // Windows key, SHIFT+TAB, ALT+TAB, ALT+F4.
    QCOMPARE(locks.first(), QVariantList({1, 1, 1, 0}));

    // Turning ALT+TAB off changes only its own place in each list: the profile's first value and
    // the signal's third.
    click("checkBox_disableALT_TAB");
    QCOMPARE(storedLocks(), QStringList({"0", "0", "1", "1"}));
    QCOMPARE(locks.last(), QVariantList({1, 1, 0, 0}));
}

void tst_DPerformancePage::leadingNumberCountsAsOn_data()
{
    // A field counts as on when it starts with a nonzero number, even with text after it as in
    // "3x"; a leading letter or an empty field counts as off.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("10") << QByteArray("10") << true;
    QTest::newRow("number then text") << QByteArray("3x") << true;
    QTest::newRow("letter first") << QByteArray("x") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void tst_DPerformancePage::leadingNumberCountsAsOn()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, on);
    QCOMPARE(PerformanceRules::lockFieldIsOn(field.constData()), on);
}

void tst_DPerformancePage::loadingShowsTheProfileAndChangesNothing()
{
    // Fields that are not a plain 1 or 0: by lockFieldIsOn, "2" and "10" show as on, while "x" and
    // "0" show as off.
    QVERIFY(CVorlanXML_AddProFileFunctionInfo(m_path.constData(), "1", "2", "10", "x", "0"));
    QVERIFY(CVorlanXML_SetProFileIntoSleepTimeInfo(m_path.constData(), "1", 120, 15));
    QFile file(QFile::decodeName(m_path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte snapshot of the file, compared after loading to prove that loading writes nothing.
    const QByteArray before = file.readAll();
    file.close();

    QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
    m_page->loadProfileFunctionInfo();
    QVERIFY(child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_disableALT_F4")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_disableSHIFT_TAB")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_disableWindowsKey")->isChecked());
    QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), QString("120"));
    QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), QString("15"));
    // Loading sets the boxes without emitting the lock signal.
    QVERIFY(locks.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    // The next click writes every lock back as "1" or "0".
    click("checkBox_disableWindowsKey");
    // "2" and "10" come back as "1", "x" as "0", and the clicked Windows key is now "1".
    QCOMPARE(storedLocks(), QStringList({"1", "1", "0", "1"}));

    // A profile without entries shows the defaults.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_path.constData(), "2", "Empty", 0));
    m_page->setProfileIndex(2);
    m_page->loadProfileFunctionInfo();
    QVERIFY(!child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
    QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), QString("600"));
    QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), QString("30"));
}

void tst_DPerformancePage::submitSendsSecondsWithinTheKeyboardsRange_data()
{
    // Columns: what is typed in each edit, the two values the submit signal sends, and what each
    // edit shows afterwards.
    QTest::addColumn<QString>("lightTyped");
    QTest::addColumn<QString>("keyboardTyped");
    QTest::addColumn<int>("lightSent");
    QTest::addColumn<int>("keyboardSent");
    QTest::addColumn<QString>("lightShown");
    QTest::addColumn<QString>("keyboardShown");
    // The keyboard value is sent times 60 (10 gives 600), while the light value is sent as typed.
    QTest::newRow("accepted") << "600"
                              << "10" << 600 << 600 << "600"
                              << "10";
    QTest::newRow("shortest") << "0"
                              << "5" << 0 << 300 << "0"
                              << "5";
    // Below the keyboard's 5~1000 range nothing is raised: 4 stays 4 on screen and goes out as 4 ×
    // 60 = 240.
    QTest::newRow("below range stays") << "600"
                                       << "4" << 600 << 240 << "600"
                                       << "4";
    // 2000 is pulled down to 1000 on screen and sent as 1000 × 60 = 60000.
    QTest::newRow("keyboard above range") << "600"
                                          << "2000" << 600 << 60000 << "600"
                                          << "1000";
    // The light value is capped at 60000, both on screen and in the signal.
    QTest::newRow("light above range") << "99999"
                                       << "30" << 60000 << 1800 << "60000"
                                       << "30";
    // Empty edits send zeros and stay empty.
    QTest::newRow("empty") << ""
                           << "" << 0 << 0 << ""
                           << "";
}

void tst_DPerformancePage::submitSendsSecondsWithinTheKeyboardsRange()
{
    QFETCH(QString, lightTyped);
    QFETCH(QString, keyboardTyped);
    QFETCH(int, lightSent);
    QFETCH(int, keyboardSent);
    QFETCH(QString, lightShown);
    QFETCH(QString, keyboardShown);
    auto *light = child<QLineEdit>("lineEdit_LightSleep");
    auto *keyboard = child<QLineEdit>("lineEdit_KeyboardSleep");
    // Typed, so the validators decide what gets in.
    for (const auto &[edit, typed] : {std::pair{light, lightTyped}, std::pair{keyboard, keyboardTyped}}) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        // Each typed value, even 99999 and 2000, must get past the validator whole, so the limits
        // checked below come from the submit.
        QCOMPARE(edit->text(), typed);
    }
    QSignalSpy submitted(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
    QTest::mouseClick(child<QPushButton>("pushButton_SubmitSleepTime"), Qt::LeftButton);
    QCOMPARE(submitted.size(), 1);
    // The third value is the prohibit-sleep flag, 0 as set in init.
    QCOMPARE(submitted.first(), QVariantList({lightSent, keyboardSent, 0}));
    QCOMPARE(light->text(), lightShown);
    QCOMPARE(keyboard->text(), keyboardShown);
}

void tst_DPerformancePage::sleepControlsPerKeyboard_data()
{
    // Columns: the model, the prohibit flag, the magnetic flag and the device type set on
    // DDataManager, then whether the sleep column and the prohibit row show, and whether the
    // keyboard sleep edit is read-only.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("prohibit");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("columnShown");
    QTest::addColumn<bool>("rowShown");
    QTest::addColumn<bool>("readOnly");
    // Only the second model shows the prohibit row, and only with its flag set is the keyboard
    // sleep edit read-only; a magnetic keyboard or layout kind 5 hides the whole column.
    QTest::newRow("plain keyboard") << "Aster104" << 0 << false << 2 << true << false << false;
    QTest::newRow("plain keyboard, flag set") << "Aster104" << 1 << false << 2 << true << false << false;
    QTest::newRow("prohibit model") << "Breeze84W" << 0 << false << 2 << true << true << false;
    QTest::newRow("prohibit model, flag set") << "Breeze84W" << 1 << false << 2 << true << true << true;
    QTest::newRow("magnetic") << "Quartz68HE" << 0 << true << 4 << false << false << false;
    QTest::newRow("layout kind 5") << "Aster104" << 0 << false << 5 << false << false << false;
}

void tst_DPerformancePage::sleepControlsPerKeyboard()
{
    QFETCH(QString, model);
    QFETCH(int, prohibit);
    QFETCH(bool, magnetic);
    QFETCH(int, type);
    QFETCH(bool, columnShown);
    QFETCH(bool, rowShown);
    QFETCH(bool, readOnly);
    DDataManager *data = DDataManager::instance();
    data->setCurrentDeviceName(model);
    data->setProhibitSleep(prohibit);
    data->setMagneticKeyboard(magnetic);
    data->setHidDeviceType(type);
    // The page reloads after the state changes, so the checks below see the new keyboard.
    m_page->loadProfileFunctionInfo();
    QCOMPARE(child<QFrame>("frame_Center")->isVisible(), columnShown);
    QCOMPARE(child<QFrame>("frame_ProhibitSleep")->isVisibleTo(m_page.get()), rowShown);
    QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->isReadOnly(), readOnly);
    // The switch mirrors the flag even while its row is hidden.
    QCOMPARE(child<QCheckBox>("checkBox_ProhibitSleep")->isChecked(), prohibit != 0);
    // The locks and the keyboard settings are there for every keyboard; the restore button never.
    QVERIFY(child<QCheckBox>("checkBox_disableWindowsKey")->isVisible());
    QVERIFY(child<QPushButton>("pushButton_keyboardProperties")->isVisible());
    QVERIFY(!child<QPushButton>("pushButton_Restore")->isVisible());

    if (columnShown) {
        // The switch counts also while its row is hidden.
        QSignalSpy submitted(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        QTest::mouseClick(child<QPushButton>("pushButton_SubmitSleepTime"), Qt::LeftButton);
        // The third submit value is the flag itself, also in the plain keyboard's "flag set" row,
        // where the switch cannot be seen.
        QCOMPARE(submitted.first().at(2).toInt(), prohibit);
    }
    if (rowShown) {
        // Clicking the switch flips it, and with it whether the keyboard sleep edit takes input.
        click("checkBox_ProhibitSleep");
        QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->isReadOnly(), !readOnly);
    }
}

void tst_DPerformancePage::retranslationShowsTheProfilesValues()
{
    QVERIFY(CVorlanXML_SetProFileIntoSleepTimeInfo(m_path.constData(), "1", 900, 20));
    // Retranslation reads the profile again: the 900 and 20 written just before appear in the
    // edits.
    m_page->retranslate();
    QCOMPARE(child<QLineEdit>("lineEdit_LightSleep")->text(), QString("900"));
    QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), QString("20"));
    // The keyboard range appears as placeholder text, with the same upper limit that the submit
    // applies to 2000.
    QCOMPARE(child<QLineEdit>("lineEdit_KeyboardSleep")->placeholderText(), QString("5~1000"));
    QCOMPARE(child<QPushButton>("pushButton_Restore")->text(), QString("Reset current profile"));
    QCOMPARE(child<QCheckBox>("checkBox_disableSHIFT_TAB")->text(), QString("Disable SHIFT+TAB"));
}

void tst_DPerformancePage::tooLongPathIsRefused()
{
    // The folder path, a slash and 300 bytes, well over the 255 bytes shown to fit below.
    const QByteArray tooLong = QByteArray(m_folder->path().toLocal8Bit() + "/").append(300, 'p');
    DailyLogCapture log;
    m_page->setProfileXmlPath(tooLong.constData());
    // The refusal is logged with the refused path's byte count.
    QVERIFY(log.contains(QString("Profile path of %1 bytes refused by the performance tab").arg(tooLong.size())));
    // The earlier path is dropped too, so the page holds no path at all.
    QVERIFY(m_page->profileXmlPath().isEmpty());
    QSignalSpy locks(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
    // Without a path, the lock signal still goes out once.
    click("checkBox_disableALT_F4");
    QCOMPARE(locks.size(), 1);
    // Nothing was written under the first 255 bytes of the refused path, and the profile from init
    // gained no lock entry.
    QVERIFY(!QFileInfo::exists(QString::fromLocal8Bit(tooLong.left(255))));
    QCOMPARE(storedLocks(), QStringList());

    // A path of 255 bytes still fits.
    const QByteArray longest = QByteArray(255, 'q');
    // Exactly 255 bytes is accepted and kept byte for byte.
    m_page->setProfileXmlPath(longest.constData());
    QCOMPARE(m_page->profileXmlPath().toLocal8Bit(), longest);
}

void tst_DPerformancePage::keyboardPropertiesStartsTheCommandAndReturns()
{
    const QString marker = m_folder->filePath("settings-started");
    // A program and its argument list; touch makes the marker file.
    m_page->setKeyboardSettingsCommand({"touch", {marker}});
    click("pushButton_keyboardProperties");
    // Retried, since the program runs on its own and makes the marker some time after the click.
    QTRY_VERIFY(QFileInfo::exists(marker));

    // The window does not wait for the settings program.
    m_page->setKeyboardSettingsCommand({"sleep", {"3"}});
    // The command now runs three seconds, and the click must return within two.
    QElapsedTimer clock;
    clock.start();
    click("pushButton_keyboardProperties");
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

    // An empty command logs a message instead of starting anything.
    m_page->setKeyboardSettingsCommand({});
    DailyLogCapture log;
    click("pushButton_keyboardProperties");
    QVERIFY(log.contains("No keyboard settings program found for this desktop"));
}

void tst_DPerformancePage::themeFillsTheTemplates()
{
    DDataManager *data = DDataManager::instance();
    // Theme 0 is loaded with the background image on, and its values are kept for the checks. It
    // is then reloaded with the image off after applyTheme, so later tests get the plain theme.
    data->setBgImageUsing(true);
    data->loadTheme(0);
    const ThemeColorInfo theme = data->getThemeInfo();
    m_page->applyTheme();
    data->setBgImageUsing(false);
    data->loadTheme(0);
    // Four comma-separated components, the form that rgba(%1) needs.
    QCOMPARE(theme.DeviceBorderColor.count(','), 3);
    // Each theme value is placed into its widget's sheet template: the border, the edit
    // background, and the font family in quotes.
    QVERIFY(child<QFrame>("frame_Left")->styleSheet().contains(QString("rgba(%1)").arg(theme.DeviceBorderColor)));
    QVERIFY(child<QLineEdit>("lineEdit_LightSleep")
                ->styleSheet()
                .contains(QString("background-color: rgba(%1)").arg(theme.DeviceRightBgColor)));
    QVERIFY(child<QFrame>("frame_4")->styleSheet().contains(QString("\"%1\"").arg(theme.TextFont)));
    // Fixed point sizes, not taken from the theme.
    QCOMPARE(child<QPushButton>("pushButton_SubmitSleepTime")->font().pointSize(), 11);
    QCOMPARE(child<QLabel>("label_3")->font().pointSize(), 10);
}

QTEST_MAIN(tst_DPerformancePage)
#include "tst_DPerformancePage.moc"
