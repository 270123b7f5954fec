/*
 * Qt Test cases for the six fixed-choice key pages. One set of page widgets lives in a shown host
 * for the whole run, and each case gets a fresh KeyPageFixture store with key 41 selected. A case
 * writes entries through the fixture, calls loadCurrentKeyInfo or clicks a radio, and then reads
 * back several things: which radios are checked or hidden, what the fixture holds, and the update
 * and save signals collected in m_reports. The remaining cases cover connection radios shown by
 * device type, texts after retranslate, theme style sheets, and the log line written when a page's
 * table names a radio its form lacks.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DSideLightCustomEventPage.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <list>
#include <string>

namespace {

// A page whose form lacks the radio of its table's second row.
class PageMissingARadio : public DFixedChoicePage
{
public:
    PageMissingARadio()
        : DFixedChoicePage(3, 3, table())
    {
        setObjectName("PageMissingARadio");
        (new QRadioButton(this))->setObjectName("radioButton_here");
        // The object name and the lone radio come before bindForm. That way bindForm can give
        // radioButton_here its row text (Mute), and its message about radioButton_gone names
        // PageMissingARadio, as formWithoutARadioIsLogged expects.
        bindForm(nullptr, nullptr);
    }

private:
    // A function-local static, so the reference handed to the base constructor stays valid for the
    // whole program run, whatever the base keeps of it.
    static const QVector<FixedChoice> &table()
    {
        // Both rows reuse the multimedia Mute and Stop entries from clickStoresItsEntry ("3 1 2"
        // and "3 1 6"), but only the first row's radio exists in this page's form.
        static const QVector<FixedChoice> rows = {{"radioButton_here", "Mute", 3, 1, "2", FixedChoice::ByValue, true},
                                                  {"radioButton_gone", "Stop", 3, 1, "6", FixedChoice::ByValue, true}};
        return rows;
    }
};

} // namespace

// The six radio pages: a click stores its entry at once, a load checks the stored entry's radio.
class tst_DFixedChoicePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void clickStoresItsEntry_data();
    void clickStoresItsEntry();
    void loadChecksStoredChoice_data();
    void loadChecksStoredChoice();
    void keyWithoutEntryChecksNothing_data();
    void keyWithoutEntryChecksNothing();
    void connectionChoicesFollowLayout_data();
    void connectionChoicesFollowLayout();
    void textsAfterLanguageChange();
    void themeReachesRadiosTitleAndScrollBar();
    void formWithoutARadioIsLogged();

private:
    // Finds a page by object name, or nullptr when none of the six matches.
    DFixedChoicePage *page(const QString &name) const;
    QRadioButton *radio(const QString &pageName, const QString &radioName) const;
    // "page/radio" of every checked radio, hidden ones marked "(hidden)".
    QStringList checkedRadios() const;
    // Calls loadCurrentKeyInfo on all six pages, as the tab would when the current key changes.
    void loadAll();

    // Rebuilt in init and deleted in cleanup, so no stored entry leaks from one case or data row
    // into the next.
    KeyPageFixture *m_fixture = nullptr;
    // Parent of every page, so deleting it in cleanupTestCase deletes them all.
    QWidget *m_host = nullptr;
    QList<DFixedChoicePage *> m_pages;
    // Each page's signals in arrival order, as "<page> update <key>" and "<page> saved". It is
    // cleared in init, so a case sees only its own emissions.
    QStringList m_reports;
};

void tst_DFixedChoicePage::initTestCase()
{
    initVorlanResources();
    // The pages live through all cases, as in the tab: each load must clear what the last one showed.
    m_host = new QWidget;
    m_pages = {new DMultimediaPage(m_host),
               new DMouseKeyPage(m_host),
               new DHotKeyPage(m_host),
               new DKeyConfigFunctionPage(m_host),
               new DKeyboardLightCustomEventPage(m_host),
               new DSideLightCustomEventPage(m_host)};
    for (DFixedChoicePage *each : qAsConst(m_pages)) {
        // Captured by value into the lambdas, so each report names the page that emitted it.
        const QString name = each->objectName();
        connect(each, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
                [this, name](int keyDec) { m_reports << QString("%1 update %2").arg(name).arg(keyDec); });
        connect(each, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                [this, name] { m_reports << name + " saved"; });
    }
    // Shown so that isVisible in clickStoresItsEntry reflects each radio's own hidden state; an
    // unshown ancestor would make every radio report not visible.
    m_host->show();
}

void tst_DFixedChoicePage::cleanupTestCase()
{
    delete m_host;
    // The pointers dangle once the host is gone, so the list is emptied right after.
    m_pages.clear();
}

void tst_DFixedChoicePage::init()
{
    m_fixture = new KeyPageFixture;
    // Device type 2 is one of the types for which connectionChoicesFollowLayout expects the
    // connection radios to be shown, so every radio in clickStoresItsEntry can be visible and
    // clicked.
    DDataManager::instance()->setHidDeviceType(2);
    // Key 41 is the key every setEntry call below writes for.
    DDataManager::instance()->setCurrentKey(41, "Esc");
    m_reports.clear();
}

void tst_DFixedChoicePage::cleanup()
{
    delete m_fixture;
}

DFixedChoicePage *tst_DFixedChoicePage::page(const QString &name) const
{
    // A linear search over six pages; a name that matches none returns nullptr, which radio passes
    // on.
    for (DFixedChoicePage *each : m_pages) {
        if (each->objectName() == name)
            return each;
    }
    return nullptr;
}

QRadioButton *tst_DFixedChoicePage::radio(const QString &pageName, const QString &radioName) const
{
    DFixedChoicePage *owner = page(pageName);
    // findChild searches recursively, so radios nested inside the form's layouts and scroll area
    // are found too.
    return owner ? owner->findChild<QRadioButton *>(radioName) : nullptr;
}

QStringList tst_DFixedChoicePage::checkedRadios() const
{
    QStringList checked;
    for (DFixedChoicePage *each : m_pages) {
        // Hidden radios are included on purpose, so a stored choice whose radio is hidden still
        // shows up, with its marker.
        for (QRadioButton *button : each->findChildren<QRadioButton *>()) {
            if (button->isChecked())
                checked << each->objectName() + "/" + button->text() + (button->isHidden() ? " (hidden)" : "");
        }
    }
    return checked;
}

void tst_DFixedChoicePage::loadAll()
{
    for (DFixedChoicePage *each : qAsConst(m_pages))
        each->loadCurrentKeyInfo();
}

void tst_DFixedChoicePage::clickStoresItsEntry_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("radioName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    // page, radio, text, stored "type mode value"
    const char *const rows[][4] = {
        {"DMultimediaPage", "radioButton_volAdd", "Volume +", "3 1 0"},
        {"DMultimediaPage", "radioButton_volLower", "Volume -", "3 1 1"},
        {"DMultimediaPage", "radioButton_mute", "Mute", "3 1 2"},
        {"DMultimediaPage", "radioButton_playOrPause", "Play/Pause", "3 1 3"},
        {"DMultimediaPage", "radioButton_next", "Next track", "3 1 4"},
        {"DMultimediaPage", "radioButton_previous", "Prev track", "3 1 5"},
        {"DMultimediaPage", "radioButton_videoStop", "Stop", "3 1 6"},
        {"DMultimediaPage", "radioButton_Player", "Player", "3 1 8"},
        {"DMultimediaPage", "radioButton_Calculator", "Calculator", "3 1 9"},
        {"DMultimediaPage", "radioButton_Computer", "Computer", "3 1 10"},
        {"DMultimediaPage", "radioButton_Browser", "Browser", "3 1 11"},
        {"DMultimediaPage", "radioButton_Email", "Email", "3 1 12"},
        {"DMultimediaPage", "radioButton_ScreenBrightnessAdd", "Screen brightness+", "3 1 13"},
        {"DMultimediaPage", "radioButton_ScreenBrightnessLess", "Screen brightness-", "3 1 14"},
        {"DMultimediaPage", "radioButton_wwwSearch", "Search", "3 1 15"},
        {"DMouseKeyPage", "radioButton_mouseLeft", "Mouse Left", "4 1 0"},
        {"DMouseKeyPage", "radioButton_mouseCenter", "Mouse Center", "4 1 1"},
        {"DMouseKeyPage", "radioButton_mouseRight", "Mouse Right", "4 1 2"},
        {"DMouseKeyPage", "radioButton_mouseScrollUp", "Scroll Up", "4 1 3"},
        {"DMouseKeyPage", "radioButton_mouseScrollDown", "Scroll Down", "4 1 4"},
        {"DMouseKeyPage", "radioButton_Forward", "Forward", "4 1 5"},
        {"DMouseKeyPage", "radioButton_Backward", "Backward", "4 1 6"},
        {"DHotKeyPage", "radioButton_CloseWindow", "Close window", "9 1 0"},
        {"DHotKeyPage", "radioButton_ShowDesktop", "Show desktop", "9 1 2"},
        {"DHotKeyPage", "radioButton_OpenMyComputer", "My computer", "9 1 3"},
        {"DHotKeyPage", "radioButton_LockingComputer", "Lock computer", "9 1 4"},
        {"DHotKeyPage", "radioButton_Copy", "Copy", "9 1 5"},
        {"DHotKeyPage", "radioButton_Cut", "Cut", "9 1 6"},
        {"DHotKeyPage", "radioButton_Paste", "Paste", "9 1 7"},
        {"DHotKeyPage", "radioButton_Find", "Find", "9 1 8"},
        {"DHotKeyPage", "radioButton_CreateNew", "New", "9 1 9"},
        {"DHotKeyPage", "radioButton_Print", "Print", "9 1 10"},
        {"DHotKeyPage", "radioButton_Save", "Save", "9 1 11"},
        {"DKeyConfigFunctionPage", "radioButton_SwitchLoopWin", "Lock/Unlock Win", "19 2 0"},
        {"DKeyConfigFunctionPage", "radioButton_LockKeyboard", "Lock keyboard", "19 0 0"},
        {"DKeyConfigFunctionPage", "radioButton_PowerQuery", "Power query", "19 10 0"},
        {"DKeyConfigFunctionPage", "radioButton_USB", "USB switching", "19 11 2,0"},
        {"DKeyConfigFunctionPage", "radioButton_24G", "2.4G switching", "19 11 1,0"},
        {"DKeyConfigFunctionPage", "radioButton_Pattern1", "Bluetooth 1", "19 11 0,0"},
        {"DKeyConfigFunctionPage", "radioButton_Pattern2", "Bluetooth 2", "19 11 0,1"},
        {"DKeyConfigFunctionPage", "radioButton_Pattern3", "Bluetooth 3", "19 11 0,2"},
        {"DKeyboardLightCustomEventPage", "radioButton_OverallLightList", "Overall light", "20 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_InteractionLightList", "Interaction light", "20 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_AllLightList", "All light", "20 1 2"},
        {"DKeyboardLightCustomEventPage", "radioButton_StaticMode", "Static", "20 1 3"},
        {"DKeyboardLightCustomEventPage", "radioButton_BrightnessUp", "Brightness +", "21 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_BrightnessDown", "Brightness -", "21 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_SpeedAdd", "Speed +", "22 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_SpeedLessen", "Speed -", "22 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_DirectionAddOne", "Direction +1", "23 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_DirectionLessenOne", "Direction -1", "23 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_DirectionLoop", "Direction Loop", "23 1 2"},
        {"DKeyboardLightCustomEventPage", "radioButton_FullColor", "Into full color", "24 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_TopColor", "Top color changed", "24 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_BottomColor", "Bottom color changed", "24 1 2"},
        {"DKeyboardLightCustomEventPage", "radioButton_IntoCustomLight01", "Custom 1", "25 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_IntoCustomLight02", "Custom 2", "25 1 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_CloseAll", "Close all", "26 0 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_CloseBackLight", "Close back light", "26 0 1"},
        {"DKeyboardLightCustomEventPage", "radioButton_StopBackLight", "Stop back light", "26 1 0"},
        {"DKeyboardLightCustomEventPage", "radioButton_LightRecording", "Light recording", "27 1 0"},
        {"DSideLightCustomEventPage", "radioButton_AllLightList", "All light", "30 1 2"},
        {"DSideLightCustomEventPage", "radioButton_BrightnessUp", "Brightness +", "31 1 0"},
        {"DSideLightCustomEventPage", "radioButton_BrightnessDown", "Brightness -", "31 1 1"},
        {"DSideLightCustomEventPage", "radioButton_SpeedAdd", "Speed +", "32 1 0"},
        {"DSideLightCustomEventPage", "radioButton_SpeedLessen", "Speed -", "32 1 1"},
        {"DSideLightCustomEventPage", "radioButton_FullColor", "Into full color", "33 1 0"},
        {"DSideLightCustomEventPage", "radioButton_TopColor", "Top color changed", "33 1 1"},
        {"DSideLightCustomEventPage", "radioButton_BottomColor", "Bottom color changed", "33 1 2"},
        {"DSideLightCustomEventPage", "radioButton_CloseSideLight", "Close side light", "34 0 2"},
        {"DSideLightCustomEventPage", "radioButton_StopSideLight", "Stop side light", "34 1 0"},
    };
    // Row names combine page and text because radio names repeat across the two light pages (for
    // example radioButton_AllLightList).
    for (const auto &row : rows)
        QTest::addRow("%s %s", row[0], row[2]) << row[0] << row[1] << row[2] << row[3];
}

void tst_DFixedChoicePage::clickStoresItsEntry()
{
    QFETCH(QString, pageName);
    QFETCH(QString, radioName);
    QFETCH(QString, text);
    QFETCH(QString, entry);
    // Another type's entry goes: the key keeps one entry.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "0", "4");
    // The owner and the button are looked up separately; the radio name alone is ambiguous across
    // pages.
    DFixedChoicePage *owner = page(pageName);
    QRadioButton *button = radio(pageName, radioName);
    QVERIFY(owner && button);
    owner->raise();
    loadAll();
    // Requires the load under device type 2 to leave this radio shown; a hidden radio would fail
    // here before any click.
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), text);

    // One click should give exactly one keyboard update for key 41, then one save report, in that
    // order.
    const QStringList oneSave{pageName + " update 41", pageName + " saved"};
    // The second click lands on an already checked radio. It must still save and report again, yet
    // leave a single entry whose count stays "1".
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(button, Qt::LeftButton);
        const KeyOperateInfo info = m_fixture->entry(KeyPageFixture::DefaultLayer, 2, 41);
        // For example, the Bluetooth 2 row must leave type 19, mode 11 and value "0,1", which
        // formats to "19 11 0,1".
        QCOMPARE(QString("%1 %2 %3").arg(info.operateType, info.mode, info.value), entry);
        QCOMPARE(QByteArray(info.count), QByteArray("1"));
        QCOMPARE(m_reports, click == 1 ? oneSave : oneSave + oneSave);
        // Only the clicked radio is checked across all pages; the earlier load of the type-0 entry
        // checked nothing anywhere.
        QCOMPARE(checkedRadios(), QStringList(pageName + "/" + text));
    }
    std::list<std::string> keys;
    // Lists every key stored under "2" in the default layer's file; exactly one means the click
    // replaced the old type-0 entry rather than adding a second.
    CVorlanXML_ProFileKeyInfoSelectAll(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", &keys);
    QCOMPARE(keys.size(), size_t(1));
    // Nothing was written for key 41 under 1; the click touches only the entry it replaced.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 1, 41), QString());

    // Shown again for the key, on its own page only.
    loadAll();
    QCOMPARE(checkedRadios(), QStringList(pageName + "/" + text));
}

void tst_DFixedChoicePage::loadChecksStoredChoice_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("checked");
    // Rows are stored type, mode and value, then the one radio expected checked. From the rows:
    // "abc" checks the radio stored as 0. " +15x" reads as 15, with mode 0 still selecting Search.
    // Mode decides for types 19, 26 and 34. "0, 2" matches Bluetooth 3, despite the space. Values
    // or types no page lists (7 and 16 for type 3, type 0 or 5) check nothing.
    const char *const rows[][4] = {
        {"3", "1", "7", ""},
        {"3", "1", "16", ""},
        {"3", "1", "-1", ""},
        {"3", "1", "abc", "DMultimediaPage/Volume +"},
        {"3", "0", " +15x", "DMultimediaPage/Search"},
        {"4", "1", "7", "DMouseKeyPage/Sniper Key (hidden)"},
        {"4", "1", "abc", "DMouseKeyPage/Mouse Left"},
        {"9", "1", "1", ""},
        {"9", "1", "abc", "DHotKeyPage/Close window"},
        {"19", "0", "9", "DKeyConfigFunctionPage/Lock keyboard"},
        {"19", "10", "abc", "DKeyConfigFunctionPage/Power query"},
        {"19", "2", "1", "DKeyConfigFunctionPage/Lock win (hidden)"},
        {"19", "2", "3", ""},
        {"19", "8", "2", "DKeyConfigFunctionPage/FN1 layer (hidden)"},
        {"19", "11", "2,0", "DKeyConfigFunctionPage/USB switching"},
        {"19", "11", "0, 2", "DKeyConfigFunctionPage/Bluetooth 3"},
        {"19", "11", "0,3", ""},
        {"19", "11", "3,0", ""},
        {"19", "11", "2", ""},
        {"19", "11", "", ""},
        {"19", "5", "0", ""},
        {"20", "1", "4", ""},
        {"20", "1", "3", "DKeyboardLightCustomEventPage/Static"},
        {"21", "0", "1", "DKeyboardLightCustomEventPage/Brightness -"},
        {"25", "1", "2", ""},
        {"26", "1", "7", "DKeyboardLightCustomEventPage/Stop back light"},
        {"26", "0", "1", "DKeyboardLightCustomEventPage/Close back light"},
        {"26", "0", "2", ""},
        {"26", "2", "0", ""},
        {"27", "1", "5", "DKeyboardLightCustomEventPage/Light recording"},
        {"28", "1", "0", ""},
        {"30", "1", "1", "DSideLightCustomEventPage/Interaction light (hidden)"},
        {"30", "1", "2", "DSideLightCustomEventPage/All light"},
        {"31", "1", "2", ""},
        {"33", "5", "2", "DSideLightCustomEventPage/Bottom color changed"},
        {"34", "0", "9", "DSideLightCustomEventPage/Close side light"},
        {"34", "1", "2", "DSideLightCustomEventPage/Stop side light"},
        {"34", "2", "2", ""},
        {"0", "1", "4", ""},
        {"5", "1", "-1", ""},
    };
    // Quotes around the value keep rows such as "" and " +15x" distinct and readable in the test
    // output.
    for (const auto &row : rows)
        QTest::addRow("%s, %s, \"%s\"", row[0], row[1], row[2])
            << QByteArray(row[0]) << QByteArray(row[1]) << QByteArray(row[2]) << QString(row[3]);
}

void tst_DFixedChoicePage::loadChecksStoredChoice()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, checked);
    // The fixture takes the value before the mode, unlike the column order here.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, type.constData(), value, mode.constData());
    // The same key in the other profile holds something else.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 1, 41, "3", "2");
    loadAll();
    // An empty expectation compares with an empty list, not a list holding one empty string.
    QCOMPARE(checkedRadios(), checked.isEmpty() ? QStringList() : QStringList(checked));
    // Loading must neither save nor ask for a keyboard update.
    QVERIFY(m_reports.isEmpty());
}

void tst_DFixedChoicePage::keyWithoutEntryChecksNothing_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("visible radio") << QByteArray("3") << QByteArray("1") << QByteArray("0");
    QTest::newRow("hidden radio") << QByteArray("4") << QByteArray("1") << QByteArray("7");
    // Mode 8 under type 19 checks the hidden FN1 layer radio, per loadChecksStoredChoice; the row
    // shows that a hidden check is also cleared.
    QTest::newRow("hidden keyboard function") << QByteArray("19") << QByteArray("8") << QByteArray("0");
    QTest::newRow("hidden side light") << QByteArray("30") << QByteArray("1") << QByteArray("0");
    QTest::newRow("off/stop selector") << QByteArray("26") << QByteArray("1") << QByteArray("0");
}

void tst_DFixedChoicePage::keyWithoutEntryChecksNothing()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, type.constData(), value, mode.constData());
    loadAll();
    // First proves the entry really checks one radio, so the empty results below come from
    // clearing, not from an entry that never matched.
    QCOMPARE(checkedRadios().size(), 1);

    // Key 42 has no entry in the fixture, so each page must uncheck what the previous load of key
    // 41 checked.
    DDataManager::instance()->setCurrentKey(42, "F1");
    loadAll();
    QCOMPARE(checkedRadios(), QStringList());
    // With no current key at all, the loads must again leave every radio unchecked.
    DDataManager::instance()->clearCurrentKey();
    loadAll();
    QCOMPARE(checkedRadios(), QStringList());
}

void tst_DFixedChoicePage::connectionChoicesFollowLayout_data()
{
    QTest::addColumn<int>("hidDeviceType");
    QTest::addColumn<bool>("shown");
    // Device types 2 and 3 show the connection radios; 4 and 5 hide them.
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("5") << 5 << false;
}

void tst_DFixedChoicePage::connectionChoicesFollowLayout()
{
    QFETCH(int, hidDeviceType);
    QFETCH(bool, shown);
    const QStringList governed{"radioButton_PowerQuery", "radioButton_USB",      "radioButton_24G",
                               "radioButton_Pattern1",   "radioButton_Pattern2", "radioButton_Pattern3"};
    const QStringList alwaysShown{"radioButton_SwitchLoopWin", "radioButton_LockKeyboard"};
    const QStringList neverShown{"radioButton_LockWin", "radioButton_UnlockWin", "radioButton_DefaultLayer",
                                 "radioButton_FNLayer", "radioButton_FN1Layer"};
    const QString name = "DKeyConfigFunctionPage";
    // Mode 11 with value "2,0" is the USB switching entry, one of the governed radios.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "19", "2,0", "11");
    // From the other kind of layout first: each load decides again.
    DDataManager::instance()->setHidDeviceType(shown ? 4 : 2);
    page(name)->loadCurrentKeyInfo();
    DDataManager::instance()->setHidDeviceType(hidDeviceType);
    loadAll();
    for (const QString &radioName : governed)
        QVERIFY2(radio(name, radioName)->isHidden() != shown, qPrintable(radioName));
    for (const QString &radioName : alwaysShown)
        QVERIFY2(!radio(name, radioName)->isHidden(), qPrintable(radioName));
    for (const QString &radioName : neverShown)
        QVERIFY2(radio(name, radioName)->isHidden(), qPrintable(radioName));
    // A stored connection still checks its radio, hidden or not.
    QCOMPARE(checkedRadios(), QStringList(name + "/USB switching" + (shown ? "" : " (hidden)")));
}

void tst_DFixedChoicePage::textsAfterLanguageChange()
{
    // Stands in for a language change: each page resets its texts from its own table and titles.
    for (DFixedChoicePage *each : qAsConst(m_pages))
        each->retranslate();
    // The form's "Switch loop" is replaced by the page's text.
    QCOMPARE(radio("DKeyConfigFunctionPage", "radioButton_SwitchLoopWin")->text(), QString("Lock/Unlock Win"));
    // Each item is "page/label name/expected text"; split('/') relies on no part holding a slash.
    const QStringList titles{"DMultimediaPage/label_6/Multimedia",
                             "DMouseKeyPage/label_7/Mouse Key",
                             "DHotKeyPage/label/Shortcuts",
                             "DKeyConfigFunctionPage/label/Key Config",
                             "DKeyboardLightCustomEventPage/label_4/Keyboard Light",
                             "DSideLightCustomEventPage/label_12/Atmosphere Light"};
    for (const QString &title : titles) {
        const QStringList parts = title.split('/');
        auto *label = page(parts[0])->findChild<QLabel *>(parts[1]);
        QVERIFY2(label, qPrintable(title));
        QCOMPARE(label->text(), parts[2]);
    }
    // Retranslating must not show radios the pages keep hidden.
    QVERIFY(radio("DMouseKeyPage", "radioButton_SniperKey")->isHidden());
    QVERIFY(radio("DSideLightCustomEventPage", "radioButton_OverallLightList")->isHidden());
}

void tst_DFixedChoicePage::themeReachesRadiosTitleAndScrollBar()
{
    DDataManager *data = DDataManager::instance();
    // Theme 1 is loaded before applyTheme, which reads the current theme from DDataManager.
    data->loadTheme(1);
    const ThemeColorInfo theme = data->getThemeInfo();
    for (DFixedChoicePage *each : qAsConst(m_pages))
        each->applyTheme();
    DFixedChoicePage *light = page("DKeyboardLightCustomEventPage");
    // Checked radios take the theme's checked color and font, at 10pt.
    QVERIFY(light->styleSheet().contains(QString("QRadioButton:checked{ color: rgb(%1); font: normal 10pt \"%2\"; }")
                                             .arg(theme.TextCheckedColor, theme.TextFont)));
    auto *title = light->findChild<QLabel *>("label_4");
    QCOMPARE(title->styleSheet(), QString("QLabel#label_4{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    // The title keeps a 12pt font after the theme is applied.
    QCOMPARE(title->font().pointSize(), 12);
    auto *bar = light->findChild<QWidget *>("widget_4");
    // The scroll bar color is not there straight after applyTheme. It arrives once events are
    // processed, which QTRY_VERIFY below waits for, up to its default timeout.
    QVERIFY(!bar->styleSheet().contains(theme.AllScrollBarColorDef));
    QTRY_VERIFY(bar->styleSheet().contains(QString("rgb(%1)").arg(theme.AllScrollBarColorDef)));
    // The content widget's background is set through a selector on its own object name, so it does
    // not cascade to the radios inside.
    QCOMPARE(light->findChild<QWidget *>("scrollAreaWidgetContents")->styleSheet(),
             QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }").arg(theme.DeviceRightBgColor));
}

void tst_DFixedChoicePage::formWithoutARadioIsLogged()
{
    // Created before the page, so the message logged from its constructor is captured.
    const DailyLogCapture log;
    PageMissingARadio missing;
    // Exactly one "has no radio" line, for the missing radio only; the row whose radio exists logs
    // nothing.
    QCOMPARE(log.messages().filter("has no radio"),
             QStringList("Key page PageMissingARadio has no radio radioButton_gone"));
    // The rows that have their radio keep working.
    QCOMPARE(missing.findChild<QRadioButton *>("radioButton_here")->text(), QString("Mute"));
}

// The .moc include below is needed because the Q_OBJECT test class is defined in this source file.
QTEST_MAIN(tst_DFixedChoicePage)
#include "tst_DFixedChoicePage.moc"
