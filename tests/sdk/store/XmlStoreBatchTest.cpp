/*
 * Tests VorlanXmlBatch, which groups CVorlanXML_ calls so that each touched file is replaced on
 * disk once, at commit, and not at all if the batch ends uncommitted. Each test starts in a fresh
 * temporary folder that init fills with old.xml holding profile 1. ReplaceCounter watches that
 * folder with inotify and counts renames onto a given name, which is how a write shows up there.
 * The tests check four things: reads inside a batch see its changes, nested batches write only at
 * the outermost commit, other threads wait until the batch ends, and a failed commit leaves both
 * file and cache as they were.
 */
#include "sdk/store/VorlanXml.h"
#include "tests/sdk/store/XmlTestFiles.h"
#include "tests/support/StoreWriteFault.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

// Several calls as one change of each file: one write at commit, none without it.
class XmlStoreBatchTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test slot, so each test starts with a new empty folder and an old.xml that
    // holds only profile 1.
    void init();
    void committedBatchWritesEachFileOnce();
    void uncommittedBatchLeavesFilesAsTheyWere();
    void innerDiscardMakesTheOuterBatchForget();
    void otherThreadsWaitForTheBatch();
    void singleCallIsOnDiskWhenItReturns();
    void failedCommitLeavesTheFileAndTheCacheAsTheyWere();

private:
    // Gives the name inside the current temporary folder in local 8-bit encoding, as the C calls
    // take it; the folder changes with each init.
    QByteArray path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)).toLocal8Bit(); }
    // Replaced in each init, which deletes the previous folder because QTemporaryDir removes its
    // folder on destruction by default.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Counts the files renamed into a folder, which is how every store write ends.
class ReplaceCounter
{
public:
    // IN_NONBLOCK lets count() drain the queued events and stop when read has nothing left,
    // instead of blocking. Only IN_MOVED_TO is watched, so files written in place are not counted.
    explicit ReplaceCounter(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), IN_MOVED_TO);
    }
    ~ReplaceCounter() { ::close(m_fd); }
    // The total is cumulative since construction, and each call adds the events queued since the
    // last call. So count("old.xml") returns 1 after the batch only if exactly one rename onto
    // old.xml happened overall.
    int count(const QByteArray &name)
    {
        // Aligned for the inotify_event cast below; one read can return several events.
        alignas(inotify_event) char buffer[8192];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Events about the watched folder itself carry no name (len 0) and are skipped.
                if (event->len > 0 && name == event->name)
                    ++m_count;
                // Each record is a fixed header followed by len bytes of padded name, so this
                // steps to the next record.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};

// The call's own result is ignored, so the count is whatever the list holds afterwards.
int keyCount(const char *file, const char *profile)
{
    std::list<std::string> keys;
    CVorlanXML_ProFileKeyInfoSelectAll(file, profile, &keys);
    return int(keys.size());
}

// Creates the profile, then lights for areas 0 to 2 and keys 4 to 13. That makes ten keys, the
// last with code 13, which is why the tests expect keyCount 10 and code="13".
void fillProfile(const char *file, const char *profile)
{
    CVorlanXML_CreateProFileXmlParentNode(file, profile, "Profile", 0);
    for (int area = 0; area < 3; ++area)
        CVorlanXML_AddProFileLightInfoItem(file, profile, makeLight(area, 2, 3));
    for (int key = 4; key < 14; ++key)
        CVorlanXML_AddProFileMacroWithKeyInfoItem(file, profile, QByteArray::number(key).constData(), "K", "0", "1",
                                                  "1", "5");
}

} // namespace

void XmlStoreBatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(CVorlanXML_CreateXMLFile(path("old.xml").constData()));
    QVERIFY(CVorlanXML_CreateProFileXmlParentNode(path("old.xml").constData(), "1", "Profile1", 0));
}

void XmlStoreBatchTest::committedBatchWritesEachFileOnce()
{
    const QByteArray old = path("old.xml");
    const QByteArray fresh = path("fresh.xml");
    // Counting starts before the batch, so any early write would show up.
    ReplaceCounter replaces(m_dir->path());
    {
        VorlanXmlBatch batch;
        // A new file, filled and read back inside the batch, and an existing one changed many times.
        QVERIFY(CVorlanXML_CreateXMLFile(fresh.constData()));
        fillProfile(fresh.constData(), "1");
        fillProfile(old.constData(), "2");
        QCOMPARE(keyCount(fresh.constData(), "1"), 10);
        QCOMPARE(keyCount(old.constData(), "2"), 10);
        // Reads inside the batch already see fresh.xml, although it is not yet on disk.
        QVERIFY(!QFileInfo::exists(QString::fromLocal8Bit(fresh)));
        QCOMPARE(replaces.count("old.xml"), 0);
        QVERIFY(batch.commit());
    }
    // One rename each, although old.xml received a profile, three lights and ten keys.
    QCOMPARE(replaces.count("old.xml"), 1);
    QCOMPARE(replaces.count("fresh.xml"), 1);
    QVERIFY(readWholeFile(QString::fromLocal8Bit(old)).contains("code=\"13\""));
    QVERIFY(readWholeFile(QString::fromLocal8Bit(fresh)).contains("code=\"13\""));
    // Profile 1 of old.xml, created in init, still has no keys.
    QCOMPARE(keyCount(old.constData(), "1"), 0);
}

