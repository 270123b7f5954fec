/*
 * Tests how the XML store copes with bad input and interruptions: malformed files, invalid paths,
 * files changed by other programs, writers killed mid-write, file modes, and leftover temporary
 * files. everyCall builds one table of calls over profiles, keys, lights, macros, senior keys,
 * export and import. The malformed-file and bad-path tests run every call in that table and expect
 * each one to fail. init points the store folder at the shared m_dir before each test, and the
 * cleanup and export tests switch it to folders of their own. classifyTempName is checked directly
 * against names that should and should not count as the store's temporaries.
 */
#include "sdk/store/StoreTempFiles.h"
#include "sdk/store/VorlanXml.h"
#include "tests/sdk/store/XmlTestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

// Bad files, bad paths, changes from outside and writers killed at random moments.
class XmlStoreFaultTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void malformedFileFailsEveryCallAndStaysUnchanged_data();
    void malformedFileFailsEveryCallAndStaysUnchanged();
    void badPathsAreRefusedAndCreateNothing_data();
    void badPathsAreRefusedAndCreateNothing();
    void changeFromOutsideIsNoticed();
    void killedWriterLeavesOldOrNewFile();
    void filesFollowTheUmaskAndKeepTheirMode();
    void deadWritersTempFilesGoOnTheNextWrite();
    void exportLeavesTheChosenFolderAlone();
    void tempNamesAreTheStoresOwn_data();
    void tempNamesAreTheStoresOwn();

private:
    // One folder for the whole run rather than one per test, so files from earlier tests remain;
    // the tests use distinct names.
    QTemporaryDir m_dir;
};

