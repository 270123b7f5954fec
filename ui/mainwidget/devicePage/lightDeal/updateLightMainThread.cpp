/*
 * Builds a LightPeriodTicker on LightTickRule::keyClockModulus with 12 as its second argument; run
 * hands control to runPeriodic, and emitTick emits sigDviceUpdateAllKeyColor.
 */
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThread.h"

#include "ui/mainwidget/devicePage/lightDeal/LightTickRule.h"

updateLightMainThread::updateLightMainThread(QObject *parent)
    : LightPeriodTicker(LightTickRule::keyClockModulus, 12, parent)
{
}

void updateLightMainThread::run()
{
    runPeriodic();
}

void updateLightMainThread::emitTick()
{
    emit sigDviceUpdateAllKeyColor();
}
