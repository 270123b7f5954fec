/*
 * Checks that VisiblePart::ofWidget gives the part of a widget shown through a scroll area, in the
 * widget's own coordinates, as the content scrolls.
 */
#include "widgets/VisiblePart.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// A 400x300 page inside a 200x100 scrolled area, with a 50x20 child at (100, 150).
class tst_VisiblePart : public QObject
{
    Q_OBJECT

private slots:
    void partInViewFollowsScrolling_data();
    void partInViewFollowsScrolling();
};

void tst_VisiblePart::partInViewFollowsScrolling_data()
{
    QTest::addColumn<QPoint>("scrolled");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("child");
    QTest::newRow("unscrolled") << QPoint(0, 0) << QRect(0, 0, 200, 100) << QRect();
    QTest::newRow("scrolled down") << QPoint(0, 120) << QRect(0, 120, 200, 100) << QRect(0, 0, 50, 20);
    // At (120, 160) the view spans x 120 to 320 and y 160 to 260. The child's x 100 to 150 and y
    // 150 to 170 are cut to 120 to 150 and 160 to 170, which is (20, 10, 30, 10) in its own
    // coordinates.
    QTest::newRow("scrolled down and right") << QPoint(120, 160) << QRect(120, 160, 200, 100) << QRect(20, 10, 30, 10);
}

void tst_VisiblePart::partInViewFollowsScrolling()
{
    QFETCH(QPoint, scrolled);
    QFETCH(QRect, page);
    QFETCH(QRect, child);

    QScrollArea area;
    // No frame and no scroll bars, so the viewport is exactly the 200x100 area.
    area.setFrameShape(QFrame::NoFrame);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(200, 100);
    auto *content = new QWidget;
    content->setFixedSize(400, 300);
    auto *inner = new QWidget(content);
    inner->setGeometry(100, 150, 50, 20);
    area.setWidget(content);
    area.show();
    area.horizontalScrollBar()->setValue(scrolled.x());
    area.verticalScrollBar()->setValue(scrolled.y());

    QCOMPARE(VisiblePart::ofWidget(content), page);
    QCOMPARE(VisiblePart::ofWidget(inner).isEmpty(), child.isEmpty());
    if (!child.isEmpty())
        QCOMPARE(VisiblePart::ofWidget(inner), child);
}

QTEST_MAIN(tst_VisiblePart)
#include "tst_VisiblePart.moc"
