/*
 * Drives DDevicePage against a simulated keyboard server to check profile handling. It covers
 * creating and reading per-device profile files, switching profiles, layers and tabs, custom light
 * sets, and renewing bound macro copies. Each test builds an UnlistedPage and calls makeCurrent,
 * which plugs a simulated keyboard, opens its link, makes it current in the page's roster and
 * prepares the profile files. init starts a fresh simulator and deletes the user configuration
 * folder, so every test begins as a first connection. drainQueue waits until all queued writes
 * have reached the simulator before reports are counted.
 */
#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "sim/SimInjectedReports.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SimServerFixture.h"
#include "tests/support/StoreWriteFault.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/devices/DeviceRecordBuilder.h"
#include "ui/mainwidget/devicePage/devices/DeviceRoster.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "widgets/CbNotice.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"

#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Timeout in milliseconds for every poll on the simulator.
constexpr int kWait = 10000;

// Filled by collectLog only while it is installed as the message handler.
QStringList g_log;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// The tests make the device current themselves; the page's start-up listing, due 200 ms after
// construction, would find the simulated keyboard and make it current a second time.
class UnlistedPage : public DDevicePage
{
public:
    // An empty override: no scan runs, so the device stays exactly as makeCurrent left it.
    void onLoadDeviceList() override {}
};

} // namespace

// Drives the page as the current-device code does once a keyboard is open: the link and its HID
// I/O object become current, then the profile files are prepared.
class tst_DDevicePageProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstConnectionCreatesFilesAndLoadsProfile_data();
    void firstConnectionCreatesFilesAndLoadsProfile();
    void secondConnectionKeepsStoredProfile();
    void repeatedNameShowsFirstItem();
    void noFolderOfItsOwnClearsProfilePath_data();
    void noFolderOfItsOwnClearsProfilePath();
    void leavingTriggerTabSendsOneReport();
    void calibrationKeepsTriggerTab();
    void layerSwitchLoadsOtherFileOnce();
    void reportedKeysNotRemappableOnFnLayer();
    void keyboardProfileSwitchNeedsExistingProfile();
    void choosingCustomLightSetPaintsItsKeys();
    void noSelectedSetStoresNothing();
    void colourClickStoresTheSetInOneWriteOrNotAtAll();
    void editedMacroRenewsTheCurrentProfilesCopy();
    void copyNotRenewedKeepsTheOldOneAndIsTold();

private:
    void makeCurrent(DDevicePage &page, const QString &model, bool magnetic, const QString &serial = QString());
    int triggerLeftReports() const;
    void drainQueue();
    static void fillKeyMatrix(DDevicePage &page, const keySelectFrame &picture);
    // Converts the page's local-8-bit path so it can be compared with QDir-built strings.
    static QString path(const DDevicePage &page) { return QString::fromLocal8Bit(page.profileXmlPath()); }

    // Recreated for every test in init.
    std::unique_ptr<SimServerFixture> m_sim;
    // The current device's link, which the page's roster owns.
    QPointer<DDeviceKeyboardLink> m_link;
    // Simulator id of the plugged keyboard; plug returns a positive id on success.
    int m_keyboard = -1;
};

void tst_DDevicePageProfiles::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
}

void tst_DDevicePageProfiles::init()
{
    // A fresh simulator per test, so received-report counts start from zero.
    m_sim = std::make_unique<SimServerFixture>();
    QVERIFY(m_sim->isRunning());
    // Every test starts with no profile files.
    QDir(DDataManager::instance()->getUserConfigDir()).removeRecursively();
    // The calibration flag lives in the singleton; it is reset so that calibrationKeepsTriggerTab
    // failing midway cannot leak into other tests.
    DDataManager::instance()->setKeyCalibrationRunning(false);
}

void tst_DDevicePageProfiles::cleanup()
{
    // Only the guard is dropped; the link itself belonged to the page's roster.
    m_link.clear();
    m_sim.reset();
    // Puts the default handler back in case a failed check returned before
    // layerSwitchLoadsOtherFileOnce removed collectLog.
    qInstallMessageHandler(nullptr);
}

