#pragma once

#include "app/LogWriter.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// For its lifetime, writes the program's messages to a daily log in a temporary folder through the
// program's own log writer and message handler, as start-up installs them; the messages still reach
// the test's own handler. messages() reads back what the log files hold. One at a time.
class DailyLogCapture
{
public:
    DailyLogCapture()
        : m_writer(m_dir.path())
    {
        LogWriter::setActive(&m_writer);
        const QtMessageHandler previous = qInstallMessageHandler(&DailyLogCapture::handle);
        // A second capture would hand every message to itself.
        if (previous == &DailyLogCapture::handle)
            qFatal("DailyLogCapture does not nest");
        previousHandler() = previous;
    }

    ~DailyLogCapture()
    {
        qInstallMessageHandler(previousHandler());
        LogWriter::setActive(nullptr);
    }

    DailyLogCapture(const DailyLogCapture &) = delete;
    DailyLogCapture &operator=(const DailyLogCapture &) = delete;

    // The text of every line in the log files, after the line's fixed head; a line that does not
    // have the log's format is returned whole, so a comparison with it fails.
    QStringList messages() const
    {
        static const QString head = "[Debug]-[flie:    line:0    datetime:";
        static const QString separator = "]--------------------- ";
        QStringList result;
        const QDir dir(m_dir.path());
        for (const QString &name : dir.entryList({"*.log"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QString &line : text.split("\r\n", Qt::SkipEmptyParts)) {
                const int at = line.indexOf(separator);
                const bool formatted = line.startsWith(head) && at == head.size() + 19;
                result << (formatted ? line.mid(at + separator.size()) : line);
            }
        }
        return result;
    }

    // Everything the log files hold, lines and their heads.
    QString text() const
    {
        QString all;
        const QDir dir(m_dir.path());
        for (const QString &name : dir.entryList({"*.log"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

    // How many logged lines are exactly message.
    int count(const QString &message) const { return messages().count(message); }
    bool contains(const QString &message) const { return count(message) > 0; }

private:
    static QtMessageHandler &previousHandler()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        logMessageHandler(type, context, text);
        if (QtMessageHandler previous = previousHandler())
            previous(type, context, text);
    }

    QTemporaryDir m_dir;
    LogWriter m_writer;
};
