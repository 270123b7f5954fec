#include "bench/BenchWindow.h"

#include "app/DDataManager.h"
#include "resources/VorlanResources.h"
#include "tests/support/SeenAppVersion.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QTest>

#include <cstdio>

void prepareBenchHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
    initVorlanResources();
    // The upgrade window of a first start would cover the picture and run its marquee.
    markAppVersionSeen();
    DDataManager::instance()->loadTheme(0);
}

BenchWindow::BenchWindow()
{
    prepareBenchHome(m_home.path());
}

BenchWindow::~BenchWindow() = default;

DDevicePage *BenchWindow::page() const
{
    return m_window ? m_window->devicePage() : nullptr;
}

bool BenchWindow::start(const QString &model)
{
    if (!m_sim.start(m_home.path() + "/sim")) {
        std::fprintf(stderr, "kbdsim did not start\n");
        return false;
    }
    if (m_sim.plug(model, &m_id).isEmpty()) {
        std::fprintf(stderr, "cannot plug the keyboard\n");
        return false;
    }
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    DDevicePage *devicePage = page();
    if (!QTest::qWaitFor([&] { return devicePage->getCurrentDeviceItem() && devicePage->getKeyView(); }, 30000)) {
        std::fprintf(stderr, "the keyboard did not become current\n");
        return false;
    }
    return true;
}
