/*
 * Holds the fixed table of supported models and the lookups by name and USB ids around it. The
 * catalog is built on the first call to models(), and every lookup scans it linearly and returns
 * pointers into it that stay valid for the rest of the program. Side tables for music-key columns,
 * side-light LED counts, view looks and firmware images are keyed by exact, case-sensitive model
 * name, and a name without a row gets a fixed default: 0, 33, a value-initialized look or null.
 * Some side-table rows name models the catalog does not hold.
 */
#include "sdk/protocol/ModelCatalog.h"

namespace {

// Shared by every id pair in the catalog; only the product ids differ.
constexpr uint16_t kVendorId = 0x1209;

std::vector<ModelInfo> buildCatalog()
{
    // Light-mode codes: every keyboard mode but DPI, and one model without the animated ones.
    const std::vector<uint8_t> fullModes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};
    // A subset of fullModes, used by the two wireless entries Breeze84W and Ember84.
    const std::vector<uint8_t> plainModes = {0, 1, 2, 3, 9, 10, 100};
    // Given only to Aster104, Aster104S and Cinder104; the other entries pass an empty list and
    // zeros in its place.
    const std::vector<uint8_t> sideModes = {0, 1, 2, 3, 4, 5};

    // The push_back order is the search order of findByName and findByIds; the names and product
    // ids here are unique, so each lookup has at most one match.
    std::vector<ModelInfo> models;
    // Each brace list fills ModelInfo members in declaration order, so adding or reordering a
    // member shifts every value after it in all seven entries.
    models.push_back({"Aster104",
                      "Aster 104",
                      "RGB Keyboard",
                      "keyboard",
                      "Vorlan",
                      104,
                      true,
                      false,
                      false,
                      {{kVendorId, 0x0001, 1, false}},
                      fullModes,
                      4,
                      4,
                      sideModes,
                      4,
                      4,
                      "VL8201",
                      "01",
                      "KB",
                      "VL",
                      "V1.00.06",
                      "Aster full-size"});
    // Quartz68HE and Flint68HE give one more value than the other entries, 40 after the
    // description; the others leave that member to its default.
    models.push_back({"Quartz68HE",
                      "Quartz 68 HE",
                      "Magnetic Keyboard",
                      "keyboard",
                      "Vorlan",
                      68,
                      false,
                      true,
                      true,
                      {{kVendorId, 0x0002, 1, false}},
                      fullModes,
                      4,
                      4,
                      {},
                      0,
                      0,
                      "VL8302",
                      "02",
                      "MK",
                      "VL",
                      "V104",
                      "Quartz magnetic",
                      40});
    // Two id pairs that differ in product id and in their last flag, so findByIds maps both to
    // this model and reports through ids which pair matched.
    models.push_back({"Breeze84W",
                      "Breeze 84",
                      "Wireless Keyboard",
                      "keyboard",
                      "Vorlan",
                      84,
                      false,
                      false,
                      false,
                      {{kVendorId, 0x0003, 1, false}, {kVendorId, 0x0004, 1, true}},
                      plainModes,
                      4,
                      4,
                      {},
                      0,
                      0,
                      "VL8105",
                      "03",
                      "WK",
                      "VL",
                      "V1.00.06",
                      "Breeze wireless"});
    // A side light of 45 LEDs: three side packets a tick need the deeper light queue.
    models.push_back({"Aster104S",
                      "Aster 104 S",
                      "RGB Keyboard",
                      "keyboard",
                      "Vorlan",
                      104,
                      true,
                      false,
                      true,
                      {{kVendorId, 0x0005, 1, false}},
                      fullModes,
                      4,
                      4,
                      sideModes,
                      4,
                      4,
                      "VL8201",
                      "08",
                      "KB",
                      "VL",
                      "V1.02",
                      "Aster full-size, long side light"});
    // Models of the firmware upgrade: one at its image's version, one whose receiver has no image of
    // its own, one ".ufw" model with a receiver image.
    models.push_back({"Cinder104",
                      "Cinder 104",
                      "RGB Keyboard",
                      "keyboard",
                      "Vorlan",
                      104,
                      true,
                      false,
                      false,
                      {{kVendorId, 0x0008, 1, false}},
                      fullModes,
                      4,
                      4,
                      sideModes,
                      4,
                      4,
                      "VL8201",
                      "04",
                      "KB",
                      "VL",
                      "V1.00.10",
                      "Cinder full-size"});
    // Like Breeze84W, two id pairs whose last flag differs, with its own product ids and texts.
    models.push_back({"Ember84",
                      "Ember 84",
                      "Wireless Keyboard",
                      "keyboard",
                      "Vorlan",
                      84,
                      false,
                      false,
                      false,
                      {{kVendorId, 0x0009, 1, false}, {kVendorId, 0x000A, 1, true}},
                      plainModes,
                      4,
                      4,
                      {},
                      0,
                      0,
                      "VL8105",
                      "05",
                      "KB",
                      "VL",
                      "V1.00.06",
                      "Ember wireless"});
    // Combines two id pairs, like the wireless entries, with the trailing 40 of Quartz68HE.
    models.push_back({"Flint68HE",
                      "Flint 68 HE",
                      "Magnetic Keyboard",
                      "keyboard",
                      "Vorlan",
                      68,
                      false,
                      true,
                      true,
                      {{kVendorId, 0x000B, 1, false}, {kVendorId, 0x000C, 1, true}},
                      fullModes,
                      4,
                      4,
                      {},
                      0,
                      0,
                      "VL8302",
                      "06",
                      "MK",
                      "VL",
                      "V104",
                      "Flint magnetic",
                      40});
    return models;
}

} // namespace

