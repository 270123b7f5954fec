#include "widgets/PolishedTheme.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// A page as a form builds it: the form's sheet gives its labels 10 pt grey; a title in a frame.
struct FormPage
{
    FormPage()
        : frame(new QFrame(&page))
        , title(new QLabel("Title", frame))
    {
        page.setStyleSheet("QLabel{ color: rgb(175, 175, 175); font: normal 10pt; }");
        (new QVBoxLayout(&page))->addWidget(frame);
        (new QVBoxLayout(frame))->addWidget(title);
    }

    QWidget page;
    QFrame *frame;
    QLabel *title;
};

using Theme = std::function<void(FormPage &)>;

} // namespace

Q_DECLARE_METATYPE(Theme)

class tst_PolishedTheme : public QObject
{
    Q_OBJECT

private slots:
    void firstShowHasTheThemesLook_data();
    void firstShowHasTheThemesLook();
};

void tst_PolishedTheme::firstShowHasTheThemesLook_data()
{
    QTest::addColumn<bool>("titlePolishedEarly");
    QTest::addColumn<Theme>("theme");
    // The theme's page sheet no longer styles labels; the title takes its size as a font.
    QTest::newRow("form sheet replaced") << false << Theme([](FormPage &form) {
        form.page.setStyleSheet("QRadioButton{ color: rgb(205, 205, 205); }");
        form.title->setStyleSheet("QLabel{ color: rgb(205, 205, 205); }");
        QFont font = form.title->font();
        font.setPointSize(12);
        form.title->setFont(font);
    });
    // A label sized before the theme (adjustSize polishes it) under a frame that takes a sheet.
    QTest::newRow("sheet above a label polished early") << true << Theme([](FormPage &form) {
        form.frame->setStyleSheet("QLabel{ color: rgb(205, 205, 205); font: normal 12pt; }");
    });
}

void tst_PolishedTheme::firstShowHasTheThemesLook()
{
    QFETCH(bool, titlePolishedEarly);
    QFETCH(Theme, theme);
    FormPage form;
    if (titlePolishedEarly)
        form.title->adjustSize();
    applyThemePolished(&form.page, [&] { theme(form); });
    form.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.page));
    QCOMPARE(QFontInfo(form.title->font()).pointSize(), 12);
    QCOMPARE(form.title->palette().color(QPalette::WindowText), QColor(205, 205, 205));

    // What a theme switch shows: the same theme on the shown page.
    applyThemePolished(&form.page, [&] { theme(form); });
    QCOMPARE(QFontInfo(form.title->font()).pointSize(), 12);
    QCOMPARE(form.title->palette().color(QPalette::WindowText), QColor(205, 205, 205));
}

QTEST_MAIN(tst_PolishedTheme)
#include "tst_PolishedTheme.moc"
