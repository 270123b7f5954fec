/*
 * Tests the advanced-key editor DSeniorKeysPage against an XML key file that is fresh for each
 * test, checking what it shows, what reaches the file, its notices and its close signals. init
 * points DDataManager at the new file. addRecord writes records straight into that file, before
 * openEditor so the editor lists them, or afterwards to change things behind its back. stored and
 * fileBytes read the file back on their own, so each check sees the file's contents rather than
 * the editor's view of them. cleanup deletes any editor still open and waits until no tip window
 * is left.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/DrawnButtonText.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/MySlider.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <cstring>

namespace {

// Finds a descendant by object name and only warns when it is missing; the null result then
// reaches the caller, so only click guards it with QVERIFY.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no %s", name);
    return found;
}

// Compares pages by object name, which stays the same however the pages of the stack are ordered.
QString pageOf(QObject *editor, const char *stackName)
{
    return child<QStackedWidget>(editor, stackName)->currentWidget()->objectName();
}

// Labels that hold a link are rich text, so the HTML is parsed and only the visible text is
// returned; the travel labels compare as "1.5mm" whether or not they are links.
QString plain(QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Tips show as top-level ArrowWidget windows, so they are gathered from all top-level widgets;
// cleanup and the tip test count them this way.
QList<ArrowWidget *> tips()
{
    QList<ArrowWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *tip = qobject_cast<ArrowWidget *>(widget))
            found << tip;
    }
    return found;
}

// sendEvent delivers the bare Enter or Leave at once, so the next line already sees the hover's
// effect without moving any cursor.
void hover(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// Object names of the four key-slot buttons of the DKS and MT pages, first slot first; keyEntry
// reads the first two.
const char *const kSlotButtons[] = {"toolButton_SeniorKey01", "toolButton_SeniorKey02", "toolButton_SeniorKey03",
                                    "toolButton_SeniorKey04"};

} // namespace

// The advanced-key editor on a temporary advanced-key file: list, key entry, creation and
// deletion, hold time, travel points, tips and every way of closing.
class tst_DSeniorKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyListThenCreatedKeysOfBothKinds();
    void keyEntry_data();
    void keyEntry();
    void rightClickClearsTheTglKey();
    void fortyKeysAndDeletions();
    void holdTimeSavedOnlyOnRelease();
    void travelPopupSavesBothPointsOrNothing();
    void refusedWritesAreToldAndNotShown();
    void everyClosePathSignalsOnce_data();
    void everyClosePathSignalsOnce();
    void windowSystemCloseLiftsTheMainWindowOverlay();
    void gridEditWithoutSelectedKeyWritesNothing();
    void tipsFollowTheButtonAndDoNotPileUp();
    void keyChoiceShowsThePanelBeneath();

private:
    DSeniorKeysPage *openEditor();
    void addRecord(int id, int type);
    QMap<int, SeniorKeyInfoStu> stored() const;
    QByteArray fileBytes() const;
    void pick(int code);
    void click(const char *name);

    // Holds every per-test key folder and is removed with the test object.
    QTemporaryDir m_dir;
    // Local 8-bit path in the form the CVorlanXML_SeniorKey_* calls take.
    QByteArray m_path;
    // Becomes null once the editor deletes itself, so cleanup's delete does nothing after a close
    // path has run.
    QPointer<DSeniorKeysPage> m_editor;
};

void tst_DSeniorKeysPage::initTestCase()
{
    initVorlanResources();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_dir.isValid());
}

// The static counter gives each test and each data row its own folder, e.g. the third run writes
// keys3/SeniorKeyConfig.xml, so no test inherits a file another test damaged.
void tst_DSeniorKeysPage::init()
{
    static int n = 0;
    m_path = QFile::encodeName(m_dir.filePath(QString("keys%1/SeniorKeyConfig.xml").arg(++n)));
    QDir().mkpath(QFileInfo(QString::fromLocal8Bit(m_path)).path());
    // The file and then its parent node must exist before any record can be added.
    QVERIFY(CVorlanXML_SeniorKey_CreateXMLFile(m_path.constData()));
    QVERIFY(CVorlanXML_SeniorKey_CreateProFileXmlParentNode(m_path.constData()));
    // Set before openEditor so the new editor reads this file.
    DDataManager::instance()->setSeniorKeyXmlPath(m_path.constData());
}

void tst_DSeniorKeysPage::cleanup()
{
    delete m_editor;
    // Tips may go away only after deferred deletion, so this waits instead of checking once.
    QTRY_VERIFY(tips().isEmpty());
}

DSeniorKeysPage *tst_DSeniorKeysPage::openEditor()
{
    m_editor = new DSeniorKeysPage;
    m_editor->show();
    // The key picker is waited for up to 5 s, since pick searches its keys; a timeout returns null
    // so QVERIFY(openEditor()) fails the test.
    if (!QTest::qWaitForWindowExposed(m_editor)
        || !QTest::qWaitFor([this] { return m_editor->findChild<DAllKeysShowPage *>() != nullptr; }, 5000))
        return nullptr;
    return m_editor;
}

// Type 1 is DKS, 2 MT and 3 TGL, as the row labels "DKS1" and "MT1" and the page_TGL page show
// below.
void tst_DSeniorKeysPage::addRecord(int id, int type)
{
    std::list<SeniorKeyInfoStu> none;
    // An empty list of existing records is passed, so the record has its default values; the id is
    // then set by hand.
    SeniorKeyInfoStu record = SeniorKeyRecord::newRecord(none, type);
    record.id = id;
    QVERIFY(CVorlanXML_SeniorKey_AddInfoItem(m_path.constData(), type, record));
}

// A read that fails leaves the list empty and gives an empty map; with duplicate ids the last
// record wins.
QMap<int, SeniorKeyInfoStu> tst_DSeniorKeysPage::stored() const
{
    std::list<SeniorKeyInfoStu> records;
    CVorlanXML_SeniorKey_SelectAllInfoItem(m_path.constData(), &records);
    QMap<int, SeniorKeyInfoStu> byId;
    for (const SeniorKeyInfoStu &record : records)
        byId.insert(record.id, record);
    return byId;
}

// An unreadable file gives an empty array; comparing bytes before and after proves that nothing
// was written.
QByteArray tst_DSeniorKeysPage::fileBytes() const
{
    QFile file(QString::fromLocal8Bit(m_path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_DSeniorKeysPage::pick(int code)
{
    for (DAllKeysItemKey *key : m_editor->findChildren<DAllKeysItemKey *>()) {
        if (key->getKeyDec() == code) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    // Reached only when no picker key has that decimal code.
    QFAIL(qPrintable(QString("no key %1 in the picker").arg(code)));
}

void tst_DSeniorKeysPage::click(const char *name)
{
    auto *button = child<QAbstractButton>(m_editor, name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_DSeniorKeysPage::emptyListThenCreatedKeysOfBothKinds()
{
    QVERIFY(openEditor());
    QCOMPARE(pageOf(m_editor, "stackedWidget_Left"), QString("page_EmptyTipAll"));
    QCOMPARE(child<QLabel>(m_editor, "label_TipInfo")->text(), QString("Senior keys is empty"));
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("0/40"));
    // The designed size, within the test screen's 800x600.
    QCOMPARE(m_editor->size(), QSize(930, 590).boundedTo(QGuiApplication::primaryScreen()->availableSize()));
    // A new record holds 150 ms; the hold slider below counts in tens of milliseconds.
    QCOMPARE(child<QLabel>(m_editor, "label_HoldDuration")->text(), QString("150ms"));

    // With no kind chosen yet the new key is DKS and gets id 1.
    click("pushButton_NewCreate");
    QCOMPARE(m_editor->findChild<CbNotice *>()->text(), QString("Create senior keys successful"));
    QCOMPARE(stored().keys(), QList<int>{1});
    QCOMPARE(pageOf(m_editor, "stackedWidget_Left"), QString("page_SeniorKesOperate"));
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_DKS"));
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("1/40"));
    QCOMPARE(m_editor->seniorKeyRows().size(), 1);
    // The row label is the kind followed by the id.
    QCOMPARE(child<QLabel>(m_editor->seniorKeyRows().first(), "label_Type")->text(), QString("DKS1"));
    for (const char *name : kSlotButtons)
        QCOMPARE(child<QToolButton>(m_editor, name)->text(), QString());
    // Default travel of a new DKS record in tenths of a millimetre: 15, 36, 36, 15.
    const QStringList travel{"1.5mm", "3.6mm", "3.6mm", "1.5mm"};
    const char *labels[] = {"label_Stroke01", "label_Stroke02", "label_Stroke03", "label_Stroke04"};
    for (int i = 0; i < 4; ++i) {
        QLabel *label = child<QLabel>(m_editor, labels[i]);
        QCOMPARE(plain(label), travel[i]);
        // The first and last are links that open the pop-up; the middle two plain text.
        QCOMPARE(label->text().contains("<a href="), i == 0 || i == 3);
    }

    // The kind buttons choose only the next creation.
    click("radioButton_MT");
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_DKS"));
    click("pushButton_NewCreate");
    // The second creation takes id 2 and the MT kind chosen just before.
    QCOMPARE(stored().value(2).type, 2);
    QCOMPARE(SeniorKeyRecord::fieldText(stored().value(2).name), QString("MT2"));
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_MT"));
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("2/40"));
    // A new MT key opens with the hold-key button checked.
    QVERIFY(child<QToolButton>(m_editor, "toolButton_HoldKey")->isChecked());
    click("radioButton_DKS");
    click("pushButton_NewCreate");
    // Visibility may lag the creation, so it is polled.
    QTRY_VERIFY(m_editor->findChild<DDksShowWidget *>()->isVisible());
}

void tst_DSeniorKeysPage::keyEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("combination");
    // Key codes picked in order; 0 clicks the second key slot.
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QStringList>("storedKeys");
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<int>("tglSet");

    // Without combination mode a modifier code is stored as the bare code 225.
    QTest::newRow("single key") << 1 << false << QList<int>{225} << QStringList{"225", ""} << QStringList{"L_Shift", ""}
                                << 0;
    // In combination mode 224 alone is stored as 1 and together with 225 as 3; 226 finds no room
    // and the ordinary key 4 follows after the comma.
    QTest::newRow("two modifiers, third ignored") << 1 << true << QList<int>{224, 225, 226, 4} << QStringList{"3,4", ""}
                                                  << QStringList{"L_CTRL+L_SHIFT+A", ""} << 0;
    // Picking the same modifier twice leaves the value at 1.
    QTest::newRow("repeated modifier") << 1 << true << QList<int>{224, 224, 4} << QStringList{"1,4", ""}
                                       << QStringList{"L_CTRL+A", ""} << 0;
    // In combination mode an ordinary key with no modifier before it stores nothing.
    QTest::newRow("ordinary key alone") << 1 << true << QList<int>{4} << QStringList{"", ""} << QStringList{"", ""}
                                        << 0;
    // After L_CTRL in slot 1, choosing slot 2 and then A stores "1,4" in key2 only, while slot 1
    // still shows L_CTRL.
    QTest::newRow("combination moves with the slot")
        << 1 << true << QList<int>{224, 0, 4} << QStringList{"", "1,4"} << QStringList{"L_CTRL", "L_CTRL+A"} << 0;
    // A TGL key stores the plain code and sets tglSet to 1.
    QTest::newRow("TGL key") << 3 << false << QList<int>{4} << QStringList{"4", ""} << QStringList{"A", ""} << 1;
    // The slot caption must show a key name containing "&" as it reads.
    QTest::newRow("caption with an ampersand")
        << 1 << true << QList<int>{224, 36} << QStringList{"1,36", ""} << QStringList{"L_CTRL+7&", ""} << 0;
}

void tst_DSeniorKeysPage::keyEntry()
{
    QFETCH(int, type);
    QFETCH(bool, combination);
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, storedKeys);
    QFETCH(QStringList, slotTexts);
    QFETCH(int, tglSet);

    addRecord(1, type);
    QVERIFY(openEditor());
    // The combination radio button must be set before the first pick.
    if (combination)
        click("radioButton_CombinationKeys");
    for (int code : picks) {
        if (code == 0)
            click("toolButton_SeniorKey02");
        else
            pick(code);
    }
    const SeniorKeyInfoStu key = stored().value(1);
    QCOMPARE(QStringList({SeniorKeyRecord::fieldText(key.key1), SeniorKeyRecord::fieldText(key.key2)}), storedKeys);
    QCOMPARE(key.tglSet, tglSet);
    const auto drawn = [this](const char *name) { return drawnButtonText(child<QToolButton>(m_editor, name)->text()); };
    // A TGL key has a single button, so its second expected text is always empty.
    const QStringList shown = type == 3 ? QStringList{drawn("toolButton_TglKey"), ""}
                                        : QStringList{drawn(kSlotButtons[0]), drawn(kSlotButtons[1])};
    QCOMPARE(shown, slotTexts);
}

void tst_DSeniorKeysPage::rightClickClearsTheTglKey()
{
    addRecord(1, 3);
    QVERIFY(openEditor());
    pick(4);
    // The list row mirrors key1 in label_SeniorKey01.
    QCOMPARE(child<QLabel>(m_editor->seniorKeyRows().first(), "label_SeniorKey01")->text(), QString("A"));

    // A right press away from the slots does nothing.
    QTest::mousePress(m_editor, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(stored().value(1).tglSet, 1);

    auto *tglKey = child<QToolButton>(m_editor, "toolButton_TglKey");
    // The slot is entered first, as a real cursor would be, before the right press and release
    // that clear it.
    hover(tglKey, QEvent::Enter);
    QTest::mousePress(tglKey, Qt::RightButton);
    QTest::mouseRelease(tglKey, Qt::RightButton);
    QCOMPARE(SeniorKeyRecord::fieldText(stored().value(1).key1), QString());
    QCOMPARE(stored().value(1).tglSet, 0);
    QCOMPARE(tglKey->text(), QString());
    QCOMPARE(child<QLabel>(m_editor->seniorKeyRows().first(), "label_SeniorKey01")->text(), QString());
}

void tst_DSeniorKeysPage::fortyKeysAndDeletions()
{
    for (int id = 1; id <= 40; ++id)
        addRecord(id, id % 3 + 1);
    QVERIFY(openEditor());
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("40/40"));
    const QByteArray before = fileBytes();
    click("pushButton_NewCreate");
    QCOMPARE(m_editor->findChild<CbNotice *>()->text(), QString("The number of senior keys has reached the maximum"));
    // At 40 keys creation is refused before anything is written, so the file bytes stay the same.
    QCOMPARE(fileBytes(), before);

    // Deleting the selected key selects the smallest id left.
    QCOMPARE(child<QLabel>(m_editor->seniorKeyRows().first(), "label_Type")->text(), QString("MT1"));
    QTest::mouseClick(child<QPushButton>(m_editor->seniorKeyRows().first(), "pushButton_DeleteEvent"), Qt::LeftButton);
    QCOMPARE(m_editor->findChild<CbNotice *>()->text(), QString("Delete senior keys successful"));
    QCOMPARE(stored().size(), 39);
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("39/40"));
    // Key 1 removed, key 2 is selected, and it is TGL.
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_TGL"));

    // Deleting another key keeps the selection, shown afresh from its first slot.
    DSeniorKeyEventListItem *dks = m_editor->seniorKeyRows().at(1);
    QTest::mouseClick(dks, Qt::LeftButton);
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_DKS"));
    click("toolButton_SeniorKey03");
    // Row 2 is now key 4, so ids 2, 3 and 5 are left at the front.
    QTest::mouseClick(child<QPushButton>(m_editor->seniorKeyRows().at(2), "pushButton_DeleteEvent"), Qt::LeftButton);
    QCOMPARE(stored().keys().mid(0, 3), QList<int>({2, 3, 5}));
    QCOMPARE(pageOf(m_editor, "stackedWidget_2"), QString("page_DKS"));
    QVERIFY(child<QToolButton>(m_editor, "toolButton_SeniorKey01")->isChecked());
    // Picking after the reset writes key1 of key 3, the key still selected.
    pick(4);
    QCOMPARE(SeniorKeyRecord::fieldText(stored().value(3).key1), QString("4"));
}

void tst_DSeniorKeysPage::holdTimeSavedOnlyOnRelease()
{
    addRecord(1, 2);
    QVERIFY(openEditor());
    auto *slider = child<MySlider>(m_editor, "horizontalSlider_HoldDuration");
    QCOMPARE(slider->minimum(), 15);
    QCOMPARE(slider->maximum(), 100);
    // The slider counts in tens of milliseconds: 37 shows 370ms, and the range 15 to 100 covers
    // 150 to 1000 ms.
    slider->setValue(37);
    QCOMPARE(child<QLabel>(m_editor, "label_HoldDuration")->text(), QString("370ms"));
    // Dragging changes only the label; the file still holds 150.
    QCOMPARE(stored().value(1).holdMs, 150);
    // The signal is emitted by hand to end the drag, and only then is 370 stored.
    emit slider->sliderReleased();
    QCOMPARE(stored().value(1).holdMs, 370);
    QCOMPARE(child<QLabel>(m_editor, "label_HoldDuration")->text(), QString("370ms"));
}

void tst_DSeniorKeysPage::travelPopupSavesBothPointsOrNothing()
{
    addRecord(1, 1);
    addRecord(2, 1);
    QVERIFY(openEditor());
    auto *first = child<QLabel>(m_editor, "label_Stroke01");
    auto *last = child<QLabel>(m_editor, "label_Stroke04");

    // The signal is emitted as a click on the first travel link would emit it.
    emit first->linkActivated("Company|1.5mm|");
    QPointer<DStrokeConfigView> popup = m_editor->findChild<DStrokeConfigView *>();
    QVERIFY(popup);
    // The dimming overlay is a direct child named "widget", shown while the pop-up is open.
    QWidget *overlay = m_editor->findChild<QWidget *>("widget", Qt::FindDirectChildrenOnly);
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(popup->size(), QSize(460, 150));
    QCOMPARE(child<QLabel>(popup, "label_StrokeView")->text(), QString("1.5mm"));
    auto *slider = child<MySlider>(popup, "horizontalSlider_StrokeView");
    // Travel counts in tenths of a millimetre: 20 is 2.0mm.
    slider->setValue(20);
    emit slider->sliderReleased();
    const SeniorKeyInfoStu key = stored().value(1);
    // The first and last points are saved together; the middle two keep 36.
    QCOMPARE(QList<int>({key.travel[0], key.travel[1], key.travel[2], key.travel[3]}), QList<int>({20, 36, 36, 20}));
    QCOMPARE(plain(first), QString("2.0mm"));
    QCOMPARE(plain(last), QString("2.0mm"));
    QTest::mouseClick(child<QPushButton>(popup, "pushButton_Close"), Qt::LeftButton);
    QTRY_VERIFY(popup.isNull());
    QVERIFY(!overlay->isVisible());

    // The second key removed behind the editor's back: the store refuses, the editor and the pop-up
    // show the stored values and tell it; a pop-up closed without its button still lifts the overlay.
    QTest::mouseClick(m_editor->seniorKeyRows().at(1), Qt::LeftButton);
    emit last->linkActivated("Company|1.5mm|");
    popup = m_editor->findChild<DStrokeConfigView *>();
    QVERIFY(popup && overlay->isVisible());
    // Deletes key 2 (type 1, id 2) from the file, so the store refuses the next write.
    QVERIFY(CVorlanXML_SeniorKey_DeleteInfoItem(m_path.constData(), 1, 2));
    slider = child<MySlider>(popup, "horizontalSlider_StrokeView");
    slider->setValue(30);
    DailyLogCapture log;
    emit slider->sliderReleased();
    QCOMPARE(plain(first), QString("1.5mm"));
    QCOMPARE(child<QLabel>(popup, "label_StrokeView")->text(), QString("1.5mm"));
    // After the refusal the slider returns to the stored 15, that is 1.5mm.
    QCOMPARE(slider->value(), 15);
    auto *notice = m_editor->findChild<CbNotice *>();
    QCOMPARE(notice->text(), QString("Operate failed"));
    QTRY_VERIFY(notice->isVisible());
    // The editor's position is subtracted from the pop-up's geometry to bring it into the editor's
    // coordinates, where the notice's geometry lies.
    QVERIFY(!notice->geometry().intersects(popup->geometry().translated(-m_editor->pos())));
    QVERIFY(log.contains("Advanced key: could not store the travel of key 2 in " + QString::fromLocal8Bit(m_path)));
    popup->close();
    QTRY_VERIFY(popup.isNull());
    QVERIFY(!overlay->isVisible());
}

void tst_DSeniorKeysPage::refusedWritesAreToldAndNotShown()
{
    addRecord(1, 3);
    QVERIFY(openEditor());
    const QString path = QString::fromLocal8Bit(m_path);
    auto *notice = m_editor->findChild<CbNotice *>();
    DailyLogCapture log;

    // The key removed behind the editor's back: the store refuses its change.
    QVERIFY(CVorlanXML_SeniorKey_DeleteInfoItem(m_path.constData(), 3, 1));
    pick(4);
    QCOMPARE(child<QToolButton>(m_editor, "toolButton_TglKey")->text(), QString());
    QCOMPARE(child<QLabel>(m_editor->seniorKeyRows().first(), "label_SeniorKey01")->text(), QString());
    QCOMPARE(notice->text(), QString("Operate failed"));
    QTRY_VERIFY(notice->isVisible());
    QVERIFY(log.contains("Advanced key: could not store key 1 in " + path));

    // A folder where the file should be: neither a new key nor a deletion takes, even for root.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    // Hiding the notice first makes the QTRY prove that it was shown again.
    notice->hide();
    click("pushButton_NewCreate");
    QCOMPARE(notice->text(), QString("Operate failed"));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("1/40"));
    QVERIFY(log.contains("Advanced key: could not create a key of type 1 in " + path));

    notice->hide();
    QTest::mouseClick(child<QPushButton>(m_editor->seniorKeyRows().first(), "pushButton_DeleteEvent"), Qt::LeftButton);
    QCOMPARE(notice->text(), QString("Operate failed"));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(m_editor->seniorKeyRows().size(), 1);
    QVERIFY(log.contains("Advanced key: could not delete key 1 in " + path));
    // The folder staying empty shows that nothing was written inside it either.
    QVERIFY(QDir(path).isEmpty());
}

void tst_DSeniorKeysPage::everyClosePathSignalsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("create");
    // Each close path is run once after a plain edit and once after a creation.
    for (const char *how : {"button", "escape", "window"}) {
        QTest::newRow(qPrintable(QString("%1, edits only").arg(how))) << how << false;
        QTest::newRow(qPrintable(QString("%1, after a creation").arg(how))) << how << true;
    }
}

void tst_DSeniorKeysPage::everyClosePathSignalsOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, create);
    addRecord(1, 1);
    QVERIFY(openEditor());
    pick(4);
    if (create)
        click("pushButton_NewCreate");
    // The spies are attached after setup, so they count only what closing emits.
    QSignalSpy closed(m_editor.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
    QSignalSpy listChanged(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
    if (how == "button") {
        click("pushButton_Close");
    } else if (how == "escape") {
        QTest::keyClick(m_editor, Qt::Key_Escape);
    } else {
        // What the window manager's close button delivers to the window.
        QCloseEvent event;
        QCoreApplication::sendEvent(m_editor->windowHandle(), &event);
    }
    QCOMPARE(closed.size(), 1);
    // Closing reports a list change only when a key was created; the pick(4) edit alone does not
    // count.
    QCOMPARE(listChanged.size(), create ? 1 : 0);
    // The editor deletes itself after closing.
    QTRY_VERIFY(m_editor.isNull());
}

void tst_DSeniorKeysPage::windowSystemCloseLiftsTheMainWindowOverlay()
{
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The main window's slot is called by name, as a button would call it.
    QMetaObject::invokeMethod(&window, "onShowSeniorKeysPage");
    m_editor = window.findChild<DSeniorKeysPage *>();
    QVERIFY(m_editor);
    // The overlay is taken as the last direct child named "widget".
    QWidget *overlay = window.findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly).last();
    QVERIFY(overlay->isVisible());
    QCOMPARE(m_editor->windowModality(), Qt::WindowModal);
    QCloseEvent event;
    QCoreApplication::sendEvent(m_editor->windowHandle(), &event);
    // Checked without waiting: the overlay is lifted while the close event is handled.
    QVERIFY(!overlay->isVisible());
    QTRY_VERIFY(m_editor.isNull());
}

void tst_DSeniorKeysPage::gridEditWithoutSelectedKeyWritesNothing()
{
    // The read fails: the DKS page and its grid stay on screen with nothing selected.
    QFile broken(QString::fromLocal8Bit(m_path));
    // Unparsable content makes the editor's first read fail.
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<not xml");
    broken.close();
    QVERIFY(openEditor());
    QCOMPARE(child<QLabel>(m_editor, "label_EventTotalNum")->text(), QString("0/40"));
    // Even with the read failing, the operate page is shown instead of the empty-list tip.
    QCOMPARE(pageOf(m_editor, "stackedWidget_Left"), QString("page_SeniorKesOperate"));

    // A file that holds a key with id 0 by now must not receive a blank record from the grid.
    QVERIFY(QFile::remove(QString::fromLocal8Bit(m_path)));
    QVERIFY(CVorlanXML_SeniorKey_CreateXMLFile(m_path.constData()));
    QVERIFY(CVorlanXML_SeniorKey_CreateProFileXmlParentNode(m_path.constData()));
    // The fresh file now holds a key with id 0, which a blank record could overwrite.
    addRecord(0, 1);
    const QByteArray before = fileBytes();
    auto *grid = m_editor->findChild<DDksShowWidget *>();
    QVERIFY(grid);
    QTRY_VERIFY(grid->isVisible());
    QSignalSpy edits(grid, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS);
    const QPoint node(20, 15);
    // The move comes before the click at the same point, as a real pointer's would.
    QMouseEvent move(QEvent::MouseMove, node, grid->mapToGlobal(node), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &move);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, node);
    // The grid still reports its edit once, yet the file bytes do not change.
    QCOMPARE(edits.size(), 1);
    QCOMPARE(fileBytes(), before);
    pick(4);
    QCOMPARE(fileBytes(), before);
}

void tst_DSeniorKeysPage::tipsFollowTheButtonAndDoNotPileUp()
{
    QVERIFY(openEditor());
    auto *mode = child<QToolButton>(m_editor, "toolButton_ExplainInfo");
    auto *kinds = child<QToolButton>(m_editor, "toolButton_ExplainInfo02");
    // 25 rounds of enter and leave on both buttons must leave at most one tip window.
    for (int i = 0; i < 25; ++i) {
        for (QToolButton *button : {kinds, mode}) {
            hover(button, QEvent::Enter);
            hover(button, QEvent::Leave);
        }
    }
    QVERIFY(tips().size() <= 1);

    hover(mode, QEvent::Enter);
    QCOMPARE(tips().size(), 1);
    ArrowWidget *tip = tips().first();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->size(), QSize(395, 320));
    QCOMPARE(tip->arrowPosition(), 353);
    const QPoint point = mode->mapToGlobal(QPoint(mode->width() / 2, mode->height()));
    // The tip's left edge is 360 px left of the button's bottom centre and its top 11 px below the
    // button's top edge, since point is at the button's bottom and the offset takes away its
    // height less 11.
    QCOMPARE(tip->pos(), point - QPoint(360, mode->height() - 11));
    QCOMPARE(tip->findChild<QLabel *>("label_KeyRecordExplain")->text().count('\n'), 1);
    // The explanation breaks its line once, with no space left before the break.
    QVERIFY(!tip->findChild<QLabel *>("label_KeyRecordExplain")->text().contains(" \n"));
    hover(mode, QEvent::Leave);
    QVERIFY(!tip->isVisible());

    hover(kinds, QEvent::Enter);
    tip = tips().first();
    QCOMPARE(tip->arrowPosition(), 193);
    const QPoint kindsPoint = kinds->mapToGlobal(QPoint(kinds->width() / 2, kinds->height()));
    // The kinds tip uses the same rule with a 200 px offset, matching its arrow at 193.
    QCOMPARE(tip->pos(), kindsPoint - QPoint(200, kinds->height() - 11));
    const QStringList lines = tip->findChild<QLabel *>("label_DksMtTglExplain")->text().split('\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(QStringList({lines[0], lines[2], lines[4]}), QStringList({"DKS:", "MT:", "TGL:"}));

    // No tip outlives the editor.
    delete m_editor;
    // Checked at once, without waiting: deleting the editor removes its tips with it.
    QVERIFY(tips().isEmpty());
}

// Below its keys, the key choice shows the window's panel: the same colour as with the list hidden.
void tst_DSeniorKeysPage::keyChoiceShowsThePanelBeneath()
{
    QVERIFY(openEditor());
    auto *list = child<QScrollArea>(m_editor, "scrollArea_3");
    const QWidget *viewport = list->viewport();
    // Probes 3 px inside the bottom-right corner of the key list's viewport, in editor
    // coordinates, where no key is drawn.
    const QPoint probe = viewport->mapTo(m_editor, QPoint(viewport->width() - 3, viewport->height() - 3));
    const QColor shown = m_editor->grab().toImage().pixelColor(probe);
    list->hide();
    const QColor beneath = m_editor->grab().toImage().pixelColor(probe);
    QCOMPARE(shown, beneath);
    // The colour must match the panel seen with the list hidden, and not be black.
    QVERIFY(beneath != QColor(Qt::black));
}

QTEST_MAIN(tst_DSeniorKeysPage)
#include "tst_DSeniorKeysPage.moc"
