/*
 * Builds the style sheet for a page's action buttons from a theme. Border and background colours
 * go through themeCssColor; text colours are wrapped in rgb(). Hover keeps the background and only
 * switches the border to the checked colour, while pressed also switches the text.
 */
#include "widgets/ActionButtonSheet.h"

#include "app/ThemeColorInfo.h"
#include "widgets/ThemeColorText.h"

QString actionButtonSheet(const ThemeColorInfo &theme)
{
    return QString("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: rgb(%3);}"
                   "QPushButton:hover{background-color: %2; border: 2px solid rgb(%4); border-radius: 8px;}"
                   "QPushButton:pressed{color: rgb(%4); background-color: %2; border: 2px solid rgb(%4);"
                   " border-radius: 8px;}")
        .arg(themeCssColor(theme.DeviceBorderColor), themeCssColor(theme.DeviceRightBgColor), theme.TextDefaultColor,
             theme.TextCheckedColor);
}
