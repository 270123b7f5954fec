/*
 * Finds a device's profile folder under the user config directory, as model/serialNumber, and
 * creates its layer files there. The default and FN layers are always made; a third, magnetic
 * layer is made only for a device with magnetic switches. A model or serial number that is not one
 * plain folder name leaves the folder empty. Every path is then empty too, and prepare creates
 * nothing. prepare never overwrites an existing file; each new file starts with a single profile,
 * number 1, already selected.
 */
#include "ui/mainwidget/devicePage/profiles/ProfileFolder.h"

#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/profiles/CustomLightDefaults.h"
#include "ui/mainwidget/devicePage/profiles/ProfilePath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

ProfileFolder::ProfileFolder(const QString &userConfigDir, const QString &model, const QString &serialNumber,
                             bool magnetic)
    : m_magnetic(magnetic)
{
    // Both parts become path components, so each must be a single folder name; a serial number
    // such as ".." or "a/b" would point somewhere else.
    if (!isFolderName(model) || !isFolderName(serialNumber)) {
        qDebug().noquote()
            << QStringLiteral("No profile folder for model \"%1\" serial number \"%2\"").arg(model, serialNumber);
        return;
    }
    m_folder = userConfigDir + QLatin1Char('/') + model + QLatin1Char('/') + serialNumber;
}

QString ProfileFolder::defaultFileName()
{
    return QStringLiteral("appProfile_Default.xml");
}

QString ProfileFolder::fnFileName()
{
    return QStringLiteral("appProfile_FN.xml");
}

QString ProfileFolder::magneticFileName()
{
    return QStringLiteral("appProfile_Magnetic.xml");
}

bool ProfileFolder::isValid() const
{
    return !m_folder.isEmpty();
}

QString ProfileFolder::folder() const
{
    return m_folder;
}

QByteArray ProfileFolder::defaultFilePath() const
{
    return layerPath(defaultFileName());
}

QByteArray ProfileFolder::fnFilePath() const
{
    return layerPath(fnFileName());
}

QByteArray ProfileFolder::magneticFilePath() const
{
    // A device without magnetic switches has no third layer, and prepare skips the empty path.
    return m_magnetic ? layerPath(magneticFileName()) : QByteArray();
}

QStringList ProfileFolder::prepare(const CustomLightDefaults &defaults) const
{
    QStringList created;
    // Returns only the files this call made; the list is empty when the folder is invalid or
    // cannot be made.
    if (!isValid() || !QDir().mkpath(m_folder))
        return created;
    QList<QByteArray> paths{defaultFilePath(), fnFilePath()};
    if (m_magnetic)
        paths << magneticFilePath();
    // layer is the position in paths: 0 is the default layer, 1 FN and 2 magnetic.
    for (int layer = 0; layer < paths.size(); ++layer) {
        const QByteArray &path = paths.at(layer);
        // An existing file keeps its profiles; only missing layers are written.
        if (path.isEmpty() || QFileInfo(QString::fromLocal8Bit(path)).isFile())
            continue;
        // The file appears once, whole.
        VorlanXmlBatch batch;
        CVorlanXML_CreateXMLFile(path.constData());
        CVorlanXML_CreateProFileXmlParentNode(path.constData(), "1",
                                              QStringLiteral("Profile%1").arg(1).toLocal8Bit().constData(), 0);
        CVorlanXML_ModifyXMLFileProfileIndex(path.constData(), 1);
        // The third layer holds key settings only.
        if (layer < 2) {
            defaults.addDefaultLightInfo(path, 1);
            defaults.addDefaultCustomLights(path, 1);
        }
        // A failed commit leaves the path out of the returned list, and the loop goes on with the
        // next layer.
        if (!batch.commit()) {
            qDebug().noquote() << "Profile folder: could not create" << QString::fromLocal8Bit(path);
            continue;
        }
        created << QString::fromLocal8Bit(path);
    }
    return created;
}

bool ProfileFolder::isFolderName(const QString &name)
{
    // Rejects the empty name, the two dot names, either path separator and NUL.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QByteArray ProfileFolder::layerPath(const QString &fileName) const
{
    return isValid() ? ProfilePath::encode(m_folder + QLatin1Char('/') + fileName) : QByteArray();
}
