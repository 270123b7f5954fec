/*
 * Ties one opened HID keyboard to a profile XML file. openHidDevice creates the HID interface and,
 * on success, the command sender; replies from the reader thread arrive in onHidDataArrived, which
 * picks a handler by command byte. The handlers keep device state, write light, sleep and
 * custom-slot entries to the profile through the CVorlanXML calls and emit signals for the rest of
 * the program. The profile path and index come from the setters, and each setter forgets the
 * applied custom slot. Forwarded key reports are diffed, rebuilt into an outgoing report and
 * written back. Host key events look up the key's operation in the profile.
 */
#include "device/DDeviceKeyboardLink.h"

#include "app/DDataManager.h"
#include "app/KeyOperateValue.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/DeviceReplyDecoder.h"
#include "device/ForwardedKeyReport.h"
#include "device/HidCmdReport.h"
#include "device/MainHidInterFace.h"
#include "platform/DesktopHostKeyActions.h"
#include "sdk/protocol/HidText.h"
#include "sdk/protocol/ModelCatalog.h"
#include "sdk/store/VorlanXml.h"

#include <QDebug>

#include <cstring>

namespace {

// The serial reply holds up to 32 characters, and only a text of exactly this length is kept as
// the serial number.
constexpr int kSerialLength = 32;
// Upper bound for strnlen on the path given to setCurrentProfileXmlPath, so the copy is never
// longer than this.
constexpr int kProfilePathCapacity = 255;
constexpr int kKeyboardArea = 0;
constexpr int kSideLightArea = 1;
// The light mode number the profile records for the keyboard area while custom lighting is in use.
constexpr int kCustomLightMode = 10;

// Field-by-field equality of the light settings listed here; onLightRecord and profileHoldsLight
// use it to spot a record the keyboard or profile already holds.
bool sameLightRecord(const colorInfoData &a, const colorInfoData &b)
{
    return a.area == b.area && a.lightMode == b.lightMode && a.brightness == b.brightness && a.speed == b.speed
           && a.colorR == b.colorR && a.colorG == b.colorG && a.colorB == b.colorB && a.bgColorR == b.bgColorR
           && a.bgColorG == b.bgColorG && a.bgColorB == b.bgColorB && a.direction == b.direction
           && a.fullColor == b.fullColor;
}

// Turns a fixed char array into bytes up to its first NUL, or all N bytes when there is none, so
// an unterminated field is never read past its end.
template <std::size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}

} // namespace

// Host key actions start as the desktop singleton; setHostKeyActions can replace it, and with
// null, paste and launch do nothing.
DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent)
    : QObject(parent)
    , m_hostKeyActions(DesktopHostKeyActions::instance())
{
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // The I/O object stops and joins its thread before it goes; the builder only points at it.
    delete m_cmdSend;
    delete m_hidInterface;
}

const char *DDeviceKeyboardLink::keyboardModeModelName()
{
    return "Breeze84W";
}

void DDeviceKeyboardLink::setHostKeyActions(HostKeyActions *actions)
{
    m_hostKeyActions = actions;
}

// Opens only once, and a second call is logged and ignored. The copied record's path and name get
// a NUL in their last byte before they become strings. The command sender is created only when
// openHid returns 0, which is why the other methods check m_cmdSend before sending.
void DDeviceKeyboardLink::openHidDevice(int threadIndex, const hidStructInfoAll &record)
{
    if (m_hidInterface) {
        qDebug().noquote() << "Device link already opened:" << m_hidName;
        return;
    }
    m_deviceRecord = record;
    m_deviceRecord.hidPath[sizeof(m_deviceRecord.hidPath) - 1] = '\0';
    m_deviceRecord.hidName[sizeof(m_deviceRecord.hidName) - 1] = '\0';
    m_hidName = QString::fromLocal8Bit(fieldText(m_deviceRecord.hidName));

    m_hidInterface = new MainHidInterFace(threadIndex, m_hidName, nullptr);
    // Signals are connected before the open and the thread start, so no reply of the reader thread
    // arrives unconnected.
    connect(m_hidInterface, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);

    if (m_hidInterface->openHid(QString::fromLatin1(fieldText(m_deviceRecord.hidPath))) == 0) {
        m_hidInterface->start(QThread::InheritPriority);
        m_cmdSend = new DDeviceHidCmdSend(nullptr);
        m_cmdSend->setHidInterface(m_hidInterface);
    } else {
        qDebug().noquote() << "Open the device-failed";
    }
}

