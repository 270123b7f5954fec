#pragma once

#include <QString>

// The text a button draws: "&&" is one '&', a single '&' marks the next letter and is not drawn.
inline QString drawnButtonText(const QString &text)
{
    QString drawn;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            drawn += text.at(i);
        else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            drawn += text.at(++i);
    }
    return drawn;
}
