#include "tests/support/SmallScreenRerun.h"

#include <QCoreApplication>
#include <QProcess>

int rerunOnSmallScreen(int argc, char *argv[], const char *nestedMark, const char *withOpenbox)
{
    if (!qEnvironmentVariableIsEmpty(nestedMark))
        return -1;
    QCoreApplication app(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(nestedMark, "1");
    environment.insert("QT_SCALE_FACTOR", "1.5");
    QProcess nested;
    nested.setProcessEnvironment(environment);
    nested.setProcessChannelMode(QProcess::ForwardedChannels);
    nested.start("xvfb-run",
                 QStringList{"-a", "-s", "-screen 0 1366x768x24", withOpenbox, QCoreApplication::applicationFilePath()}
                     + QCoreApplication::arguments().mid(1));
    if (!nested.waitForFinished(-1) || nested.exitStatus() != QProcess::NormalExit)
        return 1;
    return nested.exitCode();
}
