/*
 * Tests ProfileOperations against real profile store files made in the folder named by
 * VORLAN_TEST_TMP, with FakeDialogs answering every folder, file and yes/no dialog from preset
 * values. Each test builds a layer file with layerFile or profileWithOneKey, points a
 * ProfileOperations at it with setProfile, runs one operation, and then reads the file back
 * through the CVorlanXML_ functions. It also checks the text of the last sigNotice and the calls
 * made to the hooks given to setProfileDefaultsWriter and setProfileLoader. The reset tests also
 * attach a simulated keyboard link with MagneticCommands and check the reports it received in
 * order. The single m_dialogs object lives for the whole run, so its folder, file, answer and
 * captions carry over from one test to the next unless a test sets them.
 */
#include "ui/mainwidget/devicePage/profileOps/ProfileOperations.h"

#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/EnteredNameRows.h"
#include "tests/support/FileBytes.h"
#include "tests/support/StoreWriteFault.h"
#include "tests/ui/mainwidget/devicePage/profileOps/SimLink.h"
#include "ui/mainwidget/devicePage/profileOps/MagneticCommands.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileDialogProvider.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileImportFile.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Timeout in milliseconds for the QTRY_ waits on the simulated keyboard, which answers
// asynchronously.
constexpr int kWait = 10000;

// Answers every dialog at once with what the test set.
class FakeDialogs : public ProfileDialogProvider
{
public:
    // Records the caption and returns folder unchanged; an empty folder is how a cancelled
    // directory dialog is modelled in cancelledDialogsChangeNothing.
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        captions << caption;
        return folder;
    }
    // Records both caption and filter so a test can assert which file filter the import dialog
    // offered.
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &filter) override
    {
        captions << caption << filter;
        return file;
    }
    // Returns answer whatever is asked; the tests use 0 to accept the reset question and 1 to
    // decline it.
    int question(QWidget *, const QString &title, const QString &text, const QString &button0,
                 const QString &button1) override
    {
        captions << title << text << button0 << button1;
        return answer;
    }

    QString folder;
    QString file;
    int answer = 0;
    // Grows with every dialog call across all tests; nothingHappensWithoutProfileFile clears it
    // first so it can prove no dialog opened.
    QStringList captions;
};

// Lists the profile indices in file order by converting each node key with std::stoi; a key that
// is not a number would throw.
QList<int> indices(const QByteArray &path)
{
    ProfileNodeList nodes;
    CVorlanXML_SelectProFileAllNodes(path.constData(), &nodes);
    QList<int> out;
    for (const auto &node : nodes)
        out << std::stoi(node.first);
    return out;
}

QByteArray tempPath(const QString &name)
{
    // Local 8-bit bytes because the store functions take char paths.
    return (qEnvironmentVariable("VORLAN_TEST_TMP") + QLatin1Char('/') + name).toLocal8Bit();
}

// A fresh layer file holding profiles of these indices in this order, the first one current.
QByteArray layerFile(const QString &name, const QList<int> &profileIndices)
{
    const QByteArray path = tempPath(name);
    // Removes any file left by an earlier row or run, so the profiles listed are the only ones
    // present.
    QFile::remove(QString::fromLocal8Bit(path));
    CVorlanXML_CreateXMLFile(path.constData());
    for (int index : profileIndices) {
        const QByteArray text = QByteArray::number(index);
        // Each profile is named "Profile" plus its index, e.g. 5 gives "Profile5", the same
        // pattern createProfile is expected to use.
        CVorlanXML_CreateProFileXmlParentNode(path.constData(), text.constData(), "Profile" + text, 0);
    }
    // With an empty list no current index is written, and the file keeps whatever CreateXMLFile
    // put there.
    if (!profileIndices.isEmpty())
        CVorlanXML_ModifyXMLFileProfileIndex(path.constData(), profileIndices.first());
    return path;
}

// A layer file whose last profile has one key assignment, the last profile current.
QByteArray profileWithOneKey(const QString &name, const QList<int> &profileIndices)
{
    const QByteArray path = layerFile(name, profileIndices);
    const QByteArray index = QByteArray::number(profileIndices.last());
    // Adds exactly one key item to that profile, so keyCount reports 1 until a reset empties it.
    CVorlanXML_AddProFileMacroWithKeyInfoItem(path.constData(), index.constData(), "4", "A", "1", "1", "0", "5");
    return path;
}

