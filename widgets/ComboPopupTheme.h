#pragma once

class QComboBox;
struct ThemeColorInfo;

// The drop-down list of a combo box in the theme's field colours, like the profile list: readable
// rows of one height, highlighted in the checked colour, and a list short enough to stay on the
// screen the combo box is on.
namespace ComboPopupTheme {

void apply(QComboBox *combo, const ThemeColorInfo &theme);

// Rows that fit between the top and the bottom of an area of that height, at most ten.
int visibleRowsFor(int availableHeight, int rowHeight);

} // namespace ComboPopupTheme
