#pragma once

#include "device/IncomingReportQueue.h"
#include "sdk/protocol/VorlanHidRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>

class QTimer;

// The per-device I/O object: two queues of outgoing 64-byte reports (commands, light frames) and
// a thread that alternates one write turn and one non-blocking read turn, a pair of them per
// wake-up followed by two ticks of the SDK's pacing wait. With nothing to write or read, the thread
// blocks on the device until a report arrives, a report can be written or the next handshake is
// due. Incoming reports wait in a bounded queue that coalesces state reports and are emitted as
// QByteArray values on the GUI thread, all that waits at once per event-loop turn; while it is full
// the thread reads nothing more.
class MainHidInterFace : public QThread
{
    Q_OBJECT

public:
    MainHidInterFace(int threadIndex, QString hidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // 0 on success, -1 when the device cannot be opened.
    int openHid(QString hidPath);
    // -1 when the device is not open, no copy could be made or maxQueuedCommands wait, otherwise 0.
    int sendCommand(const unsigned char *report);
    // -1 when the device is not open or no copy could be made, otherwise 0 (also when dropped).
    int sendLightData(const unsigned char *frame);
    void setLightStreamEnabled(bool on);
    // Always 0; closing a closed device does nothing.
    int closeHid();

    // Light frames collected per batch before the hold ends: 9, or 10 for the listed models.
    static int lightQueueDepth(const QString &hidName);
    // Far more than any sequence of the program queues at once (a download waits for its replies).
    static constexpr int maxQueuedCommands = 4096;
    static constexpr int maxWaitingReports = 256;

    // Pacing steps (two ticks each) the thread has waited for so far, for tests and benchmarks.
    int pacingSteps() const { return m_pacingSteps; }

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    void sigHidSnGetOver(QByteArray data, QString strHidName);

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    using ReportBuffer = std::array<unsigned char, 64>;

    bool takeNextReport(ReportBuffer *report);
    bool hasWritableReport();
    // Under m_lightMutex: a light frame may go out (the stream is on and its batch is complete).
    bool lightFrameWritable() const;
    // Each returns whether a report moved.
    bool writeTurn();
    bool readTurn();
    // Returns whether a producer asked for the wake-up.
    bool blockWhileIdle();
    // Clears the wake-up requests; returns whether there were any.
    bool takeWakeRequests();
    void waitPacingStep();
    void wakeThread();
    int msUntilHandshake() const;
    // GUI thread: emits every report that waits.
    void deliverReports();

    HighPrecisionTimerStu m_pacingTimer{};
    const int m_threadIndex;
    const QString m_strHidName;
    std::atomic<intptr_t> m_handle{0};
    std::atomic<bool> m_isOpen{false};
    QString m_hidPath;
    QByteArray m_hidPathLatin1; // guarded by m_ioMutex
    QTimer *m_shakeHandsTimer;
    int m_shakeHandsRunNum = 0;
    std::atomic<bool> m_lightStreamEnabled{false};
    bool m_isWriteTurn = true;
    // I/O thread: when the last report went out.
    std::chrono::steady_clock::time_point m_lastWriteAt{};
    std::atomic<bool> m_lightHold{false};
    std::mutex m_commandMutex;
    std::mutex m_lightMutex;
    // Held around every SDK call on the handle, so closing never pulls it from under a turn.
    std::mutex m_ioMutex;
    std::deque<ReportBuffer> m_commandQueue;
    std::deque<ReportBuffer> m_lightQueue;
    IncomingReportQueue m_incoming{maxWaitingReports};
    // GUI thread: taken from m_incoming, not yet emitted.
    QList<QByteArray> m_delivering;
    // Written by producers and closing, watched by the idle thread next to the device.
    const int m_wakeFd;
    // Steady-clock milliseconds of the next handshake.
    std::atomic<int64_t> m_nextHandshakeMs{0};
    std::atomic<int> m_pacingSteps{0};
    // Taken at the end of run() and in the destructor: QThread::wait synchronises inside Qt,
    // where thread checkers cannot see it.
    std::mutex m_runEndMutex;
};
