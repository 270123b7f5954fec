/*
 * Pure arithmetic for the light tickers: speed-index period tables and tick decisions on a
 * millisecond clock cut to a modulus. A ticker keeps a mark, asks shouldTick on each poll, and
 * asks untilDue how long to sleep.
 */
#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kTableA[] = {28, 24, 16, 12, 8};
constexpr int kTableB[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

} // namespace

int LightTickRule::clampPeriod(int ms)
{
    return std::clamp(ms, minPeriod, maxPeriod);
}

int LightTickRule::tablePeriod(int speedIndex, bool shortTable)
{
    const int *table = shortTable ? kTableA : kTableB;
    const int size = shortTable ? int(std::size(kTableA)) : int(std::size(kTableB));
    // The index is clamped into the table. With steps 4 and speed index 2 the short table gives 16
    // ms; with 10 steps the long table gives 24; index 15 of the long table gives its last entry,
    // 8.
    return table[std::clamp(speedIndex, 0, size - 1)];
}

int LightTickRule::keyPeriod(int speedIndex, int speedSteps)
{
    return tablePeriod(speedIndex, speedSteps <= 4);
}

int LightTickRule::sidePeriod(int speedIndex, int speedSteps)
{
    return tablePeriod(speedIndex, speedSteps == 4);
}

bool LightTickRule::shouldTick(int64_t epochMs, int64_t modulus, int period, int64_t &mark)
{
    const int64_t t = epochMs % modulus;
    // A wrapped clock (t below the mark) restarts the mark at t, so the next tick waits a full
    // period from there.
    if (t < mark)
        mark = t;
    // A mark of 0 means no tick yet, so the first poll ticks. With mark 1000 and period 16, t 1016
    // ticks and moves the mark to 1016.
    if (t - mark >= period || mark == 0) {
        mark = t;
        return true;
    }
    return false;
}

int64_t LightTickRule::untilDue(int64_t epochMs, int64_t modulus, int period, int64_t mark)
{
    const int64_t t = epochMs % modulus;
    if (mark == 0 || t < mark)
        return 0;
    // With mark 1000 and period 16, t 1010 gives 6; t 1020 is overdue and gives 0.
    return std::max<int64_t>(mark + period - t, 0);
}
