/*
 * A Qt Test suite that drives a DMacroPage against a macro XML file rebuilt for every test,
 * covering inserting, modifying, deleting and moving events, plus exporting and importing macros.
 * The helpers shown() and stored() reduce the page's rows and the file's events to the same six
 * strings per row, so one equality (fileMatchesList) checks that the file holds what the list
 * shows. Each test builds its file in init, opens the editor through openEditor, acts through
 * named buttons or emitted row signals, then reads the notice text, the row order and a signal
 * spy. AnsweringDialogs answers the page's folder and file questions with preset paths and records
 * what was asked. StoreWriteFault, used last, counts store writes and makes them fail, so the
 * final test can check that every edit is a single write and that a failed one leaves both the
 * file and the list unchanged.
 */
#include "ui/macro/DMacroPage.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/macro/MacroFileFixture.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/MacroRecords.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileDialogProvider.h"
#include "widgets/CbNotice.h"
#include "widgets/DSoftKeyboardPage.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// mark, delay, type, key code, name, direction
QList<QStringList> shown(DMacroPage *page)
{
    // Rows are read in display order, and the fields come in the same order as in stored(), so the
    // two lists can be compared with ==.
    QList<QStringList> rows;
    for (DCatchKeyAndMouseItem *row : page->shownEventRows())
        rows << QStringList(
            {row->mark(), row->delay(), row->type(), row->keyCode(), row->codeName(), row->operateExplain()});
    return rows;
}

// Parses the events of macro index out of the file bytes and turns each into the same six strings
// the list shows, so delays and key codes compare as text.
QList<QStringList> stored(const QByteArray &file, const QString &index)
{
    QList<QStringList> rows;
    for (const MacroEvent &event : MacroFileFixture::events(file, index)) {
        const MacroEventFields f = MacroRecords::eventFields(event);
        rows << QStringList({f.mark, f.delay, f.type, f.keyCode, f.codeName, f.operateExplain});
    }
    return rows;
}

// Gives a compact trace: each row's mark plus v for a down and ^ for any other direction, so press
// 1 followed by press 2 reads 1v 1^ 2v 2^.
QStringList order(DMacroPage *page)
{
    QStringList marks;
    for (DCatchKeyAndMouseItem *row : page->shownEventRows())
        marks << row->mark() + (row->operateExplain() == "down" ? "v" : "^");
    return marks;
}

// Returns the preset folder or file, which stay empty until a test sets them, and appends every
// caption, start path and filter to asked so a test can check what the page asked for.
class AnsweringDialogs : public ProfileDialogProvider
{
public:
    QString existingDirectory(QWidget *, const QString &caption, const QString &start) override
    {
        asked << caption << start;
        return folder;
    }
    QString openFileName(QWidget *, const QString &caption, const QString &start, const QString &filter) override
    {
        asked << caption << start << filter;
        return file;
    }
    // Every question is answered with 0, whatever is asked.
    int question(QWidget *, const QString &, const QString &, const QString &, const QString &) override { return 0; }

    QString folder;
    QString file;
    QStringList asked;
};

} // namespace

// Editing the shown macro's events: after every accepted change the file holds what the list shows.
class tst_MacroEventEditing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, then init and cleanup around each test slot; each _data slot
    // supplies one run per row to the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void insertsNestAfterAndStackBefore();
    void insertChecksInOrderAndCountsRows_data();
    void insertChecksInOrderAndCountsRows();
    void modifyChangesThePairAsOne();
    void modifyCutsAPastedNameAndStoresAnEmptyDelayAsZero();
    void deleteTakesThePartner();
    void movesStopAtTheEndsAndThePartner();
    void movesAfterAnInsertMoveTheShownRow();
    void exportWritesTheFileAndImportAddsAMacro();
    void refusedImportSaysWhyAndCreatesNothing_data();
    void refusedImportSaysWhyAndCreatesNothing();
    void importLeavesOutAPressWithoutItsRelease();
    void editsAreOneWriteAndAFailedOneChangesNothing_data();
    void editsAreOneWriteAndAFailedOneChangesNothing();