namespace {

using Call = std::pair<const char *, std::function<bool(const char *)>>;

// Every call on one file; each returns true when the call reported success.
std::vector<Call> everyCall()
{
    // Each entry pairs a label, used as the failure message, with a lambda that runs one call on
    // the given path. Calls that return an index report success as anything but -1. Export and
    // Import use the same path as source and target. Create is in the table too, so it must also
    // refuse a path whose existing file is malformed.
    return {
        {"ProfileAllNodes",
         [](const char *p) {
             ProfileNodeList n;
             return CVorlanXML_SelectProFileAllNodes(p, &n);
         }},
        {"ProfileExists", [](const char *p) { return CVorlanXML_IsExistenceSelectProfileNode(p, "1"); }},
        {"ProfileCreate", [](const char *p) { return CVorlanXML_CreateProFileXmlParentNode(p, "2", "P", 0); }},
        {"ProfileDelete", [](const char *p) { return CVorlanXML_DeleteProFileSelectedNode(p, "1"); }},
        {"ProfileRename", [](const char *p) { return CVorlanXML_ModifyProfileNodeInfo(p, "1", "P"); }},
        {"ProfileInfo",
         [](const char *p) {
             ProfileNodeInfo i{};
             return CVorlanXML_SelectProfileNodeInfo(p, "1", &i);
         }},
        {"CurrentSet", [](const char *p) { return CVorlanXML_ModifyXMLFileProfileIndex(p, 1); }},
        {"CurrentGet", [](const char *p) { return CVorlanXML_GetCreateXMLFileProfileIndex(p) != -1; }},
        {"KeyAdd",
         [](const char *p) { return CVorlanXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"); }},
        {"KeyDelete", [](const char *p) { return CVorlanXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "A"); }},
        {"KeySelect",
         [](const char *p) {
             KeyOperateInfo i{};
             return CVorlanXML_SelectProFileKeyOperateInfo(p, "1", "4", &i);
         }},
        {"KeyList",
         [](const char *p) {
             std::list<std::string> k;
             return CVorlanXML_ProFileKeyInfoSelectAll(p, "1", &k);
         }},
        {"ValueNum", [](const char *p) { return CVorlanXML_GetProFileValueNum(p, "1", "1", "1") != -1; }},
        {"BindAdd", [](const char *p) { return CVorlanXML_AddProFileBindMacroItem(p, "1", {}, "1", "Macro1"); }},
        {"BindSelect",
         [](const char *p) {
             std::list<MacroEvent> e;
             return CVorlanXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "1", "", &e);
         }},
        {"LightAdd", [](const char *p) { return CVorlanXML_AddProFileLightInfoItem(p, "1", makeLight(0, 2, 3)); }},
        {"LightSelect",
         [](const char *p) {
             colorInfoData c{};
             return CVorlanXML_SelectProfileColorDataInfo(p, "1", 0, 2, &c);
         }},
        {"ModeInUse", [](const char *p) { return CVorlanXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0) != -1; }},
        {"ModeSet", [](const char *p) { return CVorlanXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 2); }},
        {"SleepSet", [](const char *p) { return CVorlanXML_SetProFileIntoSleepTimeInfo(p, "1", 60, 5); }},
        {"LocksSet", [](const char *p) { return CVorlanXML_AddProFileFunctionInfo(p, "1", "1", "1", "1", "1"); }},
        {"SetAdd", [](const char *p) { return CVorlanXML_AddProFileCustomLightNode(p, "1", "0", "S", "Using", 0); }},
        {"SetList",
         [](const char *p) {
             std::list<CustomLightNodeStu> s;
             return CVorlanXML_SelectProFileCustomLightAllNodes(p, "1", &s);
         }},
        {"DefaultFile",
         [](const char *p) {
             std::list<CustomLightItemStu> i;
             return CVorlanXML_XmlCustomLightInfoSelectAll(p, "0", &i);
         }},
        {"MacroCreate", [](const char *p) { return CVorlanXML_CreateMacroXmlParentNode(p, "1", "M"); }},
        {"MacroList",
         [](const char *p) {
             MacroNode m;
             return CVorlanXML_SelectMacroAllNodes(p, &m);
         }},
        {"EventsAdd", [](const char *p) { return CVorlanXML_AddKeyOrMouseEventItem(p, {}, "1"); }},
        {"Events",
         [](const char *p) {
             std::list<MacroEvent> e;
             return CVorlanXML_SelectAllKeyOrMouseEvent(p, "1", &e);
         }},
        {"SeniorParent", [](const char *p) { return CVorlanXML_SeniorKey_CreateProFileXmlParentNode(p); }},
        {"SeniorAdd",
         [](const char *p) {
             SeniorKeyInfoStu s{};
             s.id = 1;
             return CVorlanXML_SeniorKey_AddInfoItem(p, 1, s);
         }},
        {"SeniorAll",
         [](const char *p) {
             std::list<SeniorKeyInfoStu> s;
             return CVorlanXML_SeniorKey_SelectAllInfoItem(p, &s);
         }},
        {"Export", [](const char *p) { return CVorlanXML_ProFileExport(p, p, "1", 0); }},
        {"Import", [](const char *p) { return CVorlanXML_ProFileImport(p, p, "1"); }},
        {"Create", [](const char *p) { return CVorlanXML_CreateXMLFile(p); }},
    };
}

} // namespace

void XmlStoreFaultTest::malformedFileFailsEveryCallAndStaysUnchanged_data()
{
    // Rows range from no bytes at all to well-formed XML whose root is not vorlanStore.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("profile 1 = Profile1\n");
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<vorlanStore currentProfile=\"1\">\n"
                                             " <profile index=\"1\" name=\"Prof");
    QTest::newRow("unclosed element") << QByteArray("<vorlanStore><profile index=\"1\" name=\"P\">");
    // The explicit length keeps the embedded NUL bytes, where the single-argument constructor
    // would stop.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01>\x00<vorlanStore/>", 18);
    QTest::newRow("another root") << QByteArray("<other><profile index=\"1\" name=\"P\"/></other>");
}

void XmlStoreFaultTest::malformedFileFailsEveryCallAndStaysUnchanged()
{
    QFETCH(QByteArray, content);
    // The data tag is part of the name, so each row writes its own file in the shared folder.
    const QString path = m_dir.filePath(QStringLiteral("bad_%1.xml").arg(QTest::currentDataTag()));
    writeWholeFile(path, content);
    const QByteArray local = QFile::encodeName(path);

    for (const Call &call : everyCall()) {
        // The bytes are compared after every call, so a refused write must leave the file exactly
        // as it was.
        QVERIFY2(!call.second(local.constData()), call.first);
        QVERIFY2(readWholeFile(path) == content, call.first);
    }
    // A read fills nothing.
    KeyOperateInfo info;
    // Filling with 'x' marks every byte, and keyIndex then gets a terminated value so QByteArray
    // can read it. If the failed select wrote anything to keyIndex or keyName, the checks below
    // catch it.
    std::memset(&info, 'x', sizeof(info));
    std::strcpy(info.keyIndex, "-1");
    CVorlanXML_SelectProFileKeyOperateInfo(local, "1", "4", &info);
    QCOMPARE(QByteArray(info.keyIndex), QByteArray("-1"));
    QCOMPARE(info.keyName[0], 'x');
    // No temporary file stays behind.
    QCOMPARE(QDir(m_dir.path()).entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden), QStringList());
}

