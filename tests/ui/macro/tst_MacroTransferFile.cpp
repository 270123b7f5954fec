/*
 * Exercises MacroTransferFile, which writes a macro's events to an XML file and reads such files
 * back for import. The write tests compare the output with an exact expected text, keep file names
 * inside the target folder, and check that a failed write leaves the old file untouched. The read
 * tests cover the round trip, events found by their attributes anywhere in the tree, refusal of a
 * whole file with a reason and a log text, and the dropping of unpaired marks. The helpers build
 * events through MacroRecords::fillEvent, so the written data passes through the same fixed-size
 * fields the program stores, and init gives every test a fresh temporary folder.
 */
#include "ui/macro/MacroTransferFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

namespace {

// Builds the text form of one event in the field order mark, delay, type, keyCode, codeName,
// operateExplain; the type defaults to "key" because most cases are key presses.
MacroEventFields eventOf(const QString &mark, const QString &delay, const QString &code, const QString &name,
                         const QString &direction, const QString &type = "key")
{
    return {mark, delay, type, code, name, direction};
}

// Converts text events into stored MacroEvent records, the form that write takes.
std::list<MacroEvent> records(const QList<MacroEventFields> &events)
{
    std::list<MacroEvent> list;
    for (const MacroEventFields &each : events)
        list.push_back(MacroRecords::fillEvent(each));
    return list;
}

// Formats one event as an element carrying the attribute names the reader matches; values are not
// escaped, so callers pass only plain text.
QString item(const MacroEventFields &e)
{
    return QString("<item mark=\"%1\" delay=\"%2\" type=\"%3\" keyCode=\"%4\" codeName=\"%5\" operateExplain=\"%6\"/>")
        .arg(e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain);
}

// A file of presses of key 4, each released the next event.
QByteArray pressesFile(int presses)
{
    // With presses = 1 the file holds two items, mark 1 down and then up, each with delay 5 and
    // key code 4; presses = 31 gives 62 items.
    QByteArray text = "<Parameters><macro index=\"1\" name=\"m\">";
    for (int i = 1; i <= presses; ++i) {
        text += item(eventOf(QString::number(i), "5", "4", "A", "down")).toUtf8();
        text += item(eventOf(QString::number(i), "5", "4", "A", "up")).toUtf8();
    }
    return text + "</macro></Parameters>";
}

} // namespace

class tst_MacroTransferFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesTheGoldenFile();
    void macroWithoutEventsIsAnEmptyElement();
    void nameStaysInTheFolder_data();
    void nameStaysInTheFolder();
    void failedWriteKeepsTheOldFile();
    void roundTripKeepsEveryField();
    void eventsAreFoundByTheirAttributes();
    void badFilesAreRefusedWhole_data();
    void badFilesAreRefusedWhole();
    void unreadableFilesAreRefusedUnread_data();
    void unreadableFilesAreRefusedUnread();
    void unpairedEventsAreLeftOutAndMissingAttributesAreEmpty();
    void sixtyTwoEventsAreTaken();
    void importIndexTakesAFreeOne_data();
    void importIndexTakesAFreeOne();
    void macroNameIsTheFileNameToItsFirstDot();

private:
    QString writeText(const QString &name, const QByteArray &text);

    // Held through a unique_ptr so that init can replace it before every test; the previous folder
    // is deleted along with its object.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_MacroTransferFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString tst_MacroTransferFile::writeText(const QString &name, const QByteArray &text)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    // On failure the helper returns an empty path, so the read that follows fails instead of the
    // helper.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

void tst_MacroTransferFile::writesTheGoldenFile()
{
    const QString path = MacroTransferFile::exportPath(m_folder->path(), "Macro1");
    // exportPath joins the folder and the name and appends ".xml".
    QCOMPARE(path, m_folder->path() + "/Macro1.xml");
    QString error;
    QVERIFY(MacroTransferFile::write(path, "2", "Macro1",
                                     records({eventOf("1", "0", "4", "A", "down"), eventOf("1", "96", "4", "A", "up")}),
                                     &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected text pins the XML declaration, the four-space indentation, the attribute order
    // and a profileIndex of 1, which is written even though the macro index passed is 2.
    QCOMPARE(file.readAll(),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Parameters profileIndex=\"1\">\n"
                        "    <macro index=\"2\" name=\"Macro1\">\n"
                        "        <item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                        "operateExplain=\"down\"/>\n"
                        "        <item mark=\"1\" delay=\"96\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                        "operateExplain=\"up\"/>\n"
                        "    </macro>\n"
                        "</Parameters>\n"));
}

void tst_MacroTransferFile::macroWithoutEventsIsAnEmptyElement()
{
    const QString path = MacroTransferFile::exportPath(m_folder->path(), "Empty");
    QString error;
    QVERIFY(MacroTransferFile::write(path, "3", "Empty", {}, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<Parameters profileIndex=\"1\">\n"
                                        "    <macro index=\"3\" name=\"Empty\"/>\n"
                                        "</Parameters>\n"));
    // A macro with no events is written as a self-closing element and still reads back as a valid
    // file with no events.
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(path);
    QVERIFY(read.ok);
    QVERIFY(read.events.isEmpty());
}

void tst_MacroTransferFile::nameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../../outside";
    QTest::newRow("dots") << "..";
    QTest::newRow("absolute") << "/tmp/elsewhere";
    QTest::newRow("backslash and NUL") << QString("a\\b") + QChar(0) + "c";
}

