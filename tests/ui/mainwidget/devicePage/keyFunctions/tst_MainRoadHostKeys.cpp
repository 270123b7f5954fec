/*
 * An end-to-end test against a simulated keyboard process: a main window opens on a plugged
 * "Aster104", keys 4, 5 and 6 get a text, a program and a switch to profile 2, and the
 * configuration is downloaded. The test then checks each key's entry in the simulator's layer 0
 * dump. Next it sends host-key presses through the simulator's control channel and reads the
 * resulting text, launch and key actions from FakeHostKeyActions, which is installed on the device
 * link for the length of the test. The same simulator process and window serve the whole test
 * case.
 */
#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/ChosenFileDialog.h"
#include "tests/support/FakeHostKeyActions.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithTextPage.h"
#include "widgets/CbNotice.h"
#include "widgets/keyboardButCustom.h"

#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Timeout in milliseconds for every wait on the simulator or the window.
const int Patience = 20000;

} // namespace

// Keys carried out by the computer: given a text, a program and a profile switch on their pages,
// downloaded, then pressed on the simulated keyboard.
class tst_MainRoadHostKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressedHostKeysTypeLaunchAndSwitch();

private:
    void clickKey(int keyCode);
    QString layerEntry(int keyCode);

    KbdsimProcess m_sim;
    std::unique_ptr<DMainWidget> m_window;
    QString m_folder;
    int m_id = 0;
};

void tst_MainRoadHostKeys::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    // VORLAN_TEST_TMP, if set, picks the folder for the simulator and the test program, or else
    // the system temp folder.
    m_folder = qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath());
    QVERIFY(m_sim.start(m_folder + "/sim"));
}

void tst_MainRoadHostKeys::cleanupTestCase()
{
    m_window.reset();
}

void tst_MainRoadHostKeys::clickKey(int keyCode)
{
    // Clicks the on-screen key cap and checks that the key became current, since the pages act on
    // the current key.
    keyboardButCustom *keyCap = DDataManager::instance()->getKeyButtonMap().value(keyCode);
    QVERIFY(keyCap);
    QTest::mouseClick(keyCap, Qt::LeftButton);
    QCOMPARE(DDataManager::instance()->getCurrentKeyDec(), keyCode);
}

QString tst_MainRoadHostKeys::layerEntry(int keyCode)
{
    DDataManager *data = DDataManager::instance();
    // The key's position in the data manager's key list gives its place in the layer string.
    const int place = data->getKeyInfoList().indexOf(data->getKeyButtonMap().value(keyCode));
    const QJsonObject onboard = m_sim.dump(m_id).value("onboard").toObject();
    // Entries start 12 characters apart and the first 11 are taken; for example place 2 yields
    // characters 24 to 34.
    return onboard.value("keyLayers").toObject().value("0").toString().mid(place * 12, 11);
}

void tst_MainRoadHostKeys::pressedHostKeysTypeLaunchAndSwitch()
{
    // plug sets m_id, which dump and the host-key commands need.
    QVERIFY(!m_sim.plug("Aster104", &m_id).isEmpty());
    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getKeyView(), Patience);
    auto *tab = page->findChild<DCustomKeysPage *>();
    QTRY_VERIFY_WITH_TIMEOUT(!tab->profileXmlPath().isEmpty(), Patience);
    FakeHostKeyActions actions;
    // Host-key actions are recorded here instead of being carried out on this computer.
    page->getCurrentDeviceLink()->setHostKeyActions(&actions);
    DDataManager *data = DDataManager::instance();
    const int profileBefore = data->getCurrentProfileIndex();
    const QByteArray profilePath = tab->profileXmlPath().toLocal8Bit();
    // Profile 2 is created if missing so the profile list can offer it.
    if (!CVorlanXML_IsExistenceSelectProfileNode(profilePath.constData(), "2"))
        QVERIFY(CVorlanXML_CreateProFileXmlParentNode(profilePath.constData(), "2", "Second", 0));
    // The switch must change the profile index, or the final wait would pass without a switch.
    QVERIFY(profileBefore != 2);

    // A: a text of 5000 CJK characters.
    const QString text(5000, QChar(0x6587));
    clickKey(4);
    QTest::mouseClick(tab->findChild<QToolButton *>("toolButton_Text"), Qt::LeftButton);
    auto *textPage = tab->findChild<DKeyWithTextPage *>();
    textPage->findChild<QTextEdit *>("textEdit_keyText")->setPlainText(text);
    QTest::mouseClick(textPage->findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);

    // B: a program whose path has blanks and non-ASCII characters.
    const QString program = m_folder + QString::fromUtf8("/my tools/\xc3\xa9\xe5\x90\xaf\xe5\x8a\xa8 run");
    // The program only needs to exist as an empty file for the dialog to return its path.
    QVERIFY(QDir().mkpath(m_folder + "/my tools"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ChosenFileDialog dialog;
    dialog.path = program;
    clickKey(5);
    QTest::mouseClick(tab->findChild<QToolButton *>("toolButton_OpenApp"), Qt::LeftButton);
    auto *appPage = tab->findChild<DKeyWithAppPage *>();
    // The provider must be set before the select button is clicked, so the click gets the prepared
    // path.
    appPage->setDialogProvider(&dialog);
    QTest::mouseClick(appPage->findChild<QPushButton *>("pushButton_selectAppPath"), Qt::LeftButton);

    // C: a switch to profile 2, through the hidden function.
    clickKey(6);
    // Function 10 is not reached through a visible tool button, so the tab is switched to it
    // directly.
    tab->onCurIndexChanged_Key(10);
    auto *profiles = tab->findChild<DChangProfilePage *>()->findChild<QComboBox *>("comboBox_Profile");
    const int second = profiles->findData("2");
    // The second profile must be listed and not already current, so setting it is a real change.
    QVERIFY(second >= 0 && second != profiles->currentIndex());
    profiles->setCurrentIndex(second);

    QTest::mouseClick(tab->findChild<QPushButton *>("pushButton_Download"), Qt::LeftButton);
    QCOMPARE(page->findChild<CbNotice *>()->text(), QString("Download config successful"));
    for (int keyCode : {4, 5, 6})
        QTRY_COMPARE_WITH_TIMEOUT(layerEntry(keyCode), QString("16 00 00 %1").arg(keyCode, 2, 16, QChar('0')),
                                  Patience);

    // The text key first puts the whole text on the clipboard, then sends a fixed sequence of key
    // downs and ups.
    QCOMPARE(m_sim.control(QString("hostkey %1 4 1").arg(m_id)), QString("OK"));
    QTRY_VERIFY_WITH_TIMEOUT(!actions.actions.isEmpty(), Patience);
    QCOMPARE(actions.actions.value(0), "clipboard:" + text);
    QCOMPARE(actions.actions.mid(1), QStringList({"key:11:down", "key:56:down", "key:56:up", "key:11:up"}));
    actions.actions.clear();

    QCOMPARE(m_sim.control(QString("hostkey %1 5 1").arg(m_id)), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(actions.actions, QStringList("launch:" + program), Patience);

    QCOMPARE(m_sim.control(QString("hostkey %1 6 1").arg(m_id)), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(data->getCurrentProfileIndex(), 2, Patience);
    // Removes the fake actions before the window and the test objects are destroyed.
    page->getCurrentDeviceLink()->setHostKeyActions(nullptr);
}

QTEST_MAIN(tst_MainRoadHostKeys)
#include "tst_MainRoadHostKeys.moc"
