/*
 * Implements the bounded hand-off between the I/O thread's push and the GUI thread's takeAll, with
 * every member under one mutex. A state report erases the first waiting report of its command and
 * is appended, so it moves to the back, while any other report is appended only below the limit.
 */
#include "device/IncomingReportQueue.h"

#include "sdk/protocol/HidCmd.h"

#include <algorithm>

IncomingReportQueue::IncomingReportQueue(int limit)
    : m_limit(limit)
{
}

bool IncomingReportQueue::supersedes(uint8_t command)
{
    switch (command) {
    case CMD_SIDE_LIGHT_MODES:     // side-light mode list
    case CMD_SIDE_LIGHT:           // keyboard light record
    case CMD_CUSTOM_LIGHT:         // side-light record
    case CMD_LIGHT_MODES:          // custom-light slot in use
    case CMD_KEYBOARD_LIGHT_MODES: // keyboard light-mode list
        return true;
    default: return false;
    }
}

bool IncomingReportQueue::push(const QByteArray &report, bool *wasEmpty)
{
    // The command byte is at index 1; a report shorter than two bytes is treated as command 0.
    const uint8_t command = report.size() > 1 ? static_cast<uint8_t>(report.at(1)) : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    *wasEmpty = m_reports.empty();
    if (supersedes(command)) {
        // The newer state goes where it arrived, after the events that came before it.
        const auto older = std::find_if(m_reports.begin(), m_reports.end(), [command](const QByteArray &waiting) {
            return waiting.size() > 1 && static_cast<uint8_t>(waiting.at(1)) == command;
        });
        // A replacement keeps the size unchanged, so it succeeds even when the queue is full.
        if (older != m_reports.end()) {
            m_reports.erase(older);
            m_reports.push_back(report);
            return true;
        }
    }
    // Reached by non-state reports and by state reports with no older copy waiting.
    if (static_cast<int>(m_reports.size()) >= m_limit)
        return false;
    m_reports.push_back(report);
    return true;
}

bool IncomingReportQueue::isFull() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_reports.size()) >= m_limit;
}

QList<QByteArray> IncomingReportQueue::takeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> taken;
    taken.reserve(static_cast<int>(m_reports.size()));
    for (QByteArray &report : m_reports)
        taken.append(std::move(report));
    m_reports.clear();
    return taken;
}

void IncomingReportQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.clear();
}
