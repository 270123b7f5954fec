/*
 * Builds Qt style-sheet strings for the key-function pages from the current theme. Text colours
 * are inserted inside rgb(), so they must be comma-separated triples. Device background and border
 * colours go through themeCssColor instead. The multi-argument arg fills all markers in one pass,
 * so text that contains a percent sign is not scanned again.
 */
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"

#include "app/ThemeColorInfo.h"
#include "widgets/ScrollBarSheet.h"
#include "widgets/ThemeColorText.h"

namespace KeyPageSheets {

QString button(const ThemeColorInfo &theme)
{
    // The background stays the same in every state. Hover and pressed only swap the border to the
    // checked colour, and pressed also turns the text that colour.
    return QString("QPushButton{ border-radius: 8px; border: 3px solid %1; background-color: %2; color: "
                   "rgb(%3); }"
                   "QPushButton:hover{ background-color: %2; border: 3px solid rgb(%4); border-radius: 8px; }"
                   "QPushButton:pressed{ color: rgb(%4); background-color: %2; border: 3px solid rgb(%4);"
                   " border-radius: 8px; }")
        .arg(themeCssColor(theme.DeviceBorderColor), themeCssColor(theme.DeviceRightBgColor), theme.TextDefaultColor,
             theme.TextCheckedColor);
}

QString textBox(const ThemeColorInfo &theme)
{
    // The border takes the checked colour on hover and press; the font is fixed at 10pt in the
    // theme's face.
    return QString("QTextEdit{ color: rgb(%1); font: normal 10pt \"%2\"; background-color: %3;"
                   " border: 1px solid %4; border-radius: 4px; }"
                   "QTextEdit:hover,QTextEdit:pressed{ border: 1px solid rgb(%5); }")
        .arg(theme.TextDefaultColor, theme.TextFont, themeCssColor(theme.DeviceRightBgColor),
             themeCssColor(theme.DeviceBorderColor), theme.TextCheckedColor);
}

QString comboBox(const ThemeColorInfo &theme, const QString &selectionColour)
{
    // selectionColour lands inside rgb(), so callers pass an "r, g, b" triple. The arrow shows a
    // different image while the popup is open (:on), and popup rows are 40px high.
    return QString("QComboBox{ background-color: %1; padding-left: 5px; border: 1px solid %2;"
                   " font: normal 10pt \"%3\"; color: rgb(%4); border-radius: 4px; }"
                   "QComboBox:hover{ border: 1px solid rgb(%5); }"
                   "QComboBox QAbstractItemView::item{ height: 40px; padding-left: 10px; }"
                   "QComboBox::down-arrow,QComboBox::down-arrow:hover{ image: url(:/images/publicIco/comboxDef.png);"
                   " width: 14px; height: 14px; }"
                   "QComboBox::down-arrow:on{ image: url(:/images/publicIco/comboxSel.png); top: 0px; left: 0px; }"
                   "QComboBox QAbstractItemView{ selection-background-color: rgb(%6); outline: 0px; }"
                   "QComboBox::drop-down{ width: 20px; right: 3px; background: transparent; border: none; }")
        .arg(themeCssColor(theme.DeviceRightBgColor), themeCssColor(theme.DeviceBorderColor), theme.TextFont,
             theme.TextDefaultColor, theme.TextCheckedColor, selectionColour);
}

QString scrollBars(const ThemeColorInfo &theme, bool withHorizontal)
{
    // Forwards to the shared thin scroll-bar sheet, with or without the horizontal bar.
    return thinScrollBarSheet(theme, withHorizontal);
}

} // namespace KeyPageSheets
