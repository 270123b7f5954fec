/*
 * Exercises the lights page's keyboard and side light areas against a temporary profile that init
 * creates with only an empty profile node "1", so light records appear only as the page or a test
 * adds them. makePage points a page at that file, optionally records each 64-byte report, fixes
 * the clock at 0x12C39 and replaces the sleeper with a check that each wait is 5 ms, noting how
 * many reports came before it. Tests act through buttons, sliders, signals and public calls, then
 * compare the profile read by stored() and modeInUse(), the form read by shownLight(), the signals
 * and the recorded reports. Several wrap one action in StoreWriteFault and DailyLogCapture to
 * check what a refused write leaves behind.
 */
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/StoreWriteFault.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/SVColorArea.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Lets QVariant and QSignalSpy carry colorInfoData, as the spies on the page's light signals need.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// Message texts gathered by collectLog; init clears them.
QStringList g_log;

// Installed as Qt's message handler by the tests that read the log; it keeps only the text, and
// cleanup restores the default handler.
void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Reads a record as 14 consecutive 32-bit ints, so one comparison covers every field, named or
// not; it relies on colorInfoData being those 14 ints in declaration order, as the fourteen-value
// initializers here assume.
QVector<int> fields(const colorInfoData &record)
{
    const auto *begin = reinterpret_cast<const int32_t *>(&record);
    return QVector<int>(begin, begin + 14);
}

// Builds one area's supported modes; speed and brightness step counts default to 4.
LightModeSupport support(const QList<int> &modes, int speedSteps = 4, int brightnessSteps = 4)
{
    LightModeSupport result;
    result.modes = modes;
    result.speedSteps = speedSteps;
    result.brightnessSteps = brightnessSteps;
    return result;
}

// Keyboard mode values all offered as supported; 13 is not among them, and the tests use it as a
// mode with no button.
const QList<int> kEveryKeyboardMode = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};
const QList<int> kEverySideMode = {0, 1, 2, 3, 4, 5};

// Keyboard Wave: brightness 3, speed 4, red, direction Up, no full colour; side Wave: brightness 2.
const colorInfoData kKeyboardWave = {0, 2, 3, 4, 255, 0, 0, 0, 0, 0, 2, 0, 0, 0};
// Fields in the order fields() reads them, area first and mode second; the refusal test stores
// both so each area has a Wave record to show.
const colorInfoData kSideWave = {1, 2, 2, 3, 0, 255, 0, 0, 0, 0, 0, 1, 0, 0};

} // namespace

// Each test gets a fresh profile file from init and builds its page with makePage;
// m_reportsBeforeSleep tells where in the report sequence the sleeper was called.
class tst_DLightsConfigPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formStartsAsDesigned();
    void clickOnModeWithoutRecordAddsDefaultAndSendsOnce();
    void brightnessTickStoresLevelAndSendsIt();
    void reservedFieldTravelsFromProfileToReport();
    void heldColourRingStoresEmitsAndSendsNothing();
    void colourChangeInCustomModeAlsoPaintsKeys();
    void directionsOfferedPerMode_data();
    void directionsOfferedPerMode();
    void directionClickStoresAndSends();
    void supportFilterShowsListedModesOnly();
    void withoutSideLightAreaRequestsStayOnKeyboard();
    void keyboardChangeShowsSideAreaModeInUse();
    void areaToggleSendsNothing();
    void zeroStepCountKeepsSlider();
    void modeInUseWithoutButtonLoadsNothing();
    void openingTabTwiceSendsTwice();
    void customLightFramesThenModeReport();
    void withoutHidObjectReportsAreLoggedNotQueued();
    void destroyedHidObjectIsForgotten();
    void overlongProfilePathIsRefused();
    void retranslateNamesModeShown();
    void hoverShowsOneReusedTip();
    void refusedChangeIsToldAndGoesNowhere_data();
    void refusedChangeIsToldAndGoesNowhere();

private:
    // Only when asked are reports recorded; without a queue set here the tests read the page's log
    // instead.
    void makePage(bool recordReports = true);
    QAbstractButton *button(const char *name) const { return m_page->findChild<QAbstractButton *>(name); }
    // True when the named widget is itself hidden; a widget inside a hidden parent still counts as
    // not hidden.
    bool hidden(const char *name) const { return m_page->findChild<QWidget *>(name)->isHidden(); }
    colorInfoData stored(int area, int mode) const;
    int modeInUse(int area) const;
    QList<int> commands() const;
    void change(const QString &control, int tick);
    QString shownLight() const;
    QString storedLight(int area) const;
    void dropWaveRecord(int area);

    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArray m_path;
    std::unique_ptr<DLightsConfigPage> m_page;
    QList<QByteArray> m_reports;
    // Size of m_reports at the sleeper's last call, or -1 when it has not been called.
    int m_reportsBeforeSleep = -1;
};

void tst_DLightsConfigPage::initTestCase()
{
    initVorlanResources();
    qRegisterMetaType<colorInfoData>();
    DDataManager::instance()->loadTheme(0);
}

void tst_DLightsConfigPage::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // Unlike the custom light tests, no default sets or light records are seeded here.
    m_path = (m_folder->path() + "/appProfile_Default.xml").toLocal8Bit();
    QVERIFY(CVorlanXML_CreateXMLFile(m_path.constData()));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_path.constData(), "1", "Profile1", 0));
    m_reports.clear();
    m_reportsBeforeSleep = -1;
    // Drops messages kept from the previous test.
    g_log.clear();
}

