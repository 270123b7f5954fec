/*
 * A row of the custom light list shows one set's name and its in-use check box. A double click
 * opens an in-place rename, and Save writes the name into the current profile's XML before the row
 * shows it. setNodeInfo fills the index, name, status and slot the row reports back in its
 * signals. applyTheme caches the theme colours that setItemSelected builds its style sheets from,
 * so the selection style shows theme colours only after applyTheme has run. Names are held to
 * kMaxNameBytes UTF-8 bytes, both while typing and on save.
 */
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"

#include "app/DDataManager.h"
#include "app/EnteredName.h"
#include "sdk/store/VorlanXml.h"

#include "ui_DCustomLightListItem.h"
#include "widgets/ThemeColorText.h"

#include <QDebug>
#include <QMouseEvent>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DCustomLightListItem)
{
    m_ui->setupUi(this);
    m_ui->pushButton_CustomOperate->hide();
    // The row starts on the plain name page; the rename page opens only on a double click.
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
    // Every edit of the rename field is cut to the byte limit as it happens.
    connect(m_ui->lineEdit_CustomItemName, &QLineEdit::textChanged, this, &DCustomLightListItem::limitNameField);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete m_ui;
}

QString DCustomLightListItem::fitName(const QString &name)
{
    int bytes = 0;
    int end = 0;
    while (end < name.size()) {
        // A high surrogate followed by a low one is one character, so an emoji is measured and
        // kept or dropped as a whole.
        const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() && name.at(end + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = name.midRef(end, units).toUtf8().size();
        // The walk stops at the first character that would overflow. For example, 62 ASCII letters
        // followed by "é" (2 bytes) gives 62 + 2 = 64 > 63, so 62 characters are returned. An
        // empty name returns empty.
        if (bytes + size > kMaxNameBytes)
            break;
        bytes += size;
        end += units;
    }
    return name.left(end);
}

void DCustomLightListItem::limitNameField(const QString &text)
{
    // The text is only rewritten when it is over the limit. The textChanged that setText raises
    // then finds the text within the limit, so this does not recurse.
    if (text.toUtf8().size() > kMaxNameBytes)
        m_ui->lineEdit_CustomItemName->setText(fitName(text));
}

void DCustomLightListItem::setNodeInfo(QString index, QString name, QString usingStatus, int usingSlot)
{
    m_nodeIndex = index;
    m_nodeName = name;
    m_usingStatus = usingStatus;
    m_usingSlot = usingSlot;
    // Only the exact status "Using" checks the box; any other text leaves it unchecked.
    m_ui->checkBox->setChecked(usingStatus == "Using");
    m_ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    m_ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_selectedBgColor = theme.MacroListItemSelectedColor;
    m_hoverBgColor = theme.MacroListItemHoverColor;
    // m_bgColor holds ready CSS colour text, while the other colours are component lists that the
    // sheets wrap in rgb().
    m_bgColor = themeCssColor(theme.DeviceRightBgColor);
    m_textColor = theme.TextDefaultColor;
    m_selectedTextColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    m_ui->lineEdit_CustomItemName->setStyleSheet(
        QString("QLineEdit{ color: rgb(%1); background-color: %2; border: 1px solid %3; }"
                "QLineEdit:hover{ border: 1px solid rgb(%4); }"
                "QLineEdit:pressed{ border: 1px solid rgb(%4); }")
            .arg(theme.TextDefaultColor, themeCssColor(theme.DeviceRightBgColor),
                 themeCssColor(theme.DeviceBorderColor), theme.TextCheckedColor));
    // Reapplying the current selection makes the row take the new colours at once.
    setItemSelected(m_isSelected);
}

void DCustomLightListItem::setItemSelected(bool selected)
{
    m_isSelected = selected;
    if (selected) {
        m_ui->frame_5->setStyleSheet(QString("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50);}"
                                             " QFrame#frame_5{ background-color: rgb(%1); }")
                                         .arg(m_selectedBgColor));
    } else {
        m_ui->frame_5->setStyleSheet(QString("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50); "
                                             "background-color: %1; } QFrame#frame_5:hover{ background-color: "
                                             "rgb(%2); }")
                                         .arg(m_bgColor, m_hoverBgColor));
    }
    // The name label's colour follows the selection, using the theme font cached by applyTheme.
    m_ui->label_CustomItemName->setStyleSheet(
        QString("QLabel#label_CustomItemName{ color: rgb(%1); font: normal 9pt \"%2\"; }")
            .arg(selected ? m_selectedTextColor : m_textColor, m_fontFamily));
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // A press only reports the index and name; the row does not select itself.
    emit sigCustomLightItemMouseClicked(m_nodeIndex, m_nodeName);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // The rename starts from the stored name, so text left over from a cancelled edit is
    // discarded.
    m_ui->lineEdit_CustomItemName->setText(m_nodeName);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_ModifyName);
    m_ui->lineEdit_CustomItemName->setFocus(Qt::OtherFocusReason);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // A set in use leaves its slot only when another set takes it.
    if (!m_ui->checkBox->isChecked()) {
        m_ui->checkBox->setChecked(true);
        return;
    }
    // Only a click that checks the box announces use.
    emit sigCustomLightUsingStatus(true);
    m_ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    // The name is cut again here, so a stored name never exceeds kMaxNameBytes whatever the field
    // holds.
    const QString name = fitName(m_ui->lineEdit_CustomItemName->text());
    // A blank name is refused; the row stays on the rename page.
    if (EnteredName::isBlank(name)) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    DDataManager *data = DDataManager::instance();
    char path[256] = {};
    data->getCurrentProfileXmlPath(path);
    // The profile index is passed as decimal text, the node index in Latin-1 and the name in
    // UTF-8.
    if (!CVorlanXML_ModifyProFileCustomLightNodeName(path,
                                                     QByteArray::number(data->getCurrentProfileIndex()).constData(),
                                                     m_nodeIndex.toLatin1().constData(), name.toUtf8().constData())) {
        qDebug().noquote() << "[DCustomLightListItem] custom light set" << m_nodeIndex << "not renamed in" << path;
        // On failure the row stays on the rename page, with the label and m_nodeName unchanged.
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    // The label and m_nodeName change only once the profile has taken the name.
    m_ui->label_CustomItemName->setText(name);
    m_nodeName = name;
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
}
