#include "device/MainHidInterFace.h"

#include "device/HidCmdReport.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/ModelCatalog.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr int kShakeHandsIntervalMs = 1000;
// The SDK's pacing argument: one tick of 1 ms.
constexpr int kPacingValue = 100;
constexpr int kReadsPerTurn = 8;

int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString hidName, QObject *parent)
    : QThread(parent)
    , m_threadIndex(threadIndex)
    , m_strHidName(std::move(hidName))
    , m_shakeHandsTimer(new QTimer(this))
    , m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_wakeFd < 0)
        qDebug() << "MainHidInterFace: no wake-up descriptor; an idle thread wakes only on device data";
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    CVorlanHid_highPrecisionTimerInit(&m_pacingTimer);
    CVorlanHid_highPrecisionTimerStart(m_pacingTimer);
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    // The thread must be gone before the queues and locks are.
    closeHid();
    wait();
    std::lock_guard<std::mutex> runEnd(m_runEndMutex);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

int MainHidInterFace::lightQueueDepth(const QString &hidName)
{
    return ModelCatalog::usesLightQueueDepth10(hidName.toStdString()) ? 10 : 9;
}

int MainHidInterFace::openHid(QString hidPath)
{
    // Opening again must not leak the handle of the first opening.
    closeHid();
    m_hidPath = hidPath;
    const QByteArray latin1 = hidPath.toLatin1();
    const intptr_t handle = CVorlanHid_OpenPath(latin1.constData());
    if (handle == 0) {
        qDebug() << "Unable to open device [Error]";
        m_isOpen = false;
        return -1;
    }
    {
        std::lock_guard<std::mutex> io(m_ioMutex);
        m_hidPathLatin1 = latin1;
        m_handle = handle;
    }
    qDebug() << "Open device success; HidName:" << m_strHidName;
    // Reports left from an earlier opening must not go out before the inquiry.
    {
        std::lock_guard<std::mutex> commands(m_commandMutex);
        m_commandQueue.clear();
    }
    {
        std::lock_guard<std::mutex> lights(m_lightMutex);
        m_lightQueue.clear();
    }
    m_incoming.clear();
    m_delivering.clear();
    // A closing stopped the pacing timer; the thread needs its ticks again.
    CVorlanHid_highPrecisionTimerStart(m_pacingTimer);
    m_isOpen = true;

    if (sendCommand(HidCmdReport(CMD_SN_INQUIRY).data()) < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";

    m_shakeHandsRunNum = 0;
    m_nextHandshakeMs = steadyMs() + kShakeHandsIntervalMs;
    m_shakeHandsTimer->start(kShakeHandsIntervalMs);
    CVorlanHid_SetNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen)
        return;
    m_nextHandshakeMs = steadyMs() + kShakeHandsIntervalMs;
    HidCmdReport handshake(CMD_HANDSHAKE);
    handshake[5] = 1;
    if (sendCommand(handshake.data()) < 0) {
        qDebug() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:" << m_strHidName
                 << "  Stop_m_ShakeHandsRunNum:" << m_shakeHandsRunNum;
    }
}