private:
    DMacroPage *openEditor();
    void clickRow(int position);
    void captureKey(int vk);
    void click(const char *button);
    // Reads the page's CbNotice, which a test checks right after an action, so it holds the last
    // message that action showed.
    QString toast() const { return m_page->findChild<CbNotice *>()->text(); }
    // Reparses the file for the page's current macro and compares it with the shown rows, field by
    // field and in order.
    bool fileMatchesList() const { return stored(m_file, m_page->currentMacroIndex()) == shown(m_page); }

    std::unique_ptr<HookRequestRecorder> m_hook;
    std::unique_ptr<DSoftKeyboardPage> m_keyboard;
    // Held as a QPointer, so the pointer is null once the page is destroyed; cleanup's delete then
    // does nothing.
    QPointer<DMacroPage> m_page;
    QByteArray m_file;
    AnsweringDialogs m_dialogs;
    // Created only after the page has loaded its macros, so its count covers only the changes a
    // test makes.
    std::unique_ptr<QSignalSpy> m_changed;
};

void tst_MacroEventEditing::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
    m_hook = std::make_unique<HookRequestRecorder>();
    // Created once and kept for every test, with its keyboard info loaded before any editor opens.
    m_keyboard = std::make_unique<DSoftKeyboardPage>();
    m_keyboard->loadKeyboardInfo("any");
}

void tst_MacroEventEditing::init()
{
    // Each test starts from a fresh file holding only macro 1, named Macro1, with no events, so no
    // edit carries over into the next test.
    m_file = MacroFileFixture::freshFile("appMacro.xml");
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    // Clears the preset answers and the asked log left by the previous test.
    m_dialogs = AnsweringDialogs();
}

void tst_MacroEventEditing::cleanup()
{
    // The spy is released first, then the page it watches.
    m_changed.reset();
    delete m_page;
}

DMacroPage *tst_MacroEventEditing::openEditor()
{
    m_page = new DMacroPage;
    // m_file holds the path of the macro file, not its content; the page reads and writes that
    // file.
    m_page->setMacroXmlPath(m_file.constData());
    m_page->setDialogProvider(&m_dialogs);
    m_page->show();
    // Waits until the macro list has loaded; returning null here makes QVERIFY(openEditor()) fail
    // the test.
    if (!QTest::qWaitFor([&] { return !m_page->macroRows().isEmpty(); }))
        return nullptr;
    m_changed = std::make_unique<QSignalSpy>(m_page.data(), &DMacroPage::sigMacroListHaveChanged);
    return m_page;
}

void tst_MacroEventEditing::clickRow(int position)
{
    // A left press on a row's widget selects that row; position indexes the rows in display order.
    QTest::mousePress(m_page->shownEventRows().at(position), Qt::LeftButton);
}

// A key reported by the hook outside a recording.
void tst_MacroEventEditing::captureKey(int vk)
{
    // After these two reports, insert and modify use this key: 66 is shown with key code 5 and
    // name B, so the stored code is not the number passed here.
    DDataManager::instance()->relayMacroKeyboardEvent(vk, 0, 1, 0x00);
    DDataManager::instance()->relayMacroKeyboardEvent(vk, 0, 0, 0x80);
}

