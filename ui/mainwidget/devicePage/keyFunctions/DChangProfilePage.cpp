/*
 * Key-function page that binds the selected key to a profile switch. loadCurrentKeyInfo refills
 * the combo from the profile file's nodes, then has the base class show the stored entry. A user
 * pick reaches saveKeyOperate through the index-changed slot, and saveKeyOperate stores the chosen
 * profile's number. Signal blockers keep the refill and the programmatic selections from storing
 * anything.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DChangProfilePage.h"

#include "app/KeyOperateValue.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui_DChangProfilePage.h"

#include <QSignalBlocker>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPage(KEY_OPERATE_PROFILE_SWITCH, KEY_OPERATE_PROFILE_SWITCH, parent)
    , m_ui(new Ui_DChangProfilePage)
{
    m_ui->setupUi(this);
    m_ui->label_2->setText(QObject::tr("Assign Profile"));
}

DChangProfilePage::~DChangProfilePage()
{
    delete m_ui;
}

void DChangProfilePage::retranslate()
{
    m_ui->retranslateUi(this);
}

void DChangProfilePage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    // Without the blocker, clear() and addItem() would fire the index-changed slot and store a
    // profile nobody picked.
    const QSignalBlocker blocker(m_ui->comboBox_Profile);
    m_ui->comboBox_Profile->clear();
    m_profileNames.clear();
    ProfileNodeList profiles;
    CVorlanXML_SelectProFileAllNodes(m_profileXmlPath, &profiles);
    for (const auto &profile : profiles) {
        const QString name = QString::fromStdString(profile.second);
        m_ui->comboBox_Profile->addItem(name, QString::fromStdString(profile.first));
        // The map is keyed by the number that leads the node's id, the same form a stored value
        // takes, so showEntry can match the two.
        m_profileNames.insert(KeyOperateValue::leadingNumber(QByteArray::fromStdString(profile.first)), name);
    }
    showStoredEntry();
}

void DChangProfilePage::clearPage()
{
    const QSignalBlocker blocker(m_ui->comboBox_Profile);
    // Nothing is shown chosen unless a profile switch is stored: then any pick differs and stores.
    m_ui->comboBox_Profile->setCurrentIndex(-1);
}

void DChangProfilePage::showEntry(const KeyOperateInfo &info)
{
    const QSignalBlocker blocker(m_ui->comboBox_Profile);
    const int stored = KeyOperateValue::leadingNumber(info.value);
    // A stored number that matches no listed profile leaves the current selection as it is.
    if (m_profileNames.contains(stored))
        m_ui->comboBox_Profile->setCurrentIndex(m_ui->comboBox_Profile->findData(QString::number(stored)));
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text);
    saveKeyOperate();
}

void DChangProfilePage::saveKeyOperate()
{
    // Index -1 means nothing is chosen (cleared or empty list), so nothing is stored.
    if (m_ui->comboBox_Profile->currentIndex() < 0)
        return;
    const int chosen = KeyOperateValue::leadingNumber(m_ui->comboBox_Profile->currentData().toString().toLatin1());
    storeKeyOperate(KEY_OPERATE_PROFILE_SWITCH, "1", "1", QByteArray::number(chosen));
}
