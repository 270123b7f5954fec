/*
 * Drives the whole main window against a simulated keyboard process. Each test plugs a model into
 * the simulator, opens a DMainWidget and waits for the device page to load. It then works the
 * magnetic tabs with clicks and checks both the widgets and the reports the simulator logged.
 * Reports are read back from the simulator's JSON dump, decoded from hex and filtered by byte 1
 * and the sub-command byte. The simulator is started once for the whole run, and m_id ties every
 * dump, control command and unplug to the keyboard the current test plugged.
 */
#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "sdk/store/VorlanXml.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"
#include "ui/mainwidget/devicePage/magnetic/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"
#include "widgets/CbNotice.h"
#include "widgets/MySlider.h"
#include "widgets/hidDeviceJoinFrame.h"
#include "widgets/keyboardButCustom.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Timeout in milliseconds for every wait on the simulator or the window, both of which answer
// asynchronously.
const int Patience = 20000;

// The reports the keyboard received, oldest first.
QList<QByteArray> receivedReports(const QJsonObject &memory)
{
    // Spaces are stripped from each entry's hex text before decoding, so a spaced dump still gives
    // one byte per pair of digits.
    QList<QByteArray> reports;
    for (const QJsonValue &entry : memory.value("received").toArray())
        reports << QByteArray::fromHex(entry.toObject().value("report").toString().remove(' ').toLatin1());
    return reports;
}

// Returns bytes from..from+count-1 as unsigned values, so a byte such as 0x80 reads as 128 rather
// than as a negative char.
QList<int> bytes(const QByteArray &report, int from, int count)
{
    QList<int> values;
    for (int i = from; i < from + count; ++i)
        values << static_cast<unsigned char>(report.at(i));
    return values;
}

void clickLeftEdge(QAbstractButton *button)
{
    // Clicks 6 px in from the left edge at half height, instead of at the widget centre where
    // QTest clicks by default.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

// The magnetic-switch tabs against the simulated keyboard: travel and rapid trigger reach a magnetic
// keyboard and come back on a key click; locks and sleep times reach a plain one and its profile.
class tst_MagneticTabsRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void triggerSettingsReachTheKeyboardAndComeBack();
    void locksAndSleepTimesReachTheKeyboardAndTheProfile();

private:
    // Plugs the model, opens the window and waits until the page has a device item, a key view and
    // a profile path. Returns null if any step fails or times out.
    DDevicePage *startProgram(const QString &model);
    // The 0x29 apply reports (sub-commands 0, 1, 12, 13) the keyboard received.
    QList<QByteArray> applyReports() const;
    // Hovers the key on the selection area and presses, as the mouse does on the trigger tab.
    void pressKey(DDevicePage *page, int row, int column);

    // Simulator process shared by all tests and started once in initTestCase.
    KbdsimProcess m_sim;
    std::unique_ptr<DMainWidget> m_window;
    // Simulator id of the keyboard plugged by the current test. A value of 0 means none, so
    // cleanup skips the unplug.
    int m_id = 0;
};

void tst_MagneticTabsRoad::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    // The simulator lives in a sim folder under VORLAN_TEST_TMP when that is set, and under the
    // system temp folder otherwise.
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
}

void tst_MagneticTabsRoad::cleanup()
{
    m_window.reset();
    if (m_id > 0)
        m_sim.control(QString("unplug %1").arg(m_id));
    // Reset so the next cleanup unplugs nothing unless a later plug sets a new id.
    m_id = 0;
}

DDevicePage *tst_MagneticTabsRoad::startProgram(const QString &model)
{
    if (m_sim.plug(model, &m_id).isEmpty())
        return nullptr;
    // A travel of 4.0 mm, as the keyboard reports it during the inquiry chain.
    if (model == "Quartz68HE" && m_sim.control(QString("maxtravel %1 40").arg(m_id)) != "OK")
        return nullptr;
    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    m_window->activateWindow();
    const bool loaded = QTest::qWaitFor(
        [&] { return page->getCurrentDeviceItem() && page->getKeyView() && page->profileXmlPath()[0] != '\0'; },
        Patience);
    return loaded ? page : nullptr;
}

QList<QByteArray> tst_MagneticTabsRoad::applyReports() const
{
    QList<QByteArray> reports;
    // dump is not const, so this const method casts the constness away to read the log.
    for (const QByteArray &report : receivedReports(const_cast<KbdsimProcess &>(m_sim).dump(m_id))) {
        // Only a full 64-byte report has its sub-command read from byte 6. Shorter reports get -1
        // and are dropped.
        const int sub = report.size() == 64 ? report.at(6) : -1;
        if (static_cast<unsigned char>(report.at(1)) == 0x29 && (sub == 0 || sub == 1 || sub == 12 || sub == 13))
            reports << report;
    }
    return reports;
}