void tst_MacroTransferFile::nameStaysInTheFolder()
{
    QFETCH(QString, name);
    const QString inner = m_folder->filePath("inner");
    QVERIFY(QDir().mkpath(inner));
    // Whatever the name contains, the path must end up directly inside inner; comparing canonical
    // paths below means a ".." cannot slip through.
    const QString path = MacroTransferFile::exportPath(inner, name);
    QString error;
    // The name attribute is the store's text, which holds no NUL; the file name is the point here.
    QVERIFY2(MacroTransferFile::write(path, "1", "plain", {}, &error), qPrintable(error));
    const QFileInfo written(path);
    QCOMPARE(written.absoluteDir().canonicalPath(), QDir(inner).canonicalPath());
    // Counting hidden files as well shows that exactly one file was created and nothing else was
    // left beside it.
    QCOMPARE(QDir(inner).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_MacroTransferFile::failedWriteKeepsTheOldFile()
{
    const QString path = MacroTransferFile::exportPath(m_folder->path(), "Kept");
    QString error;
    QVERIFY(MacroTransferFile::write(path, "1", "Kept", records({eventOf("1", "0", "4", "A", "down")}), &error));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    // Files may not grow beyond 100 bytes (also for root): the new text cannot be written whole.
    QList<MacroEventFields> many;
    for (int i = 1; i <= 10; ++i)
        many << eventOf(QString::number(i), "0", "4", "A", "down") << eventOf(QString::number(i), "0", "4", "A", "up");
    // RLIMIT_FSIZE caps the size of any file this process writes; ignoring SIGXFSZ makes an
    // oversized write fail with an error instead of killing the test.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Twenty events give a text well over 100 bytes, so the write has to fail; the limit and the
    // signal handler are restored before any QVERIFY can return early.
    const bool written = MacroTransferFile::write(path, "1", "Kept", records(many), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The unchanged bytes show that the file was never replaced by an incomplete text.
    QCOMPARE(old.readAll(), before);
}

void tst_MacroTransferFile::roundTripKeepsEveryField()
{
    const QList<MacroEventFields> events{
        eventOf("3", "0", "255", QString::fromUtf8("\xE6\x8C\x89\xE9\x94\xAE \xE2\x82\xAC"), "down"),
        eventOf("4", "12", "513", "Left Click", "down", "mouse"),
        eventOf("3", "65535", "255", QString::fromUtf8("\xE6\x8C\x89\xE9\x94\xAE \xE2\x82\xAC"), "up"),
        eventOf("4", "7", "514", "Left Click", "up", "mouse"),
        // A key the recorder has no code for.
        eventOf("5", "3", "-1", "", "down"), eventOf("5", "4", "-1", "", "up")};
    // The name contains &, < and ", so both the file name and the escaped name attribute have to
    // cope with characters that are special in XML.
    const QString path = MacroTransferFile::exportPath(m_folder->path(), "R&<\"");
    QString error;
    QVERIFY(MacroTransferFile::write(path, "5", "R&<\"", records(events), &error));
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.reason));
    // Events come back in file order with every field intact, including an empty codeName and the
    // key code -1.
    QCOMPARE(read.events.size(), events.size());
    for (int i = 0; i < events.size(); ++i) {
        const MacroEventFields &a = read.events.at(i);
        const MacroEventFields &b = events.at(i);
        QCOMPARE(QStringList({a.mark, a.delay, a.type, a.keyCode, a.codeName, a.operateExplain}),
                 QStringList({b.mark, b.delay, b.type, b.keyCode, b.codeName, b.operateExplain}));
    }
}

void tst_MacroTransferFile::eventsAreFoundByTheirAttributes()
{
    // Element names and nesting are arbitrary: the note element has no event attributes and is
    // skipped, and the second event lists type before delay, so attribute order does not matter.
    const QString path =
        writeText("odd.xml", "<root><group><step mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"5\" codeName=\"B\" "
                             "operateExplain=\"down\"/><note text=\"skip\"/></group>"
                             "<deep><deeper><x mark=\"1\" type=\"key\" delay=\"8\" keyCode=\"5\" codeName=\"B\" "
                             "operateExplain=\"up\"/></deeper></deep></root>");
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(read.events.size(), 2);
    QCOMPARE(read.events.at(1).delay, QString("8"));
    QCOMPARE(read.events.at(1).operateExplain, QString("up"));
}

void tst_MacroTransferFile::badFilesAreRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    // pair is a file with a single press; each row below edits it to break exactly one rule.
    const QByteArray pair = pressesFile(1);
    const QString notXml = "the file is not well-formed XML";
    const QString notPlayable = "event %1 is not a key or mouse event the keyboard can play";
    const QString notCarried = "event %1 has a key code the keyboard cannot carry";
    const QString notPaired = "mark 1 is not one press followed by one release";
    QTest::newRow("not XML") << QByteArray("mark=1 type=key") << notXml;
    QTest::newRow("empty") << QByteArray() << notXml;
    QTest::newRow("truncated") << pair.left(pair.size() - 20) << notXml;
    // Events are numbered from 1 in file order and the first event that breaks a rule is the one
    // reported: only the second item says "up", while the other edits hit both items and so report
    // event 1.
    QTest::newRow("bad direction") << QByteArray(pair).replace("\"up\"", "\"release\"") << notPlayable.arg(2);
    QTest::newRow("bad type") << QByteArray(pair).replace("\"key\"", "\"pedal\"") << notPlayable.arg(1);
    QTest::newRow("mark not a number") << QByteArray(pair).replace("mark=\"1\"", "mark=\"x\"") << notPlayable.arg(1);
    // Pairing is checked per mark: a release before the press, two presses, or two releases all
    // give the same reason for mark 1.
    QTest::newRow("up before down") << QByteArray("<m>" + item(eventOf("1", "0", "4", "A", "up")).toUtf8()
                                                  + item(eventOf("1", "0", "4", "A", "down")).toUtf8() + "</m>")
                                    << notPaired;
    QTest::newRow("pressed twice") << QByteArray("<m>" + item(eventOf("1", "0", "4", "A", "down")).toUtf8()
                                                 + item(eventOf("1", "0", "4", "A", "down")).toUtf8()
                                                 + item(eventOf("1", "0", "4", "A", "up")).toUtf8() + "</m>")
                                   << notPaired;
    QTest::newRow("released twice") << QByteArray(pair).replace(
        "</macro>", item(eventOf("1", "0", "4", "A", "up")).toUtf8().append("</macro>"))
                                    << notPaired;
    QTest::newRow("delay 70000") << QByteArray(pair).replace("delay=\"5\"", "delay=\"70000\"") << notPlayable.arg(1);
    QTest::newRow("negative delay") << QByteArray(pair).replace("delay=\"5\"", "delay=\"-5\"") << notPlayable.arg(1);
    QTest::newRow("mouse code no button") << QByteArray(pair).replace("\"key\"", "\"mouse\"") << notCarried.arg(1);
    // 300 would play as 44 once cut to the slot's byte.
    QTest::newRow("key code 300") << QByteArray(pair).replace("keyCode=\"4\"", "keyCode=\"300\"") << notCarried.arg(1);
    QTest::newRow("key code 256") << QByteArray(pair).replace("keyCode=\"4\"", "keyCode=\"256\"") << notCarried.arg(1);
    QTest::newRow("key code -2") << QByteArray(pair).replace("keyCode=\"4\"", "keyCode=\"-2\"") << notCarried.arg(1);
    QTest::newRow("key code missing") << QByteArray(pair).replace("keyCode=\"4\"", "") << notCarried.arg(1);
    // 31 presses make 62 events and one more press makes 63; the count is what gets reported, even
    // though mark 99 is also left unpaired.
    QTest::newRow("63 events") << pressesFile(31).replace(
        "</macro>", item(eventOf("99", "0", "4", "A", "down")).toUtf8().append("</macro>"))
                               << "the file holds more than 62 events";
    QTest::newRow("64 events") << pressesFile(32) << "the file holds more than 62 events";
    // 64 bytes is more than codeName can store; where fillEvent would cut the text, the reader
    // refuses the file.
    QTest::newRow("over-long name") << QByteArray(pair).replace("codeName=\"A\"",
                                                                "codeName=\"" + QByteArray(64, 'n') + "\"")
                                    << "event 1 has a value longer than its field";
    // The value is still the number 4, but its text is too long, so the file is refused for length
    // rather than for its value.
    QTest::newRow("over-long key code") << QByteArray(pair).replace("keyCode=\"4\"", "keyCode=\"0000000000000004\"")
                                        << "event 1 has a value longer than its field";
    // Blanks beyond what 62 events with every byte escaped could take.
    QTest::newRow("larger than a macro file can be") << QByteArray(pair).replace(
        "</Parameters>", QByteArray(int(MacroTransferFile::maxFileBytes), ' ') + "</Parameters>")
                                                     << "the file is larger than a macro file can be";
}

