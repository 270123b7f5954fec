#pragma once

#include "device/hidStructInfoAll.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class MainHidInterFace;

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One keyboard of the upgrade dialog: its names and versions, the progress of its upgrade and the
// Update button that sends it into its bootloader.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // hid may be null: the row then sends nothing and behaves as if the send was refused.
    void setInfo(hidStructInfoAll info, MainHidInterFace *hid, QString sn);
    void setUpdateEnabled(bool enabled);
    void setProgress(int percent);
    void setUpgradeSuc();
    void setCurrentVersion(const QString &version);
    void setUpgradeFailed();
    // The keyboard waits in its bootloader or drive for the firmware of an upgrade a former run
    // left: the row says so, and its Update sends no enter-upgrade report.
    void setWaitingForFirmware();

    MainHidInterFace *getHidInterface() const;
    QString getHidPath() const { return m_hidPath; }
    QString getSN() const { return m_sn; }
    QString getHidName() const { return m_hidName; }
    int getUsbOrDongle() const { return m_usbOrDongle; }
    QString getNewVersion() const { return m_newVersion; }
    QString currentVersion() const;
    bool isUpgrading() const { return m_upgrading; }
    bool isWaitingForFirmware() const { return m_waitingForFirmware; }

signals:
    void sigStartUpgradeing();

public slots:
    void on_pushButton_Update_clicked();

private:
    void applyTheme();

    Ui::UpdateFirmwareInfoItem *ui;
    // The channel belongs to the device link; a guarded pointer never dangles once it is gone.
    QPointer<MainHidInterFace> m_hid;
    QString m_hidPath;
    QString m_sn;
    QString m_hidName;
    int m_usbOrDongle = 0;
    QString m_newVersion;
    bool m_upgrading = false;
    bool m_waitingForFirmware = false;
};