void tst_DDevicePageProfiles::makeCurrent(DDevicePage &page, const QString &model, bool magnetic, const QString &serial)
{
    // With no serial given, the simulator uses its default serial, which
    // firstConnectionCreatesFilesAndLoadsProfile expects in the folder name.
    m_keyboard = serial.isNull() ? m_sim->plug(model) : m_sim->plug(model, serial);
    QVERIFY(m_keyboard > 0);
    // The record is zero-initialised, so copying at most size - 1 bytes always leaves a
    // terminating zero, even for long names.
    hidStructInfoAll record{};
    std::strncpy(record.hidName, model.toLatin1().constData(), sizeof(record.hidName) - 1);
    std::strncpy(record.hidPath, m_sim->devicePath(m_keyboard).toLatin1().constData(), sizeof(record.hidPath) - 1);
    std::strcpy(record.deviceKind, "keyboard");
    record.keyCount = magnetic ? 68 : 104;
    // The magnetic flag is set before profile preparation; the magnetic row of
    // firstConnectionCreatesFilesAndLoadsProfile expects an extra Magnetic file.
    DDataManager::instance()->setMagneticKeyboard(magnetic);
    page.openDeviceLink(record);
    // The roster is keyed by the path that DeviceRecordBuilder derives from the record.
    page.roster().setCurrent(DeviceRecordBuilder::path(record));
    m_link = page.getCurrentDeviceLink();
    QVERIFY(m_link);
    page.prepareProfileFiles(record, 0);
    // The inquiry must already be over when prepareProfileFiles returns, which shows it ran
    // synchronously.
    QVERIFY(m_link->isInquireOver());
    // The sleep-time inquiry of the preparation has arrived: the command queue is empty.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->receivedCommands(m_keyboard).count(0x13), 1, kWait);
}

int tst_DDevicePageProfiles::triggerLeftReports() const
{
    int count = 0;
    // Scans every report received since the keyboard was plugged, so counts add up over a test:
    // leavingTriggerTabSendsOneReport expects 1, then 2.
    for (const QByteArray &report : m_sim->received(m_keyboard)) {
        if (static_cast<unsigned char>(report.at(1)) == 0x29 && report.at(5) == 0x18 && report.at(6) == 3)
            ++count;
    }
    return count;
}

// The I/O thread writes its queue in order: once a report queued last has arrived, so has every
// report queued before it.
void tst_DDevicePageProfiles::drainQueue()
{
    // Counting before queuing tells this inquiry apart from the one makeCurrent already waited
    // for.
    const int before = m_sim->receivedCommands(m_keyboard).count(0x13);
    m_link->checkSleepTime();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->receivedCommands(m_keyboard).count(0x13) > before, kWait);
}

void tst_DDevicePageProfiles::firstConnectionCreatesFilesAndLoadsProfile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<QStringList>("files");
    // A plain keyboard gets the default and FN files; a magnetic one also gets a Magnetic file.
    QTest::newRow("plain") << "Aster104" << false << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"};
    QTest::newRow("magnetic") << "Quartz68HE" << true
                              << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml"};
}

void tst_DDevicePageProfiles::firstConnectionCreatesFilesAndLoadsProfile()
{
    QFETCH(QString, model);
    QFETCH(bool, magnetic);
    QFETCH(QStringList, files);
    UnlistedPage page;
    makeCurrent(page, model, magnetic);

    // Files live in a folder per model and serial under the user configuration directory.
    const QString folder =
        DDataManager::instance()->getUserConfigDir() + "/" + model + "/" + SimServerFixture::DefaultSerial;
    // entryList sorts by name, which matches the order of the expected lists.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), files);
    QCOMPARE(path(page), folder + "/appProfile_Default.xml");
    auto *list = page.findChild<QComboBox *>("comboBox_profileList");
    // A first connection creates a single profile, shown as Profile1 with item data 1.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QString("Profile1"));
    QCOMPARE(list->currentData().toInt(), 1);
    // The custom keys tab must write to the same file as the page.
    QCOMPARE(page.findChild<DCustomKeysPage *>()->profileXmlPath(), path(page));
    // The light records the keyboard reported went into the profile once, then the sleep times were asked.
    QVERIFY(m_link->isProfileLightSaved());
}

void tst_DDevicePageProfiles::secondConnectionKeepsStoredProfile()
{
    {
        UnlistedPage page;
        makeCurrent(page, "Breeze84W", false);
        // The first page adds profile 2, Travel, and stores 2 as the file's current index; the
        // page is destroyed at the end of the block, but its files remain because init runs only
        // once per test.
        QVERIFY(CVorlanXML_CreateProFileXmlParentNode(page.profileXmlPath(), "2", "Travel", 0));
        QVERIFY(CVorlanXML_ModifyXMLFileProfileIndex(page.profileXmlPath(), 2));
    }
    UnlistedPage page;
    // A second connection reads the existing file instead of recreating it, so both profiles
    // appear and Travel is selected.
    makeCurrent(page, "Breeze84W", false);
    auto *list = page.findChild<QComboBox *>("comboBox_profileList");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QString("Travel"));
    QCOMPARE(page.profileIndex(), 2);
}

