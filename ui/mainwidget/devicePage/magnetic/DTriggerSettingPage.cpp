/*
 * Builds the trigger settings page: the painted travel bar and two step sliders go into designer
 * placeholders, and unused frames are hidden. m_values holds the mark positions and the
 * quick-trigger steps. It is kept current from the bar's reported step, from the three travel
 * sliders and from the keyboard's query replies relayed by DDataManager. On Apply, the checkbox
 * states and m_values are turned into a request by TriggerRules::applyRequest and sent out as
 * sigMagnetsKeysApplyConfig. loadInitData must run once the placeholder has its final size,
 * because the bar's geometry is taken from it. Hovering an explanation button opens one arrow
 * pop-up at a time, and applyTheme restyles everything, setting the scroll bar sheet after a short
 * delay.
 */
#include "ui/mainwidget/devicePage/magnetic/DTriggerSettingPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/magnetic/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/magnetic/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/magnetic/TravelScale.h"
#include "ui_DTriggerSettingPage.h"
#include "widgets/ActionButtonSheet.h"
#include "widgets/ArrowWidget.h"
#include "widgets/ThemeColorText.h"
#include "widgets/sliderCustomWidget.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Label text for the travel sliders' default value of 5, shown until a slider moves.
const QString kHalfMillimetre = QStringLiteral("0.5mm");

QString rateText(int rate)
{
    // Example: 8 becomes "8K".
    return QString::number(rate) + QLatin1Char('K');
}

