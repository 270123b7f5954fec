/*
 * Walks up from the absolute, cleaned wanted path to the first folder that exists, and turns down
 * the filesystem root.
 */
#include "ui/mainwidget/devicePage/profileOps/DialogStartFolder.h"

#include <QDir>
#include <QFileInfo>

QString dialogStartFolder(const QString &wanted)
{
    if (!wanted.isEmpty()) {
        QString path = QDir::cleanPath(QFileInfo(wanted).absoluteFilePath());
        // The walk ends at the root, whose parent path is itself.
        while (!QFileInfo(path).isDir() && QFileInfo(path).path() != path)
            path = QFileInfo(path).path();
        if (QFileInfo(path).isDir() && !QDir(path).isRoot())
            return path;
    }
    return QDir::homePath();
}
