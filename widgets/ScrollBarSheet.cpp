/*
 * Builds a style sheet for 4-pixel scroll bars whose handle, hovered handle and track take their
 * colours from the theme. Each colour is placed inside rgb(), so the theme fields hold
 * comma-separated components.
 */
#include "widgets/ScrollBarSheet.h"

#include "app/ThemeColorInfo.h"

QString thinScrollBarSheet(const ThemeColorInfo &theme, bool withHorizontal)
{
    // The three arguments fill %1, %2 and %3 in order: default handle, hovered handle, track.
    QString sheet = QString("QScrollBar:vertical{ background: transparent; width: 4px; margin: 3px 0px 3px 0px; }"
                            "QScrollBar::handle:vertical{ background: rgb(%1); min-height: 20px; border-radius: 2px; }"
                            "QScrollBar::handle:vertical:hover{ background: rgb(%2); }"
                            "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{ height: 0px; }"
                            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{ background: rgb(%3);"
                            " border-radius: 3px; }")
                        .arg(theme.AllScrollBarColorDef, theme.AllScrollBarColorHover, theme.AllScrollBgColor);
    // The horizontal rules mirror the vertical ones without the 3-pixel end margins; arrow buttons
    // get zero size in both, so only handle and track show.
    if (withHorizontal) {
        sheet += QString("QScrollBar:horizontal{ background: transparent; height: 4px; }"
                         "QScrollBar::handle:horizontal{ background: rgb(%1); min-width: 20px; border-radius: 2px; }"
                         "QScrollBar::handle:horizontal:hover{ background: rgb(%2); }"
                         "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{ width: 0px; }"
                         "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{ background: rgb(%3);"
                         " border-radius: 3px; }")
                     .arg(theme.AllScrollBarColorDef, theme.AllScrollBarColorHover, theme.AllScrollBgColor);
    }
    return sheet;
}
