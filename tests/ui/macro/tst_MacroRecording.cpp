/*
 * Tests recording into a macro by feeding keyboard and mouse events through the data manager's
 * relay functions, with a tick source the test sets through m_now. Each test gets a fresh macro
 * file from init, opens the editor with openEditor, which waits for the macro rows to load,
 * toggles recording with clickRecordButton, relays events, and then compares the rows stored in
 * the file with the rows the page shows. HookRequestRecorder's starts, stops and refuse fields are
 * reset before each test so hook requests can be counted or refused. The on-screen keyboard is
 * loaded once for all tests, because it fills the key tables the editor names keys with.
 */
#include "ui/macro/DMacroPage.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/ui/macro/MacroFileFixture.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/MacroRecords.h"
#include "widgets/CbNotice.h"
#include "widgets/DSoftKeyboardPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Virtual key codes; initTestCase checks that VkA maps to key code 4, named "A", and recorded B
// presses show up as key code 5.
const int VkA = 65;
const int VkB = 66;

// Builds each shown event row in the same five-column order that stored uses, so the two lists can
// be compared directly.
QList<QStringList> shown(DMacroPage *page)
{
    QList<QStringList> rows;
    for (DCatchKeyAndMouseItem *row : page->shownEventRows())
        rows << QStringList({row->mark(), row->delay(), row->type(), row->keyCode(), row->operateExplain()});
    return rows;
}

// Reads the macro's events back from the file, so the assertions check what was written and not
// only the page's state.
QList<QStringList> stored(const QByteArray &file, const QString &index)
{
    QList<QStringList> rows;
    for (const MacroEvent &event : MacroFileFixture::events(file, index)) {
        const MacroEventFields f = MacroRecords::eventFields(event);
        rows << QStringList({f.mark, f.delay, f.type, f.keyCode, f.operateExplain});
    }
    return rows;
}

// The scan code is fixed at 0x1E. By default the flag is 0x00 for a press and 0x80 for a release;
// tests pass 0x01 or 0x81 to relay the same key with another flag.
void key(int vk, bool press, int hookFlag = -1)
{
    if (hookFlag < 0)
        hookFlag = press ? 0x00 : 0x80;
    DDataManager::instance()->relayMacroKeyboardEvent(vk, 0x1E, press ? 1 : 0, hookFlag);
}

// The record lives on the stack and is relayed by address, so it is valid only during the call.
// The messages are the Win32 mouse codes: 513/514 are left down/up (named "Left Click"), 516/517
// right, 519/520 middle.
void mouse(int message, int x = 5000, int y = 5000)
{
    MSLLHOOKSTRUCT record{};
    record.pt.x = x;
    record.pt.y = y;
    DDataManager::instance()->relayMacroMouseEvent(HC_ACTION, WPARAM(message), reinterpret_cast<LPARAM>(&record));
}

// Delivers a bare Enter or Leave synchronously, so the page believes the pointer is over the
// record button without moving any real cursor.
void sendTo(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Recording into a macro through the data manager's relays, on a tick the test sets.
class tst_MacroRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void marksFollowTheStoredOnes_data();
    void marksFollowTheStoredOnes();
    void delaysAreMeasuredCappedOrSet();
    void startRefusedByTheHookDoesNothing();
    void releasesNeedTheirPress();
    void pressHeldAcrossAStopDoesNotLeak();
    void clicksOnTheRecordButtonAreNotRecorded();
    void pressLimitHoldsKeysOnly();
    void rowLimitDropsEventsAndKeepsPairs();
    void closingWhileRecordingWritesNothing();
    void keyFieldFocusDuringRecordingLeavesTheHook();
    void keyFieldsTakeNamesOutsideARecording();

private:
    DMacroPage *openEditor();
    QWidget *recordButton() const { return m_page->findChild<QWidget *>("frame_Record"); }
    void clickRecordButton();
    // Reads the page's first CbNotice, which shows the editor's toasts.
    QString toast() const { return m_page->findChild<CbNotice *>()->text(); }

    std::unique_ptr<HookRequestRecorder> m_hook;
    std::unique_ptr<DSoftKeyboardPage> m_keyboard;
    // A QPointer, so it becomes null once the page deletes itself after close;
    // closingWhileRecordingWritesNothing waits on exactly that.
    QPointer<DMacroPage> m_page;
    QByteArray m_file;
    // Tick value handed to the page through setTickSource; tests move time by changing it between
    // relayed events.
    quint32 m_now = 0;
};