void DDeviceKeyboardLink::setCurrentProfileXmlPath(const char *path)
{
    // A null path clears the profile, so hasProfile turns false and the profile writes are
    // skipped; a longer text is cut at kProfilePathCapacity bytes.
    m_profilePath = path ? QByteArray(path, static_cast<int>(strnlen(path, kProfilePathCapacity))) : QByteArray();
    // With the slot forgotten, the next custom-slot reply updates the profile and signals even for
    // the slot it had before.
    m_appliedCustomSlot = -1;
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
    m_appliedCustomSlot = -1;
}

void DDeviceKeyboardLink::setDongleWatchEnabled(bool enabled)
{
    m_dongleWatch = enabled;
}

// Asks for both light configs and the layout check; m_lightSaving turns on even without a device,
// so records that arrive later are written to the profile.
void DDeviceKeyboardLink::inquireLightConfig()
{
    if (m_cmdSend) {
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
        m_cmdSend->checkLayoutSupportCustom();
    }
    m_lightSaving = true;
}

void DDeviceKeyboardLink::resetKeyboard()
{
    if (m_cmdSend)
        m_cmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::checkSleepTime()
{
    if (m_cmdSend)
        m_cmdSend->checkSleepTime();
}

void DDeviceKeyboardLink::setSleepTime(int light, int keyboard, int prohibit)
{
    if (m_cmdSend)
        m_cmdSend->setSleepTime(light, keyboard, prohibit);
}

int DDeviceKeyboardLink::setLockWinConfig(int feature1, int feature2, int feature3, int feature4)
{
    // -1 when no device is open, otherwise the sender's result.
    return m_cmdSend ? m_cmdSend->setLockWin(feature1, feature2, feature3, feature4) : -1;
}

bool DDeviceKeyboardLink::hasProfile() const
{
    return !m_profilePath.isEmpty();
}

QByteArray DDeviceKeyboardLink::profileIndexText() const
{
    return QByteArray::number(m_profileIndex);
}

// ---- Serial number -------------------------------------------------------------------------------

void DDeviceKeyboardLink::onHidSNDataArrived(const QByteArray &data, const QString &strHidName)
{
    // The serial text starts at byte 6 and ends at the first NUL within its 32 bytes. Without a
    // sender nothing happens; a serial shorter than 32 characters is replaced by what writeSN
    // returns for an empty string.
    const QByteArray payload = data.mid(6, kSerialLength);
    const int end = payload.indexOf('\0');
    const QString serial = QString::fromLatin1(end < 0 ? payload : payload.left(end));
    if (!m_cmdSend)
        return;

    if (serial.size() == kSerialLength)
        m_serialNumber = serial;
    else
        m_serialNumber = m_cmdSend->writeSN(QString());

    // After the serial the light state is queried; magnetic models also get sensitivity,
    // anti-shake and return-rate queries, whose answers come back through onMagneticReply.
    m_cmdSend->inquireKeyboardLightConfig();
    m_cmdSend->inquireSideLightConfig();
    m_cmdSend->inquireLightMode();
    if (ModelCatalog::isMagneticModel(strHidName.toStdString())) {
        m_cmdSend->querySensitivity();
        m_cmdSend->queryAntiShake();
        m_cmdSend->queryRateOfReturn();
    }
}

// ---- Reply dispatcher ----------------------------------------------------------------------------

void DDeviceKeyboardLink::onHidDataArrived(const QByteArray &data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    const HidCmdReport report = HidCmdReport::fromBytes(data);

    // Each handler reads its fields by byte offset into the report, so the offsets below depend on
    // the command chosen here.
    switch (report.command()) {
    case CMD_STATUS: onStatusReport(report); break;
    case CMD_KEYBOARD_LIGHT_MODES: onLightModeList(report, false); break;
    case CMD_SIDE_LIGHT_MODES: onLightModeList(report, true); break;
    case CMD_SIDE_LIGHT: onLightRecord(report, kKeyboardArea); break;
    case CMD_CUSTOM_LIGHT: onLightRecord(report, kSideLightArea); break;
    case CMD_LIGHT_MODES: onCustomLightSlot(report); break;
    case CMD_LIGHT_STREAM: onKeyBitmap(report); break;
    case CMD_SN_INQUIRY: onSettingsReply(report); break;
    case CMD_LAYOUT_CHECK:
        emit sigWaitForDataReturn_0x0d(QString::fromLatin1(fieldText(m_deviceRecord.hidPath)),
                                       DeviceReplyDecoder::layoutCheckField(report));
        break;
    case CMD_QN9080: emit sigQN9080Recv0x0bCmd(report[2]); break;
    case CMD_ONBOARD_MACRO: emit sigRuningOnboard0x18Cmd(); break;
    case CMD_ONBOARD_ACK: emit sigRuningOnboard0x19Cmd(); break;
    case CMD_MAGNETIC_REPLY: onMagneticReply(report); break;
    case CMD_FULL_KEY: onForwardedKeyReport(report); break;
    case CMD_MULTIMEDIA: onMultimediaReport(report); break;
    case CMD_HOST_KEY: onHostKeyEvent(report); break;
    default:
        // Outgoing-only and unknown codes carry nothing for the PC.
        break;
    }
}

void DDeviceKeyboardLink::onStatusReport(const HidCmdReport &data)
{
    // A status report with byte 5 zero is ignored. Byte 6 is the key lock flag that
    // onForwardedKeyReport checks; bytes 9 to 12 go out with the serial number.
    if (data[5] == 0)
        return;

    m_keyLock = data[6] == 1;
    emit sigSendChargingStatusAndElectricity(data[9], data[10], data[11], data[12], m_serialNumber);

    // The dongle state in byte 12 is signalled only when byte 11 is 1 and the state differs from
    // the last report, but the last state is updated in every case, so a change seen while byte 11
    // is not 1 is not signalled later.
    if (m_dongleWatch) {
        const int linkState = data[12];
        if (data[11] == 1 && linkState != m_lastDongleState)
            emit sigDongleStatus(linkState, QString::fromLatin1(fieldText(m_deviceRecord.hidPath)), m_hidName);
        m_lastDongleState = linkState;
    }

    if (data[13] != 0)
        emit sigRuningOnboardDownloadStatus(data[13]);

    // Only the model named by keyboardModeModelName has its byte 14 read as a keyboard mode,
    // signalled on the first report and on each change after it.
    if (m_hidName == QLatin1String(keyboardModeModelName())) {
        const int mode = data[14];
        if (m_lastKeyboardMode == -1 || m_lastKeyboardMode != mode) {
            emit sigTheKeyboardModeChanged(mode);
            m_lastKeyboardMode = mode;
        }
    }
}

// The replies form a chain: the keyboard mode list triggers the side light mode query, and the
// side list marks the inquiry over and triggers the layout check.
void DDeviceKeyboardLink::onLightModeList(const HidCmdReport &data, bool sideLight)
{
    const LightModeSupport support = DeviceReplyDecoder::lightModeSupport(data);
    if (!sideLight) {
        m_keyboardLightModeSupport = support;
        if (m_cmdSend)
            m_cmdSend->inquireSideLightMode();
        return;
    }

    m_sideLightModeSupport = support;
    DDataManager::instance()->setSideLightModesReported(!support.modes.isEmpty());
    m_inquireOver = true;
    if (m_cmdSend)
        m_cmdSend->checkLayoutSupportCustom();
}

void DDeviceKeyboardLink::onLightRecord(const HidCmdReport &data, int area)
{
    // repeated is true only when a record of this area came before and equals the new one; the new
    // record is kept either way.
    const colorInfoData record = DeviceReplyDecoder::lightRecord(data, area);
    colorInfoData &kept = area == kKeyboardArea ? m_keyboardLightRecord : m_sideLightRecord;
    bool &received = area == kKeyboardArea ? m_keyboardRecordReceived : m_sideRecordReceived;
    const bool repeated = received && sameLightRecord(kept, record);
    kept = record;
    received = true;
    // A keyboard repeating what the profile holds changes nothing: no write, no re-switch.
    if (m_lightSaving && !(repeated && profileHoldsLight(record)))
        saveLightInfoToProfile(area);
}

// With no profile it answers true, so a repeated record then causes no save. Otherwise it is true
// only when the profile's mode in use for the area is the record's mode and the stored record of
// that mode equals it.
bool DDeviceKeyboardLink::profileHoldsLight(const colorInfoData &record) const
{
    if (!hasProfile())
        return true;
    const QByteArray index = profileIndexText();
    colorInfoData stored{};
    return CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath.constData(), index.constData(), record.area)
               == record.lightMode
           && CVorlanXML_SelectProfileColorDataInfo(m_profilePath.constData(), index.constData(), record.area,
                                                    record.lightMode, &stored)
           && sameLightRecord(stored, record);
}

