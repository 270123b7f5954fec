#include "widgets/PendingPageThemes.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A page as a form builds it: the form's sheet gives its label 10 pt grey, and the label is sized,
// so polished, before the theme. Its theme gives 12 pt and (205, 205, 205).
struct FormPage
{
    FormPage()
        : label(new QLabel("Title", &page))
    {
        page.setStyleSheet("QLabel{ color: rgb(175, 175, 175); font: normal 10pt; }");
        (new QVBoxLayout(&page))->addWidget(label);
        label->adjustSize();
    }

    void applyTheme()
    {
        page.setStyleSheet("QLabel{ color: rgb(205, 205, 205); font: normal 12pt; }");
        ++themed;
    }

    bool showsTheme() const
    {
        return QFontInfo(label->font()).pointSize() == 12
               && label->palette().color(QPalette::WindowText) == QColor(205, 205, 205);
    }

    QWidget page;
    QLabel *label;
    int themed = 0;
};

} // namespace

class tst_PendingPageThemes : public QObject
{
    Q_OBJECT

private slots:
    void pagesShowTheirThemeAtFirstShow_data();
    void pagesShowTheirThemeAtFirstShow();
};

void tst_PendingPageThemes::pagesShowTheirThemeAtFirstShow_data()
{
    QTest::addColumn<int>("turnsBeforeShow");
    QTest::newRow("second page shown before its turn") << 0;
    QTest::newRow("second page shown after the first one's turn") << 1;
    QTest::newRow("second page shown after its turn") << 2;
}

// Two pages wait for their theme; the second is shown after some turns. Each page, whenever shown,
// shows its theme from its first show on, and takes it once.
void tst_PendingPageThemes::pagesShowTheirThemeAtFirstShow()
{
    QFETCH(int, turnsBeforeShow);
    FormPage first;
    FormPage second;
    PendingPageThemes pending;
    pending.add(&first.page, [&] { first.applyTheme(); });
    pending.add(&second.page, [&] { second.applyTheme(); });
    // The turn in which Qt would polish new widgets with their forms' sheets.
    QCoreApplication::processEvents();
    QVERIFY(!second.page.testAttribute(Qt::WA_WState_Polished));

    for (int turn = 0; turn < turnsBeforeShow; ++turn)
        QVERIFY(pending.themeNext());
    // Before its first paint, which the event loop would bring.
    second.page.show();
    QVERIFY(second.showsTheme());
    QCOMPARE(second.themed, 1);

    while (pending.themeNext()) {
    }
    QVERIFY(pending.isEmpty());
    first.page.show();
    QVERIFY(first.showsTheme());
    QCOMPARE(first.themed, 1);
    QCOMPARE(second.themed, 1);
}

QTEST_MAIN(tst_PendingPageThemes)
#include "tst_PendingPageThemes.moc"
