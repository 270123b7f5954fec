#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole-file reads and writes of tests; an unreadable file reads as empty.
namespace FileBytes {

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace FileBytes