void tst_MacroRecording::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
    m_hook = std::make_unique<HookRequestRecorder>();
    // The on-screen keyboard fills the key tables the editor names keys with.
    m_keyboard = std::make_unique<DSoftKeyboardPage>();
    m_keyboard->loadKeyboardInfo("any");
    // Fails early if the key tables are empty, since every expected key code and name below
    // depends on them.
    QCOMPARE(DDataManager::instance()->getVirtualKeyMap().value(VkA), 4);
    QCOMPARE(DDataManager::instance()->getKeyNameMap().value(4), QString("A"));
}

void tst_MacroRecording::init()
{
    m_file = MacroFileFixture::freshFile("appMacro.xml");
    m_hook->starts = 0;
    m_hook->stops = 0;
    m_hook->refuse = false;
    // Each test starts its clock at 1000 unless it sets another value.
    m_now = 1000;
}

void tst_MacroRecording::cleanup()
{
    // Does nothing when the page has already deleted itself, because the QPointer is then null.
    delete m_page;
}

DMacroPage *tst_MacroRecording::openEditor()
{
    m_page = new DMacroPage;
    m_page->setMacroXmlPath(m_file.constData());
    // The lambda reads m_now on every call, so each relayed event is timed by the value the test
    // set just before it.
    m_page->setTickSource([this] { return m_now; });
    m_page->show();
    // Gives up after qWaitFor's default of 5 seconds and returns null, which each test checks with
    // QVERIFY.
    const bool loaded = QTest::qWaitFor([&] { return !m_page->macroRows().isEmpty(); });
    return loaded ? m_page.data() : nullptr;
}

void tst_MacroRecording::clickRecordButton()
{
    QTest::mouseClick(recordButton(), Qt::LeftButton);
}

void tst_MacroRecording::marksFollowTheStoredOnes_data()
{
    QTest::addColumn<QString>("storedMark");
    QTest::addColumn<QString>("firstMark");
    // With no stored events, the first recorded press gets mark 1; with stored marks 2 and 7, it
    // gets 9, and later presses count up from there.
    QTest::newRow("empty macro") << QString() << "1";
    QTest::newRow("largest stored 7") << "7"
                                      << "9";
}

void tst_MacroRecording::marksFollowTheStoredOnes()
{
    QFETCH(QString, storedMark);
    QFETCH(QString, firstMark);
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    if (!storedMark.isEmpty()) {
        MacroFileFixture::addPress(m_file, "1", "2", 0, 10);
        MacroFileFixture::addPress(m_file, "1", storedMark, 20, 30);
    }
    DMacroPage *page = openEditor();
    QVERIFY(page);
    QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);

    clickRecordButton();
    QVERIFY(page->isRecording());
    QCOMPARE(m_hook->starts, 1);
    QCOMPARE(toast(), QString("Start record macro"));
    QCOMPARE(page->findChild<QLabel *>("label")->text(), QString("Stop record"));
    QCOMPARE(page->findChild<QLabel *>("label")->font().pointSize(), 13);
    QVERIFY(page->findChild<QWidget *>("frame_RecordIco")->styleSheet().contains("recordSel.png"));
    const QString checked = DDataManager::instance()->getThemeInfo().TextCheckedColor;
    QCOMPARE(recordButton()->styleSheet(),
             QString("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}\t\t\t\t\t"
                     "QFrame#frame_Record:hover{ border: 2px solid rgb(%1); }\t\t\t\t")
                 .arg(checked));
    // While recording, every editing panel is disabled, so nothing but the record button changes
    // the macro.
    for (const char *panel : {"frame_Right", "frame_Center", "frame_29", "frame_34"})
        QVERIFY2(!page->findChild<QWidget *>(panel)->isEnabled(), panel);
    QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
             QString("page_catchList"));

    // Overlapping presses: each press gets a new mark, and each release takes its own press's
    // mark, not the next one.
    key(VkA, true);
    key(VkB, true);
    key(VkA, false);
    key(VkB, false);
    // Waits until the last row is shown before stopping, so the stop sees every event.
    QTRY_VERIFY(page->eventRows().last()->isVisible());
    clickRecordButton();
    QVERIFY(!page->isRecording());
    QCOMPARE(m_hook->stops, 1);
    QCOMPARE(toast(), QString("Stop record macro"));
    QCOMPARE(page->findChild<QLabel *>("label")->text(), QString("Start record"));
    QVERIFY(page->findChild<QWidget *>("frame_RecordIco")->styleSheet().contains("recordDef.png"));
    QVERIFY(page->findChild<QWidget *>("frame_Center")->isEnabled());
    QCOMPARE(changed.size(), 1);

    const QString second = QString::number(firstMark.toInt() + 1);
    const QList<QStringList> expected{{firstMark, "0", "key", "4", "down"},
                                      {second, "0", "key", "5", "down"},
                                      {firstMark, "0", "key", "4", "up"},
                                      {second, "0", "key", "5", "up"}};
    const QList<QStringList> all = stored(m_file, "1");
    // Only the last four rows come from this recording; any stored presses come first.
    QCOMPARE(all.mid(all.size() - 4), expected);
    QCOMPARE(shown(page), all);
}