// Counts the key entries the store lists for one profile; the reset tests use it to see whether
// the profile was emptied.
int keyCount(const QByteArray &path, const char *index)
{
    std::list<std::string> keys;
    CVorlanXML_ProFileKeyInfoSelectAll(path.constData(), index, &keys);
    return int(keys.size());
}

void attachMagneticKeyboard(ProfileOperations &operations, MagneticCommands &magnetic, SimLinkedKeyboard &device,
                            const QByteArray &path, int index)
{
    // The command object gets the link's HID interface before operations is given the profile, the
    // link and the command object.
    magnetic.setHidInterface(device.link.getHidInterface());
    operations.setProfile(path, index);
    operations.setDeviceLink(&device.link);
    operations.setMagneticCommands(&magnetic);
}

// Returns the text of the newest sigNotice, or an empty string if none came, so a comparison with
// an expected message also fails when nothing was said.
QString noticeText(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

class tst_ProfileOperations : public QObject
{
    Q_OBJECT

private slots:
    void createTakesIndexAfterLastProfile_data();
    void createTakesIndexAfterLastProfile();
    void deleteMakesFirstRemainingCurrent();
    void deleteKeepsTheLastProfile();
    void exportImportRoundTripWithHostileName();
    void cancelledDialogsChangeNothing();
    void importRefusesFilesNoProfileFileCanBe_data();
    void importRefusesFilesNoProfileFileCanBe();
    void renameRefusesBlankName_data();
    void renameRefusesBlankName();
    void changeTheFileDoesNotTakeIsToldAndLogged_data();
    void changeTheFileDoesNotTakeIsToldAndLogged();
    void newProfileAndDefaultsAreOneWrite();
    void resetOnMagneticKeyboardRestoresDefaultsFirst();
    void resetAnsweredNoSendsNothing();
    void resetWithoutDeviceStillEmptiesProfile();
    void nothingHappensWithoutProfileFile();

private:
    // Shared by every test function; a test that depends on folder, file or answer sets it itself.
    FakeDialogs m_dialogs;
};

// Rows give the indices before and after, plus the one notice expected. The new index is the last
// profile in file order plus one: {1,2,5} gets 6 and {1,5,2} gets 3. For {1,3,2} that index is 3,
// which already exists, so nothing is added. The empty file gets 2, and ten profiles hit the
// limit.
void tst_ProfileOperations::createTakesIndexAfterLastProfile_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QString>("notice");
    const QString created = QStringLiteral("Create profile successful");
    QTest::newRow("1,2,5") << QList<int>{1, 2, 5} << QList<int>{1, 2, 5, 6} << created;
    QTest::newRow("1,5,2") << QList<int>{1, 5, 2} << QList<int>{1, 5, 2, 3} << created;
    QTest::newRow("1,3,2 exists") << QList<int>{1, 3, 2} << QList<int>{1, 3, 2}
                                  << "Create failed, the index node is already existence, please checked";
    QTest::newRow("empty file") << QList<int>{} << QList<int>{2} << created;
    QTest::newRow("ten profiles") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                  << "The number of profile has reached the maximum";
}

void tst_ProfileOperations::createTakesIndexAfterLastProfile()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QString, notice);

    const QByteArray path = layerFile(QStringLiteral("create.xml"), before);
    ProfileOperations operations(&m_dialogs, nullptr);
    // The first profile is made current, or index 1 for the empty file.
    operations.setProfile(path, before.value(0, 1));
    QList<int> defaultsWritten;
    // The hook records each index it is called for, so the test can see it ran once, for the new
    // profile only, and never when creation was refused.
    operations.setProfileDefaultsWriter([&](const QByteArray &, int index) { defaultsWritten << index; });
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);

    operations.createProfile();

    QCOMPARE(indices(path), after);
    QCOMPARE(noticeText(notices), notice);
    // Exactly one notice per call, whether it succeeds or fails.
    QCOMPARE(notices.count(), 1);
    // Only when a profile was added does the test check its name, the single defaults call, and
    // that the current profile did not move to the new one.
    if (after.size() > before.size()) {
        const int created = after.last();
        ProfileNodeInfo info{};
        QVERIFY(CVorlanXML_SelectProfileNodeInfo(path.constData(), QByteArray::number(created).constData(), &info));
        QCOMPARE(QString::fromUtf8(info.name), QStringLiteral("Profile%1").arg(created));
        QCOMPARE(defaultsWritten, QList<int>{created});
        QCOMPARE(operations.profileIndex(), before.value(0, 1));
    } else {
        QVERIFY(defaultsWritten.isEmpty());
    }
}

