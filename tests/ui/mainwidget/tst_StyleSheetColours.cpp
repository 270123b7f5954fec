/*
 * Fails when Qt's style sheet parser reports any declaration it cannot read in the program's
 * windows. The test covers five themes, each with and without a background image. A message
 * handler collects every message starting with "QCssParser" and passes the rest on. Each row
 * builds the main window and the secondary windows it opens, then standalone firmware windows and
 * list rows in each selection style. readSheets paints every stacked page and re-parses each
 * distinct declaration block on a probe widget. The row passes only if the collected list stays
 * empty.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"

#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Filled by the handler and cleared at the start of each row, so each row reports only its own
// messages.
QStringList cssMessages;
QtMessageHandler previousHandler = nullptr;

void recordCssMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QCssParser")))
        cssMessages << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

// Paints every page of every stacked or tab widget, then reads each declaration block of every
// sheet in the tree on a bare probe, so colours of hover states and of sub-controls hidden at the
// moment are parsed as well as those painted.
void readSheets(QWidget *root, QSet<QString> &readBlocks)
{
    // Grabbing renders the widget, which applies its sheets to the shown page.
    root->grab();
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        // The shown page is restored afterwards, so later checks see the window as it was.
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            root->grab();
        }
        stack->setCurrentIndex(shown);
    }

    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    // The pattern matches only brace blocks with no nested braces and captures the text between
    // them.
    static const QRegularExpression block(QStringLiteral("\\{([^{}]*)\\}"));
    QWidget probe;
    probe.setAttribute(Qt::WA_StyledBackground);
    probe.resize(8, 8);
    for (const QWidget *widget : widgets) {
        for (auto it = block.globalMatch(widget->styleSheet()); it.hasNext();) {
            const QString declarations = it.next().captured(1).trimmed();
            // Blocks shared by several widgets or windows are parsed once per row.
            if (declarations.isEmpty() || readBlocks.contains(declarations))
                continue;
            readBlocks.insert(declarations);
            // Wrapping the block under a plain QWidget selector applies it whatever its original
            // selector was. A hover or sub-control rule that never applied during painting still
            // gets parsed this way.
            probe.setStyleSheet(QStringLiteral("QWidget{%1}").arg(declarations));
            probe.grab();
        }
    }
}

} // namespace

class tst_StyleSheetColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everySheetColourIsRead_data();
    void everySheetColourIsRead();
};

void tst_StyleSheetColours::initTestCase()
{
    initVorlanResources();
    // The previous handler is kept so that other messages are still passed on and so that cleanup
    // can reinstall it.
    previousHandler = qInstallMessageHandler(recordCssMessages);
}

void tst_StyleSheetColours::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    // Leaves the shared DDataManager without a background image and at theme 0, undoing the
    // changes made by the rows.
    DDataManager::instance()->setBgImageUsing(false);
    DDataManager::instance()->loadTheme(0);
}

void tst_StyleSheetColours::everySheetColourIsRead_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("bgImage");
    // Theme colours carry an alpha only over a background image.
    for (int theme = 0; theme <= 4; ++theme) {
        // Ten rows in all, themes 0 to 4, each with the background image off and on.
        QTest::addRow("theme %d", theme) << theme << false;
        QTest::addRow("theme %d, background image", theme) << theme << true;
    }
}

void tst_StyleSheetColours::everySheetColourIsRead()
{
    QFETCH(int, theme);
    QFETCH(bool, bgImage);
    DDataManager *data = DDataManager::instance();
    data->setBgImageUsing(bgImage);
    data->loadTheme(theme);
    cssMessages.clear();
    QSet<QString> readBlocks;

    DMainWidget window;
    window.onChangAppTheme(theme);
    window.show();
    readSheets(&window, readBlocks);
    // These calls create the macro page, the advanced-key page and the settings dialog. Each must
    // then be found as a child of the window, or QVERIFY fails.
    emit window.devicePage()->sigShowMacroPage();
    emit window.devicePage()->sigShowSeniorKeysPage();
    window.on_pushButton_Setting_clicked();
    for (QWidget *screen : {static_cast<QWidget *>(window.findChild<DMacroPage *>()),
                            static_cast<QWidget *>(window.findChild<DSeniorKeysPage *>()),
                            static_cast<QWidget *>(window.findChild<DSettingsDia *>())}) {
        QVERIFY(screen);
        readSheets(screen, readBlocks);
    }

    // Windows and rows shown only with a keyboard: the upgrade window and its rows, the device
    // card (unselected and selected) and the advanced-key row (unselected and selected).
    DUpdateFirmwareDia upgrade;
    readSheets(&upgrade, readBlocks);
    DFirwareInfoShow firmwareInfo;
    readSheets(&firmwareInfo, readBlocks);
    UpdateFirmwareInfoItem upgradeRow;
    readSheets(&upgradeRow, readBlocks);
    DDeviceListItem card;
    for (bool selected : {false, true}) {
        card.setSelected(selected);
        readSheets(&card, readBlocks);
    }
    DSeniorKeyEventListItem row;
    for (bool selected : {false, true}) {
        row.setSelectedStyle(selected);
        readSheets(&row, readBlocks);
    }

    // Guards against a pass in which no sheet was read at all.
    QVERIFY(!readBlocks.isEmpty());
    // The same unreadable colour can be reported by many widgets, so each message is printed once.
    cssMessages.removeDuplicates();
    for (const QString &message : qAsConst(cssMessages))
        qInfo().noquote() << "unread colour:" << message;
    QVERIFY2(cssMessages.isEmpty(), qPrintable(QString("%1 colours the parser does not read").arg(cssMessages.size())));
}

QTEST_MAIN(tst_StyleSheetColours)
#include "tst_StyleSheetColours.moc"