void tst_MacroEventEditing::click(const char *button)
{
    // Finds the button by object name; QVERIFY2 reports the missing name.
    auto *widget = m_page->findChild<QAbstractButton *>(button);
    QVERIFY2(widget, button);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void tst_MacroEventEditing::insertsNestAfterAndStackBefore()
{
    // addPress arguments are macro, mark, down delay and up delay, so the total is 0+30+40+50 =
    // 120 and stays 120 because inserted pairs have delay 0.
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    QVERIFY(openEditor());
    // B (66) is the key the inserted pairs carry.
    captureKey(66); // B
    clickRow(0);
    click("pushButton_InsertMacro");
    QCOMPARE(toast(), QString("Insert successful"));
    // After the first insert the selection is on 3v, so this pair goes right after 3v and nests
    // inside pair 3: 4v 4^ come before 3^.
    click("pushButton_InsertMacro");
    QCOMPARE(order(m_page), QStringList({"1v", "3v", "4v", "4^", "3^", "1^", "2v", "2^"}));
    QVERIFY(fileMatchesList());
    // Row 1 is 3v: the new mark is one above the highest mark, the delay is 0, and B is stored
    // with key code 5.
    QCOMPARE(shown(m_page).at(1), QStringList({"3", "0", "key", "5", "B", "down"}));

    // Before: directly above the clicked row, and above that pair again.
    click("radioButton_InsertBefore");
    click("radioButton_Mouse");
    click("radioButton_MouseRight");
    // Row 6 is 2v in 1v 3v 4v 4^ 3^ 1^ 2v 2^.
    clickRow(6);
    click("pushButton_InsertMacro");
    click("pushButton_InsertMacro");
    // Insert before puts pair 5 directly above 2v, then pair 6 above 5v, so each new pair stacks
    // in front of the one before it.
    QCOMPARE(order(m_page).mid(6), QStringList({"6v", "6^", "5v", "5^", "2v", "2^"}));
    QCOMPARE(shown(m_page).at(8), QStringList({"5", "0", "mouse", "516", "Right Click", "down"}));
    // The right-click pair stores 516 on its down and 517 on its up.
    QCOMPARE(shown(m_page).at(9).at(3), QString("517"));
    QVERIFY(fileMatchesList());
    // Each of the four inserts emits one change carrying the macro's index and name.
    QCOMPARE(m_changed->size(), 4);
    QCOMPARE(m_changed->last(), QVariantList({"1", "Macro1"}));
    QCOMPARE(m_page->findChild<QLabel *>("label_TotalTime")->text(), QString("120 MS"));
}

void tst_MacroEventEditing::insertChecksInOrderAndCountsRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("keyCaptured");
    QTest::addColumn<QString>("message");
    // Each row fails on its first check, which shows the order of the checks: selection, then key,
    // then the 40-row limit; 39 rows still take a pair and end at 41.
    QTest::newRow("nothing selected, over the limit, no key")
        << 40 << false << false << "Please select a specific location first";
    QTest::newRow("no key, over the limit") << 40 << true << false << "Please enter a key";
    QTest::newRow("40 rows") << 40 << true << true << "The record of events has reached the limit";
    QTest::newRow("39 rows") << 39 << true << true << "Insert successful";
}

void tst_MacroEventEditing::insertChecksInOrderAndCountsRows()
{
    QFETCH(int, rows);
    QFETCH(bool, selected);
    QFETCH(bool, keyCaptured);
    QFETCH(QString, message);
    // Each mark adds a down and an up, so rows/2 marks give the even part.
    for (int mark = 1; mark <= rows / 2; ++mark)
        MacroFileFixture::addPress(m_file, "1", QString::number(mark), 0, 0);
    // For an odd count, a lone down of mark 30 with delay 0 makes up the last row, so 39 rows are
    // 19 pairs plus one.
    if (rows % 2)
        CVorlanXML_AddKeyOrMouseEventItem(m_file.constData(),
                                          {MacroRecords::fillEvent({"30", "0", "key", "4", "A", "down"})}, "1");
    QVERIFY(openEditor());
    // The lone down is shown as a row, so the count matches rows exactly.
    QCOMPARE(m_page->shownEventRows().size(), rows);
    if (keyCaptured)
        captureKey(65);
    if (selected)
        clickRow(0);
    click("pushButton_InsertMacro");
    QCOMPARE(toast(), message);
    // Only an accepted insert adds a pair and emits a change; a refusal leaves the rows, the file
    // and the spy as they were.
    const bool accepted = message == "Insert successful";
    QCOMPARE(m_page->shownEventRows().size(), accepted ? rows + 2 : rows);
    QCOMPARE(m_changed->size(), accepted ? 1 : 0);
    QVERIFY(fileMatchesList());
}