// The two arrows of the key picture (images/svg/triggerBg.svg, 249 x 314, stretched over the
// picture widget), strokes included, in the picture widget's pixels.
QVector<QRect> arrowsOfKeyPicture(const QSize &picture)
{
    const QRectF arrows[] = {QRectF(68, 52, 22, 54), QRectF(159, 52, 22, 54)};
    // Example: a picture of 498 by 628 gives sx = sy = 2, so the first arrow becomes (136, 104,
    // 44, 108). toAlignedRect rounds outward, so fractional scales never shrink an area.
    const qreal sx = picture.width() / 249.0;
    const qreal sy = picture.height() / 314.0;
    QVector<QRect> areas;
    for (const QRectF &arrow : arrows) {
        areas.append(QRectF(arrow.x() * sx, arrow.y() * sy, arrow.width() * sx, arrow.height() * sy).toAlignedRect());
    }
    return areas;
}

} // namespace

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_DTriggerSettingPage)
    , m_showWidget(nullptr)
    , m_antiShakeSlider(nullptr)
    , m_rateSlider(nullptr)
{
    m_ui->setupUi(this);
    setOwnTexts();
    // These frames and buttons stay hidden for the life of the page; nothing here shows them
    // again.
    for (QWidget *hidden :
         {static_cast<QWidget *>(m_ui->frame_Top), static_cast<QWidget *>(m_ui->toolButton_QuickTriggerExplain),
          static_cast<QWidget *>(m_ui->pushButton_ResetSensitivity), static_cast<QWidget *>(m_ui->frame_Center),
          static_cast<QWidget *>(m_ui->frame_CCC)})
        hidden->hide();

    DDataManager *data = DDataManager::instance();
    // Live travel updates feed the bar's fill, and query replies restore the checkboxes, sliders
    // and marks.
    connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, this,
            &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);

    m_showWidget = new DSensitivityShowWidget(m_ui->widget_SensitivityShow);
    m_ui->widget_SensitivityShow->layout()->addWidget(m_showWidget);
    // The picture has a fixed size.
    m_showWidget->setLabelKeepClear(m_ui->widget_TriggerKeyBg,
                                    arrowsOfKeyPicture(m_ui->widget_TriggerKeyBg->minimumSize()));
    // Every bar repaint reports the snapped step here, which overwrites all three marks.
    connect(m_showWidget, &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            &DTriggerSettingPage::onCurrentStrengthNumBack);

    m_antiShakeSlider = new sliderCustomWidget(m_ui->frame_SliderNum);
    m_ui->frame_SliderNum->layout()->addWidget(m_antiShakeSlider);
    connect(m_antiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    // The anti-shake slider has 7 positions and the rate slider 3; positions start at 0 until
    // loadInitData sets the stored values.
    setUpStepSlider(m_antiShakeSlider, 7);
    m_rateSlider = new sliderCustomWidget(m_ui->frame_SliderRateNum);
    m_ui->frame_SliderRateNum->layout()->addWidget(m_rateSlider);
    connect(m_rateSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);
    setUpStepSlider(m_rateSlider, 3);

    const struct
    {
        MySlider *slider;
        QLabel *label;
        void (DTriggerSettingPage::*valueSlot)(int);
        void (DTriggerSettingPage::*releasedSlot)();
    } travelSliders[] = {
        {m_ui->horizontalSlider_PressReleaseJourney, m_ui->label_Journey3,
         &DTriggerSettingPage::onSliderPressReleaseJourneyValue,
         &DTriggerSettingPage::onSliderPressReleaseJourneyReleased},
        {m_ui->horizontalSlider_PressJourney, m_ui->label_PressJourneySecond4,
         &DTriggerSettingPage::onSliderPressJourneyValue, &DTriggerSettingPage::onSliderPressJourneyReleased},
        {m_ui->horizontalSlider_ReleaseJourney, m_ui->label_ReleaseJourneySecond5,
         &DTriggerSettingPage::onSliderReleaseJourneyValue, &DTriggerSettingPage::onSliderReleaseJourneyReleased},
    };
    for (const auto &travel : travelSliders) {
        // Each travel slider runs from 1 to 20 and starts at 5. valueChanged keeps both the label
        // and m_values current while dragging or using the keyboard.
        travel.slider->setMaximum(20);
        travel.slider->setMinimum(1);
        travel.slider->setValue(5);
        travel.slider->setHandleMargins(10, 5);
        connect(travel.slider, &QSlider::valueChanged, this, travel.valueSlot);
        connect(travel.slider, &QSlider::sliderReleased, this, travel.releasedSlot);
        travel.label->setText(kHalfMillimetre);
    }

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    // The event filter opens the matching explanation on Enter and hides it on Leave for these
    // four buttons.
    for (QWidget *anchor : {m_ui->toolButton_Explain, m_ui->toolButton_QuickTriggerExplain,
                            m_ui->toolButton_MagneticKeyExplain, m_ui->toolButton_Explain_2})
        anchor->installEventFilter(this);
    m_ui->toolButton_LeftIco->hide();
    m_ui->toolButton_RightIco->hide();
    m_ui->checkBox_IntensityTracking->hide();
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // The pop-up is a top-level window with no parent, so it is not destroyed with the page and
    // must be deleted here. The QPointer yields null if it is already gone, and deleting null does
    // nothing.
    delete m_popup.data();
    delete m_ui;
}

void DTriggerSettingPage::setOwnTexts()
{
    // Composite captions are built from separate translations, for example
    // "Press(Trigger)/Release(Reset)" in English. They are reapplied after retranslateUi, which
    // would otherwise overwrite them with the designer texts.
    const QString press = QObject::tr("Press") + "(" + QObject::tr("Trigger") + ")";
    const QString release = QObject::tr("Release") + "(" + QObject::tr("Reset") + ")";
    m_ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    m_ui->checkBox_IntensityTracking->setText(QObject::tr("Journey tracking"));
    m_ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    m_ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    m_ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    m_ui->label->setText(QObject::tr("Key anti shake"));
    m_ui->label_2->setText(QObject::tr("Rate return"));
    m_ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    m_ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    m_ui->pushButton_KeyCalibration_AllKeys->setText(QObject::tr("Start calibration"));
    m_ui->label_4->setText(press);
    m_ui->label_5->setText(release);
    m_ui->label_3->setText(press + "/" + release);
    m_ui->label_QuickExplain->setText(QObject::tr("Customize and adjust your trigger stroke and reset stroke based on "
                                                  "your intention to press or release the button."));
    m_ui->label_SecondExplain->setText(QObject::tr("You can separately set the stroke values for quick trigger "
                                                   "pressing (triggering) and releasing (resetting)."));
    m_ui->label_6->setText(QObject::tr("All keys calibration"));
}

