/*
 * Builds and parses the protocol's 64-byte reports for both sides and runs the host side of a
 * transfer over a Channel. Waits come from one process-wide Timeouts value, read once from the
 * environment, changed with set() and guarded by a mutex; each Host copies it at construction, so
 * a later set() does not reach a Host already built. identify() must succeed before transfer(),
 * because it records the device's capacity and with capacity 0 every image is TooLarge. Every
 * request goes through exchange, which gives it a fresh sequence number, repeats it and filters
 * replies by command and sequence.
 */
#include "sdk/protocol/FirmwareTransfer.h"

#include "sdk/protocol/FirmwareImageFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace FirmwareTransfer {

namespace {

// A function-local static, so the mutex exists before its first use whatever the order of static
// initialization.
std::mutex &timeoutsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// VORLAN_UPGRADE_TIMEOUTS="<reply ms>,<END reply ms>,<sends>" shortens the waits of every process
// that shares the simulator (the program, its upgrade library and kbdsim).
Timeouts initialTimeouts()
{
    // Only a string with all three numbers positive replaces the defaults, such as "100,1000,2"; a
    // bad or partial string keeps 500, 5000 and 4, and packetMs is not read here and stays 20.
    Timeouts timeouts = Timeouts::defaults();
    if (const char *text = std::getenv("VORLAN_UPGRADE_TIMEOUTS")) {
        Timeouts parsed{};
        if (std::sscanf(text, "%d,%d,%d", &parsed.replyMs, &parsed.endReplyMs, &parsed.sends) == 3 && parsed.replyMs > 0
            && parsed.endReplyMs > 0 && parsed.sends > 0)
            timeouts = parsed;
    }
    return timeouts;
}

Timeouts &storedTimeouts()
{
    // Initialized on first use, so the environment is read once per process and later changes to
    // the variable are not seen.
    static Timeouts timeouts = initialTimeouts();
    return timeouts;
}

// The default Host clock: milliseconds of steady_clock, which never goes backwards.
int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads at most size bytes, stopping at a NUL, so a field filled to its full width without a NUL
// is taken whole; offset + size must stay within 64.
std::string textAt(const Report &report, size_t offset, size_t size)
{
    const char *start = reinterpret_cast<const char *>(report.data() + offset);
    return std::string(start, strnlen(start, size));
}

} // namespace

// A copy made under the lock, so a concurrent set() cannot leave it half written.
Timeouts Timeouts::current()
{
    std::lock_guard<std::mutex> lock(timeoutsMutex());
    return storedTimeouts();
}

int64_t Timeouts::transferBudgetMs(size_t bytes) const
{
    // Packets round up: with the defaults a 134144-byte image is 2396 packets, so the budget is
    // 500 * 4 + 2396 * 20 = 49920 ms.
    const int64_t packets = static_cast<int64_t>((bytes + dataPerPacket - 1) / dataPerPacket);
    // One request's every send (a slow START), then each packet's share.
    return int64_t(replyMs) * sends + packets * packetMs;
}

void Timeouts::set(const Timeouts &timeouts)
{
    std::lock_guard<std::mutex> lock(timeoutsMutex());
    storedTimeouts() = timeouts;
}

uint32_t readBig32(const uint8_t *bytes)
{
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
}

