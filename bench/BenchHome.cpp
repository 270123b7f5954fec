/*
 * Points HOME and the XDG config and data folders into a temporary directory. Then it registers
 * the resources, marks the version as seen and loads the default theme. startBenchSim starts
 * kbdsim in a folder of that home and plugs one keyboard of the given model, returning false with
 * a reason printed to stderr on failure. startBenchHome runs both in that order.
 */
#include "bench/BenchHome.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/KbdsimProcess.h"
#include "tests/support/SeenAppVersion.h"

#include <QTemporaryDir>

#include <cstdio>

void prepareBenchHome(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    initVorlanResources();
    markAppVersionSeen();
    // Likely the first use of DDataManager here. It resolves its AppDataLocation when constructed,
    // so it must come after the environment changes above to land inside the temporary home.
    DDataManager::instance()->loadTheme(0);
}

bool startBenchSim(const QTemporaryDir &home, KbdsimProcess &sim, const QString &model, int *id)
{
    if (!sim.start(home.path() + "/sim")) {
        std::fprintf(stderr, "kbdsim did not start\n");
        return false;
    }
    // An empty result from plug is taken as failure.
    if (sim.plug(model, id).isEmpty()) {
        std::fprintf(stderr, "cannot plug the keyboard\n");
        return false;
    }
    return true;
}

bool startBenchHome(const QTemporaryDir &home, KbdsimProcess &sim, const QString &model, int *id)
{
    prepareBenchHome(home);
    return startBenchSim(home, sim, model, id);
}
