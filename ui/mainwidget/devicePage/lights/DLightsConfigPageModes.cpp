// Mode choice, the record of the mode shown, its controls, and storing and sending a change.
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"
#include "widgets/SVColorArea.h"
#include "widgets/sliderCustomWidget.h"

#include "ui_DLightsConfigPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QtDebug>

namespace {

// Same id as in the custom-sets code: the keyboard mode handler compares the clicked id against
// it.
constexpr int kCustomButtonId = 17;

// Checks the button of id alone (none for an id without a button).
void checkOnly(QButtonGroup *group, int id)
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // checks are rewritten. This lets an id with no button leave every button unchecked.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}

} // namespace

// Stores the chosen mode first; only when chooseAreaMode succeeds do the label, the controls and
// the keyboard follow. On failure, chooseAreaMode has already put the buttons back to the mode
// held.
void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    // The DPI button names a mode the keyboard does not have: the mode in use stays.
    const int mode = LightTypes::keyboardModeOfButton(indexSel);
    colorInfoData record{};
    if (!chooseAreaMode(LIGHT_AREA_KEYBOARD, mode >= 0 ? mode : m_keyboardMode, &record))
        return;
    m_ui->frame_D->hide();
    // The DPI button shows the DPI name even though the stored mode stays the previous one.
    const char *name = LightTypes::keyboardModeName(indexSel == LightTypes::dpiButtonId ? KB_LIGHT_DPI : mode);
    if (indexSel == kCustomButtonId) {
        m_ui->frame_D->show();
        // An ordinary click on the custom button restarts at slot 0; selectCustomLight clears
        // m_resetSlotOnCustom to keep its own slot.
        if (m_resetSlotOnCustom)
            m_customLightSlot = 0;
        loadCustomLightSets();
    }
    // A mode with no name leaves the label empty instead of passing null to tr.
    m_currentModeName = name ? QObject::tr(name) : QString();
    m_ui->label_LightMode->setText(m_currentModeName);
    qDebug().noquote() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardMode;

    // showAreaRecord makes the stored record both the current and the stored copy, so the report
    // sent below carries exactly what the profile holds.
    showAreaRecord(LIGHT_AREA_KEYBOARD, record);
    updateKeyboardControls(m_keyboardMode);
    if (m_keyboardMode == KB_LIGHT_CUSTOM && m_currentCustomLightItem)
        emit sigCustomLightItemHaveChanged(m_currentCustomLightItem->getUsingSlot(),
                                           m_currentCustomLightItem->getIndex(), m_currentCustomLightItem->getName());
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardMode, m_currentLight);
    // The report goes out only when the record's own area field is the keyboard.
    if (m_currentLight.area == LIGHT_AREA_KEYBOARD)
        sendKeyboardLightReport(m_currentLight);
    qDebug().noquote() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    // Unlike the keyboard handler, a button with no side mode is ignored entirely: nothing is
    // stored and the mode stays.
    const int mode = LightTypes::sideModeOfButton(indexSel);
    colorInfoData record{};
    if (mode < 0 || !chooseAreaMode(LIGHT_AREA_SIDE, mode, &record))
        return;
    m_currentModeName = QObject::tr(LightTypes::sideModeName(mode));
    m_ui->label_LightMode->setText(m_currentModeName);
    showAreaRecord(LIGHT_AREA_SIDE, record);
    updateSideControls(m_sideMode);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideMode, m_currentLight);
    if (m_currentLight.area == LIGHT_AREA_SIDE)
        sendSideLightReport(m_currentLight);
}

// Fetches the record of area and mode, falling back to LightTypes::defaultRecord and adding that
// default when the profile has none, then marks the mode in use. Returns true only when every call
// and the commit succeed. *record may hold the default even when false is returned.
bool DLightsConfigPage::storeAreaRecord(int area, int mode, colorInfoData *record)
{
    const QByteArray index = profileIndexText();
    // A mode's first record and the mode in use go to the file in one write.
    VorlanXmlBatch batch;
    bool stored = true;
    if (!CVorlanXML_SelectProfileColorDataInfo(m_profileXmlPath, index.constData(), area, mode, record)) {
        *record = LightTypes::defaultRecord(area, mode);
        stored = CVorlanXML_AddProFileLightInfoItem(m_profileXmlPath, index.constData(), *record);
    }
    return stored && CVorlanXML_ModifyProFileMouseLightUsingIndex(m_profileXmlPath, index.constData(), area, mode)
           && batch.commit();
}

// The mode member of the area changes only after a successful store; a failure leaves the member,
// the label and the keyboard at the mode held.
bool DLightsConfigPage::chooseAreaMode(int area, int mode, colorInfoData *record)
{
    // Nothing else hears of the mode until the profile holds it.
    if (!storeAreaRecord(area, mode, record)) {
        tellLightNotStored(QString("light mode %1 of area %2").arg(mode).arg(area));
        // The button clicked gives way to the mode held.
        showModeName(area);
        return false;
    }
    (area == LIGHT_AREA_KEYBOARD ? m_keyboardMode : m_sideMode) = mode;
    return true;
}

