/*
 * Tests the all-keys picker and the table it is built from. One test reads the bundled table as
 * bytes and as JSON and checks its line endings, member order and per-row entries; the others
 * build a DAllKeysShowPage and inspect its three button groups, captions, key map and signals, or
 * call AllKeysTable::parse directly on good and broken text. The helpers find buttons by layout
 * order within a group or by key code. One test unloads the compiled-in resources around a page's
 * construction to see the empty case, then loads them again before checking anything.
 */
#include "resources/VorlanResources.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/DrawnButtonText.h"
#include "ui/seniorKeys/AllKeysTable.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <cjson/cJSON.h>

#include <memory>

namespace {

// Buttons in the group's layout order, which is the order it shows them; layout items that are not
// key buttons are skipped, and a missing group or one without a layout gives an empty list.
QList<DAllKeysItemKey *> buttonsOf(const DAllKeysShowPage &page, const char *groupName)
{
    QList<DAllKeysItemKey *> buttons;
    const QWidget *group = page.findChild<QWidget *>(groupName);
    if (!group || !group->layout())
        return buttons;
    for (int i = 0; i < group->layout()->count(); ++i) {
        if (auto *button = qobject_cast<DAllKeysItemKey *>(group->layout()->itemAt(i)->widget()))
            buttons << button;
    }
    return buttons;
}

QList<int> codesOf(const QList<DAllKeysItemKey *> &buttons)
{
    QList<int> codes;
    for (const DAllKeysItemKey *button : buttons)
        codes << button->getKeyDec();
    return codes;
}

// First key button with that code anywhere under the page, or null when there is none.
DAllKeysItemKey *buttonFor(const DAllKeysShowPage &page, int code)
{
    for (DAllKeysItemKey *button : page.findChildren<DAllKeysItemKey *>()) {
        if (button->getKeyDec() == code)
            return button;
    }
    return nullptr;
}

// The debug line the page logs when it cannot open the table; the test declares it expected, and
// QTest fails the test if it is never logged.
const char *const kUnreadableLog = "------------------------ loadKeyboardInfo => fp == NULL -------------------------";

} // namespace

// The all-keys table as authored, and the picker built from it.
class tst_DAllKeysShowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tableFileIsLaidOutAsReadersExpect();
    void groupsHoldTheTableInFileOrder();
    void captionsAsPrintedWithTheQuoteKeyFixed_data();
    void captionsAsPrintedWithTheQuoteKeyFixed();
    void clickReportsCodeAndCaptionAndSelectsNothing();
    void unreadableTableGivesEmptyPicker();
    void badEntriesAreLeftOutAndBadTextGivesNothing();
};

void tst_DAllKeysShowPage::initTestCase()
{
    initVorlanResources();
}

void tst_DAllKeysShowPage::tableFileIsLaidOutAsReadersExpect()
{
    QFile file(AllKeysTable::resourcePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    // Every byte must be plain ASCII, below 0x80.
    for (const char byte : text)
        QVERIFY2(uchar(byte) < 0x80, "not ASCII");
    // Lines end in CRLF throughout: the file ends with one, and the counts of \n and of \r each
    // equal the count of "\r\n", so no bare LF or CR is left. A single bare LF would make the \n
    // count one higher.
    QVERIFY(text.endsWith("\r\n"));
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QCOMPARE(text.count('\r'), text.count("\r\n"));
    // Splitting on \n leaves the \r at each line's end, which does not matter for this check on
    // the first byte.
    for (const QByteArray &line : text.split('\n')) {
        QVERIFY2(!line.startsWith(' '), line.constData());
    }

    // cJSON_Parse returns null on text it cannot parse; the unique_ptr frees the tree through
    // cJSON_Delete on every exit, including the early return of a failing QVERIFY.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.constData()), cJSON_Delete);
    QVERIFY(root);
    QStringList members;
    // cJSON keeps members in file order, so the comparison below also fixes their order.
    for (const cJSON *member = root->child; member; member = member->next)
        members << member->string;
    QCOMPARE(members, QStringList({"Keyboard", "EveryKeyInfo_Row00", "EveryKeyInfo_Row01", "EveryKeyInfo_Row02",
                                   "EveryKeyInfo_Row03", "EveryKeyInfo_Row04", "EveryKeyInfo_Row05",
                                   "EveryKeyInfo_Row06", "EveryKeyInfo_Row07"}));
    const cJSON *keyboard = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    QCOMPARE(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(keyboard, "KeyboardIntroduction")),
             "104Key+7Key+18Key");
    QCOMPARE(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(keyboard, "flag")), "true");

    // Expected entry counts for rows 0 to 7, with rows 4 to 6 present but empty; flaggedKeys
    // gives, for row 7 only, each key that carries keyFlags and the value it must hold.
    const QList<int> counts{18, 7, 46, 58, 0, 0, 0, 6};
    const QStringList entryMembers{"PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character"};
    const QMap<int, int> flaggedKeys{{506, 1}, {507, 2}, {503, 0}};
    for (int row = 0; row < counts.size(); ++row) {
        const cJSON *entries =
            cJSON_GetObjectItemCaseSensitive(root.get(), qPrintable(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)));
        QVERIFY(cJSON_IsArray(entries));
        QCOMPARE(cJSON_GetArraySize(entries), counts[row]);
        const cJSON *entry = nullptr;
        cJSON_ArrayForEach(entry, entries)
        {
            // The code is read first so that failure messages below can name the entry.
            const int code = cJSON_GetObjectItemCaseSensitive(entry, "Dec")->valueint;
            QStringList names;
            for (const cJSON *member = entry->child; member; member = member->next) {
                names << member->string;
                if (member->string != QLatin1String("Character"))
                    QVERIFY2(cJSON_IsNumber(member), qPrintable(QString::number(code)));
            }
            QVERIFY(cJSON_IsString(cJSON_GetObjectItemCaseSensitive(entry, "Character")));
            // Member names must match exactly and in order; a flagged row 7 key has keyFlags
            // appended last.
            QStringList expected = entryMembers;
            if (row == 7 && flaggedKeys.contains(code)) {
                expected << "keyFlags";
                QCOMPARE(cJSON_GetObjectItemCaseSensitive(entry, "keyFlags")->valueint, flaggedKeys[code]);
            }
            QCOMPARE(names, expected);
            // Every entry of rows 1 to 3 sits at -10, -10.
            if (row >= 1 && row <= 3) {
                QCOMPARE(cJSON_GetObjectItemCaseSensitive(entry, "PosX")->valueint, -10);
                QCOMPARE(cJSON_GetObjectItemCaseSensitive(entry, "PosY")->valueint, -10);
            }
        }
    }
}

