#pragma once

#include <QString>
#include <QTemporaryDir>

// A built-in image copied into a temporary folder of its own; the folder and the copy are removed
// when this goes away, whatever the outcome of its use.
class ExtractedFirmwareImage
{
public:
    enum class Failure { None, Missing, NoRoom, NotWritten };

    ExtractedFirmwareImage(const QString &folder, const QString &name);

    // Empty when the image is missing or could not be copied.
    QString path() const { return m_path; }
    Failure failure() const { return m_failure; }
    // Why the copy failed, for the log.
    QString errorText() const { return m_errorText; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    Failure m_failure = Failure::None;
    QString m_errorText;
};
