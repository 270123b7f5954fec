/*
 * Tests the key customisation tab as a whole. Choosing a key loads its stored entry and opens the
 * matching function page, and the pages store into profile 2 of the default layer. The tab marks
 * saved key caps, shows result toasts, runs the key hook in one mode at a time, switches layers
 * and starts downloads. Each test gets a fresh fixture with key caps for codes 4, 5, 30 and 41,
 * and a fake hook backend installed before the tab is built. m_tips records every toast, and
 * cleanup checks that deleting the tab leaves no keyboard hook in the fake backend.
 */
#include "app/DDataManager.h"
#include "platform/FakeKeyHookBackend.h"
#include "tests/support/ChosenFileDialog.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/KeyPageFixture.h"
#include "tests/ui/mainwidget/devicePage/keyFunctions/MacroFileFixture.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithAppPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/ThemeColorText.h"
#include "widgets/keyboardButCustom.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

// The key-customisation tab: routing of clicked keys, marks, results, the hook, layers, download.
class tst_DCustomKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickedKeyOpensPageOfStoredType_data();
    void clickedKeyOpensPageOfStoredType();
    void functionButtonWithoutKeyShowsTip();
    void savedKeyIsMarked_data();
    void savedKeyIsMarked();
    void resultTexts_data();
    void resultTexts();
    void keyOperateTheFileRefusesIsToldAndNotShown_data();
    void keyOperateTheFileRefusesIsToldAndNotShown();
    void hookRunsOneModeAtATime();
    void hookedKeysReachCapturingPage();
    void interactLightReportsKeyCapPosition();
    void downloadStartsOnceEvenWhenTabIsEntered();
    void enterPageSelectsDefaultSilently();
    void layerButtonsRequestSwitch();
    void retranslateKeepsKeyAndAnimation();
    void functionTipFollowsPointer();
    void deviceSetupShowsAdvancedKeysOnMagneticOnly();

private:
    QString currentPage() const;
    QStringList tips() const;
    // The object name of the page's checked radio; "" for none.
    static QString checkedRadio(QWidget *page);

    KeyPageFixture *m_fixture = nullptr;
    FakeKeyHookBackend *m_backend = nullptr;
    DCustomKeysPage *m_tab = nullptr;
    QSignalSpy *m_tips = nullptr;
};

