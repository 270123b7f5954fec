/*
 * One row of the upgrade window. It shows a keyboard's names and versions, takes the Update press,
 * and switches pages on the outcome. setInfo must run before a press, since it supplies the
 * interface, path, name and connection the row acts on. A press first emits sigStartUpgradeing,
 * and only afterwards may it send the command that sends the keyboard to its upgrade.
 * setUpgradeSuc or setUpgradeFailed end the attempt, and only they let the row take another press.
 */
#include "ui/firmware/UpdateFirmwareInfoItem.h"

#include "app/DDataManager.h"
#include "device/HidCmdReport.h"
#include "device/MainHidInterFace.h"
#include "ui_UpdateFirmwareInfoItem.h"
#include "widgets/ThemeColorText.h"

#include <QDebug>

namespace {
// Record fields may fill their whole array with no terminator. qstrnlen stops at the first NUL or
// at size, so a full field yields exactly size bytes and nothing past the array is read.
QString recordText(const char *field, size_t size)
{
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}
} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    resize(730, 70);
    // Starts on the first page, which setUpgradeFailed returns to; setUpgradeSuc shows the second.
    ui->stackedWidget->setCurrentIndex(0);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText("0%");

    ui->label->setText(QObject::tr("Product name:"));
    ui->label_3->setText(QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    ui->label_5->setText(QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));

    applyTheme();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::applyTheme()
{
    // Colours come from the theme as it is at this call, so a later theme shows only when
    // applyTheme runs again.
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    ui->frame_Bg110->setStyleSheet(QString("QFrame#frame_Bg110{border: none; border-bottom: 2px solid rgb(%1);}\n"
                                           "QLabel{color: rgb(%2); font: normal 12pt \"%3\";}")
                                       .arg(theme.UpgradeItemBorderColor, theme.TextCheckedColor, theme.TextFont));
    // The groove shades from the top colour to the bottom one; the fill is in the checked colour, so
    // that a full bar does not look like an empty one.
    ui->progressBar->setStyleSheet(
        QString("QProgressBar{border: none; border-radius: 6px; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
                "y2: 1, stop: 0 rgb(%1), stop: 1 rgb(%2));}\n"
                "QProgressBar::chunk{background-color: rgb(%3); border-radius: 6px;}")
            .arg(theme.UpgradeProgressBarTopColor, theme.UpgradeProgressBarBottomColor, theme.TextCheckedColor));
    // The border colour goes through themeCssColor and is used bare, while the others are wrapped
    // in rgb().
    ui->pushButton_Update->setStyleSheet(
        QString("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: rgb(%2); "
                "color: rgb(%3); font: normal 10pt \"%4\";}\n"
                "QPushButton:hover{background-color: rgb(%2); border: 2px solid rgb(%5);}\n"
                "QPushButton:pressed{color: rgb(%5); background-color: rgb(%2); border: 2px solid rgb(%5);}")
            .arg(themeCssColor(theme.DeviceBorderColor), theme.UpgradeBgColor, theme.TextDefaultColor, theme.TextFont,
                 theme.TextCheckedColor));
}

// The texts are copied now, so the row does not follow later changes to the record.
void UpdateFirmwareInfoItem::setInfo(hidStructInfoAll info, MainHidInterFace *hid, QString sn)
{
    m_hid = hid;
    m_sn = sn;
    m_hidPath = recordText(info.hidPath, sizeof(info.hidPath));
    m_hidName = recordText(info.hidName, sizeof(info.hidName));
    m_usbOrDongle = info.usbOrDongle;
    m_newVersion = recordText(info.newFirmwareVersion, sizeof(info.newFirmwareVersion));

    ui->label_HidLikeName->setText(recordText(info.productName, sizeof(info.productName)) + " "
                                   + recordText(info.deviceName, sizeof(info.deviceName)));
    ui->label_OldVer->setText(recordText(info.firmwareVersion, sizeof(info.firmwareVersion)));
    ui->label_NewVer->setText(m_newVersion);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    ui->progressBar->setValue(percent);
    // Paints the bar at once instead of on the next pass of the event loop.
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(percent) + "%");
}

void UpdateFirmwareInfoItem::setUpgradeSuc()
{
    ui->stackedWidget->setCurrentIndex(1);
    m_upgrading = false;
}

void UpdateFirmwareInfoItem::setCurrentVersion(const QString &version)
{
    ui->label_OldVer->setText(version);
}

QString UpdateFirmwareInfoItem::currentVersion() const
{
    return ui->label_OldVer->text();
}

void UpdateFirmwareInfoItem::setUpgradeFailed()
{
    ui->stackedWidget->setCurrentIndex(0);
    m_upgrading = false;
}

void UpdateFirmwareInfoItem::setWaitingForFirmware()
{
    // Nothing here clears the flag. Later presses still emit the start signal but never send the
    // command to the keyboard.
    m_waitingForFirmware = true;
    ui->label_OldVer->setText(QObject::tr("Waiting for its firmware"));
}

MainHidInterFace *UpdateFirmwareInfoItem::getHidInterface() const
{
    return m_hid.data();
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    // A press during an upgrade is ignored until setUpgradeSuc or setUpgradeFailed clears the
    // flag.
    if (m_upgrading)
        return;
    m_upgrading = true;
    // The image is made ready first; a refusal ends the upgrade here, the keyboard still a keyboard.
    emit sigStartUpgradeing();
    // A directly connected handler can call setUpgradeFailed before emit returns, for example when
    // the image is refused. m_upgrading is then false and nothing is sent.
    if (!m_upgrading || m_waitingForFirmware)
        return;

    HidCmdReport report(CMD_ENTER_UPGRADE);
    report[2] = 0x00;
    // A null interface counts as a failed send. Either way the failure is only logged, and the row
    // stays in its upgrading state.
    const int sent = m_hid ? m_hid->sendCommand(report.data()) : -1;
    if (sent < 0)
        qDebug() << "USB serial port [Into firmware] Failed ...";
}
