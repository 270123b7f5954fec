/*
 * Qt Test cases for an arrow-shaped popup and the tip widgets shown in it. They check the painted
 * path for each arrow direction, the layout margins that keep the centre widget off the arrow, and
 * hiding on window deactivation. They also cover theme background painting, name highlighting,
 * description eliding, and how a tip box widens to fit long text. Each test builds its own
 * widgets. The theme test switches the shared data manager's theme and then loads theme 0 again.
 */
#include "app/DDataManager.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DCustomEventTipExplain.h"
#include "widgets/DToolTipExplain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class tst_ArrowWidget : public QObject
{
    Q_OBJECT

private slots:
    // Direction 0 is the top arrow, 1 the bottom arrow and 2 no arrow; each row gives one point
    // the path must contain and one it must not.
    void bodyAndArrowGeometry_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // 250 x 70 tip, arrow at 30.
        QTest::newRow("top: arrow tip region") << 0 << QPoint(37, 20) << QPoint(60, 20);
        // With a 70-high tip, y 27 is in the body and y 56 is not, so the top-arrow body ends
        // between them.
        QTest::newRow("top: box starts at 25") << 0 << QPoint(100, 27) << QPoint(100, 56);
        // Near x 30 the arrow reaches y 60 below the box, but at x 60 there is no arrow.
        QTest::newRow("bottom: arrow below box") << 1 << QPoint(37, 60) << QPoint(60, 60);
        QTest::newRow("bottom: box from 15") << 1 << QPoint(100, 17) << QPoint(100, 10);
        QTest::newRow("none: box only") << 2 << QPoint(100, 17) << QPoint(37, 60);
        // x 16 is inside and x 14 is outside, so the box's left edge sits at 15, matching the
        // 15-pixel layout margin.
        QTest::newRow("band left of box is free") << 1 << QPoint(16, 35) << QPoint(14, 35);
    }
    void bodyAndArrowGeometry()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        // The path is built statically from direction, width, height and arrow position, so no
        // widget is needed.
        const QPainterPath path = ArrowWidget::bodyPath(direction, 250, 70, 30);
        QVERIFY(path.contains(inside));
        QVERIFY(!path.contains(outside));
    }

    void contentMarginsFollowTheArrow()
    {
        ArrowWidget top(ArrowWidget::ArrowTop);
        top.setCenterWidget(new QLabel);
        // The top margin is 25 rather than 15, leaving 10 pixels for the arrow above the box.
        QCOMPARE(top.layout()->contentsMargins(), QMargins(15, 25, 15, 15));
        QCOMPARE(top.layout()->spacing(), 0);
        ArrowWidget bottom(ArrowWidget::ArrowBottom);
        bottom.setCenterWidget(new QLabel);
        QCOMPARE(bottom.layout()->contentsMargins(), QMargins(15, 15, 15, 15));
    }

    // With the popup flag set, a deactivate event hides the popup and emits the hide signal
    // exactly once.
    void deactivationHidesAndNotifiesOnce()
    {
        ArrowWidget popup(ArrowWidget::ArrowBottom);
        popup.setWidgetSize(250, 70);
        popup.setPopupShown(true);
        popup.show();
        // The spy is created after show(), so only a hide caused by the deactivate event is
        // counted.
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!popup.isVisible());
        // The owner's flag is the owner's to clear.
        QVERIFY(popup.isPopupShown());
    }

    // With hiding on deactivation turned off, the same event neither hides the popup nor emits the
    // signal.
    void ownerHoldingThePointerKeepsItOpenWhenDeactivated()
    {
        ArrowWidget popup(ArrowWidget::ArrowBottom);
        popup.setWidgetSize(250, 70);
        popup.setHidesWhenDeactivated(false);
        popup.show();
        QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(hidden.count(), 0);
        QVERIFY(popup.isVisible());
    }

    void paintsTheThemeBackground()
    {
        // Theme 1 makes the default background (180, 180, 180).
        DDataManager::instance()->loadTheme(1);
        ArrowWidget popup(ArrowWidget::ArrowBottom);
        popup.setWidgetSize(250, 70);
        QCOMPARE(popup.backgroundColor(), QColor(180, 180, 180));
        popup.setBackgroundColor(10, 200, 30);
        const QImage image = popup.grab().toImage();
        // The centre pixel (125, 35) of the 250 x 70 popup lies in the body and takes the colour
        // set just before.
        QCOMPARE(image.pixelColor(125, 35).rgb(), QColor(10, 200, 30).rgb());
        // The corner pixel lies outside the body path and stays fully transparent.
        QCOMPARE(image.pixelColor(3, 3).alpha(), 0);
        // Theme 0 is loaded again so the shared singleton is not left on theme 1.
        DDataManager::instance()->loadTheme(0);
    }

    void tipHighlightRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("remappable");
        QTest::addColumn<bool>("highlighted");
        // A remappable name is highlighted only when it is "Fn", "fn" or "FN". A name that cannot
        // be remapped is highlighted whatever it is.
        QTest::newRow("Fn") << "Fn" << true << true;
        QTest::newRow("fn") << "fn" << true << true;
        QTest::newRow("FN") << "FN" << true << true;
        QTest::newRow("fN is an ordinary name") << "fN" << true << false;
        QTest::newRow("A") << "A" << true << false;
        QTest::newRow("not remappable") << "A" << false << true;
    }
    void tipHighlightRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, remappable);
        QFETCH(bool, highlighted);
        DCustomEventTipExplain tip;
        tip.setTipInfo(name, QStringLiteral("Default"), QStringLiteral("short"), remappable);
        QCOMPARE(tip.nameText(), name);
        // Highlighting shows up as the orange rgb(255, 143, 31) in the name's style sheet.
        QCOMPARE(tip.nameStyleSheet().contains("rgb(255, 143, 31)"), highlighted);
    }

    void longDescriptionsAreElidedAt215()
    {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPointSize(12);
        const QFontMetrics metrics(font);
        const QString shortText = QStringLiteral("Left click");
        QCOMPARE(DCustomEventTipExplain::fittedDescription(shortText, metrics), shortText);
        // Sixty wide 'W' glyphs are far wider than 215 pixels, so the text must be cut and end
        // with U+2026.
        const QString longText = QString(60, QLatin1Char('W'));
        const QString fitted = DCustomEventTipExplain::fittedDescription(longText, metrics);
        QVERIFY(fitted.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(fitted) <= 215);
    }

    void toolTipShowsItsText()
    {
        DToolTipExplain tip;
        tip.setText(QStringLiteral("Lighting"));
        QCOMPARE(tip.text(), QStringLiteral("Lighting"));
    }

    void tipBoxHoldsItsWholeText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("widened");
        const QString longText = QString::fromUtf8("Клавіатура/бокове підсвічування");
        // An empty "before" means a fresh box; otherwise the box is first sized and shown with
        // that text.
        QTest::newRow("short: the usual box") << QString() << QStringLiteral("Lighting") << false;
        QTest::newRow("long: a wider box") << QString() << longText << true;
        QTest::newRow("long after short") << QStringLiteral("Lighting") << longText << true;
        QTest::newRow("short after long: the usual box again") << longText << QStringLiteral("Lighting") << false;
    }
    // A tip box, new or shown before with another text, shows the whole text inside its body.
    void tipBoxHoldsItsWholeText()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(bool, widened);
        ArrowWidget popup(ArrowWidget::ArrowBottom);
        auto *tip = new DToolTipExplain(&popup);
        popup.setCenterWidget(tip);
        if (!before.isEmpty()) {
            tip->setText(before);
            popup.setWidgetSizeFitting(250, 70);
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
        }
        tip->setText(text);
        // The fitting size may grow past 250 to hold the text; "widened" tells whether it must.
        popup.setWidgetSizeFitting(250, 70);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.width() > 250, widened);
        auto *label = tip->findChild<QLabel *>();
        // The label is at least as wide as its size hint and lies inside the 15-pixel side
        // margins, so no text is clipped.
        QVERIFY(label->width() >= label->sizeHint().width());
        const QRect shown(label->mapTo(&popup, QPoint(0, 0)), label->size());
        QVERIFY(shown.left() >= 15 && shown.right() < popup.width() - 15);
    }
};

QTEST_MAIN(tst_ArrowWidget)
#include "tst_ArrowWidget.moc"