void XmlStoreBatchTest::uncommittedBatchLeavesFilesAsTheyWere()
{
    const QByteArray old = path("old.xml");
    const QByteArray before = readWholeFile(QString::fromLocal8Bit(old));
    {
        VorlanXmlBatch batch;
        QVERIFY(CVorlanXML_CreateXMLFile(path("never.xml").constData()));
        fillProfile(old.constData(), "2");
        QVERIFY(CVorlanXML_DeleteProFileSelectedNode(old.constData(), "1"));
        // An operation that fails half way returns without commit.
    }
    // Byte for byte as before: neither the new profile nor the deletion of profile 1 reached the
    // file.
    QCOMPARE(readWholeFile(QString::fromLocal8Bit(old)), before);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("never.xml")));
    // The cache forgot the changes too.
    QVERIFY(CVorlanXML_IsExistenceSelectProfileNode(old.constData(), "1"));
    QVERIFY(!CVorlanXML_IsExistenceSelectProfileNode(old.constData(), "2"));
    QVERIFY(!CVorlanXML_IsExistenceSelectProfileNode(path("never.xml").constData(), "1"));
}

void XmlStoreBatchTest::innerDiscardMakesTheOuterBatchForget()
{
    const QByteArray old = path("old.xml");
    const QByteArray before = readWholeFile(QString::fromLocal8Bit(old));
    VorlanXmlBatch outer;
    QVERIFY(CVorlanXML_ModifyProfileNodeInfo(old.constData(), "1", "Renamed"));
    {
        VorlanXmlBatch inner;
        fillProfile(old.constData(), "2");
    }
    // The inner batch ended without commit, so the outer commit fails and drops its own rename as
    // well.
    QVERIFY(!outer.commit());
    QCOMPARE(readWholeFile(QString::fromLocal8Bit(old)), before);

    // Nested batches that all commit write once, at the outermost end.
    VorlanXmlBatch second;
    {
        VorlanXmlBatch inner;
        fillProfile(old.constData(), "3");
        // An inner commit writes nothing yet; the file changes only at second.commit().
        QVERIFY(inner.commit());
    }
    QCOMPARE(readWholeFile(QString::fromLocal8Bit(old)), before);
    QVERIFY(second.commit());
    QCOMPARE(keyCount(old.constData(), "3"), 10);
}

void XmlStoreBatchTest::otherThreadsWaitForTheBatch()
{
    const QByteArray old = path("old.xml");
    std::atomic<int> seen{-1};
    std::thread reader;
    {
        VorlanXmlBatch batch;
        fillProfile(old.constData(), "2");
        // The reader starts while the batch holds uncommitted changes; seen stays -1 until its
        // keyCount returns.
        reader = std::thread([&] { seen = keyCount(old.constData(), "2"); });
        // The 50 ms only shows that the reader did not finish within that window. Its final result
        // must be 10, the complete profile.
        QTest::qWait(50);
        // Still waiting: it never sees a half-done operation.
        QCOMPARE(seen.load(), -1);
        QVERIFY(batch.commit());
    }
    // Joined after the block, once the batch has ended and the reader can go on.
    reader.join();
    QCOMPARE(seen.load(), 10);
}

void XmlStoreBatchTest::singleCallIsOnDiskWhenItReturns()
{
    const QByteArray old = path("old.xml");
    // Without a batch, a call is on disk as soon as it returns.
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(old.constData(), "1", "42", "K", "0", "1", "1", "5"));
    QVERIFY(readWholeFile(QString::fromLocal8Bit(old)).contains("code=\"42\""));
}

void XmlStoreBatchTest::failedCommitLeavesTheFileAndTheCacheAsTheyWere()
{
    const QByteArray old = path("old.xml");
    const QByteArray before = readWholeFile(QString::fromLocal8Bit(old));
    {
        // The asserts below show that with this in place, the commit fails after one write
        // attempt.
        StoreWriteFault full(1);
        VorlanXmlBatch batch;
        fillProfile(old.constData(), "2");
        QVERIFY(CVorlanXML_DeleteProFileSelectedNode(old.constData(), "1"));
        QVERIFY(!batch.commit());
        QCOMPARE(full.writes(), 1);
    }
    QCOMPARE(readWholeFile(QString::fromLocal8Bit(old)), before);
    // The cache is back to its state before the batch: profile 1 kept, profile 2 absent.
    QVERIFY(CVorlanXML_IsExistenceSelectProfileNode(old.constData(), "1"));
    QVERIFY(!CVorlanXML_IsExistenceSelectProfileNode(old.constData(), "2"));
    // Writes go through again once the disk has room.
    QVERIFY(CVorlanXML_AddProFileMacroWithKeyInfoItem(old.constData(), "1", "42", "K", "0", "1", "1", "5"));
    QVERIFY(readWholeFile(QString::fromLocal8Bit(old)).contains("code=\"42\""));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, whose event processing QTest::qWait uses.
QTEST_GUILESS_MAIN(XmlStoreBatchTest)
#include "XmlStoreBatchTest.moc"
