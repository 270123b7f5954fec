#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <deque>
#include <mutex>

// Reports from the keyboard on their way from the I/O thread to the GUI thread, taken there all at
// once per event-loop turn. A report that states the keyboard's present state (a light record, a
// light-mode list, the custom-light slot in use) replaces one of its command still waiting: only the
// last counts. Every other report carries an event of its own (a key, an acknowledgement, a reply)
// and keeps its place. At most limit reports wait; a full queue takes none, so the producer leaves
// further reports with the device until the consumer has taken these.
class IncomingReportQueue
{
public:
    explicit IncomingReportQueue(int limit);

    // Whether a later report of this incoming command makes an earlier one meaningless.
    static bool supersedes(uint8_t command);

    // False when the queue is full (report not taken). *wasEmpty: no report waited before this one,
    // so the consumer has to be told.
    bool push(const QByteArray &report, bool *wasEmpty);
    bool isFull() const;
    QList<QByteArray> takeAll();
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<QByteArray> m_reports;
    const int m_limit;
};