int MainHidInterFace::sendCommand(const unsigned char *report)
{
    if (!m_isOpen || !report)
        return -1;
    try {
        ReportBuffer copy;
        std::copy_n(report, copy.size(), copy.begin());
        std::lock_guard<std::mutex> commands(m_commandMutex);
        if (static_cast<int>(m_commandQueue.size()) >= maxQueuedCommands)
            return -1;
        m_commandQueue.push_back(copy);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    wakeThread();
    return 0;
}

int MainHidInterFace::sendLightData(const unsigned char *frame)
{
    if (!m_isOpen || !frame)
        return -1;
    std::unique_lock<std::mutex> lights(m_lightMutex);
    if (m_lightQueue.empty())
        m_lightHold = true;
    if (!m_lightStreamEnabled || !m_lightHold)
        return 0;
    // The frame that finds the batch full still joins it and ends the hold.
    const bool batchComplete = static_cast<int>(m_lightQueue.size()) == lightQueueDepth(m_strHidName);
    if (batchComplete)
        m_lightHold = false;
    try {
        ReportBuffer copy;
        std::copy_n(frame, copy.size(), copy.begin());
        m_lightQueue.push_back(copy);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    lights.unlock();
    // Held frames cannot be written yet: only the batch's last frame wakes the thread.
    if (batchComplete)
        wakeThread();
    return 0;
}

void MainHidInterFace::setLightStreamEnabled(bool on)
{
    m_lightStreamEnabled = on;
    wakeThread();
}

int MainHidInterFace::closeHid()
{
    if (!m_isOpen.exchange(false))
        return 0;
    {
        std::lock_guard<std::mutex> io(m_ioMutex);
        CVorlanHid_Close(m_handle);
        m_handle = 0;
    }
    if (m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_shakeHandsRunNum = 0;
    }
    // Wakes the thread from its pacing wait so it sees the device closed.
    CVorlanHid_highPrecisionTimerStop(m_pacingTimer);
    wakeThread();
    return 0;
}

void MainHidInterFace::run()
{
    while (m_isOpen && m_handle != 0) {
        // Two turns per wake-up, a write and a read, then the two pacing ticks that would have
        // parted them: a report still goes out at most every second tick, at one wake-up instead of two.
        bool wrote = false;
        bool read = false;
        for (int turn = 0; turn < 2; ++turn) {
            if (m_isWriteTurn)
                wrote = writeTurn() || wrote;
            else
                read = readTurn() || read;
        }
        if (read || (wrote && hasWritableReport())) {
            waitPacingStep();
            continue;
        }
        // Nothing left to do: block until a producer, the keyboard or the handshake wakes the
        // thread. Anything writable wakes it at once for a write turn; a report from the keyboard
        // wakes it for a read turn.
        m_isWriteTurn = blockWhileIdle();
        if (!m_isOpen)
            break;
        // The last report left just before the block: the next one keeps the spacing of the grid
        // it went out on. A reply that ended the block is read at once, so the report it lets the
        // GUI thread queue (a download's next one) is there for the write turn of the grid's next
        // step. Otherwise the grid starts again from the wake-up.
        if (wrote && std::chrono::steady_clock::now() - m_lastWriteAt < std::chrono::milliseconds(2)) {
            if (!m_isWriteTurn)
                readTurn();
            waitPacingStep();
        } else {
            CVorlanHid_highPrecisionTimerStart(m_pacingTimer);
        }
    }
    std::lock_guard<std::mutex> runEnd(m_runEndMutex);
}

void MainHidInterFace::waitPacingStep()
{
    CVorlanHid_highPrecisionTimerRuning(2 * kPacingValue, m_pacingTimer);
    ++m_pacingSteps;
}

int MainHidInterFace::msUntilHandshake() const
{
    const int64_t left = m_nextHandshakeMs - steadyMs();
    // A late handshake is on its way and wakes the thread when queued.
    return left > 0 && left <= kShakeHandsIntervalMs ? static_cast<int>(left) : kShakeHandsIntervalMs;
}

bool MainHidInterFace::blockWhileIdle()
{
    const int timeoutMs = msUntilHandshake();
    if (m_incoming.isFull()) {
        // Reports stay with the device until the GUI thread takes the waiting ones and wakes us.
        // A write turn may have taken the wake-up of a closing already.
        pollfd wake{m_wakeFd, POLLIN, 0};
        if (m_isOpen)
            ::poll(&wake, m_wakeFd >= 0 ? 1 : 0, timeoutMs);
        return takeWakeRequests();
    }
    // No lock on the handle: closing wakes this wait, and the SDK keeps the device open under it.
    if (m_isOpen && CVorlanHid_WaitReadable(m_handle, timeoutMs, m_wakeFd) < 0 && m_isOpen) {
        // A device that cannot be waited on would end every wait at once: wait for producers only.
        pollfd wake{m_wakeFd, POLLIN, 0};
        ::poll(&wake, m_wakeFd >= 0 ? 1 : 0, timeoutMs);
    }
    return takeWakeRequests();
}

bool MainHidInterFace::takeWakeRequests()
{
    uint64_t wakeUps = 0;
    return m_wakeFd >= 0 && ::read(m_wakeFd, &wakeUps, sizeof(wakeUps)) > 0 && wakeUps > 0;
}

void MainHidInterFace::wakeThread()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    while (::write(m_wakeFd, &one, sizeof(one)) < 0 && errno == EINTR) {
    }
}

bool MainHidInterFace::takeNextReport(ReportBuffer *report)
{
    {
        std::lock_guard<std::mutex> commands(m_commandMutex);
        if (!m_commandQueue.empty()) {
            *report = m_commandQueue.front();
            m_commandQueue.pop_front();
            return true;
        }
    }
    std::lock_guard<std::mutex> lights(m_lightMutex);
    if (lightFrameWritable()) {
        *report = m_lightQueue.front();
        m_lightQueue.pop_front();
        return true;
    }
    return false;
}

bool MainHidInterFace::hasWritableReport()
{
    {
        std::lock_guard<std::mutex> commands(m_commandMutex);
        if (!m_commandQueue.empty())
            return true;
    }
    std::lock_guard<std::mutex> lights(m_lightMutex);
    return lightFrameWritable();
}

bool MainHidInterFace::lightFrameWritable() const
{
    return !m_lightQueue.empty() && m_lightStreamEnabled && !m_lightHold;
}

bool MainHidInterFace::writeTurn()
{
    ReportBuffer report;
    const bool taken = takeNextReport(&report);
    if (taken) {
        // The wake-ups asked for so far are answered by this turn (the loop looks at the queues
        // again before it blocks): left pending, the producer's wake-up for this report would end
        // the next block at once, before the reply it waits for.
        takeWakeRequests();
        std::lock_guard<std::mutex> io(m_ioMutex);
        if (m_isOpen && m_handle != 0)
            CVorlanHid_HidWriteBuff(m_handle, report.data(), m_hidPathLatin1.constData());
        m_lastWriteAt = std::chrono::steady_clock::now();
    }
    m_isWriteTurn = false;
    return taken;
}

bool MainHidInterFace::readTurn()
{
    m_isWriteTurn = true;
    // What the keyboard sent since the last turn, up to a few reports: one per turn would leave a
    // keyboard that sends every millisecond further and further behind.
    int taken = 0;
    while (taken < kReadsPerTurn && !m_incoming.isFull()) {
        ReportBuffer report{};
        int length = 0;
        {
            std::lock_guard<std::mutex> io(m_ioMutex);
            if (m_isOpen && m_handle != 0)
                length = CVorlanHid_HidReadBuff(m_handle, report.data());
        }
        if (length <= 0)
            break;
        ++taken;
        const QByteArray copy(reinterpret_cast<const char *>(report.data()), static_cast<int>(report.size()));
        bool wasEmpty = false;
        // Not full: only this thread adds, so the report is taken.
        m_incoming.push(copy, &wasEmpty);
        if (wasEmpty)
            QMetaObject::invokeMethod(this, &MainHidInterFace::deliverReports, Qt::QueuedConnection);
    }
    return taken > 0;
}

void MainHidInterFace::deliverReports()
{
    const bool wasFull = m_incoming.isFull();
    m_delivering += m_incoming.takeAll();
    if (wasFull)
        wakeThread();
    // One at a time from the member list: a slot that waits in a nested event loop gets the reports
    // after this one, in order, from the nested call; a slot may also close the device and drop us.
    const QPointer<MainHidInterFace> alive(this);
    while (!m_delivering.isEmpty()) {
        const QByteArray report = m_delivering.takeFirst();
        if (static_cast<uint8_t>(report.at(1)) == CMD_SN)
            emit sigHidSnGetOver(report, m_strHidName);
        else
            emit sigHidDataArrived(report, report.size(), m_threadIndex);
        if (!alive)
            return;
    }
}
