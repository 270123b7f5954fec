// The device page's relays between the lighting tab, the light engine, the keyboard view and the
// keyboard's own light changes.
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/keyFunctions/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/profiles/CustomLightCap.h"
#include "ui/mainwidget/devicePage/profiles/LightRelayRules.h"
#include "widgets/dragShowArea.h"
#include "widgets/hidDeviceJoinFrame.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"

#include <QDebug>

#include <list>

namespace {

// Page index compared with m_currentPageIndex; while that page is shown, the HID relays below
// leave the key selection, drag and hover as they are.
constexpr int kTriggerTab = 4;

// Does nothing while the data manager has no key-select frame, so callers can switch hover without
// checking for one.
void setKeysHover(bool enabled)
{
    if (keySelectFrame *picture = DDataManager::instance()->getKeySelectFrame())
        picture->setKeysHoverEnabled(enabled);
}

} // namespace

void DDevicePage::onInteractLightsPointXY(int row, int column)
{
    m_lightEngine->setInteractLightsPointXY(row, column);
}

// Switches the keyboard light type. Drag selection and key hover are turned on or off together,
// according to whether the new type paints keys.
void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData info)
{
    // Leaving the custom light drops the keys selected for painting.
    if (LightRelayRules::paintsKeys(m_currentKeyboardLightType) && !LightRelayRules::paintsKeys(lightIndex)
        && m_keyView != nullptr)
        m_keyView->selectKeysInRect(0, 0, 0, 0);
    // The interact hook follows whether the light mode reacts to keys, not which light type was
    // chosen.
    m_customKeysPage->setInteractLightHook(LightRelayRules::isKeyReactiveLightMode(info.lightMode), 0);
    const bool paints = LightRelayRules::paintsKeys(lightIndex);
    if (m_dragArea != nullptr)
        m_dragArea->setDragEnabled(paints);
    setKeysHover(paints);
    // Stored only after the check above, which needs the previous type to tell that the custom
    // light is being left.
    m_currentKeyboardLightType = lightIndex;
    m_lightEngine->setKeyboardColorInfoDataStu(info);
}

// Only the colour data is passed on; the index is not used.
void DDevicePage::onSelectCurrentLightTypeIndex_Side(int, colorInfoData info)
{
    m_lightEngine->setSideColorInfoDataStu(info);
}

void DDevicePage::onLightConfigHaveChanged(int, colorInfoData info)
{
    // Area 0 goes to the keyboard and area 1 to the side light; any other area is dropped.
    if (info.area == 0)
        m_lightEngine->setKeyboardColorInfoDataStuHaveChanged(info);
    else if (info.area == 1)
        m_lightEngine->setSideColorInfoDataStuHaveChanged(info);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int, colorInfoData info)
{
    // Alpha is fixed at 255. Each cap in the drag selection gets both its shown colour and its
    // stored custom colour, so that saveCustomLightSet() below reads the new colour.
    const QColor colour(info.colorR, info.colorG, info.colorB, 255);
    if (m_keyView != nullptr) {
        for (keyboardButCustom *cap : m_keyView->getDragSelection()) {
            cap->setLightColor(colour);
            cap->setCustomLightColor(colour);
        }
    }
    if (!saveCustomLightSet()) {
        // The caps and the keyboard go back to the set as stored.
        onEveryPageBackTip(QObject::tr("Operate failed"));
        const int set = m_lightsPage->getCurrentCustomLightIndex();
        // Reloading first paints every cap black and then applies the stored colours, so the
        // colours just painted on the selection are undone.
        onCustomLightItemHaveChanged(m_customLightSlot, QString::number(set), QString());
        return;
    }
    // Sent only once the set is stored. This call passes 1 as its first argument, while the reload
    // in onCustomLightItemHaveChanged passes 0.
    m_lightEngine->sendCustomLed(1, m_customLightSlot);
    m_lightsPage->resendCustomLight();
}