void DTriggerSettingPage::setUpStepSlider(sliderCustomWidget *slider, int steps)
{
    // Both step sliders share the same size and margin and start at position 0; only the number of
    // positions differs.
    slider->setSliderSize(220, 35);
    slider->setMargin(6);
    slider->setStepCount(steps);
    slider->setCurrentPosition(0);
}

void DTriggerSettingPage::retranslate()
{
    // retranslateUi also resets the value labels, so they are refilled from DDataManager's stored
    // anti-shake and rate values.
    m_ui->retranslateUi(this);
    setOwnTexts();
    DDataManager *data = DDataManager::instance();
    m_ui->label_AntiShake->setText(QString::number(data->getAntiShakeValue()));
    m_ui->label_Rate->setText(rateText(data->getRateOfReturnValue()));
}

void DTriggerSettingPage::loadInitData()
{
    DDataManager *data = DDataManager::instance();
    // One step more than the reported sensitivity. Example: a sensitivity of 40 gives 41 steps,
    // and half is then 20.
    const int n = data->getKeyboardSensitivity() + 1;
    // The draw area comes before the step count, because the ticks are computed from the draw
    // height. setColors comes later, because the fade steps depend on the step count.
    m_showWidget->setDrawArea(m_ui->widget_SensitivityShow->width(), m_ui->widget_SensitivityShow->height());
    m_showWidget->setStepCount(n);
    m_showWidget->setBarWidth(38);

    const int antiShake = data->getAntiShakeValue();
    const int rate = data->getRateOfReturnValue();
    m_antiShakeSlider->setCurrentPosition(antiShake);
    // The slider works in positions, not rates, so the stored rate is converted through
    // TriggerRules.
    m_rateSlider->setCurrentPosition(TriggerRules::positionForReportRate(rate));
    m_ui->label_AntiShake->setText(QString::number(antiShake));
    m_ui->label_Rate->setText(rateText(rate));

    const int half = n / 2;
    m_ui->checkBox_IntensityTracking->setChecked(true);
    m_ui->checkBox_SecondarySensitivity->setChecked(false);
    // Example with half = 20: the mark goes to boundary 20, leftMark becomes 19 and rightMark 20.
    // A sensitivity of 0 gives half = 0, which setCenterMark clamps to the first boundary.
    m_showWidget->setCenterMark(half);
    m_showWidget->setLiveTravelVisible(false);
    m_values.centerMark = half;
    m_values.leftMark = half - 1;
    m_values.rightMark = half;

    // Quick trigger starts off: its rows are hidden, the single-slider page is shown and all
    // travel steps go back to 5.
    setRapidTriggerRowsVisible(false);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    resetTravelSliders();

    const ThemeColorInfo theme = data->getThemeInfo();
    const QColor scrollBg = opaqueThemeColor(theme.AllScrollBgColor);
    const QColor accent = opaqueThemeColor(theme.AllThemeColor);
    const QColor pageBg = opaqueThemeColor(theme.DeviceRightBgColor);
    // The same colour mapping as in applyTheme: scroll background for segments, the accent for the
    // fill and label, and the page background for the spare and background colours.
    m_showWidget->setColors(scrollBg, accent, pageBg, accent, pageBg);
    const QColor handle = opaqueThemeColor(theme.DeviceSliderEllipseColor);
    const QColor groove = opaqueThemeColor(theme.DeviceSliderHorizontalVerticalColor);
    for (sliderCustomWidget *slider : {m_antiShakeSlider, m_rateSlider}) {
        slider->setHandleColor(handle);
        slider->setGrooveColor(groove);
        slider->setTickColor(groove);
    }

    m_ui->checkBox_QuickTrigger->setChecked(false);
    // The all-keys calibration toggle starts from off on every load.
    m_allKeysCalibrating = false;
}