void tst_DAllKeysShowPage::groupsHoldTheTableInFileOrder()
{
    DAllKeysShowPage page;
    QCOMPARE(codesOf(buttonsOf(page, "widget_KeyCombination")), QList<int>({225, 229, 224, 228, 226, 230, 227}));

    // Codes 4 through 29, then 98 followed by 89 to 97, then 39 followed by 30 to 38; in each run
    // of ten the code whose caption starts with 0 comes first, as checked below for 98 and 39.
    QList<int> normal;
    for (int code = 4; code <= 29; ++code)
        normal << code;
    normal << 98 << 89 << 90 << 91 << 92 << 93 << 94 << 95 << 96 << 97;
    normal << 39 << 30 << 31 << 32 << 33 << 34 << 35 << 36 << 37 << 38;
    QCOMPARE(codesOf(buttonsOf(page, "widget_NormalKeys")), normal);

    const QList<int> special{58, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68,  69,  70,  71,  72,  74,  75,  78, 73, 76,
                             77, 87, 86, 85, 84, 83, 88, 99, 82, 81,  80,  79,  41,  53,  43,  57,  42,  45, 46, 47,
                             48, 49, 51, 52, 40, 54, 55, 56, 44, 101, 145, 144, 137, 100, 135, 139, 138, 136};
    QCOMPARE(codesOf(buttonsOf(page, "widget_SpecialKeys")), special);

    const QMap<int, QString> map = page.getKeyMap();
    // 111 is 7 + 46 + 58, the entry counts of rows 1 to 3, so each entry of those rows has its own
    // code in the map.
    QCOMPARE(map.size(), 111);
    QVERIFY(!map.contains(231));                       // no right Windows key
    QVERIFY(!map.contains(401) && !map.contains(502)); // rows 0 and 7 are not offered
    QCOMPARE(map.value(4), QStringLiteral("A"));
    QCOMPARE(map.value(98), QStringLiteral("0"));
    QCOMPARE(map.value(39), QStringLiteral("0)"));

    QCOMPARE(page.findChild<QLabel *>("label_15")->text(), QStringLiteral("Key Combination"));
    QCOMPARE(page.findChild<QLabel *>("label_16")->text(), QStringLiteral("Normal Keys"));
    QCOMPARE(page.findChild<QLabel *>("label_17")->text(), QStringLiteral("Special Keys"));
    // Every key button is at least 30 by 30, not checkable, has no style sheet of its own, and
    // draws the caption the map gives its code.
    for (const DAllKeysItemKey *button : page.findChildren<DAllKeysItemKey *>()) {
        QCOMPARE(button->minimumSize(), QSize(30, 30));
        QVERIFY(!button->isCheckable());
        QVERIFY(button->styleSheet().isEmpty());
        QCOMPARE(drawnButtonText(button->text()), map.value(button->getKeyDec()));
    }
}

void tst_DAllKeysShowPage::captionsAsPrintedWithTheQuoteKeyFixed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    // In C++ source "\\|" is a backslash and a bar; the quote key's caption is a single quote, a
    // space and a double quote.
    QTest::newRow("backslash key keeps the escape") << 49 << "\\|";
    QTest::newRow("semicolon") << 51 << "; :";
    QTest::newRow("quote key") << 52 << "' \"";
    QTest::newRow("grave") << 53 << "`~";
    QTest::newRow("keypad plus") << 87 << "Num.+";
    QTest::newRow("language key") << 144 << "Kr/En";
    QTest::newRow("ampersand, not a shortcut letter") << 36 << "7&";
}