void tst_DCustomKeysPage::init()
{
    m_fixture = new KeyPageFixture;
    m_backend = new FakeKeyHookBackend;
    WindowsHookInterface::setBackend(m_backend);
    m_tab = new DCustomKeysPage;
    m_tab->setProfileIndex(2);
    m_tab->setProfileXmlPath(m_fixture->path(KeyPageFixture::DefaultLayer).constData());
    // The key caps are made before initForDevice, so the tab knows keys 4, 5, 30 and 41; their
    // order gives the positions that interactLightReportsKeyCapPosition expects.
    m_fixture->makeKeyCaps(m_tab, {4, 5, 30, 41});
    m_tab->initForDevice();
    // The spy starts after setup, so the tips list holds only toasts from the test itself.
    m_tips = new QSignalSpy(m_tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
}

void tst_DCustomKeysPage::cleanup()
{
    delete m_tips;
    delete m_tab;
    // Deleting the tab must have removed the keyboard hook, even when a test left the capture
    // pop-up open.
    QVERIFY(!m_backend->keyboardHooked());
    WindowsHookInterface::setBackend(nullptr);
    delete m_backend;
    delete m_fixture;
}

QString tst_DCustomKeysPage::currentPage() const
{
    // Returns the object name of the function page that the stack currently shows.
    return m_tab->findChild<QStackedWidget *>("stackedWidget_Customize")->currentWidget()->objectName();
}

QStringList tst_DCustomKeysPage::tips() const
{
    QStringList texts;
    // The toast text is the first argument of each recorded signal.
    for (const QList<QVariant> &tip : qAsConst(*m_tips))
        texts << tip.at(0).toString();
    return texts;
}

QString tst_DCustomKeysPage::checkedRadio(QWidget *page)
{
    for (const QRadioButton *radio : page->findChildren<QRadioButton *>()) {
        if (radio->isChecked())
            return radio->objectName();
    }
    return QString();
}

void tst_DCustomKeysPage::clickedKeyOpensPageOfStoredType_data()
{
    QTest::addColumn<QByteArray>("layerType");
    QTest::addColumn<QByteArray>("magneticType");
    QTest::addColumn<int>("magneticProfile");
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    // code is the tab's function code after the key is chosen, and page is the page on the stack.
    // The default layer entry is read first; the magnetic layer is read only on a magnetic
    // keyboard and only in profile 1.
    QTest::newRow("no entry") << QByteArray() << QByteArray() << 1 << true << 10 << "page_Default";
    QTest::newRow("remap") << QByteArray("0") << QByteArray() << 1 << false << 1 << "page_RemapKey";
    QTest::newRow("macro") << QByteArray("1") << QByteArray() << 1 << false << 0 << "page_Macro";
    QTest::newRow("keyboard light 25") << QByteArray("25") << QByteArray() << 1 << false << 20
                                       << "page_KeyboardLightAbout";
    QTest::newRow("side light 34") << QByteArray("34") << QByteArray() << 1 << false << 30 << "page_SideLightAbout";
    QTest::newRow("profile switch") << QByteArray("7") << QByteArray() << 1 << false << 7 << "page_SwitchProfile";
    // Type 12 opens no page of its own, so key 30's multimedia page stays with its code 3.
    QTest::newRow("type 12 changes nothing")
        << QByteArray("12") << QByteArray() << 1 << false << 3 << "page_Multimedia";
    QTest::newRow("magnetic layer read second")
        << QByteArray() << QByteArray("2") << 1 << true << 2 << "page_CombinationKey";
    QTest::newRow("current layer wins") << QByteArray("4") << QByteArray("2") << 1 << true << 4 << "page_Mouse";
    QTest::newRow("magnetic layer only on magnetic keyboards")
        << QByteArray() << QByteArray("2") << 1 << false << 10 << "page_Default";
    QTest::newRow("magnetic layer profile 1 only")
        << QByteArray() << QByteArray("2") << 2 << true << 10 << "page_Default";
}

void tst_DCustomKeysPage::clickedKeyOpensPageOfStoredType()
{
    QFETCH(QByteArray, layerType);
    QFETCH(QByteArray, magneticType);
    QFETCH(int, magneticProfile);
    QFETCH(bool, magnetic);
    QFETCH(int, code);
    QFETCH(QString, page);
    DDataManager *data = DDataManager::instance();
    data->setMagneticKeyboard(magnetic);
    // Start from a known function: the multimedia page of another key.
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 30, "3", "1");
    data->setCurrentKey(30, "1");
    QCOMPARE(m_tab->functionCode(), 3);

    if (!layerType.isEmpty())
        m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 41, layerType.constData(), "4");
    // The magnetic entry holds "1,4", in the profile given by the data row.
    if (!magneticType.isEmpty())
        m_fixture->setEntry(KeyPageFixture::MagneticLayer, magneticProfile, 41, magneticType.constData(), "1,4");
    QSignalSpy intoTab(m_tab, &DCustomKeysPage::sigAutoIntoCustomKeysPage);
    // Choosing key 41 pulls the user into this tab once and shows the key's name.
    data->setCurrentKey(41, "Esc");
    QCOMPARE(intoTab.size(), 1);
    QCOMPARE(KeyPageFixture::tabKeyLabel(m_tab)->text(), QString("Esc"));
    QCOMPARE(m_tab->functionCode(), code);
    QCOMPARE(currentPage(), page);
    QVERIFY(tips().isEmpty());
}

void tst_DCustomKeysPage::functionButtonWithoutKeyShowsTip()
{
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 30, "3", "1");
    DDataManager::instance()->setCurrentKey(30, "1");
    // With no key current, a function button only shows a toast and leaves the default button
    // checked; the function code is still the 3 from key 30.
    DDataManager::instance()->clearCurrentKey();
    QTest::mouseClick(m_tab->findChild<QToolButton *>("toolButton_RemapKey"), Qt::LeftButton);
    QCOMPARE(tips(), QStringList("Please select one Key first"));
    QCOMPARE(currentPage(), QString("page_Default"));
    QVERIFY(m_tab->findChild<QToolButton *>("toolButton_Default")->isChecked());
    QCOMPARE(m_tab->functionCode(), 3);
}