// An area with no received record returns at once. Otherwise the stored record of that mode is
// modified, or added when absent, and the mode is marked in use; the batch makes these one file
// write at commit, and a failing step is logged.
void DDeviceKeyboardLink::saveLightInfoToProfile(int area)
{
    colorInfoData record{};
    if (area == kKeyboardArea && m_keyboardRecordReceived)
        record = m_keyboardLightRecord;
    else if (area == kSideLightArea && m_sideRecordReceived)
        record = m_sideLightRecord;
    else
        return;

    const int mode = record.lightMode;
    if (hasProfile()) {
        const QByteArray index = profileIndexText();
        // The record and the mode in use: one write.
        VorlanXmlBatch batch;
        const bool recorded =
            CVorlanXML_IsProFileAlreadyHaveLightInfo(m_profilePath.constData(), index.constData(), area, mode)
                ? CVorlanXML_ModifyProFileLightInfoItem(m_profilePath.constData(), index.constData(), area, mode,
                                                        record)
                : CVorlanXML_AddProFileLightInfoItem(m_profilePath.constData(), index.constData(), record);
        if (!(recorded
              && CVorlanXML_ModifyProFileMouseLightUsingIndex(m_profilePath.constData(), index.constData(), area, mode)
              && batch.commit()))
            qDebug().noquote() << "Light record of area" << area << "not stored in" << m_profilePath;
    }

    // The signal goes only while saving is on; after it saving is on in any case.
    if (m_lightSaving)
        emit sigLightConfigHaveChanged_HidSend(area, mode);
    m_lightSaving = true;
}

