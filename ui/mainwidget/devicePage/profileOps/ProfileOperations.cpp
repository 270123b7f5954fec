/*
 * Carries out the profile menu's actions (create, delete, export, import, rename, switch and
 * reset) on the profile XML file through the CVorlanXML store calls. The file path and current
 * index come from setProfile. The dialog provider is used without a null check, while the device
 * link, magnetic commands, defaults writer and loader are each skipped when unset. Multi-step
 * changes run inside a VorlanXmlBatch and count only once commit succeeds. sigProfileListChanged
 * follows a successful create, delete, import or rename.
 */
#include "ui/mainwidget/devicePage/profileOps/ProfileOperations.h"

#include "app/EnteredName.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/profileOps/MagneticCommands.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileDialogProvider.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileImportFile.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileRules.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// The keyboard needs this long to restore its trigger settings before the reset report.
constexpr int kRestoreSettleMs = 250;

// The store call's result is not checked; the list is returned as that call left it.
ProfileNodeList listProfiles(const QByteArray &path)
{
    ProfileNodeList profiles;
    CVorlanXML_SelectProFileAllNodes(path.constData(), &profiles);
    return profiles;
}

} // namespace

// Passes written through, so callers can write if (!stored(...)) return. Only a failure is logged,
// with the action, the index and the file path.
bool ProfileOperations::stored(bool written, const char *what, const QByteArray &index)
{
    if (!written) {
        qDebug().noquote() << "Profile operations: could not" << what << "profile" << index << "in" << m_profileXmlPath;
        notice(QObject::tr("Operate failed"));
    }
    return written;
}

ProfileOperations::ProfileOperations(ProfileDialogProvider *dialogs, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
}

void ProfileOperations::setProfile(const QByteArray &profileXmlPath, int profileIndex)
{
    m_profileXmlPath = profileXmlPath;
    m_profileIndex = profileIndex;
}

void ProfileOperations::setDeviceLink(DDeviceKeyboardLink *link)
{
    m_link = link;
}

void ProfileOperations::setMagneticCommands(MagneticCommands *commands)
{
    m_magnetic = commands;
}

// The writer gets the file path and the profile index. Create and reset call it while their batch
// is open, between making the node and committing.
void ProfileOperations::setProfileDefaultsWriter(std::function<void(const QByteArray &, int)> writer)
{
    m_defaultsWriter = std::move(writer);
}

void ProfileOperations::setProfileLoader(std::function<void()> loader)
{
    m_loader = std::move(loader);
}

// The current index as decimal text, the form the store takes as a node index: 3 gives "3".
QByteArray ProfileOperations::indexText() const
{
    return QByteArray::number(m_profileIndex);
}

void ProfileOperations::writeDefaults(int index)
{
    if (m_defaultsWriter)
        m_defaultsWriter(m_profileXmlPath, index);
}

void ProfileOperations::loadCurrentProfile()
{
    if (m_loader)
        m_loader();
}

void ProfileOperations::createProfile()
{
    if (!hasProfileFile())
        return;
    const ProfileNodeList profiles = listProfiles(m_profileXmlPath);
    if (ProfileRules::isAtProfileLimit(profiles)) {
        notice(QObject::tr("The number of profile has reached the maximum"));
        return;
    }
    // The limit and the new index both come from one listing taken before any write. The existence
    // check then guards against the rules picking an index already in the file; index 4, for
    // example, is named "Profile4".
    const int index = ProfileRules::newProfileIndex(profiles);
    const QByteArray newIndex = QString::number(index).toLatin1();
    if (CVorlanXML_IsExistenceSelectProfileNode(m_profileXmlPath.constData(), newIndex.constData())) {
        notice(QObject::tr("Create failed, the index node is already existence, please checked"));
        return;
    }
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toLatin1();
    // The node and its defaults go to the file in one write.
    VorlanXmlBatch batch;
    if (!stored(CVorlanXML_CreateProFileXmlParentNode(m_profileXmlPath.constData(), newIndex.constData(),
                                                      name.constData(), 0),
                "create", newIndex))
        return;
    writeDefaults(index);
    if (!stored(batch.commit(), "create", newIndex))
        return;
    emit sigProfileListChanged();
    notice(QObject::tr("Create profile successful"));
}

