/*
 * Reset-to-default page. It owns no stored type (-1) and removes a key's entry instead of writing
 * one. A PressModeChoice inserted at the top of the form picks the file: light press takes the
 * current profile, any other mode takes the magnetic profile at index 1. OK reads the key's entry
 * and, if there is one, removes it through KeyOperateStore, also naming the macro copy to drop
 * when this key is the last one bound to it. Success and failure are reported only by signals.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DResetDefaultPage.h"

#include "app/DDataManager.h"
#include "app/KeyOperateValue.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateStore.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui/mainwidget/devicePage/keyFunctions/PressModeChoice.h"
#include "ui_DResetDefaultPage.h"
#include "widgets/ThemeColorText.h"

#include <QVBoxLayout>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPage(-1, -1, parent)
    , m_ui(new Ui_DResetDefaultPage)
{
    m_ui->setupUi(this);
    m_pressChoice = new PressModeChoice(245, this);
    // Inserted at index 0, so the press-mode choice sits above the form's own widgets.
    m_ui->verticalLayout->insertWidget(0, m_pressChoice);
    setOwnTexts();
    // Cancel is hidden; only OK acts on this page.
    m_ui->pushButton_Cancel->hide();
    // "NULL" is the name shown while no key is loaded.
    m_keyName = "NULL";
    connect(m_pressChoice, &PressModeChoice::sigModeClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete m_ui;
}

void DResetDefaultPage::setOwnTexts()
{
    m_ui->label_3->setText(QObject::tr("Default"));
    // The label shows "NULL" whenever m_keyDec is -1, whatever m_keyName holds.
    m_ui->label_KeyName->setText(m_keyDec == -1 ? QString("NULL") : m_keyName);
    m_ui->pushButton_OK->setText(QObject::tr("OK"));
    m_ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    m_pressChoice->retranslate();
}

void DResetDefaultPage::retranslate()
{
    m_ui->retranslateUi(this);
    setOwnTexts();
}

void DResetDefaultPage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    QFont font = data->getFont(1);
    font.setPointSize(12);
    m_ui->label_3->setFont(font);
    m_ui->label_KeyName->setFont(font);
    m_ui->pushButton_OK->setFont(font);
    m_ui->label_3->setStyleSheet(QString(" QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    m_ui->label_KeyName->setStyleSheet(
        QString("QLabel#label_KeyName{ color: rgb(%1); border: 3px solid %2; border-radius: 8px; }")
            .arg(theme.TextCheckedColor, themeCssColor(theme.DeviceBorderColor)));
    m_ui->pushButton_OK->setStyleSheet(KeyPageSheets::button(theme));
    m_pressChoice->applyTheme();
}

void DResetDefaultPage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    // takeCurrentKey can leave the key at -1; the name is then forced to "NULL" to match.
    if (m_keyDec == -1)
        m_keyName = "NULL";
    m_ui->label_KeyName->setText(m_keyName);
    // The choice is shown only on a magnetic keyboard, and only when it is offered.
    m_pressChoice->setVisible(DDataManager::instance()->isMagneticKeyboard() && m_pressChoice->isOffered());
    m_pressChoice->select(PressModeChoice::LightPress);
    // This direct call sets the profile fields for light press at every load, whatever mode was
    // chosen before.
    onCurIndexChanged_ModeSel(PressModeChoice::LightPress);
}

void DResetDefaultPage::clearPage()
{
    // After this, OK fails with no file access until the next load sets a key.
    m_keyDec = -1;
    m_keyName = "NULL";
    m_ui->label_KeyName->setText(m_keyName);
}

void DResetDefaultPage::setPressModeSelectVisible(bool visible)
{
    Q_UNUSED(visible);
    m_pressChoice->withdraw();
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    // Any mode other than LightPress switches to the magnetic file, with index 1.
    if (selIndex != PressModeChoice::LightPress)
        takeMagneticProfile();
    else
        takeCurrentProfile();
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    if (m_keyDec == -1) {
        // With no key loaded, this fails before any file is read.
        emit sigCustomKeyInfoSaveFailed(10, 0);
        return;
    }
    const KeyOperateInfo info = readEntry();
    // A key with no entry removes nothing but still reports success.
    if (KeyOperateStore::hasEntry(info)) {
        int boundMacroToDrop = -1;
        if (KeyOperateStore::storedType(info) == KEY_OPERATE_MACRO) {
            // The profile's copy of the macro goes with the last key bound to it.
            const int boundKeys = CVorlanXML_GetProFileValueNum(
                m_profileXmlPath, QByteArray::number(m_profileIndex).constData(), "1", info.value);
            // boundKeys counts this key too, so 1 means it is the only one. For example, two keys
            // bound to one macro give 2, and the copy stays.
            if (boundKeys == 1)
                boundMacroToDrop = KeyOperateValue::leadingNumber(info.value);
        }
        // boundMacroToDrop stays -1 unless this key is the last one bound to a macro.
        if (!KeyOperateStore::remove(m_profileXmlPath, m_profileIndex, m_keyDec, m_keyName.toLatin1(),
                                     boundMacroToDrop)) {
            emit sigCustomKeyInfoSaveFailed(10, 1);
            return;
        }
    }
    // These are the same success signals storeKeyOperate emits, so the keyboard redraws this key.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