void tst_DLightsConfigPage::cleanup()
{
    m_page.reset();
    // Tests hand the data manager pointers to key caps they own; emptying the list keeps it from
    // holding them after they are destroyed.
    DDataManager::instance()->setKeyInfoList({});
    // Restores Qt's default handler in case the test installed collectLog.
    qInstallMessageHandler(nullptr);
}

void tst_DLightsConfigPage::makePage(bool recordReports)
{
    m_page = std::make_unique<DLightsConfigPage>();
    m_page->setProfileIndex(1);
    m_page->setProfileXmlPath(m_path.constData());
    if (recordReports) {
        m_page->setReportQueue([this](const unsigned char *report) {
            m_reports.append(QByteArray(reinterpret_cast<const char *>(report), 64));
            return 0;
        });
    }
    // The fixed clock shows up in the last two bytes of a mode report that carries it: 0x12C39
    // becomes "2c 39".
    m_page->setClock([] { return qint64(0x12C39); });
    // Every wait must be 5 ms; the report count at that moment shows which report the wait
    // follows.
    m_page->setSleeper([this](int milliseconds) {
        QCOMPARE(milliseconds, 5);
        m_reportsBeforeSleep = m_reports.size();
    });
}

// Reads one record of profile "1" straight from the file; the record starts zeroed with area -1, a
// value neither area 0 nor 1 has.
colorInfoData tst_DLightsConfigPage::stored(int area, int mode) const
{
    colorInfoData record{};
    record.area = -1;
    CVorlanXML_SelectProfileColorDataInfo(m_path.constData(), "1", area, mode, &record);
    return record;
}

int tst_DLightsConfigPage::modeInUse(int area) const
{
    // The mode the profile marks as in use for area 0, the keyboard, or area 1, the side light.
    return CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_path.constData(), "1", area);
}

QList<int> tst_DLightsConfigPage::commands() const
{
    QList<int> result;
    for (const QByteArray &report : m_reports)
        result << static_cast<unsigned char>(report.at(1));
    return result;
}

void tst_DLightsConfigPage::formStartsAsDesigned()
{
    makePage();
    // Before any load the form shows its built-in state and sends nothing.
    QVERIFY(button("toolButton_Static")->isChecked());
    QVERIFY(button("toolButton_SideStatic")->isChecked());
    QVERIFY(button("pushButton_TopColor")->isChecked());
    QVERIFY(button("pushButton_Left")->isChecked());
    QVERIFY(hidden("pushButton_CW") && hidden("pushButton_UnCW"));
    QVERIFY(!hidden("toolButton_MouseDPI"));
    QCOMPARE(m_page->findChild<QLabel *>("label_LightMode")->text(), QString("Static"));
    const auto *red = m_page->findChild<QLineEdit *>("lineEdit_R");
    // The three colour fields joined: "0" + "255" + "0" gives "02550".
    QCOMPARE(red->text() + m_page->findChild<QLineEdit *>("lineEdit_G")->text()
                 + m_page->findChild<QLineEdit *>("lineEdit_B")->text(),
             QString("02550"));
    QCOMPARE(m_page->findChild<QFrame *>("frame_SliderBrightness")->findChild<sliderCustomWidget *>()->size(),
             QSize(140, 40));
    QVERIFY(m_page->findChild<QFrame *>("frame_Color")->findChild<SVColorArea *>());
    QVERIFY(m_reports.isEmpty());
}