// Deleting the current profile 3 from {3,1,2} leaves {1,2}; the first remaining, 1, becomes
// current and the loader runs once to show it.
void tst_ProfileOperations::deleteMakesFirstRemainingCurrent()
{
    const QByteArray path = layerFile(QStringLiteral("delete.xml"), {3, 1, 2});
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 3);
    int loads = 0;
    operations.setProfileLoader([&] { ++loads; });
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);

    operations.deleteProfile();

    QCOMPARE(indices(path), (QList<int>{1, 2}));
    QCOMPARE(operations.profileIndex(), 1);
    // Checks the current index recorded in the file itself, not just the object's copy.
    QCOMPARE(CVorlanXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
    QCOMPARE(loads, 1);
    QCOMPARE(noticeText(notices), QStringLiteral("Delete profile successful"));
}

// With a single profile, delete is refused: the file keeps {4} and nothing is reloaded.
void tst_ProfileOperations::deleteKeepsTheLastProfile()
{
    const QByteArray path = layerFile(QStringLiteral("delete-last.xml"), {4});
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 4);
    int loads = 0;
    operations.setProfileLoader([&] { ++loads; });
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);

    operations.deleteProfile();

    QCOMPARE(indices(path), QList<int>{4});
    QCOMPARE(loads, 0);
    QCOMPARE(noticeText(notices), QStringLiteral("Need keep at least one profile"));
}

// Renames profile 2 to a name containing parent-folder steps and a leading dot, exports it under a
// store fault and then normally, and imports the result into a second file.
void tst_ProfileOperations::exportImportRoundTripWithHostileName()
{
    const QByteArray source = layerFile(QStringLiteral("export.xml"), {1, 2});
    const QString folder = qEnvironmentVariable("VORLAN_TEST_TMP") + QStringLiteral("/exports/inner");
    QVERIFY(QDir().mkpath(folder));
    ProfileOperations exporter(&m_dialogs, nullptr);
    exporter.setProfile(source, 2);
    QSignalSpy exportNotices(&exporter, &ProfileOperations::sigNotice);
    const QString hostile = QStringLiteral("../../evil/.hidden");
    // The rename stores the name exactly as given; only the exported file's name is altered.
    QVERIFY(exporter.renameProfile(hostile));

    m_dialogs.folder = folder;
    {
        // A full disk: no empty store file is left behind.
        const StoreWriteFault full(1);
        // Both fault scopes count the store writes made inside them; each export makes exactly
        // one, and only under full(1) does it fail.
        exporter.exportProfile();
        QCOMPARE(full.writes(), 1);
    }
    QCOMPARE(noticeText(exportNotices), QStringLiteral("Export profile failed"));
    // QDir::Hidden is included so that a dot-file left behind by the failed write would also be
    // caught.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    {
        // The new file comes with its profile in one write.
        const StoreWriteFault counter(1000);
        exporter.exportProfile();
        QCOMPARE(counter.writes(), 1);
    }
    QCOMPARE(noticeText(exportNotices), QStringLiteral("Export profile successful"));
    // A third export writes to the same file name and still succeeds, so the folder holds exactly
    // one file.
    exporter.exportProfile(); // the existing file is reused
    QCOMPARE(noticeText(exportNotices), QStringLiteral("Export profile successful"));
    const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The exported name contains no slash, so the file lands directly in folder however many
    // parent steps the profile name has.
    QCOMPARE(written, QStringList{QStringLiteral("_.._evil_.hidden.xml")});
    // Nothing was written one level up either.
    QCOMPARE(QDir(folder + QStringLiteral("/..")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(m_dialogs.captions.contains(QStringLiteral("Save directory")));

    const QByteArray target = layerFile(QStringLiteral("import.xml"), {1, 2});
    ProfileOperations importer(&m_dialogs, nullptr);
    importer.setProfile(target, 1);
    QSignalSpy importNotices(&importer, &ProfileOperations::sigNotice);
    QSignalSpy listChanged(&importer, &ProfileOperations::sigProfileListChanged);
    // The import dialog is pointed at the file just exported.
    m_dialogs.file = folder + QLatin1Char('/') + written.first();
    importer.importProfile();

    QCOMPARE(noticeText(importNotices), QStringLiteral("Import profile successful"));
    QCOMPARE(listChanged.count(), 1);
    // The import adds one profile to {1,2}, keeps the name with its dots and slashes intact, and
    // leaves profile 1 current.
    QCOMPARE(indices(target).size(), 3);
    ProfileNodeInfo info{};
    const QByteArray imported = QByteArray::number(indices(target).last());
    QVERIFY(CVorlanXML_SelectProfileNodeInfo(target.constData(), imported.constData(), &info));
    QCOMPARE(QString::fromUtf8(info.name), hostile);
    QCOMPARE(importer.profileIndex(), 1);
    QVERIFY(m_dialogs.captions.contains(QStringLiteral("Profile files(*.xml)")));
}

// Rows set how many profiles the import file holds, the size to stretch it to (0 leaves it as
// written), and the reason expected in the log. An empty reason means the import must succeed: ten
// profiles pass, while eleven or more, or one byte over maxBytes, are refused.
void tst_ProfileOperations::importRefusesFilesNoProfileFileCanBe_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("logged");
    QTest::newRow("ten profiles") << 10 << qint64(0) << QString();
    QTest::newRow("eleven profiles") << 11 << qint64(0) << "more than 10 profiles";
    QTest::newRow("300000 profiles") << 300000 << qint64(0) << "more than 10 profiles";
    // Blanks at the end, as a sparse file: refused on its size, unread.
    QTest::newRow("one byte too large") << 1 << ProfileImportFile::maxBytes + 1
                                        << QStringLiteral("larger than %1 bytes").arg(ProfileImportFile::maxBytes);
}

