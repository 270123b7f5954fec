// fwflash: upgrades one keyboard: checks the built-in image of its model (or a given file), sends the
// enter-upgrade report, waits for its bootloader or drive, flashes the image and prints the firmware
// texts it returns with.
#include "resources/FirmwareImageResources.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/HidDevicePath.h"
#include "sdk/protocol/ModelCatalog.h"
#include "ui/firmware/ImageRefusalReason.h"
#include "upgradelib/JlUpgradeApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Each wait for the keyboard to leave, or for its bootloader or drive to appear, lasts 15 s; the
// wait for the keyboard to come back after flashing lasts twice as long.
constexpr int kWaitMs = 15000;

// Polls the condition every 20 ms until it holds or the time runs out, blocking the calling
// thread. Returns true as soon as the condition holds and false on timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Asks the SDK for a fresh interface list on each call, so every poll sees the devices that
// arrived or left since the last one.
std::list<std::string> paths()
{
    std::list<std::string> list;
    CVorlanHid_GetHidInfoList(&list);
    return list;
}

// True only when this exact path string is among the current interfaces; used to see the keyboard
// leave for its upgrade.
bool listed(const std::string &path)
{
    for (const std::string &candidate : paths()) {
        if (candidate == path)
            return true;
    }
    return false;
}

// Returns the first interface whose parsed VID and PID match the row's bootloader ids. An empty
// string means none matched or no path parsed, which waitFor treats as not yet.
std::string findBootloader(const FirmwareImageRow &row)
{
    for (const std::string &path : paths()) {
        HidDevicePath parsed;
        if (HidDevicePath::parse(path, &parsed) && parsed.vid == row.bootloaderVid && parsed.pid == row.bootloaderPid)
            return path;
    }
    return {};
}

void printProgress(int total, int current)
{
    // Prints every 500th packet and the last one; for example, with 1234 packets it prints 500,
    // 1000 and 1234. It prints nothing when the total is not positive.
    if (total > 0 && (current == total || current % 500 == 0))
        std::printf("  %d / %d packets\n", current, total);
}

void printPercent(int percent)
{
    // Prints only at multiples of ten percent; a percent reported twice is printed twice.
    if (percent % 10 == 0)
        std::printf("  %d %%\n", percent);
}

int usage()
{
    // Exit code 2 sets argument errors apart from the 1 returned for a failed check or flash.
    std::fprintf(stderr, "usage: fwflash [--dir SIMDIR] [--image FILE] <keyboard path>\n");
    return 2;
}

// The .bin route, run after the keyboard has left. It waits for the bootloader, flashes the image
// file through it and closes the handle whether or not the flash worked. Returns 0 on success and
// 1 on any failure, with a message on stderr.
int flashBin(const FirmwareImageRow &row, const QString &image, bool receiver)
{
    std::string bootloader;
    // The lambda stores each lookup in bootloader, so after a successful wait the variable holds
    // the path that was found.
    if (!waitFor([&] { return !(bootloader = findBootloader(row)).empty(); }, kWaitMs)) {
        std::fprintf(stderr, "fwflash: no bootloader appeared\n");
        return 1;
    }
    std::printf("bootloader %s\n", bootloader.c_str());
    const intptr_t handle = CVorlanHid_OpenPath(bootloader.c_str());
    if (!handle) {
        std::fprintf(stderr, "fwflash: cannot open the bootloader\n");
        return 1;
    }
    // The receiver flag is 1 when the keyboard sits behind its receiver.
    const int result =
        CVorlanHid_FirmwareUpgrade(handle, image.toLocal8Bit().constData(), 262144, 0, receiver ? 1 : 0, printProgress);
    CVorlanHid_Close(handle);
    if (result != FirmwareUpgradeOk) {
        std::fprintf(stderr, "fwflash: flashing failed with %d\n", result);
        return 1;
    }
    return 0;
}

int refuse(const QString &imageFile, int code, const ImageFileFacts &facts)
{
    // Prints the file, the reason text and the raw code, so codes that share one text can still be
    // told apart.
    std::fprintf(stderr, "fwflash: %s is refused: %s (%d)\n", qPrintable(imageFile), imageRefusalReason(code, facts),
                 code);
    return 1;
}