void tst_DCustomKeysPage::savedKeyIsMarked_data()
{
    QTest::addColumn<bool>("magnetic");
    QTest::addColumn<bool>("magneticLayerActive");
    QTest::addColumn<bool>("magneticEntry");
    QTest::addColumn<bool>("removal");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("green");
    // marked is the key cap's mark after the save or removal. green says whether its border is the
    // green used for a magnetic-layer entry rather than the theme colour.
    QTest::newRow("plain keyboard") << false << false << false << false << true << false;
    QTest::newRow("magnetic, entry in the magnetic layer") << true << true << true << false << true << true;
    QTest::newRow("magnetic, FN layer") << true << false << true << false << true << false;
    QTest::newRow("removed on a plain keyboard") << false << false << false << true << false << false;
    // Reloading a key without a default layer entry keeps the mark when the magnetic layer still
    // has one.
    QTest::newRow("removed, magnetic entry stays") << true << true << true << true << true << true;
    QTest::newRow("removed, nothing left") << true << true << false << true << false << false;
}

void tst_DCustomKeysPage::savedKeyIsMarked()
{
    QFETCH(bool, magnetic);
    QFETCH(bool, magneticLayerActive);
    QFETCH(bool, magneticEntry);
    QFETCH(bool, removal);
    QFETCH(bool, marked);
    QFETCH(bool, green);
    DDataManager *data = DDataManager::instance();
    data->setMagneticKeyboard(magnetic);
    data->setMagneticLayerActive(magneticLayerActive);
    m_tab->setPressModeSelectVisible(0);
    // A type 5 entry for key 4 in profile 1 of the magnetic layer.
    if (magneticEntry)
        m_fixture->setEntry(KeyPageFixture::MagneticLayer, 1, 4, "5", "0");
    keyboardButCustom *keyCap = data->getKeyButtonMap().value(4);

    data->setCurrentKey(4, "A");
    // Function index 2 opens the Remap page.
    m_tab->onCurIndexChanged_Key(2);
    if (removal) {
        keyCap->setMarked(true);
        // The cap is marked first. onKeyboardAlreadyLoad then re-reads key 4, which has no default
        // layer entry, and the mark stays only where the magnetic layer supplies one.
        m_tab->onKeyboardAlreadyLoad(4);
    } else {
        m_tab->findChild<DChangeKeyPage *>()->takeCapturedKey(5);
        QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 4), QString("0:5"));
    }
    QCOMPARE(keyCap->isMarked(), marked);
    // The green is 30, 200, 35; otherwise the border is the theme's checked text colour, made
    // opaque.
    const QColor expected = green ? QColor(30, 200, 35) : opaqueThemeColor(data->getThemeInfo().TextCheckedColor);
    QCOMPARE(keyCap->getMarkBorderColor(), expected);
    // A stored remap shows no toast.
    QVERIFY(tips().isEmpty());
    // A key that is not on the picture is dropped.
    m_tab->onShoudUpdateKeyboard(77);
}

void tst_DCustomKeysPage::resultTexts_data()
{
    QTest::addColumn<int>("operateType");
    QTest::addColumn<int>("errorIndex");
    QTest::addColumn<QString>("text");
    // onCustomKeyInfoSaveFailed maps an (operate type, error index) pair to a toast. The pairs
    // (6,0), (10,0) and (10,1) have their own texts, and the other pairs here give "Unknow".
    QTest::newRow("empty text") << 6 << 0 << "Setting failed because the text is empty";
    QTest::newRow("no key") << 10 << 0 << "Please select one Key first";
    QTest::newRow("reset not stored") << 10 << 1 << "Operate failed";
    QTest::newRow("other pair") << 6 << 1 << "Unknow";
    QTest::newRow("other type") << 3 << 0 << "Unknow";
}

void tst_DCustomKeysPage::resultTexts()
{
    QFETCH(int, operateType);
    QFETCH(int, errorIndex);
    QFETCH(QString, text);
    m_tab->onCustomKeyInfoSaveFailed(operateType, errorIndex);
    // The success toast follows, so both toasts are checked in order.
    m_tab->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(tips(), QStringList({text, "Operate successful"}));
}

