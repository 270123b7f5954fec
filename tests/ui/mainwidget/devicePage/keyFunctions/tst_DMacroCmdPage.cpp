/*
 * Drives DMacroCmdPage against a temporary profile and macro file and checks which actions write
 * key 41's entry in profile 2 of the default layer. init lists three macros (5 "Echo", 2 "Beta", 3
 * "Beta") in that order, makes key 41 current and spies on the save-success signal. The tests then
 * load, click or pick and compare stored() with the expected entry. stored() renders the entry as
 * "type:count:mode:value". pick() goes through the real popup, so the combo box reacts as it would
 * to a user.
 */
#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/MacroFileFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

// The macro page: what a load shows and binds, and which choices store what.
class tst_DMacroCmdPage : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh profile, macro file and page, so no entry or save count carries over
    // between tests.
    void init();
    void cleanup();
    void loadShowsTheBindingAndTheNextClickStoresIt_data();
    void loadShowsTheBindingAndTheNextClickStoresIt();
    void pickingTheFirstMacroStoresIt();
    void playCountIsStoredOnlyWhenItIsANumber();
    void everyChoiceStores();
    void themeAndLanguageStoreNothing();

private:
    // "type:count:mode:value" of key 41, "" without an entry.
    QString stored() const;
    QRadioButton *radio(const char *name) const { return m_page->findChild<QRadioButton *>(name); }
    // Opens the list and clicks its entry, as the user picks.
    void pick(int entry);

    // Owns the temporary profile that stored() and the direct store calls read and write.
    KeyPageFixture *m_fixture = nullptr;
    // Owns the macro file whose listing fills comboBox_Macro.
    MacroFileFixture *m_macros = nullptr;
    DMacroCmdPage *m_page = nullptr;
    // Each entry of this list stands for one macro; entry 0 is macro 5, entry 1 macro 2 and entry
    // 2 macro 3, in the order init adds them.
    QComboBox *m_list = nullptr;
    // Count field that only the "play many" radio enables.
    QLineEdit *m_count = nullptr;
    // Counts successful saves; each test compares its size to the number of writes it expects.
    QSignalSpy *m_saves = nullptr;
};