bool hasUpgradeEntries(QLibrary &library)
{
    // All five entries must resolve before any of them is called through entry(). A missing entry
    // stops the UFW route before the keyboard is touched.
    for (const char *name :
         {"JL_loadUfwData", "JL_getUfwCrc", "JL_getUfwPidVid", "JL_queryDevicePidVid", "JL_upgradeDevice"}) {
        if (!library.resolve(name))
            return false;
    }
    return true;
}

template <typename Function>
Function entry(QLibrary &library, const char *name)
{
    // Casts the resolved symbol to the requested function-pointer type.
    return reinterpret_cast<Function>(library.resolve(name));
}

// Loads the image into the library and reads it back as the upgrade will; the drive takes only an
// image of its own product. A JL_ result; the upgrade flashes the image loaded here.
int loadUfw(QLibrary &library, const QByteArray &image, const char *model)
{
    const auto load = entry<JL_loadUfwDataFn>(library, "JL_loadUfwData");
    int result = load(reinterpret_cast<const unsigned char *>(image.constData()), image.size());
    unsigned short crc16 = 0;
    unsigned int crc32 = 0;
    if (result == JL_OK)
        result = entry<JL_getUfwCrcFn>(library, "JL_getUfwCrc")(&crc16, &crc32);
    // Zero-filled so the strcmp below reads a terminated string.
    char product[UfwHeader::productBufferSize] = {};
    char version[UfwHeader::versionSize];
    if (result == JL_OK)
        result =
            entry<JL_getUfwPidVidFn>(library, "JL_getUfwPidVid")(product, sizeof(product), version, sizeof(version));
    // The product must equal the model name exactly, case included. A mismatch yields
    // JL_ERR_PRODUCT, whose refusal text says the image is made for another model.
    if (result == JL_OK && std::strcmp(product, model) != 0)
        result = JL_ERR_PRODUCT;
    return result;
}

