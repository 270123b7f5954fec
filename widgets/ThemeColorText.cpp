/*
 * Reads comma-separated theme colour text as an opaque QColor or as a style-sheet colour string,
 * and picks near-black or white text for a background by comparing contrast ratios. The
 * one-argument themeCssColor hands four-part text to the two-argument form, which keeps the first
 * three parts and writes its own alpha.
 */
#include "widgets/ThemeColorText.h"

#include <QStringList>

#include <cmath>

QColor opaqueThemeColor(const QString &themeText)
{
    const QStringList parts = themeText.split(QLatin1Char(','));
    int rgb[3] = {0, 0, 0};
    // Only the first three parts are read and each is clamped, so "10, 300" gives (10, 255, 0) and
    // a fourth part is ignored.
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = qBound(0, parts[i].trimmed().toInt(), 255);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

QString themeCssColor(const QString &themeText)
{
    const QStringList parts = themeText.split(QLatin1Char(','));
    // Any count other than four is placed unchanged inside rgb(), so "10,20,30" gives
    // "rgb(10,20,30)".
    if (parts.size() != 4)
        return QStringLiteral("rgb(%1)").arg(themeText);
    return themeCssColor(themeText, parts[3].trimmed().toInt());
}

QString themeCssColor(const QString &themeText, int alpha)
{
    const QStringList parts = themeText.split(QLatin1Char(','));
    const QString rgb = parts.mid(0, 3).join(QLatin1Char(','));
    // The style-sheet parser reads an alpha of 0 or 1 as a fraction (1 = opaque); the theme's alpha
    // counts to 255, so a nearly clear "1" is written as its fraction.
    if (alpha <= 1)
        return QStringLiteral("rgba(%1,%2)").arg(rgb, QString::number(qMax(alpha, 0) / 255.0, 'f', 4));
    // Alphas above 255 are capped, and alpha 128 on "10,20,30" gives "rgba(10,20,30,128)".
    return QStringLiteral("rgba(%1,%2)").arg(rgb).arg(qMin(alpha, 255));
}

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 added to each side keeps the ratio finite for black: white against black gives (1 +
    // 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColor(const QColor &background)
{
    const QColor dark(20, 20, 20);
    const QColor light(255, 255, 255);
    // On a tie the dark colour is chosen.
    return contrastRatio(background, dark) >= contrastRatio(background, light) ? dark : light;
}