void tst_DDevicePageProfiles::repeatedNameShowsFirstItem()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    // A second profile reuses the name Profile1 and is made current.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(page.profileXmlPath(), "2", "Profile1", 0));
    QVERIFY(CVorlanXML_ModifyXMLFileProfileIndex(page.profileXmlPath(), 2));
    page.loadCurrentProfile();
    auto *list = page.findChild<QComboBox *>("comboBox_profileList");
    QCOMPARE(list->count(), 2);
    // With two items of the same text, the list shows the first one (index 0), while the page
    // still tracks profile 2.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(page.profileIndex(), 2);
}

void tst_DDevicePageProfiles::noFolderOfItsOwnClearsProfilePath_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<QString>("deviceKind");
    // In the first row the current device is cleared, so no link is available; in the second the
    // link stays, but the record names a mouse.
    QTest::newRow("no serial number") << false << "keyboard";
    QTest::newRow("not a keyboard") << true << "mouse";
}

void tst_DDevicePageProfiles::noFolderOfItsOwnClearsProfilePath()
{
    QFETCH(bool, withLink);
    QFETCH(QString, deviceKind);
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    QVERIFY(!path(page).isEmpty());
    // No files shared by every keyboard of the model, and no tab left writing into the previous
    // device's file.
    if (!withLink)
        page.roster().setCurrent(QString());
    hidStructInfoAll record{};
    // The record has no HID path, only a model name.
    std::strcpy(record.hidName, "Breeze84W");
    std::strncpy(record.deviceKind, deviceKind.toLatin1().constData(), sizeof(record.deviceKind) - 1);
    page.prepareProfileFiles(record, 0);
    QCOMPARE(path(page), QString());
    // No folder shared by the whole model is created either.
    QVERIFY(!QDir(DDataManager::instance()->getUserConfigDir() + "/Breeze84W").exists());
}

void tst_DDevicePageProfiles::leavingTriggerTabSendsOneReport()
{
    UnlistedPage page;
    makeCurrent(page, "Quartz68HE", true);
    // Index 4 is the trigger tab. In the run 4, 4, 1, 2, 0, only the step from 4 to 1 leaves it,
    // so exactly one report is expected.
    page.onCurIndexChangedMainPage(4);
    page.onCurIndexChangedMainPage(4); // the trigger tab again: not a departure
    page.onCurIndexChangedMainPage(1);
    page.onCurIndexChangedMainPage(2);
    page.onCurIndexChangedMainPage(0);
    drainQueue();
    QCOMPARE(triggerLeftReports(), 1);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_CustomKeys"));
    // Once more through the trigger tab: one more report.
    page.onCurIndexChangedMainPage(4);
    page.onCurIndexChangedMainPage(1);
    drainQueue();
    QCOMPARE(triggerLeftReports(), 2);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_LightsConfig"));
}

void tst_DDevicePageProfiles::calibrationKeepsTriggerTab()
{
    UnlistedPage page;
    makeCurrent(page, "Quartz68HE", true);
    page.onCurIndexChangedMainPage(4);
    DDataManager::instance()->setKeyCalibrationRunning(true);
    // While calibration runs, leaving is refused. The page stays on the trigger tab with its
    // button checked, shows a toast and sends no report.
    page.onCurIndexChangedMainPage(1);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_TriggerSetting"));
    QVERIFY(page.findChild<QToolButton *>("toolButton_TriggerSetting")->isChecked());
    QCOMPARE(page.findChild<CbNotice *>()->text(), QString("Key calibration in progress, please wait a moment"));
    drainQueue();
    QCOMPARE(triggerLeftReports(), 0);
    DDataManager::instance()->setKeyCalibrationRunning(false);
    // Once calibration ends, the same move goes through and sends its single report.
    page.onCurIndexChangedMainPage(1);
    drainQueue();
    QCOMPARE(triggerLeftReports(), 1);
}

