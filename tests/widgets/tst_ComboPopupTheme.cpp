/*
 * Tests for a helper that themes a combo box's drop-down list. They check how many rows it shows
 * for a given screen height. They also check that the open list paints the theme's field
 * background and its checked colour on the current row.
 */
#include "widgets/ComboPopupTheme.h"

#include "app/DDataManager.h"
#include "widgets/ThemeColorText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

class tst_ComboPopupTheme : public QObject
{
    Q_OBJECT

private slots:
    void visibleRows_data();
    void visibleRows();
    void openListShowsThemeColours();
};

void tst_ComboPopupTheme::visibleRows_data()
{
    QTest::addColumn<int>("availableHeight");
    QTest::addColumn<int>("rows");
    // With 32-pixel rows, 1040 gives 10 and 512 gives 8, not the plain quotients 32 and 16. Even a
    // 40-pixel height gives one row.
    QTest::newRow("full HD") << 1040 << 10;
    QTest::newRow("1366x768 at scale 1.5") << 512 << 8;
    QTest::newRow("tiny") << 40 << 1;
}

void tst_ComboPopupTheme::visibleRows()
{
    QFETCH(int, availableHeight);
    QFETCH(int, rows);
    QCOMPARE(ComboPopupTheme::visibleRowsFor(availableHeight, 32), rows);
}

// The open list has the theme's field background and its highlighted row the checked colour,
// not the style's near-white.
void tst_ComboPopupTheme::openListShowsThemeColours()
{
    // Theme 0 is loaded so the expected colours come from a known theme.
    DDataManager::instance()->loadTheme(0);
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    QComboBox combo;
    // Fifteen items make sure a row exists after the current one.
    for (int i = 0; i < 15; ++i)
        combo.addItem(QString("Language %1").arg(i));
    ComboPopupTheme::apply(&combo, theme);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    QTRY_VERIFY(view->isVisible());
    const QImage image = view->viewport()->grab().toImage();
    // Each colour channel may differ by up to 3 to allow for rounding.
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
    };
    const QRect current = view->visualRect(view->currentIndex());
    const QRect other = view->visualRect(combo.model()->index(combo.currentIndex() + 1, 0));
    // Sampling 4 pixels in from the right edge, at the row's vertical centre, tends to land on
    // background rather than item text.
    const QColor otherRow = image.pixelColor(other.right() - 4, other.center().y());
    const QColor currentRow = image.pixelColor(current.right() - 4, current.center().y());
    QVERIFY2(near(otherRow, opaqueThemeColor(theme.DeviceRightBgColor)), qPrintable(otherRow.name()));
    QVERIFY2(near(currentRow, opaqueThemeColor(theme.TextCheckedColor)), qPrintable(currentRow.name()));
    combo.hidePopup();
}

QTEST_MAIN(tst_ComboPopupTheme)
#include "tst_ComboPopupTheme.moc"