void tst_MacroEventEditing::modifyChangesThePairAsOne()
{
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    QVERIFY(openEditor());

    // With no row selected, modify is refused and emits nothing.
    click("pushButton_ModifyMacro");
    QCOMPARE(toast(), QString("Please select a specific location first"));
    QCOMPARE(m_changed->size(), 0);

    // The down of mark 2 becomes a left click with delay 7; its up keeps 50 and gets 514.
    clickRow(2);
    // Selecting a row fills the key and delay fields from that row; here the down of mark 2 shows
    // A and 40.
    QCOMPARE(m_page->findChild<QLineEdit *>("lineEdit_PressKey")->text(), QString("A"));
    QCOMPARE(m_page->findChild<QLineEdit *>("lineEdit_DelayNum")->text(), QString("40"));
    click("radioButton_MouseEvent");
    // Switching to mouse events selects left click.
    QVERIFY(m_page->findChild<QRadioButton *>("radioButton_1left")->isChecked());
    m_page->findChild<QLineEdit *>("lineEdit_DelayNum")->setText("7");
    click("pushButton_ModifyMacro");
    QCOMPARE(toast(), QString("Modify successful"));
    // The down takes the new delay; its up keeps its own delay 50, takes the mouse type and gets
    // code 514 where the down has 513.
    QCOMPARE(shown(m_page).at(2), QStringList({"2", "7", "mouse", "513", "Left Click", "down"}));
    QCOMPARE(shown(m_page).at(3), QStringList({"2", "50", "mouse", "514", "Left Click", "up"}));
    QVERIFY(fileMatchesList());
    // 0+30+7+50 = 87.
    QCOMPARE(m_page->findChild<QLabel *>("label_TotalTime")->text(), QString("87 MS"));

    // The up of mark 1 back to a key: the key the hook last reported.
    clickRow(1);
    click("radioButton_KeyboardEvent");
    // No key has been reported yet in this test's flow, so switching to keyboard with an empty key
    // is refused.
    click("pushButton_ModifyMacro");
    QCOMPARE(toast(), QString("Please enter a key"));
    captureKey(67); // C
    click("pushButton_ModifyMacro");
    // Modifying the up also rewrote its down: both now carry C with code 6, and each keeps its
    // delay, 0 and 30.
    QCOMPARE(shown(m_page).at(0), QStringList({"1", "0", "key", "6", "C", "down"}));
    QCOMPARE(shown(m_page).at(1), QStringList({"1", "30", "key", "6", "C", "up"}));
    QVERIFY(fileMatchesList());
    // Only the two accepted modifies count; the two refusals emitted nothing.
    QCOMPARE(m_changed->size(), 2);
}

void tst_MacroEventEditing::modifyCutsAPastedNameAndStoresAnEmptyDelayAsZero()
{
    MacroFileFixture::addPress(m_file, "1", "1", 10, 30);
    QVERIFY(openEditor());
    clickRow(0);
    auto *field = m_page->findChild<QLineEdit *>("lineEdit_PressKey");
    // The field's limit is raised so setText keeps the whole string and any cut comes from the
    // page.
    field->setMaxLength(200);
    // 68 bytes: 62 ASCII and two 3-byte characters; the cut keeps 62 + the first (65 > 63: none).
    const QString pasted = QString(62, 'p') + QString::fromUtf8("\xE4\xB8\xAD\xE4\xB8\xAD");
    field->setText(pasted);
    // An empty delay field is stored as 0, not left empty.
    m_page->findChild<QLineEdit *>("lineEdit_DelayNum")->clear();
    click("pushButton_ModifyMacro");
    // The down and its up both receive the same cut name.
    QCOMPARE(shown(m_page).at(0).at(4), QString(62, 'p'));
    QCOMPARE(shown(m_page).at(1).at(4), QString(62, 'p'));
    QCOMPARE(shown(m_page).at(0).at(1), QString("0"));
    QVERIFY(fileMatchesList());
    // The down's delay of 10 became 0, so the total is 0+30 = 30.
    QCOMPARE(m_page->findChild<QLabel *>("label_TotalTime")->text(), QString("30 MS"));
}

