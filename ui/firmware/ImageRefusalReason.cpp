/*
 * Maps a refusal code, from the SDK's image check or from the upgrade library, to a short English
 * phrase. QT_TRANSLATE_NOOP only marks each literal for extraction and returns it untranslated, so
 * the caller translates the returned text in the "ImageRefusalReason" context.
 */
#include "ui/firmware/ImageRefusalReason.h"

#include "sdk/hid/VorlanHidSdk.h"
#include "upgradelib/JlUpgradeApi.h"

#include <QtGlobal>

const char *imageRefusalReason(int code, const ImageFileFacts &facts)
{
    switch (code) {
    case FirmwareUpgradeBadArgument: return QT_TRANSLATE_NOOP("ImageRefusalReason", "no file named");
    case FirmwareUpgradeUnreadableFile: return QT_TRANSLATE_NOOP("ImageRefusalReason", "cannot be read");
    case FirmwareUpgradeEmptyFile: return QT_TRANSLATE_NOOP("ImageRefusalReason", "empty");
    case FirmwareUpgradeOtherModel:
    case JL_ERR_PRODUCT: return QT_TRANSLATE_NOOP("ImageRefusalReason", "made for another model");
    case FirmwareUpgradeTooLarge: return QT_TRANSLATE_NOOP("ImageRefusalReason", "wrong length for its layout");
    // One SDK code covers three faults, told apart in order: not a regular file, then a length
    // differing from the layout's, then a failed body check. For example, size 100 with layoutSize
    // 120 gives "wrong length for its layout".
    case FirmwareUpgradeBadImage:
        if (!facts.regularFile)
            return QT_TRANSLATE_NOOP("ImageRefusalReason", "not an image: not a regular file");
        return facts.size != facts.layoutSize ? QT_TRANSLATE_NOOP("ImageRefusalReason", "wrong length for its layout")
                                              : QT_TRANSLATE_NOOP("ImageRefusalReason", "body check failed");
    case JL_ERR_MAGIC: return QT_TRANSLATE_NOOP("ImageRefusalReason", "not an image: bad magic");
    case JL_ERR_HEADER_CRC: return QT_TRANSLATE_NOOP("ImageRefusalReason", "header check failed");
    case JL_ERR_PAYLOAD_CRC: return QT_TRANSLATE_NOOP("ImageRefusalReason", "body check failed");
    // A zero-size file reads as empty rather than as a header length mismatch.
    case JL_ERR_LENGTH:
        return facts.size == 0 ? QT_TRANSLATE_NOOP("ImageRefusalReason", "empty")
                               : QT_TRANSLATE_NOOP("ImageRefusalReason", "wrong length for its header");
    case JL_ERR_MEMORY: return QT_TRANSLATE_NOOP("ImageRefusalReason", "out of memory");
    default: return QT_TRANSLATE_NOOP("ImageRefusalReason", "does not load");
    }
}
