#include "ui/macro/MacroTransferFile.h"

#include "sdk/store/XmlFields.h"
#include "ui/mainwidget/devicePage/download/OnboardMacroImage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MacroTransferFile {

namespace {

constexpr int WideField = 63;
constexpr int NarrowField = 15;

// The largest escape a writer uses for one byte of a value ("&quot;").
constexpr qint64 EscapedByte = 6;
// An attribute: its name, "=", quotes and a blank, and a value of a wide field, every byte escaped.
constexpr qint64 AttributeBytes = 32 + EscapedByte * WideField;
// An event element: its name and indentation, and six attributes.
constexpr qint64 EventBytes = 64 + 6 * AttributeBytes;
// The declaration, the root and macro elements with the macro's name, comments and line ends.
constexpr qint64 EnvelopeBytes = 64 * 1024;

bool isDecimal(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && !text.contains(QLatin1Char('+')) && !text.trimmed().isEmpty() && text == text.trimmed() && value >= low
           && value <= high;
}

bool isMouseCode(int code)
{
    return code == 513 || code == 514 || code == 516 || code == 517 || code == 519 || code == 520;
}

// A refusal: what the user is told and what the log keeps.
struct Fault
{
    QString reason;
    QString detail;
};

// Why an event cannot be stored or played as it is; an empty reason when it can.
Fault eventFault(const MacroEventFields &event, int number)
{
    const auto fits = [](const QString &text, int bytes) { return text.toUtf8().size() <= bytes; };
    if (!fits(event.mark, WideField) || !fits(event.codeName, WideField) || !fits(event.operateExplain, WideField)
        || !fits(event.delay, NarrowField) || !fits(event.type, NarrowField) || !fits(event.keyCode, NarrowField))
        return {QObject::tr("event %1 has a value longer than its field").arg(number),
                QStringLiteral("a value longer than its field")};
    const auto notPlayable = [number](const QString &detail) {
        return Fault{QObject::tr("event %1 is not a key or mouse event the keyboard can play").arg(number), detail};
    };
    if (!isDecimal(event.mark, 0, 0x7FFFFFFF))
        return notPlayable(QStringLiteral("mark \"%1\" is not a number").arg(event.mark));
    // A missing delay is empty and plays as none.
    if (!event.delay.isEmpty() && !isDecimal(event.delay, 0, 65535))
        return notPlayable(QStringLiteral("delay \"%1\" is not 0 to 65535").arg(event.delay));
    if (event.type != QLatin1String("key") && event.type != QLatin1String("mouse"))
        return notPlayable(QStringLiteral("type \"%1\" is neither key nor mouse").arg(event.type));
    if (event.operateExplain != QLatin1String("down") && event.operateExplain != QLatin1String("up"))
        return notPlayable(QStringLiteral("direction \"%1\" is neither down nor up").arg(event.operateExplain));
    const bool mouse = event.type == QLatin1String("mouse");
    const qint64 code = event.keyCode.toLongLong();
    // -1 is what the recorder stores for a key it has no code for; a file it exported keeps it.
    const bool carried = isDecimal(event.keyCode, -0x80000000LL, 0x7FFFFFFF)
                         && (mouse ? isMouseCode(int(code)) : (code == -1 || xmlstore::isByteValue(code)));
    if (!carried)
        return {QObject::tr("event %1 has a key code the keyboard cannot carry").arg(number),
                QStringLiteral("%1 code \"%2\" is not one a slot carries").arg(event.type, event.keyCode)};
    return {};
}

// Each mark is one press followed later by one release. A mark with only one of them is listed in
// unpaired; a mark pressed or released twice, or released before its press, is a fault.
Fault pairingFault(const QList<MacroEventFields> &events, QStringList *unpaired)
{
    QSet<QString> downs;
    QSet<QString> ups;
    for (const MacroEventFields &event : events) {
        const bool down = event.operateExplain == QLatin1String("down");
        QSet<QString> &same = down ? downs : ups;
        if (same.contains(event.mark) || (down && ups.contains(event.mark)))
            return {
                QObject::tr("mark %1 is not one press followed by one release").arg(event.mark),
                QStringLiteral("mark %1 pressed twice, released twice or released before its press").arg(event.mark)};
        same.insert(event.mark);
    }
    for (const MacroEventFields &event : events) {
        if (downs.contains(event.mark) != ups.contains(event.mark))
            unpaired->append(event.mark);
    }
    return {};
}

QString safeFileName(QString name)
{
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0))
            c = QLatin1Char('_');
    }
    name.replace(QLatin1String(".."), QLatin1String("__"));
    return name;
}

} // namespace