void tst_MacroEventEditing::deleteTakesThePartner()
{
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    MacroFileFixture::addPress(m_file, "1", "3", 60, 70);
    QVERIFY(openEditor());
    // Row 0 is selected before the delete, so the check below shows the selection cleared even
    // though the deleted pair was not the selected row.
    clickRow(0);
    emit m_page->shownEventRows().at(3)->sigDeleteKeyAndMouseEvent(); // the up of mark 2
    // Deleting the up of mark 2 also removed its down, leaving 1v 1^ 3v 3^.
    QCOMPARE(order(m_page), QStringList({"1v", "1^", "3v", "3^"}));
    QVERIFY(fileMatchesList());
    // 0+30+60+70 = 160, once the 40 and 50 of mark 2 are gone.
    QCOMPARE(m_page->findChild<QLabel *>("label_TotalTime")->text(), QString("160 MS"));
    QCOMPARE(m_changed->size(), 1);
    // The selection went with it.
    click("pushButton_MoveDown");
    QCOMPARE(toast(), QString("Please select a specific location first"));
    QCOMPARE(m_changed->size(), 1);
}

void tst_MacroEventEditing::movesStopAtTheEndsAndThePartner()
{
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    QVERIFY(openEditor());
    // With nothing selected, a move is refused like an insert or a modify.
    click("pushButton_MoveUp");
    QCOMPARE(toast(), QString("Please select a specific location first"));

    clickRow(0);
    // 1v cannot move up from the top, and it cannot move down past its own up, so neither move
    // happens and no change is emitted.
    click("pushButton_MoveUp");   // the top
    click("pushButton_MoveDown"); // its own up below
    QCOMPARE(m_changed->size(), 0);
    clickRow(1);
    // Row 1 is 1^; an up may pass events of other marks.
    click("pushButton_MoveDown"); // 1^ passes 2v
    QCOMPARE(order(m_page), QStringList({"1v", "2v", "1^", "2^"}));
    QVERIFY(fileMatchesList());
    // 1^ now also passes 2^, which ends pair 2 nested inside pair 1.
    click("pushButton_MoveDown");
    QCOMPARE(order(m_page), QStringList({"1v", "2v", "2^", "1^"}));
    QVERIFY(fileMatchesList());
    // 1^ is at the bottom, so this move does nothing and the count stays 2.
    click("pushButton_MoveDown"); // the bottom
    QCOMPARE(m_changed->size(), 2);
    // Row 2 is 2^ in 1v 2v 2^ 1^; moving up would take it above its own down, so the move is
    // refused.
    clickRow(2);
    click("pushButton_MoveUp"); // 2^ stops below 2v
    QCOMPARE(m_changed->size(), 2);
    QVERIFY(fileMatchesList());
}

void tst_MacroEventEditing::movesAfterAnInsertMoveTheShownRow()
{
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    QVERIFY(openEditor());
    captureKey(66);
    clickRow(1);                     // 1^
    click("pushButton_InsertMacro"); // 3v 3^ after it; the position is on 3v
    QCOMPARE(order(m_page), QStringList({"1v", "1^", "3v", "3^", "2v", "2^"}));
    // The selection stays on the row just inserted, so this moves 3v above 1^.
    click("pushButton_MoveUp");
    QCOMPARE(order(m_page), QStringList({"1v", "3v", "1^", "3^", "2v", "2^"}));
    QVERIFY(fileMatchesList());
    // 3v moves again, now past 1v, because only its own partner stops it.
    click("pushButton_MoveUp");
    QCOMPARE(order(m_page), QStringList({"3v", "1v", "1^", "3^", "2v", "2^"}));
    QVERIFY(fileMatchesList());
    // One insert plus two moves gives 3 changes.
    QCOMPARE(m_changed->size(), 3);
}

