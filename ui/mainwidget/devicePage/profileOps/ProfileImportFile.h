#pragma once

#include <QString>
#include <QtGlobal>

// A file chosen for a profile import, checked before the store parses it: one larger than any
// profile file the program writes, or holding more profiles than a profile file can, is refused
// unread, so a huge file costs neither minutes nor memory.
namespace ProfileImportFile {

// The largest profile file the program can write (see the .cpp).
extern const qint64 maxBytes;

// Why the file is refused, for the log; empty when the store may read it (the store still refuses
// what it cannot parse).
QString refusal(const QString &path);

} // namespace ProfileImportFile