void DDeviceKeyboardLink::onCustomLightSlot(const HidCmdReport &data)
{
    // Byte 2 is the custom slot. A profile whose keyboard area is not in custom mode is switched
    // to it. Example: profile in mode 3, slot 1 arrives, mode becomes 10 and slot 1 is signalled;
    // slot 1 again then returns with no signal.
    const int slot = data[2];
    bool modeChanged = false;
    if (hasProfile()) {
        const QByteArray index = profileIndexText();
        modeChanged = CVorlanXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath.constData(), index.constData(),
                                                                       kKeyboardArea)
                      != kCustomLightMode;
        if (modeChanged)
            CVorlanXML_ModifyProFileMouseLightUsingIndex(m_profilePath.constData(), index.constData(), kKeyboardArea,
                                                         kCustomLightMode);
    }
    // The same slot again, with the profile still in custom mode, is already applied.
    if (!modeChanged && slot == m_appliedCustomSlot)
        return;
    m_appliedCustomSlot = slot;
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(kKeyboardArea, kCustomLightMode, slot);
}

void DDeviceKeyboardLink::onKeyBitmap(const HidCmdReport &data)
{
    // Columns decoded from offset 6 are merged into m_keyBitmap, a newer value replacing an older
    // one with the same key.
    const QMap<int, int> columns = DeviceReplyDecoder::columnBitmap(data, 6);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        m_keyBitmap.insert(it.key(), it.value());
    // The list is never cleared: each reply appends its keys after the earlier ones.
    m_keyPositionList += DeviceReplyDecoder::keyPositions(m_keyBitmap);
}