void tst_ProfileOperations::importRefusesFilesNoProfileFileCanBe()
{
    QFETCH(int, profiles);
    QFETCH(qint64, size);
    QFETCH(QString, logged);
    // Writes the store's element form by hand, so counts far above the limit can be produced
    // directly.
    QByteArray text = "<?xml version=\"1.0\"?>\n<vorlanStore version=\"1\">\n";
    for (int i = 1; i <= profiles; ++i)
        text += "<profile index=\"" + QByteArray::number(i) + "\" name=\"P\"/>\n";
    text += "</vorlanStore>\n";
    m_dialogs.file = qEnvironmentVariable("VORLAN_TEST_TMP") + QStringLiteral("/many.xml");
    QVERIFY(FileBytes::write(m_dialogs.file, text));
    if (size > 0) {
        QFile file(m_dialogs.file);
        // resize pads the file with zero bytes up to maxBytes + 1.
        QVERIFY(file.resize(size));
    }
    const QByteArray target = layerFile(QStringLiteral("target.xml"), {1, 2});
    // Byte snapshot used to prove that a refused import leaves the target file unchanged.
    const QByteArray before = FileBytes::read(QString::fromLocal8Bit(target));
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(target, 1);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    // Captures log output for as long as it lives, for the reason check below.
    const DailyLogCapture log;
    operations.importProfile();
    if (logged.isEmpty()) {
        QCOMPARE(noticeText(notices), QStringLiteral("Import profile successful"));
        // Even a ten-profile file adds just one profile to the target, taking {1,2} to {1,2,3}.
        QCOMPARE(indices(target), (QList<int>{1, 2, 3}));
        return;
    }
    QCOMPARE(noticeText(notices), QStringLiteral("Import profile failed"));
    QCOMPARE(FileBytes::read(QString::fromLocal8Bit(target)), before);
    // The log line must name both the refused file's path and the reason.
    QVERIFY2(log.text().contains("Profile operations: profile file not imported: " + m_dialogs.file + " " + logged),
             qPrintable(log.text()));
}

