/*
 * Checks that OK on DResetDefaultPage removes the current key's entry from profile 2 of the
 * default layer, and, used with DMacroCmdPage, when a profile's copy of a bound macro is made and
 * removed. The first binding of a macro makes the copy, later bindings leave it as it is, and
 * resetting the last key bound to it removes it. profileBytes reads the whole profile file so
 * tests can prove nothing was written. StoreWriteFault is used both to make store writes fail and
 * to count them, and DailyLogCapture collects the log that a failed write produces.
 */
#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/MacroFileFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DResetDefaultPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The Default page's OK, and with the macro page the life of a profile's bound macro copies.
class tst_DResetDefaultPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noKeySelectedReportsAndWritesNothing();
    void okRemovesTheEntryOfAKeyWithAnyName_data();
    void okRemovesTheEntryOfAKeyWithAnyName();
    void boundMacroCopyLivesWithTheKeysBoundToIt();
    void resetIsOneWriteAndAFailedOneKeepsKeyAndCopy();
    void firstBindingAndItsCopyAreOneWrite();

private:
    QByteArray profileBytes() const;
    // Makes keyCode current, using its decimal code as the key name, loads the reset page and
    // clicks OK.
    void pressDefault(int keyCode);
    // Makes keyCode current on the macro page and activates the list entry whose data is the macro
    // index, without checking the result.
    void chooseMacro(int keyCode, int macroIndex);
    // chooseMacro, then a check that the entry reads "1:<index>", for example "1:3" for macro 3.
    void bindMacro(int keyCode, int macroIndex);

    KeyPageFixture *m_fixture = nullptr;
    MacroFileFixture *m_macros = nullptr;
    DResetDefaultPage *m_page = nullptr;
    // A second page on the same profile, used to make the bindings that the reset page then
    // removes.
    DMacroCmdPage *m_macroPage = nullptr;
};

void tst_DResetDefaultPage::init()
{
    m_fixture = new KeyPageFixture;
    m_macros = new MacroFileFixture;
    m_page = new DResetDefaultPage;
    m_macroPage = new DMacroCmdPage;
}

void tst_DResetDefaultPage::cleanup()
{
    delete m_macroPage;
    delete m_page;
    delete m_macros;
    delete m_fixture;
}

QByteArray tst_DResetDefaultPage::profileBytes() const
{
    QFile file(QFile::decodeName(m_fixture->path(KeyPageFixture::DefaultLayer)));
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_DResetDefaultPage::pressDefault(int keyCode)
{
    DDataManager::instance()->setCurrentKey(keyCode, QString::number(keyCode));
    m_page->loadCurrentKeyInfo();
    QTest::mouseClick(m_page->findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
}

void tst_DResetDefaultPage::chooseMacro(int keyCode, int macroIndex)
{
    DDataManager::instance()->setCurrentKey(keyCode, QString::number(keyCode));
    m_macroPage->loadCurrentKeyInfo();
    auto *list = m_macroPage->findChild<QComboBox *>("comboBox_Macro");
    // List entries carry the macro index as string data, so findData needs "3", not 3.
    const int place = list->findData(QString::number(macroIndex));
    QVERIFY(place >= 0);
    list->setCurrentIndex(place);
    // The page stores on activated, not on a change of the current index, so both calls are made
    // just as a user pick would make them.
    emit list->activated(place);
}

void tst_DResetDefaultPage::bindMacro(int keyCode, int macroIndex)
{
    chooseMacro(keyCode, macroIndex);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, keyCode), QString("1:%1").arg(macroIndex));
}

void tst_DResetDefaultPage::noKeySelectedReportsAndWritesNothing()
{
    // An entry exists, so the missing write below comes from having no key, not from a missing
    // entry.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "0", "5");
    DDataManager::instance()->setCurrentKey(41, "Esc");
    m_page->loadCurrentKeyInfo();
    // clearPage drops the current key, and the name label reads "NULL".
    m_page->clearPage();
    QCOMPARE(m_page->findChild<QLabel *>("label_KeyName")->text(), QString("NULL"));
    const QByteArray before = profileBytes();
    QSignalSpy failed(m_page, &DResetDefaultPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy updated(m_page, &DResetDefaultPage::sigShoudUpdateKeyboard);
    QTest::mouseClick(m_page->findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
    QCOMPARE(failed.size(), 1);
    // The failure signal carries two arguments; with no key selected they are 10 and 0.
    QCOMPARE(failed.at(0), QList<QVariant>({10, 0}));
    QCOMPARE(updated.size(), 0);
    QCOMPARE(profileBytes(), before);
    // The Cancel button is hidden even before the page is shown.
    QVERIFY(!m_page->findChild<QPushButton *>("pushButton_Cancel")->isVisibleTo(m_page));
}

void tst_DResetDefaultPage::okRemovesTheEntryOfAKeyWithAnyName_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::newRow("Latin-1") << "Esc";
    QTest::newRow("not Latin-1") << QString::fromUtf8("\xe4\xb8\xad\xe2\x82\xac");
    QTest::newRow("no key name") << QString();
}

void tst_DResetDefaultPage::okRemovesTheEntryOfAKeyWithAnyName()
{
    QFETCH(QString, keyName);
    // The name is written as UTF-8, so a name that is not Latin-1 and an empty name both reach the
    // store.
    CVorlanXML_AddProFileMacroWithKeyInfoItem(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "2", "41",
                                              keyName.toUtf8().constData(), "0", "1", "1", "5");
    DDataManager::instance()->setCurrentKey(41, keyName);
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_page->findChild<QLabel *>("label_KeyName")->text(), keyName);
    QSignalSpy updated(m_page, &DResetDefaultPage::sigShoudUpdateKeyboard);
    QSignalSpy succeeded(m_page, &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful);
    auto *ok = m_page->findChild<QPushButton *>("pushButton_OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    // The entry is removed, whatever the key's name.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString());
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).toInt(), 41);
    QCOMPARE(succeeded.size(), 1);

    // A second OK finds nothing, writes nothing and reports again; the page keeps its key.
    const QByteArray before = profileBytes();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(profileBytes(), before);
    QCOMPARE(updated.size(), 2);
    QCOMPARE(succeeded.size(), 2);
    QCOMPARE(m_page->findChild<QLabel *>("label_KeyName")->text(), keyName);
}

