/*
 * Checks the view that lays out a keyboard's key caps and side lights over a picture inside a
 * container, using two keyboard models. Each test builds a view from a device record made by
 * recordOf, most of them through ShownView, which sizes, scales and shows the view. Key positions
 * are written in container coordinates and turned into view coordinates by adding origin(), which
 * is the form that selectKeysInRect and hoverKeyAt take. The tests cover placement at two scales,
 * the picture, band and click selection, hover, tab switches and an unknown model.
 */
#include "widgets/hidDeviceJoinFrame.h"

#include "resources/VorlanResources.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/keyboardImageFrameItem.h"
#include "widgets/sideLightButtonCustom.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

namespace {

hidStu recordOf(const char *model)
{
    // The record starts zeroed. qstrncpy copies at most one byte less than each buffer and ends it
    // with a terminator, so a long model name is cut short rather than overflowing.
    hidStu info{};
    qstrncpy(info.hidName, model, sizeof info.hidName);
    qstrncpy(info.path, "hid#vid_1209&pid_0001&mi_01#sim:/tmp/x", sizeof info.path);
    return info;
}

} // namespace

class tst_hidDeviceJoinFrame : public QObject
{
    Q_OBJECT

private:
    // The Aster104 view shown offscreen, so the container has its place in the view.
    struct ShownView
    {
        hidDeviceJoinFrame view;
        explicit ShownView(const char *model = "Aster104", float scale = 1.0f)
        {
            view.resize(1400, 600);
            view.setDeviceInfo(recordOf(model));
            view.setKeyboardScale(scale);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        // Looks a key up by its code; a code that is not on the layout gives a null pointer.
        keyboardButCustom *key(int code) const { return view.getKeySelectFrame()->getKeyButtonMap().value(code); }
        // The container's position inside the view, added to container coordinates to get the view
        // coordinates that the selection and hover calls take.
        QPoint origin() const { return view.getKeyboardContainer()->pos(); }
    };

private slots:
    void initTestCase() { initVorlanResources(); }

    void scaleOnePlacesCapsAtTheirLoadPositions()
    {
        ShownView shown;
        // The container is the 742x222 layout extent plus a 10-pixel margin on every side.
        QCOMPARE(shown.view.getKeyboardContainer()->size(), QSize(742 + 20, 222 + 20));
        QCOMPARE(shown.key(41)->geometry(), QRect(22, 22, 30, 30)); // Esc at (12, 12)
        // Each cap sits at its load position plus that margin: 44 + 10 = 54 and 52 + 10 = 62.
        QCOMPARE(shown.key(30)->geometry(), QRect(54, 62, 30, 30)); // "1" at (44, 52)
    }

    void scaleOneAndAHalf()
    {
        ShownView shown("Aster104", 1.5f);
        // R(742 * 1.5) = 1113, R(222 * 1.5) = 333.
        QCOMPARE(shown.view.getKeyboardContainer()->size(), QSize(1133, 353));
        // "1": R(66) + 10, R(78) + 10, R(45) = 45.
        QCOMPARE(shown.key(30)->geometry(), QRect(76, 88, 45, 45));
        // getKeyPosition reports the same top-left corner as the geometry.
        QCOMPARE(shown.key(30)->getKeyPosition(), QPoint(76, 88));
        const QMap<int, sideLightButtonCustom *> leds = shown.view.getKeySelectFrame()->getSideLightButtonMap();
        // Left edge at x 0 with its unscaled width; R(12 * 1.5) + 10 = 28, R(62 * 1.5) = 93.
        QCOMPARE(leds.value(1)->geometry(), QRect(0, 28, 6, 93));
        // Right edge at the container's right margin.
        QCOMPARE(leds.value(4)->geometry(), QRect(1123, 28, 6, 93));
    }

    void scaledEnterKeepsTheStandardNotch()
    {
        ShownView shown("Breeze84W", 1.5f);
        QCOMPARE(shown.key(40)->getEnterKeyNotch(), QPoint(15, 45));
    }