// Empty answers from the folder and file dialogs count as cancellation: each operation only
// prompts, and the file is unchanged.
void tst_ProfileOperations::cancelledDialogsChangeNothing()
{
    const QByteArray path = layerFile(QStringLiteral("cancel.xml"), {1, 2});
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 1);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    m_dialogs.folder.clear();
    m_dialogs.file.clear();

    operations.exportProfile();
    QCOMPARE(notices.last().at(0).toString(), QStringLiteral("Please select save directory first"));
    // The second signal argument is false for the export prompt and true for the import prompt.
    QCOMPARE(notices.last().at(1).toBool(), false);
    operations.importProfile();
    QCOMPARE(notices.last().at(0).toString(), QStringLiteral("Please select import file first"));
    QCOMPARE(notices.last().at(1).toBool(), true);
    QCOMPARE(indices(path), (QList<int>{1, 2}));

    // Index 7 is not in the file, so an export with a valid folder reports the missing node
    // instead of writing.
    operations.setProfile(path, 7);
    m_dialogs.folder = qEnvironmentVariable("VORLAN_TEST_TMP");
    operations.exportProfile();
    QCOMPARE(noticeText(notices), QStringLiteral("This index node non-existent"));
}

void tst_ProfileOperations::renameRefusesBlankName_data()
{
    // Rows supply a name and whether renaming to it should be stored.
    EnteredNameRows::add();
}

void tst_ProfileOperations::renameRefusesBlankName()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    const QByteArray path = layerFile(QStringLiteral("rename.xml"), {1});
    const QByteArray before = FileBytes::read(QString::fromLocal8Bit(path));
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 1);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    QSignalSpy listChanged(&operations, &ProfileOperations::sigProfileListChanged);

    // A refused name returns false and keeps "Profile1", emits no list change, and leaves the file
    // byte for byte as before.
    QCOMPARE(operations.renameProfile(name), stored);
    QCOMPARE(noticeText(notices),
             stored ? QStringLiteral("Modify profile info successful") : QStringLiteral("Profile name can't empty"));
    QCOMPARE(operations.currentProfileName(), std::optional<QString>(stored ? name : QStringLiteral("Profile1")));
    QCOMPARE(listChanged.size(), stored ? 1 : 0);
    if (!stored)
        QCOMPARE(FileBytes::read(QString::fromLocal8Bit(path)), before);
}

// Each row pairs an operation with the warning it must log when the profile file cannot be read or
// written.
void tst_ProfileOperations::changeTheFileDoesNotTakeIsToldAndLogged_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("warning");
    QTest::newRow("create") << "create"
                            << "could not create profile 2";
    QTest::newRow("rename") << "rename"
                            << "could not rename profile 1";
    QTest::newRow("reset") << "reset"
                           << "could not reset profile 1";
}

void tst_ProfileOperations::changeTheFileDoesNotTakeIsToldAndLogged()
{
    QFETCH(QString, operation);
    QFETCH(QString, warning);
    // A folder where the file should be: the store can neither read nor replace it, even for root.
    const QByteArray path = tempPath(QStringLiteral("folder-%1.xml").arg(operation));
    // mkpath makes a directory at the file's own path.
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(path)));
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 1);
    QList<int> defaultsWritten;
    operations.setProfileDefaultsWriter([&](const QByteArray &, int index) { defaultsWritten << index; });
    int loads = 0;
    operations.setProfileLoader([&] { ++loads; });
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    QSignalSpy listChanged(&operations, &ProfileOperations::sigProfileListChanged);
    // Accepts the reset question, so reset goes on to try the write.
    m_dialogs.answer = 0;

    DailyLogCapture log;
    if (operation == "create")
        operations.createProfile();
    else if (operation == "rename")
        QVERIFY(!operations.renameProfile(QStringLiteral("Mine")));
    else
        operations.resetWithQuestion();

    // Every operation reports the same generic failure and has no other effect: no list change, no
    // defaults call, no reload, nothing created inside the folder.
    QCOMPARE(noticeText(notices), QStringLiteral("Operate failed"));
    QVERIFY(listChanged.isEmpty());
    QVERIFY(defaultsWritten.isEmpty());
    QCOMPARE(loads, 0);
    QVERIFY(QDir(QString::fromLocal8Bit(path)).isEmpty());
    // The warning names the file path, so the failing file can be found from the log alone.
    QVERIFY(log.contains("Profile operations: " + warning + " in " + path));
}