void tst_DDevicePageProfiles::layerSwitchLoadsOtherFileOnce()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    const QString folder = QFileInfo(path(page)).path();
    g_log.clear();
    // The log is collected only around the two switches.
    qInstallMessageHandler(collectLog);
    page.onDefaultLayerAndFnLayerSwitch(1);
    // Switching to the layer already shown changes nothing, so the operate-changed line is logged
    // once.
    page.onDefaultLayerAndFnLayerSwitch(1);
    qInstallMessageHandler(nullptr);
    QCOMPARE(path(page), folder + "/appProfile_FN.xml");
    QCOMPARE(page.findChild<DCustomKeysPage *>()->profileXmlPath(), folder + "/appProfile_FN.xml");
    // The singleton copies the current path into the caller's buffer; page, tab and singleton must
    // all name the FN file.
    char shared[256] = {};
    DDataManager::instance()->getCurrentProfileXmlPath(shared);
    QCOMPARE(QString::fromLocal8Bit(shared), folder + "/appProfile_FN.xml");
    QCOMPARE(g_log.filter("Operate changed Start [CustomKeys->DefaultLayerAndFnLayerSwitch]").size(), 1);
    // Switching back loads the default file again.
    page.onDefaultLayerAndFnLayerSwitch(0);
    QCOMPARE(path(page), folder + "/appProfile_Default.xml");
}

void tst_DDevicePageProfiles::reportedKeysNotRemappableOnFnLayer()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    keySelectFrame picture;
    picture.loadKeyboardInfo("Aster104");
    fillKeyMatrix(page, picture);
    // The keyboard reports the key at row 2, column 1.
    std::vector<uint8_t> columns(22, 0);
    columns[1] = 1 << 2;
    const SimReport bitmap = SimInjectedReports::keyBitmap(columns);
    QVERIFY(m_sim->inject(m_keyboard, QByteArray(reinterpret_cast<const char *>(bitmap.data()), int(bitmap.size()))));
    // Injection is asynchronous; the link's parsed key list is polled until it fills.
    QTRY_VERIFY_WITH_TIMEOUT(!m_link->getKeyPositionList().isEmpty(), kWait);
    keyboardButCustom *reported = picture.keyAt(2, 1);
    keyboardButCustom *other = picture.keyAt(2, 2);
    QVERIFY(reported != nullptr && other != nullptr);

    // On the FN layer, only the reported key loses remapping; switching back to the default layer
    // restores it.
    page.onDefaultLayerAndFnLayerSwitch(1);
    QVERIFY(!reported->isRemappable());
    QVERIFY(other->isRemappable());
    page.onDefaultLayerAndFnLayerSwitch(0);
    QVERIFY(reported->isRemappable());
}

void tst_DDevicePageProfiles::keyboardProfileSwitchNeedsExistingProfile()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    // Profile 2, Game, is added to the file without switching to it.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(page.profileXmlPath(), "2", "Game", 0));
    // No profile 7 exists, so the stored index stays 1 and the list keeps Profile1.
    page.onCustomEventChangProfile(7);
    QCOMPARE(CVorlanXML_GetCreateXMLFileProfileIndex(page.profileXmlPath()), 1);
    QCOMPARE(page.findChild<QComboBox *>("comboBox_profileList")->currentText(), QString("Profile1"));
    // Profile 2 exists, so the switch is stored in the file and shown in the list.
    page.onCustomEventChangProfile(2);
    QCOMPARE(CVorlanXML_GetCreateXMLFileProfileIndex(page.profileXmlPath()), 2);
    QCOMPARE(page.findChild<QComboBox *>("comboBox_profileList")->currentText(), QString("Game"));
}

void tst_DDevicePageProfiles::fillKeyMatrix(DDevicePage &page, const keySelectFrame &picture)
{
    // Copies the 6 x 22 matrix of key caps into the page; a position without a cap is passed as
    // whatever keyAt returns, null included.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column)
            page.setKeyAt(row, column, picture.keyAt(row, column));
    }
}

void tst_DDevicePageProfiles::choosingCustomLightSetPaintsItsKeys()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    keySelectFrame picture;
    picture.loadKeyboardInfo("Aster104");
    fillKeyMatrix(page, picture);
    keyboardButCustom *w = picture.keyAt(2, 2);
    keyboardButCustom *esc = picture.keyAt(0, 0);
    QVERIFY(w != nullptr && esc != nullptr);
    // Esc gets a colour outside any set, so the test can see it cleared.
    esc->setCustomLightColor(QColor(9, 9, 9));

    // Choosing slot 1, WASD+Arrows, paints W at (2, 2) red and resets Esc, which the set does not
    // include, to black.
    page.onCustomLightItemHaveChanged(1, "1", "WASD+Arrows");
    QCOMPARE(w->getCustomLightColor(), QColor(255, 0, 0));
    QCOMPARE(esc->getCustomLightColor(), QColor(0, 0, 0));
    QCOMPARE(page.customLightSlot(), 1);

    // Slot 0 selects no set, which clears W and records slot 0.
    page.onCustomLightItemHaveChanged(0, "2", "Custom 3");
    QCOMPARE(w->getCustomLightColor(), QColor(0, 0, 0));
    QCOMPARE(page.customLightSlot(), 0);
}