void XmlStoreFaultTest::badPathsAreRefusedAndCreateNothing_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("empty") << QByteArray("");
    // filePath followed by right(256) keeps only the last 256 bytes: a bare name of 256 'p'
    // characters with no folder part.
    QTest::newRow("256 bytes") << QFile::encodeName(m_dir.filePath(QString(256, 'p'))).right(256);
    // The folder itself, which exists but is not a file.
    QTest::newRow("folder") << QFile::encodeName(m_dir.path());
    QTest::newRow("missing folder") << QFile::encodeName(m_dir.filePath("no/such/folder/a.xml"));
}

void XmlStoreFaultTest::badPathsAreRefusedAndCreateNothing()
{
    QFETCH(QByteArray, path);
    // Listing taken before the calls, hidden entries included, to show afterwards that no call
    // created anything.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const Call &call : everyCall())
        QVERIFY2(!call.second(path.constData()), call.first);
    // nullptr is tried separately for the two calls that take only a path.
    QVERIFY(!CVorlanXML_CreateXMLFile(nullptr));
    QCOMPARE(CVorlanXML_GetCreateXMLFileProfileIndex(nullptr), -1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(!QFile::exists(QStringLiteral("/p")));
}

// The two files differ only in key 4's value, so the value read shows which file the store is
// looking at.
void XmlStoreFaultTest::changeFromOutsideIsNoticed()
{
    const QByteArray path = QFile::encodeName(m_dir.filePath("outside.xml"));
    const QByteArray other = QFile::encodeName(m_dir.filePath("outside_new.xml"));
    for (const QByteArray &file : {path, other}) {
        QVERIFY(CVorlanXML_CreateXMLFile(file));
        QVERIFY(CVorlanXML_CreateProFileXmlParentNode(file, "1", "Profile1", 0));
    }
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "old"));
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(other, "1", "4", "A", "0", "1", "1", "new"));
    KeyOperateInfo info{};
    // This read loads path before any outside change, so a later read that reused what it loaded
    // here would still return old.
    QVERIFY(CVorlanXML_SelectProFileKeyOperateInfo(path, "1", "4", &info));
    QCOMPARE(QByteArray(info.value), QByteArray("old"));

    // Replaced by another program, and then edited in place.
    QVERIFY(::rename(other.constData(), path.constData()) == 0);
    QVERIFY(CVorlanXML_SelectProFileKeyOperateInfo(path, "1", "4", &info));
    QCOMPARE(QByteArray(info.value), QByteArray("new"));
    QByteArray content = readWholeFile(QString::fromLocal8Bit(path));
    content.replace("value=\"new\"", "value=\"edited by hand\"");
    // This edit rewrites the same file in place, unlike the rename above.
    writeWholeFile(QString::fromLocal8Bit(path), content);
    QVERIFY(CVorlanXML_SelectProFileKeyOperateInfo(path, "1", "4", &info));
    QCOMPARE(QByteArray(info.value), QByteArray("edited by hand"));
}

