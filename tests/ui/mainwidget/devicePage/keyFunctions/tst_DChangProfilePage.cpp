/*
 * Drives the profile switch page through DCustomKeysPage. Entry 10 of the function list shows the
 * page with function code 7, and each pick in its profile list stores a type 7 entry for key 41 in
 * profile 2 of the default layer file. init adds a third profile named Gaming, so the list holds
 * three profiles, and installs a fake hook backend before the tab exists. The tests check that any
 * pick stores and toasts, that a stored entry selects its profile on load without being rewritten,
 * and that a refused write puts the stored profile back in view.
 */
#include "app/DDataManager.h"
#include "platform/FakeKeyHookBackend.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

// The profile switch page, reached through the tab as the hidden function 10.
class tst_DChangProfilePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aPickOfAnyProfileStores();
    void storedProfileIsShown_data();
    void storedProfileIsShown();
    void refusedPickShowsTheStoredProfile();

private:
    void openPage();

    KeyPageFixture *m_fixture = nullptr;
    FakeKeyHookBackend *m_backend = nullptr;
    DCustomKeysPage *m_tab = nullptr;
    QComboBox *m_list = nullptr;
};

void tst_DChangProfilePage::init()
{
    m_fixture = new KeyPageFixture;
    // Creates profile 3, "Gaming"; the list then has three entries, and index 2 stands for it.
    CVorlanXML_CreateProFileXmlParentNode(m_fixture->path(KeyPageFixture::DefaultLayer).constData(), "3", "Gaming", 0);
    m_backend = new FakeKeyHookBackend;
    // Installed before the tab is built, so any hook the tab sets up goes to the fake.
    WindowsHookInterface::setBackend(m_backend);
    m_tab = new DCustomKeysPage;
    m_tab->setProfileIndex(2);
    m_tab->setProfileXmlPath(m_fixture->path(KeyPageFixture::DefaultLayer).constData());
    m_tab->initForDevice();
    m_list = m_tab->findChild<DChangProfilePage *>()->findChild<QComboBox *>("comboBox_Profile");
}

void tst_DChangProfilePage::cleanup()
{
    // The tab goes first, while the fake backend is still installed; the backend is uninstalled
    // before it is freed.
    delete m_tab;
    WindowsHookInterface::setBackend(nullptr);
    delete m_backend;
    delete m_fixture;
}

void tst_DChangProfilePage::openPage()
{
    // Key 41 becomes the current key, so the page writes key 41's entry.
    DDataManager::instance()->setCurrentKey(41, "Esc");
    // List index 10 opens the profile switch page, which the tab reports as function code 7.
    m_tab->onCurIndexChanged_Key(10);
    QCOMPARE(m_tab->functionCode(), 7);
}

void tst_DChangProfilePage::aPickOfAnyProfileStores()
{
    QSignalSpy tips(m_tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    openPage();
    QCOMPARE(m_list->count(), 3);
    // Nothing stored: nothing shown chosen, and the first entry stores when picked.
    QCOMPARE(m_list->currentIndex(), -1);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString());
    // The stored value is the list index plus one: index 0 stores 7:1 and index 2 stores 7:3.
    m_list->setCurrentIndex(0);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("7:1"));
    m_list->setCurrentIndex(2);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("7:3"));
    // Back to the first: stored as well (also the key's own profile).
    m_list->setCurrentIndex(1);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("7:2"));
    // There is one toast per stored pick, three in all, and the last one is a success.
    QCOMPARE(tips.size(), 3);
    QCOMPARE(tips.at(2).at(0).toString(), QString("Operate successful"));
    QVERIFY(m_tab->findChild<DChangProfilePage *>()->findChild<QLabel *>("label_2")->text() == "Assign Profile");
}

void tst_DChangProfilePage::storedProfileIsShown_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    // A type 7 entry with value 3 selects Gaming. Value 8 matches no listed profile, and type 6 or
    // no entry at all selects nothing, which leaves the combo text empty.
    QTest::newRow("profile 3") << QByteArray("7") << QByteArray("3") << "Gaming";
    QTest::newRow("profile no longer listed") << QByteArray("7") << QByteArray("8") << "";
    QTest::newRow("entry of another type") << QByteArray("6") << QByteArray("3") << "";
    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << "";
}

void tst_DChangProfilePage::storedProfileIsShown()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    if (!type.isEmpty())
        m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, type.constData(), value);
    openPage();
    QCOMPARE(m_list->currentText(), shown);
    const QString stored = type.isEmpty() ? QString() : QString("%1:%2").arg(type, value);
    // Loading only shows the entry; what was stored before openPage is still there, unchanged.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), stored);
}

void tst_DChangProfilePage::refusedPickShowsTheStoredProfile()
{
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "7", "3");
    openPage();
    QCOMPARE(m_list->currentText(), QString("Gaming"));
    QSignalSpy tips(m_tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    const DailyLogCapture log;
    // With StoreWriteFault(1), the write for the following pick fails.
    const StoreWriteFault full(1);
    m_list->setCurrentIndex(0);
    // The list goes back to Gaming, the profile still stored, instead of showing the refused pick.
    QCOMPARE(m_list->currentText(), QString("Gaming"));
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("7:3"));
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first().first().toString(), QString("Operate failed"));
    // The failure is logged with the key, the profile and the full layer file path.
    QVERIFY(log.contains("Key operation: could not store key 41 in profile 2 of "
                         + QString::fromLocal8Bit(m_fixture->path(KeyPageFixture::DefaultLayer))));
}

QTEST_MAIN(tst_DChangProfilePage)
#include "tst_DChangProfilePage.moc"
