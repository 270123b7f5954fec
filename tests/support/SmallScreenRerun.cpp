/*
 * Lets a test run itself on an X screen of a chosen size. The outer process starts the same
 * executable again under xvfb-run and openbox, with the nested mark and QT_SCALE_FACTOR set.
 * Seeing the mark, the nested run returns -1, so its main goes on with the test.
 */
#include "tests/support/SmallScreenRerun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

int rerunOnScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox, const QSize &screen,
                  const char *scaleFactor)
{
    // Any non-empty value marks the nested run.
    if (!qEnvironmentVariableIsEmpty(nestedMark))
        return -1;
    // The application object provides applicationFilePath and arguments below.
    QCoreApplication app(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(nestedMark, "1");
    environment.insert("QT_SCALE_FACTOR", scaleFactor);
    // A server whose display number a neighbour's start took leaves openbox nothing to reach: the
    // test has not run then, so it is started again on a new server.
    QTemporaryDir scratch;
    const QString wmFailed = scratch.filePath("wm-failed");
    environment.insert("VORLAN_WM_FAILED", wmFailed);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Removing the file stops a file left by an earlier attempt from counting.
        QFile::remove(wmFailed);
        QProcess nested;
        nested.setProcessEnvironment(environment);
        nested.setProcessChannelMode(QProcess::ForwardedChannels);
        // -a picks a free display number; a 1366x768 screen becomes "-screen 0 1366x768x24".
        nested.start("xvfb-run",
                     QStringList{"-a", "-s", QString("-screen 0 %1x%2x24").arg(screen.width()).arg(screen.height()),
                                 withOpenbox, QCoreApplication::applicationFilePath()}
                         + QCoreApplication::arguments().mid(1));
        // A crash or a failed wait counts as failure and is not retried.
        if (!nested.waitForFinished(-1) || nested.exitStatus() != QProcess::NormalExit)
            return 1;
        if (!QFile::exists(wmFailed))
            return nested.exitCode();
    }
    // All three attempts left the window-manager failure file.
    return 1;
}

int rerunOnSmallScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox)
{
    return rerunOnScreen(argc, argv, nestedMark, withOpenbox, QSize(1366, 768), "1.5");
}