void tst_MacroEventEditing::exportWritesTheFileAndImportAddsAMacro()
{
    // Macro 5 is added so the imported macro's index can be seen to follow the highest index, not
    // the count.
    MacroFileFixture::addMacro(m_file, "5", "Other");
    // The up delay is 96, and the pair has a name outside ASCII to carry through export and
    // import.
    MacroFileFixture::addPress(m_file, "1", "1", 0, 96, QString::fromUtf8("\xE9\x94\xAE"));
    QVERIFY(openEditor());
    QTemporaryDir folder;

    // No folder chosen.
    emit m_page->macroRows().first()->sigExportMacroChildList("1", "../Macro1");
    QCOMPARE(toast(), QString("Please select save directory first"));
    QCOMPARE(m_dialogs.asked,
             QStringList({"Save directory", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)}));

    m_dialogs.folder = folder.path();
    // The page then writes the file into the folder it was given.
    emit m_page->macroRows().first()->sigExportMacroChildList("1", "../Macro1");
    QCOMPARE(toast(), QString("Export macro successful"));
    // The name's separator and dots cannot lead out of the folder.
    const QString exported = folder.filePath("___Macro1.xml");
    // Each of the three leading characters of ../Macro1 became an underscore, which gives
    // ___Macro1.xml inside the folder.
    QVERIFY(QFile::exists(exported));

    m_dialogs.file = exported;
    m_dialogs.asked.clear();
    click("pushButton_Import");
    QCOMPARE(toast(), QString("Import macro successful"));
    // Asked holds the caption, the start path and the filter; the start path is not checked.
    QCOMPARE(m_dialogs.asked.mid(0, 1), QStringList({"Open macro file"}));
    QCOMPARE(m_dialogs.asked.at(2), QString("Macro files(*.xml)"));
    // Listed after 5, so 6; named after the file up to its first dot.
    QCOMPARE(MacroFileFixture::macros(m_file).last(), qMakePair(QString("6"), QString("___Macro1")));
    // The imported macro has exactly the stored events of macro 1, field by field.
    QCOMPARE(stored(m_file, "6"), stored(m_file, "1"));
    // Macros 1, 5 and 6 are listed.
    QCOMPARE(m_page->macroRows().size(), 3);
    // Export and import emit no sigMacroListHaveChanged, unlike the event edits.
    QCOMPARE(m_changed->size(), 0);
}

void tst_MacroEventEditing::refusedImportSaysWhyAndCreatesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    // With empty content no file is written, so this row points at a path that does not exist.
    QTest::newRow("missing") << QByteArray() << "Import macro failed: the file cannot be opened"
                             << "Error: cannot open file";
    // The XML ends partway through an element.
    QTest::newRow("cut short") << QByteArray("<Parameters><macro><item mark=\"1\" delay=\"0\" type=\"key\" "
                                             "keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/><item mark")
                               << "Import macro failed: the file is not well-formed XML"
                               << "error: ";
    // The key code 300 is refused by the page, as the message in this row states.
    QTest::newRow("key code 300") << QByteArray(
        "<m><i mark=\"1\" type=\"key\" keyCode=\"300\" operateExplain=\"down\"/>"
        "<i mark=\"1\" type=\"key\" keyCode=\"300\" operateExplain=\"up\"/></m>")
                                  << "Import macro failed: event 1 has a key code the keyboard cannot carry"
                                  << "[DMacroPage] macro file not imported: ";
    // A little over 300 KiB of spaces, refused for size before its content matters.
    QTest::newRow("too large") << QByteArray("<m>") + QByteArray(300 * 1024, ' ') + "</m>"
                               << "Import macro failed: the file is larger than a macro file can be"
                               << "[DMacroPage] macro file not imported: ";
}