int flashUfw(QLibrary &library)
{
    // The UFW route: polls drive letters A to Z until one answers the product query, then upgrades
    // the device on that drive and prints progress in percent. Returns 0 on success, and 1 when no
    // drive appears in time or the upgrade fails.
    const auto query = entry<JL_queryDevicePidVidFn>(library, "JL_queryDevicePidVid");
    char letter = 0;
    waitFor(
        [&] {
            char product[16], version[8];
            for (char candidate = 'A'; candidate <= 'Z'; ++candidate) {
                // The first letter that answers wins; later letters are not tried.
                if (query(candidate, product, 16, version, 8) == JL_OK) {
                    letter = candidate;
                    return true;
                }
            }
            return false;
        },
        kWaitMs);
    // letter stays 0 only if no poll found a drive, so the result of waitFor does not need to be
    // kept.
    if (!letter) {
        std::fprintf(stderr, "fwflash: no upgrade drive appeared\n");
        return 1;
    }
    std::printf("drive %c:\n", letter);
    const int result = entry<JL_upgradeDeviceFn>(library, "JL_upgradeDevice")(letter, 1, 1, printPercent);
    if (result != JL_OK) {
        std::fprintf(stderr, "fwflash: flashing failed with %d\n", result);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Parses the arguments, identifies the keyboard, picks its built-in image or the given file,
    // checks the image, sends the keyboard into upgrade mode, flashes it and waits for it to
    // return. Exit codes: 0 when done, 1 on failure, 2 on a usage error.
    QCoreApplication app(argc, argv);
    initFirmwareImageResources();
    QString imageFile;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // --dir sets VORLAN_SIM_DIR before the SDK starts. An option without its value, a second
        // path or an unknown -- option ends in usage.
        if (argument == "--dir" && i + 1 < argc)
            qputenv("VORLAN_SIM_DIR", argv[++i]);
        else if (argument == "--image" && i + 1 < argc)
            imageFile = QString::fromLocal8Bit(argv[++i]);
        else if (path.empty() && argument.compare(0, 2, "--") != 0)
            path = argument;
        else
            return usage();
    }
    if (path.empty())
        return usage();
    if (CVorlanHid_Init() != 0) {
        std::fprintf(stderr, "fwflash: the SDK does not start\n");
        return 1;
    }

    hidStu hid;
    FirmwareInfoStu firmware;
    if (!CVorlanHid_GetHidAndFirmwareInfoStu(path.c_str(), &hid, &firmware)) {
        std::fprintf(stderr, "fwflash: no keyboard at %s\n", path.c_str());
        return 1;
    }
    // The catalogue is looked up by the HID name the device reports, not by its path.
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(hid.hidName);
    if (!row) {
        std::fprintf(stderr, "fwflash: %s has no firmware upgrade\n", hid.hidName);
        return 1;
    }
    const bool receiver = hid.isDongle != 0;
    std::printf("%s%s, firmware %s\n", hid.hidName, receiver ? " behind its receiver" : "", firmware.version);

    // A built-in image is copied out of the resources: the SDK reads a file.
    QTemporaryDir temp;
    if (imageFile.isEmpty()) {
        const QString name = QString::fromStdString(ModelCatalog::firmwareImageName(row->kind, hid.hidName, receiver));
        imageFile = temp.filePath(name);
        // The target path is taken before the validity check, so an invalid temporary directory
        // and a failed copy both end here.
        if (!temp.isValid() || !QFile::copy(ModelCatalog::firmwareImageFolder + name, imageFile)) {
            std::fprintf(stderr, "fwflash: no built-in image %s\n", qPrintable(name));
            return 1;
        }
    }
    // Checked before the keyboard leaves for its bootloader or drive: a refused image leaves it as
    // it was.
    const bool ufwImage = row->kind == FirmwareImageKind::ImageUfw;
    const BinImageLayout *layout = BinImageLayout::forKind(row->kind);
    const QFileInfo info(imageFile);
    // These facts feed only the refusal text. A kind without a .bin layout gets a layout size of
    // 0.
    ImageFileFacts facts{info.isFile(), info.size(), layout ? static_cast<int64_t>(layout->imageSize) : 0};
    // UFW images skip the SDK check; they are checked by loading them into the library below.
    if (!ufwImage) {
        const int checked = CVorlanHid_CheckFirmwareImage(imageFile.toLocal8Bit().constData(), hid.hidName);
        if (checked != FirmwareUpgradeOk)
            return refuse(imageFile, checked, facts);
    }
    QFile file(imageFile);
    // A device or pipe (/dev/zero) would be read without end.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fwflash: cannot read %s\n", qPrintable(imageFile));
        return 1;
    }
    const QByteArray image = file.readAll();
    std::printf("image %s, %d bytes\n", qPrintable(imageFile), image.size());
    // The library is loaded from beside the executable and resolved only on the UFW route; a load
    // failure shows up in errorString.
    QLibrary library(QCoreApplication::applicationDirPath() + "/jl_firmware_upgrade_x86");
    if (ufwImage) {
        if (!hasUpgradeEntries(library)) {
            std::fprintf(stderr, "fwflash: %s\n", qPrintable(library.errorString()));
            return 1;
        }
        // The size of the bytes actually read replaces the file-info size, so JL_ERR_LENGTH reads
        // as empty when nothing was read.
        facts.size = image.size();
        const int loaded = loadUfw(library, image, hid.hidName);
        if (loaded != JL_OK)
            return refuse(imageFile, loaded, facts);
    }

    const intptr_t keyboard = CVorlanHid_OpenPath(path.c_str());
    // A 64-byte report with only its first two bytes set; the write must report all 64 bytes sent.
    const unsigned char enter[64] = {1, 0x0A};
    if (!keyboard || CVorlanHid_HidWriteBuff(keyboard, enter, path.c_str()) != 64) {
        std::fprintf(stderr, "fwflash: cannot send the enter-upgrade report\n");
        CVorlanHid_Close(keyboard);
        return 1;
    }
    CVorlanHid_Close(keyboard);
    // The keyboard's own path disappearing marks its restart into the bootloader or drive; both
    // flash routes look for the new device only after this.
    if (!waitFor([&] { return !listed(path); }, kWaitMs)) {
        std::fprintf(stderr, "fwflash: the keyboard did not leave for its upgrade\n");
        return 1;
    }

    const int flashed = ufwImage ? flashUfw(library) : flashBin(*row, imageFile, receiver);
    if (flashed != 0)
        return flashed;
    // The same path must come back with readable firmware info, which refills hid and firmware for
    // the line printed below.
    if (!waitFor([&] { return CVorlanHid_GetHidAndFirmwareInfoStu(path.c_str(), &hid, &firmware); }, kWaitMs * 2)) {
        std::fprintf(stderr, "fwflash: the keyboard did not come back\n");
        return 1;
    }
    std::printf("back: chip %s, number %s, class %s, vendor %s, model %s, version %s, extra %s\n", firmware.chip,
                firmware.numberField, firmware.deviceClass, firmware.vendorCode, firmware.model, firmware.version,
                firmware.extraText);
    return 0;
}
