// Construction, the device page's calls, the area switch and the hover tips of the lighting tab.
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/SVColorArea.h"
#include "widgets/ThemeColorText.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/sliderCustomWidget.h"

#include "ui_DLightsConfigPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cstring>

namespace {

// The tip id of the area toggle button, which lets eventFilter and showModeTip handle it the same
// way as the mode buttons.
constexpr int kToggleTipId = 900;
// The group id of the keyboard's Custom button, which setLightModeSupport always leaves visible.
constexpr int kCustomButtonId = 17;
// Geometry and default step count given to both sliders by setupSliders.
constexpr int kSliderWidth = 140;
constexpr int kSliderHeight = 40;
constexpr int kSliderMargin = 6;
constexpr int kSliderSteps = 5;

} // namespace

// m_clock defaults to epoch milliseconds. The default sleeper blocks the calling thread with
// QThread::msleep; setClock and setSleeper replace them.
DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DLightsConfigPage)
    , m_clock(&QDateTime::currentMSecsSinceEpoch)
    , m_sleeper([](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); })
{
    m_ui->setupUi(this);
    applyPresetSwatches();
    setReportQueue(nullptr);
    applyTexts();

    m_ui->pushButton_CW->hide();
    m_ui->pushButton_UnCW->hide();
    m_ui->horizontalLayout_12->setSpacing(8);

    // The colour area is made in code and placed in frame_Color's layout; its RGB, movement and
    // press signals drive the colour editing.
    m_colorArea = new SVColorArea(m_ui->frame_Color);
    m_ui->frame_Color->layout()->addWidget(m_colorArea);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    // The sliders and button groups must exist before onInstallEventFilterOpen runs, because it
    // walks the groups' buttons.
    setupSliders();
    setupButtonGroups();
    // Hover tips and swatch presses do nothing during the first 500 ms, until the filters are
    // installed.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage()
{
    delete m_ui;
}

void DLightsConfigPage::setupSliders()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // Each slider is placed in its frame's layout, connected to its slot, sized, given its steps
    // and start position, and coloured opaquely from the theme.
    const auto make = [&](QFrame *frame, void (DLightsConfigPage::*slot)(int), int position) {
        auto *slider = new sliderCustomWidget(frame);
        frame->layout()->addWidget(slider);
        connect(slider, &sliderCustomWidget::sigBackCurrentPositionNum, this, slot);
        slider->setSliderSize(kSliderWidth, kSliderHeight);
        slider->setMargin(kSliderMargin);
        slider->setStepCount(kSliderSteps);
        slider->setCurrentPosition(position);
        slider->setHandleColor(opaqueThemeColor(theme.DeviceSliderEllipseColor));
        slider->setGrooveColor(opaqueThemeColor(theme.DeviceSliderHorizontalVerticalColor));
        slider->setTickColor(opaqueThemeColor(theme.DeviceSliderHorizontalVerticalColor));
        return slider;
    };
    // Brightness starts at position 2 and speed at position 3.
    m_brightnessSlider = make(m_ui->frame_SliderBrightness, &DLightsConfigPage::onBackCurrentPositionNum_Brightness, 2);
    m_speedSlider = make(m_ui->frame_SliderSpeed, &DLightsConfigPage::onBackCurrentPositionNum_Speed, 3);
}

QButtonGroup *DLightsConfigPage::buttonGroup(const LightButtonInfo *buttons, int count)
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < count; ++i)
        group->addButton(findChild<QAbstractButton *>(buttons[i].buttonName), buttons[i].buttonId);
    return group;
}

void DLightsConfigPage::setupButtonGroups()
{
    m_keyboardModeGroup = buttonGroup(LightTypes::keyboardButtons(), LightTypes::keyboardButtonCount);
    m_sideModeGroup = buttonGroup(LightTypes::sideButtons(), LightTypes::sideButtonCount);
    m_directionGroup = buttonGroup(LightTypes::directionButtons(), LightTypes::directionCount);
    m_colorGroup = new QButtonGroup(this);
    m_colorGroup->setExclusive(true);
    // Id 0 is the top colour and id 1 the bottom colour, as read by
    // onCurIndexChanged_LightTopOrBottomColor.
    m_colorGroup->addButton(m_ui->pushButton_TopColor, 0);
    m_colorGroup->addButton(m_ui->pushButton_BottomColor, 1);

    connect(m_keyboardModeGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_sideModeGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LedDirection);
    connect(m_colorGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);

    // setChecked does not raise idClicked, so these initial checks run no slot and send nothing.
    m_ui->toolButton_Static->setChecked(true);
    m_ui->toolButton_SideStatic->setChecked(true);
    m_ui->pushButton_TopColor->setChecked(true);
    m_ui->pushButton_Left->setChecked(true);
}

