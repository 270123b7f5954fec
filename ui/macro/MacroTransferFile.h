#pragma once

#include "sdk/store/VorlanXmlRecords.h"
#include "ui/macro/MacroRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <list>

// The file a single macro is exported to and imported from: a Parameters root holding one macro
// element with one item per event, the event's six texts as attributes.
namespace MacroTransferFile {

// "<folder>/<name>.xml", with the name made a plain file name (no separators, no NUL, no "..")
// so that nothing is written outside the folder.
QString exportPath(const QString &folder, const QString &macroName);

// Writes the whole file or nothing: an old file of that name stays when the write fails.
bool write(const QString &path, const QString &macroIndex, const QString &macroName,
           const std::list<MacroEvent> &events, QString *error);

// The largest file a macro can come in (see the .cpp); a larger one is refused unread.
extern const qint64 maxFileBytes;

struct ReadResult
{
    bool ok = false;
    // Why the file was refused, as the user is told (translated).
    QString reason;
    // The log's line about the refusal, path included.
    QString logText;
    QList<MacroEventFields> events;
    // Marks whose press or release the file lacks: their one event is left out of events.
    QStringList unpairedMarks;
};

// Every element with both a mark and a type attribute, at any depth, is one event; a missing
// attribute is empty. The whole file is checked: it is refused when it cannot be read, is larger
// than maxFileBytes, is not well-formed, holds more events than a keyboard slot, or holds an event
// that cannot be stored or played as it is (a value longer than its field, a kind, direction, delay
// or code a slot does not carry, a mark pressed or released twice or released before its press).
ReadResult read(const QString &path);

// The name a file gives its macro: the file name up to its first ".".
QString macroNameOf(const QString &filePath);

// The last listed macro's index plus one when that is free, else the next free one after it.
int importIndex(const MacroNode &nodes);

} // namespace MacroTransferFile
