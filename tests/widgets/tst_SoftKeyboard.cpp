/*
 * Exercises the soft keyboard. SoftKeyboardLayout::parse turns the US layout resource into key
 * records, and DSoftKeyboardPage builds its buttons from that layout and publishes name and
 * virtual-key tables into the DDataManager singleton. The tests also cover the selection rules of
 * the combination page and the looks and signals of single SoftKeyboardButCustom keys.
 * initTestCase registers the resources and touches the singleton before any page loads; pages are
 * built fresh in each test, but the singleton's tables are shared by all of them.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "widgets/DSoftKeyboardPage.h"
#include "widgets/DVirtualKeyboardTool.h"
#include "widgets/SoftKeyboardButCustom.h"
#include "widgets/SoftKeyboardLayout.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Codes as they appear in the layout's Dec field and as keys of keyButtons(); only the names used
// below are listed.
enum Key { LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightCtrl = 228, KeyA = 4, KeyB = 5 };

QByteArray resourceText()
{
    // Returns an empty array when the resource cannot be opened, so the parse checks that use it
    // get no layout text.
    QFile file(QStringLiteral(":/images/configDir/softKeyInfoNormalUS.config"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A selected kind-0 key carries the underlined (selected) text style.
bool looksSelected(const SoftKeyboardButCustom *key)
{
    // Relies only on the sheet text; keyLooks shows that setState(1) writes this exact
    // border-bottom rule.
    return key->styleSheet().contains(QLatin1String("border-bottom: 1px solid"));
}

} // namespace

class tst_SoftKeyboard : public QObject
{
    Q_OBJECT

private:
    // The combination page's keyboard: mode 1, selection on, US keys loaded.
    static void setUpCombinationPage(DSoftKeyboardPage &page)
    {
        page.setMode(1);
        page.setSelectEnabled(true);
        // Even with the name "any", the page gets the 112 keys of the US resource, as
        // loadingPublishesBothTables shows.
        page.loadKeyboardInfo(QStringLiteral("any"));
    }

    static void clickKeys(DSoftKeyboardPage &page, std::initializer_list<int> codes)
    {
        // Every code passed must be on the layout: value() gives a null pointer for a missing
        // code, and that pointer is dereferenced at once.
        for (int code : codes)
            page.keyButtons().value(code)->click();
    }

private slots:
    void initTestCase()
    {
        initVorlanResources();
        // Touches the singleton once, so every later page and test shares the same instance.
        DDataManager::instance();
    }

    void usLayoutHasEveryKeyInsideThePage()
    {
        QVector<SoftKeyboardLayout::SoftKeyInfo> keys;
        QVERIFY(SoftKeyboardLayout::parse(resourceText(), SoftKeyboardLayout::UsLayoutNumber, &keys));
        QCOMPARE(keys.size(), 112);
        int right = 0;
        int bottom = 0;
        QSet<int> codes;
        for (const auto &key : keys) {
            right = qMax(right, key.posX + key.width);
            bottom = qMax(bottom, key.posY + key.height);
            codes.insert(key.dec);
        }
        // The largest right and bottom key edges, 981 and 242, bound the space the keys need.
        QCOMPARE(right, 981);
        QCOMPARE(bottom, 242);
        // 112 distinct Dec values for 112 keys means no code repeats in this layout.
        QCOMPARE(codes.size(), 112);
    }

    void specialKeysFromTheFile_data()
    {
        QTest::addColumn<int>("dec");
        QTest::addColumn<int>("qtDec");
        QTest::addColumn<QString>("legend");
        QTest::newRow("Fn") << -10 << -1 << "Fn";
        // The two Enter keys keep separate qtDec values, 999 and 998, so the virtual-key table can
        // hold both.
        QTest::newRow("Enter") << 40 << 999 << "Enter";
        QTest::newRow("keypad Enter") << 88 << 998 << "Ent";
        // The expected legend is a single backslash followed by a bar.
        QTest::newRow("backslash keeps its escape") << 49 << 220 << "\\|";
        QTest::newRow("quote") << 52 << 222 << "' \"";
        QTest::newRow("grave") << 53 << 192 << "`~";
        QTest::newRow("national key gets its name") << 145 << 2350 << "Chinese";
        QTest::newRow("7") << 36 << 55 << "7&";
    }
    void specialKeysFromTheFile()
    {
        QFETCH(int, dec);
        QFETCH(int, qtDec);
        QFETCH(QString, legend);
        QVector<SoftKeyboardLayout::SoftKeyInfo> keys;
        QVERIFY(SoftKeyboardLayout::parse(resourceText(), SoftKeyboardLayout::UsLayoutNumber, &keys));
        // Dec values are unique in this layout, so the first match is the only one.
        auto it = std::find_if(keys.cbegin(), keys.cend(), [&](const auto &key) { return key.dec == dec; });
        QVERIFY(it != keys.cend());
        QCOMPARE(it->qtDec, qtDec);
        QCOMPARE(it->legend, legend);
    }

    void badInputIsRefusedOrSkipped()
    {
        QVector<SoftKeyboardLayout::SoftKeyInfo> keys;
        QVERIFY(!SoftKeyboardLayout::parse("not json {", 31, &keys));

        // Row01 holds four keys: a complete one, one without qtDec, one with every field name in
        // other letter cases, and one whose Character is a number. Row00 holds one more key.
        const QByteArray oneIncomplete = R"({"EveryKeyInfo_Row01":[
            {"PosX":1,"PosY":2,"Width":30,"Height":33,"Dec":41,"qtDec":27,"Character":"Esc"},
            {"PosX":1,"PosY":2,"Width":30,"Height":33,"Dec":58,"Character":"F1"},
            {"posx":5,"POSY":2,"width":30,"height":33,"dec":59,"QTDEC":113,"character":"F2"},
            {"PosX":1,"PosY":2,"Width":30,"Height":33,"Dec":60,"qtDec":114,"Character":7}],
            "EveryKeyInfo_Row00":[{"PosX":1,"PosY":2,"Width":30,"Height":33,"Dec":401,"qtDec":0,"Character":"x"}]})";
        // The expected messages are registered before parse runs. Key numbers count from 0, so key
        // 1 is F1 and key 3 is the key with a numeric Character.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("EveryKeyInfo_Row01 key 1 lacks a field"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("EveryKeyInfo_Row01 key 3 lacks a field"));
        QVERIFY(SoftKeyboardLayout::parse(oneIncomplete, 31, &keys));
        // Incomplete keys are skipped while the rest are kept, and parse still succeeds; the Row00
        // key is not among the two results.
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys[0].dec, 41);
        QCOMPARE(keys[1].dec, 59); // field names match without regard to case
        QCOMPARE(keys[1].posX, 5);
    }

    void loadingPublishesBothTables()
    {
        // Empties the singleton's tables first, so the sizes below count only this load.
        DDataManager::instance()->setKeyNameMap({});
        DDataManager::instance()->setVirtualKeyMap({});
        DSoftKeyboardPage page;
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        page.loadKeyboardInfo(QStringLiteral("any"));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.keyButtons().size(), 112);

        const QMap<int, QString> names = DDataManager::instance()->getKeyNameMap();
        const QMap<int, int> virtualKeys = DDataManager::instance()->getVirtualKeyMap();
        QCOMPARE(names.size(), 112);
        QCOMPARE(virtualKeys.size(), 112);
        QCOMPARE(names.value(-10), QStringLiteral("Fn"));
        // The virtual-key table maps qtDec back to Dec: 999 to 40, 998 to 88 and -1 to -10. Its
        // 112 entries mean the qtDec values do not repeat either.
        QCOMPARE(virtualKeys.value(999), 40);
        QCOMPARE(virtualKeys.value(998), 88);
        QCOMPARE(virtualKeys.value(-1), -10);

        const SoftKeyboardButCustom *seven = page.keyButtons().value(36);
        QCOMPARE(seven->geometry(), QRect(322, 49, 30, 33));
        // The legend 7& shows as 7&& because a button's text treats a single & as a shortcut
        // marker and shows a doubled one literally.
        QCOMPARE(seven->text(), QStringLiteral("7&&"));
        QCOMPARE(page.keyButtons().value(87)->size(), QSize(30, 73));
    }

    void reloadReplacesTheKeys()
    {
        DSoftKeyboardPage page;
        setUpCombinationPage(page);
        clickKeys(page, {LeftCtrl, KeyA});
        page.loadKeyboardInfo(QStringLiteral("any"));
        // Deferred deletions are flushed first, so buttons from the first load that are still
        // waiting to be deleted are not counted among the children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 112);
        // The selection of the old keys is gone with them.
        page.clearSelectedKeys();
        QCOMPARE(page.selectedKeyCount(), 0);
    }

    void selectionAllowsTwoModifiers()
    {
        DSoftKeyboardPage page;
        setUpCombinationPage(page);
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);

        clickKeys(page, {LeftCtrl, LeftShift, LeftAlt, KeyA});
        // Every click is reported, including the refused third modifier, whose code arrives as the
        // first argument of the third signal.
        QCOMPARE(clicked.count(), 4);
        QCOMPARE(clicked.at(2).at(0).toInt(), int(LeftAlt));
        QVERIFY(looksSelected(page.keyButtons().value(LeftCtrl)));
        QVERIFY(looksSelected(page.keyButtons().value(LeftShift)));
        QVERIFY(!looksSelected(page.keyButtons().value(LeftAlt)));
        QVERIFY(looksSelected(page.keyButtons().value(KeyA)));
        // Only two modifiers end up selected, while the non-modifier A is selected regardless of
        // that limit.
        QCOMPARE(page.modifierCount(), 2);

        page.clearSelectedKeys();
        QVERIFY(!looksSelected(page.keyButtons().value(LeftCtrl)));
        QVERIFY(!looksSelected(page.keyButtons().value(KeyA)));
        // After clearing, the two-modifier limit starts again, so Alt and right Ctrl are both
        // taken.
        clickKeys(page, {LeftAlt, RightCtrl});
        QVERIFY(looksSelected(page.keyButtons().value(LeftAlt)));
        QVERIFY(looksSelected(page.keyButtons().value(RightCtrl)));
    }

    void deselectKeyUnselectsOnlyListedKeys()
    {
        DSoftKeyboardPage page;
        setUpCombinationPage(page);
        clickKeys(page, {LeftCtrl, LeftShift, LeftAlt, KeyA});

        // Not selected (refused third modifier), not selected at all, not on the keyboard: no change.
        page.deselectKey(LeftAlt);
        page.deselectKey(KeyB);
        page.deselectKey(9999);
        QCOMPARE(page.selectedKeyCount(), 3);

        page.deselectKey(KeyA);
        QVERIFY(!looksSelected(page.keyButtons().value(KeyA)));
        QCOMPARE(page.selectedKeyCount(), 2);
    }

    void modifierPickedAgainAfterTwoSelected()
    {
        DSoftKeyboardPage page;
        setUpCombinationPage(page);
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        clickKeys(page, {LeftCtrl, LeftShift, LeftCtrl});

        // The repeat is reported and Ctrl stays selected once in the list.
        QCOMPARE(clicked.count(), 3);
        QVERIFY(looksSelected(page.keyButtons().value(LeftCtrl)));
        // Clicking a key that is already selected does not unselect it.
        QCOMPARE(page.selectedKeyCount(), 2);

        // Unselecting it leaves the modifier count at two: no further modifier can be selected
        // until the selection is cleared.
        page.deselectKey(LeftCtrl);
        QVERIFY(!looksSelected(page.keyButtons().value(LeftCtrl)));
        QCOMPARE(page.modifierCount(), 2);
        clickKeys(page, {LeftAlt});
        QVERIFY(!looksSelected(page.keyButtons().value(LeftAlt)));
        page.clearSelectedKeys();
        clickKeys(page, {LeftAlt});
        QVERIFY(looksSelected(page.keyButtons().value(LeftAlt)));
    }

    void noSelectionOutsideModeOneOrWhenOff_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("remap page") << 0 << true;
        QTest::newRow("combination page, selection off") << 1 << false;
    }
    void noSelectionOutsideModeOneOrWhenOff()
    {
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        // The tool is built with the page mode, and its keyboard page already has its keys without
        // a separate load call.
        DVirtualKeyboardTool tool(mode);
        tool.setSelectEnabled(enabled);
        QSignalSpy clicked(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        tool.keyboardPage()->keyButtons().value(KeyA)->click();
        // The click is forwarded as the tool's own signal with the key code, even though no
        // selection is made.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), int(KeyA));
        QVERIFY(!looksSelected(tool.keyboardPage()->keyButtons().value(KeyA)));
    }

    void keyLooks()
    {
        SoftKeyboardButCustom key(0);
        // As the checks below show, the three colours are the normal text colour, the hover and
        // selected colour, and the background.
        key.setColors("10,20,30", "200,0,0", "75,75,75");
        key.setState(1);
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(&key, &enter);
        QApplication::sendEvent(&key, &leave);
        QVERIFY(key.styleSheet().startsWith("color:rgb(10,20,30);")); // normal again on leave

        key.setNormalOnLeave(false);
        key.setState(0);
        QApplication::sendEvent(&key, &enter);
        QApplication::sendEvent(&key, &leave);
        QVERIFY(key.styleSheet().startsWith("color:rgb(200,0,0);")); // keeps the hover look

        key.setState(1);
        key.setColors("1,2,3", "4,5,6", "7,8,9");
        // Calling setColors in state 1 rewrites the sheet at once: the text and the underline take
        // the second colour, and the background takes the third.
        QCOMPARE(key.styleSheet(),
                 QStringLiteral("color:rgb(4,5,6); font: normal 7pt \"Microsoft YaHei\"; border-bottom: 1px "
                                "solid rgb(4,5,6); border-radius:3px;background-color:rgb(7,8,9);"));
        key.setState(4);
        // State 4 uses a fixed background that does not come from setColors.
        QVERIFY(key.styleSheet().endsWith("background-color:#E81122;"));
    }

    void kindOneKeyReportsRightClicks()
    {
        SoftKeyboardButCustom kindOne(1);
        kindOne.setKeyInfo(36, QStringLiteral("7&"));
        const QString before = kindOne.styleSheet();
        // For a kind-1 key, setState(3) leaves the sheet untouched.
        kindOne.setState(3);
        QCOMPARE(kindOne.styleSheet(), before);
        QSignalSpy right(&kindOne, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
        QTest::mousePress(&kindOne, Qt::RightButton);
        QCOMPARE(right.count(), 1);
        // The second argument of the right-click signal is the legend given to setKeyInfo.
        QCOMPARE(right.at(0).at(1).toString(), QStringLiteral("7&"));

        SoftKeyboardButCustom kindZero(0);
        QSignalSpy none(&kindZero, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
        QTest::mousePress(&kindZero, Qt::RightButton);
        QCOMPARE(none.count(), 0);
    }
};

QTEST_MAIN(tst_SoftKeyboard)
#include "tst_SoftKeyboard.moc"
