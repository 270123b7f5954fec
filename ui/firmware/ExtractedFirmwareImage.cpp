/*
 * Copies a built-in firmware image into this object's own temporary folder, and keeps either the
 * copy's path or a failure kind together with a log text.
 */
#include "ui/firmware/ExtractedFirmwareImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

ExtractedFirmwareImage::ExtractedFirmwareImage(const QString &folder, const QString &name)
{
    const QFileInfo source(folder + name);
    if (!source.exists()) {
        m_failure = Failure::Missing;
        m_errorText = "no image " + source.filePath();
        return;
    }
    if (m_dir.isValid()) {
        const QString copy = m_dir.path() + "/" + name;
        QFile image(source.filePath());
        if (image.copy(copy) && QFileInfo(copy).isFile()) {
            m_path = copy;
            return;
        }
        m_errorText = image.errorString();
    } else {
        m_errorText = m_dir.errorString();
    }
    // A full folder is the usual cause; the copy's own error names only the failing step.
    const QStorageInfo storage(QDir::tempPath());
    // The cause is NoRoom only when the volume of the temp folder can be queried and has fewer
    // free bytes than the image. For example, 100 bytes free for a 200-byte image gives NoRoom;
    // any other failed copy is NotWritten.
    m_failure = storage.isValid() && storage.bytesAvailable() < source.size() ? Failure::NoRoom : Failure::NotWritten;
    m_errorText = QString("cannot copy %1 to %2: %3").arg(source.filePath(), QDir::tempPath(), m_errorText);
}
