#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/AimedClick.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "tests/support/XTestInjector.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profileOps/DProfileMenuToolWidget.h"
#include "widgets/ArrowWidget.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include <X11/keysym.h>

namespace {

const int Patience = 20000;

} // namespace

// The profile menu as a user meets it under a window manager: each click on "…" opens the menu,
// and the rename field takes what is typed on the keyboard, spaces included.
class tst_ProfileMenuX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renameByTypingThenReopenWithOneClick();
    void cleanupTestCase();

private:
    void click(QWidget *widget);
    // One click on "…" opens the menu.
    void openMenu();
    QLabel *shownMenuEntry(const char *entryName) const;

    KbdsimProcess m_sim;
    XTestInjector m_injector;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_ProfileMenuX11::initTestCase()
{
    QVERIFY2(m_injector.isOpen(), "needs an X display (run under xvfb-run)");
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
}

void tst_ProfileMenuX11::cleanupTestCase()
{
    m_window.reset();
}

void tst_ProfileMenuX11::click(QWidget *widget)
{
    clickWhenAimed(m_injector, widget, Patience);
}

QLabel *tst_ProfileMenuX11::shownMenuEntry(const char *entryName) const
{
    for (auto *menu : m_window->findChildren<DProfileMenuToolWidget *>()) {
        if (menu->isVisible())
            return menu->findChild<QLabel *>(entryName);
    }
    return nullptr;
}

void tst_ProfileMenuX11::openMenu()
{
    click(m_window->findChild<QPushButton *>("pushButton_ProfileOperate"));
    // One click: no second click is needed, nor given.
    QTRY_VERIFY_WITH_TIMEOUT(shownMenuEntry("label_CreateNew"), Patience);
}

void tst_ProfileMenuX11::renameByTypingThenReopenWithOneClick()
{
    int id = 0;
    QVERIFY(!m_sim.plug("Aster104", &id).isEmpty());
    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && QByteArray(page->profileXmlPath()).size() > 0, Patience);
    auto *profiles = page->findChild<QComboBox *>("comboBox_profileList");
    QTRY_COMPARE_WITH_TIMEOUT(profiles->currentText(), QString("Profile1"), Patience);

    openMenu();
    if (QTest::currentTestFailed())
        return;
    click(shownMenuEntry("label_ModifyNanme"));
    auto *field = page->findChild<QLineEdit *>("lineEdit_profileName");
    QTRY_VERIFY_WITH_TIMEOUT(field->isVisible() && field->hasFocus(), Patience);
    // Typed on the keyboard, without a click into the field first.
    for (unsigned long keysym : {XK_space, XK_a, XK_b, XK_space, XK_c, XK_d})
        QVERIFY(m_injector.tapKey(keysym));
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString("Profile1 ab cd"), Patience);
    click(page->findChild<QPushButton *>("pushButton_Save"));
    QTRY_COMPARE_WITH_TIMEOUT(profiles->currentText(), QString("Profile1 ab cd"), Patience);
    QFile stored(QString::fromLocal8Bit(page->profileXmlPath()));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll().contains("Profile1 ab cd"));

    // After the menu action the next single click opens the menu again, and a click elsewhere
    // closes it.
    openMenu();
    if (QTest::currentTestFailed())
        return;
    QLabel *create = shownMenuEntry("label_CreateNew");
    click(m_window->findChild<QLabel *>("label_ProductName"));
    QTRY_VERIFY_WITH_TIMEOUT(!create->isVisible(), Patience);
}

QTEST_MAIN(tst_ProfileMenuX11)
#include "tst_ProfileMenuX11.moc"
