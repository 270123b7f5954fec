/*
 * Tests one row of the advanced-key list. Records are built as zeroed SeniorKeyInfoStu structs
 * whose text fields are written through SeniorKeyRecord::writeField and then handed to
 * setSeniorKeyInfo; the tests read back which of the four key labels show, their texts, the name
 * label and the row height. A second record set on the same row must leave nothing of the first
 * record's layout behind. Other tests check the theme colours in the row's style sheets and
 * pixels, and which signal a press or the delete button emits.
 */
#include "app/DDataManager.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

// Lets records travel in QTest data columns.
Q_DECLARE_METATYPE(SeniorKeyInfoStu)

namespace {

SeniorKeyInfoStu record(int id, int type, const char *name, QList<QByteArray> keys, int tglSet = 0)
{
    SeniorKeyInfoStu info;
    // Zeroing the whole struct first leaves every field that is not written below at 0, including
    // padding.
    std::memset(&info, 0, sizeof(info));
    info.id = id;
    info.type = type;
    SeniorKeyRecord::writeField(info.name, sizeof(info.name), name);
    // Padding with four empty fields lets a caller give fewer keys: {} leaves all four key fields
    // empty.
    keys += QList<QByteArray>{"", "", "", ""};
    SeniorKeyRecord::writeField(info.key1, sizeof(info.key1), keys[0]);
    SeniorKeyRecord::writeField(info.key2, sizeof(info.key2), keys[1]);
    SeniorKeyRecord::writeField(info.key3, sizeof(info.key3), keys[2]);
    SeniorKeyRecord::writeField(info.key4, sizeof(info.key4), keys[3]);
    info.tglSet = tglSet;
    return info;
}

// Key captions handed to rows through setKeyNameMap; codes 4, 41 and 225 are the only ones given
// one here.
const QMap<int, QString> kCaptions{{4, "A"}, {41, "Esc"}, {225, "L_Shift"}};

} // namespace

// A list row shows a record in both its looks and reports presses and deletions.
class tst_DSeniorKeyEventListItem : public QObject
{
    Q_OBJECT

private slots:
    void showsRecordByType_data();
    void showsRecordByType();
    void namesWithoutNulStayInTheirField();
    void looksFollowTheTheme();
    void anyButtonPressReportsTheRow();
    void deleteButtonReportsOnlyTheDeletion();
};

void tst_DSeniorKeyEventListItem::showsRecordByType_data()
{
    QTest::addColumn<QList<SeniorKeyInfoStu>>("records");
    // One digit per key label, 1 shown and 0 hidden: "1100" means only labels 1 and 2 show.
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("name");

    const SeniorKeyInfoStu dks = record(1, 1, "DKS1", {"2,4", "225", "", "128,0"});
    const SeniorKeyInfoStu mt = record(2, 2, "MT2", {"1,4", "41", "4", "4"});
    const SeniorKeyInfoStu tglOff = record(3, 3, "TGL3", {"4", "41"}, 0);
    const SeniorKeyInfoStu tglOn = record(3, 3, "TGL3", {"4", "41"}, 1);
    // Type 9 is none of the types above; after a TGL record the row must show all four labels,
    // keep their texts and show an empty name.
    const SeniorKeyInfoStu other = record(4, 9, "X4", {"41", "41", "41", "41"});

    QTest::newRow("DKS") << QList<SeniorKeyInfoStu>{dks} << "1111" << QStringList{"L_SHIFT+A", "L_Shift", "", "R_WIN"}
                         << "DKS1";
    QTest::newRow("MT") << QList<SeniorKeyInfoStu>{mt} << "1100" << QStringList{"L_CTRL+A", "Esc", "C", "D"} << "MT2";
    QTest::newRow("TGL cleared") << QList<SeniorKeyInfoStu>{tglOff} << "1000" << QStringList{"", "B", "C", "D"}
                                 << "TGL3";
    QTest::newRow("TGL set") << QList<SeniorKeyInfoStu>{tglOn} << "1000" << QStringList{"A", "B", "C", "D"} << "TGL3";
    QTest::newRow("unknown type after TGL")
        << QList<SeniorKeyInfoStu>{tglOn, other} << "1111" << QStringList{"A", "B", "C", "D"} << "";
    // Must match the DKS row alone, so nothing of the MT record stays.
    QTest::newRow("DKS after MT") << QList<SeniorKeyInfoStu>{mt, dks} << "1111"
                                  << QStringList{"L_SHIFT+A", "L_Shift", "", "R_WIN"} << "DKS1";
}

void tst_DSeniorKeyEventListItem::showsRecordByType()
{
    QFETCH(QList<SeniorKeyInfoStu>, records);
    QFETCH(QString, visible);
    QFETCH(QStringList, texts);
    QFETCH(QString, name);

    DSeniorKeyEventListItem row;
    row.setKeyNameMap(kCaptions);
    for (const SeniorKeyInfoStu &info : records)
        row.setSeniorKeyInfo(info);

    QString shown;
    QStringList labelTexts;
    for (int i = 1; i <= 4; ++i) {
        const QLabel *label = row.findChild<QLabel *>(QStringLiteral("label_SeniorKey0%1").arg(i));
        // isHidden reads the label's own hidden flag, so visibility can be checked on a row that
        // was never shown.
        shown += label->isHidden() ? '0' : '1';
        labelTexts << label->text();
    }
    QCOMPARE(shown, visible);
    QCOMPARE(labelTexts, texts);
    QCOMPARE(row.findChild<QLabel *>("label_Type")->text(), name);
    // The row keeps a height of 45 whatever the type.
    QCOMPARE(row.height(), 45);
}

