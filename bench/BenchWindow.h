#pragma once

#include "tests/support/KbdsimProcess.h"

#include <QTemporaryDir>

#include <memory>

class DDevicePage;
class DMainWidget;

// The program's main window, shown, in a private home with kbdsim serving one simulated cable
// keyboard that is the current device. For the benches that run the whole window under a display.
class BenchWindow
{
public:
    // Prepares the private home before anything reads it.
    BenchWindow();
    ~BenchWindow();

    // Starts kbdsim, plugs the model and waits until it is current with its picture. Prints why to
    // stderr and returns false when it does not get there.
    bool start(const QString &model);

    KbdsimProcess &sim() { return m_sim; }
    int simId() const { return m_id; }
    DMainWidget *window() const { return m_window.get(); }
    DDevicePage *page() const;

private:
    QTemporaryDir m_home;
    KbdsimProcess m_sim;
    std::unique_ptr<DMainWidget> m_window;
    int m_id = 0;
};