void tst_DDevicePageProfiles::noSelectedSetStoresNothing()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    keySelectFrame picture;
    picture.loadKeyboardInfo("Aster104");
    fillKeyMatrix(page, picture);
    std::list<CustomLightItemStu> before;
    // Set 0 of profile 1 already holds items before the change.
    QVERIFY(CVorlanXML_ProFileCustomLightInfoSelectAll(page.profileXmlPath(), "1", "0", &before));
    QVERIFY(!before.empty());
    picture.keyAt(0, 0)->setCustomLightColor(QColor(1, 2, 3));

    // The lighting tab has no set selected.
    page.onLightConfigHaveChanged_Custom(0, colorInfoData{});
    for (const char *set : {"0", "1", "2", "3", "4"}) {
        std::list<CustomLightItemStu> items;
        QVERIFY(CVorlanXML_ProFileCustomLightInfoSelectAll(page.profileXmlPath(), "1", set, &items));
        for (const CustomLightItemStu &item : items)
            QVERIFY(!(item.indexX == 0 && item.indexY == 0));
    }
    std::list<CustomLightItemStu> after;
    CVorlanXML_ProFileCustomLightInfoSelectAll(page.profileXmlPath(), "1", "0", &after);
    QCOMPARE(after.size(), before.size());
}

void tst_DDevicePageProfiles::colourClickStoresTheSetInOneWriteOrNotAtAll()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    keySelectFrame picture;
    picture.loadKeyboardInfo("Aster104");
    fillKeyMatrix(page, picture);
    page.findChild<DLightsConfigPage *>()->selectCustomLight(0, 0, 0);
    // A byte snapshot of the file, to prove that a failed store leaves it untouched.
    const QByteArray before = FileBytes::read(path(page));
    keyboardButCustom *esc = picture.keyAt(0, 0);
    const QColor storedEsc = esc->getCustomLightColor();
    esc->setCustomLightColor(QColor(1, 2, 3));
    {
        const DailyLogCapture log;
        // With the fault armed at 1, the single write attempted fails: the whole set goes in one
        // write, and the failure is logged with set, profile and path.
        const StoreWriteFault full(1);
        page.onLightConfigHaveChanged_Custom(0, colorInfoData{});
        QCOMPARE(full.writes(), 1);
        QVERIFY2(log.text().contains("[DDevicePage] custom light set 0 of profile 1 not stored in " + path(page)),
                 qPrintable(log.text()));
    }
    // The file is byte-identical: the set is stored in one write or not at all, never in part.
    QCOMPARE(FileBytes::read(path(page)), before);
    QCOMPARE(page.findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text(), QString("Operate failed"));
    // The caps show the set as stored.
    QCOMPARE(esc->getCustomLightColor(), storedEsc);

    esc->setCustomLightColor(QColor(1, 2, 3));
    // With a limit of 1000, the same single write succeeds, and key (0, 0) is stored with colour
    // (1, 2, 3).
    const StoreWriteFault counter(1000);
    page.onLightConfigHaveChanged_Custom(0, colorInfoData{});
    QCOMPARE(counter.writes(), 1);
    std::list<CustomLightItemStu> items;
    QVERIFY(CVorlanXML_ProFileCustomLightInfoSelectAll(page.profileXmlPath(), "1", "0", &items));
    const auto lit = std::find_if(items.begin(), items.end(),
                                  [](const CustomLightItemStu &item) { return item.indexX == 0 && item.indexY == 0; });
    QVERIFY(lit != items.end());
    QCOMPARE(QColor(lit->colorR, lit->colorG, lit->colorB), QColor(1, 2, 3));
}