void DDeviceKeyboardLink::onSettingsReply(const HidCmdReport &data)
{
    // Byte 2 selects the reply: 0 confirms a sleep time write, 2 carries the light and keyboard
    // sleep as big-endian 16-bit values at bytes 9 and 11 and the prohibit flag at byte 13.
    switch (data[2]) {
    case 0: emit sigSleepTimeSetSuccessful(); break;
    case 2: {
        const int lightSleep = data.bigEndian16(9);
        const int keyboardSleep = data.bigEndian16(11);
        DDataManager::instance()->setProhibitSleep(data[13]);
        // The profile keeps the keyboard sleep in minutes.
        if (hasProfile()) {
            // Integer division: a keyboard sleep of 600 is stored as 10, and 90 as 1.
            CVorlanXML_SetProFileIntoSleepTimeInfo(m_profilePath.constData(), profileIndexText().constData(),
                                                   lightSleep, keyboardSleep / 60);
        }
        break;
    }
    default: break;
    }
}

void DDeviceKeyboardLink::onMagneticReply(const HidCmdReport &data)
{
    DDataManager *manager = DDataManager::instance();
    // Byte 6 selects the magnetic setting; the values at byte 7 onward go to the data manager.
    switch (data[6]) {
    case 1: manager->relayDynamicSensitivityNum(data[7], data[8], data[9]); break;
    case 4: manager->setKeyboardSensitivity(data[7]); break;
    case 5: manager->relayDynamicSensitivityInfo(data[7], data[8], data[9], data[10], data[11]); break;
    case 7: manager->relayCalibrationStatus(data[7]); break;
    case 8: {
        // Cleared on every status-8 reply, so after any other status the map stays empty; only
        // nonzero columns are kept.
        m_allKeysCalibrationMap.clear();
        const int status = data[7];
        // Columns are only meaningful while the calibration succeeds or runs.
        if (status == 0 || status == 1) {
            const QMap<int, int> columns = DeviceReplyDecoder::columnBitmap(data, 8);
            for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
                if (it.value() != 0)
                    m_allKeysCalibrationMap.insert(it.key(), it.value());
            }
        }
        manager->relayAllKeysCalibrationStatus(status);
        break;
    }
    case 9: manager->setRateOfReturnValue(data[7]); break;
    case 10: manager->setAntiShakeValue(data[7]); break;
    default: break;
    }
}

// ---- Forwarded keys and host key actions ---------------------------------------------------------

void DDeviceKeyboardLink::updateOutgoingKey(int usage, bool pressed)
{
    m_outgoingKeyReport.update(usage, pressed);
}

int DDeviceKeyboardLink::modifierBitToUsage(int modifierByte)
{
    return ForwardedKeyReport::modifierBitToUsage(modifierByte);
}

void DDeviceKeyboardLink::onForwardedKeyEvent(int command, int unused, int usage, bool pressed)
{
    Q_UNUSED(command)
    Q_UNUSED(unused)
    // The answer follows the forwarded keys, so the locks below have keys to act on.
    updateOutgoingKey(usage, pressed);
}

