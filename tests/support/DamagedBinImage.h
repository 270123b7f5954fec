#pragma once

#include "sdk/protocol/FirmwareImageFormat.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// A whole ".bin" image of the layout damaged as named: "cut" 64 bytes after its identity, "halved"
// (its identity goes with the second half), "appended" one byte, "zeroed" 256 bytes of its body,
// "flipped" one bit of its body, "record" one bit of its check record.
inline std::vector<uint8_t> damagedBinImage(std::vector<uint8_t> bytes, const BinImageLayout &layout,
                                            const QString &damage)
{
    if (damage == "cut")
        bytes.resize(layout.identityOffset + BinImageLayout::identitySize + 64);
    else if (damage == "halved")
        bytes.resize(bytes.size() / 2);
    else if (damage == "appended")
        bytes.push_back(0);
    else if (damage == "zeroed")
        std::fill_n(bytes.begin() + 0x8000, 256, 0);
    else if (damage == "flipped")
        bytes[0x12345] ^= 0x10;
    else if (damage == "record")
        bytes[layout.checkOffset + 3] ^= 0x01;
    return bytes;
}
