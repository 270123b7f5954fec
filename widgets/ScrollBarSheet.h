#pragma once

#include <QString>

struct ThemeColorInfo;

// Thin scroll bars in the theme's colours: vertical only, or vertical and horizontal.
QString thinScrollBarSheet(const ThemeColorInfo &theme, bool withHorizontal);