QTEST_MAIN(tst_DDevicePageProfiles)
namespace {

// Builds a down event followed by an up event for one key code, both with mark 1 and delay 10;
// copying at most size - 1 bytes into the zeroed struct keeps each field terminated.
std::list<MacroEvent> typedKey(int keyCode)
{
    std::list<MacroEvent> events;
    for (const char *direction : {"down", "up"}) {
        MacroEvent event{};
        std::strncpy(event.mark, "1", sizeof(event.mark) - 1);
        std::strncpy(event.delay, "10", sizeof(event.delay) - 1);
        std::strncpy(event.type, "key", sizeof(event.type) - 1);
        std::strncpy(event.keyCode, QByteArray::number(keyCode).constData(), sizeof(event.keyCode) - 1);
        std::strncpy(event.operateExplain, direction, sizeof(event.operateExplain) - 1);
        events.push_back(event);
    }
    return events;
}

// Reads profile 1's stored copy of the given macro as code:direction strings; for example,
// typedKey(4) yields 4:down and 4:up.
QStringList boundCopyCodes(const char *profilePath, const char *macroIndex)
{
    std::list<MacroEvent> events;
    CVorlanXML_ProFileMacroWithKeyInfoSelectAll(profilePath, "1", macroIndex, "", &events);
    QStringList codes;
    for (const MacroEvent &event : events)
        codes << QString("%1:%2").arg(event.keyCode, event.operateExplain);
    return codes;
}

// Key 21 of profile 1 plays macro 3, recorded as A, and the profile keeps a copy of it; the user has
// changed macro 3 to B in the macro editor since.
bool bindMacroChangedSinceItsCopy(const DDevicePage &page)
{
    // The macro file sits in the user configuration folder and is registered in the singleton.
    const QByteArray macroPath = QFile::encodeName(DDataManager::instance()->getUserConfigDir() + "/appMacro.xml");
    DDataManager::instance()->setMacroXmlPath(macroPath.constData());
    // Stops at the first store step that fails and returns false, so the caller's QVERIFY catches
    // a broken setup.
    return CVorlanXML_AddProFileMacroWithKeyInfoItem(page.profileXmlPath(), "1", "21", "key", "1", "1", "1", "3")
           && CVorlanXML_AddProFileBindMacroItem(page.profileXmlPath(), "1", typedKey(4), "3", "Macro3")
           && CVorlanXML_CreateXMLFile(macroPath.constData())
           && CVorlanXML_CreateMacroXmlParentNode(macroPath.constData(), "3", "Third")
           && CVorlanXML_AddKeyOrMouseEventItem(macroPath.constData(), typedKey(5), "3");
}

} // namespace

void tst_DDevicePageProfiles::editedMacroRenewsTheCurrentProfilesCopy()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    QVERIFY(bindMacroChangedSinceItsCopy(page));

    // Announcing that macro 3 was edited renews the profile's copy from A (code 4) to B (code 5).
    emit page.sigMacroListHaveChangedSendToDevice("3", "Third");
    QCOMPARE(boundCopyCodes(page.profileXmlPath(), "3"), QStringList({"5:down", "5:up"}));
}

void tst_DDevicePageProfiles::copyNotRenewedKeepsTheOldOneAndIsTold()
{
    UnlistedPage page;
    makeCurrent(page, "Aster104", false);
    QVERIFY(bindMacroChangedSinceItsCopy(page));
    const QByteArray macroPath = QFile::encodeName(DDataManager::instance()->getUserConfigDir() + "/appMacro.xml");
    // Macro 4 exists, but no key of the profile plays it.
    QVERIFY(CVorlanXML_CreateMacroXmlParentNode(macroPath.constData(), "4", "Fourth"));
    QSignalSpy notStored(&page, &DDevicePage::sigBoundMacroCopyNotStored);

    const DailyLogCapture log;
    const StoreWriteFault full(1);
    // The one write attempted fails, so the copy still holds code 4; the page emits
    // sigBoundMacroCopyNotStored once and logs the profile path.
    emit page.sigMacroListHaveChangedSendToDevice("3", "Third");
    QCOMPARE(full.writes(), 1);
    QCOMPARE(boundCopyCodes(page.profileXmlPath(), "3"), QStringList({"4:down", "4:up"}));
    QCOMPARE(notStored.size(), 1);
    const QString line = "Bound macro copy: macro \"3\" not stored in \"" + path(page) + "\"";
    QVERIFY2(log.text().contains(line), qPrintable(log.text()));
    // A macro no key of the profile plays has no copy to renew: nothing to tell.
    emit page.sigMacroListHaveChangedSendToDevice("4", "Fourth");
    // No write is attempted for macro 4, and no further signal is sent.
    QCOMPARE(full.writes(), 1);
    QCOMPARE(notStored.size(), 1);
}

#include "tst_DDevicePageProfiles.moc"