void tst_MacroRecording::delaysAreMeasuredCappedOrSet()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    MacroFileFixture::addPress(m_file, "1", "1", 0, 40);
    DMacroPage *page = openEditor();
    QVERIFY(page);
    QCOMPARE(page->findChild<QLabel *>("label_TotalTime")->text(), QString("40 MS"));

    // Starts 0x100 ticks before the 32-bit counter wraps: 0xFFFFFF00 + 0x180 wraps to 0x80, and
    // the unsigned difference still gives 384. The 70000 gap is capped at 65535, so the total is
    // 40 + 384 + 65535 + 250 = 66209 MS.
    m_now = 0xFFFFFF00u;
    clickRecordButton();
    key(VkA, true); // first of the recording: 0
    m_now += 0x180; // across the wrap
    key(VkA, false);
    m_now += 70000; // capped
    key(VkB, true);
    m_now += 250;
    key(VkB, false);
    clickRecordButton();
    QCOMPARE(page->findChild<QLabel *>("label_TotalTime")->text(), QString("%1 MS").arg(40 + 0x180 + 65535 + 250));

    page->findChild<QRadioButton *>("radioButton_NoDelay")->click();
    clickRecordButton();
    key(VkA, true);
    m_now += 500;
    key(VkA, false);
    clickRecordButton();

    page->findChild<QRadioButton *>("radioButton_DefaultDelay")->click();
    QCOMPARE(page->findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->text(), QString("100"));
    clickRecordButton();
    key(VkA, true);
    m_now += 500;
    key(VkA, false);
    clickRecordButton();

    QStringList delays;
    for (const QStringList &event : stored(m_file, "1"))
        delays << event.at(1);
    // Existing press 0 and 40; measured recording 0, 384, 65535, 250; no-delay recording 0, 0;
    // default-delay recording 100, 100, where even the first event takes the default.
    QCOMPARE(delays, QStringList({"0", "40", "0", "384", "65535", "250", "0", "0", "100", "100"}));
    QCOMPARE(shown(page), stored(m_file, "1"));
}

void tst_MacroRecording::startRefusedByTheHookDoesNothing()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
    // The hook refuses the start, so the page must stay idle: no toast, label unchanged, panels
    // enabled, no change signal.
    m_hook->refuse = true;
    clickRecordButton();
    QVERIFY(!page->isRecording());
    QCOMPARE(toast(), QString());
    QCOMPARE(page->findChild<QLabel *>("label")->text(), QString("Start record"));
    QVERIFY(page->findChild<QWidget *>("frame_Center")->isEnabled());
    QCOMPARE(changed.size(), 0);
}

void tst_MacroRecording::releasesNeedTheirPress()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    clickRecordButton();
    // A release with no press (B up, right up) is dropped. A later right-button release after a
    // left press is not that press's partner, so it is dropped too. Marks count only the kept
    // presses.
    key(VkB, false);
    mouse(517);
    key(VkA, true);
    mouse(513);
    key(VkA, false);
    mouse(517); // not the released button's press
    mouse(514);
    clickRecordButton();
    const QList<QStringList> expected{{"1", "0", "key", "4", "down"},
                                      {"2", "0", "mouse", "513", "down"},
                                      {"1", "0", "key", "4", "up"},
                                      {"2", "0", "mouse", "514", "up"}};
    QCOMPARE(stored(m_file, "1"), expected);
    QCOMPARE(page->eventRows().at(1)->codeName(), QString("Left Click"));
}