void tst_DCustomKeysPage::keyOperateTheFileRefusesIsToldAndNotShown_data()
{
    // Without a stored type the profile file's place is a folder; with one the key holds that
    // entry and every write fails.
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("storedType");
    QTest::addColumn<QByteArray>("storedValue");
    QTest::addColumn<QByteArray>("storedMode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mouse") << 3 << QByteArray() << QByteArray() << QByteArray() << "";
    QTest::newRow("remap") << 2 << QByteArray() << QByteArray() << QByteArray() << "";
    QTest::newRow("mouse over a stored one")
        << 3 << QByteArray("4") << QByteArray("2") << QByteArray("1") << "radioButton_mouseRight";
    QTest::newRow("combination over a stored one")
        << 7 << QByteArray("2") << QByteArray("5,30") << QByteArray("1") << "L_CTRL+L_ALT+1!";
    QTest::newRow("application over a stored one")
        << 8 << QByteArray("8") << QByteArray("/opt/old/program") << QByteArray("1") << "/opt/old/program";
    QTest::newRow("macro over a stored one")
        << 1 << QByteArray("1") << QByteArray("2") << QByteArray("3") << "radioButton_playKeyPressRelStop Beta";
    QTest::newRow("disable over a stored mouse key")
        << 5 << QByteArray("4") << QByteArray("2") << QByteArray("1") << "";
    // The typing stays; only the toast speaks of it.
    QTest::newRow("text over a stored one")
        << 4 << QByteArray("6") << QByteArray("old text") << QByteArray("1") << "new text";
}

void tst_DCustomKeysPage::keyOperateTheFileRefusesIsToldAndNotShown()
{
    QFETCH(int, function);
    QFETCH(QByteArray, storedType);
    QFETCH(QByteArray, storedValue);
    QFETCH(QByteArray, storedMode);
    QFETCH(QString, shown);
    DDataManager *data = DDataManager::instance();
    QTemporaryDir folder;
    QString path = QString::fromLocal8Bit(m_fixture->path(KeyPageFixture::DefaultLayer));
    // A folder named like the profile file is set as DDataManager's current profile path; the log
    // check below expects this path, so the write is attempted here.
    if (storedType.isEmpty()) {
        // A folder where the profile file should be: no write takes, even for root.
        path = folder.filePath("appProfile_Default.xml");
        QVERIFY(QDir().mkdir(path));
        data->setCurrentProfileXmlPath(path.toLocal8Bit().constData());
    } else {
        // Otherwise key 4 already holds the data row's entry in the fixture's file, and the fault
        // set below makes the new write fail.
        m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 4, storedType.constData(), storedValue,
                            storedMode.constData());
    }
    // Macros 5 "Echo" and 2 "Beta" exist, so the macro page can show the stored macro 2 by its
    // name.
    MacroFileFixture macros;
    macros.setMacro(5, "Echo", {4});
    macros.setMacro(2, "Beta", {5});
    ChosenFileDialog dialog;
    // The file dialog answers with the test program's own path, which is an existing file, so the
    // application pick goes on to the store.
    dialog.path = QCoreApplication::applicationFilePath();
    m_tab->findChild<DKeyWithAppPage *>()->setDialogProvider(&dialog);
    keyboardButCustom *keyCap = data->getKeyButtonMap().value(4);
    data->setCurrentKey(4, "A");
    m_tab->onCurIndexChanged_Key(function);
    // The entry and the mark are taken after the page opens and before the pick; a refused pick
    // must leave exactly this state.
    const QString entryBefore = m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 4);
    const bool markedBefore = keyCap->isMarked();
    m_tips->clear();
    // StoreWriteFault(1) makes the pick's write fail, as in the other tests that use it.
    const StoreWriteFault fault(1);
    DailyLogCapture log;

    QString shownNow;
    // Each case makes a pick on its page and reads back what the page then shows. shown expects
    // the stored entry, or nothing when none was stored.
    switch (function) {
    case 1: {
        m_tab->findChild<QRadioButton *>("radioButton_playOne")->click();
        auto *page = m_tab->findChild<QWidget *>("page_Macro");
        shownNow = checkedRadio(page) + " " + page->findChild<QComboBox *>("comboBox_Macro")->currentText();
        break;
    }
    case 2: {
        auto *page = m_tab->findChild<DChangeKeyPage *>();
        page->takeCapturedKey(5);
        shownNow = page->field()->text();
        break;
    }
    case 3: {
        auto *radio = m_tab->findChild<QRadioButton *>("radioButton_mouseLeft");
        // The click lands near the left edge, where the indicator is drawn, rather than at the
        // centre that mouseClick uses by default.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        shownNow = checkedRadio(m_tab->findChild<QWidget *>("page_Mouse"));
        break;
    }
    case 4: {
        auto *text = m_tab->findChild<QWidget *>("page_Text")->findChild<QTextEdit *>("textEdit_keyText");
        text->setPlainText("new text");
        m_tab->findChild<QWidget *>("page_Text")->findChild<QPushButton *>("pushButton_OK")->click();
        shownNow = text->toPlainText();
        break;
    }
    case 5:
        // The page shows no choice: the key cap's mark is its only claim.
        m_tab->findChild<QWidget *>("page_Disable")->findChild<QPushButton *>("pushButton_OK")->click();
        break;
    case 7: {
        auto *page = m_tab->findChild<DKeyCombinationPage *>();
        // Two captured keys would form a new combination, and the refused write must not leave it
        // in the field.
        page->takeCapturedKey(224);
        page->takeCapturedKey(4);
        shownNow = page->field()->text();
        break;
    }
    case 8:
        m_tab->findChild<QPushButton *>("pushButton_selectAppPath")->click();
        shownNow = m_tab->findChild<QTextEdit *>("textEdit_appPath")->toPlainText();
        break;
    }
    QCOMPARE(shownNow, shown);
    QCOMPARE(tips(), QStringList("Operate failed"));
    QCOMPARE(keyCap->isMarked(), markedBefore);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 4), entryBefore);
    // No file was created inside the folder either.
    if (storedType.isEmpty())
        QVERIFY(QDir(path).isEmpty());
    QVERIFY2(log.contains("Key operation: could not store key 4 in profile 2 of " + path),
             qPrintable(log.messages().join('\n')));
}

