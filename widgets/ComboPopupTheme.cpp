#include "widgets/ComboPopupTheme.h"

#include "app/ThemeColorInfo.h"
#include "widgets/ThemeColorText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

const int kRowHeight = 32;
const int kMostRows = 10;

} // namespace

namespace ComboPopupTheme {

int visibleRowsFor(int availableHeight, int rowHeight)
{
    // Half the area: the list opens below or above the combo box, which may sit in the middle.
    return std::max(1, std::min(kMostRows, availableHeight / 2 / std::max(1, rowHeight)));
}

void apply(QComboBox *combo, const ThemeColorInfo &theme)
{
    // The default delegate paints rows with the style and ignores the sheet's rows.
    if (!qobject_cast<QStyledItemDelegate *>(combo->itemDelegate()))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    const QColor background = opaqueThemeColor(theme.DeviceRightBgColor);
    const QColor checked = opaqueThemeColor(theme.TextCheckedColor);
    const QString listSheet =
        QString("QAbstractItemView{outline: 0px; border: 1px solid %1; background-color: %2; color: rgb(%3);}"
                "QAbstractItemView::item{min-height: %4px; padding-left: 10px;}"
                "QAbstractItemView::item:hover,QAbstractItemView::item:selected{background-color: %5; color: %6;}")
            .arg(themeCssColor(theme.DeviceBorderColor), background.name(), theme.TextDefaultColor)
            .arg(kRowHeight)
            .arg(checked.name(), readableTextColor(checked).name())
        + QString("QScrollBar:vertical{background: rgb(%1); width: 8px; margin: 0px;}"
                  "QScrollBar::handle:vertical{background: rgb(%2); min-height: 24px; border-radius: 4px;}"
                  "QScrollBar::handle:vertical:hover{background: rgb(%3);}"
                  "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height: 0px;}"
                  "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background: none;}")
              .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
    combo->view()->window()->setStyleSheet(QString("QFrame{background-color: %1; border: none;}").arg(background.name())
                                           + listSheet);
    // The list's own sheet: one inherited from the combo box is not applied again when the combo
    // box had a sheet before its list was made.
    combo->view()->setStyleSheet(listSheet);
    // A list that opens over the combo box shows every row, however many; this one scrolls.
    const QString listedRows = QStringLiteral("QComboBox{combobox-popup: 0;}");
    if (!combo->styleSheet().contains(listedRows))
        combo->setStyleSheet(combo->styleSheet() + listedRows);
    // The list was made as a pop-up, which scrolls without a bar; a scrolling list shows its bar.
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QScreen *screen = combo->screen();
    if (screen)
        combo->setMaxVisibleItems(visibleRowsFor(screen->availableGeometry().height(), kRowHeight));
}

} // namespace ComboPopupTheme
