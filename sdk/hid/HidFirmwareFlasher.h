#pragma once

#include "sdk/hid/HidTransport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The SDK's ".bin" flashing over one opened bootloader interface: reads the whole image, identifies
// the bootloader, refuses another model's bootloader or a damaged image and runs the transfer.
// Returns a FirmwareUpgradeResult.
class HidFirmwareFlasher
{
public:
    using Progress = void (*)(int total, int current);

    static int flash(const std::shared_ptr<HidTransport> &transport, const std::string &imagePath, bool receiver,
                     Progress progress);
    // The checks of flash that need no device: the file, the model its identity names, its length
    // and its check record. FirmwareUpgradeOk when the image may go to model's bootloader.
    static int check(const std::string &imagePath, const std::string &model);

private:
    // Reads a regular file no larger than any bootloader takes; the size is checked before reading.
    static int readImage(const std::string &imagePath, std::vector<uint8_t> *image);
    static int checkImage(const std::vector<uint8_t> &image, const std::string &model);
};