void tst_DCustomKeysPage::hookRunsOneModeAtATime()
{
    DDataManager *data = DDataManager::instance();
    QWidget window;
    // The tab sits in a shown window so that the focus-in opens the pop-up.
    m_tab->setParent(&window);
    window.show();
    QFocusEvent focusIn(QEvent::FocusIn);
    auto *remap = m_tab->findChild<DChangeKeyPage *>();
    auto *combination = m_tab->findChild<DKeyCombinationPage *>();

    data->setCurrentKey(4, "A");
    m_tab->onCurIndexChanged_Key(2);
    QApplication::sendEvent(remap->field(), &focusIn);
    // Capture hooks the keyboard and swallows the keys.
    QVERIFY(m_backend->keyboardHooked() && m_backend->swallowing());
    QCOMPARE(m_tab->hookMode(), int(HOOK_KEY_CAPTURE));

    // The light pass-through replaces the capture.
    m_tab->setInteractLightHook(true, 0);
    QVERIFY(m_backend->keyboardHooked() && !m_backend->swallowing());
    QCOMPARE(m_tab->hookMode(), int(HOOK_INTERACT_LIGHT));

    // Switching the function closes the pop-up, which stops the hook.
    m_tab->onCurIndexChanged_Key(7);
    QVERIFY(!remap->isPopupOpen());
    QVERIFY(!m_backend->keyboardHooked());
    QApplication::sendEvent(combination->field(), &focusIn);
    QVERIFY(m_backend->keyboardHooked() && m_backend->swallowing());
    QCOMPARE(m_tab->hookMode(), int(HOOK_KEY_CAPTURE_ALT));

    // Macro recording: keyboard and mouse, result back to the requester.
    QVERIFY(data->requestMacroRecordHook(true));
    QVERIFY(m_backend->keyboardHooked() && m_backend->mouseHooked());
    QCOMPARE(m_tab->hookMode(), int(HOOK_MACRO_RECORD));
    QVERIFY(data->requestMacroRecordHook(false));
    QVERIFY(!m_backend->keyboardHooked() && !m_backend->mouseHooked());
    m_backend->setMouseInstallFails(true);
    // A mouse hook that fails to install makes the request fail.
    QVERIFY(!data->requestMacroRecordHook(true));
    m_backend->setMouseInstallFails(false);
    // With the light pass-through also off, no hook remains.
    m_tab->setInteractLightHook(false, 0);
    QVERIFY(!m_backend->keyboardHooked() && !m_backend->mouseHooked());

    // Closing the tab with the pop-up open leaves no hook behind (checked in cleanup).
    m_tab->setInteractLightHook(true, 0);
    m_tab->onCurIndexChanged_Key(2);
    QApplication::sendEvent(remap->field(), &focusIn);
    QVERIFY(remap->isPopupOpen() && m_backend->keyboardHooked());
    // Detached so that cleanup deletes the tab with its pop-up still open and then checks that no
    // hook is left.
    m_tab->setParent(nullptr);
}