void tst_MacroRecording::pressHeldAcrossAStopDoesNotLeak()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    MacroFileFixture::addMacro(m_file, "2", "Macro2");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    // Collects log lines while it lives, so the missing-partner message can be checked.
    const DailyLogCapture log;
    clickRecordButton();
    key(VkA, true);
    key(VkB, true);
    key(VkB, false);
    // A took mark 1 and is still held at the stop, so it is dropped with a log line; B keeps mark
    // 2.
    clickRecordButton(); // A still held
    // The held press has no release: it is not stored, so the macro keeps its pairs, and the log says so.
    QCOMPARE(stored(m_file, "1"), (QList<QStringList>{{"2", "0", "key", "5", "down"}, {"2", "0", "key", "5", "up"}}));
    QCOMPARE(log.messages().filter("has no partner"),
             QStringList("[DMacroPage] recorded event of mark 1 has no partner: not stored"));

    // Pressing the macro's name label switches the current macro to index 2.
    QTest::mousePress(page->macroRows().at(1)->findChild<QLabel *>("label_MacroName"), Qt::LeftButton);
    QCOMPARE(page->currentMacroIndex(), QString("2"));
    clickRecordButton();
    // The release of A, pressed in the earlier recording, finds no press here, so no row appears
    // and the new macro's marks start at 1.
    key(VkA, false); // the release of the earlier press
    QVERIFY(page->eventRows().isEmpty());
    key(VkB, true);
    key(VkB, false);
    clickRecordButton();
    QCOMPARE(stored(m_file, "2"), (QList<QStringList>{{"1", "0", "key", "5", "down"}, {"1", "0", "key", "5", "up"}}));
}

void tst_MacroRecording::clicksOnTheRecordButtonAreNotRecorded()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    // While the page believes the pointer is over the record button, mouse events are not
    // recorded. That covers the click the hook reports before the stopping click and the release
    // after it. Only the right click made outside the button is stored.
    sendTo(recordButton(), QEvent::Enter);
    QTest::mouseClick(recordButton(), Qt::LeftButton);
    QVERIFY(page->isRecording());
    mouse(513);
    mouse(514);
    sendTo(recordButton(), QEvent::Leave);
    mouse(516);
    mouse(517);
    sendTo(recordButton(), QEvent::Enter);
    mouse(513); // the stopping click as the hook reports it
    QTest::mouseClick(recordButton(), Qt::LeftButton);
    mouse(514);
    QVERIFY(!page->isRecording());
    QCOMPARE(stored(m_file, "1"),
             (QList<QStringList>{{"1", "0", "mouse", "516", "down"}, {"1", "0", "mouse", "517", "up"}}));
}

void tst_MacroRecording::pressLimitHoldsKeysOnly()
{
    // Twenty stored presses on twenty rows (downs alone), so rows are left for mouse events.
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    // Twenty key downs are written straight to the file, so they take twenty rows and reach the
    // key-press limit while rows remain free.
    std::list<MacroEvent> downs;
    for (int mark = 1; mark <= 20; ++mark)
        downs.push_back(MacroRecords::fillEvent({QString::number(mark), "0", "key", "4", "A", "down"}));
    CVorlanXML_AddKeyOrMouseEventItem(m_file.constData(), downs, "1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    clickRecordButton();
    key(VkA, true);
    QCOMPARE(toast(), QString("The record of events has reached the limit"));
    key(VkA, false);
    // A key press with flag 0x01 is also refused at the limit, and both releases are dropped
    // without their presses.
    key(VkB, true, 0x01);
    key(VkB, false, 0x81);
    QCOMPARE(page->eventRows().size(), 20);
    // Mouse events are not held by the press limit; they are stored with mark 22.
    mouse(516);
    mouse(517);
    QCOMPARE(page->eventRows().size(), 22);
    clickRecordButton();
    const QList<QStringList> all = stored(m_file, "1");
    QCOMPARE(all.size(), 22);
    QCOMPARE(all.mid(20), (QList<QStringList>{{"22", "0", "mouse", "516", "down"}, {"22", "0", "mouse", "517", "up"}}));
}

void tst_MacroRecording::rowLimitDropsEventsAndKeepsPairs()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    // Nineteen press pairs fill 38 rows. The middle-button down takes row 39 and the A down takes
    // row 40, the row limit.
    for (int mark = 1; mark <= 19; ++mark)
        MacroFileFixture::addPress(m_file, "1", QString::number(mark), 0, 0);
    DMacroPage *page = openEditor();
    QVERIFY(page);
    clickRecordButton();
    mouse(519);     // row 39
    key(VkA, true); // row 40
    QCOMPARE(page->eventRows().size(), 40);
    QVERIFY(toast() != QString("The record of events has reached the limit"));
    // At 40 rows, the release is refused with the toast, and the middle-button release after it is
    // dropped too; recording itself goes on.
    key(VkA, false);
    QCOMPARE(toast(), QString("The record of events has reached the limit"));
    QCOMPARE(page->eventRows().size(), 40);
    mouse(520);
    QVERIFY(page->isRecording());
    clickRecordButton();
    // The two presses lost their releases: the file keeps only whole pairs.
    QCOMPARE(stored(m_file, "1").size(), 38);
    QCOMPARE(shown(page), stored(m_file, "1"));
}

