/*
 * A pop-up of three text labels (export, delete and rename) for the macro page's list. The labels
 * are plain QLabels, not buttons. The widget watches their events: a mouse release on one first
 * emits the request to close the menu, then emits that label's action signal. Its colours and font
 * come from the current theme and are set once, at construction.
 */
#include "ui/macro/macroMenuToolWidget.h"

#include "app/DDataManager.h"
#include "ui_macroMenuToolWidget.h"

#include <QCoreApplication>
#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::macroMenuToolWidget)
{
    m_ui->setupUi(this);
    m_ui->label_Export->setText(QCoreApplication::translate("QObject", "Export"));
    m_ui->label_Delete->setText(QCoreApplication::translate("QObject", "Delete"));
    m_ui->label_ModifyNanme->setText(QCoreApplication::translate("QObject", "Modify Name"));
    // The filter sits on the labels themselves, so a label added to the form needs an entry here
    // as well as a branch in eventFilter.
    for (QWidget *label : {m_ui->label_Export, m_ui->label_Delete, m_ui->label_ModifyNanme})
        label->installEventFilter(this);

    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // QString::arg with several arguments fills the lowest-numbered placeholders in order, so the
    // font, passed fifth, lands in %5 inside the first rule.
    setStyleSheet(
        QString("\t\tQLabel{\t\tcolor: rgb(%1);\t\tfont: normal 10pt \"%5\";\t\tbackground-color: rgb(%2);\t\t}"
                "\t\tQLabel:hover{\t\tbackground-color: rgb(%3);\t\t}"
                "\t\tQLabel:pressed{\t\tbackground-color: rgb(%4);\t\t}\t\t")
            .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
                 theme.MacroListItemSelectedColor, theme.TextFont));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete m_ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_ui->label_Export) {
            // The close signal is emitted before the action in every branch, so directly connected
            // receivers see the menu closing before the chosen action.
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == m_ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == m_ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    return QWidget::eventFilter(watched, event);
}