void XmlStoreFaultTest::killedWriterLeavesOldOrNewFile()
{
    // Ten full profiles make each write long enough to be hit in the middle.
    const QByteArray path = QFile::encodeName(m_dir.filePath("killed.xml"));
    // Ten profiles of 132 keys each give 1320 keys, plus key 500, whose value carries 4000 bytes
    // of padding.
    QVERIFY(CVorlanXML_CreateXMLFile(path));
    for (int profile = 1; profile <= 10; ++profile) {
        const QByteArray index = QByteArray::number(profile);
        QVERIFY(CVorlanXML_CreateProFileXmlParentNode(path, index, "Profile" + index, 0));
        for (int key = 0; key < 132; ++key)
            QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(path, index, QByteArray::number(key), "K", "0", "1", "1",
                                                              QByteArray::number(key * 7)));
    }
    const QByteArray padding(4000, 'p');
    // Key 500 holds gen<N>:<padding>; the checks after each kill parse it.
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(path, "1", "500", "X", "6", "1", "1", "gen0:" + padding));

    // A fixed seed makes the write counts and kill delays the same on every run.
    QRandomGenerator random(20261210);
    for (int round = 0; round < 60; ++round) {
        int progress[2];
        QVERIFY(::pipe(progress) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child rewrites key 500 with rising generations forever and sends one byte after each
        // finished write. On failure it uses _exit with code 2 or 3, which skips exit handlers
        // inherited from the parent.
        if (child == 0) {
            ::close(progress[0]);
            for (long generation = 1;; ++generation) {
                const QByteArray value = "gen" + QByteArray::number(qlonglong(generation)) + ":" + padding;
                if (!CVorlanXML_AddProFileMacroWithKeyInfoItem(path, "1", "500", "X", "6", "1", "1", value))
                    ::_exit(2);
                if (::write(progress[1], "w", 1) != 1)
                    ::_exit(3);
            }
        }
        ::close(progress[1]);
        // Let the child finish a random number of writes, then kill it wherever it is.
        const int writes = random.bounded(1, 4);
        // bounded(1, 4) gives 1 to 3, and reading that many bytes blocks until that many writes
        // have finished.
        for (int done = 0; done < writes; ++done) {
            char byte = 0;
            QCOMPARE(::read(progress[0], &byte, 1), ssize_t(1));
        }
        // A random moment within the next write: not a wait for anything.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(0, 3000)));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // WIFSIGNALED shows the child died from the kill, not from an _exit after a failed write.
        QVERIFY(WIFSIGNALED(status));
        ::close(progress[0]);

        QByteArray value(8192, '\0');
        // The 8192-byte buffer holds the value with room to spare. A non-positive length fails the
        // round with a message naming it unreadable.
        const long length = CVorlanXML_SelectProFileKeyOperateValue(path, "1", "500", value.data(), 8192);
        QVERIFY2(length > 0, qPrintable(QStringLiteral("round %1: the file does not read").arg(round)));
        value.truncate(int(length));
        const int colon = value.indexOf(':');
        QVERIFY(value.startsWith("gen") && colon > 3);
        // With writes = 2, generations 1 and 2 had finished, so a kill during the third leaves
        // gen2 or gen3, both at least 2. Generations restart at 1 each round, but the round's
        // first finished write already replaced the previous round's value.
        QVERIFY(value.mid(3, colon - 3).toLong() >= writes);
        // The padding must be complete, so a half-written value cannot pass.
        QCOMPARE(value.mid(colon + 1), padding);
        KeyOperateInfo other{};
        // Profile 10's last key, 131, with value 131 * 7 = 917, must also be intact, so the whole
        // file is checked, not only key 500.
        QVERIFY(CVorlanXML_SelectProFileKeyOperateInfo(path, "10", "131", &other));
        QCOMPARE(QByteArray(other.value), QByteArray::number(131 * 7));
    }
    // The next write clears what the killed writers left behind.
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(path, "1", "501", "Y", "0", "1", "1", "5"));
    QCOMPARE(QDir(m_dir.path()).entryList({"*.tmp-*"}, QDir::Files | QDir::Hidden), QStringList());
}

