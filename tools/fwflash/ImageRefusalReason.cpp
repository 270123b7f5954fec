/*
 * Turns a refusal code from either the SDK's image check or the upgrade library's UFW load into a
 * short reason text. Where one code covers several causes, the file facts decide which text is
 * returned.
 */
#include "tools/fwflash/ImageRefusalReason.h"

#include "sdk/hid/VorlanHidSdk.h"
#include "upgradelib/JlUpgradeApi.h"

const char *imageRefusalReason(int code, const ImageFileFacts &facts)
{
    switch (code) {
    case FirmwareUpgradeBadArgument: return "no file named";
    case FirmwareUpgradeUnreadableFile: return "cannot be read";
    case FirmwareUpgradeEmptyFile: return "empty";
    case FirmwareUpgradeOtherModel:
    case JL_ERR_PRODUCT: return "made for another model";
    case FirmwareUpgradeTooLarge: return "wrong length for its layout";
    case FirmwareUpgradeBadImage:
        // A bad image that is a regular file is blamed on its length when its size differs from
        // the layout's size (for example 1000 against 2000); otherwise the body check is blamed.
        if (!facts.regularFile)
            return "not an image: not a regular file";
        return facts.size != facts.layoutSize ? "wrong length for its layout" : "body check failed";
    case JL_ERR_MAGIC: return "not an image: bad magic";
    case JL_ERR_HEADER_CRC: return "header check failed";
    case JL_ERR_PAYLOAD_CRC: return "body check failed";
    case JL_ERR_LENGTH: return facts.size == 0 ? "empty" : "wrong length for its header";
    case JL_ERR_MEMORY: return "out of memory";
    default: return "does not load";
    }
}