void tst_MacroTransferFile::badFilesAreRefusedWhole()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString path = writeText("bad.xml", text);
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(path);
    QVERIFY(!read.ok);
    QCOMPARE(read.reason, reason);
    // Every refusal's log text names the file's path.
    QVERIFY2(read.logText.contains(path), qPrintable(read.logText));
}

void tst_MacroTransferFile::unreadableFilesAreRefusedUnread_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("logStart");
    QTest::newRow("missing") << "missing.xml"
                             << "the file cannot be opened"
                             << "Error: cannot open file ";
    // A device claims no size and never ends: only the bound stops the read.
    QTest::newRow("endless") << "/dev/zero"
                             << "the file is larger than a macro file can be"
                             << "[DMacroPage] macro file not imported: /dev/zero";
}

void tst_MacroTransferFile::unreadableFilesAreRefusedUnread()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, logStart);
    // Relative names are resolved inside the test folder, while the absolute /dev/zero is left as
    // it is.
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(QDir(m_folder->path()).absoluteFilePath(path));
    QVERIFY(!read.ok);
    QCOMPARE(read.reason, reason);
    // The opening of the log text tells an open failure apart from an import refusal.
    QVERIFY2(read.logText.startsWith(logStart), qPrintable(read.logText));
}

void tst_MacroTransferFile::unpairedEventsAreLeftOutAndMissingAttributesAreEmpty()
{
    // Mark 2 is held at Stop, mark 3 released without a press; mark 1 has no delay and no name.
    const QString path = writeText("held.xml", "<x><e mark=\"1\" type=\"key\" keyCode=\"4\" operateExplain=\"down\"/>"
                                               "<e mark=\"2\" delay=\"3\" type=\"key\" keyCode=\"5\" codeName=\"B\" "
                                               "operateExplain=\"down\"/>"
                                               "<e mark=\"3\" type=\"mouse\" keyCode=\"514\" operateExplain=\"up\"/>"
                                               "<e mark=\"1\" type=\"key\" keyCode=\"4\" operateExplain=\"up\"/></x>");
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.reason));
    // The marks left unpaired are listed in the order they first appear, and the read still
    // succeeds.
    QCOMPARE(read.unpairedMarks, QStringList({"2", "3"}));
    QCOMPARE(read.events.size(), 2);
    for (const MacroEventFields &event : read.events) {
        QCOMPARE(event.mark, QString("1"));
        // A missing attribute reads as a null QString rather than making the file an error.
        QCOMPARE(event.delay, QString());
        QCOMPARE(event.codeName, QString());
    }
    QCOMPARE(read.events.at(1).operateExplain, QString("up"));
}

