/*
 * Checks that the device page and several dialogs look, when first shown, as they look after a
 * theme reload. Each widget's look becomes a string of its resolved font and text colour, kept in
 * a map keyed by the widget. A record taken at first show is compared with one taken after
 * switching the theme away and back, or after every style sheet is set again. The device page's
 * widgets are grouped by the tab page they sit under, so a failure names the page. A simulated
 * keyboard is started and plugged once, before any test, and the device page waits for it before
 * its first record.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Milliseconds the device page gets to take up the plugged keyboard before the wait gives up.
const int Patience = 20000;

using Looks = QMap<QWidget *, QString>;

// The root comes first, then every widget below it at any depth, since findChildren searches
// recursively by default.
QList<QWidget *> widgetsFrom(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    return widgets;
}

// What a widget shows of the theme, polished as a show would: the font as used and the text colour.
QString look(QWidget *widget)
{
    // Polishing now applies the style and any style sheet, so a widget never yet shown reports the
    // font and palette it would be drawn with, not its defaults.
    widget->ensurePolished();
    // QFontInfo reports the font actually matched on this system, so the record holds what is
    // drawn rather than what was asked for.
    const QFontInfo font(widget->font());
    return QString("%1 %2pt weight %3, text %4")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.weight())
        .arg(widget->palette().color(widget->foregroundRole()).name());
}

// Joins the names from just below root down to the widget, using the class name for unnamed ones:
// an unnamed label inside a frame named "frame_A" gives "frame_A/QLabel".
QString pathBelow(const QWidget *widget, const QWidget *root)
{
    QStringList names;
    for (; widget && widget != root; widget = widget->parentWidget())
        names.prepend(widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
    return names.join('/');
}

// Prints each widget that looks otherwise in the second record and returns how many do.
int differences(const QString &page, const QWidget *root, const Looks &first, const Looks &second)
{
    int differing = 0;
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        // A widget missing from the second record gives an empty string and is skipped; a recorded
        // look is never empty, so only widgets in both records are compared.
        const QString then = second.value(it.key());
        if (then.isEmpty() || then == it.value())
            continue;
        ++differing;
        qWarning().noquote() << page << pathBelow(it.key(), root) << "first:" << it.value() << "then:" << then;
    }
    return differing;
}

// One page's record: its label for messages, the widget that paths are printed below, and the
// looks of the widgets that belong to it.
struct PageLooks
{
    QString page;
    const QWidget *root;
    Looks looks;
};

// The device page's own widgets and each tab's page.
QList<PageLooks> pageLooks(DDevicePage *devicePage)
{
    // A tab page that findChild does not find is null here, and no widget can then be assigned to
    // it.
    const QList<QWidget *> tabs = {
        devicePage->findChild<DCustomKeysPage *>(), devicePage->findChild<DLightsConfigPage *>(),
        devicePage->findChild<DPerformancePage *>(), devicePage->findChild<DTriggerSettingPage *>()};
    QList<PageLooks> pages = {{"device page", devicePage, {}},
                              {"key tab", tabs[0], {}},
                              {"lighting tab", tabs[1], {}},
                              {"performance tab", tabs[2], {}},
                              {"trigger tab", tabs[3], {}}};
    // Each widget walks up its parents until one is a tab page; index becomes that tab's position
    // plus one, or stays 0 when no ancestor is a tab. A label inside the lighting tab finds
    // tabs[1] and lands in pages[2].
    for (QWidget *widget : widgetsFrom(devicePage)) {
        int index = 0;
        for (const QWidget *above = widget; above && index == 0; above = above->parentWidget())
            index = tabs.indexOf(const_cast<QWidget *>(above)) + 1;
        // Widgets whose object names start with qt_ are left out of every record.
        if (!widget->objectName().startsWith("qt_"))
            pages[index].looks.insert(widget, look(widget));
    }
    return pages;
}

Looks treeLooks(QWidget *root)
{
    Looks looks;
    for (QWidget *widget : widgetsFrom(root))
        looks.insert(widget, look(widget));
    return looks;
}

using DialogMaker = std::function<QWidget *(QWidget *)>;

} // namespace

// Registers the maker type so QTest data rows can carry it.
Q_DECLARE_METATYPE(DialogMaker)

// The program's window at a fresh start with a simulated keyboard current: each page shows the
// fonts and text colours that a theme switch gives it, the tabs' pages built after the first frame
// included. Dialogs, themed when built, show their sheets from their first show.
class tst_ThemeAtFirstShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstShowMatchesThemeSwitch_data();
    void firstShowMatchesThemeSwitch();
    void dialogsShowTheirSheetsAtFirstShow_data();
    void dialogsShowTheirSheetsAtFirstShow();

private:
    // Kept for the whole run, so the keyboard stays plugged across all tests.
    KbdsimProcess m_sim;
};

void tst_ThemeAtFirstShow::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    // The simulator works under VORLAN_TEST_TMP when that is set, otherwise under the system temp
    // directory.
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    int id = 0;
    // Magnetic: the performance and trigger tabs are filled too.
    QVERIFY(!m_sim.plug("Quartz68HE", &id).isEmpty());
}

void tst_ThemeAtFirstShow::firstShowMatchesThemeSwitch_data()
{
    // Each row starts in theme and passes through other and back; 0 and 1 are the two theme
    // indexes.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("other");
    QTest::newRow("dark") << 0 << 1;
    QTest::newRow("light") << 1 << 0;
}

void tst_ThemeAtFirstShow::firstShowMatchesThemeSwitch()
{
    QFETCH(int, theme);
    QFETCH(int, other);
    DDataManager *data = DDataManager::instance();
    // The index is saved to the user config as well as loaded, so the stored setting and the
    // loaded theme agree while the window is built.
    QSettings(data->getUserConfigDir() + "/VorlanConfig.ini", QSettings::IniFormat)
        .setValue("Theme/selectThemeIndex", theme);
    data->loadTheme(theme);

    // Tab pages are built after the first frame, so they too must come up themed without a switch.
    DMainWidget window(nullptr, DMainWidget::TabPages::AfterFirstFrame);
    DDevicePage *page = window.devicePage();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until a device is current, its key view exists and its profile path is not empty, so
    // the pages are filled before their looks are taken.
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getKeyView() && page->profileXmlPath()[0] != '\0',
                             Patience);
    const QList<PageLooks> atStart = pageLooks(page);

    // Switching away and back ends in the starting theme, so any difference now is something the
    // first show missed; each switch loads the theme data before the window applies it.
    data->loadTheme(other);
    window.onChangAppTheme(other);
    data->loadTheme(theme);
    window.onChangAppTheme(theme);
    const QList<PageLooks> afterSwitch = pageLooks(page);

    // A line per page that differs: first at start, then after the switch.
    QStringList pagesDiffering;
    for (int index = 0; index < atStart.size(); ++index) {
        const PageLooks &start = atStart[index];
        // A page with no recorded widgets would pass trivially, so each must have some; a tab page
        // that was never found fails here.
        QVERIFY2(!start.looks.isEmpty(), qPrintable(start.page));
        const int differing = differences(start.page, start.root, start.looks, afterSwitch[index].looks);
        if (differing > 0)
            pagesDiffering << QString("%1: %2 of %3 widgets").arg(start.page).arg(differing).arg(start.looks.size());
    }
    QVERIFY2(pagesDiffering.isEmpty(), qPrintable(pagesDiffering.join("; ")));
}

void tst_ThemeAtFirstShow::dialogsShowTheirSheetsAtFirstShow_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("settings") << DialogMaker([](QWidget *owner) { return new DSettingsDia(owner); });
    QTest::newRow("macro editor") << DialogMaker([](QWidget *owner) { return new DMacroPage(owner); });
    QTest::newRow("advanced-key editor") << DialogMaker([](QWidget *owner) { return new DSeniorKeysPage(owner); });
    QTest::newRow("firmware upgrade") << DialogMaker([](QWidget *owner) { return new DUpdateFirmwareDia(owner); });
}

// Dialogs theme themselves when built: shown, they look as they do once Qt reads every sheet again.
void tst_ThemeAtFirstShow::dialogsShowTheirSheetsAtFirstShow()
{
    QFETCH(DialogMaker, make);
    // Dialogs are checked in theme 0 only.
    DDataManager::instance()->loadTheme(0);
    QWidget owner;
    owner.resize(1280, 800);
    owner.show();
    // The unique_ptr is declared after owner and so destroyed first; the dialog is deleted while
    // its parent still exists, and owner's own teardown no longer finds it among its children.
    std::unique_ptr<QWidget> dialog(make(&owner));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const Looks atFirstShow = treeLooks(dialog.get());

    // Setting each non-empty sheet to itself makes Qt parse and apply it again, so the second
    // record shows what a full re-read gives.
    for (QWidget *widget : widgetsFrom(dialog.get())) {
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
    }
    // Each mismatch is printed as a warning, tagged with the row name, before the count is
    // compared with 0.
    QCOMPARE(differences(QTest::currentDataTag(), dialog.get(), atFirstShow, treeLooks(dialog.get())), 0);
}

QTEST_MAIN(tst_ThemeAtFirstShow)
#include "tst_ThemeAtFirstShow.moc"
