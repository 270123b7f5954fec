#include "tests/support/StallProbe.h"

StallProbe::StallProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::tick);
}

void StallProbe::start()
{
    m_longestGapMs = 0;
    m_longestGapStartMs = 0;
    m_sinceStart.start();
    m_sinceTick.start();
    m_timer.start();
}

void StallProbe::stop()
{
    // A stall that is still going on when the probe stops counts too.
    tick();
    m_timer.stop();
}

void StallProbe::tick()
{
    const qint64 gap = m_sinceTick.restart();
    if (gap > m_longestGapMs) {
        m_longestGapMs = gap;
        m_longestGapStartMs = m_sinceStart.elapsed() - gap;
    }
}