void ProfileOperations::deleteProfile()
{
    if (!hasProfileFile())
        return;
    if (listProfiles(m_profileXmlPath).size() <= 1) {
        notice(QObject::tr("Need keep at least one profile"));
        return;
    }
    const QByteArray deleted = indexText();
    VorlanXmlBatch batch;
    if (!stored(CVorlanXML_DeleteProFileSelectedNode(m_profileXmlPath.constData(), deleted.constData()), "delete",
                deleted))
        return;
    // The first remaining profile becomes current, and the file's stored index follows it within
    // the same batch. With none left, both stay as they were.
    const ProfileNodeList remaining = listProfiles(m_profileXmlPath);
    if (!remaining.empty()) {
        m_profileIndex = QString::fromStdString(remaining.front().first).toInt();
        CVorlanXML_ModifyXMLFileProfileIndex(m_profileXmlPath.constData(), m_profileIndex);
    }
    if (!stored(batch.commit(), "delete", deleted)) {
        // The file did not change, so the in-memory index goes back to the deleted one to match
        // it.
        m_profileIndex = deleted.toInt();
        return;
    }
    // Loading waits for a good commit, so it reads the committed file.
    if (!remaining.empty())
        loadCurrentProfile();
    emit sigProfileListChanged();
    notice(QObject::tr("Delete profile successful"));
}

void ProfileOperations::exportProfile()
{
    if (!hasProfileFile())
        return;
    // The folder dialog opens with no start folder. An empty answer stops here, before any name
    // lookup or file creation.
    const QString folder = m_dialogs->existingDirectory(m_dialogParent, QObject::tr("Save directory"), QString());
    if (folder.isEmpty()) {
        notice(QObject::tr("Please select save directory first"));
        return;
    }
    const std::optional<QString> name = currentProfileName();
    if (!name) {
        notice(QObject::tr("This index node non-existent"));
        return;
    }
    const QByteArray exportPath = (folder + QLatin1Char('/') + ProfileRules::exportFileName(*name)).toLocal8Bit();
    bool exported = false;
    {
        // A new export file comes with its profile or not at all.
        VorlanXmlBatch batch;
        // An existing regular file is exported into as it is; any other path gets a new XML file
        // first.
        if (!QFileInfo(QString::fromLocal8Bit(exportPath)).isFile())
            CVorlanXML_CreateXMLFile(exportPath.constData());
        // && skips the commit when the export call fails, and the batch closes uncommitted at the
        // end of the block.
        exported =
            CVorlanXML_ProFileExport(m_profileXmlPath.constData(), exportPath.constData(), indexText().constData(), 0)
            && batch.commit();
    }
    if (exported) {
        notice(QObject::tr("Export profile successful"));
    } else {
        qDebug().noquote() << "Profile operations: could not export profile" << indexText() << "to" << exportPath;
        notice(QObject::tr("Export profile failed"));
    }
}

void ProfileOperations::importProfile()
{
    if (!hasProfileFile())
        return;
    const QString file = m_dialogs->openFileName(m_dialogParent, QObject::tr("Open profile file"), QString(),
                                                 QObject::tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        // Unlike the other refusals, this one uses sigNotice directly, with true as its second
        // argument.
        emit sigNotice(QObject::tr("Please select import file first"), true);
        return;
    }
    // The cheap checks come first: the limit, then the size and profile-count scan. Only after
    // them does listProfiles parse the chosen file to pick the index.
    if (ProfileRules::isAtProfileLimit(listProfiles(m_profileXmlPath))) {
        notice(QObject::tr("The number of profile has reached the maximum"));
        return;
    }
    const QString refusal = ProfileImportFile::refusal(file);
    if (!refusal.isEmpty()) {
        qDebug().noquote() << "Profile operations: profile file not imported:" << file << refusal;
        notice(QObject::tr("Import profile failed"));
        return;
    }
    const QByteArray importPath = file.toLocal8Bit();
    // The index is taken from the imported file's own profiles by the rules, not from the current
    // file.
    const QByteArray index = ProfileRules::importProfileIndex(listProfiles(importPath)).toUtf8();
    // Import runs outside a batch, and a failure here is not logged, only noticed.
    if (CVorlanXML_ProFileImport(m_profileXmlPath.constData(), importPath.constData(), index.constData())) {
        emit sigProfileListChanged();
        notice(QObject::tr("Import profile successful"));
    } else {
        notice(QObject::tr("Import profile failed"));
    }
}