void tst_MacroRecording::closingWhileRecordingWritesNothing()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    clickRecordButton();
    key(VkA, true);
    key(VkA, false);
    // Closing while recording releases the hook once and discards the recorded pair; the page then
    // deletes itself.
    page->close();
    QCOMPARE(m_hook->starts, 1);
    QCOMPARE(m_hook->stops, 1);
    QTRY_VERIFY(!m_page);
    QVERIFY(MacroFileFixture::events(m_file, "1").empty());
}

void tst_MacroRecording::keyFieldFocusDuringRecordingLeavesTheHook()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *field = page->findChild<QLineEdit *>("lineEdit_EnterKey");
    // Outside a recording, focusing the key field starts the hook by itself.
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(field->hasFocus());
    QCOMPARE(m_hook->starts, 1);

    // The field's panel is disabled: its focus goes, the recording keeps the hook.
    clickRecordButton();
    // Starting a recording asks for the hook again. The field loses focus because its panel is
    // disabled, but it does not stop the hook the recording needs.
    QCOMPARE(m_hook->starts, 2);
    QVERIFY(!field->hasFocus());
    QCOMPARE(m_hook->stops, 0);
    key(VkA, true);
    key(VkA, false);
    clickRecordButton();
    QCOMPARE(m_hook->stops, 1);
    QCOMPARE(stored(m_file, "1").size(), 2);

    // Outside a recording the field's focus switches the hook: once on, once off.
    field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_hook->starts, 3);
    page->findChild<QLineEdit *>("lineEdit_DelayNum")->setFocus(Qt::MouseFocusReason);
    // Moving focus to another field stops the hook the key field asked for, giving exactly one
    // stop for one start.
    QCOMPARE(m_hook->stops, 2);
}

void tst_MacroRecording::keyFieldsTakeNamesOutsideARecording()
{
    MacroFileFixture::addMacro(m_file, "1", "Macro1");
    DMacroPage *page = openEditor();
    QVERIFY(page);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *enterKey = page->findChild<QLineEdit *>("lineEdit_EnterKey");
    auto *pressKey = page->findChild<QLineEdit *>("lineEdit_PressKey");

    enterKey->setFocus(Qt::MouseFocusReason);
    key(VkA, true);
    QCOMPARE(enterKey->text(), QString("A"));
    // The field holds a single key name; each relayed press replaces it.
    QCOMPARE(enterKey->maxLength(), 1);
    // VK 13 with flag 0x01 is named as key code 88, the same code the desktop test gets for the
    // keypad Enter.
    key(13, true, 0x01);
    QCOMPARE(enterKey->text(), DDataManager::instance()->getKeyNameMap().value(88));
    QVERIFY(!enterKey->text().isEmpty());
    // A virtual key with no entry in the layout clears the field instead of leaving the old name.
    key(0x07, true); // no key of the layout
    QCOMPARE(enterKey->text(), QString());
    QCOMPARE(pressKey->text(), QString());

    // Without that focus the property field takes the name.
    enterKey->clearFocus();
    // Without the key field's focus and outside a recording, even a release names the key in the
    // property field, and nothing is stored.
    key(VkB, false);
    QCOMPARE(pressKey->text(), QString("B"));
    QVERIFY(stored(m_file, "1").isEmpty());

    // Over the press limit a press is refused with the toast; its release still names the key.
    for (int mark = 1; mark <= 20; ++mark)
        MacroFileFixture::addPress(m_file, "1", QString::number(mark), 0, 0);
    QTest::mousePress(page->macroRows().first()->findChild<QLabel *>("label_MacroName"), Qt::LeftButton);
    // The refused press leaves the property field unchanged; only its release names A.
    key(VkA, true);
    QCOMPARE(toast(), QString("The record of events has reached the limit"));
    QCOMPARE(pressKey->text(), QString("B"));
    key(VkA, false);
    QCOMPARE(pressKey->text(), QString("A"));
}

// Creates the application and runs the slots in declaration order, with init and cleanup around
// each one.
QTEST_MAIN(tst_MacroRecording)
#include "tst_MacroRecording.moc"
