#include "tests/support/NoGlDriverCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// libGL.so.1 and libGLX.so.0 are the vendor-neutral dispatch libraries that Qt Gui links: they load
// no driver by themselves. A driver comes with the xcb GL integration plugins, as a GLX or EGL
// vendor library (libGLX_mesa, libEGL_nvidia, ...) and its DRI module.
bool isGlDriverModule(const QByteArray &path)
{
    return path.contains("xcbglintegrations/") || path.contains("/libGLX_") || path.contains("/libEGL_")
           || path.contains("/dri/") || path.endsWith("_dri.so");
}

void failOnGlDriver()
{
    const QStringList modules = loadedGlDriverModules();
    if (modules.isEmpty())
        return;
    std::fprintf(stderr,
                 "NoGlDriverCheck: this display test loaded a GL driver (%s); display tests run without "
                 "Qt's GL integration, as tests/isolated.sh sets QT_XCB_GL_INTEGRATION=none\n",
                 qPrintable(modules.join(", ")));
    std::fflush(stderr);
    // A driver's own leaks would otherwise decide the test's status at exit.
    std::_Exit(1);
}

// Runs while the application object goes, before Qt unloads its platform plugins.
void installCheck()
{
    qAddPostRoutine(failOnGlDriver);
}

} // namespace

QStringList loadedGlDriverModules()
{
    QStringList modules;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return modules;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int pathAt = line.indexOf('/');
        if (pathAt < 0)
            continue;
        const QByteArray path = line.mid(pathAt).trimmed();
        if (isGlDriverModule(path) && !modules.contains(QString::fromLocal8Bit(path)))
            modules << QString::fromLocal8Bit(path);
    }
    return modules;
}

Q_COREAPP_STARTUP_FUNCTION(installCheck)