void tst_DCustomKeysPage::hookedKeysReachCapturingPage()
{
    DDataManager *data = DDataManager::instance();
    data->setCurrentKey(41, "Esc");
    m_tab->onCurIndexChanged_Key(2);
    // Starts the hook directly instead of through the pop-up.
    m_tab->onMesgStartOrStopHook(true);
    // Keypad Enter is reported with the extended flag.
    QVERIFY(m_backend->injectKey(13, 0x1c, 0x01));
    // The second call adds 0x80 to the flags, the low-level hook's key-up bit; injectKey returned
    // true above because the capture swallows the key.
    m_backend->injectKey(13, 0x1c, 0x81);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:88"));
    // Home on the keypad without Num Lock is keypad 7.
    m_backend->injectKey(36, 0x47, 0x00);
    m_backend->injectKey(36, 0x47, 0x80);
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:95"));
    m_backend->injectKey(13, 0x1c, 0x00);
    m_backend->injectKey(13, 0x1c, 0x80);
    // Without the extended flag, Enter stores 40.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("0:40"));

    m_tab->onCurIndexChanged_Key(7);
    m_tab->onMesgStartOrStopHook(true);
    // On the combination page the hook runs in its own capture mode.
    QCOMPARE(m_tab->hookMode(), int(HOOK_KEY_CAPTURE_ALT));
    m_backend->injectKey(162, 0x1d, 0x00);
    m_backend->injectKey(65, 0x1e, 0x00);
    // The two presses store a single type 2 entry with the value 1,4.
    QCOMPARE(m_fixture->entryText(KeyPageFixture::DefaultLayer, 2, 41), QString("2:1,4"));
    m_tab->onMesgStartOrStopHook(false);
    QVERIFY(!m_backend->keyboardHooked());
}

void tst_DCustomKeysPage::interactLightReportsKeyCapPosition()
{
    QSignalSpy points(m_tab, &DCustomKeysPage::sigInteractLightsPointXY);
    m_tab->setInteractLightHook(true, 0);
    // In light mode keys pass through, so injectKey returns false, and A, the first key cap,
    // reports (0, 0).
    QVERIFY(!m_backend->injectKey(65, 0x1e, 0x00));
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.at(0), QList<QVariant>({0, 0}));
    // Esc is the fourth key cap; Enter is not on the picture.
    m_backend->injectKey(27, 0x01, 0x00);
    m_backend->injectKey(13, 0x1c, 0x00);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.at(1), QList<QVariant>({0, 3}));
}

void tst_DCustomKeysPage::downloadStartsOnceEvenWhenTabIsEntered()
{
    auto *download = m_tab->findChild<QPushButton *>("pushButton_Download");
    auto *loading = m_tab->findChild<QLabel *>("label_Loading");
    int started = 0;
    // The download processes events: the user returns to the tab and clicks again meanwhile.
    connect(m_tab, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this, [&] {
        ++started;
        // Re-entering the tab and clicking again during the download must not start a second one.
        m_tab->enterPage(0);
        QTest::mouseClick(download, Qt::LeftButton);
    });
    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(started, 1);
    // After the handler returns, the download is still running and the loading movie is playing.
    QVERIFY(m_tab->isDownloading());
    QVERIFY(loading->isVisibleTo(m_tab));
    QCOMPARE(loading->movie()->state(), QMovie::Running);
    // Clicks while the download runs are ignored.
    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(started, 1);

    // Stopping the animation ends the download state, so the next click starts a second download;
    // the nested click in the handler still adds nothing.
    m_tab->stopDownloadAnimation();
    QVERIFY(!loading->isVisibleTo(m_tab));
    QCOMPARE(loading->movie()->state(), QMovie::NotRunning);
    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(started, 2);
}

void tst_DCustomKeysPage::enterPageSelectsDefaultSilently()
{
    m_fixture->setEntry(KeyPageFixture::DefaultLayer, 2, 30, "3", "1");
    DDataManager::instance()->setCurrentKey(30, "1");
    // Entering the FN layer page selects the default function and clears the current key, without
    // any toast.
    m_tab->enterPage(1);
    QVERIFY(m_tab->findChild<QPushButton *>("pushButton_FnLayer")->isChecked());
    QVERIFY(!m_tab->findChild<QPushButton *>("pushButton_DefaultLayer")->isChecked());
    QCOMPARE(KeyPageFixture::tabKeyLabel(m_tab)->text(), QString("NULL"));
    QCOMPARE(DDataManager::instance()->getCurrentKeyDec(), -1);
    QCOMPARE(m_tab->functionCode(), 10);
    QCOMPARE(currentPage(), QString("page_Default"));
    QVERIFY(tips().isEmpty());
    // After entering the page, every key cap's light colour stays fully transparent, whatever
    // colour is set.
    for (keyboardButCustom *keyCap : DDataManager::instance()->getKeyInfoList()) {
        keyCap->setLightColor(Qt::red);
        QCOMPARE(keyCap->getLightColor().alpha(), 0);
    }
}