void tst_MacroTransferFile::sixtyTwoEventsAreTaken()
{
    const MacroTransferFile::ReadResult read = MacroTransferFile::read(writeText("full.xml", pressesFile(31)));
    QVERIFY2(read.ok, qPrintable(read.reason));
    // 62 events is the upper bound, and a file of exactly that size is accepted.
    QCOMPARE(read.events.size(), 62);
}

void tst_MacroTransferFile::importIndexTakesAFreeOne_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("index");
    QTest::newRow("none") << QStringList() << 1;
    // Unlike firstFreeIndex, the result depends on the order of the list: 1, 2, 5 gives 6 although
    // 3 is free, while 1, 5, 2 gives 3.
    QTest::newRow("1, 2, 5") << QStringList({"1", "2", "5"}) << 6;
    QTest::newRow("1, 5, 2") << QStringList({"1", "5", "2"}) << 3;
    QTest::newRow("1, 3, 4, 2") << QStringList({"1", "3", "4", "2"}) << 5;
}

void tst_MacroTransferFile::importIndexTakesAFreeOne()
{
    QFETCH(QStringList, listed);
    MacroNode nodes;
    for (const QString &index : listed)
        nodes.push_back({index.toStdString(), "m"});
    // QTEST compares the result with the "index" column of the current row.
    QTEST(MacroTransferFile::importIndex(nodes), "index");
}

void tst_MacroTransferFile::macroNameIsTheFileNameToItsFirstDot()
{
    // The name runs from the start of the file name to its first dot: "My.Macro.xml" gives "My", a
    // file name that starts with a dot gives an empty name, and a dot in a folder name does not
    // count.
    QCOMPARE(MacroTransferFile::macroNameOf("/home/u/My.Macro.xml"), QString("My"));
    QCOMPARE(MacroTransferFile::macroNameOf("/home/u/.xml"), QString());
    QCOMPARE(MacroTransferFile::macroNameOf("/home/u.d/plain"), QString("plain"));
}

QTEST_MAIN(tst_MacroTransferFile)
#include "tst_MacroTransferFile.moc"