void DTriggerSettingPage::resetTravelSliders()
{
    for (QLabel *label : {m_ui->label_Journey3, m_ui->label_PressJourneySecond4, m_ui->label_ReleaseJourneySecond5})
        label->setText(kHalfMillimetre);
    for (MySlider *slider : {m_ui->horizontalSlider_PressReleaseJourney, m_ui->horizontalSlider_PressJourney,
                             m_ui->horizontalSlider_ReleaseJourney})
        slider->setValue(5);
    m_values.quickTriggerStep = 5;
    m_values.quickTriggerPressStep = 5;
    m_values.quickTriggerReleaseStep = 5;
}

void DTriggerSettingPage::setRapidTriggerRowsVisible(bool visible)
{
    // The secondary-sensitivity checkbox, its explanation and the slider pages are shown or hidden
    // together with quick trigger.
    m_ui->checkBox_SecondarySensitivity->setVisible(visible);
    m_ui->frame_SecondExplain->setVisible(visible);
    m_ui->stackedWidget->setVisible(visible);
}

void DTriggerSettingPage::clearDynamicDisplaySensitivityNum()
{
    // A live travel of 0 removes the fill and repaints the bar.
    m_showWidget->setLiveTravel(0);
}

ArrowWidget *DTriggerSettingPage::explanationPopup() const
{
    return m_popup.data();
}

int DTriggerSettingPage::dynamicDisplaySensitivityNum() const
{
    return m_showWidget->liveTravel();
}

void DTriggerSettingPage::exitCalibrationMode()
{
    DDataManager::instance()->setKeyCalibrationRunning(false);
    // setChecked does not emit clicked, so sigCalibrationMode is not sent from here.
    m_ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX);
    Q_UNUSED(indexY);
    // Only the travel value is used; the key's indices are ignored.
    m_showWidget->setLiveTravel(sensitivityNum);
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    // Type 1 or 13 turns on separate press and release values, and type 12 or 13 turns on quick
    // trigger. Type 12 shows one slider, type 13 shows the press and release pair, and any other
    // type hides the quick-trigger rows.
    const bool secondary = type == 1 || type == 13;
    m_ui->checkBox_SecondarySensitivity->setChecked(secondary);
    m_ui->stackedWidget->setCurrentWidget(secondary ? m_ui->page_SecondOpen : m_ui->page_SecondClose);
    if (type == 12 || type == 13) {
        setRapidTriggerRowsVisible(true);
        m_ui->checkBox_QuickTrigger->setChecked(true);
        if (type == 12) {
            m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
            m_ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
            m_ui->label_Journey3->setText(TravelScale::millimetres(QuickTriggerPressNum));
        } else {
            m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondOpen);
            m_ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
            m_ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
            m_ui->label_PressJourneySecond4->setText(TravelScale::millimetres(QuickTriggerPressNum));
            m_ui->label_ReleaseJourneySecond5->setText(TravelScale::millimetres(QuickTriggerReleaseNum));
        }
    } else {
        setRapidTriggerRowsVisible(false);
        m_ui->checkBox_QuickTrigger->setChecked(false);
    }
    m_showWidget->setCenterMark(pressNum);
    // Set after the sliders: a slider stops at 20, the keyboard's value is kept for Apply.
    m_values.centerMark = pressNum;
    m_values.leftMark = pressNum;
    m_values.rightMark = releaseNum;
    m_values.quickTriggerStep = QuickTriggerPressNum;
    m_values.quickTriggerPressStep = QuickTriggerPressNum;
    m_values.quickTriggerReleaseStep = QuickTriggerReleaseNum;
    m_showWidget->update();
}

