/*
 * Runs the real main window inside the private home. The constructor prepares the home before any
 * window exists. start then launches kbdsim with one keyboard, builds and shows the window, and
 * waits until that keyboard is current.
 */
#include "bench/BenchWindow.h"

#include "bench/BenchHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QTest>

#include <cstdio>

BenchWindow::BenchWindow()
{
    prepareBenchHome(m_home);
}

BenchWindow::~BenchWindow() = default;

DDevicePage *BenchWindow::page() const
{
    // Null until start has created the window.
    return m_window ? m_window->devicePage() : nullptr;
}

bool BenchWindow::start(const QString &model)
{
    if (!startBenchSim(m_home, m_sim, model, &m_id))
        return false;
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    DDevicePage *devicePage = page();
    // Processes events while it polls, up to 30 s, until there is a current device item and a key
    // view.
    if (!QTest::qWaitFor([&] { return devicePage->getCurrentDeviceItem() && devicePage->getKeyView(); }, 30000)) {
        std::fprintf(stderr, "the keyboard did not become current\n");
        return false;
    }
    return true;
}
