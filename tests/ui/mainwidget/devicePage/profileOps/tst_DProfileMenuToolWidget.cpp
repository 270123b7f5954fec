/*
 * Checks the profile operations menu on its own. A full click on one of its five labels must emit
 * the close signal and then that entry's own signal, while a press with no release emits nothing.
 * The style sheet must be built from the colours and font of the theme loaded when the menu is
 * constructed. Each test builds its own menu and records the emitted signal names in order through
 * record.
 */
#include "ui/mainwidget/devicePage/profileOps/DProfileMenuToolWidget.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"

#include <QLabel>
#include <QtTest>

class tst_DProfileMenuToolWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void releaseClosesFirstThenNamesEntry_data();
    void releaseClosesFirstThenNamesEntry();
    void pressAloneEmitsNothing();
    void menuTakesTheCurrentTheme();

private:
    // Names of the menu's signals in the order they were emitted.
    static void record(DProfileMenuToolWidget &menu, QStringList *emitted);
};

void tst_DProfileMenuToolWidget::initTestCase()
{
    initVorlanResources();
}

void tst_DProfileMenuToolWidget::record(DProfileMenuToolWidget &menu, QStringList *emitted)
{
    // Each lambda appends one fixed name, so the list keeps the emission order of all six signals.
    connect(&menu, &DProfileMenuToolWidget::sigCloseMenuWidow, [emitted] { *emitted << "close"; });
    connect(&menu, &DProfileMenuToolWidget::sigProfileCreate, [emitted] { *emitted << "create"; });
    connect(&menu, &DProfileMenuToolWidget::sigProfileDelete, [emitted] { *emitted << "delete"; });
    connect(&menu, &DProfileMenuToolWidget::sigProfileExport, [emitted] { *emitted << "export"; });
    connect(&menu, &DProfileMenuToolWidget::sigProfileImport, [emitted] { *emitted << "import"; });
    connect(&menu, &DProfileMenuToolWidget::sigProfileModifyName, [emitted] { *emitted << "modify"; });
}

void tst_DProfileMenuToolWidget::releaseClosesFirstThenNamesEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("signal");
    // Each row gives the label's object name, its shown text and the name that record writes for
    // its signal.
    QTest::newRow("create") << "label_CreateNew"
                            << "Create"
                            << "create";
    QTest::newRow("delete") << "label_Delete"
                            << "Delete"
                            << "delete";
    QTest::newRow("export") << "label_Export"
                            << "Export"
                            << "export";
    QTest::newRow("import") << "label_Import"
                            << "Import"
                            << "import";
    QTest::newRow("modify name") << "label_ModifyNanme"
                                 << "Modify Name"
                                 << "modify";
}

void tst_DProfileMenuToolWidget::releaseClosesFirstThenNamesEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, signal);
    // A fresh menu is built for each row, so no signal from an earlier row reaches the list.
    DProfileMenuToolWidget menu(nullptr);
    QStringList emitted;
    record(menu, &emitted);
    menu.show();
    QLabel *label = menu.findChild<QLabel *>(entry);
    QVERIFY(label);
    QCOMPARE(label->text(), text);

    // mouseClick presses and then releases, and it is the release that makes the label act.
    QTest::mouseClick(label, Qt::LeftButton);

    // Close must come before the entry's signal, and each must be emitted exactly once.
    QCOMPARE(emitted, (QStringList{"close", signal}));
}

void tst_DProfileMenuToolWidget::pressAloneEmitsNothing()
{
    DProfileMenuToolWidget menu(nullptr);
    QStringList emitted;
    record(menu, &emitted);
    menu.show();
    // A press alone, with no release, must leave the list empty.
    QTest::mousePress(menu.findChild<QLabel *>("label_Export"), Qt::LeftButton);
    QVERIFY(emitted.isEmpty());
}

void tst_DProfileMenuToolWidget::menuTakesTheCurrentTheme()
{
    for (int theme : {0, 1}) {
        DDataManager::instance()->loadTheme(theme);
        const ThemeColorInfo colors = DDataManager::instance()->getThemeInfo();
        DProfileMenuToolWidget menu(nullptr);
        // The four colours and the font fill %1..%5 in argument order, so TextFont lands in %5,
        // the font name inside the font rule.
        QCOMPARE(menu.styleSheet(),
                 QStringLiteral("QLabel{color:rgb(%1);font:normal 10pt \"%5\";background:rgb(%2);}"
                                "QLabel:hover{background:rgb(%3);}QLabel:pressed{background:rgb(%4);}")
                     .arg(colors.MacroListItemTextColor, colors.MacroLeftBgColor, colors.MacroListItemHoverColor,
                          colors.MacroListItemSelectedColor, colors.TextFont));
    }
    // The themes differ, so the menu shows the one loaded last.
    DDataManager::instance()->loadTheme(0);
    // A temporary menu built right after loading theme 0 gives that theme's sheet.
    const QString first = DProfileMenuToolWidget(nullptr).styleSheet();
    DDataManager::instance()->loadTheme(1);
    // A menu built after loading theme 1 has a different sheet, so the sheet follows whichever
    // theme is loaded at construction.
    QVERIFY(DProfileMenuToolWidget(nullptr).styleSheet() != first);
}

QTEST_MAIN(tst_DProfileMenuToolWidget)
#include "tst_DProfileMenuToolWidget.moc"