// The defaults writer runs on the new profile before the file is saved, and its changes are saved
// in the same write as the new node.
void tst_ProfileOperations::newProfileAndDefaultsAreOneWrite()
{
    const QString folder = QString::fromLocal8Bit(tempPath(QStringLiteral("one-write")));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = (folder + QStringLiteral("/layer.xml")).toLocal8Bit();
    // Built inside its own folder so the writer can later delete that folder to make the final
    // save fail.
    CVorlanXML_CreateXMLFile(path.constData());
    CVorlanXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 1);
    bool folderGoes = false;
    operations.setProfileDefaultsWriter([&](const QByteArray &file, int index) {
        const QByteArray profile = QByteArray::number(index);
        // The node is there for the defaults, but not yet on disk.
        QVERIFY(CVorlanXML_IsExistenceSelectProfileNode(file.constData(), profile.constData()));
        QVERIFY(!QFile(QString::fromLocal8Bit(file)).readAll().contains("Profile2"));
        // Sets profile 2's light sync status to 1 through the file path; reading 1 back from disk
        // afterwards shows this change reached the saved file.
        CVorlanXML_ModifyProFileLightSynchronizeStatus(file.constData(), profile.constData(), 1);
        // When folderGoes is set, the writer deletes the whole folder so the save after it cannot
        // succeed.
        if (folderGoes)
            QVERIFY(QDir(folder).removeRecursively());
    });
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    QSignalSpy listChanged(&operations, &ProfileOperations::sigProfileListChanged);

    operations.createProfile();
    QCOMPARE(noticeText(notices), QStringLiteral("Create profile successful"));
    QCOMPARE(CVorlanXML_SelectProFileLightSynchronizeStatus(path.constData(), "2"), 1);

    // The file cannot be replaced at the end: nothing is reported as done.
    folderGoes = true;
    notices.clear();
    listChanged.clear();
    DailyLogCapture log;
    operations.createProfile();
    QCOMPARE(noticeText(notices), QStringLiteral("Operate failed"));
    QVERIFY(listChanged.isEmpty());
    // The second create targets index 3 because profile 2 now exists.
    QVERIFY(log.contains("Profile operations: could not create profile 3 in " + path));
}

