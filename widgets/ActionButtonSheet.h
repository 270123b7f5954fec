#pragma once

#include <QString>

struct ThemeColorInfo;

// The sheet of a page's action buttons: a 2px border on the page background, text and, hovered or
// pressed, the border in the checked colour.
QString actionButtonSheet(const ThemeColorInfo &theme);
