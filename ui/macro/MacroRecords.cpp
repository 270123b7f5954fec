/*
 * Converts macro events between MacroEventFields, which hold QStrings, and MacroEvent, which holds
 * fixed-size char arrays, in both directions. On the way in, every field is zero-filled and cut to
 * leave room for a terminator, and each cut is logged. codeName is stored as UTF-8, cut with
 * xmlstore::utf8PrefixLength, while the other five fields are stored as Latin-1. fittedCodeName
 * runs the same cut so a caller can see the name as it will be stored. firstFreeIndex and
 * storePath are independent helpers for picking a macro key and for holding a file path in a fixed
 * buffer.
 */
#include "ui/macro/MacroRecords.h"

#include "sdk/store/XmlFields.h"

#include <QDebug>
#include <QSet>

#include <cstring>

namespace {

// Zero-fills the whole field, then copies at most fieldSize - 1 bytes, so the result always ends
// in a zero. For example, a 16-byte field given 20 characters keeps 15 of them, leaves byte 15 as
// zero and logs the cut. fieldSize must be at least 1.
void copyLatin1(char *field, std::size_t fieldSize, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const std::size_t length = qMin<std::size_t>(std::size_t(bytes.size()), fieldSize - 1);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, bytes.constData(), length);
    if (std::size_t(bytes.size()) > length)
        qDebug().noquote() << "Macro event text cut to fit its field:" << text;
}

// Same as copyLatin1, but the length comes from xmlstore::utf8PrefixLength with fieldSize - 1 as
// the limit, rather than from a plain byte cut.
void copyUtf8(char *field, std::size_t fieldSize, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const std::size_t length = xmlstore::utf8PrefixLength(bytes.constData(), std::size_t(bytes.size()), fieldSize - 1);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, bytes.constData(), length);
    if (std::size_t(bytes.size()) > length)
        qDebug().noquote() << "Macro event name cut to fit its field:" << text;
}

QString latin1Field(const char *field, std::size_t fieldSize)
{
    return QString::fromLatin1(xmlstore::fieldText(field, fieldSize).c_str());
}

} // namespace

namespace MacroRecords {

// codeName is the only field encoded as UTF-8; eventFields decodes each field back with the
// matching encoding.
MacroEvent fillEvent(const MacroEventFields &fields)
{
    MacroEvent event;
    copyLatin1(event.mark, sizeof event.mark, fields.mark);
    copyLatin1(event.delay, sizeof event.delay, fields.delay);
    copyLatin1(event.type, sizeof event.type, fields.type);
    copyLatin1(event.keyCode, sizeof event.keyCode, fields.keyCode);
    copyUtf8(event.codeName, sizeof event.codeName, fields.codeName);
    copyLatin1(event.operateExplain, sizeof event.operateExplain, fields.operateExplain);
    return event;
}

// Runs the same cut that fillEvent applies to codeName, and returns the text that will actually be
// stored.
QString fittedCodeName(const QString &codeName)
{
    const QByteArray bytes = codeName.toUtf8();
    const std::size_t length =
        xmlstore::utf8PrefixLength(bytes.constData(), std::size_t(bytes.size()), sizeof(MacroEvent::codeName) - 1);
    return QString::fromUtf8(bytes.constData(), int(length));
}

MacroEventFields eventFields(const MacroEvent &event)
{
    MacroEventFields fields;
    fields.mark = latin1Field(event.mark, sizeof event.mark);
    fields.delay = latin1Field(event.delay, sizeof event.delay);
    fields.type = latin1Field(event.type, sizeof event.type);
    fields.keyCode = latin1Field(event.keyCode, sizeof event.keyCode);
    fields.codeName = QString::fromStdString(xmlstore::fieldText(event.codeName, sizeof event.codeName));
    fields.operateExplain = latin1Field(event.operateExplain, sizeof event.operateExplain);
    return fields;
}

// Keys that are not integers are ignored. The result is the smallest positive integer not yet used
// as a key: keys "1", "2", "4" and "x" give 3, and an empty node gives 1.
int firstFreeIndex(const MacroNode &nodes)
{
    QSet<int> used;
    for (const auto &node : nodes) {
        bool ok = false;
        const int index = QString::fromStdString(node.first).toInt(&ok);
        if (ok)
            used.insert(index);
    }
    int candidate = 1;
    while (used.contains(candidate))
        ++candidate;
    return candidate;
}

// The buffer is cleared first, so after a refusal it holds an empty string. A path needs room for
// its terminator: with an 8-byte buffer, a 7-byte path is stored and an 8-byte path is refused,
// with a log saying "at most 7". A null path returns false without logging.
bool storePath(char *buffer, std::size_t bufferSize, const char *path, const char *owner)
{
    std::memset(buffer, 0, bufferSize);
    if (!path)
        return false;
    const std::size_t length = std::strlen(path);
    if (length >= bufferSize) {
        qDebug().noquote()
            << QString("[%1] macro file path refused: %2 bytes, at most %3").arg(owner).arg(length).arg(bufferSize - 1);
        return false;
    }
    std::memcpy(buffer, path, length);
    return true;
}

} // namespace MacroRecords
