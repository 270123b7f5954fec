/*
 * Simulates a keyboard that answers reports. receive logs each report and then, unless the
 * keyboard has left or the report's command is set to be dropped, passes it to a handler table
 * that fills the replies; muting empties them afterwards. The memory struct holds the settings the
 * handlers change. resetMemory puts back the defaults, and the constructor adds serial, firmware
 * identity and travel on top of them. Upgrade reports go to a separate upgrade device. Fault
 * settings (dropped commands, dropped or delayed acks) let tests shape the replies, and dumpJson
 * writes memory, counters and the received log as one JSON object.
 */
#include "sim/SimKeyboard.h"

#include "sim/SimJson.h"

// m_pluggedAt is the zero point for the millisecond times in the received log.
SimKeyboard::SimKeyboard(const ModelInfo &model, const ModelIds &ids, const std::string &serial)
    : m_model(model)
    , m_ids(ids)
    , m_handlers(SimHandlerTable::standard())
    , m_pluggedAt(std::chrono::steady_clock::now())
    , m_upgrade(model, ids.isDongle)
{
    // resetMemory never touches serial or firmware. Setting them once here means a later reset
    // keeps them as well.
    resetMemory();
    // The switches' maximum travel is no setting: a reset keeps it.
    m_memory.sensitivity = static_cast<uint8_t>(m_model.maxTravel);
    m_memory.serial = serial;
    // dumpJson reports these texts, and receiveUpgrade hands this identity to the upgrade device
    // with every report.
    m_memory.firmware = FirmwareIdentity::fromModel(model);
}

// Restores every user setting to its default. It leaves serial, firmware and sensitivity alone.
void SimKeyboard::resetMemory()
{
    SimLightRecord keyboardLight;
    // The first listed mode becomes the default; for modes {4, 7} that is 4. A model listing no
    // keyboard modes gets 0.
    keyboardLight.mode = m_model.keyboardLightModes.empty() ? 0 : m_model.keyboardLightModes.front();
    keyboardLight.brightness = 3;
    keyboardLight.speed = 2;
    // Only one channel of each colour is set here; the rest keep SimLightRecord's own initial
    // values.
    keyboardLight.color[0] = 255;
    keyboardLight.bgColor[2] = 255;
    keyboardLight.fullColor = 1;
    m_memory.keyboardLight = keyboardLight;

    SimLightRecord sideLight;
    // Without a side light, the record stays as SimLightRecord constructs it.
    if (m_model.hasSideLight) {
        // A model with a side light must list at least one side-light mode, because front() is
        // read here.
        sideLight.mode = m_model.sideLightModes.front();
        sideLight.brightness = 3;
        sideLight.speed = 2;
        sideLight.color[1] = 255;
    }
    m_memory.sideLight = sideLight;
    m_memory.customLightSlot = 0;
    m_memory.customLightSlots = {};
    // Magnetic models start at anti-shake 3 and report rate 1; all other models start at 0 for
    // both.
    m_memory.antiShake = m_model.isMagnetic ? 3 : 0;
    m_memory.reportRate = m_model.isMagnetic ? 1 : 0;
    m_memory.lightSleepSeconds = 300;
    m_memory.keyboardSleepSeconds = 600;
    m_memory.prohibitSleep = 0;
    m_memory.magnetic = SimMagneticMemory{};
    std::fill(std::begin(m_memory.lockFlags), std::end(m_memory.lockFlags), 0);
    // Clears key layers, macro slots, advanced keys and the rejected-report counter that
    // dumpOnboard reports.
    m_memory.onboard = SimOnboardMemory();
}

// Read-and-clear: each request is returned as true only once, so polling twice does not act on it
// twice.
bool SimKeyboard::takeUpgradeRequest()
{
    const bool requested = m_upgradeRequested;
    m_upgradeRequested = false;
    return requested;
}

SimUpgradeDevice::Outcome SimKeyboard::receiveUpgrade(const SimReport &report)
{
    // Thousands of DATA reports would swamp the log; the dump counts their bytes instead.
    if (report[1] != FirmwareTransfer::Data)
        logReceived(report);
    return m_upgrade.receive(report, m_memory.firmware);
}

