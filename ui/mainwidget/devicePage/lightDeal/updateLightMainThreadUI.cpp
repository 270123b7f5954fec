/*
 * Its run passes periodMs (30 ms) to the LightTickerThread base's runFixedPeriod, and its emitTick
 * override emits sigDviceUpdateAllKeyColorUI for the preview.
 */
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadUI.h"

updateLightMainThreadUI::updateLightMainThreadUI(QObject *parent)
    : LightTickerThread(parent)
{
}

void updateLightMainThreadUI::run()
{
    runFixedPeriod(std::chrono::milliseconds(periodMs));
}

void updateLightMainThreadUI::emitTick()
{
    emit sigDviceUpdateAllKeyColorUI();
}
