/*
 * Drives the program's key function pages against a simulated keyboard and checks its memory dump
 * after each download. Each test plugs a model into the simulator through openProgram, which
 * records the device id in m_id and the key tab in m_tab. It then clicks a key cap and a function
 * button, binds an entry from a combo box, and presses Download. Finally it reads the keyboard's
 * layer and slot bytes back from the simulator's dump. cleanup runs after every test, so each test
 * starts from a fresh window and a newly plugged keyboard.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/OnboardProfileFixture.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DSeniorKeysBindingPage.h"
#include "widgets/CbNotice.h"
#include "widgets/keyboardButCustom.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Timeout in milliseconds for every qWaitFor and QTRY wait below.
const int Patience = 20000;

// Pads start with zero bytes up to size and spells it as space-separated hex, the format the dump
// uses; for example hexBytes("\x0a\x0b", 4) gives "0a 0b 00 00".
QString hexBytes(const QByteArray &start, int size)
{
    return QString::fromLatin1((start + QByteArray(size - start.size(), '\0')).toHex(' '));
}

} // namespace

// Keys given a macro or an advanced key on their pages, downloaded into the simulated keyboard;
// then given back their default.
class tst_MainRoadKeyPagesDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void macroKeyCarriesTheBoundCopyUntilReset();
    void advancedKeyOnTheMagneticModel();

private:
    // Opens the program on a plugged model; the tab once the profile is loaded.
    DCustomKeysPage *openProgram(const QString &model);
    void clickKey(int keyCode);
    void clickFunction(const char *buttonName);
    // True when the program reports the download successful; the keyboard may still be taking it.
    bool download();
    // The simulator's dump for the plugged device, reduced to its "onboard" object.
    QJsonObject onboard();
    QString layerEntry(const QJsonObject &onboard, int keyCode) const;
    // The "image" hex string of that entry of the dump's macroSlots array.
    QString macroImage(int slot);

    // The simulator process started once in initTestCase and shared by both tests.
    KbdsimProcess m_sim;
    std::unique_ptr<DMainWidget> m_window;
    DCustomKeysPage *m_tab = nullptr;
    // Simulator id of the keyboard plugged by openProgram; cleanup unplugs it.
    int m_id = 0;
};

void tst_MainRoadKeyPagesDownload::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
}

void tst_MainRoadKeyPagesDownload::cleanup()
{
    // The window is destroyed before the keyboard is unplugged, so the next test builds a new one.
    m_window.reset();
    m_sim.control(QString("unplug %1").arg(m_id));
}

DCustomKeysPage *tst_MainRoadKeyPagesDownload::openProgram(const QString &model)
{
    // Any failed step returns nullptr, which the caller's QVERIFY turns into a test failure.
    if (m_sim.plug(model, &m_id).isEmpty())
        return nullptr;
    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    m_window->activateWindow();
    if (!QTest::qWaitFor([page] { return page->getCurrentDeviceItem() && page->getKeyView(); }, Patience))
        return nullptr;
    m_tab = page->findChild<DCustomKeysPage *>();
    // The tab exists before the profile is loaded; an empty path means the device page has not yet
    // handed it a profile.
    if (!m_tab || !QTest::qWaitFor([this] { return !m_tab->profileXmlPath().isEmpty(); }, Patience))
        return nullptr;
    return m_tab;
}

void tst_MainRoadKeyPagesDownload::clickKey(int keyCode)
{
    keyboardButCustom *keyCap = DDataManager::instance()->getKeyButtonMap().value(keyCode);
    QVERIFY(keyCap);
    QTest::mouseClick(keyCap, Qt::LeftButton);
    // The click must have made this key the current one, or the function pages would edit another
    // key.
    QCOMPARE(DDataManager::instance()->getCurrentKeyDec(), keyCode);
}

void tst_MainRoadKeyPagesDownload::clickFunction(const char *buttonName)
{
    auto *button = m_tab->findChild<QToolButton *>(buttonName);
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

bool tst_MainRoadKeyPagesDownload::download()
{
    // Nothing is awaited here: the notice must already show the text when the click returns.
    QTest::mouseClick(m_tab->findChild<QPushButton *>("pushButton_Download"), Qt::LeftButton);
    auto *toast = m_window->devicePage()->findChild<CbNotice *>();
    return toast && toast->text() == QString("Download config successful");
}

QJsonObject tst_MainRoadKeyPagesDownload::onboard()
{
    return m_sim.dump(m_id).value("onboard").toObject();
}

QString tst_MainRoadKeyPagesDownload::macroImage(int slot)
{
    return onboard().value("macroSlots").toArray().at(slot).toObject().value("image").toString();
}

QString tst_MainRoadKeyPagesDownload::layerEntry(const QJsonObject &onboard, int keyCode) const
{
    // The dump's layer string holds one entry per key in the order of this list, so a key's
    // position in it gives the offset.
    const QList<keyboardButCustom *> keyList = DDataManager::instance()->getKeyInfoList();
    const int place = keyList.indexOf(DDataManager::instance()->getKeyButtonMap().value(keyCode));
    // Each entry is four hex bytes, 11 characters, plus one separating space, so position 3 starts
    // at character 36.
    return onboard.value("keyLayers").toObject().value("0").toString().mid(place * 12, 11);
}

void tst_MainRoadKeyPagesDownload::macroKeyCarriesTheBoundCopyUntilReset()
{
    QVERIFY(openProgram("Aster104"));
    DDataManager *data = DDataManager::instance();
    char macroPath[DDataManager::kPathBufferSize] = {};
    data->getMacroXmlPath(macroPath);
    // Macro 1 must exist in the macro file before the page offers it in its list.
    QVERIFY(CVorlanXML_CreateMacroXmlParentNode(macroPath, "1", "Hello"));
    QVERIFY(CVorlanXML_AddKeyOrMouseEventItem(macroPath, OnboardProfileFixture::typing({4, 5}, 10), "1"));

    // Key 1 plays macro 1 once.
    clickKey(30);
    clickFunction("toolButton_Macro");
    auto *macroPage = m_tab->findChild<DMacroCmdPage *>();
    auto *macroList = macroPage->findChild<QComboBox *>("comboBox_Macro");
    // Unbound: no macro shown chosen until the first one is picked.
    QCOMPARE(macroList->currentText(), QString());
    macroList->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run the page's
    // binding handler.
    emit macroList->activated(0);
    QCOMPARE(macroList->currentText(), QString("Hello"));
    macroPage->findChild<QRadioButton *>("radioButton_playOne")->click();
    // The macro changes later without the program being told: the keyboard gets the profile's copy.
    QVERIFY(CVorlanXML_DeleteMacroNode(macroPath, "1"));
    QVERIFY(CVorlanXML_CreateMacroXmlParentNode(macroPath, "1", "Hello"));
    QVERIFY(CVorlanXML_AddKeyOrMouseEventItem(macroPath, OnboardProfileFixture::typing({6}, 10), "1"));

    QVERIFY(download());
    QTRY_COMPARE_WITH_TIMEOUT(layerEntry(onboard(), 30), QString("10 1e 00 00"), Patience);
    // The slot image is compared as 248 bytes: the expected bytes followed by zeros.
    QTRY_COMPARE_WITH_TIMEOUT(macroImage(0), hexBytes(QByteArray::fromHex("0410000a 0400000a 0510000a 05000000"), 248),
                              Patience);

    // Back to its default: the key's own code again, and the slot blank.
    clickFunction("toolButton_Default");
    // The default page only resets the key once its OK button is pressed.
    QTest::mouseClick(m_tab->findChild<DResetDefaultPage *>()->findChild<QPushButton *>("pushButton_OK"),
                      Qt::LeftButton);
    QVERIFY(download());
    QTRY_COMPARE_WITH_TIMEOUT(layerEntry(onboard(), 30), QString("00 1e 00 00"), Patience);
    // After the reset, the whole 248-byte slot must be zero.
    QTRY_COMPARE_WITH_TIMEOUT(macroImage(0), hexBytes(QByteArray(), 248), Patience);
}

void tst_MainRoadKeyPagesDownload::advancedKeyOnTheMagneticModel()
{
    QVERIFY(openProgram("Quartz68HE"));
    char seniorKeyPath[DDataManager::kPathBufferSize] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(seniorKeyPath);
    // An MT key: hold for right Shift, tap for A.
    SeniorKeyInfoStu key;
    // Zeroing the struct leaves every field not set below at zero and terminates the copied
    // strings.
    std::memset(&key, 0, sizeof key);
    key.id = 2;
    key.type = 2;
    std::strcpy(key.name, "MT2");
    std::strcpy(key.key1, "225");
    std::strcpy(key.key2, "4");
    const int travel[] = {15, 36, 36, 15};
    std::copy(std::begin(travel), std::end(travel), key.travel);
    key.holdMs = 200;
    // The file must hold the key before the page is opened, so that its list shows it.
    QVERIFY(CVorlanXML_SeniorKey_AddInfoItem(seniorKeyPath, key.type, key));

    clickKey(4);
    clickFunction("toolButton_SeniorKeys");
    auto *list = m_tab->findChild<DSeniorKeysBindingPage *>()->findChild<QComboBox *>("comboBox_SeniorKeys");
    // Only the one advanced key added above is offered, and none is chosen yet.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QString());
    list->setCurrentIndex(0);
    // Sent by hand for the same reason as with the macro list.
    emit list->activated(0);
    QCOMPARE(list->currentText(), QString("MT2"));

    QVERIFY(download());
    QTRY_COMPARE_WITH_TIMEOUT(layerEntry(onboard(), 4), QString("17 00 00 00"), Patience);
    // The first advanced key record is compared as 58 bytes, padded with zeros.
    QTRY_COMPARE_WITH_TIMEOUT(onboard().value("advancedKeys").toArray().at(0).toObject().value("data").toString(),
                              hexBytes(QByteArray::fromHex("0200e100000004000014"), 58), Patience);
}

// Runs the slots in their declared order, with cleanup after each test.
QTEST_MAIN(tst_MainRoadKeyPagesDownload)
#include "tst_MainRoadKeyPagesDownload.moc"