// Once the log holds maxLogEntries, the oldest half goes in one erase. With a limit of 1000, the
// log drops to 500 and then grows to 501, so trimming is rare instead of happening on every push.
void SimKeyboard::logReceived(const SimReport &report)
{
    if (m_log.size() >= maxLogEntries)
        m_log.erase(m_log.begin(), m_log.begin() + maxLogEntries / 2);
    const auto now = std::chrono::steady_clock::now();
    // Each entry holds milliseconds since plug-in, the report, an empty note, and steady-clock
    // microseconds since that clock's epoch.
    m_log.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(now - m_pluggedAt).count(),
                     report,
                     {},
                     std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count()});
}

SimReplies SimKeyboard::receive(const SimReport &report)
{
    // Logging comes before the checks, so reports that get no answer still appear in the dump.
    logReceived(report);

    SimReplies replies;
    // report[1] is the command byte. A keyboard that has left answers nothing, and neither does a
    // dropped command.
    if (m_left || m_droppedCommands.count(report[1]))
        return replies;
    m_handlers.dispatch(*this, report, replies);
    // When muted, the handlers still run and change memory; only their replies are thrown away.
    if (m_muted)
        replies.clear();
    return replies;
}

// The note goes on the most recent log entry. With an empty log it is ignored.
void SimKeyboard::noteReceived(const std::string &note)
{
    if (!m_log.empty())
        m_log.back().note = note;
}

// These counts of injected reports are set against the answers in dumpJson.
void SimKeyboard::noteInjected(const SimReport &report)
{
    if (report[1] == CMD_FULL_KEY)
        ++m_keysInjected;
    else if (report[1] == CMD_MULTIMEDIA)
        ++m_multimediaInjected;
}

void SimKeyboard::setDroppedCommand(uint8_t command, bool dropped)
{
    if (dropped)
        m_droppedCommands.insert(command);
    else
        m_droppedCommands.erase(command);
}

// Restarts the count, so the nth ack from now on is the one dropped.
void SimKeyboard::setAckDropNth(int n)
{
    m_ackDropNth = n;
    m_acksSinceFault = 0;
}

bool SimKeyboard::passAck()
{
    ++m_acksSinceFault;
    // With n = 3, acks 1 and 2 pass, ack 3 is dropped, and later acks pass because the count moves
    // past n. An n of 0 or less never matches, since the count is at least 1 here. m_ackDropAll
    // drops every ack.
    if (m_ackDropAll || m_acksSinceFault == m_ackDropNth) {
        ++m_acksDropped;
        return false;
    }
    ++m_acksSent;
    return true;
}

// Only onboard ack replies are delayed; every other reply goes out at once.
int SimKeyboard::replyDelayMs(const SimReport &reply) const
{
    return reply[1] == CMD_ONBOARD_ACK ? m_ackDelayMs : 0;
}