void tst_MagneticTabsRoad::pressKey(DDevicePage *page, int row, int column)
{
    keyboardButCustom *cap = page->keyAt(row, column);
    QVERIFY2(cap && !cap->geometry().isEmpty(), qPrintable(QString("no key at %1,%2").arg(row).arg(column)));
    // The key's centre is mapped into key-view coordinates, the space the drag-area handlers work
    // in.
    const QPoint centre = cap->mapTo(page->getKeyView(), cap->rect().center());
    // A hover followed by a press and a release selects the key, as a mouse on the selection area
    // would.
    page->onDragShowAreaMouseMovePoint(centre.x(), centre.y());
    page->onDragAreaMousePressOrRelease(true);
    page->onDragAreaMousePressOrRelease(false);
}

void tst_MagneticTabsRoad::triggerSettingsReachTheKeyboardAndComeBack()
{
    DDevicePage *page = startProgram("Quartz68HE");
    QVERIFY(page);
    // The inquiry chain reports the travel set in startProgram, which is 40 steps here.
    QTRY_COMPARE_WITH_TIMEOUT(DDataManager::instance()->getKeyboardSensitivity(), 40, Patience);
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_TriggerSetting"), Qt::LeftButton);
    auto *tab = page->findChild<DTriggerSettingPage *>();
    QTRY_VERIFY_WITH_TIMEOUT(tab->isVisible(), Patience);

    // The model's corner keys: its matrix starts at row 1 and its bottom row ends at column 9. Each
    // click asks the keyboard for the key's settings; a key never set answers 0, 20, 20, 0, 0.
    QSignalSpy answers(DDataManager::instance(),
                       &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    pressKey(page, 1, 0);
    pressKey(page, 5, 9);
    // Both clicks add to the selection, so it holds two keys.
    QCOMPARE(page->getKeyView()->getDragSelection().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, Patience);
    // The last answer belongs to the key at row 5, column 9.
    QCOMPARE(answers.last(), QVariantList({0, 20, 20, 0, 0}));
    // The display shows the middle of 4.0 mm.
    tab->travelDisplay()->repaint();
    QCOMPARE(tab->travelDisplay()->centerStep(), 20);
    auto *toast = page->findChild<CbNotice *>();
    // Hidden first, so its being visible after Apply proves that the apply showed it.
    toast->hide();
    QTest::mouseClick(tab->findChild<QPushButton *>("pushButton_TriggerApply"), Qt::LeftButton);
    QList<QByteArray> applied;
    // The assignment inside the retried expression keeps the latest filtered list for the checks
    // below.
    QTRY_COMPARE_WITH_TIMEOUT((applied = applyReports()).size(), 1, Patience);
    // The apply is confirmed in the window.
    QCOMPARE(toast->text(), QString("Operate successful"));
    QVERIFY(toast->isVisible());
    QByteArray report = applied.first();
    // In this first apply, with rapid trigger off, byte 5 holds 0x18 and byte 6 holds sub-command
    // 0.
    QCOMPARE(int(report.at(5)), 0x18);
    QCOMPARE(int(report.at(6)), 0);
    // One byte per column from byte 7, one bit per row.
    QCOMPARE(int(report.at(7)), 0x02);  // column 0, row 1
    QCOMPARE(int(report.at(16)), 0x20); // column 9, row 5
    // Bytes 8..15 are columns 1..8 and bytes 17..28 are columns 10..21, all unselected. For
    // example, row 5 of column 9 sets bit 5 of byte 7 + 9 = 16, giving 0x20.
    QCOMPARE(report.mid(8, 8), QByteArray(8, '\0'));
    QCOMPARE(report.mid(17, 12), QByteArray(12, '\0'));
    // The distances the clicked key holds go back with it.
    QCOMPARE(bytes(report, 29, 4), QList<int>({20, 20, 0, 0}));

    // Rapid trigger with separate distances, the handles dragged and released.
    clickLeftEdge(tab->findChild<QCheckBox *>("checkBox_QuickTrigger"));
    clickLeftEdge(tab->findChild<QCheckBox *>("checkBox_SecondarySensitivity"));
    const auto drag = [&](const char *name, int value) {
        auto *slider = tab->findChild<MySlider *>(name);
        // Pressing, setting and releasing the slider makes Qt emit sliderPressed and
        // sliderReleased around the value change, as a real drag does.
        slider->setSliderDown(true);
        slider->setValue(value);
        slider->setSliderDown(false);
    };
    // Slider values are tenths of a millimetre: 8 and 12 later read back as 0.8mm and 1.2mm.
    drag("horizontalSlider_PressJourney", 8);
    drag("horizontalSlider_ReleaseJourney", 12);
    QTest::mouseClick(tab->findChild<QPushButton *>("pushButton_TriggerApply"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT((applied = applyReports()).size(), 2, Patience);
    report = applied.last();
    // With rapid trigger and separate distances both on, the sub-command becomes 13.
    QCOMPARE(int(report.at(6)), 13);
    // Bytes 31 and 32 carry the press and release distances taken from the sliders.
    QCOMPARE(bytes(report, 31, 2), QList<int>({8, 12}));

    // Leave and come back: the tab starts over; a click on one of the keys shows what it holds.
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_CustomKey"), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_TriggerSetting"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(tab->isVisible(), Patience);
    auto *quick = tab->findChild<QCheckBox *>("checkBox_QuickTrigger");
    QVERIFY(!quick->isChecked());
    // With the panel at its defaults no key is ringed, and an Apply says why it sends nothing.
    for (const keyboardButCustom *cap : DDataManager::instance()->getKeyInfoList())
        QVERIFY(!cap || (!cap->isHovered() && !cap->isDragSelected()));
    toast->hide();
    QTest::mouseClick(tab->findChild<QPushButton *>("pushButton_TriggerApply"), Qt::LeftButton);
    QCOMPARE(toast->text(), QString("Please select one Key first"));
    QVERIFY(toast->isVisible());
    // The count is still two, so the refused apply sent nothing.
    QCOMPARE(applyReports().size(), 2);
    // Pressing a key that was set reads its settings back from the keyboard and fills the panel
    // with them.
    pressKey(page, 5, 9);
    QTRY_VERIFY_WITH_TIMEOUT(quick->isChecked(), Patience);
    QVERIFY(tab->findChild<QCheckBox *>("checkBox_SecondarySensitivity")->isChecked());
    QCOMPARE(tab->findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("0.8mm"));
    QCOMPARE(tab->findChild<QLabel *>("label_ReleaseJourneySecond5")->text(), QString("1.2mm"));
    tab->travelDisplay()->repaint();
    // The travel display still centres on step 20 of the 40.
    QCOMPARE(tab->travelDisplay()->centerStep(), 20);
}

void tst_MagneticTabsRoad::locksAndSleepTimesReachTheKeyboardAndTheProfile()
{
    // A plain keyboard model, so no maxtravel is set before the window opens.
    DDevicePage *page = startProgram("Aster104");
    QVERIFY(page);
    QTest::mouseClick(page->findChild<QToolButton *>("toolButton_Performance"), Qt::LeftButton);
    auto *tab = page->findChild<DPerformancePage *>();
    QTRY_VERIFY_WITH_TIMEOUT(tab->isVisible(), Patience);
    QVERIFY(tab->findChild<QFrame *>("frame_Center")->isVisible());
    // The path and profile index are kept as 8-bit strings for the C profile reader used below.
    const QByteArray path = tab->profileXmlPath().toLocal8Bit();
    const QByteArray index = QByteArray::number(tab->profileIndex());
    // Clears the simulator's log so that only the reports from the two clicks below are counted.
    m_sim.control(QString("clearlog %1").arg(m_id));

    clickLeftEdge(tab->findChild<QCheckBox *>("checkBox_disableWindowsKey"));
    clickLeftEdge(tab->findChild<QCheckBox *>("checkBox_disableALT_F4"));
    ProFileFunctionInfo locks{};
    QVERIFY(CVorlanXML_GetProFileFunctionInfo(path.constData(), index.constData(), &locks));
    // Only the Windows key and ALT+F4 were clicked, so only those two flags are 1, and the profile
    // holds them at once without any wait.
    QCOMPARE(QStringList({locks.altTab, locks.altF4, locks.shiftTab, locks.winKey}), QStringList({"0", "1", "0", "1"}));
    QList<QByteArray> lockReports;
    QTRY_COMPARE_WITH_TIMEOUT((lockReports =
                                   [&] {
                                       QList<QByteArray> found;
                                       for (const QByteArray &report : receivedReports(m_sim.dump(m_id)))
                                           if (report.at(1) == 0x13 && report.at(2) == 0 && report.at(6) == 0)
                                               found << report;
                                       return found;
                                   }())
                                  .size(),
                              2, Patience);
    // Windows key, SHIFT+TAB, ALT+F4, ALT+TAB.
    QCOMPARE(bytes(lockReports.last(), 13, 4), QList<int>({1, 0, 1, 0}));
    // The simulator stores the same two locks in its own flag order.
    QCOMPARE(m_sim.dump(m_id).value("lockFlags").toArray(), QJsonArray({1, 0, 0, 1}));

    auto *light = tab->findChild<QLineEdit *>("lineEdit_LightSleep");
    auto *keyboard = tab->findChild<QLineEdit *>("lineEdit_KeyboardSleep");
    // Each field is cleared before typing, so the typed text replaces the old value.
    light->clear();
    QTest::keyClicks(light, "600");
    keyboard->clear();
    QTest::keyClicks(keyboard, "10");
    QTest::mouseClick(tab->findChild<QPushButton *>("pushButton_SubmitSleepTime"), Qt::LeftButton);
    QJsonObject memory;
    QTRY_COMPARE_WITH_TIMEOUT((memory = m_sim.dump(m_id)).value("keyboardSleep").toInt(), 600, Patience);
    QCOMPARE(memory.value("lightSleep").toInt(), 600);
    int times[2] = {0, 0};
    // Retried until the profile holds the light sleep of 600 first and the keyboard sleep of 10
    // second.
    QTRY_VERIFY_WITH_TIMEOUT(CVorlanXML_GetProFileIntoSleepTimeInfo(path.constData(), index.constData(), times)
                                 && times[0] == 600 && times[1] == 10,
                             Patience);
}

QTEST_MAIN(tst_MagneticTabsRoad)
#include "tst_MagneticTabsRoad.moc"
