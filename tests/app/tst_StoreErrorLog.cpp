/*
 * Checks that a failed store write stays silent until installStoreErrorLog() is called, and that
 * afterwards exactly one daily-log line names the call, the path and the reason. cleanup() clears
 * the reporter after each test so the installed hook does not carry into later tests.
 */
#include "app/StoreErrorLog.h"

#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_StoreErrorLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CVorlanXML_SetErrorReporter(nullptr); }
    void failedWriteReachesTheDailyLog();
};

void tst_StoreErrorLog::failedWriteReachesTheDailyLog()
{
    QTemporaryDir dir;
    // No folder to write the temporary file in: the store's write fails, whoever runs the test.
    const QByteArray path = QFile::encodeName(dir.filePath("missing/profile.xml"));
    DailyLogCapture log;
    CVorlanXML_CreateXMLFile(path.constData());
    // The write fails here too; it must leave no trace in the daily log before installation.
    QVERIFY(log.messages().isEmpty());

    installStoreErrorLog();
    QVERIFY(!CVorlanXML_CreateXMLFile(path.constData()));
    const QStringList lines = log.messages();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("vorlanSdk CVorlanXML_CreateXMLFile [" + QFile::decodeName(path)
                                      + "]: cannot create a temporary file"),
             qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(tst_StoreErrorLog)
#include "tst_StoreErrorLog.moc"
