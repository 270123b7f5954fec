/*
 * Tests DSeniorKeysBindingPage, whose list shows the advanced keys from the senior-key file sorted
 * by id and stores a pick as key 41's entry of type "40" with the id as its value. init adds four
 * keys out of id order, two of them named "MT2", so tests can tell sorting and a match by id from
 * a match by name. Loading only selects the entry that matches the stored id; activation writes; a
 * refused write keeps the old choice. The tests also reload the list through DCustomKeysPage when
 * the list-changed signal arrives, and check the open popup's colours against the theme.
 */
#include "app/DDataManager.h"
#include "platform/FakeKeyHookBackend.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/MacroFileFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DSeniorKeysBindingPage.h"
#include "widgets/ThemeColorText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

// The advanced-key binding page: the list by id, what a load shows, what a pick stores.
class tst_DSeniorKeysBindingPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listIsByIdAndAPickStores();
    void storedIdIsShown_data();
    void storedIdIsShown();
    void noAdvancedKeysNothingToStore();
    void refusedPickShowsTheStoredKey();
    void tabReloadsAChangedList();
    void openListHasThemeColours();

private:
    KeyPageFixture *m_fixture = nullptr;
    MacroFileFixture *m_files = nullptr;
    DSeniorKeysBindingPage *m_page = nullptr;
    QComboBox *m_list = nullptr;
};

void tst_DSeniorKeysBindingPage::init()
{
    m_fixture = new KeyPageFixture;
    m_files = new MacroFileFixture;
    // Added in the order 5, 2, 9, 7, so a sorted list must reorder them.
    m_files->addSeniorKey(5, "DKS5");
    m_files->addSeniorKey(2, "MT2");
    m_files->addSeniorKey(9, "TGL9");
    m_files->addSeniorKey(7, "MT2");
    m_page = new DSeniorKeysBindingPage;
    m_list = m_page->findChild<QComboBox *>("comboBox_SeniorKeys");
    DDataManager::instance()->setCurrentKey(41, "Esc");
}

void tst_DSeniorKeysBindingPage::cleanup()
{
    delete m_page;
    delete m_files;
    delete m_fixture;
}

void tst_DSeniorKeysBindingPage::listIsByIdAndAPickStores()
{
    QSignalSpy saved(m_page, &DSeniorKeysBindingPage::sigCustomKeyInfoSaveSuccessful);
    m_page->loadCurrentKeyInfo();
    QStringList names;
    for (int item = 0; item < m_list->count(); ++item)
        names << m_list->itemText(item) + "=" + m_list->itemData(item).toString();
    // Each item is its name plus its id as item data, in ascending order of id.
    QCOMPARE(names, QStringList({"MT2=2", "DKS5=5", "MT2=7", "TGL9=9"}));
    // Nothing stored: nothing shown chosen, and a pick of the first item stores it.
    QCOMPARE(m_list->currentIndex(), -1);
    QCOMPARE(m_list->currentText(), QString());
    QCOMPARE(saved.size(), 0);
    // Entry 0 is id 2, stored as "40:2".
    emit m_list->activated(0);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("40:2"));
    // Changing the current index alone does not save; only the activation below does.
    m_list->setCurrentIndex(3);
    QCOMPARE(saved.size(), 1);
    emit m_list->activated(3);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("40:9"));
    QCOMPARE(saved.size(), 2);
}

void tst_DSeniorKeysBindingPage::storedIdIsShown_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("bound to 9") << QByteArray("40") << QByteArray("9") << 3;
    QTest::newRow("second of two names shows its own") << QByteArray("40") << QByteArray("7") << 2;
    // Id 4 has no listed key, so nothing is current.
    QTest::newRow("advanced key gone") << QByteArray("40") << QByteArray("4") << -1;
    // Type 6 is not an advanced-key entry, so a value that begins with an id selects nothing.
    QTest::newRow("text starting with an id") << QByteArray("6") << QByteArray("5 apples") << -1;
    // Only type 40 selects an item, so type 7 with value 5 shows nothing.
    QTest::newRow("profile switch to an id") << QByteArray("7") << QByteArray("5") << -1;
    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << -1;
}

void tst_DSeniorKeysBindingPage::storedIdIsShown()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(int, shown);
    if (!type.isEmpty())
        m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, type.constData(), value);
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_list->currentIndex(), shown);
    // Loading must leave the entry exactly as written, or absent.
    const QString stored = type.isEmpty() ? QString() : QString("%1:%2").arg(type, value);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), stored);
}

