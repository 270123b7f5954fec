/*
 * One macro row of the macro editor's list. It shows the macro's name and offers a menu of export,
 * delete and rename from its operate button. Export and delete are only passed on as signals
 * carrying the stored index and name. Rename is done in place on a second page of the stacked
 * widget: Save writes the new name to the macro file whose path the row keeps itself, and updates
 * the row only if that write succeeds. Selection is drawn by swapping the frame's style sheet
 * between a fixed fill and a fill shown only on hover.
 */
#include "ui/macro/DMacroListItem.h"

#include "app/DDataManager.h"
#include "app/EnteredName.h"
#include "sdk/store/VorlanXml.h"
#include "ui/macro/MacroRecords.h"
#include "ui/macro/macroMenuToolWidget.h"
#include "ui_DMacroListItem.h"
#include "widgets/ArrowWidget.h"
#include "widgets/OutsidePressCloser.h"

#include <QMouseEvent>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DMacroListItem)
{
    m_ui->setupUi(this);
    // Same fixed height as the event rows.
    setFixedHeight(46);
    m_ui->label_BindingStatus->hide();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);

    // Taken once: a theme change reaches rows made after it.
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // Colours are copied from the theme here; setSelected later reuses the stored border, selected
    // and hover colours.
    m_ui->label_MacroName->setStyleSheet(QString("QLabel#label_MacroName{ color: rgb(%1); font: normal 10pt \"%2\"; }")
                                             .arg(theme.MacroListItemTextColor, theme.TextFont));
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    m_ui->frame_5->setStyleSheet(QString("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); }"
                                         "\t\t\t\t\t\t\tQFrame#frame_5:hover{background-color: rgb(%2);}\t\t")
                                     .arg(m_borderColor, m_hoverColor));
    // The edit's background is the selected colour at alpha 0, and its borders are zero-width, so
    // the field draws only its text, in 12 pt of the theme font (%5).
    m_ui->lineEdit_MacroName->setStyleSheet(
        QString(
            "\t\t\tQLineEdit{\t\t\tcolor: rgb(%1);\t\t\tfont: normal 12pt \"%5\";\t\t\tbackground-color: rgba(%2, 0);"
            "\t\t\tborder: 0px solid rgb(%3);\t\t\t}\t\t\tQLineEdit:hover{\t\t\tborder: 0px solid rgb(%4);\t\t\t}"
            "\t\t\tQLineEdit:pressed{\t\t\tborder: 0px solid rgb(%4);\t\t\t}\t\t\t")
            .arg(theme.TextDefaultColor, theme.MacroListItemSelectedColor, theme.MacroBorderColor,
                 theme.TextCheckedColor, theme.TextFont));
}

DMacroListItem::~DMacroListItem()
{
    delete m_ui;
}

void DMacroListItem::setMacroXmlPath(const char *path)
{
    // The row keeps its own copy of the path in its fixed 256-byte buffer; the rename write reads
    // it from there.
    MacroRecords::storePath(m_macroXmlPath, sizeof m_macroXmlPath, path, "DMacroListItem");
}

ArrowWidget *DMacroListItem::menuBox() const
{
    return m_menuBox;
}

void DMacroListItem::setMacroIndexAndName(QString index, QString name)
{
    m_macroIndex = index;
    m_macroName = name;
    // The label shows the name, while index and name are kept for the signals and the rename.
    m_ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool selected)
{
    // A selected row is filled whether or not it is hovered. An unselected row returns to a fill
    // that shows only on hover.
    if (selected) {
        m_ui->frame_5->setStyleSheet(QString("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} "
                                             "QFrame#frame_5{background-color: rgb(%2); }")
                                         .arg(m_borderColor, m_selectedColor));
    } else {
        m_ui->frame_5->setStyleSheet(QString("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} "
                                             "QFrame#frame_5:hover{\tbackground-color: rgb(%2); }")
                                         .arg(m_borderColor, m_hoverColor));
    }
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // The row does not select itself; the page decides selection from this signal.
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    startRenaming();
}

void DMacroListItem::startRenaming()
{
    // Renaming starts from the stored name, so text left over from a cancelled edit is discarded.
    m_ui->lineEdit_MacroName->setText(m_macroName);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_ModifyName);
    m_ui->lineEdit_MacroName->setFocus(Qt::OtherFocusReason);
}

void DMacroListItem::onCloseMenuWidow()
{
    if (m_menuBox)
        m_menuBox->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    startRenaming();
}

// Every click builds a new menu and box; earlier boxes stay hidden children of the row.
void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // The menu's four signals are connected to this row's slots, so each choice acts on this row's
    // index and name.
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);

    // m_menuBox now points to the newest box. Being a QPointer, it reads null if that box is
    // destroyed.
    m_menuBox = new ArrowWidget(ArrowWidget::ArrowTop, this);
    m_menuBox->setWidgetSize(165, 130);
    m_menuBox->setArrowPosition(73);
    m_menuBox->setCenterWidget(menu);

    const QPushButton *button = m_ui->pushButton_MacroOperate;
    // The anchor is the button's horizontal middle, 6 px above its bottom, in screen coordinates.
    // For example, a 30×30 button at screen (100, 200) gives (115, 224), and the box is moved to
    // (35, 204).
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_menuBox->moveOnScreen(anchor - QPoint(80, 20));
    new OutsidePressCloser(m_menuBox);
    m_menuBox->show();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = m_ui->lineEdit_MacroName->text();
    // A blank name is refused before any write, and the field stays open.
    if (EnteredName::isBlank(name)) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // A refused write keeps the stored name shown and the field open with the typed one.
    if (!CVorlanXML_ModifyMacroNodeName(m_macroXmlPath, m_macroIndex.toLatin1().constData(),
                                        name.toUtf8().constData())) {
        emit sigModifyMacroItemNameFailed(m_macroIndex);
        return;
    }
    // The row is updated only after the write succeeds. m_macroName is set before the success
    // signal because the page reads macroName() in its handler.
    m_ui->label_MacroName->setText(name);
    m_macroName = name;
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    // Cancel only switches pages back; the stored name and the label are untouched.
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
}
