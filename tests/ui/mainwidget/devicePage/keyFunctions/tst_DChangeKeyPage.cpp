/*
 * Tests the Remap page on its own. With key 41 current, each pick from the on-screen keyboard or
 * from a captured key is stored at once as a type 0 entry in profile 2 of the default layer. The
 * page then reports the key to redraw, followed by the save. m_reports records those two signals
 * in order, so a test can see both what was reported and that nothing was. Other tests cover a
 * profile file that cannot be written, codes outside the key table, loading what is stored, the
 * press-mode choice on magnetic keyboards, and the capture pop-up, whose opening and closing emit
 * sigMesgStartOrStopHook with true and then false.
 */
#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangeKeyPage.h"
#include "widgets/DSoftKeyboardPage.h"
#include "widgets/DVirtualKeyboardTool.h"
#include "widgets/SoftKeyboardButCustom.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <list>
#include <string>

// The Remap page: picks stored at once into the current profile, the read, the capture pop-up.
class tst_DChangeKeyPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pickStoresRemapThenReports();
    void everyPickStoresAgain();
    void pickTheFileCannotTakeReportsNothing_data();
    void pickTheFileCannotTakeReportsNothing();
    void unknownKeyStoresNothing_data();
    void unknownKeyStoresNothing();
    void pickReplacesEntryOfAnotherType();
    void loadShowsOnlyStoredRemap_data();
    void loadShowsOnlyStoredRemap();
    void pressChoiceGoneAfterDeviceSetup();
    void popupOpensOnceAndClosesOnPressElsewhere();
    void popupClosesWhenPageHides();

private:
    void clickOnScreenKey(int keyDec);

    KeyPageFixture *m_fixture = nullptr;
    DChangeKeyPage *m_page = nullptr;
    QStringList m_reports;
};

void tst_DChangeKeyPage::init()
{
    m_fixture = new KeyPageFixture;
    m_page = new DChangeKeyPage;
    m_reports.clear();
    connect(m_page, &DChangeKeyPage::sigShoudUpdateKeyboard, this,
            [this](int keyDec) { m_reports << QString("update %1").arg(keyDec); });
    connect(m_page, &DChangeKeyPage::sigCustomKeyInfoSaveSuccessful, this, [this] { m_reports << "saved"; });
    // Key 41, "Esc", is the key every pick is stored for.
    DDataManager::instance()->setCurrentKey(41, "Esc");
}

void tst_DChangeKeyPage::cleanup()
{
    delete m_page;
    delete m_fixture;
}

void tst_DChangeKeyPage::clickOnScreenKey(int keyDec)
{
    // Looks up the on-screen key button by its key code; a missing button fails the test with the
    // code in the message.
    SoftKeyboardButCustom *key = m_page->keyboard()->keyboardPage()->keyButtons().value(keyDec);
    QVERIFY2(key, qPrintable(QString("no on-screen key %1").arg(keyDec)));
    key->click();
}

void tst_DChangeKeyPage::pickStoresRemapThenReports()
{
    m_page->loadCurrentKeyInfo();
    clickOnScreenKey(4);
    const KeyOperateInfo info = m_fixture->entry(KeyPageFixture::DefaultLayer, 2, 41);
    // The stored entry is type 0, count 1, mode 1, and its value is the picked key code 4.
    QCOMPARE(QByteArray(info.operateType), QByteArray("0"));
    QCOMPARE(QByteArray(info.count), QByteArray("1"));
    QCOMPARE(QByteArray(info.mode), QByteArray("1"));
    QCOMPARE(QByteArray(info.value), QByteArray("4"));
    // The redraw for key 41 is reported before the save.
    QCOMPARE(m_reports, QStringList({"update 41", "saved"}));
    QCOMPARE(m_page->field()->text(), QString("A"));
    // Profile 1 of the same file stays without an entry; only the current profile is written.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 1, 41), QString());
}

void tst_DChangeKeyPage::everyPickStoresAgain()
{
    m_page->loadCurrentKeyInfo();
    clickOnScreenKey(4);
    clickOnScreenKey(4);
    // The same key picked again, by click or by capture, still stores and reports each time, which
    // makes three saves.
    m_page->takeCapturedKey(4);
    QCOMPARE(m_reports.count("saved"), 3);
    clickOnScreenKey(5);
    QCOMPARE(m_reports.count("saved"), 4);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:5"));
}