void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    // Any whereData outside 0 to 2 is only logged; the step is stored either way.
    if (whereData != 0 && whereData != 1 && whereData != 2)
        qDebug() << "------------------------ [ ERROR ] ----------------------------";
    m_values.centerMark = StrengthNum;
    m_values.leftMark = StrengthNum;
    m_values.rightMark = StrengthNum;
}

void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    // Example: a sensitivity of 40 gives half = 20. Turning quick trigger on sets leftMark 20 and
    // rightMark 19; turning it off sets 19 and 20.
    const int half = (DDataManager::instance()->getKeyboardSensitivity() + 1) / 2;
    resetTravelSliders();
    const bool quick = m_ui->checkBox_QuickTrigger->isChecked();
    setRapidTriggerRowsVisible(quick);
    // Every toggle starts over from combined values on the single-slider page, whatever was shown
    // before.
    m_ui->checkBox_SecondarySensitivity->setChecked(false);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    m_showWidget->setCenterMark(half);
    m_values.centerMark = half;
    m_values.leftMark = quick ? half : half - 1;
    m_values.rightMark = quick ? half - 1 : half;
    m_showWidget->update();
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    // Switching pages resets all three travel sliders, so values set on the other page are not
    // carried over.
    resetTravelSliders();
    m_ui->stackedWidget->setCurrentWidget(m_ui->checkBox_SecondarySensitivity->isChecked() ? m_ui->page_SecondOpen
                                                                                           : m_ui->page_SecondClose);
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked() {}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    // Without the keyboard's maximum travel there is no mark, so nothing to apply.
    if (DDataManager::instance()->getKeyboardSensitivity() < 1) {
        qDebug().noquote() << "Trigger settings not applied: the keyboard has not reported its maximum travel";
        emit sigNotice(QObject::tr("The keyboard has not reported its maximum travel"));
        return;
    }
    // The request depends on both checkboxes and on every mark and step in m_values; TriggerRules
    // decides which of them go into each field.
    const TriggerRules::ApplyRequest request = TriggerRules::applyRequest(
        m_ui->checkBox_QuickTrigger->isChecked(), m_ui->checkBox_SecondarySensitivity->isChecked(), m_values);
    emit sigMagnetsKeysApplyConfig(request.selMode, request.strengthNum_L, request.strengthNum_R,
                                   request.strengthNum_QuickTrigger_L, request.strengthNum_QuickTrigger_R);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

// A slider moved without its handle (keyboard arrows) must still count at Apply, so the value is
// stored on every change as well as at the release.
void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    m_ui->label_Journey3->setText(TravelScale::millimetres(Value));
    m_values.quickTriggerStep = Value;
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    m_ui->label_PressJourneySecond4->setText(TravelScale::millimetres(Value));
    m_values.quickTriggerPressStep = Value;
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    m_ui->label_ReleaseJourneySecond5->setText(TravelScale::millimetres(Value));
    m_values.quickTriggerReleaseStep = Value;
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    // Redundant with the value slot, but it reads the final position once more at release.
    m_values.quickTriggerStep = m_ui->horizontalSlider_PressReleaseJourney->value();
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    m_values.quickTriggerPressStep = m_ui->horizontalSlider_PressJourney->value();
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    m_values.quickTriggerReleaseStep = m_ui->horizontalSlider_ReleaseJourney->value();
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    emit sigCalibrationMode(m_ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    // The toggle is kept only on the page; a repeated click sends 1, 0, 1 and so on. loadInitData
    // resets it to off.
    m_allKeysCalibrating = !m_allKeysCalibrating;
    emit sigAllKeysCalibrationMode(m_allKeysCalibrating ? 1 : 0);
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    m_ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    // The slider reports a position, which is converted to a rate. The rate, not the position, is
    // shown and emitted.
    const int rate = TriggerRules::reportRateForPosition(rateOfReturnNum);
    m_ui->label_Rate->setText(rateText(rate));
    emit sigKeyRateOfReturnCurrentNum(rate);
}