void DLightsConfigPage::applyTexts()
{
    // label_LightMode starts as "Static"; retranslate later rewrites it from the mode in use.
    m_ui->label_LightMode->setText(QObject::tr("Static"));
    m_ui->label->setText(QObject::tr("Type:"));
    m_ui->label_24->setText(QObject::tr("Brightness:"));
    m_ui->label_25->setText(QObject::tr("Speed:"));
    m_ui->label_26->setText(QObject::tr("Direction:"));
    m_ui->label_2->setText(QObject::tr("Full color"));
    m_ui->label_3->setText(QObject::tr("Top color"));
    m_ui->label_4->setText(QObject::tr("Bottom color"));
    m_ui->label_23->setText(QObject::tr("Custom light"));
}

void DLightsConfigPage::setProfileXmlPath(const char *path)
{
    // A null path is treated as an empty one.
    const char *source = path ? path : "";
    // strnlen is bounded by the buffer, so a length equal to its size means no terminator fits.
    // For example, with 256 bytes a path of 255 characters is kept and one of 256 or more is
    // refused.
    const size_t length = strnlen(source, sizeof m_profileXmlPath);
    // A cut path would name another file: the tab then holds none.
    if (length >= sizeof m_profileXmlPath) {
        qDebug().noquote() << QStringLiteral("Lighting profile path refused, longer than %1 bytes: %2")
                                  .arg(sizeof m_profileXmlPath - 1)
                                  .arg(QString::fromLocal8Bit(source));
        std::memset(m_profileXmlPath, 0, sizeof m_profileXmlPath);
        return;
    }
    std::memcpy(m_profileXmlPath, source, length);
    // The rest of the buffer is zeroed, so the path is always terminated.
    std::memset(m_profileXmlPath + length, 0, sizeof m_profileXmlPath - length);
}

void DLightsConfigPage::setLightModeSupport(LightModeSupport keyboard, LightModeSupport side)
{
    m_keyboardSupport = keyboard;
    m_sideSupport = side;
    // Musical Rhythm and Custom are always offered; DPI never.
    for (QAbstractButton *button : m_keyboardModeGroup->buttons()) {
        const int id = m_keyboardModeGroup->id(button);
        button->setVisible(id == 16 || id == kCustomButtonId);
    }
    // Each supported mode shows its button; a mode without a button in the group is skipped.
    for (int mode : keyboard.modes) {
        if (QAbstractButton *button = m_keyboardModeGroup->button(LightTypes::keyboardButtonOfMode(mode)))
            button->show();
    }
    for (QAbstractButton *button : m_sideModeGroup->buttons())
        button->hide();
    // The side buttons all start hidden, and the side frame shows only when the side light offers
    // any mode.
    m_ui->frame_B->setVisible(!side.modes.isEmpty());
    for (int mode : side.modes) {
        if (QAbstractButton *button = m_sideModeGroup->button(LightTypes::sideButtonOfMode(mode)))
            button->show();
    }
}

void DLightsConfigPage::setSliderSteps(const LightModeSupport &support)
{
    // The slider keeps its steps for a count of 0.
    m_speedSlider->setStepCount(support.speedSteps);
    m_brightnessSlider->setStepCount(support.brightnessSteps);
}

void DLightsConfigPage::loadProfileLightMode()
{
    // Every key cap present gets its light preview turned on; null entries are skipped.
    for (keyboardButCustom *cap : DDataManager::instance()->getKeyInfoList()) {
        if (cap)
            cap->setLightPreviewEnabled(true);
    }
    m_isKeyboardArea = true;
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_KeyboardLightMode);
    setSliderSteps(m_keyboardSupport);
    m_ui->frame_D->hide();
    // An exclusive group keeps one button checked, so exclusivity is turned off while every button
    // is cleared.
    m_keyboardModeGroup->setExclusive(false);
    for (QAbstractButton *button : m_keyboardModeGroup->buttons())
        button->setChecked(false);
    m_keyboardModeGroup->setExclusive(true);

    // The profile's keyboard mode is read at index 0.
    const int mode =
        CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath, profileIndexText().constData(), 0);
    const int id = LightTypes::keyboardButtonOfMode(mode);
    // A mode without a keyboard button is only held in m_keyboardMode. All buttons stay unchecked,
    // and nothing is shown or sent.
    if (id < 0) {
        m_keyboardMode = mode;
        return;
    }
    // The choice checks this mode's button, or the held mode's when the profile refuses it.
    onCurIndexChanged_KB_LightMode(id);
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    // On the keyboard area with no side modes, the toggle does nothing.
    if (m_isKeyboardArea && m_sideSupport.modes.isEmpty())
        return;
    showArea(m_isKeyboardArea ? LIGHT_AREA_SIDE : LIGHT_AREA_KEYBOARD);
}