void tst_DCustomKeysPage::layerButtonsRequestSwitch()
{
    QSignalSpy layers(m_tab, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch);
    auto *fnLayer = m_tab->findChild<QPushButton *>("pushButton_FnLayer");
    QTest::mouseClick(fnLayer, Qt::LeftButton);
    QTest::mouseClick(m_tab->findChild<QPushButton *>("pushButton_DefaultLayer"), Qt::LeftButton);
    QCOMPARE(layers.size(), 2);
    // The signal carries the layer: 1 for FN and 0 for default.
    QCOMPARE(layers.at(0).at(0).toInt(), 1);
    QCOMPARE(layers.at(1).at(0).toInt(), 0);
    QVERIFY(!fnLayer->isChecked());
}

void tst_DCustomKeysPage::retranslateKeepsKeyAndAnimation()
{
    DDataManager::instance()->setCurrentKey(41, "Esc");
    QTest::mouseClick(m_tab->findChild<QPushButton *>("pushButton_Download"), Qt::LeftButton);
    // Retranslating and re-theming during a download keep the movie on the loading label instead
    // of text, and keep the chosen key's name.
    m_tab->retranslate();
    m_tab->applyTheme();
    auto *loading = m_tab->findChild<QLabel *>("label_Loading");
    QVERIFY(loading->movie());
    QVERIFY(loading->text().isEmpty());
    QCOMPARE(KeyPageFixture::tabKeyLabel(m_tab)->text(), QString("Esc"));
    QCOMPARE(m_tab->findChild<QPushButton *>("pushButton_Download")->text(), QString("Download"));
}

void tst_DCustomKeysPage::functionTipFollowsPointer()
{
    m_tab->show();
    // Waits until the Text function button exists.
    QTRY_VERIFY_WITH_TIMEOUT(m_tab->findChild<QToolButton *>("toolButton_Text") != nullptr, 1000);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    auto *remapButton = m_tab->findChild<QToolButton *>("toolButton_RemapKey");
    auto *textButton = m_tab->findChild<QToolButton *>("toolButton_Text");
    // Collects the texts of the arrow tooltips shown among the top-level windows.
    auto visibleTips = [] {
        QStringList texts;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<ArrowWidget *>(window) && window->isVisible()) {
                if (auto *tip = window->findChild<DToolTipExplain *>())
                    texts << tip->text();
            }
        }
        return texts;
    };
    // The filter is installed 500 ms after construction.
    QTRY_VERIFY_WITH_TIMEOUT((QApplication::sendEvent(remapButton, &enter), visibleTips() == QStringList("Remap Key")),
                             5000);
    // Leave hides the tip, so only the Text tip shows after the next Enter.
    QApplication::sendEvent(remapButton, &leave);
    QApplication::sendEvent(textButton, &enter);
    QCOMPARE(visibleTips(), QStringList("Text"));
    QApplication::sendEvent(textButton, &leave);
    QVERIFY(visibleTips().isEmpty());
}

void tst_DCustomKeysPage::deviceSetupShowsAdvancedKeysOnMagneticOnly()
{
    auto *seniorKeys = m_tab->findChild<QToolButton *>("toolButton_SeniorKeys");
    for (bool magnetic : {true, false}) {
        DDataManager::instance()->setMagneticKeyboard(magnetic);
        // Each device setup resets the function to the default (code 10) and shows the advanced
        // keys button only for a magnetic keyboard.
        m_tab->initForDevice();
        QCOMPARE(seniorKeys->isVisibleTo(m_tab), magnetic);
        QCOMPARE(m_tab->functionCode(), 10);
    }
    // The profile switch button stays hidden; that page is reached through list index 10 instead.
    QVERIFY(!m_tab->findChild<QToolButton *>("toolButton_SwitchProfile")->isVisibleTo(m_tab));
}

QTEST_MAIN(tst_DCustomKeysPage)
#include "tst_DCustomKeysPage.moc"