const std::vector<ModelInfo> &ModelCatalog::models()
{
    // Built once on first call, with the initialization of a function-local static guarded by the
    // language, and never rebuilt, so references and pointers into it stay valid.
    static const std::vector<ModelInfo> catalog = buildCatalog();
    return catalog;
}

const ModelInfo *ModelCatalog::findByName(const std::string &name)
{
    for (const ModelInfo &model : models()) {
        // Exact, case-sensitive comparison; the first entry with the name is returned.
        if (model.name == name)
            return &model;
    }
    return nullptr;
}

const ModelInfo *ModelCatalog::findByIds(uint16_t vid, uint16_t pid, const ModelIds **ids)
{
    // Returns the first model owning the pair; when ids is not null it is pointed at that exact
    // pair inside the catalog, so vid 0x1209 with pid 0x0004 gives Breeze84W and its second pair.
    for (const ModelInfo &model : models()) {
        for (const ModelIds &candidate : model.ids) {
            if (candidate.vid == vid && candidate.pid == pid) {
                if (ids)
                    *ids = &candidate;
                return &model;
            }
        }
    }
    return nullptr;
}

bool ModelCatalog::isMagneticModel(const std::string &name)
{
    const ModelInfo *model = findByName(name);
    // A name missing from the catalog gives false.
    return model && model->isMagnetic;
}

bool ModelCatalog::usesLightQueueDepth10(const std::string &name)
{
    const ModelInfo *model = findByName(name);
    // As with isMagneticModel, an unknown name gives false.
    return model && model->lightQueueDepth10;
}

int ModelCatalog::musicKeyColumnsException(const std::string &name, int keyCount)
{
    struct Exception
    {
        const char *name;
        int keyCount;
        int columns;
    };
    static const Exception exceptions[] = {
        {"Quartz68", 68, 17}, {"Quartz68W", 68, 17}, {"Quartz68Pro", 68, 18}, {"Quartz68ProW", 68, 18},
        {"Aster82", 82, 18},  {"Breeze84", 84, 18},  {"Breeze84Pro", 84, 18},
    };
    for (const Exception &e : exceptions) {
        // Both key count and exact name must match: "Breeze84W" does not match the "Breeze84" row,
        // and "Quartz68" with 84 keys gives 0; none of the catalog's own names appear in this
        // table.
        if (e.keyCount == keyCount && name == e.name)
            return e.columns;
    }
    // 0 means no row matched.
    return 0;
}