void tst_DLightsConfigPage::clickOnModeWithoutRecordAddsDefaultAndSendsOnce()
{
    makePage();
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support(kEverySideMode));
    QSignalSpy selected(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    // With a limit of 1000 no write is refused, and writes() counts them.
    const StoreWriteFault writes(1000);
    // Mode 1 has no record yet, so the click must create one and mark it in use.
    QTest::mouseClick(button("toolButton_Breath"), Qt::LeftButton);
    // The new record and the mode in use: one write.
    QCOMPARE(writes.writes(), 1);

    // The record the page creates for Breath: area 0, mode 1, brightness 3, speed 3, colour
    // 255,0,0 and full-colour flag 1.
    const QVector<int> expected{0, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    QCOMPARE(fields(stored(0, 1)), expected);
    QCOMPARE(modeInUse(0), 1);
    QVERIFY(!hidden("frame_Speed") && !hidden("frame_Brightness"));
    QVERIFY(!hidden("frame_23") && !hidden("frame_25"));
    QVERIFY(hidden("frame_DirectionMain"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(fields(selected.at(0).at(1).value<colorInfoData>()), expected);
    QCOMPARE(m_reports.size(), 1);
    // Command 6 in byte 1 and mode 1 in byte 6; brightness and speed 3 go out as 02, one less than
    // stored, then the colour ff 00 00 and the full-colour flag 01 at byte 16.
    QCOMPARE(m_reports.at(0).left(18).toHex(' '), QByteArray("01 06 00 00 00 0e 01 02 02 ff 00 00 00 00 00 00 01 00"));
    QCOMPARE(m_page->findChild<QLabel *>("label_LightMode")->text(), QString("Breath"));
}

void tst_DLightsConfigPage::brightnessTickStoresLevelAndSendsIt()
{
    makePage();
    // Five steps for speed and brightness; the side area offers nothing.
    m_page->setLightModeSupport(support(kEveryKeyboardMode, 5, 5), support({}));
    m_page->loadProfileLightMode();
    QTest::mouseClick(button("toolButton_Neon"), Qt::LeftButton);
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);

    auto *slider = m_page->findChild<QFrame *>("frame_SliderBrightness")->findChild<sliderCustomWidget *>();
    // Pressing on the fifth tick position, index 4, picks level 5.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->tickPositions().at(4), slider->grooveY()));
    QCOMPARE(stored(0, 3).brightness, 5);
    QCOMPARE(changed.count(), 1);
    // The change is announced with 2 as its first argument and the new record.
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(changed.at(0).at(1).value<colorInfoData>().brightness, 5);
    QCOMPARE(m_reports.size(), 1);
    // Byte 7 carries the level less one: stored 5, sent 4.
    QCOMPARE(int(m_reports.at(0).at(7)), 4);
}

void tst_DLightsConfigPage::reservedFieldTravelsFromProfileToReport()
{
    // A keyboard record for mode 9 with 7 in its thirteenth field, which the report is expected to
    // carry at byte 17.
    colorInfoData record{0, 9, 2, 4, 1, 2, 3, 4, 5, 6, 0, 1, 7, 8};
    QVERIFY(CVorlanXML_AddProFileLightInfoItem(m_path.constData(), "1", record));
    makePage();
    // The Twinkle click loads the stored record, so byte 17 of its report is 7.
    QTest::mouseClick(button("toolButton_Twinkle"), Qt::LeftButton);
    QCOMPARE(int(m_reports.last().at(17)), 7);
    // The slider's signal is emitted directly with position 0, which stores speed 1.
    m_page->findChild<QFrame *>("frame_SliderSpeed")->findChild<sliderCustomWidget *>()->sigBackCurrentPositionNum(0);
    record.speed = 1;
    // Only the speed changed; every other field, the 7 included, is stored as added.
    QCOMPARE(fields(stored(0, 9)), fields(record));
    QCOMPARE(int(m_reports.last().at(17)), 7);
}

void tst_DLightsConfigPage::heldColourRingStoresEmitsAndSendsNothing()
{
    makePage();
    QTest::mouseClick(button("toolButton_Wave"), Qt::LeftButton);
    const QVector<int> before = fields(stored(0, 2));
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    auto *ring = m_page->findChild<SVColorArea *>();
    // While the colour ring reports a held press, changes stay on the form only.
    ring->sigMouseIsPress(true);
    m_page->findChild<QCheckBox *>("checkBox_FullColorMode")->click();
    // Every change kind from colour to direction; the loop relies on those constants being
    // consecutive.
    for (int kind = LIGHT_CHANGE_COLOR; kind <= LIGHT_CHANGE_DIRECTION; ++kind)
        m_page->applyLightConfig(kind);
    QCOMPARE(fields(stored(0, 2)), before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_reports.isEmpty());

    // The release commits the whole record once, with the flag the click left in it.
    ring->sigMouseIsPress(false);
    // One change announced, with 0 as its first argument.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    // The stored flag is 0, the state the earlier check box click left.
    QCOMPARE(stored(0, 2).fullColor, 0);
    QCOMPARE(m_reports.size(), 1);
}

void tst_DLightsConfigPage::colourChangeInCustomModeAlsoPaintsKeys()
{
    makePage();
    // Custom mode selects slot 0 and shows frame_D.
    QTest::mouseClick(button("toolButton_CustomLed"), Qt::LeftButton);
    QVERIFY(!hidden("frame_D"));
    QCOMPARE(m_page->customLightSlot(), 0);
    QSignalSpy custom(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom);
    // A brightness change does not paint keys; a colour change does, with custom mode 10 in the
    // record.
    m_page->applyLightConfig(LIGHT_CHANGE_BRIGHTNESS);
    QCOMPARE(custom.count(), 0);
    m_page->applyLightConfig(LIGHT_CHANGE_COLOR);
    QCOMPARE(custom.count(), 1);
    QCOMPARE(custom.at(0).at(1).value<colorInfoData>().lightMode, 10);
}

void tst_DLightsConfigPage::directionsOfferedPerMode_data()
{
    // Each row names a mode button by its object name suffix and the direction buttons that mode
    // shows, in a fixed order.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("shown");
    const QStringList all = {"Left", "Right", "Up", "Down", "Gather", "Dispersion", "CW", "UnCW"};
    QTest::newRow("Wave") << "Wave" << QStringList(all.mid(0, 6));
    QTest::newRow("Radar") << "Radar" << QStringList{"CW", "UnCW"};
    // The row name differs from the button's object name, which is the one the test uses.
    QTest::newRow("Snake") << "Snack" << QStringList{"CW", "UnCW"};
    QTest::newRow("Aurora") << "Aurora" << QStringList{"Gather", "Dispersion"};
    QTest::newRow("Speed Respond") << "SpeedRespond" << QStringList{"Up", "Down"};
    // An empty list means the whole direction frame is hidden.
    QTest::newRow("Ripple") << "Ripple" << QStringList();
}

void tst_DLightsConfigPage::directionsOfferedPerMode()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, shown);
    makePage();
    QTest::mouseClick(button(qPrintable("toolButton_" + mode)), Qt::LeftButton);
    QCOMPARE(hidden("frame_DirectionMain"), shown.isEmpty());
    if (shown.isEmpty())
        return;
    QStringList visible;
    // Collects the visible direction buttons in the same fixed order the rows use.
    for (const char *direction : {"Left", "Right", "Up", "Down", "Gather", "Dispersion", "CW", "UnCW"}) {
        if (!hidden(qPrintable(QString("pushButton_") + direction)))
            visible << direction;
    }
    QCOMPARE(visible, shown);
}

void tst_DLightsConfigPage::directionClickStoresAndSends()
{
    makePage();
    QTest::mouseClick(button("toolButton_Radar"), Qt::LeftButton);
    // Radar starts with CW checked.
    QVERIFY(button("pushButton_CW")->isChecked());
    m_reports.clear();
    QTest::mouseClick(button("pushButton_UnCW"), Qt::LeftButton);
    // The direction buttons are exclusive.
    QVERIFY(button("pushButton_UnCW")->isChecked() && !button("pushButton_CW")->isChecked());
    // UnCW stores direction 7 and sends it in byte 15.
    QCOMPARE(stored(0, 4).direction, 7);
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(int(m_reports.at(0).at(15)), 7);
}

