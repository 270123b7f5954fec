/*
 * Sends the store library's error lines into Qt's debug output, decoding them from the local 8-bit
 * encoding.
 */
#include "app/StoreErrorLog.h"

#include "sdk/store/VorlanXml.h"

#include <QDebug>
#include <QString>

namespace {

void logStoreError(const char *line)
{
    // Store paths are local 8-bit.
    qDebug().noquote() << QString::fromLocal8Bit(line);
}

} // namespace

void installStoreErrorLog()
{
    CVorlanXML_SetErrorReporter(&logStoreError);
}