    void pictureIsShownUnderTheCaps()
    {
        ShownView shown;
        const QString path = shown.view.getImageFrame()->getPicturePath();
        QVERIFY(path.endsWith(QStringLiteral("/images/hidImages/Keyboard_Aster104.png")));
        // The centre of the Esc cap in the picture is cap-coloured, not the view's background.
        const QPoint centre = shown.origin() + QPoint(22 + 3, 22 + 15);
        const QColor pixel = shown.view.grab().toImage().pixelColor(centre);
        // The check passes when blue is above 80 and red is above 50, and the failure message
        // names the colour that was found.
        QVERIFY2(pixel.blue() > 80 && pixel.red() > 50, qPrintable(pixel.name()));

        shown.view.setKeyboardMode(1);
        // Mode 1 switches to the picture with the _1 suffix, and mode 3 goes back to the first
        // picture.
        QVERIFY(shown.view.getImageFrame()->getPicturePath().endsWith(QStringLiteral("Keyboard_Aster104_1.png")));
        shown.view.setKeyboardMode(3);
        QCOMPARE(shown.view.getImageFrame()->getPicturePath(), path);
    }

    void bandSelectionIsCornerExactInEitherOrder()
    {
        ShownView shown;
        QSignalSpy changes(&shown.view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        const QPoint esc = shown.origin() + QPoint(22, 22);
        const QPoint one = shown.origin() + QPoint(54, 62);
        shown.view.selectKeysInRect(esc.x(), esc.y(), one.x(), one.y());
        const QList<keyboardButCustom *> forward = shown.view.getDragSelection();
        shown.view.selectKeysInRect(one.x(), one.y(), esc.x(), esc.y());
        // The lists are compared in order, so swapped corners must also give the keys in the same
        // order.
        QCOMPARE(shown.view.getDragSelection(), forward);
        // Esc, "`" and "1" have their corners in the band; F1 (x 76) does not.
        QCOMPARE(forward.size(), 3);
        QVERIFY(forward.contains(shown.key(41)) && forward.contains(shown.key(53)) && forward.contains(shown.key(30)));
        QVERIFY(shown.key(30)->isDragSelected());

        // One pixel short of the corner of "1": it drops out.
        shown.view.selectKeysInRect(esc.x(), esc.y(), one.x() - 1, one.y());
        // A corner that lies exactly on the band's edge counts as inside, so a band that ends at
        // one.x() - 1 leaves out the cap whose corner is at one.x().
        QVERIFY(!shown.view.getDragSelection().contains(shown.key(30)));
        QVERIFY(!shown.key(30)->isDragSelected());

        shown.view.selectKeysInRect(0, 0, 0, 0); // the page's answer to a right click
        QVERIFY(shown.view.getDragSelection().isEmpty());
        // There is one change signal for each of the four selectKeysInRect calls; the last one,
        // after the empty band, carries 0 and three -1 values.
        QCOMPARE(changes.count(), 4);
        QCOMPARE(changes.last(), (QList<QVariant>{0, -1, -1, -1}));
    }

    void clickTogglesTheHoveredKey()
    {
        ShownView shown;
        QSignalSpy overKey(&shown.view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
        QSignalSpy changes(&shown.view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        const QPoint insideOne = shown.origin() + QPoint(54 + 15, 62 + 15);
        shown.view.hoverKeyAt(insideOne.x(), insideOne.y(), 1);
        QCOMPARE(overKey.last().at(0).toBool(), true);
        // In mode 1, hovering over a cap reports true and marks that cap as hovered.
        QVERIFY(shown.key(30)->isHovered());

        shown.view.toggleHoveredKey(true);
        // Held down: moving elsewhere changes no hover state.
        shown.view.hoverKeyAt(0, 0, 1);
        QVERIFY(shown.key(30)->isHovered());
        shown.view.toggleHoveredKey(false);
        shown.view.toggleHoveredKey(true);
        shown.view.toggleHoveredKey(false);
        // Two press-and-release pairs give two change signals, and the second pair undoes the
        // first, which leaves the drag selection empty.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0), (QList<QVariant>{1, 1, 1, 1}));
        QCOMPARE(changes.at(1), (QList<QVariant>{1, -1, 1, 1}));
        QVERIFY(shown.view.getDragSelection().isEmpty());

        shown.view.hoverKeyAt(0, 0, 1);
        // Once the key is released, moving away reports false and drops the hover.
        QCOMPARE(overKey.last().at(0).toBool(), false);
        QVERIFY(!shown.key(30)->isHovered());
    }

    // Keys picked and hovered on the trigger or lighting tab show no ring on the next tab.
    void tabSwitchLeavesNoRing_data()
    {
        QTest::addColumn<bool>("toLightEdit");
        QTest::newRow("to the key tab") << false;
        QTest::newRow("to another editing tab") << true;
    }

    void tabSwitchLeavesNoRing()
    {
        QFETCH(bool, toLightEdit);
        ShownView shown;
        shown.view.setLightEditMode(true);
        const QPoint insideOne = shown.origin() + QPoint(54 + 15, 62 + 15);
        // A hover in mode 4 followed by a press and a release selects the cap and leaves it
        // hovered before the switch.
        shown.view.hoverKeyAt(insideOne.x(), insideOne.y(), 4);
        shown.view.toggleHoveredKey(true);
        shown.view.toggleHoveredKey(false);
        QVERIFY(shown.key(30)->isDragSelected() && shown.key(30)->isHovered());

        // Setting the edit mode again, to either value, clears the hover, the drag selection and
        // the selection list.
        shown.view.setLightEditMode(toLightEdit);
        QVERIFY(!shown.key(30)->isHovered());
        QVERIFY(!shown.key(30)->isDragSelected());
        QVERIFY(shown.view.getDragSelection().isEmpty());
    }

    void leavingTheKeysOnTheTriggerTabForgetsTheCurrentKey_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("trigger tab") << 4 << true;
        QTest::newRow("lighting tab") << 1 << false;
    }

    void leavingTheKeysOnTheTriggerTabForgetsTheCurrentKey()
    {
        QFETCH(int, mode);
        QFETCH(bool, forgotten);
        ShownView shown;
        // Clicking makes key 30 the current key of the key select frame.
        shown.key(30)->click();
        QCOMPARE(shown.view.getKeySelectFrame()->getCurrentKey(), shown.key(30));
        const QPoint insideOne = shown.origin() + QPoint(54 + 15, 62 + 15);
        shown.view.hoverKeyAt(insideOne.x(), insideOne.y(), mode);
        // Hovering onto a cap and off it again clears the current key in mode 4; in mode 1 the
        // current key stays.
        shown.view.hoverKeyAt(0, 0, mode);
        QCOMPARE(shown.view.getKeySelectFrame()->getCurrentKey() == nullptr, forgotten);
    }

    void unknownModelHasNoKeysAndSurvivesHover()
    {
        // The debug message is registered before setDeviceInfo, which logs it for the unknown
        // model.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("fp == NULL"));
        hidDeviceJoinFrame view;
        view.setDeviceInfo(recordOf("NoSuchModel"));
        // With no caps, the container keeps only its margins, 20x20.
        QCOMPARE(view.getKeyboardContainer()->size(), QSize(20, 20));
        view.setKeyboardScale(1.5f);
        QSignalSpy overKey(&view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
        view.hoverKeyAt(10, 10, 4);
        view.selectKeysInRect(0, 0, 500, 500);
        // The view is never shown; the hover still emits one signal, and a band over everything
        // selects nothing.
        QCOMPARE(overKey.count(), 1);
        QVERIFY(view.getDragSelection().isEmpty());
    }
};

QTEST_MAIN(tst_hidDeviceJoinFrame)
#include "tst_hidDeviceJoinFrame.moc"
