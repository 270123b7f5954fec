/*
 * Stores one firmware upgrade under way as a three-line key=value text file inside a given folder
 * and reads it back. write creates the folder if needed, then replaces the whole file through an
 * atomic write. read accepts the lines in any order. It gives back a record only when its model
 * has a firmware image in the catalogue, its connection parses as an integer, and its image text
 * matches that image's kind. remove deletes the file.
 */
#include "ui/firmware/UpgradeUnderWayRecord.h"

#include "sdk/store/XmlAtomicFile.h"

#include <QDir>
#include <QFile>

namespace {

const char *kFileName = "FirmwareUpgradeUnderWay.txt";

QString kindText(FirmwareImageKind kind)
{
    // Only ImageUfw is written as "ufw"; every other kind is written as "bin", so read compares
    // this text with the catalogue row's kind rather than restoring the kind from it.
    return kind == FirmwareImageKind::ImageUfw ? "ufw" : "bin";
}

} // namespace

UpgradeUnderWayRecord::UpgradeUnderWayRecord(QString folder)
    : m_folder(std::move(folder))
{
}

QString UpgradeUnderWayRecord::path() const
{
    return QDir(m_folder).filePath(kFileName);
}

bool UpgradeUnderWayRecord::write(const UpgradeUnderWay &upgrade, QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        *error = "cannot create the folder " + m_folder;
        return false;
    }
    // Example: model "K1", usbOrDongle 1 and a bin kind give
    // "model=K1\nconnection=1\nimage=bin\n".
    const QString text = QString("model=%1\nconnection=%2\nimage=%3\n")
                             .arg(upgrade.model)
                             .arg(upgrade.usbOrDongle)
                             .arg(kindText(upgrade.kind));
    std::string why;
    if (xmlstore::atomicWrite(QFile::encodeName(path()).toStdString(), text.toUtf8().toStdString(), &why))
        return true;
    *error = QString::fromStdString(why);
    return false;
}

bool UpgradeUnderWayRecord::read(UpgradeUnderWay *upgrade) const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    UpgradeUnderWay found;
    QString kind;
    bool connectionRead = false;
    // When keys repeat, the last one wins. The empty piece after the final newline matches no key,
    // and neither does any other line whose text is not a known key.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (key == "model")
            found.model = value;
        else if (key == "connection")
            found.usbOrDongle = value.toInt(&connectionRead);
        else if (key == "image")
            kind = value;
    }
    // The kind that is returned comes from the catalogue row; the file's image text only has to
    // agree with it.
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(found.model.toStdString());
    // connectionRead stays false when there is no connection line or its value is not an integer,
    // so such a record is refused even if its model is known.
    if (!row || !connectionRead || kind != kindText(row->kind))
        return false;
    found.kind = row->kind;
    *upgrade = found;
    return true;
}

void UpgradeUnderWayRecord::remove() const
{
    QFile::remove(path());
}
