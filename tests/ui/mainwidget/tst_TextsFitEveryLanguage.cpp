#include "tests/support/DrawnButtonText.h"
#include "tests/support/LanguageWindow.h"
#include "tests/support/SmallScreenRerun.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

const int Patience = 20000;
const char *const NestedMark = "VORLAN_TEXTS_FIT_NESTED";

// The width the widget's whole text takes, as its style lays it out.
int wholeTextWidth(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap())
            return label->minimumSizeHint().width();
    }
    return widget->sizeHint().width();
}

// Why the widget does not show its whole text inside `root`; "" when it does. The text must have
// the width it needs (a wrapped label the height too), and no ancestor may cut the widget off;
// a scrolled area may hide rows below, never a column beside.
QString cutText(const QWidget *widget, const QWidget *root)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    const QString name = QString("%1 \"%2\"").arg(widget->objectName(), text);
    if (widget->width() < wholeTextWidth(widget))
        return QString("%1 needs %2 px, has %3").arg(name).arg(wholeTextWidth(widget)).arg(widget->width());
    // A label draws its lines from its top edge on: it must have their height.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const int height = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < height)
            return QString("%1 needs %2 px high, has %3").arg(name).arg(height).arg(label->height());
    }
    QRect own(widget->mapTo(root, QPoint(0, 0)), widget->size());
    for (const QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        const QRect box(outer == root ? QPoint(0, 0) : outer->mapTo(root, QPoint(0, 0)), outer->size());
        if (own.left() < box.left() || own.right() > box.right())
            return QString("%1 is cut by %2").arg(name, outer->objectName());
        if (qobject_cast<const QAbstractScrollArea *>(outer)
            || qobject_cast<const QAbstractScrollArea *>(outer->parentWidget())) {
            // Rows scrolled out of sight are a scroll away; what the area shows is checked further out.
            own.setTop(std::max(own.top(), box.top()));
            own.setBottom(std::min(own.bottom(), box.bottom()));
        } else if (own.top() < box.top() || own.bottom() > box.bottom()) {
            return QString("%1 is cut by %2").arg(name, outer->objectName());
        }
        if (outer == root)
            break;
    }
    return QString();
}

// The room between the texts of two buttons side by side, as drawn centred in them.
int roomBetweenTexts(const QAbstractButton *left, const QAbstractButton *right)
{
    const auto textEdge = [](const QAbstractButton *button, int side) {
        const int text = button->fontMetrics().horizontalAdvance(drawnButtonText(button->text()));
        return button->geometry().center().x() + side * text / 2;
    };
    return textEdge(right, -1) - textEdge(left, 1);
}

} // namespace

// On a 1366x768 screen at scale factor 1.5 under openbox, in every language, the texts of the key
// tab's light pages, its Download and layer buttons, the lighting tab's custom-light title and the
// tip of its area toggle are shown whole. The test runs itself again on a display of that size.
class tst_TextsFitEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsAreWhole_data();
    void textsAreWhole();

private:
    QStringList cutTextsOf(const QList<QWidget *> &widgets, const QWidget *root) const;

    LanguageWindow m_shown;
};

void tst_TextsFitEveryLanguage::initTestCase()
{
    m_shown.plugKeyboard();
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().width() < 1280,
             "the display is not 1366x768 at scale 1.5");
}

void tst_TextsFitEveryLanguage::cleanup()
{
    m_shown.close();
}

QStringList tst_TextsFitEveryLanguage::cutTextsOf(const QList<QWidget *> &widgets, const QWidget *root) const
{
    QStringList cut;
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root))
            continue;
        const QString why = cutText(widget, root);
        if (!why.isEmpty())
            cut << why;
    }
    return cut;
}

void tst_TextsFitEveryLanguage::textsAreWhole_data()
{
    LanguageWindow::addLanguageRows();
}

void tst_TextsFitEveryLanguage::textsAreWhole()
{
    QFETCH(QString, language);
    m_shown.open(language);
    if (QTest::currentTestFailed())
        return;
    DDevicePage *page = m_shown.window()->devicePage();
    DCustomKeysPage *keys = m_shown.keyTab();
    QStringList cut;

    // The key tab, on a chosen key: its light pages, Download and the layer buttons.
    auto *defaultLayer = keys->findChild<QAbstractButton *>("pushButton_DefaultLayer");
    auto *fnLayer = keys->findChild<QAbstractButton *>("pushButton_FnLayer");
    cut << cutTextsOf({keys->findChild<QWidget *>("pushButton_Download"), defaultLayer, fnLayer}, keys);
    // The layer labels read as two: more than a word space apart.
    const int em = defaultLayer->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    if (roomBetweenTexts(defaultLayer, fnLayer) < em)
        cut << QString("the layer labels stand %1 px apart").arg(roomBetweenTexts(defaultLayer, fnLayer));
    for (const char *button : {"toolButton_KBLightAbout", "toolButton_SideLightAbout"}) {
        auto *function = keys->findChild<QAbstractButton *>(button);
        QVERIFY(function);
        QTRY_VERIFY_WITH_TIMEOUT(function->isVisible(), Patience);
        QTest::mouseClick(function, Qt::LeftButton);
        QWidget *shown = keys->findChild<QStackedWidget *>("stackedWidget_Customize")->currentWidget();
        QList<QWidget *> radios;
        for (QRadioButton *radio : shown->findChildren<QRadioButton *>())
            radios << radio;
        QVERIFY2(!radios.isEmpty(), button);
        // The page arranges its radios once it is laid out.
        if (!QTest::qWaitFor([&] { return cutTextsOf(radios, keys).isEmpty(); }, 2000))
            cut << cutTextsOf(radios, keys);
    }

    // The lighting tab in Custom mode: the list's title, and the tip of the area toggle.
    QTest::mouseClick(page->findChild<QAbstractButton *>("toolButton_LightConfig"), Qt::LeftButton);
    auto *lights = page->findChild<DLightsConfigPage *>();
    QVERIFY(lights);
    auto *custom = lights->findChild<QAbstractButton *>("toolButton_CustomLed");
    QTRY_VERIFY_WITH_TIMEOUT(custom->isVisible(), Patience);
    QTest::mouseClick(custom, Qt::LeftButton);
    QTRY_VERIFY(lights->findChild<QWidget *>("frame_D")->isVisible());
    cut << cutTextsOf({lights->findChild<QWidget *>("label_23")}, lights);
    // The tab watches its buttons for the pointer a moment after it is made.
    auto *toggle = lights->findChild<QWidget *>("toolButton_LightSelectTypeChanged");
    ArrowWidget *tip = nullptr;
    QTRY_VERIFY([&] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(toggle, &enter);
        tip = lights->findChild<ArrowWidget *>("modeTip");
        return tip && tip->isVisible();
    }());
    auto *tipText = tip->findChild<DToolTipExplain *>()->findChild<QLabel *>();
    QCOMPARE(tipText->text(), QCoreApplication::translate("QObject", "Keyboard/Ambient"));
    cut << cutTextsOf({tipText}, tip);
    tip->hide();

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

VORLAN_SMALL_SCREEN_TEST_MAIN(tst_TextsFitEveryLanguage, NestedMark)

#include "tst_TextsFitEveryLanguage.moc"