std::optional<QString> ProfileOperations::currentProfileName() const
{
    ProfileNodeInfo info{};
    if (!CVorlanXML_SelectProfileNodeInfo(m_profileXmlPath.constData(), indexText().constData(), &info))
        return std::nullopt;
    // The name field is a fixed array that may lack a terminator, so qstrnlen bounds the length to
    // its size; info{} starts it zeroed.
    return QString::fromUtf8(info.name, static_cast<int>(qstrnlen(info.name, sizeof(info.name))));
}

bool ProfileOperations::renameProfile(const QString &name)
{
    if (!hasProfileFile())
        return false;
    if (EnteredName::isBlank(name)) {
        notice(QObject::tr("Profile name can't empty"));
        return false;
    }
    if (!stored(CVorlanXML_ModifyProfileNodeInfo(m_profileXmlPath.constData(), indexText().constData(),
                                                 name.toUtf8().constData()),
                "rename", indexText()))
        return false;
    emit sigProfileListChanged();
    notice(QObject::tr("Modify profile info successful"));
    return true;
}

void ProfileOperations::switchProfile(int index)
{
    if (!hasProfileFile())
        return;
    qDebug().noquote() << "Start profileList_currentIndexChanged index:" << index;
    // The index is used as given and written as the file's current profile before loading. The
    // result of that write is not checked.
    m_profileIndex = index;
    CVorlanXML_ModifyXMLFileProfileIndex(m_profileXmlPath.constData(), m_profileIndex);
    loadCurrentProfile();
}

void ProfileOperations::resetWithQuestion(const std::function<void()> &afterwards)
{
    // finish is reached once on every path below, after the timer fires in the delayed case, so
    // callers can chain work after the reset. If this object is destroyed first, Qt drops the
    // timer callback and finish does not run.
    const auto finish = [afterwards] {
        if (afterwards)
            afterwards();
    };
    // A reset waiting for the keyboard finishes first.
    if (!hasProfileFile() || m_resetSettling)
        return finish();
    const int answer =
        m_dialogs->question(m_dialogParent, QObject::tr("Tip"), QObject::tr("Whether to reset the current profile?"),
                            QObject::tr("Yes"), QObject::tr("No"));
    // An answer of 1 leaves without resetting; any other answer goes on.
    if (answer == 1)
        return finish();
    qDebug().noquote() << "Reset the current hid [Start]";
    if (!m_magnetic) {
        restoreCurrentProfile();
        qDebug().noquote() << "Reset the current hid [End]";
        return finish();
    }
    m_magnetic->restoreDefaults();
    // The window keeps answering while the keyboard settles; the profile asked for is the one reset.
    m_resetSettling = true;
    // Path and index are copied now so the timer can tell whether setProfile or switchProfile
    // moved to another profile meanwhile. In that case nothing is reset.
    const QByteArray path = m_profileXmlPath;
    const int index = m_profileIndex;
    QTimer::singleShot(kRestoreSettleMs, Qt::PreciseTimer, this, [this, path, index, finish] {
        m_resetSettling = false;
        if (path == m_profileXmlPath && index == m_profileIndex)
            restoreCurrentProfile();
        else
            qDebug().noquote() << "Reset the current hid [Profile changed meanwhile]:" << index;
        qDebug().noquote() << "Reset the current hid [End]";
        finish();
    });
}

void ProfileOperations::restoreCurrentProfile()
{
    if (!hasProfileFile())
        return;
    // The name is kept so the recreated node carries it; a missing node gives an empty name.
    const QString name = currentProfileName().value_or(QString());
    // Delete, new node and defaults go to the file in one write.
    VorlanXmlBatch batch;
    CVorlanXML_DeleteProFileSelectedNode(m_profileXmlPath.constData(), indexText().constData());
    // The node is made anew only when the delete took: the create refuses an index that exists. The
    // keyboard is reset only to what the file then holds.
    if (!stored(CVorlanXML_CreateProFileXmlParentNode(m_profileXmlPath.constData(), indexText().constData(),
                                                      name.toUtf8().constData(), 0),
                "reset", indexText()))
        return;
    writeDefaults(m_profileIndex);
    if (!stored(batch.commit(), "reset", indexText()))
        return;
    // The file is reloaded into the page before the keyboard reset and the sleep-time check, and
    // both of those are skipped when there is no device link.
    loadCurrentProfile();
    if (m_link)
        m_link->resetKeyboard();
    notice(QObject::tr("Operate successful"));
    if (m_link)
        m_link->checkSleepTime();
}
