/*
 * Page that disables the selected key. Loading shows only the key's name, not its stored entry. OK
 * stores a disable operation for that key through the base class's storeKeyOperate, and Cancel
 * only emits a cancel signal.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyDisablePage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui_DKeyDisablePage.h"
#include "widgets/ThemeColorText.h"

// Both ends of the type range are the disable type, so isOwnType accepts that single value.
DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPage(KEY_OPERATE_DISABLE, KEY_OPERATE_DISABLE, parent)
    , m_ui(new Ui_DKeyDisablePage)
{
    m_ui->setupUi(this);
    setOwnTexts();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete m_ui;
}

void DKeyDisablePage::setOwnTexts()
{
    m_ui->label_3->setText(QObject::tr("Disable"));
    m_ui->pushButton_OK->setText(QObject::tr("OK"));
    m_ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
}

void DKeyDisablePage::retranslate()
{
    // The form's texts leave the key label alone: it keeps the selected key's name.
    m_ui->retranslateUi(this);
    // This runs after retranslateUi, which rewrites the form's texts, so the QObject-context
    // translations are the ones left showing.
    setOwnTexts();
}

void DKeyDisablePage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    // The font comes from role 1 and is resized to 12 points; it is the same font every widget in
    // the loop below gets.
    QFont font = data->getFont(1);
    font.setPointSize(12);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui->label_3), static_cast<QWidget *>(m_ui->label_KeyChar),
          static_cast<QWidget *>(m_ui->pushButton_OK), static_cast<QWidget *>(m_ui->pushButton_Cancel)})
        widget->setFont(font);
    m_ui->label_3->setStyleSheet(QString(" QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    m_ui->label_KeyChar->setStyleSheet(
        QString("QLabel#label_KeyChar{ color: rgb(%1); border: 3px solid %2; border-radius: 8px; }")
            .arg(theme.TextCheckedColor, themeCssColor(theme.DeviceBorderColor)));
    const QString buttonSheet = KeyPageSheets::button(theme);
    m_ui->pushButton_OK->setStyleSheet(buttonSheet);
    m_ui->pushButton_Cancel->setStyleSheet(buttonSheet);
}

void DKeyDisablePage::loadCurrentKeyInfo()
{
    // Unlike the base loadCurrentKeyInfo, nothing is read from the file here: only the key and
    // profile fields and the label are refreshed.
    takeCurrentKey();
    m_ui->label_KeyChar->setText(m_keyName);
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    // Count and mode are "1" and the value is "-1". When the write is refused, storeKeyOperate
    // returns false, which this slot does not check.
    storeKeyOperate(KEY_OPERATE_DISABLE, "1", "1", "-1");
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