// Logs what failed with the profile path and shows the translated "Operate failed" tip.
void DLightsConfigPage::tellLightNotStored(const QString &what)
{
    qDebug().noquote() << "[DLightsConfigPage]" << what << "not stored in" << m_profileXmlPath;
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
}

// Shows the area whose mode the profile marks in use, creating its record if missing. On failure,
// nothing on the page changes and false is returned.
bool DLightsConfigPage::showArea(int area)
{
    const bool keyboard = area == LIGHT_AREA_KEYBOARD;
    const int mode =
        CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath, profileIndexText().constData(), area);
    colorInfoData record{};
    // The area is shown only once the profile holds the record of its mode in use.
    if (!storeAreaRecord(area, mode, &record)) {
        tellLightNotStored(QString("light record of area %1 mode %2").arg(area).arg(mode));
        return false;
    }
    // Slider steps follow the area's own support before the sliders are positioned by
    // showAreaRecord.
    setSliderSteps(keyboard ? m_keyboardSupport : m_sideSupport);
    m_isKeyboardArea = keyboard;
    m_ui->stackedWidget->setCurrentWidget(keyboard ? m_ui->page_KeyboardLightMode : m_ui->page_SideLightMode);
    (keyboard ? m_keyboardMode : m_sideMode) = mode;
    showAreaRecord(area, record);
    if (keyboard)
        updateKeyboardControls(mode);
    else
        updateSideControls(mode);
    // The set list is visible only for the keyboard in custom mode.
    m_ui->frame_D->setVisible(keyboard && mode == KB_LIGHT_CUSTOM);
    return true;
}

// Replaces both the current and the stored copy with the record; m_storedLight is the fallback
// applyLightConfig restores when a later write fails.
void DLightsConfigPage::showAreaRecord(int area, const colorInfoData &record)
{
    m_currentLight = record;
    m_storedLight = record;
    const int colors[6] = {m_currentLight.colorR,   m_currentLight.colorG,   m_currentLight.colorB,
                           m_currentLight.bgColorR, m_currentLight.bgColorG, m_currentLight.bgColorB};
    // m_editColors holds the foreground and background colours as six values, while m_editColor
    // holds only the three foreground values.
    std::copy(std::begin(colors), std::end(colors), std::begin(m_editColors));
    m_ui->checkBox_FullColorMode->setChecked(m_currentLight.fullColor == 1);
    m_colorArea->resetRotateValue();
    std::copy(std::begin(colors), std::begin(colors) + 3, std::begin(m_editColor));
    showRecordColors();
    // A direction with no button leaves every direction button unchecked.
    checkOnly(m_directionGroup, m_currentLight.direction);
    m_speedSlider->setCurrentPosition(LightTypes::sliderPositionOfLevel(m_currentLight.speed));
    m_brightnessSlider->setCurrentPosition(LightTypes::sliderPositionOfLevel(m_currentLight.brightness));
    showModeName(area);
}

// Writes the current record's colours into the edits, the preview label and both colour buttons.
void DLightsConfigPage::showRecordColors()
{
    const colorInfoData &light = m_currentLight;
    {
        // Blocking the edits' signals keeps the written values from being handled as user input;
        // the blockers end at the closing brace, before the style sheets are set.
        const QSignalBlocker blockRed(m_ui->lineEdit_R);
        const QSignalBlocker blockGreen(m_ui->lineEdit_G);
        const QSignalBlocker blockBlue(m_ui->lineEdit_B);
        m_ui->lineEdit_R->setText(QString::number(light.colorR));
        m_ui->lineEdit_G->setText(QString::number(light.colorG));
        m_ui->lineEdit_B->setText(QString::number(light.colorB));
    }
    m_ui->label_ColorShow->setStyleSheet(QString("QLabel{background-color: rgb(%1, %2, %3); border-radius:4px;}")
                                             .arg(light.colorR)
                                             .arg(light.colorG)
                                             .arg(light.colorB));
    m_ui->pushButton_TopColor->setStyleSheet(colorButtonSheet(light.colorR, light.colorG, light.colorB));
    m_ui->pushButton_BottomColor->setStyleSheet(colorButtonSheet(light.bgColorR, light.bgColorG, light.bgColorB));
    m_ui->pushButton_TopColor->setChecked(true);
}

// %1 to %3 are the fill colour, %4 the border and %5 the accent. The two-string arg fills %4 and
// %5. %5 sits inside rgb(), so m_accentColor must be comma-separated components, as the theme's
// TextCheckedColor is.
QString DLightsConfigPage::colorButtonSheet(int red, int green, int blue) const
{
    return QString("QPushButton{background-color: rgb(%1, %2, %3); border: 2px solid %4; border-radius:7px;}"
                   "QPushButton:hover{border: 2px solid rgb(%5); border-radius:7px;}"
                   "QPushButton:pressed{border: 2px solid rgb(%5); border-radius:7px;}"
                   "QPushButton::checked{border: 2px solid rgb(%5); border-radius:7px;}"
                   "QPushButton::unchecked{border: 2px solid %4; border-radius:7px;}")
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(m_buttonBorderColor, m_accentColor);
}