void tst_DAllKeysShowPage::captionsAsPrintedWithTheQuoteKeyFixed()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    DAllKeysShowPage page;
    const DAllKeysItemKey *button = buttonFor(page, code);
    QVERIFY(button);
    // The caption must agree in three places: the stored character, the text as drawn and the
    // page's key map.
    QCOMPARE(button->getKeyCharacter(), caption);
    QCOMPARE(drawnButtonText(button->text()), caption);
    QCOMPARE(page.getKeyMap().value(code), caption);
}

void tst_DAllKeysShowPage::clickReportsCodeAndCaptionAndSelectsNothing()
{
    DAllKeysShowPage page;
    // Shown and exposed so that simulated clicks reach the buttons.
    page.resize(432, 516);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy loaded(&page, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA);
    QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);

    QTest::mouseClick(buttonFor(page, 41), Qt::LeftButton);
    QTest::mouseClick(buttonFor(page, 225), Qt::LeftButton);
    // One click signal per press, each carrying the key's code and caption.
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0), QVariantList({41, QStringLiteral("Esc")}));
    QCOMPARE(clicked.at(1), QVariantList({225, QStringLiteral("L_Shift")}));
    // After clicking, no button is checked or held down, so the picker marks no selection.
    for (const DAllKeysItemKey *button : page.findChildren<DAllKeysItemKey *>())
        QVERIFY(!button->isChecked() && !button->isDown());

    // Loading ended inside the constructor: a host connecting afterwards hears nothing.
    QCoreApplication::processEvents();
    QCOMPARE(loaded.size(), 0);
}

void tst_DAllKeysShowPage::unreadableTableGivesEmptyPicker()
{
    // Without the compiled-in resources there is no table to copy.
    Q_CLEANUP_RESOURCE(resources);
    // Expected before construction, which is when the page tries to read the table.
    QTest::ignoreMessage(QtDebugMsg, kUnreadableLog);
    DAllKeysShowPage page;
    // Resources come back before any check, so a failing check here cannot leave later tests
    // without the table.
    Q_INIT_RESOURCE(resources);

    QVERIFY(page.getKeyMap().isEmpty());
    QVERIFY(page.findChildren<DAllKeysItemKey *>().isEmpty());
    // The table is present again, so the empty page came from the unloaded resources alone.
    QVERIFY(QFile::exists(AllKeysTable::resourcePath()));
}

void tst_DAllKeysShowPage::badEntriesAreLeftOutAndBadTextGivesNothing()
{
    // A stale entry is put in first so the test sees that a failed parse clears the groups instead
    // of keeping old content.
    AllKeysTable::Groups groups;
    groups[0] << AllKeysEntry{1, "stale"};
    // Truncated JSON makes parse return false with every group left empty.
    QVERIFY(!AllKeysTable::parse("{\"EveryKeyInfo_Row01\": [", &groups));
    for (const auto &group : groups)
        QVERIFY(group.isEmpty());

    // Counting from 0, entries 1 to 4 of Row01 are each bad in one way: Dec as text, Dec not an
    // integer, Character as a number, Character missing; entry 0 and the Row03 entry are valid.
    const QByteArray text = "{\"EveryKeyInfo_Row01\": [{\"Dec\": 225, \"Character\": \"L_Shift\"},"
                            " {\"Dec\": \"7\", \"Character\": \"X\"}, {\"Dec\": 2.5, \"Character\": \"Y\"},"
                            " {\"Dec\": 8, \"Character\": 5}, {\"Dec\": 9}],"
                            " \"EveryKeyInfo_Row03\": [{\"Dec\": 41, \"Character\": \"Esc\"}]}";
    DailyLogCapture log;
    // Bad entries do not fail the whole parse; each one is left out and logged with its index.
    QVERIFY(AllKeysTable::parse(text, &groups));
    for (int entry = 1; entry <= 4; ++entry) {
        QVERIFY(log.contains(QStringLiteral("All-keys table: entry %1 of EveryKeyInfo_Row01 has no integer "
                                            "Dec or no text Character, left out")
                                 .arg(entry)));
    }
    // Row01 fills groups[0] and Row03 fills groups[2], so groups[i] holds row i + 1; with no Row02
    // in the text, groups[1] stays empty.
    QCOMPARE(groups[0].size(), 1);
    QCOMPARE(groups[0][0].keyDec, 225);
    QVERIFY(groups[1].isEmpty());
    QCOMPARE(groups[2].size(), 1);
    QCOMPARE(groups[2][0].keyCharacter, QStringLiteral("Esc"));
}

QTEST_MAIN(tst_DAllKeysShowPage)
#include "tst_DAllKeysShowPage.moc"