void tst_MacroEventEditing::refusedImportSaysWhyAndCreatesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    QVERIFY(openEditor());
    QTemporaryDir folder;
    m_dialogs.file = folder.filePath("Bad.xml");
    // Only rows with content create the file.
    if (!content.isEmpty())
        QVERIFY(FileBytes::write(m_dialogs.file, content));
    const DailyLogCapture log;
    click("pushButton_Import");
    QCOMPARE(toast(), message);
    // A refused import leaves only macro 1 in the file.
    QCOMPARE(MacroFileFixture::macros(m_file).size(), 1);
    // The log's text first, the file and the detail after it, on one line.
    const QStringList lines = log.messages().filter(m_dialogs.file);
    // Exactly one logged line names the chosen file, and it starts with the row's text.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(logged), qPrintable(lines.first()));
}

void tst_MacroEventEditing::importLeavesOutAPressWithoutItsRelease()
{
    QVERIFY(openEditor());
    QTemporaryDir folder;
    // As the recorder writes a key still held at Stop; the delay is missing, so empty.
    m_dialogs.file = folder.filePath("Held.xml");
    // Tag names and nesting differ from file to file; the events are still found, including the
    // down nested one level deeper.
    QVERIFY(FileBytes::write(
        m_dialogs.file,
        "<a><b><c mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/></b>"
        "<d mark=\"2\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\"/>"
        "<d mark=\"1\" delay=\"9\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/></a>"));
    const DailyLogCapture log;
    click("pushButton_Import");
    QCOMPARE(toast(), QString("Import macro successful"));
    // Only macro 1 exists, so the import takes index 2 and the name Held from Held.xml.
    QCOMPARE(MacroFileFixture::macros(m_file).last(), qMakePair(QString("2"), QString("Held")));
    // Mark 2 has a down and no up, so it is left out; the missing delay of mark 1's down stays
    // empty in the file rather than becoming 0.
    QCOMPARE(stored(m_file, "2"),
             QList<QStringList>({{"1", "", "key", "4", "A", "down"}, {"1", "9", "key", "4", "A", "up"}}));
    QVERIFY2(log.text().contains("[DMacroPage] imported event of mark 2 has no partner: not stored"),
             qPrintable(log.text()));
}

namespace {

// One value for each action that writes the macro file; perform below runs the matching steps.
enum class MacroEdit { Import, Insert, Modify, Clear, DeleteEvent, MoveEvent, AddMacro, DeleteMacro };

} // namespace

// Lets MacroEdit serve as a test data column.
Q_DECLARE_METATYPE(MacroEdit)

void tst_MacroEventEditing::editsAreOneWriteAndAFailedOneChangesNothing_data()
{
    QTest::addColumn<MacroEdit>("edit");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("success");
    QTest::newRow("import") << MacroEdit::Import << "Import macro failed: the macro file cannot be written"
                            << "[DMacroPage] macro file not imported: "
                            << "Import macro successful";
    QTest::newRow("insert") << MacroEdit::Insert << "Operate failed"
                            << "[DMacroPage] Insert of macro 1 not stored in "
                            << "Insert successful";
    QTest::newRow("modify") << MacroEdit::Modify << "Operate failed"
                            << "[DMacroPage] Modify of macro 1 not stored in "
                            << "Modify successful";
    QTest::newRow("clear") << MacroEdit::Clear << "Operate failed"
                           << "[DMacroPage] Clear of macro 1 not stored in "
                           << "Clear record macro successful";
    // These show nothing when they succeed.
    QTest::newRow("delete event") << MacroEdit::DeleteEvent << "Operate failed"
                                  << "[DMacroPage] Delete of macro 1 not stored in " << QString();
    QTest::newRow("move event") << MacroEdit::MoveEvent << "Operate failed"
                                << "[DMacroPage] Move of macro 1 not stored in " << QString();
    // With only macro 1 present, the new macro gets index 2.
    QTest::newRow("add macro") << MacroEdit::AddMacro << "Operate failed"
                               << "[DMacroPage] macro 2 not added to "
                               << "Add macro successful";
    QTest::newRow("delete macro") << MacroEdit::DeleteMacro << "Operate failed"
                                  << "[DMacroPage] macro 1 not deleted from "
                                  << "Delete macro successful";
}