// Checks the button of the area's current mode (none if the mode has no button) and labels it, or
// leaves the label empty when the mode has no name.
void DLightsConfigPage::showModeName(int area)
{
    const bool keyboard = area == LIGHT_AREA_KEYBOARD;
    QButtonGroup *group = keyboard ? m_keyboardModeGroup : m_sideModeGroup;
    checkOnly(group,
              keyboard ? LightTypes::keyboardButtonOfMode(m_keyboardMode) : LightTypes::sideButtonOfMode(m_sideMode));
    const char *name = keyboard ? LightTypes::keyboardModeName(m_keyboardMode) : LightTypes::sideModeName(m_sideMode);
    m_ui->label_LightMode->setText(name ? QObject::tr(name) : QString());
}

void DLightsConfigPage::updateKeyboardControls(int mode)
{
    showOffer(LightTypes::keyboardModeOffer(mode));
}

void DLightsConfigPage::updateSideControls(int mode)
{
    showOffer(LightTypes::sideModeOffer(mode));
}

// Shows only the controls the mode offers. When the offer has no directions, the direction frame
// hides and its buttons are all set visible.
void DLightsConfigPage::showOffer(const LightModeOffer &offer)
{
    m_ui->frame_Brightness->setVisible(offer.brightness);
    m_ui->frame_Speed->setVisible(offer.speed);
    m_ui->frame_DirectionMain->setVisible(offer.directions != 0);
    // A row without any direction hides whole; its buttons stay as they are shown by default.
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setVisible(offer.directions == 0 || offer.offersDirection(m_directionGroup->id(button)));
    m_ui->frame_23->setVisible(offer.fullAndSecondColor);
    m_ui->frame_25->setVisible(offer.fullAndSecondColor);
}

// Stores the current record and only then announces and sends it. Each slider, direction,
// full-colour and colour handler writes its field into m_currentLight first and calls this with
// its change kind.
void DLightsConfigPage::applyLightConfig(int kind)
{
    // A drag on the colour ring is committed once, on release.
    if (m_isColorAreaPressed)
        return;
    colorInfoData &light = m_currentLight;
    // Only a colour change copies the six edit values into the record; other kinds leave the
    // colours as they are.
    if (kind == LIGHT_CHANGE_COLOR) {
        light.colorR = m_editColors[0];
        light.colorG = m_editColors[1];
        light.colorB = m_editColors[2];
        light.bgColorR = m_editColors[3];
        light.bgColorG = m_editColors[4];
        light.bgColorB = m_editColors[5];
    }
    const QByteArray index = profileIndexText();
    const int area = light.area;
    const int mode = light.lightMode;
    // A record the profile lacks is added with the change: nothing goes out that it does not hold.
    const bool stored =
        CVorlanXML_IsProFileAlreadyHaveLightInfo(m_profileXmlPath, index.constData(), area, mode)
            ? CVorlanXML_ModifyProFileLightInfoItem(m_profileXmlPath, index.constData(), area, mode, light)
            : CVorlanXML_AddProFileLightInfoItem(m_profileXmlPath, index.constData(), light);
    if (!stored) {
        tellLightNotStored(QString("light record of area %1 mode %2").arg(area).arg(mode));
        // The controls show the record as stored, or as last stored when the profile has lost it;
        // the keyboard and the preview keep it.
        colorInfoData shown = m_storedLight;
        CVorlanXML_SelectProfileColorDataInfo(m_profileXmlPath, index.constData(), area, mode, &shown);
        showAreaRecord(area, shown);
        return;
    }
    // On success the stored copy follows, so a later failed write rolls back to this record.
    m_storedLight = light;
    emit sigLightConfigHaveChanged(kind, light);
    if (light.area == LIGHT_AREA_KEYBOARD)
        sendKeyboardLightReport(light);
    else if (light.area == LIGHT_AREA_SIDE)
        sendSideLightReport(light);
    // In custom mode a colour change is also announced on the custom signal.
    if (light.lightMode == KB_LIGHT_CUSTOM && kind == LIGHT_CHANGE_COLOR)
        emit sigLightConfigHaveChanged_Custom(LIGHT_CHANGE_COLOR, light);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    // Slider positions are turned into record levels before storing.
    m_currentLight.brightness = LightTypes::levelOfSliderPosition(currPositionIndex);
    applyLightConfig(LIGHT_CHANGE_BRIGHTNESS);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_currentLight.speed = LightTypes::levelOfSliderPosition(currPositionIndex);
    applyLightConfig(LIGHT_CHANGE_SPEED);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    // The button is checked by hand; if the store fails, showAreaRecord rechecks the stored
    // direction.
    checkOnly(m_directionGroup, selIndex);
    m_currentLight.direction = selIndex;
    applyLightConfig(LIGHT_CHANGE_DIRECTION);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_currentLight.fullColor = m_ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfig(LIGHT_CHANGE_FULL_COLOR);
}

// A press sets the flag, so applyLightConfig returns at once. The release clears the flag first,
// so its call stores the colour a single time.
void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_isColorAreaPressed = isMousePress;
    applyLightConfig(LIGHT_CHANGE_COLOR);
}
