/*
 * Drives the custom light set rows of a lights page against a temporary profile that init seeds,
 * before each test, with the default sets "0" to "4", of which "0" and "1" start in use in slots 0
 * and 1. makePage points the page at that file and replaces its report queue, clock and sleeper,
 * so every 64-byte report is recorded, time stands still and no wait blocks. Each test clicks
 * rows, boxes or buttons, then checks the sets stored in the file, as read by stored(), against
 * what the rows show and against the signals and reports the page produced. cleanup destroys the
 * page before the next init replaces the folder and its file.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/EnteredNameRows.h"
#include "tests/support/FileBytes.h"
#include "tests/support/StoreWriteFault.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/profiles/CustomLightDefaults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <list>
#include <memory>

// Lets QVariant, and so QSignalSpy, hold a colorInfoData; initTestCase also registers it at run
// time.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// One custom light set as the profile file holds it, read back by stored() and compared field by
// field in the tests.
struct StoredSet
{
    QString name;
    // Stored use status; the tests compare it with "Using" and "UnUsing".
    QString status;
    // Keyboard slot the set occupies: -1 for a set out of use in the tests, and -9 from stored()
    // when no set has the asked index.
    int slot;
};

} // namespace

// The custom light sets of the lighting tab on the five sets of a new profile: which set is shown,
// which two are in the keyboard's slots, what reaches the keyboard, and renaming.
class tst_CustomLightSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkingUnusedSetTakesCurrentSlot();
    void checkBoxOfSetInUseChangesNothing();
    void unusedRowHasNoSlotUntilItsBoxIsChecked();
    void loadingWithoutSlotSelectsNothing();
    void secondClickOnSelectedRowEmitsNothing();
    void choosingCustomAnnouncesSetTwice();
    void keyboardSlotIsKept();
    void twoSetsInOneSlotSwapNothing();
    void renameRefusesBlankName_data();
    void renameRefusesBlankName();
    void rename();
    void swapIsOneWriteAndAFailedOneSendsNothing();

private:
    void makePage();
    DCustomLightListItem *row(const QString &index) const;
    StoredSet stored(const QString &index) const;
    // The page on the data manager's current profile, where a rename is stored.
    void makeRenamingPage();
    // Opens the row's name field by a double click, types the name and presses Save.
    void renameRow(DCustomLightListItem *item, const QString &text);
    QList<int> commands() const;
    // The row's check box, which puts its set into a keyboard slot; found through row(), so the
    // index must be one of the five seeded sets.
    QCheckBox *box(const QString &index) const { return row(index)->findChild<QCheckBox *>("checkBox"); }

    // Recreated in init, so each test has its own empty folder; replacing it deletes the previous
    // test's file.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Kept as local 8-bit bytes because the store functions and the page take a char pointer.
    QByteArray m_path;
    std::unique_ptr<DLightsConfigPage> m_page;
    // A 64-byte copy of every report the page queued, in order; commands() reads byte 1 of each.
    QList<QByteArray> m_reports;
};

void tst_CustomLightSets::initTestCase()
{
    initVorlanResources();
    qRegisterMetaType<colorInfoData>();
    // Theme 0 is loaded once for the whole run, before any page is built.
    DDataManager::instance()->loadTheme(0);
}

void tst_CustomLightSets::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_path = (m_folder->path() + "/appProfile_Default.xml").toLocal8Bit();
    // Both store calls must succeed before any page exists; QVERIFY ends the test early if the
    // file or the profile node "1" cannot be made.
    QVERIFY(CVorlanXML_CreateXMLFile(m_path.constData()));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(m_path.constData(), "1", "Profile1", 0));
    // Seeds the default custom light sets for profile 1, named "Alphabets", "WASD+Arrows" and
    // "Custom 3" to "Custom 5" in the tests, with the first two in use.
    CustomLightDefaults(104, "Aster104", false).addDefaultCustomLights(m_path, 1);
    // Reports left from a previous test would shift every index the checks read.
    m_reports.clear();
}

void tst_CustomLightSets::cleanup()
{
    // Runs before the next init, so the page is gone before its profile folder is replaced.
    m_page.reset();
}

void tst_CustomLightSets::makePage()
{
    m_page = std::make_unique<DLightsConfigPage>();
    // Profile index 1 matches the node init created.
    m_page->setProfileIndex(1);
    m_page->setProfileXmlPath(m_path.constData());
    // Every queued report is copied as 64 bytes into m_reports and answered with 0, so nothing
    // reaches a device.
    m_page->setReportQueue([this](const unsigned char *report) {
        m_reports.append(QByteArray(reinterpret_cast<const char *>(report), 64));
        return 0;
    });
    // A clock fixed at 0 and a sleeper that returns at once let frame sequences run without real
    // time passing.
    m_page->setClock([] { return qint64(0); });
    m_page->setSleeper([](int) {});
    // The page must be shown and exposed before QTest mouse clicks reach its rows; a failed
    // QVERIFY here ends only this helper, so the calling test goes on with the failure recorded.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Walks customLightItems() in order and returns the first row whose set index string matches, or
// null when none does.
DCustomLightListItem *tst_CustomLightSets::row(const QString &index) const
{
    for (DCustomLightListItem *item : m_page->customLightItems()) {
        if (item->getIndex() == index)
            return item;
    }
    return nullptr;
}

void tst_CustomLightSets::makeRenamingPage()
{
    // Set before the page exists, so whatever the page reads from the data manager names the
    // seeded file and profile 1.
    DDataManager::instance()->setCurrentProfileXmlPath(m_path.constData());
    DDataManager::instance()->setCurrentProfileIndex(1);
    makePage();
    // With 0 as the third argument the page selects slot 0, where seeded set "0" sits, so a rename
    // never starts from an empty selection.
    m_page->selectCustomLight(0, 0, 0);
}

void tst_CustomLightSets::renameRow(DCustomLightListItem *item, const QString &text)
{
    auto *field = item->findChild<QLineEdit *>("lineEdit_CustomItemName");
    QTest::mouseDClick(item, Qt::LeftButton);
    // The double click must have swapped the row's stacked widget to the edit page before anything
    // is typed.
    QCOMPARE(item->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString("page_ModifyName"));
    // The field opens holding the row's current name, so setText replaces it rather than adding to
    // it.
    QCOMPARE(field->text(), item->getName());
    field->setText(text);
    QTest::mouseClick(item->findChild<QPushButton *>("pushButton_Save"), Qt::LeftButton);
}

StoredSet tst_CustomLightSets::stored(const QString &index) const
{
    // Reads every custom light node of profile "1" from the file on each call, so the result is
    // what was written, not what the page holds in memory.
    std::list<CustomLightNodeStu> sets;
    CVorlanXML_SelectProFileCustomLightAllNodes(m_path.constData(), "1", &sets);
    for (const CustomLightNodeStu &set : sets) {
        // Matches by index string; name and status are converted from UTF-8.
        if (index == set.index)
            return {QString::fromUtf8(set.name), QString::fromUtf8(set.isUsing), set.usingFlagIndex};
    }
    // A missing set gives "no set" and slot -9, values no seeded set has, so a lookup that finds
    // nothing fails the comparisons instead of matching.
    return {"no set", "", -9};
}

QList<int> tst_CustomLightSets::commands() const
{
    QList<int> result;
    // Byte 1 of each recorded report, read as unsigned so values above 127 stay positive.
    for (const QByteArray &report : m_reports)
        result << quint8(report.at(1));
    return result;
}

void tst_CustomLightSets::checkingUnusedSetTakesCurrentSlot()
{
    makePage();
    // Slot 1 is selected, so set "1" is current and its row alone is selected.
    m_page->selectCustomLight(0, 0, 1);
    QCOMPARE(m_page->getCurrentCustomLightIndex(), 1);
    QVERIFY(row("1")->isItemSelected() && !row("0")->isItemSelected());
    // Drops the selection's own reports so only the box click's reports are counted.
    m_reports.clear();
    // The device page paints the set's keys during the announcement, before any frame is built.
    QList<int> reportsAtAnnouncement;
    connect(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            [&](int slot, QString index, QString name) {
                QCOMPARE(slot, 1);
                QCOMPARE(index, QString("2"));
                QCOMPARE(name, QString("CustomLight"));
                // Notes how many reports were queued when the announcement fired; the check below
                // expects 0, so the signal comes before the first frame.
                reportsAtAnnouncement << m_reports.size();
            });
    // Set "2" is out of use, so checking its box moves it into the current slot 1 and takes set
    // "1" out.
    QTest::mouseClick(box("2"), Qt::LeftButton);

    QCOMPARE(reportsAtAnnouncement, QList<int>{0});
    QCOMPARE(stored("1").status, QString("UnUsing"));
    QCOMPARE(stored("1").slot, -1);
    QVERIFY(!box("1")->isChecked());
    QCOMPARE(row("1")->getUsingSlot(), -1);
    QCOMPARE(stored("2").status, QString("Using"));
    QCOMPARE(stored("2").slot, 1);
    QCOMPARE(row("2")->getUsingSlot(), 1);
    QVERIFY(box("2")->isChecked() && row("2")->isItemSelected());
    QCOMPARE(stored("0").slot, 0);
    // Eight reports with command 8 then one with command 6, the same sequence
    // customLightFramesThenModeReport checks as frames then mode report.
    QCOMPARE(commands(), (QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 6}));
    // Byte 2 of every frame names slot 1, and byte 6 of the last report is 10, the value
    // keyboardMode() gives once a custom set is selected.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(m_reports.at(i).at(2)), 1);
    QCOMPARE(int(m_reports.at(8).at(6)), 10);
}

void tst_CustomLightSets::checkBoxOfSetInUseChangesNothing()
{
    makePage();
    // The Custom button selects slot 0, so set "1" is in use but not in the current slot.
    QTest::mouseClick(m_page->findChild<QToolButton *>("toolButton_CustomLed"), Qt::LeftButton);
    m_reports.clear();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    // Set "1" is already in use; the click neither clears its box nor moves, writes or sends
    // anything.
    QTest::mouseClick(box("1"), Qt::LeftButton);
    QVERIFY(box("1")->isChecked());
    QCOMPARE(stored("1").status, QString("Using"));
    QCOMPARE(stored("1").slot, 1);
    QVERIFY(m_reports.isEmpty());
    QCOMPARE(changed.count(), 0);
}

void tst_CustomLightSets::unusedRowHasNoSlotUntilItsBoxIsChecked()
{
    makePage();
    m_page->selectCustomLight(0, 0, 1);
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    // Set "3" is out of use, so choosing its row leaves no current slot and announces slot -1 with
    // the set's name.
    QTest::mouseClick(row("3"), Qt::LeftButton);
    QCOMPARE(m_page->customLightSlot(), -1);
    QCOMPARE(m_page->getCurrentCustomLightIndex(), 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    QCOMPARE(changed.at(0).at(2).toString(), QString("Custom 4"));
    m_reports.clear();
    // With no slot there is nothing to send.
    m_page->resendCustomLight();
    QVERIFY(m_reports.isEmpty());

    // Checking the box while no slot is current puts set "3" into slot 0 and takes set "0" out;
    // set "1" keeps slot 1.
    QTest::mouseClick(box("3"), Qt::LeftButton);
    QCOMPARE(m_page->customLightSlot(), 0);
    QCOMPARE(stored("3").status, QString("Using"));
    QCOMPARE(stored("3").slot, 0);
    QCOMPARE(stored("0").status, QString("UnUsing"));
    QCOMPARE(stored("1").slot, 1);
    // Nine reports, the eight frames and the mode report, with the first frame naming slot 0 in
    // byte 2.
    QCOMPARE(m_reports.size(), 9);
    QCOMPARE(int(m_reports.at(0).at(2)), 0);
}

void tst_CustomLightSets::loadingWithoutSlotSelectsNothing()
{
    makePage();
    m_page->selectCustomLight(0, 0, 0);
    // Row "4" is selected before the reload, to show the reload drops that selection.
    QTest::mouseClick(row("4"), Qt::LeftButton);
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    // Reloading rebuilds all five rows without announcing or selecting a set, so the current index
    // returns to -1.
    m_page->loadCustomLightSets();
    QCOMPARE(m_page->customLightItems().size(), 5);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_page->getCurrentCustomLightIndex(), -1);
    for (DCustomLightListItem *item : m_page->customLightItems())
        QVERIFY(!item->isItemSelected());
    // The rows of the earlier load are gone once the event loop has run.
    QTRY_COMPARE(m_page->findChildren<DCustomLightListItem *>().size(), 5);
}

void tst_CustomLightSets::secondClickOnSelectedRowEmitsNothing()
{
    makePage();
    m_page->selectCustomLight(0, 0, 0);
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    QTest::mouseClick(row("2"), Qt::LeftButton);
    // The second click on the row already selected is ignored, so the spy holds one announcement.
    QTest::mouseClick(row("2"), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // Back to a set in use: its slot becomes the current one.
    QTest::mouseClick(row("1"), Qt::LeftButton);
    QCOMPARE(m_page->customLightSlot(), 1);
}

void tst_CustomLightSets::choosingCustomAnnouncesSetTwice()
{
    makePage();
    QSignalSpy changed(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    // One click announces set "0" in slot 0 twice with the same arguments and shows frame_D.
    QTest::mouseClick(m_page->findChild<QToolButton *>("toolButton_CustomLed"), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &announced : changed)
        QCOMPARE(announced, (QList<QVariant>{0, QString("0"), QString("Alphabets")}));
    QVERIFY(!m_page->findChild<QFrame *>("frame_D")->isHidden());
    // Rows keep the profile's order above the list's spacer.
    QStringList names;
    for (DCustomLightListItem *item : m_page->customLightItems())
        names << item->findChild<QLabel *>("label_CustomItemName")->text();
    QCOMPARE(names, (QStringList{"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"}));
    // Only sets "0" and "1" are in use in the seeded profile.
    QVERIFY(box("0")->isChecked() && box("1")->isChecked() && !box("2")->isChecked());
}

void tst_CustomLightSets::keyboardSlotIsKept()
{
    makePage();
    QSignalSpy config(m_page.get(), &DLightsConfigPage::sigLightConfigHaveChanged);
    // Selecting slot 1 from outside the tab switches the page to custom mode 10, checks the Custom
    // button and selects set "1"'s row.
    m_page->selectCustomLight(0, 0, 1);
    QCOMPARE(m_page->customLightSlot(), 1);
    QCOMPARE(m_page->keyboardMode(), 10);
    QVERIFY(m_page->findChild<QToolButton *>("toolButton_CustomLed")->isChecked());
    QVERIFY(row("1")->isItemSelected());
    // One light config change, announced with -2 as its first argument.
    QCOMPARE(config.count(), 1);
    QCOMPARE(config.at(0).at(0).toInt(), -2);
    // The Custom button clicked by the user starts again from slot 0.
    QTest::mouseClick(m_page->findChild<QToolButton *>("toolButton_CustomLed"), Qt::LeftButton);
    QCOMPARE(m_page->customLightSlot(), 0);
}

void tst_CustomLightSets::twoSetsInOneSlotSwapNothing()
{
    // Puts set "1" in use in slot 0 as well, so two sets claim slot 0 and none claims slot 1.
    QVERIFY(CVorlanXML_ModifyProFileCustomLightNodeUsingStatus(m_path.constData(), "1", "1", "Using", 0));
    makePage();
    m_page->selectCustomLight(0, 0, 1);
    // Slot 1 holds no set, so no set is current.
    QCOMPARE(m_page->getCurrentCustomLightIndex(), -1);
    m_reports.clear();
    // With no set in slot 1 to take out, checking set "2" writes nothing, sends nothing and leaves
    // both sets of slot 0 as they were.
    QTest::mouseClick(box("2"), Qt::LeftButton);
    QVERIFY(m_reports.isEmpty());
    QCOMPARE(stored("2").status, QString("UnUsing"));
    QCOMPARE(stored("0").status + stored("1").status, QString("UsingUsing"));
    // The box shows what is stored.
    QVERIFY(!box("2")->isChecked());
    // The row stays selected though its box is cleared again.
    QVERIFY(row("2")->isItemSelected());
}

void tst_CustomLightSets::renameRefusesBlankName_data()
{
    // Each row gives a typed name and whether it should be stored.
    EnteredNameRows::add();
}

void tst_CustomLightSets::renameRefusesBlankName()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    makeRenamingPage();
    QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    DCustomLightListItem *item = row("2");
    // The file's bytes before the rename, to show a refused name leaves the file byte for byte
    // unchanged.
    const QByteArray before = FileBytes::read(QString::fromLocal8Bit(m_path));

    renameRow(item, name);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(),
             stored ? QString("Modify custom light name successful") : QString("Custom light name can't be empty"));
    // The typed name when stored, otherwise set "2"'s seeded name "Custom 3".
    const QString shown = stored ? name : QString("Custom 3");
    // The local bool named stored hides the member function, so the function is reached through
    // this.
    QCOMPARE(this->stored("2").name, shown);
    QCOMPARE(item->findChild<QLabel *>("label_CustomItemName")->text(), shown);
    QCOMPARE(item->getName(), shown);
    // A refused name leaves the field open to try again or cancel.
    QCOMPARE(item->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
             QString(stored ? "page_Default" : "page_ModifyName"));
    if (!stored)
        QCOMPARE(FileBytes::read(QString::fromLocal8Bit(m_path)), before);
}

void tst_CustomLightSets::rename()
{
    makeRenamingPage();
    QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    DCustomLightListItem *item = row("2");
    auto *views = item->findChild<QStackedWidget *>("stackedWidget");
    auto *name = item->findChild<QLabel *>("label_CustomItemName");
    const auto renameTo = [&](const QString &text) { renameRow(item, text); };

    // An empty name is refused and leaves the edit page open; Cancel then returns to the name view
    // with the old name both shown and stored.
    renameTo("");
    QCOMPARE(views->currentWidget()->objectName(), QString("page_ModifyName"));
    QTest::mouseClick(item->findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
    QCOMPARE(views->currentWidget()->objectName(), QString("page_Default"));
    QCOMPARE(name->text(), QString("Custom 3"));
    QCOMPARE(stored("2").name, QString("Custom 3"));

    // 23 three-byte characters and one letter: 70 bytes, cut to the 21 characters that fit.
    const QString longName = QString(23, QChar(0x706F)) + "x";
    // 23 characters of three bytes plus one letter: 69 + 1 = 70 bytes.
    QCOMPARE(longName.toUtf8().size(), 70);
    renameTo(longName);
    // 21 × 3 = 63 bytes are kept where 22 × 3 = 66 are not; the label, the file and the row all
    // hold the cut name.
    QCOMPARE(name->text(), QString(21, QChar(0x706F)));
    QCOMPARE(stored("2").name, name->text());
    QCOMPARE(item->getName(), name->text());
    // 31 two-byte characters, 62 bytes, are kept whole and the appended character is dropped
    // rather than split.
    QCOMPARE(DCustomLightListItem::fitName(QString(31, QChar(0xE9)) + QString::fromUtf8("\xF0\x9F\x98\x80")),
             QString(31, QChar(0xE9)));

    // A name the profile does not take: told and logged; the row keeps the stored name and the
    // field stays open to try again or cancel.
    const QString kept = item->getName();
    const DailyLogCapture log;
    // While this object lives the rename's store write is refused, as the failure tip and
    // unchanged name below show.
    const StoreWriteFault full(1);
    renameTo("Fire");
    QCOMPARE(tips.last().at(0).toString(), QString("Modify custom light name failed"));
    QCOMPARE(stored("2").name, kept);
    QCOMPARE(name->text(), kept);
    QCOMPARE(item->getName(), kept);
    QCOMPARE(views->currentWidget()->objectName(), QString("page_ModifyName"));
    // The log line names the set index and the profile path; on failure the whole log is printed.
    QVERIFY2(log.text().contains("[DCustomLightListItem] custom light set 2 not renamed in " + m_path),
             qPrintable(log.text()));
}

void tst_CustomLightSets::swapIsOneWriteAndAFailedOneSendsNothing()
{
    makePage();
    // Slot 1 selected, so set "1" is current and is the one a checked box swaps out.
    m_page->selectCustomLight(0, 0, 1);
    m_reports.clear();
    QSignalSpy tips(m_page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    QSignalSpy announced(m_page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged);
    // Snapshot to prove a refused swap leaves the file unchanged.
    const QByteArray before = FileBytes::read(QString::fromLocal8Bit(m_path));
    {
        const DailyLogCapture log;
        const StoreWriteFault full(1);
        QTest::mouseClick(box("2"), Qt::LeftButton);
        // Taking set "1" out and putting set "2" in is attempted as a single store write, which
        // the fault refuses.
        QCOMPARE(full.writes(), 1);
        QVERIFY2(log.text().contains("[DLightsConfigPage] custom light set 2 not stored in slot 1 of " + m_path),
                 qPrintable(log.text()));
    }
    // The fault's scope has ended and the file matches the snapshot.
    QCOMPARE(FileBytes::read(QString::fromLocal8Bit(m_path)), before);
    // The keyboard hears nothing, and the rows show what is stored.
    QVERIFY(m_reports.isEmpty());
    // No announcement, one "Operate failed" tip, and the boxes and current set still match the
    // file.
    QCOMPARE(announced.size(), 0);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QString("Operate failed"));
    QVERIFY(!box("2")->isChecked());
    QVERIFY(box("1")->isChecked());
    QCOMPARE(row("1")->getUsingSlot(), 1);
    QCOMPARE(m_page->getCurrentCustomLightIndex(), 1);

    // A limit of 1000 lets the write through while still counting it, so the same click now
    // succeeds with one write.
    const StoreWriteFault counter(1000);
    QTest::mouseClick(box("2"), Qt::LeftButton);
    QCOMPARE(counter.writes(), 1);
    // Set "1" leaves slot 1 and set "2" takes it, announced once and sent to the keyboard.
    QCOMPARE(stored("1").status, QString("UnUsing"));
    QCOMPARE(stored("2").slot, 1);
    QCOMPARE(announced.size(), 1);
    QVERIFY(!m_reports.isEmpty());
}

// Generates main with the application object the widgets need; the .moc include below holds the
// meta-object code for the Q_OBJECT class defined here.
QTEST_MAIN(tst_CustomLightSets)
#include "tst_CustomLightSets.moc"
