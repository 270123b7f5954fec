#pragma once

#include <cstdint>

// What fwflash or the upgrade window knows of a refused image file beside the check's result.
struct ImageFileFacts
{
    bool regularFile = true;
    int64_t size = 0;
    // The length of every ".bin" image of the keyboard's layout; 0 for a ".ufw".
    int64_t layoutSize = 0;
};

// Why an image is refused, in words. code is a result of CVorlanHid_CheckFirmwareImage (positive)
// or of the upgrade library's load and reads (negative); the SDK gives one code for three faults of
// a ".bin", which the facts tell apart. The English text; its translation has the context
// "ImageRefusalReason".
const char *imageRefusalReason(int code, const ImageFileFacts &facts);