bool DTriggerSettingPage::eventFilter(QObject *obj, QEvent *event)
{
    const struct
    {
        QObject *anchor;
        void (DTriggerSettingPage::*show)();
    } anchors[] = {
        {m_ui->toolButton_Explain, &DTriggerSettingPage::onExplainShow},
        {m_ui->toolButton_QuickTriggerExplain, &DTriggerSettingPage::theExplainQuickTriggerShow},
        {m_ui->toolButton_MagneticKeyExplain, &DTriggerSettingPage::theExplainMagneticKeyShow},
        {m_ui->toolButton_Explain_2, &DTriggerSettingPage::onExplainShow_2},
    };
    // The first entry whose anchor matches handles the event. Enter opens that anchor's
    // explanation, and Leave hides whichever pop-up is current.
    for (const auto &entry : anchors) {
        if (obj != entry.anchor)
            continue;
        if (event->type() == QEvent::Enter)
            (this->*entry.show)();
        else if (event->type() == QEvent::Leave && m_popup)
            m_popup->hide();
        break;
    }
    // The event is never consumed, so the buttons still receive their own hover handling.
    return QWidget::eventFilter(obj, event);
}

void DTriggerSettingPage::paintEvent(QPaintEvent *)
{
    // Only a painter is created; nothing is drawn here, and the child widgets paint themselves.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void DTriggerSettingPage::onExplainShow()
{
    // The number picks the explanation's content, and the two sizes set the pop-up's width and
    // height.
    showExplanation(0, m_ui->toolButton_Explain, 360, 203);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    showExplanation(1, m_ui->toolButton_QuickTriggerExplain, 310, 173);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplanation(2, m_ui->toolButton_MagneticKeyExplain, 310, 130);
}

void DTriggerSettingPage::onExplainShow_2()
{
    showExplanation(3, m_ui->toolButton_Explain_2, 360, 173);
}

void DTriggerSettingPage::showExplanation(int type, QWidget *anchor, int width, int height)
{
    // The new explanation is created before the old pop-up goes. deleteLater removes the old one
    // once control returns to the event loop.
    auto *explanation = new DKeyCalibrationExplainDia(type, this);
    explanation->setWindowOpacity(1.0);
    // One pop-up at a time: the one it replaces goes, or every hover would leave a window behind.
    if (m_popup) {
        m_popup->hide();
        m_popup->deleteLater();
    }
    // Without a parent, the pop-up is its own top-level window and can extend beyond the page.
    auto *popup = new ArrowWidget(ArrowWidget::ArrowBottom, nullptr);
    m_popup = popup;
    popup->setWidgetSize(width, height);
    popup->setArrowPosition(30);
    popup->setCenterWidget(explanation);
    const int h = anchor->height();
    // The pop-up's top ends up height + 2 pixels above the anchor's top, and its left edge 38
    // pixels left of the anchor's centre. Example: a 20 by 20 anchor at global (100, 300) with
    // height 173 gives (72, 125).
    popup->move(anchor->mapToGlobal(QPoint(anchor->width() / 2, h)) - QPoint(38, h + height + 2));
    popup->show();
}

void DTriggerSettingPage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    QFont font = data->getFont(1);
    const ThemeColorInfo theme = data->getThemeInfo();

    const QColor scrollBg = opaqueThemeColor(theme.AllScrollBgColor);
    const QColor accent = opaqueThemeColor(theme.AllThemeColor);
    const QColor pageBg = opaqueThemeColor(theme.DeviceRightBgColor);
    m_showWidget->setColors(scrollBg, accent, pageBg, accent, pageBg);
    const QColor handle = opaqueThemeColor(theme.DeviceSliderEllipseColor);
    for (sliderCustomWidget *slider : {m_antiShakeSlider, m_rateSlider})
        slider->setHandleColor(handle);
    const QColor groove = opaqueThemeColor(theme.DeviceSliderHorizontalVerticalColor);
    for (sliderCustomWidget *slider : {m_antiShakeSlider, m_rateSlider}) {
        slider->setGrooveColor(groove);
        slider->setTickColor(groove);
    }

    // The rule selects by object name, so it styles only a child frame named frame_AAA inside
    // frame_004.
    m_ui->frame_004->setStyleSheet(QString("QFrame#frame_AAA{border: 3px solid %1; border-radius:8px;}")
                                       .arg(themeCssColor(theme.DeviceBorderColor)));

    const QString labelSheet = QString("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor);
    // The font is a copy, set to 10 points for the labels and later to 11 points for the buttons;
    // each setFont keeps the size in effect at that call.
    font.setPointSize(10);
    for (QLabel *label :
         {m_ui->label, m_ui->label_2, m_ui->label_3, m_ui->label_4, m_ui->label_5, m_ui->label_QuickExplain,
          m_ui->label_SecondExplain, m_ui->label_6, m_ui->label_AntiShake, m_ui->label_Rate, m_ui->label_Journey3,
          m_ui->label_PressJourneySecond4, m_ui->label_ReleaseJourneySecond5}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font);
    }

    const QString checkBoxSheet =
        QString("QCheckBox,QCheckBox:unchecked{color: rgb(%1); font: normal 10pt \"%3\";}"
                "QCheckBox:checked{color: rgb(%2); font: normal 10pt \"%3\";}"
                "QCheckBox::indicator{width: 13px; height: 13px;}"
                "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
    // The checked and unchecked states use different text colours but the same font. Both checkbox
    // frames share one sheet.
    m_ui->frame_Bottom->setStyleSheet(checkBoxSheet);
    m_ui->frame_4->setStyleSheet(checkBoxSheet);

    const QString buttonSheet = actionButtonSheet(theme);
    font.setPointSize(11);
    for (QPushButton *button : {m_ui->pushButton_TriggerApply, m_ui->pushButton_ResetSensitivity,
                                m_ui->pushButton_KeyCalibration, m_ui->pushButton_KeyCalibration_AllKeys}) {
        button->setStyleSheet(buttonSheet);
        button->setFont(font);
    }

    const QString sliderSheet =
        QString("QSlider::groove:horizontal{height: 6px; left: 0px; right: 0px; border:0px; border-radius:3px;"
                " background:%2;}"
                "QSlider::handle:horizontal{width: 16px; height: 16px; margin-top: -5px; margin-left: 0px;"
                " margin-bottom: -5px; margin-right: 0px; border-image: url(:/images/DKS/slider.png);}"
                "QSlider::sub-page:horizontal{border-radius:3px; background:rgb(%1);}")
            .arg(QStringLiteral("165,165,175"), themeCssColor(theme.DeviceBorderColor));
    for (MySlider *slider : {m_ui->horizontalSlider_PressReleaseJourney, m_ui->horizontalSlider_PressJourney,
                             m_ui->horizontalSlider_ReleaseJourney})
        slider->setStyleSheet(sliderSheet);

    // The explanation area shows the page beneath it (a fill of "rgb(0,0,0,1)" is opaque black).
    m_ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{ background-color: transparent; }"));
    m_ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: transparent; }"));

    m_scrollSheet =
        QString("QScrollBar:vertical{background:transparent; width:4px; margin: 3px 0px 3px 0px;}"
                "QScrollBar::handle:vertical{background:rgb(%2); min-height: 20px; border-radius: 2px;}"
                "QScrollBar::handle:vertical:hover{background:rgb(%3);}"
                "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; subcontrol-origin: margin;}"
                "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
                "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1); border-radius:3px;}")
            .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
    // The timer is tied to this page, so it does not fire after the page is destroyed.
    QTimer::singleShot(200, this, &DTriggerSettingPage::onScrollSheetSet);
}

void DTriggerSettingPage::onScrollSheetSet()
{
    // Uses the latest stored sheet, so when applyTheme runs twice within the delay, both timers
    // apply the newer theme.
    m_ui->frame_3->setStyleSheet(m_scrollSheet);
}