QString exportPath(const QString &folder, const QString &macroName)
{
    return QString("%1/%2.xml").arg(folder, safeFileName(macroName));
}

bool write(const QString &path, const QString &macroIndex, const QString &macroName,
           const std::list<MacroEvent> &events, QString *error)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setCodec("utf-8");
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Parameters");
    writer.writeAttribute("profileIndex", "1");
    writer.writeStartElement("macro");
    writer.writeAttribute("index", macroIndex);
    writer.writeAttribute("name", macroName);
    for (const MacroEvent &event : events) {
        const MacroEventFields fields = MacroRecords::eventFields(event);
        writer.writeEmptyElement("item");
        writer.writeAttribute("mark", fields.mark);
        writer.writeAttribute("delay", fields.delay);
        writer.writeAttribute("type", fields.type);
        writer.writeAttribute("keyCode", fields.keyCode);
        writer.writeAttribute("codeName", fields.codeName);
        writer.writeAttribute("operateExplain", fields.operateExplain);
    }
    writer.writeEndDocument();
    if (writer.hasError()) {
        *error = QStringLiteral("cannot write the XML text");
        return false;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A write cut short (a full disk, a size limit) may still be taken as done: the size tells.
    if (file.write(text) != text.size() || !file.flush() || file.size() != text.size()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the file was cut short");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

const qint64 maxFileBytes = EnvelopeBytes + OnboardMacroImage::maxEvents * EventBytes;

ReadResult read(const QString &path)
{
    ReadResult result;
    const auto refuse = [&](const QString &reason, const QString &logText) {
        result.reason = reason;
        result.logText = logText;
        return result;
    };
    const QString notImported = QStringLiteral("[DMacroPage] macro file not imported: %1 %2");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QObject::tr("the file cannot be opened"),
                      QStringLiteral("Error: cannot open file %1: %2").arg(path, file.errorString()));
    // Read at most one byte past the bound: the size a file claims (none for a device) is not trusted.
    const QByteArray text = file.read(maxFileBytes + 1);
    if (text.size() > maxFileBytes)
        return refuse(QObject::tr("the file is larger than a macro file can be"),
                      notImported.arg(path, QStringLiteral("larger than %1 bytes").arg(maxFileBytes)));

    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute("mark") || !attributes.hasAttribute("type"))
            continue;
        MacroEventFields event;
        event.mark = attributes.value("mark").toString();
        event.delay = attributes.value("delay").toString();
        event.type = attributes.value("type").toString();
        event.keyCode = attributes.value("keyCode").toString();
        event.codeName = attributes.value("codeName").toString();
        event.operateExplain = attributes.value("operateExplain").toString();
        const int number = result.events.size() + 1;
        if (number > OnboardMacroImage::maxEvents)
            return refuse(
                QObject::tr("the file holds more than %1 events").arg(OnboardMacroImage::maxEvents),
                notImported.arg(path, QStringLiteral("more than %1 events").arg(OnboardMacroImage::maxEvents)));
        const Fault fault = eventFault(event, number);
        if (!fault.reason.isEmpty())
            return refuse(
                fault.reason,
                notImported.arg(path, QStringLiteral("event %1: %2").arg(QString::number(number), fault.detail)));
        result.events.append(event);
    }
    if (reader.hasError())
        return refuse(QObject::tr("the file is not well-formed XML"),
                      QStringLiteral("error: %1 %2 at line %3, column %4")
                          .arg(reader.errorString(), path, QString::number(reader.lineNumber()),
                               QString::number(reader.columnNumber())));
    const Fault fault = pairingFault(result.events, &result.unpairedMarks);
    if (!fault.reason.isEmpty())
        return refuse(fault.reason, notImported.arg(path, fault.detail));
    for (int i = result.events.size() - 1; i >= 0; --i) {
        if (result.unpairedMarks.contains(result.events.at(i).mark))
            result.events.removeAt(i);
    }
    result.ok = true;
    return result;
}

QString macroNameOf(const QString &filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

int importIndex(const MacroNode &nodes)
{
    if (nodes.empty())
        return 1;
    QSet<int> used;
    for (const auto &node : nodes)
        used.insert(QString::fromStdString(node.first).toInt());
    int index = QString::fromStdString(nodes.back().first).toInt() + 1;
    while (used.contains(index))
        ++index;
    return index;
}

} // namespace MacroTransferFile