void DDeviceKeyboardLink::onForwardedKeyReport(const HidCmdReport &data)
{
    // The key state is OutgoingKeyReport::Size bytes from offset 6. Changes against the previous
    // state update the outgoing report, then the state is kept for the next diff.
    const QByteArray keyState = data.toByteArray().mid(6, OutgoingKeyReport::Size);
    for (const ForwardedKeyChange &change : ForwardedKeyReport::changes(m_lastKeyState, keyState))
        onForwardedKeyEvent(CMD_FULL_KEY, -1, change.usage, change.pressed);
    m_lastKeyState = keyState;

    // With key lock on, the profile's lock settings are applied, an all-zero record when there is
    // no profile, before the report is written to the device.
    if (m_keyLock) {
        ProFileFunctionInfo locks{};
        if (hasProfile())
            CVorlanXML_GetProFileFunctionInfo(m_profilePath.constData(), profileIndexText().constData(), &locks);
        m_outgoingKeyReport.applyKeyLocks(locks);
    }
    if (m_cmdSend)
        m_cmdSend->writeKey(m_outgoingKeyReport.bytes());
}

void DDeviceKeyboardLink::onMultimediaReport(const HidCmdReport &data)
{
    if (m_cmdSend)
        m_cmdSend->writeFullKey(data);
}

void DDeviceKeyboardLink::onHostKeyEvent(const HidCmdReport &report)
{
    // Byte 9 is the key code; a report with byte 10 zero does nothing.
    const int keyCode = report[9];
    if (report[10] == 0)
        return;

    // Every field starts as "-1", so a key with no profile entry, or no profile at all, has
    // operate type -1 and takes the default branch.
    KeyOperateInfo info{};
    copyHidText(info.keyIndex, "-1");
    copyHidText(info.keyName, "-1");
    copyHidText(info.operateType, "-1");
    copyHidText(info.count, "-1");
    copyHidText(info.mode, "-1");
    copyHidText(info.value, "-1");
    if (hasProfile()) {
        CVorlanXML_SelectProFileKeyOperateInfo(m_profilePath.constData(), profileIndexText().constData(),
                                               QByteArray::number(keyCode).constData(), &info);
    }

    // Operate type 6 pastes a text, 7 switches the profile and 8 launches what the value field
    // holds.
    switch (fieldText(info.operateType).toInt()) {
    case 6:
        // The record's value field holds 5120 bytes; a text of 5000 characters needs up to 15000.
        pasteKeyText(QString::fromUtf8(KeyOperateValue::readWhole(m_profilePath.constData(), m_profileIndex, keyCode)));
        break;
    case 7: switchKeyProfile(info); break;
    case 8: launchKeyApplication(info); break;
    default: break;
    }
}

// The text goes to the clipboard, then Control down, V down, V up, Control up are sent, false
// before true for each key, so the focused window sees Ctrl+V.
void DDeviceKeyboardLink::pasteKeyText(const QString &text)
{
    if (!m_hostKeyActions)
        return;
    m_hostKeyActions->setClipboardText(text);
    m_hostKeyActions->sendVirtualKey(HostKeyActions::VirtualKeyControl, false);
    m_hostKeyActions->sendVirtualKey(HostKeyActions::VirtualKeyV, false);
    m_hostKeyActions->sendVirtualKey(HostKeyActions::VirtualKeyV, true);
    m_hostKeyActions->sendVirtualKey(HostKeyActions::VirtualKeyControl, true);
}

void DDeviceKeyboardLink::switchKeyProfile(const KeyOperateInfo &info)
{
    bool ok = false;
    // The value is trimmed and parsed: " 3 " gives profile 3, while an empty or non-numeric value
    // is logged and no signal goes.
    const int profileIndex = fieldText(info.value).trimmed().toInt(&ok);
    if (!ok) {
        qDebug().noquote() << "Key profile switch without a profile number:" << fieldText(info.value);
        return;
    }
    emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::launchKeyApplication(const KeyOperateInfo &info)
{
    // The value field is read as UTF-8 up to its first NUL.
    if (m_hostKeyActions)
        m_hostKeyActions->launch(QString::fromUtf8(fieldText(info.value)));
}