void tst_DChangeKeyPage::pickTheFileCannotTakeReportsNothing_data()
{
    // Places the store can neither read nor replace, whoever runs the test (root included).
    QTest::addColumn<QString>("place");
    QTest::newRow("folder where the file should be") << "folder";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("not an XML file") << "garbage";
}

void tst_DChangeKeyPage::pickTheFileCannotTakeReportsNothing()
{
    QFETCH(QString, place);
    QString path = QString::fromLocal8Bit(m_fixture->path(KeyPageFixture::DefaultLayer));
    QVERIFY(QFile::remove(path));
    // A directory at the file's path cannot be opened as a file.
    if (place == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (place == "missing") {
        // Points into a folder that does not exist, so there is no file to read.
        path = QFileInfo(path).path() + "/missing/" + QFileInfo(path).fileName();
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Unfinished XML that cannot be parsed as a profile file.
        file.write("<no profiles");
    }
    // Takes a snapshot of what is at the path: a folder's entries followed by a slash, a file's
    // bytes, or "missing". Comparing the snapshots before and after shows that nothing was
    // written.
    const auto state = [&path] {
        const QFileInfo info(path);
        if (info.isDir())
            return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ') + "/";
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString("missing");
    };
    const QString before = state();
    // The failure log below names this path, so the pick is stored through DDataManager's current
    // profile path rather than the fixture's file.
    DDataManager::instance()->setCurrentProfileXmlPath(path.toLocal8Bit().constData());

    m_page->loadCurrentKeyInfo();
    DailyLogCapture log;
    clickOnScreenKey(4);
    // A pick that is not stored emits neither the redraw nor the save.
    QVERIFY(m_reports.isEmpty());
    QCOMPARE(state(), before);
    // The log names key 41, profile 2 and the path that was tried.
    QVERIFY(log.contains("Key operation: could not store key 41 in profile 2 of " + path));
}

void tst_DChangeKeyPage::unknownKeyStoresNothing_data()
{
    QTest::addColumn<int>("keyDec");
    // -1 stands for no key, and 4242 is a code that is not in the key table.
    QTest::newRow("no key") << -1;
    QTest::newRow("not in the key table") << 4242;
}

void tst_DChangeKeyPage::unknownKeyStoresNothing()
{
    QFETCH(int, keyDec);
    m_page->loadCurrentKeyInfo();
    // Both entry points, capture and on-screen click, get the bad code, and neither one stores or
    // reports.
    m_page->takeCapturedKey(keyDec);
    m_page->onSoftKeyboardClicked_VirtualKB(keyDec);
    QVERIFY(m_reports.isEmpty());
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString());
}

void tst_DChangeKeyPage::pickReplacesEntryOfAnotherType()
{
    // Key 41 already holds a type 5 entry.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "5", "0");
    m_page->loadCurrentKeyInfo();
    // An entry of another type shows as an empty field, with the prompt as placeholder text.
    QCOMPARE(m_page->field()->text(), QString());
    QCOMPARE(m_page->field()->placeholderText(), QString("Remap with key?"));
    m_page->takeCapturedKey(29);
    // Capturing 29 overwrites the type 5 entry in place; profile 2 still lists a single key, so no
    // second entry was added.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:29"));
    std::list<std::string> keys;
    CVorlanXML_ProFileKeyInfoSelectAll(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", &keys);
    QCOMPARE(keys.size(), size_t(1));
}

void tst_DChangeKeyPage::loadShowsOnlyStoredRemap_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("remap to A") << 2 << QByteArray("0") << QByteArray("4") << "A";
    QTest::newRow("remap to a longer name") << 2 << QByteArray("0") << QByteArray("40") << "Enter";
    QTest::newRow("target not in the key table") << 2 << QByteArray("0") << QByteArray("4242") << "";
    QTest::newRow("another type") << 2 << QByteArray("3") << QByteArray("4") << "";
    QTest::newRow("another profile") << 1 << QByteArray("0") << QByteArray("4") << "";
}

void tst_DChangeKeyPage::loadShowsOnlyStoredRemap()
{
    QFETCH(int, profile);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    m_page->loadCurrentKeyInfo();
    // This pick is the one save that is expected at the end.
    m_page->takeCapturedKey(5);
    QCOMPARE(m_page->field()->text(), QString("B"));
    // The pick above is replaced by what the next load reads.
    CVorlanXML_DeleteProFileMacroWithKeyInfoItem(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", "41",
                                                 "");
    // The data row's entry then takes its place, in profile 1 or 2.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, profile, 41, type.constData(), value);
    m_page->loadCurrentKeyInfo();
    // Only a type 0 entry in profile 2 whose target is in the key table shows a name: 4 shows A
    // and 40 shows Enter, while the other rows show nothing.
    QCOMPARE(m_page->field()->text(), shown);
    // Showing a stored remap stores nothing.
    QCOMPARE(m_reports.count("saved"), 1);
}