void tst_DMacroCmdPage::init()
{
    m_fixture = new KeyPageFixture;
    m_macros = new MacroFileFixture;
    // Listed in file order; macro 1 is not among them, and two share a name.
    m_macros->setMacro(5, "Echo", {4});
    m_macros->setMacro(2, "Beta", {5});
    m_macros->setMacro(3, "Beta", {6});
    m_page = new DMacroCmdPage;
    m_list = m_page->findChild<QComboBox *>("comboBox_Macro");
    m_count = m_page->findChild<QLineEdit *>("lineEdit_playMany");
    // Made before any load, so any save during loadCurrentKeyInfo would show up in its count.
    m_saves = new QSignalSpy(m_page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
    // The page reads this current key on each loadCurrentKeyInfo, so every test works on key 41.
    DDataManager::instance()->setCurrentKey(41, "Esc");
}

void tst_DMacroCmdPage::cleanup()
{
    delete m_saves;
    delete m_page;
    delete m_macros;
    delete m_fixture;
}

QString tst_DMacroCmdPage::stored() const
{
    const KeyOperateInfo info = m_fixture->entry(KeyPageFixture::DefaultLayer, 2, 41);
    // An entry whose keyIndex is "-1" counts as missing, so stored() returns an empty string and
    // can be compared with "".
    if (QByteArray(info.keyIndex) == "-1")
        return QString();
    return QString("%1:%2:%3:%4").arg(info.operateType, info.count, info.mode, info.value);
}

void tst_DMacroCmdPage::pick(int entry)
{
    // The popup can only be shown and clicked on an exposed window, so the page is shown once, on
    // the first pick.
    if (!m_page->isVisible()) {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }
    m_list->showPopup();
    QAbstractItemView *view = m_list->view();
    // showPopup may return before the view is visible, so the click waits for it.
    QTRY_VERIFY(view->isVisible());
    const QRect place = view->visualRect(view->model()->index(entry, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    // Waiting for the popup to close makes the pick's save finish before the caller checks it.
    QTRY_VERIFY(!view->isVisible());
}

void tst_DMacroCmdPage::loadShowsTheBindingAndTheNextClickStoresIt_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<bool>("countEnabled");
    QTest::addColumn<int>("shownEntry");
    QTest::addColumn<QString>("afterPlayOnce");

    // The columns hold the entry to write, then the expected checked radio, count text, count
    // enabled state and list index after loading, and finally the entry after a click on Play once
    // ("" means it is unchanged).
    QTest::newRow("no entry: nothing chosen, nothing stored")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << false << "radioButton_playOne"
        << "1" << false << -1 << "";
    QTest::newRow("entry of another type")
        << QByteArray("0") << QByteArray("1") << QByteArray("1") << QByteArray("2") << false << "radioButton_playOne"
        << "1" << false << -1 << "";
    // Mode 5 matches no radio, so Play once stays checked; value 2 is macro 2, shown as entry 1,
    // and the click stores "1:1:1:2".
    QTest::newRow("mode 5 leaves Play once")
        << QByteArray("1") << QByteArray("1") << QByteArray("5") << QByteArray("2") << false << "radioButton_playOne"
        << "1" << false << 1 << "1:1:1:2";
    QTest::newRow("mode 2 with count 7") << QByteArray("1") << QByteArray("7") << QByteArray("2") << QByteArray("2")
                                         << false << "radioButton_playMany"
                                         << "7" << true << 1 << "1:1:1:2";
    // Only the play-many mode shows the stored count, so count 9 with mode 3 shows "1".
    QTest::newRow("mode 3 shows count 1") << QByteArray("1") << QByteArray("9") << QByteArray("3") << QByteArray("2")
                                          << false << "radioButton_playKeyPressRelStop"
                                          << "1" << false << 1 << "1:1:1:2";
    // The leading blanks are ignored: " 4" selects the mode-4 radio and " 5" selects macro 5 at
    // entry 0.
    QTest::newRow("mode 4 with blanks") << QByteArray("1") << QByteArray("1") << QByteArray(" 4") << QByteArray(" 5")
                                        << false << "radioButton_playWhellKeyPress"
                                        << "1" << false << 0 << "1:1:1:5";
    // Macro 9 is not listed, so no entry is current and Play once has no macro to store.
    QTest::newRow("unlisted macro: nothing chosen, the key keeps it")
        << QByteArray("1") << QByteArray("1") << QByteArray("1") << QByteArray("9") << false << "radioButton_playOne"
        << "1" << false << -1 << "";
    // Macro 3 shares the name "Beta" with macro 2, so entry 1 is shown, yet Play once still stores
    // value 3.
    QTest::newRow("second of two names: first shown, second kept")
        << QByteArray("1") << QByteArray("1") << QByteArray("3") << QByteArray("3") << false
        << "radioButton_playKeyPressRelStop"
        << "1" << false << 1 << "1:1:1:3";
    QTest::newRow("empty list stores nothing")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true << "radioButton_playOne"
        << "1" << false << -1 << "";
}

void tst_DMacroCmdPage::loadShowsTheBindingAndTheNextClickStoresIt()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(bool, emptyList);
    QFETCH(QString, radio);
    QFETCH(QString, countText);
    QFETCH(bool, countEnabled);
    QFETCH(int, shownEntry);
    QFETCH(QString, afterPlayOnce);

    // Rows with an empty type leave key 41 without an entry.
    if (!type.isEmpty()) {
        CVorlanXML_AddProFileMacroWithKeyInfoItem(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", "41",
                                                  "Esc", type.constData(), count.constData(), mode.constData(),
                                                  value.constData());
    }
    // Making this fixture switches the data manager to an empty macro file. Only rows that want a
    // filled list switch it back to m_macros' file, so the order of these two lines matters.
    MacroFileFixture emptyMacros;
    if (!emptyList)
        DDataManager::instance()->setMacroXmlPath(m_macros->macroPath().constData());
    const QString before = stored();

    // Loading only shows the entry: no save signal and an unchanged profile.
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_saves->size(), 0);
    QCOMPARE(stored(), before);
    QVERIFY(this->radio(radio.toLatin1())->isChecked());
    QCOMPARE(m_count->text(), countText);
    QCOMPARE(m_count->isEnabled(), countEnabled);
    QCOMPARE(m_list->currentIndex(), shownEntry);

    // Clicking Play once stores the entry only when a macro is current.
    this->radio("radioButton_playOne")->click();
    QCOMPARE(stored(), afterPlayOnce.isEmpty() ? before : afterPlayOnce);
    QCOMPARE(m_saves->size(), afterPlayOnce.isEmpty() ? 0 : 1);
}

// The first entry is current once picked, so a QComboBox would not report a change: the pick
// itself stores. A play mode chosen before waits for it.
void tst_DMacroCmdPage::pickingTheFirstMacroStoresIt()
{
    // Key 41 has no entry, so all three macros are listed and none is current.
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_list->count(), 3);
    // A mode and count chosen before any macro is picked stores nothing until the pick.
    radio("radioButton_playMany")->click();
    m_count->setText("3");
    QCOMPARE(m_list->currentText(), QString());
    QCOMPARE(stored(), QString());
    QCOMPARE(m_saves->size(), 0);

    pick(0);
    QCOMPARE(m_list->currentText(), QString("Echo"));
    // Type 1, count 3 from the field, mode 2 for play many, and value 5 because entry 0 is macro
    // 5.
    QCOMPARE(stored(), QString("1:3:2:5"));
    // Binding a macro also puts a copy of macro 5 into profile 2 of this profile file.
    QVERIFY(MacroFileFixture::hasCopy(m_fixture->path(KeyPageFixture::DefaultLayer), 2, 5));
    QCOMPARE(m_saves->size(), 1);
    // Picked again, it stores again.
    pick(0);
    QCOMPARE(m_saves->size(), 2);

    // Loaded afresh, the bound key shows its macro and mode.
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_list->currentIndex(), 0);
    QVERIFY(radio("radioButton_playMany")->isChecked());
    QCOMPARE(m_count->text(), QString("3"));
}

