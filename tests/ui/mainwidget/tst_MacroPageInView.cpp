#include "tests/support/LanguageWindow.h"
#include "tests/support/SmallScreenRerun.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"

#include <QAbstractButton>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

namespace {

const char *const NestedMark = "VORLAN_MACRO_IN_VIEW_NESTED";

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
    LanguageWindow m_shown;
};

void tst_MacroPageInView::initTestCase()
{
    m_shown.plugKeyboard();
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void tst_MacroPageInView::cleanup()
{
    m_shown.close();
}

void tst_MacroPageInView::macroControlsInView_data()
{
    LanguageWindow::addLanguageRows();
}

void tst_MacroPageInView::macroControlsInView()
{
    QFETCH(QString, language);
    m_shown.open(language);
    if (QTest::currentTestFailed())
        return;
    DMainWidget *window = m_shown.window();
    QCOMPARE(window->size(), QSize(1280, 715));
    DCustomKeysPage *keys = m_shown.keyTab();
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
            const QString why = cutOff(shown->findChild<QWidget *>(name), window);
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
