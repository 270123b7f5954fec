/*
 * When a requested family is not installed, registers the first installed CJK family from a fixed
 * list as its Qt substitute. Text that asks for the missing family then draws in that CJK font. If
 * none of the list is installed, it only writes a debug line.
 */
#include "app/FontSubstitution.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>

QString cjkSubstituteFamily(const QStringList &installedFamilies)
{
    static const char *const candidates[] = {
        "WenQuanYi Micro Hei",
        "Noto Sans CJK SC",
        "Source Han Sans SC",
        "Droid Sans Fallback",
    };
    // Tried in the list's order, matched case-insensitively; the first installed one wins.
    for (const char *candidate : candidates) {
        const QString family = QString::fromLatin1(candidate);
        if (installedFamilies.contains(family, Qt::CaseInsensitive))
            return family;
    }
    // An empty result means no candidate is installed.
    return QString();
}

void registerFontSubstitution(const QString &family)
{
    const QStringList installed = QFontDatabase().families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return;
    const QString substitute = cjkSubstituteFamily(installed);
    if (substitute.isEmpty()) {
        qDebug().noquote() << "No CJK font installed to stand in for" << family;
        return;
    }
    QFont::insertSubstitution(family, substitute);
}