void tst_DSeniorKeyEventListItem::namesWithoutNulStayInTheirField()
{
    SeniorKeyInfoStu info = record(5, 1, "", {});
    // The name field is filled to its end with no NUL; the label must show exactly its 256
    // characters and nothing past them.
    std::memset(info.name, 'N', sizeof(info.name));
    // Sixteen zeros and no NUL: read past the field, they would run into key2 and read as 4.
    std::memset(info.key1, '0', sizeof(info.key1));
    std::strcpy(info.key2, "4");
    DSeniorKeyEventListItem row;
    row.setKeyNameMap(kCaptions);
    row.setSeniorKeyInfo(info);
    QCOMPARE(row.findChild<QLabel *>("label_Type")->text(), QString(256, QLatin1Char('N')));
    // The unterminated key field reads as empty instead of running on into key2.
    QCOMPARE(row.findChild<QLabel *>("label_SeniorKey01")->text(), QString());
    QCOMPARE(row.findChild<QLabel *>("label_SeniorKey02")->text(), QStringLiteral("A"));
}

void tst_DSeniorKeyEventListItem::looksFollowTheTheme()
{
    // The theme's colour fields are "r,g,b" text, placed inside rgb(...) in the sheets and split
    // on commas below.
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    DSeniorKeyEventListItem row;
    QVERIFY(row.findChild<QFrame *>("frame_Center")
                ->styleSheet()
                .contains(QStringLiteral("color: rgb(%1); font: normal 8pt \"%2\"; border: 1px solid rgb(%1)")
                              .arg(theme.TextDefaultColor, theme.TextFont)));

    const QFrame *background = row.findChild<QFrame *>("frame_BgABC01");
    row.setSelectedStyle(false);
    const QString normal = background->styleSheet();
    // Unselected: a half-transparent default background, a hover colour and a right border, with
    // no rule aimed at labels.
    QVERIFY(normal.contains(QStringLiteral("background-color: rgba(%1,128)").arg(theme.DeviceListAreaDefaultBgColor)));
    QVERIFY(normal.contains(QStringLiteral(":hover{background-color: rgb(%1)").arg(theme.MacroListItemHoverColor)));
    QVERIFY(normal.contains(QStringLiteral("border-right: 1px solid rgb(%1)").arg(theme.MacroBorderColor)));
    QVERIFY(!normal.contains(QLatin1String("QLabel")));

    // Selected: the solid selected colour and a left border, with no hover rule, so hovering does
    // not change a selected row.
    row.setSelectedStyle(true);
    const QString selected = background->styleSheet();
    QVERIFY(selected.contains(QStringLiteral("background-color: rgb(%1)").arg(theme.MacroListItemSelectedColor)));
    QVERIFY(selected.contains(QStringLiteral("border-left: 1px solid rgb(%1)").arg(theme.MacroBorderColor)));
    QVERIFY(!selected.contains(QLatin1String("hover")));

    // What the user sees: the selected background beside the name.
    row.resize(413, 45);
    // grab paints the row without showing it; (1, 22) is one pixel in from the left edge at mid
    // height of the 45 px row.
    const QImage picture = row.grab().toImage();
    const QStringList rgb = theme.MacroListItemSelectedColor.split(',');
    QCOMPARE(QColor(picture.pixel(1, 22)), QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()));
}

void tst_DSeniorKeyEventListItem::anyButtonPressReportsTheRow()
{
    DSeniorKeyEventListItem row;
    row.setSeniorKeyInfo(record(7, 2, "MT7", {}));
    row.resize(413, 45);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy clicked(&row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
    QSignalSpy deleted(&row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);

    // Left, right and middle presses on the row and a right press on a key label each report the
    // row, so four presses give four clicks, all with id 7.
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(200, 22));
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(200, 22));
    QTest::mousePress(&row, Qt::MiddleButton, {}, QPoint(200, 22));
    QTest::mousePress(row.findChild<QLabel *>("label_SeniorKey01"), Qt::RightButton);
    QCOMPARE(clicked.size(), 4);
    for (const QVariantList &arguments : clicked)
        QCOMPARE(arguments, QVariantList{7});
    QCOMPARE(deleted.size(), 0);
}

void tst_DSeniorKeyEventListItem::deleteButtonReportsOnlyTheDeletion()
{
    DSeniorKeyEventListItem row;
    row.setSeniorKeyInfo(record(12, 3, "TGL12", {}));
    row.resize(413, 45);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy clicked(&row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
    QSignalSpy deleted(&row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);

    QPushButton *button = row.findChild<QPushButton *>("pushButton_DeleteEvent");
    // The delete button keeps a fixed 22 by 22 size.
    QCOMPARE(button->size(), QSize(22, 22));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    // The deletion reports the type, then the id: (3, 12) for record 12 of type 3, with no click
    // signal alongside.
    QCOMPARE(deleted.first(), QVariantList({3, 12}));
    QCOMPARE(clicked.size(), 0);
}

QTEST_MAIN(tst_DSeniorKeyEventListItem)
#include "tst_DSeniorKeyEventListItem.moc"