void XmlStoreFaultTest::filesFollowTheUmaskAndKeepTheirMode()
{
    // umask 077 clears the group and other bits, so the new file is expected to be 0600.
    const mode_t previous = ::umask(077);
    const QByteArray path = QFile::encodeName(m_dir.filePath("private.xml"));
    const bool created = CVorlanXML_CreateXMLFile(path);
    struct stat info
    {};
    const bool statted = ::stat(path, &info) == 0;
    ::umask(previous);
    // The umask is restored before any QVERIFY, which would return early and leave 077 in place
    // for later tests.
    QVERIFY(created && statted);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));

    // A mode set from outside must survive the next write to the file.
    QVERIFY(::chmod(path, 0640) == 0);
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0));
    QVERIFY(::stat(path, &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

namespace {

// Forks a child that exits at once and reaps it, returning a pid whose process has ended. Returns
// -1 if fork fails, which deadWritersTempFilesGoOnTheNextWrite checks with dead > 0.
pid_t deadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Sets both access and modification time an hour back, so the file counts as old for age-based
// cleanup.
void makeHourOld(const QString &path)
{
    const utimbuf hourAgo{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    QVERIFY(::utime(QFile::encodeName(path), &hourAgo) == 0);
}

} // namespace

// Runs before each test, so a folder set by an earlier test does not carry over.
void XmlStoreFaultTest::init()
{
    xmlstore::setStoreFolder(QFile::encodeName(m_dir.path()).toStdString());
}

void XmlStoreFaultTest::deadWritersTempFilesGoOnTheNextWrite()
{
    // A separate folder with a UserConfig subfolder, so the store file sits one level down.
    QTemporaryDir dir;
    xmlstore::setStoreFolder(QFile::encodeName(dir.path()).toStdString());
    const QString file = dir.filePath("UserConfig/store.xml");
    QVERIFY(QDir(dir.path()).mkpath("UserConfig"));
    const QByteArray path = QFile::encodeName(file);
    QVERIFY(CVorlanXML_CreateXMLFile(path));
    writeWholeFile(dir.filePath("UserConfig/other.xml"), "<x/>");

    const pid_t dead = deadPid();
    QVERIFY(dead > 0);
    // store.xml's temporaries come in two forms: .tmp-<pid>-<counter>, and an older form with a
    // short tail. The checks below keep every one except a dead pid's and an hour-old legacy one.
    const QString deadWriter = file + ".tmp-" + QString::number(dead) + "-0";
    // getppid names the process that launched the test, which is alive, so this writer's file must
    // stay.
    const QString liveWriter = file + ".tmp-" + QString::number(::getppid()) + "-0";
    const QString oldStyleAbandoned = file + ".tmp-Ab3xYz";
    const QString oldStyleFresh = file + ".tmp-Qr5tUv";
    // Contains .tmp- but is not a temporary of store.xml, so its age does not matter.
    const QString userFile = dir.filePath("UserConfig/notes.tmp-backup");
    // Another file's temporaries are not this write's to judge.
    const QString otherFilesDeadWriter = dir.filePath("UserConfig/other.xml.tmp-" + QString::number(dead) + "-0");
    const QString otherFilesOldStyle = dir.filePath("UserConfig/other.xml.tmp-Ab3xYz");
    for (const QString &name :
         {deadWriter, liveWriter, oldStyleAbandoned, oldStyleFresh, userFile, otherFilesDeadWriter, otherFilesOldStyle})
        writeWholeFile(name, "partial");
    for (const QString &name : {oldStyleAbandoned, userFile, otherFilesOldStyle})
        makeHourOld(name);

    // This write to store.xml is what triggers the cleanup that the checks below inspect.
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0));
    QVERIFY(!QFile::exists(deadWriter));
    QVERIFY(!QFile::exists(oldStyleAbandoned));
    QVERIFY(QFile::exists(liveWriter));
    QVERIFY(QFile::exists(oldStyleFresh));
    QVERIFY(QFile::exists(userFile));
    QVERIFY(QFile::exists(otherFilesDeadWriter));
    QVERIFY(QFile::exists(otherFilesOldStyle));
}

void XmlStoreFaultTest::exportLeavesTheChosenFolderAlone()
{
    // data is the store folder and documents is the user's export target.
    QTemporaryDir data;
    QTemporaryDir documents;
    xmlstore::setStoreFolder(QFile::encodeName(data.path()).toStdString());
    const QByteArray profiles = QFile::encodeName(data.filePath("appProfile.xml"));
    QVERIFY(CVorlanXML_CreateXMLFile(profiles));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(profiles, "1", "Game", 0));

    // Names like the store's own temporaries, of the very file exported, beside it in the user's folder.
    const QString exported = documents.filePath("Game.xml");
    writeWholeFile(exported, "<vorlanStore version=\"1\"/>");
    // Both names look like abandoned temporaries of Game.xml, one hour-old legacy and one from a
    // dead pid, but they lie in the export target folder.
    const QString foreignOld = exported + ".tmp-a1B2c3";
    const QString foreignDeadPid = exported + ".tmp-" + QString::number(deadPid()) + "-7";
    for (const QString &name : {foreignOld, foreignDeadPid})
        writeWholeFile(name, "someone else's");
    makeHourOld(foreignOld);

    // The store's own abandoned temporaries of its file, left beside it in its folder.
    const QString ownDead = data.filePath("appProfile.xml.tmp-" + QString::number(deadPid()) + "-3");
    const QString ownOld = data.filePath("appProfile.xml.tmp-Zz9Yy8");
    for (const QString &name : {ownDead, ownOld})
        writeWholeFile(name, "partial");
    makeHourOld(ownOld);

    // done is checked only after the rename, so the rename runs even if the export fails. The
    // rename is also a write to appProfile.xml, so either call may be what clears ownDead and
    // ownOld.
    const bool done = CVorlanXML_ProFileExport(profiles, QFile::encodeName(exported), "1", 0);
    QVERIFY(CVorlanXML_ModifyProfileNodeInfo(profiles, "1", "Game2"));
    QVERIFY(done);
    // Files beside the exported file stay untouched, whatever their names and ages.
    QCOMPARE(readWholeFile(foreignOld), QByteArray("someone else's"));
    QCOMPARE(readWholeFile(foreignDeadPid), QByteArray("someone else's"));
    QVERIFY(!QFile::exists(ownDead));
    QVERIFY(!QFile::exists(ownOld));
    ProfileNodeList nodes;
    QVERIFY(CVorlanXML_SelectProFileAllNodes(QFile::encodeName(exported), &nodes));
    // The exported copy keeps profile 1 under the name it had at export time; the later rename to
    // Game2 does not reach it.
    QCOMPARE(nodes, (ProfileNodeList{{"1", "Game"}}));
}

