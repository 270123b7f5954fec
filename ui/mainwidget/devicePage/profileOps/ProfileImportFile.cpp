#include "ui/mainwidget/devicePage/profileOps/ProfileImportFile.h"

#include "ui/mainwidget/devicePage/download/OnboardMacroImage.h"
#include "ui/mainwidget/devicePage/profileOps/ProfileRules.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace ProfileImportFile {

namespace {

// The longest a writer makes one character of an attribute value ("&quot;").
constexpr qint64 EscapedUnit = 6;
// The largest key matrix of the model catalogue: one key entry per key.
constexpr qint64 MaxKeys = 6 * 22;
// A key entry: its attributes, and a value of the key-text page's 5000 characters.
constexpr qint64 KeyEntryBytes = 512 + 5000 * EscapedUnit;
// A macro event: six attributes of at most 63 bytes each.
constexpr qint64 EventBytes = 64 + 6 * (32 + 63 * EscapedUnit);
// The copies of the macros bound to the keys, one macro per key at most.
constexpr qint64 BoundMacroBytes = MaxKeys * (256 + OnboardMacroImage::maxEvents * EventBytes);
// Five custom-light sets of every key, the light records of three areas and their modes.
constexpr qint64 LightBytes = 5 * MaxKeys * 512 + 3 * 32 * 1024;
constexpr qint64 ProfileBytes = 4096 + MaxKeys * KeyEntryBytes + BoundMacroBytes + LightBytes;

} // namespace

const qint64 maxBytes = 4096 + ProfileRules::maxProfiles * ProfileBytes;

QString refusal(const QString &path)
{
    if (QFileInfo(path).size() > maxBytes)
        return QStringLiteral("larger than %1 bytes").arg(maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Profiles are the root's children; the scan stops at the first one too many.
    QXmlStreamReader reader(&file);
    int profiles = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("profile") && ++profiles > ProfileRules::maxProfiles)
            return QStringLiteral("more than %1 profiles").arg(ProfileRules::maxProfiles);
        if (reader.name() != QLatin1String("vorlanStore"))
            reader.skipCurrentElement();
        // An endless device reads on; its size told nothing.
        if (reader.characterOffset() > maxBytes)
            return QStringLiteral("larger than %1 bytes").arg(maxBytes);
    }
    return QString();
}

} // namespace ProfileImportFile
