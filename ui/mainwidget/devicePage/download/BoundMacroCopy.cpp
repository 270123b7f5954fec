/*
 * Keeps a copy of a macro's events inside a profile, under a node named after the macro. make()
 * reads the events from the macro file first and only then replaces the old copy in one batch.
 * renew() remakes the copy only for macros the profile uses. remove() deletes the node.
 */
#include "ui/mainwidget/devicePage/download/BoundMacroCopy.h"

#include "sdk/store/VorlanXml.h"

#include <QDebug>

#include <list>

namespace {

QByteArray nodeName(const QString &macroIndex)
{
    // For example, macro index "3" gives the node name "Macro3", in local 8-bit encoding.
    return QString("Macro%1").arg(macroIndex).toLocal8Bit();
}

} // namespace

bool BoundMacroCopy::make(const QString &profileXmlPath, int profileIndex, const QString &macroIndex,
                          const QString &macroXmlPath)
{
    const QByteArray path = profileXmlPath.toLocal8Bit();
    const QByteArray profile = QByteArray::number(profileIndex);
    const QByteArray macro = macroIndex.toLocal8Bit();

    // Read before removing the old copy, so a macro file that cannot be read costs nothing.
    std::list<MacroEvent> events;
    if (!CVorlanXML_SelectAllKeyOrMouseEvent(macroXmlPath.toLocal8Bit().constData(), macro.constData(), &events)) {
        qDebug() << "Bound macro copy: macro" << macroIndex << "cannot be read from" << macroXmlPath
                 << "; the profile keeps its copy";
        return false;
    }
    const QByteArray node = nodeName(macroIndex);
    // The old copy goes only together with the new one coming.
    VorlanXmlBatch batch;
    CVorlanXML_DeleteProFileBindMacroNode(path.constData(), profile.constData(), macro.constData(), node.constData());
    // The result rests only on the add and the commit; the commit runs only when the add
    // succeeded.
    const bool made = CVorlanXML_AddProFileBindMacroItem(path.constData(), profile.constData(), events,
                                                         macro.constData(), node.constData())
                      && batch.commit();
    if (!made)
        qDebug() << "Bound macro copy: macro" << macroIndex << "not stored in" << profileXmlPath
                 << "; the profile keeps its copy";
    return made;
}

bool BoundMacroCopy::isUsed(const QString &profileXmlPath, int profileIndex, const QString &macroIndex)
{
    // The store's count for this profile and macro; a count of zero or less means unused.
    return CVorlanXML_GetProFileValueNum(profileXmlPath.toLocal8Bit().constData(),
                                         QByteArray::number(profileIndex).constData(), "1",
                                         macroIndex.toLocal8Bit().constData())
           > 0;
}

bool BoundMacroCopy::renew(const QString &profileXmlPath, int profileIndex, const QString &macroIndex,
                           const QString &macroXmlPath)
{
    // False both when the macro is unused and when the copy fails; callers cannot tell the two
    // apart.
    return isUsed(profileXmlPath, profileIndex, macroIndex)
           && make(profileXmlPath, profileIndex, macroIndex, macroXmlPath);
}

bool BoundMacroCopy::remove(const QString &profileXmlPath, int profileIndex, int macroIndex)
{
    const QString macro = QString::number(macroIndex);
    // The index is digits only, so Latin-1 gives the same bytes as the local 8-bit text make()
    // uses. This delete runs outside any batch.
    return CVorlanXML_DeleteProFileBindMacroNode(profileXmlPath.toLocal8Bit().constData(),
                                                 QByteArray::number(profileIndex).constData(),
                                                 macro.toLatin1().constData(), nodeName(macro).constData());
}