void writeBig32(uint8_t *bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

Report request(uint8_t command, uint8_t sequence)
{
    Report report{};
    report[0] = reportId;
    report[1] = command;
    report[2] = sequence;
    return report;
}

bool isRequest(const Report &report)
{
    // Accepts only the four commands Ident through End; a reply, whose command carries the 0x80
    // flag, fails this test.
    return report[0] == reportId && report[1] >= Ident && report[1] <= End;
}

Report reply(const Report &request, uint8_t status)
{
    Report report{};
    report[0] = reportId;
    // The reply command is the request's with replyFlag set, and the echoed sequence is what
    // isReplyTo matches on.
    report[1] = static_cast<uint8_t>(request[1] | replyFlag);
    report[2] = request[2];
    report[3] = status;
    return report;
}

bool isReplyTo(const Report &report, uint8_t command, uint8_t sequence)
{
    return report[0] == reportId && report[1] == (command | replyFlag) && report[2] == sequence;
}

Report identRequest(uint8_t sequence)
{
    Report report = request(Ident, sequence);
    // The magic sits in bytes 3-6, where hasIdentMagic looks for it.
    std::memcpy(report.data() + 3, magic, 4);
    return report;
}

bool hasIdentMagic(const Report &report)
{
    return std::memcmp(report.data() + 3, magic, 4) == 0;
}

Report identReply(const Report &request, const IdentInfo &info)
{
    // Reply layout: status 3, capacity 4-7, magic 8-11, protocol 12, packet size 13, mode 14,
    // model 16-31, version 32-39; texts are cut to their fields and carry no NUL when they fill
    // them.
    Report report = reply(request, StatusOk);
    writeBig32(report.data() + 4, info.capacity);
    std::memcpy(report.data() + 8, magic, 4);
    report[12] = info.protocol;
    report[13] = info.dataPerPacket;
    report[14] = info.mode;
    std::memcpy(report.data() + 16, info.model.data(), std::min<size_t>(info.model.size(), 16));
    std::memcpy(report.data() + 32, info.version.data(), std::min<size_t>(info.version.size(), 8));
    return report;
}

bool parseIdentReply(const Report &report, IdentInfo *info)
{
    // Command and sequence are not checked here, as exchange has already matched them; on false
    // *info is left untouched.
    if (std::memcmp(report.data() + 8, magic, 4) != 0)
        return false;
    info->capacity = readBig32(report.data() + 4);
    info->protocol = report[12];
    info->dataPerPacket = report[13];
    info->mode = report[14];
    info->model = textAt(report, 16, 16);
    info->version = textAt(report, 32, 8);
    return true;
}

// An empty Clock falls back to steadyMs; the Timeouts copied here serve the Host for its whole
// life.
Host::Host(Channel &channel, Clock clock)
    : m_channel(channel)
    , m_clock(clock ? std::move(clock) : Clock(steadyMs))
    , m_timeouts(Timeouts::current())
{
}

Host::Result Host::exchange(Report request, int waitMs, Report *answer)
{
    // One sequence number per request, set before the send loop so every repeat carries it; the
    // uint8_t wraps from 255 to 0, and the sequence passed to request() is always replaced.
    request[2] = ++m_sequence;
    for (int send = 0; send < m_timeouts.sends; ++send) {
        // A repeat carries the same sequence number: the device answers it from its cache.
        if (m_deadlineMs >= 0 && m_clock() >= m_deadlineMs)
            return Result::Timeout;
        if (!m_channel.send(request))
            return Result::Gone;
        // Each send waits waitMs, cut short by the transfer deadline when one runs; once that
        // deadline has passed, the check at the top of the loop returns Timeout before any further
        // send.
        int64_t deadline = m_clock() + waitMs;
        if (m_deadlineMs >= 0)
            deadline = std::min(deadline, m_deadlineMs);
        for (;;) {
            const int64_t left = deadline - m_clock();
            if (left <= 0)
                break;
            Report report{};
            const int got = m_channel.receive(&report, static_cast<int>(left));
            if (got < 0)
                return Result::Gone;
            // Any report that is not this request's reply, such as a late reply to an earlier
            // sequence, is dropped and the wait goes on with the time left.
            if (got > 0 && isReplyTo(report, request[1], request[2])) {
                *answer = report;
                return Result::Ok;
            }
        }
    }
    // Every send was used without a matching reply.
    return Result::Timeout;
}

Host::Result Host::identify(IdentInfo *info)
{
    Report answer{};
    const Result result = exchange(identRequest(0), m_timeouts.replyMs, &answer);
    // No answer to IDENT at all is reported as NotIdentified rather than Timeout; Gone passes
    // through unchanged.
    if (result == Result::Timeout)
        return Result::NotIdentified;
    if (result != Result::Ok)
        return result;
    // The device must use protocol 1 and between 1 and 56 data bytes a packet, the host's own
    // packet size.
    if (!parseIdentReply(answer, info) || info->protocol != protocolVersion || info->dataPerPacket == 0
        || info->dataPerPacket > dataPerPacket)
        return Result::NotIdentified;
    m_capacity = info->capacity;
    return Result::Ok;
}

Host::Result Host::transfer(const std::vector<uint8_t> &image, uint8_t connection, uint8_t type,
                            const std::function<void(int, int)> &progress, uint8_t *status)
{
    *status = StatusOk;
    // m_capacity stays 0 until identify succeeds, so before that any image is TooLarge.
    if (image.empty() || image.size() > m_capacity)
        return Result::TooLarge;
    // The budget covers START and DATA only; resetting it to -1 afterwards lets END use its own
    // endReplyMs waits with no deadline.
    m_deadlineMs = m_clock() + m_timeouts.transferBudgetMs(image.size());
    const Result sent = sendImage(image, connection, type, progress, status);
    m_deadlineMs = -1;
    if (sent != Result::Ok)
        return sent;

    Report answer{};
    const Result result = exchange(request(End, 0), m_timeouts.endReplyMs, &answer);
    if (result != Result::Ok)
        return result;
    // A non-zero status in the END reply is handed out through *status.
    if (answer[3] != StatusOk) {
        *status = answer[3];
        return Result::Refused;
    }
    return Result::Ok;
}

Host::Result Host::sendImage(const std::vector<uint8_t> &image, uint8_t connection, uint8_t type,
                             const std::function<void(int, int)> &progress, uint8_t *status)
{
    Report start = request(Start, 0);
    // START carries the size at bytes 3-6, the image's CRC-32 at 7-10, the connection at 11 and
    // the image type at 12.
    writeBig32(start.data() + 3, static_cast<uint32_t>(image.size()));
    writeBig32(start.data() + 7, firmwareCrc32(image.data(), image.size()));
    start[11] = connection;
    start[12] = type;
    Report answer{};
    Result result = exchange(start, m_timeouts.replyMs, &answer);
    if (result != Result::Ok)
        return result;
    if (answer[3] != StatusOk) {
        *status = answer[3];
        return Result::Refused;
    }

    // Rounded up: a 100-byte image is 2 packets of 56 and 44 bytes.
    const int total = static_cast<int>((image.size() + dataPerPacket - 1) / dataPerPacket);
    if (progress)
        progress(total, 0);
    uint32_t offset = 0;
    int acknowledged = 0;
    while (offset < image.size()) {
        const uint8_t count = static_cast<uint8_t>(std::min<size_t>(dataPerPacket, image.size() - offset));
        Report data = request(Data, 0);
        // DATA carries the offset at bytes 3-6, the count at 7 and up to 56 bytes at 8-63, exactly
        // filling the report.
        writeBig32(data.data() + 3, offset);
        data[7] = count;
        std::memcpy(data.data() + 8, image.data() + offset, count);
        result = exchange(data, m_timeouts.replyMs, &answer);
        if (result != Result::Ok)
            return result;
        // The acknowledgement holds, in bytes 4-7, the next offset the device expects; the loop
        // resumes from there, so after a partial acknowledgement the rest is sent again.
        const uint32_t next = readBig32(answer.data() + 4);
        // An acknowledgement may cover less than was sent, never more.
        if (answer[3] != StatusOk || next <= offset || next > offset + count) {
            *status = answer[3] != StatusOk ? answer[3] : uint8_t(StatusBadSequence);
            return Result::Refused;
        }
        offset = next;
        // Counts replies, which can exceed total after partial acknowledgements, so the progress
        // value is clamped to total.
        ++acknowledged;
        if (progress)
            progress(total, std::min(acknowledged, total));
    }
    return Result::Ok;
}

} // namespace FirmwareTransfer