int ModelCatalog::sideLightLedCount(const std::string &name)
{
    struct Row
    {
        const char *name;
        int leds;
    };
    static const Row rows[] = {
        {"Aster104S", 45},
    };
    for (const Row &row : rows) {
        // Only Aster104S has a row (45 LEDs); every other name, including entries without a side
        // light and unknown names, gets 33.
        if (name == row.name)
            return row.leds;
    }
    return 33;
}

ModelViewLook ModelCatalog::viewLook(const std::string &name)
{
    struct Row
    {
        const char *name;
        ModelViewLook look;
    };
    // The picture sizes are those kbLayoutWriter reports for the layout files.
    static const Row rows[] = {
        //               picture    device type  L-Enter  notch                         pill caps
        {"Aster104", {742, 222, 2, false, ModelViewLook::NotchStandard, false}},
        {"Aster104S", {742, 222, 2, false, ModelViewLook::NotchStandard, false}},
        {"Quartz68HE", {534, 182, 4, false, ModelViewLook::NotchStandard, true}},
        {"Breeze84W", {582, 222, 3, true, ModelViewLook::NotchStandard, false}},
        {"Cinder104", {742, 222, 2, false, ModelViewLook::NotchStandard, false}},
        {"Ember84", {582, 222, 3, true, ModelViewLook::NotchStandard, false}},
        {"Flint68HE", {534, 182, 4, false, ModelViewLook::NotchStandard, true}},
    };
    for (const Row &row : rows) {
        // A row counts only when the name is also in the catalog, so removing a model from
        // buildCatalog makes its look fall back to the default even while its row remains.
        if (name == row.name && findByName(name))
            return row.look;
    }
    // A value-initialized ModelViewLook for any other name.
    return {};
}

const std::vector<FirmwareImageRow> &ModelCatalog::firmwareImageRows()
{
    using Kind = FirmwareImageKind;
    // Each row gives a model name, an image kind, two numbers filled only for ".bin" rows (zeros
    // for ".ufw") and a flag; Glacier75 has a row but no catalog entry, while Aster104S has no
    // row.
    static const std::vector<FirmwareImageRow> rows = {
        {"Aster104", Kind::ImageBin256K, 0x0416, 0x3f00, false},
        {"Breeze84W", Kind::ImageBin512K, 0x1FC9, 0xF7DF, false},
        {"Quartz68HE", Kind::ImageUfw, 0, 0, false},
        {"Cinder104", Kind::ImageBin256K, 0x0416, 0x3f00, true},
        {"Ember84", Kind::ImageBin256K, 0x0416, 0x3f01, false},
        {"Flint68HE", Kind::ImageUfw, 0, 0, false},
        {"Glacier75", Kind::ImageUfw, 0, 0, false},
    };
    return rows;
}

const FirmwareImageRow *ModelCatalog::findFirmwareImage(const std::string &name)
{
    // First row with the exact name; null for Aster104S and any other name without a row.
    for (const FirmwareImageRow &row : firmwareImageRows()) {
        if (name == row.modelName)
            return &row;
    }
    return nullptr;
}

std::string ModelCatalog::firmwareImageName(FirmwareImageKind kind, const std::string &name, bool receiver)
{
    const std::string suffix = kind == FirmwareImageKind::ImageUfw ? ".ufw" : ".bin";
    // Only ImageBin256K ignores receiver: Ember84 with receiver gives "Ember84.bin", while
    // Breeze84W (ImageBin512K) gives "Breeze84W_Dongle.bin" and Flint68HE (ImageUfw) gives
    // "Flint68HE_Dongle.ufw".
    const bool dongle = receiver && kind != FirmwareImageKind::ImageBin256K;
    return name + (dongle ? "_Dongle" : "") + suffix;
}
