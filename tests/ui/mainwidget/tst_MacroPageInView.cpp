#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"
#include "tests/support/SmallScreenRerun.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "widgets/keyboardButCustom.h"

#include <QAbstractButton>
#include <QDir>
#include <QScreen>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const int Patience = 20000;
const char *const NestedMark = "VORLAN_MACRO_IN_VIEW_NESTED";

const char *const languages[] = {"Zh_SM",   "Zh_TR",  "English", "Japanese",  "Korean",
                                 "Russian", "Arabic", "Spanish", "Portugal",  "German",
                                 "Italian", "Polish", "French",  "Ukrainian", "Czech"};

// How much of the widget its ancestors up to `window` cut off, as they stand (nothing scrolled);
// "" when it is whole in view.
QString cutOff(const QWidget *widget, const QWidget *window)
{
    const QRect own(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        const QRect box(outer == window ? QPoint(0, 0) : outer->mapTo(window, QPoint(0, 0)), outer->size());
        const QRect seen = own.intersected(box);
        if (seen != own)
            return QString("%1: %2x%3 of its %4x%5 px seen inside %6")
                .arg(widget->objectName())
                .arg(seen.width())
                .arg(seen.height())
                .arg(own.width())
                .arg(own.height())
                .arg(outer->objectName());
        if (outer == window)
            break;
    }
    return QString();
}

} // namespace

// On a 1920x1080 screen at scale factor 1, the window at its default size shows the Macro page's
// controls whole, without a scroll, in every language: the play types, the count and the macro list.
// The test runs itself again on a display of that size under openbox.
class tst_MacroPageInView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void macroControlsInView_data();
    void macroControlsInView();

private:
    KbdsimProcess m_sim;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_MacroPageInView::initTestCase()
{
    initVorlanResources();
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
    QVERIFY(m_sim.start(qEnvironmentVariable("VORLAN_TEST_TMP", QDir::tempPath()) + "/sim"));
    int id = 0;
    QVERIFY(!m_sim.plug("Aster104", &id).isEmpty());
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void tst_MacroPageInView::cleanup()
{
    m_window.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void tst_MacroPageInView::macroControlsInView_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << QString(language);
}

void tst_MacroPageInView::macroControlsInView()
{
    QFETCH(QString, language);
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QCoreApplication::applicationDirPath() + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());

    m_window = std::make_unique<DMainWidget>();
    DDevicePage *page = m_window->devicePage();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->size(), QSize(1280, 715));
    QTRY_VERIFY_WITH_TIMEOUT(page->getCurrentDeviceItem() && page->getKeyView(), Patience);
    auto *keys = page->findChild<DCustomKeysPage *>();
    QVERIFY(keys);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->profileXmlPath().isEmpty(), Patience);

    keyboardButCustom *keyCap = DDataManager::instance()->getKeyButtonMap().value(4);
    QVERIFY(keyCap);
    QTest::mouseClick(keyCap, Qt::LeftButton);
    QTest::mouseClick(keys->findChild<QAbstractButton *>("toolButton_Macro"), Qt::LeftButton);
    QWidget *shown = keys->findChild<QStackedWidget *>("stackedWidget_Customize")->currentWidget();
    QCOMPARE(shown->objectName(), QString("page_Macro"));

    // The page's own fonts and scroll bars are in force once its theme has landed.
    QTRY_COMPARE(shown->findChild<QWidget *>("label_2")->font().pointSize(), 12);
    QTRY_VERIFY(!shown->findChild<QWidget *>("widget_4")->styleSheet().isEmpty());

    const auto cutControls = [&] {
        QStringList cut;
        for (const char *name : {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                                 "radioButton_playWhellKeyPress", "lineEdit_playMany", "comboBox_Macro"}) {
            const QString why = cutOff(shown->findChild<QWidget *>(name), m_window.get());
            if (!why.isEmpty())
                cut << why;
        }
        return cut;
    };
    // The scroll area settles its bars once the page is laid out.
    const bool whole = QTest::qWaitFor([&] { return cutControls().isEmpty(); }, 5000);
    const QStringList cut = cutControls();
    QVERIFY2(whole, qPrintable(cut.join("\n")));
}

VORLAN_SCREEN_TEST_MAIN(tst_MacroPageInView, NestedMark, QSize(1920, 1080), "1")

#include "tst_MacroPageInView.moc"