void DLightsConfigPage::switchLightArea(int area, int)
{
    // A keyboard without a side light keeps the key backlight shown. An area the profile cannot
    // hold is not shown, and the preview keeps what it runs.
    const bool toSide = area != LIGHT_AREA_KEYBOARD;
    // Any area other than LIGHT_AREA_KEYBOARD counts as the side. A side request without side
    // modes skips showArea, yet still falls through to the announcement below.
    if ((!toSide || !m_sideSupport.modes.isEmpty()) && !showArea(toSide ? LIGHT_AREA_SIDE : LIGHT_AREA_KEYBOARD))
        return;
    // The announcement carries m_currentLight as it stands after the switch.
    emit sigLightConfigHaveChanged(LIGHT_CHANGE_AREA, m_currentLight);
}

void DLightsConfigPage::retranslate()
{
    // The form's retranslation would put its initial numbers back into the colour fields.
    QLineEdit *fields[] = {m_ui->lineEdit_R, m_ui->lineEdit_G, m_ui->lineEdit_B};
    QString shown[3];
    for (int i = 0; i < 3; ++i) {
        shown[i] = fields[i]->text();
        // Signals are blocked so that neither the retranslation nor the restored text runs the R,
        // G and B textChanged slots.
        fields[i]->blockSignals(true);
    }
    m_ui->retranslateUi(this);
    for (int i = 0; i < 3; ++i) {
        fields[i]->setText(shown[i]);
        fields[i]->blockSignals(false);
    }
    applyTexts();
    const char *name =
        m_isKeyboardArea ? LightTypes::keyboardModeName(m_keyboardMode) : LightTypes::sideModeName(m_sideMode);
    // When the mode has no name, the label falls back to "Wave".
    m_ui->label_LightMode->setText(QObject::tr(name ? name : "Wave"));
}

void DLightsConfigPage::onInstallEventFilterOpen()
{
    for (QAbstractButton *button : m_keyboardModeGroup->buttons())
        button->installEventFilter(this);
    for (QAbstractButton *button : m_sideModeGroup->buttons())
        button->installEventFilter(this);
    // Swatches 1 to 20 are filtered; eventFilter acts only on those that have a preset.
    for (int entry = 1; entry <= 20; ++entry)
        swatch(entry)->installEventFilter(this);
    m_ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The loop is bounded by the preset list, so a swatch beyond it does nothing, and swatch
        // entry n applies preset n - 1.
        for (int entry = 1; entry <= m_presetColors.size(); ++entry) {
            if (watched == swatch(entry)) {
                applyPresetColor(m_presetColors.at(entry - 1));
                break;
            }
        }
    }
    // The toggle maps to kToggleTipId, a keyboard mode button to its group id, and anything else
    // to its side group id, which is -1 outside both groups.
    int id = -1;
    if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
        if (button == m_ui->toolButton_LightSelectTypeChanged)
            id = kToggleTipId;
        else if (m_keyboardModeGroup->id(button) != -1)
            id = m_keyboardModeGroup->id(button);
        else
            id = m_sideModeGroup->id(button);
    }
    if (id != -1) {
        if (event->type() == QEvent::Enter)
            showModeTip(id);
        else if (event->type() == QEvent::Leave && m_modeTip)
            m_modeTip->hide();
    }
    // The event is always passed on, so filtered buttons still receive their clicks.
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::showModeTip(int id)
{
    // Ids from firstSideButtonId upwards belong to the side group.
    QAbstractButton *button =
        id == kToggleTipId
            ? m_ui->toolButton_LightSelectTypeChanged
            : (id >= LightTypes::firstSideButtonId ? m_sideModeGroup->button(id) : m_keyboardModeGroup->button(id));
    if (!button)
        return;
    // QT_TRANSLATE_NOOP only marks the toggle's text; it is translated by the tr call when shown.
    const char *name = QT_TRANSLATE_NOOP("QObject", "Keyboard/Ambient");
    if (id != kToggleTipId) {
        // The DPI button shows the KB_LIGHT_DPI name.
        name = id >= LightTypes::firstSideButtonId
                   ? LightTypes::sideModeName(LightTypes::sideModeOfButton(id))
                   : LightTypes::keyboardModeName(id == LightTypes::dpiButtonId ? KB_LIGHT_DPI
                                                                                : LightTypes::keyboardModeOfButton(id));
    }
    // The tip is built once and reused for every hover.
    if (!m_modeTip) {
        m_modeTip = new ArrowWidget(ArrowWidget::ArrowBottom, this);
        m_modeTip->setObjectName("modeTip");
        m_modeTip->setArrowPosition(30);
        m_modeTip->setCenterWidget(new DToolTipExplain(m_modeTip));
    }
    m_modeTip->findChild<DToolTipExplain *>()->setText(QObject::tr(name));
    m_modeTip->setWidgetSizeFitting(250, 70);
    const int width = button->width();
    const int height = button->height();
    // The tip is anchored at the button's bottom centre, then shifted 38 px left and height + 74
    // px up. For a 40×30 button that gives (20, 30) − (38, 104), placing the tip's corner 18 px
    // left of the button and 74 px above its top.
    m_modeTip->move(button->mapToGlobal(QPoint(width / 2, height)) - QPoint(38, height + 74));
    m_modeTip->show();
}