void tst_DChangeKeyPage::pressChoiceGoneAfterDeviceSetup()
{
    // A magnetic keyboard, with key 41 remapped to A in profile 1 of the magnetic layer.
    DDataManager::instance()->setMagneticKeyboard(true);
    m_fixture->setEntry(KeyPageFixture::MagneticLayer, 1, 41, "0", "4");
    auto *choice = m_page->findChild<QFrame *>("frame_Top2");
    auto *heavy = m_page->findChild<QRadioButton *>("radioButton_HeavyPress");
    QVERIFY(choice && heavy);

    // Before any device setup the entry of the magnetic layer shows under Heavy Press.
    m_page->loadCurrentKeyInfo();
    QVERIFY(choice->isVisibleTo(m_page));
    QVERIFY(heavy->isChecked());
    QCOMPARE(m_page->field()->text(), QString("A"));

    // Once setPressModeSelectVisible has run, with true or with false, the press choice stays
    // hidden, Heavy Press is unchecked and the magnetic entry is no longer shown.
    for (bool visible : {true, false}) {
        m_page->setPressModeSelectVisible(visible);
        m_page->loadCurrentKeyInfo();
        QVERIFY(!choice->isVisibleTo(m_page));
        QVERIFY(!heavy->isChecked());
        QCOMPARE(m_page->field()->text(), QString());
        m_page->takeCapturedKey(5);
        // The pick goes to profile 2 of the default layer, and the magnetic layer's 0:4 entry is
        // left as it was.
        QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:5"));
        QCOMPARE(m_fixture->entryText(KeyPageFixture::MagneticLayer, 1, 41), QString("0:4"));
        // Removing the entry lets the next pass start from an empty default layer entry.
        CVorlanXML_DeleteProFileMacroWithKeyInfoItem(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2",
                                                     "41", "");
    }
}

void tst_DChangeKeyPage::popupOpensOnceAndClosesOnPressElsewhere()
{
    QWidget window;
    // The page sits in a shown window, so the focus-in, the visibility checks and the press on a
    // sibling widget act on real widgets.
    m_page->setParent(&window);
    QWidget elsewhere(&window);
    window.show();
    m_page->loadCurrentKeyInfo();
    QSignalSpy hook(m_page, &DChangeKeyPage::sigMesgStartOrStopHook);

    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(m_page->field(), &focusIn);
    QCOMPARE(hook.size(), 1);
    QCOMPARE(hook.at(0).at(0).toBool(), true);
    QVERIFY(m_page->isPopupOpen());
    QVERIFY(m_page->keyboard()->isVisible());
    // A second focus-in while the pop-up is open does not start the hook again.
    QApplication::sendEvent(m_page->field(), &focusIn);
    QCOMPARE(hook.size(), 1);

    // A press on the pop-up's own keyboard keeps it open.
    QTest::mousePress(m_page->keyboard(), Qt::LeftButton);
    QVERIFY(m_page->isPopupOpen());

    // A press on another widget of the window closes the pop-up and stops the hook, and it stores
    // nothing.
    QTest::mousePress(&elsewhere, Qt::LeftButton);
    QCOMPARE(hook.size(), 2);
    QCOMPARE(hook.at(1).at(0).toBool(), false);
    QVERIFY(!m_page->isPopupOpen());
    QVERIFY(!m_page->keyboard()->isVisible());
    QVERIFY(m_reports.isEmpty());

    // Detached so the window's destructor does not delete the page, which cleanup deletes.
    m_page->setParent(nullptr);
}

void tst_DChangeKeyPage::popupClosesWhenPageHides()
{
    m_page->show();
    m_page->loadCurrentKeyInfo();
    QSignalSpy hook(m_page, &DChangeKeyPage::sigMesgStartOrStopHook);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(m_page->field(), &focusIn);
    QVERIFY(m_page->isPopupOpen());
    // Hiding the page closes the open pop-up and emits the stop.
    m_page->hide();
    QCOMPARE(hook.size(), 2);
    QCOMPARE(hook.at(1).at(0).toBool(), false);
    QVERIFY(!m_page->isPopupOpen());
}

QTEST_MAIN(tst_DChangeKeyPage)
#include "tst_DChangeKeyPage.moc"