void tst_DLightsConfigPage::supportFilterShowsListedModesOnly()
{
    makePage();
    // Keyboard modes 0, 2 and 13 with no side modes.
    m_page->setLightModeSupport(support({0, 2, 13}), support({}));
    QStringList shown;
    for (const char *name :
         {"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar", "AutoRipple", "Striation", "Aurora",
          "Ripple", "Reactive", "Cross", "MouseDPI", "Fireworks", "SpeedRespond", "MusicalRhythm", "CustomLed"}) {
        if (!hidden(qPrintable(QString("toolButton_") + name)))
            shown << name;
    }
    // Only four mode buttons remain, and with no side modes frame_B is hidden.
    QCOMPARE(shown, (QStringList{"Static", "Wave", "MusicalRhythm", "CustomLed"}));
    QVERIFY(hidden("frame_B"));

    // Giving the side area modes 0 and 5 shows frame_B with only those side buttons; keyboard Wave
    // is hidden since 2 is no longer listed.
    m_page->setLightModeSupport(support({1}), support({0, 5}));
    QVERIFY(!hidden("frame_B"));
    QVERIFY(!hidden("toolButton_SideStatic") && !hidden("toolButton_SideClose"));
    QVERIFY(hidden("toolButton_SideNeon") && hidden("toolButton_Wave"));
}

void tst_DLightsConfigPage::withoutSideLightAreaRequestsStayOnKeyboard()
{
    makePage();
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support({}));
    m_page->loadProfileLightMode();
    QTest::mouseClick(button("toolButton_Wave"), Qt::LeftButton);
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    // With no side modes supported, a request for the side area answers with the keyboard's Wave
    // record, announced with -1, and sends nothing.
    m_page->switchLightArea(1, 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    const colorInfoData record = changed.at(0).at(1).value<colorInfoData>();
    QCOMPARE(record.area, 0);
    QCOMPARE(record.lightMode, 2);
    QVERIFY(m_reports.isEmpty());
    auto *stack = m_page->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_KeyboardLightMode"));
    // The area toggle cannot leave the keyboard page either.
    button("toolButton_LightSelectTypeChanged")->click();
    QCOMPARE(stack->currentWidget()->objectName(), QString("page_KeyboardLightMode"));
}

