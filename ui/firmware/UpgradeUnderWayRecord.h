#pragma once

#include "sdk/protocol/ModelCatalog.h"

#include <QString>

// The upgrade whose keyboard was sent away for its firmware: kept in the program's data folder from
// before the enter-upgrade report until the keyboard is a keyboard again, so that a later start can
// finish an upgrade that a killed program left waiting in its bootloader or drive.
struct UpgradeUnderWay
{
    QString model;
    int usbOrDongle = 0;
    FirmwareImageKind kind = FirmwareImageKind::ImageBin256K;
};

class UpgradeUnderWayRecord
{
public:
    explicit UpgradeUnderWayRecord(QString folder);

    // Replaces the record atomically; on failure nothing changes and error says why.
    bool write(const UpgradeUnderWay &upgrade, QString *error) const;
    // False when there is none, or it names no upgradable model of its kind.
    bool read(UpgradeUnderWay *upgrade) const;
    void remove() const;
    QString path() const;

private:
    QString m_folder;
};