std::string SimKeyboard::dumpJson() const
{
    SimJson json;
    json.beginObject();
    json.field("model", m_model.name);
    json.field("pid", m_ids.pid);
    json.boolField("receiver", m_ids.isDongle);
    json.field("serial", m_memory.serial);
    json.field("firmwareVersion", m_memory.firmware.texts[FirmwareIdentity::Version]);
    // The upgrade device writes its own fields into the open object.
    m_upgrade.dump(json);
    json.key("firmware");
    json.beginObject();
    for (int field = 0; field < FirmwareIdentity::FieldCount; ++field)
        json.field(FirmwareIdentity::fieldName(field), m_memory.firmware.texts[field]);
    json.endObject();
    // Area 0 is the keyboard light and area 1 is the side light; both use the same field layout.
    for (int area = 0; area < 2; ++area) {
        const SimLightRecord &light = area == 0 ? m_memory.keyboardLight : m_memory.sideLight;
        json.key(area == 0 ? "keyboardLight" : "sideLight");
        json.beginObject();
        json.field("mode", light.mode);
        json.field("brightness", light.brightness);
        json.field("speed", light.speed);
        json.intArrayField("color", {light.color[0], light.color[1], light.color[2]});
        json.intArrayField("bgColor", {light.bgColor[0], light.bgColor[1], light.bgColor[2]});
        json.field("direction", light.direction);
        json.field("fullColor", light.fullColor);
        json.field("extra", light.extra);
        json.endObject();
    }
    json.field("customLightSlot", m_memory.customLightSlot);
    json.key("customLightSlots");
    json.beginObject();
    // Each slot's key is its index as a string, and its colours are written as hex.
    for (size_t slot = 0; slot < m_memory.customLightSlots.size(); ++slot) {
        const SimCustomLightSlot &colours = m_memory.customLightSlots[slot];
        json.field(std::to_string(slot), simBytesHex(colours.data(), colours.size()));
    }
    json.endObject();
    const SimLightStreamMemory &stream = m_memory.lightStream;
    json.boolField("lightSynchronised", stream.synchronised);
    json.field("lightStreamKeys", simBytesHex(stream.keys.data(), stream.keys.size()));
    json.field("lightStreamSide", simBytesHex(stream.side.data(), stream.side.size()));
    json.field("lightStreamSets", stream.completeSets);
    // Empty until a light state has been stored.
    json.field("lightState", stream.haveState ? simBytesHex(stream.lastState.data(), stream.lastState.size()) : "");
    json.field("customLightStream", simBytesHex(stream.customLight.data(), stream.customLight.size()));
    json.field("sensitivity", m_memory.sensitivity);
    json.field("antiShake", m_memory.antiShake);
    json.field("reportRate", m_memory.reportRate);
    json.field("lightSleep", m_memory.lightSleepSeconds);
    json.field("keyboardSleep", m_memory.keyboardSleepSeconds);
    json.field("prohibitSleep", m_memory.prohibitSleep);
    json.intArrayField("lockFlags",
                       {m_memory.lockFlags[0], m_memory.lockFlags[1], m_memory.lockFlags[2], m_memory.lockFlags[3]});
    json.field("handshakes", m_handshakes);
    // Injected reports minus answered ones gives the number of answers still outstanding.
    json.field("keyReportsExpected", m_keysInjected - m_keyAnswers);
    json.field("multimediaAnswersExpected", m_multimediaInjected - m_multimediaAnswers);
    json.boolField("left", m_left);
    dumpOnboard(json);
    json.key("received");
    json.beginArray();
    for (const SimLogEntry &entry : m_log) {
        json.beginObject();
        json.field("ms", entry.milliseconds);
        json.field("us", entry.monotonicMicroseconds);
        json.field("report", simReportHex(entry.report));
        if (!entry.note.empty())
            json.field("note", entry.note);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

// Writes the onboard memory and the ack counters as the "onboard" object; dumpJson calls it while
// its own object is still open.
void SimKeyboard::dumpOnboard(SimJson &json) const
{
    const SimOnboardMemory &onboard = m_memory.onboard;
    json.key("onboard");
    json.beginObject();
    json.key("keyLayers");
    json.beginObject();
    for (const auto &[layer, entries] : onboard.keyLayers)
        json.field(std::to_string(layer), simBytesHex(entries.data(), entries.size()));
    json.endObject();
    json.key("macroSlots");
    json.beginArray();
    for (const SimOnboardMemory::MacroSlot &slot : onboard.macros) {
        json.beginObject();
        json.field("parts", slot.partsWritten);
        json.field("playMode", slot.playMode);
        json.field("eventBytes", slot.eventBytes);
        json.field("playCount", slot.playCount);
        json.field("image", simBytesHex(slot.image.data(), slot.image.size()));
        json.endObject();
    }
    json.endArray();
    json.key("advancedKeys");
    json.beginArray();
    for (const SimOnboardMemory::AdvancedKey &key : onboard.advancedKeys) {
        json.beginObject();
        json.boolField("written", key.written);
        json.field("data", simBytesHex(key.data.data(), key.data.size()));
        json.endObject();
    }
    json.endArray();
    json.field("rejectedReports", onboard.rejectedReports);
    json.field("acksSent", m_acksSent);
    json.field("acksDropped", m_acksDropped);
    json.endObject();
}