void tst_DMacroCmdPage::playCountIsStoredOnlyWhenItIsANumber()
{
    m_page->loadCurrentKeyInfo();
    // The pick saves once, and the play-many click saves a second time, with count 1 because the
    // field still holds "1".
    pick(0);
    radio("radioButton_playMany")->click();
    QVERIFY(m_count->isEnabled());
    QCOMPARE(stored(), QString("1:1:2:5"));

    // Typing "12" over an emptied field: nothing for the empty text, then 1, then 12.
    m_count->clear();
    // Clearing the field leaves the count at two saves because an empty text is not a number.
    QCOMPARE(m_saves->size(), 2);
    // Each typed character makes a valid number ("1", then "12"), so two more saves follow.
    QTest::keyClicks(m_count, "12");
    QCOMPARE(m_saves->size(), 4);
    QCOMPARE(stored(), QString("1:12:2:5"));
    // Out of range or still being typed: the stored count stays.
    m_count->setText("0");
    m_count->setText("");
    QCOMPARE(m_saves->size(), 4);
    QCOMPARE(stored(), QString("1:12:2:5"));

    // The other modes store count 1 whatever the field holds; the field keeps its text.
    radio("radioButton_playOne")->click();
    QCOMPARE(stored(), QString("1:1:1:5"));
    QVERIFY(!m_count->isEnabled());
    // The field keeps the "" set above even though it is now disabled.
    QCOMPARE(m_count->text(), QString());
    m_count->setText("5");
    radio("radioButton_playWhellKeyPress")->click();
    QCOMPARE(stored(), QString("1:1:4:5"));
    // Play many stores the "5" typed while the field was disabled.
    radio("radioButton_playMany")->click();
    QCOMPARE(stored(), QString("1:5:2:5"));
}

void tst_DMacroCmdPage::everyChoiceStores()
{
    m_page->loadCurrentKeyInfo();
    pick(0);
    // Made after the pick, so it counts only the two radio clicks below.
    QSignalSpy updated(m_page, &DMacroCmdPage::sigShoudUpdateKeyboard);
    // The radio already checked stores again.
    radio("radioButton_playOne")->click();
    radio("radioButton_playOne")->click();
    // One save from the pick plus one for each of the two clicks.
    QCOMPARE(m_saves->size(), 3);
    QCOMPARE(updated.size(), 2);
    // The update signal carries the code of the key that changed.
    QCOMPARE(updated.at(1).at(0).toInt(), 41);

    // The list's current entry changing by itself stores nothing; a pick does, also of the same entry.
    m_list->setCurrentIndex(2);
    QCOMPARE(m_saves->size(), 3);
    emit m_list->activated(2);
    // Entry 2 is macro 3, so the value becomes 3.
    QCOMPARE(stored(), QString("1:1:1:3"));
    emit m_list->activated(2);
    // The second activation of the same entry still saves: 3 + 2 = 5.
    QCOMPARE(m_saves->size(), 5);
    // The arrow keys on the closed list pick as well.
    m_list->setFocus();
    // Up moves from entry 2 to entry 1, which is macro 2.
    QTest::keyClick(m_list, Qt::Key_Up);
    QCOMPARE(m_list->currentIndex(), 1);
    QCOMPARE(stored(), QString("1:1:1:2"));
}

void tst_DMacroCmdPage::themeAndLanguageStoreNothing()
{
    // Entry with count 7, mode 2 and macro 3, loaded before the page is themed and retranslated.
    CVorlanXML_AddProFileMacroWithKeyInfoItem(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", "41",
                                              "Esc", "1", "7", "2", "3");
    m_page->loadCurrentKeyInfo();
    m_page->applyTheme();
    m_page->retranslate();
    QCOMPARE(m_count->text(), QString("7"));
    QCOMPARE(radio("radioButton_playOne")->text(), QString("Play once"));
    QCOMPARE(radio("radioButton_playKeyPressRelStop")->text(), QString("Continous playback on/off"));
    // The theme's selection colour is set directly on the list's stylesheet.
    QVERIFY(m_list->styleSheet().contains("selection-background-color: rgb(255, 35, 76)"));
    auto *scrollHost = m_page->findChild<QWidget *>("widget_4");
    // The scroll-bar style is not set at once, so it is first absent and only found after QTRY's
    // wait.
    QVERIFY(!scrollHost->styleSheet().contains("QScrollBar"));
    QTRY_VERIFY(scrollHost->styleSheet().contains("QScrollBar:vertical"));
    // Neither theming nor retranslation may save or change the stored entry.
    QCOMPARE(m_saves->size(), 0);
    QCOMPARE(stored(), QString("1:7:2:3"));
}

QTEST_MAIN(tst_DMacroCmdPage)
#include "tst_DMacroCmdPage.moc"