void XmlStoreFaultTest::tempNamesAreTheStoresOwn_data()
{
    // Each row gives a directory entry, the kind classifyTempName should report for a.xml, and the
    // pid it should report.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<long>("pid");
    const int foreign = int(xmlstore::TempNameKind::Foreign);
    const int withPid = int(xmlstore::TempNameKind::WithPid);
    const int legacy = int(xmlstore::TempNameKind::Legacy);
    // Only the .tmp-<pid>-<counter> form yields a pid, 4242 here; every other row expects 0.
    QTest::newRow("pid name") << "a.xml.tmp-4242-0" << withPid << 4242L;
    QTest::newRow("legacy name") << "a.xml.tmp-a1B2c3" << legacy << 0L;
    // Foreign covers the file itself, another file's temporaries, names that share only part of
    // a.xml, and tails that fit neither form.
    QTest::newRow("the file itself") << "a.xml" << foreign << 0L;
    QTest::newRow("another file's temporary") << "b.xml.tmp-4242-0" << foreign << 0L;
    QTest::newRow("longer name sharing the start") << "a.xml.bak.tmp-4242-0" << foreign << 0L;
    QTest::newRow("shorter name") << "xml.tmp-4242-0" << foreign << 0L;
    // A six-character legacy tail like a1B2c3 is accepted; seven characters, or a dot in the tail,
    // is not.
    QTest::newRow("legacy tail too long") << "a.xml.tmp-a1B2c3d" << foreign << 0L;
    QTest::newRow("legacy tail with a dot") << "a.xml.tmp-a1B2.3" << foreign << 0L;
    QTest::newRow("pid without counter") << "a.xml.tmp-4242-" << foreign << 0L;
    QTest::newRow("words after the marker") << "a.xml.tmp-notes.txt" << foreign << 0L;
    QTest::newRow("marker only") << "a.xml.tmp-" << foreign << 0L;
}

void XmlStoreFaultTest::tempNamesAreTheStoresOwn()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QFETCH(long, pid);
    long found = 0;
    // found starts at 0, so rows expecting 0 also pass if nothing is written to it.
    QCOMPARE(int(xmlstore::classifyTempName("a.xml", entry.toStdString(), &found)), kind);
    QCOMPARE(found, pid);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(XmlStoreFaultTest)
#include "XmlStoreFaultTest.moc"
