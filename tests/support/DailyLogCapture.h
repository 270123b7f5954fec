#pragma once

#include "app/LogWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// The program's daily log writer, writing into a folder of its own while in scope; text() is what
// the log files hold.
class DailyLogCapture
{
public:
    DailyLogCapture()
        : m_writer(m_dir.path())
    {
        LogWriter::setActive(&m_writer);
        m_previous = qInstallMessageHandler(logMessageHandler);
    }
    ~DailyLogCapture()
    {
        qInstallMessageHandler(m_previous);
        LogWriter::setActive(nullptr);
    }
    DailyLogCapture(const DailyLogCapture &) = delete;
    DailyLogCapture &operator=(const DailyLogCapture &) = delete;

    QString text() const
    {
        QString all;
        const QDir dir(m_dir.path());
        for (const QString &name : dir.entryList({"*.log"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

private:
    QTemporaryDir m_dir;
    LogWriter m_writer;
    QtMessageHandler m_previous = nullptr;
};