void tst_MacroEventEditing::editsAreOneWriteAndAFailedOneChangesNothing()
{
    QFETCH(MacroEdit, edit);
    QFETCH(QString, failure);
    QFETCH(QString, logged);
    QFETCH(QString, success);
    // Two pairs give the insert, modify, delete and move cases rows to act on.
    MacroFileFixture::addPress(m_file, "1", "1", 0, 30);
    MacroFileFixture::addPress(m_file, "1", "2", 40, 50);
    QVERIFY(openEditor());
    QTemporaryDir folder;
    // A valid two-event file ready for the import case.
    m_dialogs.file = folder.filePath("In.xml");
    QVERIFY(FileBytes::write(
        m_dialogs.file,
        "<m><i mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
        "<i mark=\"1\" delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/></m>"));
    // A key is reported before acting, so the insert case is not refused for lacking one.
    captureKey(66); // B
    // The same steps run twice: once while writes fail, then with room, from the state the failed
    // run left behind.
    const auto perform = [&] {
        switch (edit) {
        case MacroEdit::Import: click("pushButton_Import"); break;
        case MacroEdit::Insert:
            clickRow(0);
            click("pushButton_InsertMacro");
            break;
        case MacroEdit::Modify:
            clickRow(2);
            m_page->findChild<QLineEdit *>("lineEdit_DelayNum")->setText("7");
            click("pushButton_ModifyMacro");
            break;
        case MacroEdit::Clear: click("pushButton_ClearMacroLst"); break;
        case MacroEdit::DeleteEvent: emit m_page->shownEventRows().at(1)->sigDeleteKeyAndMouseEvent(); break;
        case MacroEdit::MoveEvent:
            clickRow(1);
            click("pushButton_MoveDown");
            break;
        case MacroEdit::AddMacro: click("pushButton_Add"); break;
        case MacroEdit::DeleteMacro: emit m_page->macroRows().first()->sigDeleteMacro("1", "Macro1"); break;
        }
    };
    // The macro list shows the macros the file holds.
    const auto listMatchesFile = [&] { return MacroFileFixture::macros(m_file).size() == m_page->macroRows().size(); };
    // The path of the macro file, taken from the bytes the page was given.
    const QString file = QString::fromLocal8Bit(m_file);
    // The file's bytes before any edit, to prove that a failed write left them as they were.
    const QByteArray before = FileBytes::read(file);
    {
        // The disk is full: the file stays as it was, and the list shows it so.
        const DailyLogCapture log;
        // With this fault the edit makes exactly one write, which fails, as writes() checks at the
        // end.
        const StoreWriteFault full(1);
        perform();
        QCOMPARE(toast(), failure);
        QCOMPARE(FileBytes::read(file), before);
        // The rows and the macro list went back to match the unchanged file.
        QVERIFY(fileMatchesList());
        QVERIFY(listMatchesFile());
        QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
        QCOMPARE(full.writes(), 1);
    }
    // With room, the whole edit is one write, so a kill at any moment leaves the old or the new file.
    const StoreWriteFault counter(1000);
    perform();
    // Delete and move show no notice when they succeed, so only the other cases check it.
    if (!success.isEmpty())
        QCOMPARE(toast(), success);
    QCOMPARE(counter.writes(), 1);
    QVERIFY(FileBytes::read(file) != before);
    // Retried until the macro list matches the file.
    QTRY_VERIFY(listMatchesFile());
    // Not checked after DeleteMacro, since macro 1, which the page was showing, has been removed.
    if (edit != MacroEdit::DeleteMacro)
        QVERIFY(fileMatchesList());
}

// Creates the application and runs the test slots in declaration order, with init and cleanup
// around each one.
QTEST_MAIN(tst_MacroEventEditing)
#include "tst_MacroEventEditing.moc"