// Resets profile 2, named "Mine" and holding one key, on a simulated magnetic keyboard after the
// question is accepted, then checks the profile and the reports the keyboard got.
void tst_ProfileOperations::resetOnMagneticKeyboardRestoresDefaultsFirst()
{
    SimLinkedKeyboard device;
    QVERIFY(device.open("Quartz68HE"));
    SimServerFixture &sim = device.sim;
    const int keyboard = device.keyboard;
    // rfind("OK", 0) == 0 tests that the server's reply starts with "OK".
    QVERIFY(sim.server().execute("clearlog " + std::to_string(keyboard)).rfind("OK", 0) == 0);

    const QByteArray path = profileWithOneKey(QStringLiteral("reset.xml"), {1, 2});
    QVERIFY(CVorlanXML_ModifyProfileNodeInfo(path.constData(), "2", "Mine"));
    MagneticCommands magnetic;
    ProfileOperations operations(&m_dialogs, nullptr);
    attachMagneticKeyboard(operations, magnetic, device, path, 2);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    m_dialogs.answer = 0;
    // The keyboard's settling time passes with the event loop running, and the reset is still
    // over only after it.
    bool answeredMeanwhile = false;
    // Fires during the keyboard's settling wait and records whether any notice had been emitted
    // yet, showing the reset gives control back to the event loop.
    QTimer::singleShot(20, &operations, [&] { answeredMeanwhile = notices.isEmpty(); });
    int finished = 0;

    // Returns before the reset is done: no notice and no callback yet.
    operations.resetWithQuestion([&] { ++finished; });
    QVERIFY(notices.isEmpty());
    QCOMPARE(finished, 0);
    // A second reset asked for meanwhile waits for nothing and resets nothing twice.
    operations.resetWithQuestion([&] { ++finished; });
    // The second call's callback runs at once, so finished is 1 while the first reset is pending;
    // the first one's completion takes it to 2.
    QCOMPARE(finished, 1);

    QTRY_COMPARE_WITH_TIMEOUT(finished, 2, kWait);
    QVERIFY(answeredMeanwhile);
    QCOMPARE(noticeText(notices), QStringLiteral("Operate successful"));
    // The reset removes the keys but keeps the profile's name and the profile list.
    QCOMPARE(operations.currentProfileName(), std::optional<QString>(QStringLiteral("Mine")));
    QCOMPARE(indices(path), (QList<int>{1, 2}));
    QCOMPARE(keyCount(path, "2"), 0);
    QVERIFY(m_dialogs.captions.contains(QStringLiteral("Whether to reset the current profile?")));

    // Waits until the simulated keyboard has logged command 0x13 at least twice.
    QTRY_VERIFY_WITH_TIMEOUT(sim.receivedCommands(keyboard).count(0x13) >= 2, kWait);
    std::vector<SimLogEntry> log;
    sim.server().withKeyboard(keyboard, [&](SimKeyboard &simulated) { log = simulated.receivedLog(); });
    // Drops the entries whose report byte 1 is zero; exactly three remain.
    log.erase(std::remove_if(log.begin(), log.end(), [](const SimLogEntry &e) { return e.report[1] == 0; }), log.end());
    QCOMPARE(int(log.size()), 3);
    // Order expected: first a 0x29 report, then two 0x13 reports whose byte 2 is 0 and then 2.
    QCOMPARE((QList<int>{log[0].report[1], log[0].report[6]}), (QList<int>{0x29, 6}));
    QCOMPARE((QList<int>{log[1].report[1], log[1].report[2], log[1].report[6]}), (QList<int>{0x13, 0, 1}));
    QCOMPARE((QList<int>{log[2].report[1], log[2].report[2]}), (QList<int>{0x13, 2}));
    // At least 240 ms must pass between the first and second remaining reports.
    QVERIFY2(log[1].milliseconds - log[0].milliseconds >= 240,
             qPrintable(QString::number(log[1].milliseconds - log[0].milliseconds)));
}

// Answer 1 declines the reset: no reports beyond those received up to the marker, no notice, and
// the key is still there.
void tst_ProfileOperations::resetAnsweredNoSendsNothing()
{
    SimLinkedKeyboard device;
    QVERIFY(device.open("Quartz68HE"));
    const int before = device.sim.received(device.keyboard).size();

    const QByteArray path = profileWithOneKey(QStringLiteral("reset-no.xml"), {1});
    MagneticCommands magnetic;
    ProfileOperations operations(&m_dialogs, nullptr);
    attachMagneticKeyboard(operations, magnetic, device, path, 1);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    m_dialogs.answer = 1;

    operations.resetWithQuestion();

    QCOMPARE(device.receivedUpToMarker().size(), before);
    QVERIFY(notices.isEmpty());
    QCOMPARE(keyCount(path, "1"), 1);
}

// With no device link, accepting the reset still empties the profile in the file and reports
// success.
void tst_ProfileOperations::resetWithoutDeviceStillEmptiesProfile()
{
    const QByteArray path = profileWithOneKey(QStringLiteral("reset-nodevice.xml"), {1});
    ProfileOperations operations(&m_dialogs, nullptr);
    operations.setProfile(path, 1);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    m_dialogs.answer = 0;

    operations.resetWithQuestion();

    QCOMPARE(noticeText(notices), QStringLiteral("Operate successful"));
    QCOMPARE(keyCount(path, "1"), 0);
}

// Without setProfile, every operation returns at once with no dialog and no notice, and rename
// returns false.
void tst_ProfileOperations::nothingHappensWithoutProfileFile()
{
    ProfileOperations operations(&m_dialogs, nullptr);
    QSignalSpy notices(&operations, &ProfileOperations::sigNotice);
    m_dialogs.captions.clear();

    operations.createProfile();
    operations.deleteProfile();
    operations.exportProfile();
    operations.importProfile();
    QVERIFY(!operations.renameProfile(QStringLiteral("x")));
    operations.resetWithQuestion();

    QVERIFY(notices.isEmpty());
    QVERIFY(m_dialogs.captions.isEmpty());
}

QTEST_MAIN(tst_ProfileOperations)
#include "tst_ProfileOperations.moc"