void tst_DResetDefaultPage::boundMacroCopyLivesWithTheKeysBoundToIt()
{
    const QByteArray profile = m_fixture->path(KeyPageFixture::DefaultLayer);
    m_macros->setMacro(2, "Second", {5});
    m_macros->setMacro(3, "Third", {6});

    // The first key bound to macro 3 makes the copy with the macro's events.
    bindMacro(4, 3);
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 3), QStringList({"6:down", "6:up"}));
    // Only in the profile the page works on.
    QVERIFY(!MacroFileFixture::hasCopy(profile, 1, 3));

    // The macro changes; a second key bound to it leaves the copy as it is.
    m_macros->setMacro(3, "Third", {7});
    bindMacro(5, 3);
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 3), QStringList({"6:down", "6:up"}));

    // The copy goes with the last key bound to the macro.
    pressDefault(4);
    // Key 4's entry is gone, but key 5 still uses macro 3, so the copy remains.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 4), QString());
    QVERIFY(MacroFileFixture::hasCopy(profile, 2, 3));
    pressDefault(5);
    // Key 5 was the last key bound to macro 3, so resetting it removes the copy.
    QVERIFY(!MacroFileFixture::hasCopy(profile, 2, 3));

    // Moving the only key of macro 2 to macro 3 makes copy 3 and keeps copy 2.
    bindMacro(30, 2);
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 2), QStringList({"5:down", "5:up"}));
    // Rebinding key 30 makes copy 3 from the macro's current events (7, changed above), while copy
    // 2 is kept.
    bindMacro(30, 3);
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 3), QStringList({"7:down", "7:up"}));
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 2), QStringList({"5:down", "5:up"}));

    // A key remapped to key code 3 is no macro key: its reset leaves copy 3 alone.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "0", "3");
    pressDefault(41);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString());
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 3), QStringList({"7:down", "7:up"}));
}

void tst_DResetDefaultPage::resetIsOneWriteAndAFailedOneKeepsKeyAndCopy()
{
    const QByteArray profile = m_fixture->path(KeyPageFixture::DefaultLayer);
    m_macros->setMacro(3, "Third", {6});
    bindMacro(4, 3);
    const QByteArray before = profileBytes();
    QSignalSpy failed(m_page, &DResetDefaultPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy updated(m_page, &DResetDefaultPage::sigShoudUpdateKeyboard);
    QSignalSpy succeeded(m_page, &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful);
    {
        // Both objects end with this block, so the write below is counted and the log is read
        // while the fault is active.
        const DailyLogCapture log;
        const StoreWriteFault full(1);
        pressDefault(4);
        // Removing the entry and the copy takes a single write attempt, which fails.
        QCOMPARE(full.writes(), 1);
        QVERIFY2(log.text().contains("Key operation: could not remove key 4 from profile 2 of " + profile),
                 qPrintable(log.text()));
    }
    QCOMPARE(profileBytes(), before);
    QCOMPARE(failed.size(), 1);
    // On a failed write the second argument is 1, not the 0 seen when no key is selected.
    QCOMPARE(failed.at(0), QList<QVariant>({10, 1}));
    QCOMPARE(updated.size(), 0);
    QCOMPARE(succeeded.size(), 0);

    // The entry and the copy go in one write.
    const StoreWriteFault counter(1000);
    pressDefault(4);
    // The entry and the macro copy are removed together in one write.
    QCOMPARE(counter.writes(), 1);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 4), QString());
    QVERIFY(!MacroFileFixture::hasCopy(profile, 2, 3));
    QCOMPARE(succeeded.size(), 1);
}

void tst_DResetDefaultPage::firstBindingAndItsCopyAreOneWrite()
{
    const QByteArray profile = m_fixture->path(KeyPageFixture::DefaultLayer);
    m_macros->setMacro(3, "Third", {6});
    const QByteArray before = profileBytes();
    QSignalSpy succeeded(m_macroPage, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
    {
        const StoreWriteFault full(1);
        // chooseMacro rather than bindMacro, since bindMacro's entry check would fail while the
        // write is refused.
        chooseMacro(4, 3);
        QCOMPARE(full.writes(), 1);
    }
    // Neither the key nor the copy: never a key bound without its copy.
    QCOMPARE(profileBytes(), before);
    QCOMPARE(succeeded.size(), 0);

    // With writes allowed, the binding and its copy take a single write between them.
    const StoreWriteFault counter(1000);
    bindMacro(4, 3);
    QCOMPARE(counter.writes(), 1);
    QCOMPARE(MacroFileFixture::copyCodes(profile, 2, 3), QStringList({"6:down", "6:up"}));
    QCOMPARE(succeeded.size(), 1);
}

QTEST_MAIN(tst_DResetDefaultPage)
#include "tst_DResetDefaultPage.moc"