void tst_DLightsConfigPage::keyboardChangeShowsSideAreaModeInUse()
{
    // Side mode 4 in use in the profile before the page loads.
    QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 1, 4));
    makePage();
    // Three speed steps and two brightness steps for the side area.
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support(kEverySideMode, 3, 2));
    m_page->loadProfileLightMode();
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    // Switching to the side area with mode 4 shows the side page with Neon checked and announces
    // the default side Neon record with -1.
    m_page->switchLightArea(1, 4);

    QCOMPARE(m_page->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_SideLightMode"));
    QCOMPARE(m_page->sideMode(), 4);
    QVERIFY(button("toolButton_SideNeon")->isChecked());
    QCOMPARE(m_page->findChild<QLabel *>("label_LightMode")->text(), QString("Neon"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    QCOMPARE(fields(changed.at(0).at(1).value<colorInfoData>()), fields(LightTypes::defaultRecord(1, 4)));
    // The area change sends nothing; the speed slider checked next has 3 steps + 1 = 4 positions.
    QVERIFY(m_reports.isEmpty());
    // The side area's own step counts.
    QCOMPARE(
        m_page->findChild<QFrame *>("frame_SliderSpeed")->findChild<sliderCustomWidget *>()->tickPositions().size(), 4);

    // A side-mode click stores and sends the side report.
    QTest::mouseClick(button("toolButton_SideClose"), Qt::LeftButton);
    QCOMPARE(m_reports.size(), 1);
    // Side reports use command 7, with the mode, 5, in byte 6.
    QCOMPARE(m_reports.at(0).left(7).toHex(' '), QByteArray("01 07 00 00 00 0d 05"));
    // Close hides the brightness, speed and frame_23 controls, and 5 becomes the side mode in use.
    QVERIFY(hidden("frame_Brightness") && hidden("frame_Speed") && hidden("frame_23"));
    QCOMPARE(modeInUse(1), 5);
}

void tst_DLightsConfigPage::areaToggleSendsNothing()
{
    makePage();
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support(kEverySideMode));
    m_page->loadProfileLightMode();
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    QSignalSpy keyboard(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    QSignalSpy side(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side);
    // Two unguarded toggles come first, so both areas' records are in the profile before the
    // guarded ones.
    QTest::mouseClick(button("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
    QVERIFY(m_page->isSideLightArea());
    QTest::mouseClick(button("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
    QVERIFY(!m_page->isSideLightArea());
    {
        // Both records stored, the toggle writes nothing, so a full disk does not hold it back.
        const StoreWriteFault full(1);
        QTest::mouseClick(button("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
        QVERIFY(m_page->isSideLightArea());
        QTest::mouseClick(button("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
        QVERIFY(!m_page->isSideLightArea());
        // Four toggles under the fault and no write attempted.
        QCOMPARE(full.writes(), 0);
    }
    QVERIFY(m_reports.isEmpty());
    // No signal of the three kinds and no report from any toggle.
    QCOMPARE(changed.count() + keyboard.count() + side.count(), 0);
}

void tst_DLightsConfigPage::zeroStepCountKeepsSlider()
{
    makePage();
    // Zero speed steps and three brightness steps.
    m_page->setLightModeSupport(support(kEveryKeyboardMode, 0, 3), support({}));
    m_page->loadProfileLightMode();
    // Zero steps leaves the speed slider with the 6 positions it had; 3 brightness steps give 3 +
    // 1 = 4.
    QCOMPARE(
        m_page->findChild<QFrame *>("frame_SliderSpeed")->findChild<sliderCustomWidget *>()->tickPositions().size(), 6);
    QCOMPARE(m_page->findChild<QFrame *>("frame_SliderBrightness")
                 ->findChild<sliderCustomWidget *>()
                 ->tickPositions()
                 .size(),
             4);
}

void tst_DLightsConfigPage::modeInUseWithoutButtonLoadsNothing()
{
    // Both values name modes with no keyboard button; each pass builds a new page on the same
    // file.
    for (int mode : {13, 42}) {
        QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 0, mode));
        makePage();
        QSignalSpy selected(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        m_page->loadProfileLightMode();
        QVERIFY(m_reports.isEmpty());
        QCOMPARE(selected.count(), 0);
        // Loading adds no record for such a mode.
        QVERIFY(!CVorlanXML_IsProFileAlreadyHaveLightInfo(m_path.constData(), "1", 0, mode));
        for (QAbstractButton *modeButton :
             m_page->findChild<QWidget *>("page_KeyboardLightMode")->findChildren<QAbstractButton *>())
            QVERIFY(!modeButton->isChecked());
    }
}

void tst_DLightsConfigPage::openingTabTwiceSendsTwice()
{
    // Keyboard mode 8 in use, the mode of the Ripple button checked below.
    QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 0, 8));
    keyboardButCustom cap;
    // One key cap with its preview switched off, and a null entry in the list the page must step
    // over.
    cap.setLightPreviewEnabled(false);
    DDataManager::instance()->setKeyInfoList({&cap, nullptr});
    makePage();
    m_page->loadProfileLightMode();
    m_page->loadProfileLightMode();
    // Each load sends the mode report again: two loads, two reports with command 6.
    QCOMPARE(commands(), (QList<int>{0x06, 0x06}));
    // The Ripple record of a new profile.
    QCOMPARE(m_reports.at(0).left(18).toHex(' '), QByteArray("01 06 00 00 00 0e 08 02 02 ff 00 00 00 00 00 04 01 00"));
    // Ripple carries the clock's low 16 bits, 0x12C39 giving 2c 39, in bytes 62 and 63.
    QCOMPARE(m_reports.at(0).mid(62).toHex(' '), QByteArray("2c 39"));
    QVERIFY(button("toolButton_Ripple")->isChecked());
    // The preview is on again for the key caps.
    cap.setLightColor(QColor(1, 2, 3));
    QCOMPARE(cap.getLightColor(), QColor(1, 2, 3));
}

void tst_DLightsConfigPage::customLightFramesThenModeReport()
{
    QList<keyboardButCustom *> caps;
    std::vector<std::unique_ptr<keyboardButCustom>> owned;
    // Twenty key caps coloured (i, 100 + i, 200); entry 1 of the list is null.
    for (int i = 0; i < 20; ++i) {
        owned.push_back(std::make_unique<keyboardButCustom>());
        owned.back()->setLightPreviewEnabled(true);
        owned.back()->setLightColor(QColor(i, 100 + i, 200));
        caps << (i == 1 ? nullptr : owned.back().get());
    }
    DDataManager::instance()->setKeyInfoList(caps);
    makePage();
    // Static is made the keyboard mode so the frames end with its report.
    QTest::mouseClick(button("toolButton_Static"), Qt::LeftButton);
    m_reports.clear();

    // Frames for slot 1: eight command 8 reports, the 5 ms wait after the eighth, then the mode
    // report.
    m_page->sendCustomLightFrames(1);
    QCOMPARE(commands(), (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6}));
    QCOMPARE(m_reportsBeforeSleep, 8);
    for (int packet = 0; packet < 8; ++packet) {
        const QByteArray &frame = m_reports.at(packet);
        QCOMPARE(frame.left(6).toHex(' '),
                 QByteArray("01 08 01 00 0") + QByteArray::number(packet) + (packet < 7 ? " 36" : " 12"));
    }
    // Three bytes per cap: cap 0 is 00 64 c8, that is 0, 100, 200; null entry 1 goes out as zeros;
    // cap 2 is 02 66 c8.
    QCOMPARE(m_reports.at(0).mid(6, 9).toHex(' '), QByteArray("00 64 c8 00 00 00 02 66 c8"));
    // Cell 19 is the last in the list; cell 20 and beyond go out black.
    QCOMPARE(m_reports.at(1).mid(6, 9).toHex(' '), QByteArray("12 76 c8 13 77 c8 00 00 00"));
    // Packet 1 starts with cap 18, so a full packet holds 54 / 3 = 18 caps; the 18 data bytes of
    // packet 7 are all zero.
    QCOMPARE(m_reports.at(7).mid(6, 18), QByteArray(18, '\0'));
    // Static keeps its full-colour flag after the frames, and carries no clock.
    QCOMPARE(m_reports.at(8).left(18).toHex(' '), QByteArray("01 06 00 00 00 0e 00 02 02 ff 00 00 00 00 00 00 01 00"));
    QCOMPARE(m_reports.at(8).mid(62).toHex(' '), QByteArray("00 00"));

    // The device page's resend uses the tab's slot, and nothing while there is none.
    m_page->selectCustomLight(0, 0, -1);
    m_reports.clear();
    m_page->resendCustomLight();
    QVERIFY(m_reports.isEmpty());
    m_page->selectCustomLight(0, 0, 0);
    m_reports.clear();
    m_page->resendCustomLight();
    // Slot 0: the eight frames and the mode report again, the frames naming slot 0.
    QCOMPARE(m_reports.size(), 9);
    QCOMPARE(int(m_reports.at(0).at(2)), 0);
}

void tst_DLightsConfigPage::withoutHidObjectReportsAreLoggedNotQueued()
{
    makePage(false);
    // Messages are captured only from here on.
    qInstallMessageHandler(collectLog);
    QTest::mouseClick(button("toolButton_Wave"), Qt::LeftButton);
    // The Wave click's mode report fails and is logged under Write Led.
    QVERIFY(g_log.contains("USB serial port [Write Led] Failed ..."));
    m_page->sendSideLightConfig(LightTypes::defaultRecord(1, 2));
    QVERIFY(g_log.contains("USB serial port [Write Side Led] Failed ..."));
    g_log.clear();
    m_page->sendCustomLightFrames(0);
    // Frames with no queue: eight failed custom-Led writes, then one failed mode report.
    QCOMPARE(g_log.count("USB serial port [Write custom-Led] Failed ..."), 8);
    QCOMPARE(g_log.count("USB serial port [Write Led] Failed ..."), 1);
    // The record still changed in the profile.
    QCOMPARE(modeInUse(0), 2);
}

void tst_DLightsConfigPage::destroyedHidObjectIsForgotten()
{
    makePage(false);
    // The page is handed this object and must forget it once it is deleted.
    auto *hid = new MainHidInterFace(0, "Aster104");
    m_page->setHidInterface(hid);
    QCOMPARE(m_page->hidInterface(), hid);
    qInstallMessageHandler(collectLog);
    // With this object in place the mode report still fails and is logged.
    QTest::mouseClick(button("toolButton_Neon"), Qt::LeftButton);
    QVERIFY(g_log.contains("USB serial port [Write Led] Failed ..."));
    delete hid;
    // Deleting the object clears the page's pointer, and the next click falls back to logging the
    // failed write.
    QVERIFY(!m_page->hidInterface());
    g_log.clear();
    QTest::mouseClick(button("toolButton_Breath"), Qt::LeftButton);
    QVERIFY(g_log.contains("USB serial port [Write Led] Failed ..."));
}

void tst_DLightsConfigPage::overlongProfilePathIsRefused()
{
    makePage();
    qInstallMessageHandler(collectLog);
    // Folder path plus 300 letters, longer than any path the page accepts.
    const QByteArray longPath = m_folder->path().toLocal8Bit() + "/" + QByteArray(300, 'a') + ".xml";
    m_page->setProfileXmlPath(longPath.constData());
    // A refused path leaves the stored path empty and logs the refusal.
    QVERIFY(m_page->profileXmlPath().isEmpty());
    QVERIFY(!g_log.filter("Lighting profile path refused").isEmpty());
    // 255 characters are accepted as given.
    const QByteArray edge(255, 'b');
    m_page->setProfileXmlPath(edge.constData());
    QCOMPARE(m_page->profileXmlPath(), QString(edge));
}

void tst_DLightsConfigPage::retranslateNamesModeShown()
{
    makePage();
    auto *name = m_page->findChild<QLabel *>("label_LightMode");
    // Retranslating names the keyboard mode the page shows, Wave here.
    m_page->retranslate();
    QCOMPARE(name->text(), QString("Wave"));
    // Side mode 3 in use, shown by switching to the side area.
    QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", 1, 3));
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support(kEverySideMode));
    m_page->switchLightArea(1, 3);
    // Label cleared, so the name read next can only come from retranslate.
    name->clear();
    m_page->retranslate();
    QCOMPARE(name->text(), QString("Collision"));
}

void tst_DLightsConfigPage::hoverShowsOneReusedTip()
{
    makePage();
    m_page->show();
    // Shown and given 600 ms before the first hover event.
    QTest::qWait(600);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // An Enter event opens a 250 × 70 arrow tip with the arrow at 30 and the hovered button's
    // name.
    QCoreApplication::sendEvent(button("toolButton_Neon"), &enter);
    auto *tip = m_page->findChild<ArrowWidget *>();
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->size(), QSize(250, 70));
    QCOMPARE(tip->arrowPosition(), 30);
    QCOMPARE(tip->findChild<DToolTipExplain *>()->findChild<QLabel *>()->text(), QString("Neon"));
    QCoreApplication::sendEvent(button("toolButton_Neon"), &leave);
    // Leave hides it; later Enter events on other buttons reuse the same single tip with new text.
    QVERIFY(!tip->isVisible());
    QCoreApplication::sendEvent(button("toolButton_LightSelectTypeChanged"), &enter);
    QCOMPARE(m_page->findChildren<ArrowWidget *>().size(), 1);
    QCOMPARE(tip->findChild<DToolTipExplain *>()->findChild<QLabel *>()->text(), QString("Keyboard/Ambient"));
    QCoreApplication::sendEvent(button("toolButton_MouseDPI"), &enter);
    QCOMPARE(tip->findChild<DToolTipExplain *>()->findChild<QLabel *>()->text(), QString("DPI"));
    QCoreApplication::sendEvent(button("toolButton_SideCollision"), &enter);
    QCOMPARE(tip->findChild<DToolTipExplain *>()->findChild<QLabel *>()->text(), QString("Collision"));
}

void tst_DLightsConfigPage::change(const QString &control, int tick)
{
    // Performs one change by name: the colour preset 0,0,255, the side-light report the device
    // page passes on, a press at tick position tick on a slider frame, or a click on the button
    // with that object name.
    if (control == "preset") {
        m_page->applyPresetColor("0,0,255");
        return;
    }
    // The device page's call when the keyboard reports a change of its side light.
    if (control == "side light reported") {
        m_page->switchLightArea(LIGHT_AREA_SIDE, 0);
        return;
    }
    if (control.startsWith("frame_")) {
        auto *slider = m_page->findChild<QFrame *>(control)->findChild<sliderCustomWidget *>();
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->tickPositions().at(tick), slider->grooveY()));
        return;
    }
    QTest::mouseClick(button(qPrintable(control)), Qt::LeftButton);
}

QString tst_DLightsConfigPage::shownLight() const
{
    // Describes the form in the same text format storedLight gives a profile record, so the two
    // compare as strings.
    const bool side = m_page->isSideLightArea();
    const LightButtonInfo *modes = side ? LightTypes::sideButtons() : LightTypes::keyboardButtons();
    QStringList checked;
    // Every checked mode button by name, then every checked direction button by code.
    for (int i = 0; i < (side ? LightTypes::sideButtonCount : LightTypes::keyboardButtonCount); ++i) {
        if (button(modes[i].buttonName)->isChecked())
            checked << modes[i].name;
    }
    for (int i = 0; i < LightTypes::directionCount; ++i) {
        if (button(LightTypes::directionButtons()[i].buttonName)->isChecked())
            checked << QString("direction %1").arg(LightTypes::directionButtons()[i].code);
    }
    const auto level = [this](const char *frame) {
        const auto *slider = m_page->findChild<QFrame *>(frame)->findChild<sliderCustomWidget *>();
        // A slider's level is its handle's tick position index plus one; a handle between ticks
        // gives 0.
        return slider->tickPositions().indexOf(slider->handleX()) + 1;
    };
    return QString("%1 [%2] brightness %3 speed %4 colour %5,%6,%7 full %8")
        .arg(m_page->findChild<QLabel *>("label_LightMode")->text(), checked.join(", "))
        .arg(level("frame_SliderBrightness"))
        .arg(level("frame_SliderSpeed"))
        .arg(m_page->findChild<QLineEdit *>("lineEdit_R")->text(), m_page->findChild<QLineEdit *>("lineEdit_G")->text(),
             m_page->findChild<QLineEdit *>("lineEdit_B")->text())
        .arg(m_page->findChild<QCheckBox *>("checkBox_FullColorMode")->isChecked());
}

QString tst_DLightsConfigPage::storedLight(int area) const
{
    // Describes the record of the area's mode in use in shownLight's format; the mode name fills
    // both the label and the checked-button list and the direction appears once, so the strings
    // match only when one mode button and that direction button are checked.
    const int mode = modeInUse(area);
    const colorInfoData record = stored(area, mode);
    const char *name = area == LIGHT_AREA_SIDE ? LightTypes::sideModeName(mode) : LightTypes::keyboardModeName(mode);
    // Full colour is written as fullColor == 1, matching the check box's checked state.
    return QString("%1 [%1, direction %2] brightness %3 speed %4 colour %5,%6,%7 full %8")
        .arg(name)
        .arg(record.direction)
        .arg(record.brightness)
        .arg(record.speed)
        .arg(record.colorR)
        .arg(record.colorG)
        .arg(record.colorB)
        .arg(record.fullColor == 1);
}

void tst_DLightsConfigPage::refusedChangeIsToldAndGoesNowhere_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tick");
    // The area whose Wave record the profile loses behind the tab before the change; -1 for none.
    QTest::addColumn<int>("lost");
    QTest::addColumn<QString>("logged");
    // The report of the same change once the profile takes it: command (0 for none), then one byte
    // and its value.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    // The Wave records the refusal test stores, as the log lines name them.
    const QString keyboardRecord = "light record of area 0 mode 2";
    const QString sideRecord = "light record of area 1 mode 2";
    // Tick -1 is unused for buttons; once taken the Static click sends mode 0 in byte 6.
    QTest::newRow("mode") << false << "toolButton_Static" << -1 << -1 << "light mode 0 of area 0" << 0x06 << 6 << 0;
    // Brightness at tick 0 is level 1, sent as 0 in byte 7.
    QTest::newRow("brightness") << false << "frame_SliderBrightness" << 0 << -1 << keyboardRecord << 0x06 << 7 << 0;
    QTest::newRow("speed") << false << "frame_SliderSpeed" << 0 << -1 << keyboardRecord << 0x06 << 8 << 0;
    // Down goes out as 3 in byte 15, the preset's blue 255 in byte 11 and full colour 1 in byte
    // 16.
    QTest::newRow("direction") << false << "pushButton_Down" << -1 << -1 << keyboardRecord << 0x06 << 15 << 3;
    QTest::newRow("colour") << false << "preset" << -1 << -1 << keyboardRecord << 0x06 << 11 << 255;
    QTest::newRow("full colour") << false << "checkBox_FullColorMode" << -1 << -1 << keyboardRecord << 0x06 << 16 << 1;
    QTest::newRow("side mode") << true << "toolButton_SideNeon" << -1 << -1 << "light mode 4 of area 1" << 0x07 << 6
                               << 4;
    // Side brightness at tick 4 is level 5, sent as 4 under command 7.
    QTest::newRow("side brightness") << true << "frame_SliderBrightness" << 4 << -1 << sideRecord << 0x07 << 7 << 4;
    // Turning to the side area after its Wave record was dropped: the page must write the record
    // back, that write is refused, and even once taken the turn sends no report.
    QTest::newRow("side area without its record")
        << false << "toolButton_LightSelectTypeChanged" << -1 << 1 << sideRecord << 0 << 0 << 0;
    QTest::newRow("side light reported without its record")
        << false << "side light reported" << -1 << 1 << sideRecord << 0 << 0 << 0;
    // The side area is already shown when its record is dropped, so the refused write is the
    // brightness change itself.
    QTest::newRow("side brightness of a lost record")
        << true << "frame_SliderBrightness" << 4 << 1 << sideRecord << 0x07 << 7 << 4;
}

void tst_DLightsConfigPage::refusedChangeIsToldAndGoesNowhere()
{
    QFETCH(bool, side);
    QFETCH(QString, control);
    QFETCH(int, tick);
    QFETCH(int, lost);
    QFETCH(QString, logged);
    QFETCH(int, command);
    QFETCH(int, byte);
    QFETCH(int, value);
    // Both areas get a Wave record with known values for the form to be checked against.
    QVERIFY(CVorlanXML_AddProFileLightInfoItem(m_path.constData(), "1", kKeyboardWave));
    QVERIFY(CVorlanXML_AddProFileLightInfoItem(m_path.constData(), "1", kSideWave));
    makePage();
    m_page->setLightModeSupport(support(kEveryKeyboardMode), support(kEverySideMode));
    m_page->loadProfileLightMode();
    // Side rows move to the side area first.
    if (side)
        QTest::mouseClick(button("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
    const int area = side ? LIGHT_AREA_SIDE : LIGHT_AREA_KEYBOARD;
    // Before the change the form must already match the profile.
    QCOMPARE(shownLight(), storedLight(area));
    const QString shown = shownLight();
    // The record the page holds, to compare with after the refusal.
    const colorInfoData held = m_page->currentLight();
    if (lost >= 0)
        dropWaveRecord(lost);
    m_reports.clear();
    QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    // What the light engine and the keyboard picture follow.
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    QSignalSpy custom(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom);
    QSignalSpy keyboardMode(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    QSignalSpy sideMode(m_page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side);
    const QString path = QString::fromLocal8Bit(m_path);
    // File bytes before the refused change.
    const QByteArray before = FileBytes::read(path);
    {
        const DailyLogCapture log;
        const StoreWriteFault full(1);
        change(control, tick);
        // Each change, even a mode click or an area turn, is one store write, which the fault
        // refuses.
        QCOMPARE(full.writes(), 1);
        const QString line = "[DLightsConfigPage] " + logged + " not stored in " + path;
        QVERIFY2(log.contains(line), qPrintable(log.text()));
    }
    // The refusal leaves the file byte for byte as it was.
    QCOMPARE(FileBytes::read(path), before);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QString("Operate failed"));
    // None of the four signals fired.
    QCOMPARE(changed.size() + custom.size() + keyboardMode.size() + sideMode.size(), 0);
    QVERIFY(m_reports.isEmpty());
    // The area and the record shown before the change, whether or not the profile still holds it.
    QCOMPARE(m_page->isSideLightArea(), side);
    QCOMPARE(shownLight(), shown);
    QCOMPARE(fields(m_page->currentLight()), fields(held));
    // When the dropped record is the one shown the profile no longer holds it, so only the form
    // and the held record are compared.
    if (lost != area) {
        QCOMPARE(shownLight(), storedLight(area));
        QCOMPARE(fields(m_page->currentLight()), fields(stored(area, modeInUse(area))));
    }

    // Taken by the profile, the same change goes out once; a turn to the side area sends nothing.
    change(control, tick);
    // Without the fault the change is stored and sends one report with the row's command and byte
    // value, or none for the area turns.
    QCOMPARE(m_reports.size(), command ? 1 : 0);
    if (command) {
        QCOMPARE(int(quint8(m_reports.at(0).at(1))), command);
        QCOMPARE(int(quint8(m_reports.at(0).at(byte))), value);
    }
    // No second tip once the write succeeds.
    QCOMPARE(tips.size(), 1);
    const bool sideShown = m_page->isSideLightArea();
    // Side rows stay on the side area, and the area-turn rows, command 0, end there.
    QCOMPARE(sideShown, side || command == 0);
    // The form now matches the profile for whichever area is shown.
    QCOMPARE(shownLight(), storedLight(sideShown ? LIGHT_AREA_SIDE : LIGHT_AREA_KEYBOARD));
}

// The profile loses the Wave record of the area behind the tab; the area's mode in use stays Wave.
void tst_DLightsConfigPage::dropWaveRecord(int area)
{
    // Wave's mode value in the area to drop.
    const int wave = area == LIGHT_AREA_SIDE ? int(SIDE_LIGHT_WAVE) : int(KB_LIGHT_WAVE);
    // Deleting and recreating profile "1" removes every record; only the other area's Wave record
    // is added back.
    QVERIFY(CVorlanXML_DeleteProFileSelectedNode(m_path.constData(), "1"));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_path.constData(), "1", "Profile1", 0));
    QVERIFY(CVorlanXML_AddProFileLightInfoItem(m_path.constData(), "1",
                                               area == LIGHT_AREA_SIDE ? kKeyboardWave : kSideWave));
    // Wave stays in use for the dropped area, whose record is then confirmed gone.
    QVERIFY(CVorlanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), "1", area, wave));
    QVERIFY(!CVorlanXML_IsProFileAlreadyHaveLightInfo(m_path.constData(), "1", area, wave));
}

// Generates main with the application object the widgets need; the .moc include builds the
// meta-object code for the class above.
QTEST_MAIN(tst_DLightsConfigPage)
#include "tst_DLightsConfigPage.moc"
