/*
 * Builds a LightPeriodTicker on LightTickRule::sideClockModulus with 15 as its second argument;
 * run hands control to runPeriodic, and emitTick emits the side light's
 * sigDviceUpdateAllKeyColorSide.
 */
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadSide.h"

#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"

updateLightMainThreadSide::updateLightMainThreadSide(QObject *parent)
    : LightPeriodTicker(LightTickRule::sideClockModulus, 15, parent)
{
}

void updateLightMainThreadSide::run()
{
    runPeriodic();
}

void updateLightMainThreadSide::emitTick()
{
    emit sigDviceUpdateAllKeyColorSide();
}
