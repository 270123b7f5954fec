/*
 * Its run passes periodMs (30 ms) to the LightTickerThread base's runFixedPeriod, and its emitTick
 * override emits sigDviceUpdateAllKeyColorSendKeyboardHid.
 */
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"

sendLightUpdataThread::sendLightUpdataThread(QObject *parent)
    : LightTickerThread(parent)
{
}

void sendLightUpdataThread::run()
{
    runFixedPeriod(std::chrono::milliseconds(periodMs));
}

void sendLightUpdataThread::emitTick()
{
    emit sigDviceUpdateAllKeyColorSendKeyboardHid();
}