bool DDevicePage::saveCustomLightSet()
{
    const int set = m_lightsPage->getCurrentCustomLightIndex();
    // A negative index means no custom set is selected. Nothing is written and the call counts as
    // a success.
    if (set < 0)
        return true;
    const QByteArray setText = QByteArray::number(set);
    const QByteArray profile = QByteArray::number(m_profileIndex);
    QVector<CustomLightCap> caps;
    // The matrix is 6 rows by 22 columns, the same bounds the reload accepts (indexX 0..5, indexY
    // 0..21). Empty slots are skipped.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            const keyboardButCustom *cap = m_keyMatrix[row][column];
            if (cap != nullptr)
                caps.append({cap->getKeyDec(), cap->getKeyCharacter(), cap->getRowIndex(), cap->getColumnIndex(),
                             cap->getCustomLightColor()});
        }
    }
    // The set's keys are replaced in one write: a failure or a kill keeps the set as it was.
    VorlanXmlBatch batch;
    bool stored = CVorlanXML_ClearProFileCustomLightNode(m_profileXmlPath, profile.constData(), setText.constData());
    for (const CustomLightItemStu &item : LightRelayRules::customLightItems(caps)) {
        // Stops at the first failed clear or add. The commit then does not run either, because of
        // the && below.
        if (!stored)
            break;
        stored =
            CVorlanXML_AddProFileCustomLightDataInfo(m_profileXmlPath, profile.constData(), setText.constData(), item);
    }
    stored = stored && batch.commit();
    if (!stored)
        qDebug().noquote() << "[DDevicePage] custom light set" << set << "of profile" << m_profileIndex
                           << "not stored in" << m_profileXmlPath;
    return stored;
}

// Every cap is painted black first, so a key with no stored entry in the set ends up black rather
// than keeping its old colour.
void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString setIndex, QString)
{
    const QColor black(0, 0, 0, 255);
    for (auto &row : m_keyMatrix) {
        for (keyboardButCustom *cap : row) {
            if (cap == nullptr)
                continue;
            cap->setLightColor(black);
            cap->setCustomLightColor(black);
        }
    }
    std::list<CustomLightItemStu> items;
    CVorlanXML_ProFileCustomLightInfoSelectAll(m_profileXmlPath, QByteArray::number(m_profileIndex).constData(),
                                               setIndex.toUtf8().constData(), &items);
    for (const CustomLightItemStu &item : items) {
        // Entries outside the matrix are skipped: for example, indexX 6 or indexY 22 would
        // otherwise index past the 6×22 array.
        if (item.indexX < 0 || item.indexX > 5 || item.indexY < 0 || item.indexY > 21)
            continue;
        keyboardButCustom *cap = m_keyMatrix[item.indexX][item.indexY];
        if (cap == nullptr)
            continue;
        const QColor colour(item.colorR, item.colorG, item.colorB, 255);
        cap->setLightColor(colour);
        cap->setCustomLightColor(colour);
    }
    // The slot is remembered, so that a later save sends its LED data for the same slot.
    m_customLightSlot = flagIndex;
    m_lightEngine->sendCustomLed(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    m_lightsPage->switchLightArea(hidType, 0);
    if (hidType == 0) {
        if (m_currentPageIndex != kTriggerTab) {
            if (m_keyView != nullptr)
                m_keyView->selectKeysInRect(0, 0, 0, 0);
            if (m_dragArea != nullptr)
                m_dragArea->setDragEnabled(false);
            setKeysHover(false);
        }
        m_customKeysPage->setInteractLightHook(LightRelayRules::isKeyReactiveLightMode(ledType), 0);
    }
    // On page 0 this runs after the branch above: with hidType 0, hover is first switched off and
    // then back on here.
    if (m_currentPageIndex == 0)
        setKeysHover(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int, int, int usingCustomIndex)
{
    // On the trigger page the selection, drag and hover are left alone. On other pages the
    // selection is cleared and painting is enabled.
    if (m_currentPageIndex != kTriggerTab) {
        if (m_keyView != nullptr)
            m_keyView->selectKeysInRect(0, 0, 0, 0);
        if (m_dragArea != nullptr)
            m_dragArea->setDragEnabled(true);
        setKeysHover(true);
    }
    m_lightsPage->selectCustomLight(0, 0, usingCustomIndex);
}
