/*
 * Builds the main window that the language tests look at. plugKeyboard runs once to set up
 * resources, the theme and the simulator with one keyboard. open then installs a translator loaded
 * from the translation folder beside the executable and shows a new window. It waits until the
 * device page has a current device, a key view and a key tab with a profile path, then clicks a
 * key cap. close destroys the window before removing the translator, and the destructor calls
 * close.
 */
#include "tests/support/LanguageWindow.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "widgets/keyboardButCustom.h"

#include <QDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Milliseconds that open waits for the device page and the key tab's profile path to appear.
const int Patience = 20000;

// Each entry is both a test row name and the base name of the .qm file that open loads.
const char *const languages[] = {"Zh_SM",   "Zh_TR",  "English", "Japanese",  "Korean",
                                 "Russian", "Arabic", "Spanish", "Portugal",  "German",
                                 "Italian", "Polish", "French",  "Ukrainian", "Czech"};

} // namespace

LanguageWindow::LanguageWindow() = default;

LanguageWindow::~LanguageWindow()
{
    close();
}

void LanguageWindow::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << QString(language);
}

void LanguageWindow::plugKeyboard()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    // The simulator's folder is under VORLAN_TEST_TMP, or the system temporary folder when that
    // variable is unset.
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    int id = 0;
    // The check passes only when plug returns a non-empty string.
    QVERIFY(!m_sim.plug("Aster104", &id).isEmpty());
}

void LanguageWindow::open(const QString &language)
{
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QCoreApplication::applicationDirPath() + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());

    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getKeyView(), Patience);
    QVERIFY(keyTab());
    QTRY_VERIFY_WITH_TIMEOUT(!keyTab()->profileXmlPath().isEmpty(), Patience);

    keyboardButCustom *keyCap = DDataManager::instance()->getKeyButtonMap().value(4);
    QVERIFY(keyCap);
    QTest::mouseClick(keyCap, Qt::LeftButton);
}

void LanguageWindow::close()
{
    // Destroying the window first means it never gets the language-change event that removing a
    // translator sends to widgets.
    m_window.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

DCustomKeysPage *LanguageWindow::keyTab() const
{
    // nullptr while no window is open, so callers must check it before using it.
    return m_window ? m_window->devicePage()->findChild<DCustomKeysPage *>() : nullptr;
}
