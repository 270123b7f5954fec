#pragma once

// Every wait of the firmware check and upgrade, in milliseconds; tests shorten them.
struct FirmwareUpgradeTimings
{
    int checkDelayMs = 2000;      // start-up device listing to the automatic check
    int openDelayMs = 1000;       // automatic check to the upgrade window
    int bootloaderSettleMs = 600; // bootloader arrival to its search
    int ufwPauseMs = 2000;        // ".ufw" start to the drive probe
    int bootloaderWaitMs = 20000; // ".bin" start to failure when no bootloader takes the image
    int returnWaitMs = 40000;     // image flashed to failure when the keyboard is not listed back with it
    int returnPollMs = 250;       // between looks at the device list while the keyboard is away
};