void tst_DSeniorKeysBindingPage::refusedPickShowsTheStoredKey()
{
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, "40", "9");
    m_page->loadCurrentKeyInfo();
    QCOMPARE(m_list->currentText(), QString("TGL9"));
    // Declared on DKeyFunctionPage, which the page emits it through.
    QSignalSpy refused(m_page, &DKeyFunctionPage::sigKeyOperateNotStored);
    QSignalSpy saved(m_page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    const DailyLogCapture log;
    const StoreWriteFault full(1);
    m_list->setCurrentIndex(1);
    emit m_list->activated(1);
    QCOMPARE(refused.size(), 1);
    QVERIFY(saved.isEmpty());
    // After the refused write the list returns to the stored key instead of keeping the pick.
    QCOMPARE(m_list->currentText(), QString("TGL9"));
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("40:9"));
    // The log records exactly one "could not store" line for key 41.
    QCOMPARE(
        log.messages().filter(QRegularExpression("^Key operation: could not store key 41 in profile \\d+ of ")).size(),
        1);
}

void tst_DSeniorKeysBindingPage::noAdvancedKeysNothingToStore()
{
    // Two cases: the empty fixture's own file, and a path to a file that does not exist.
    for (const QByteArray &path : {QByteArray(), QByteArray("/nonexistent/SeniorKeyConfig.xml")}) {
        MacroFileFixture empty;
        if (!path.isEmpty())
            DDataManager::instance()->setSeniorKeyXmlPath(path.constData());
        QSignalSpy saved(m_page, &DSeniorKeysBindingPage::sigCustomKeyInfoSaveSuccessful);
        m_page->loadCurrentKeyInfo();
        QCOMPARE(m_list->count(), 0);
        // Activating index 0 of an empty list must not store anything.
        emit m_list->activated(0);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString());
    }
}

void tst_DSeniorKeysBindingPage::tabReloadsAChangedList()
{
    FakeKeyHookBackend backend;
    // The hook backend is global, so it is set back to nullptr after the tab is destroyed.
    WindowsHookInterface::setBackend(&backend);
    DDataManager *data = DDataManager::instance();
    data->setMagneticKeyboard(true);
    {
        DCustomKeysPage tab;
        tab.setProfileIndex(2);
        tab.setProfileXmlPath(m_fixture->path(KeyPageFixture::DefaultLayer).constData());
        tab.initForDevice();
        auto *list = tab.findChild<DSeniorKeysBindingPage *>()->findChild<QComboBox *>("comboBox_SeniorKeys");
        // With function 40 shown, the list follows sigSeniorKeysListItemHaveChanged and grows from
        // 4 to 5.
        tab.onCurIndexChanged_Key(40);
        QCOMPARE(list->count(), 4);
        m_files->addSeniorKey(11, "DKS11");
        emit data->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(list->count(), 5);
        // Not reloaded while another function is shown.
        tab.onCurIndexChanged_Key(4);
        m_files->addSeniorKey(12, "DKS12");
        emit data->sigSeniorKeysListItemHaveChanged();
        QCOMPARE(list->count(), 5);
    }
    WindowsHookInterface::setBackend(nullptr);
}

// The open list has the theme's field background, not the style's near-white, as the page
// shows it: themed, then loaded.
void tst_DSeniorKeysBindingPage::openListHasThemeColours()
{
    DDataManager::instance()->loadTheme(0);
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_page->applyTheme();
    // Themed first, then loaded, the order in which the page is shown in use.
    m_page->loadCurrentKeyInfo();
    m_page->resize(600, 200);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_list->showPopup();
    QAbstractItemView *view = m_list->view();
    QTRY_VERIFY(view->isVisible());
    const QImage image = view->viewport()->grab().toImage();
    const QRect row = view->visualRect(m_list->model()->index(1, 0));
    // Sampled 4 pixels in from the row's right edge, so the colour is the row background rather
    // than text.
    const QColor pixel = image.pixelColor(row.right() - 4, row.center().y());
    const QColor field = opaqueThemeColor(theme.DeviceRightBgColor);
    // Each channel may differ by at most 3 from the opaque theme colour.
    QVERIFY2(qAbs(pixel.red() - field.red()) <= 3 && qAbs(pixel.green() - field.green()) <= 3
                 && qAbs(pixel.blue() - field.blue()) <= 3,
             qPrintable(pixel.name() + " instead of " + field.name()));
    m_list->hidePopup();
}

QTEST_MAIN(tst_DSeniorKeysBindingPage)
#include "tst_DSeniorKeysBindingPage.moc"
