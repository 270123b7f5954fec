#include "sdk/hid/HidFirmwareFlasher.h"

#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/FirmwareTransfer.h"
#include "sdk/protocol/ModelCatalog.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TransportChannel : public FirmwareTransfer::Channel
{
public:
    explicit TransportChannel(HidTransport &transport)
        : m_transport(transport)
    {
    }

    bool send(const FirmwareTransfer::Report &report) override { return m_transport.write(report.data()) > 0; }

    int receive(FirmwareTransfer::Report *report, int timeoutMs) override
    {
        const int read = m_transport.readTimeout(report->data(), timeoutMs);
        return read < 0 ? -1 : (read > 0 ? 1 : 0);
    }

private:
    HidTransport &m_transport;
};

int resultCode(FirmwareTransfer::Host::Result result, uint8_t status)
{
    using Result = FirmwareTransfer::Host::Result;
    switch (result) {
    case Result::Ok: return FirmwareUpgradeOk;
    case Result::NotIdentified: return FirmwareUpgradeNotBootloader;
    case Result::Timeout: return FirmwareUpgradeTimeout;
    case Result::Gone: return FirmwareUpgradeDeviceGone;
    case Result::TooLarge: return FirmwareUpgradeTooLarge;
    case Result::Refused: return FirmwareUpgradeRefusedBase + status;
    }
    return FirmwareUpgradeTimeout;
}

// The largest image any bootloader takes: the read window of the largest layout.
size_t largestImage()
{
    size_t largest = 0;
    for (FirmwareImageKind kind : {FirmwareImageKind::ImageBin512K, FirmwareImageKind::ImageBin256K})
        largest = std::max(largest, BinImageLayout::forKind(kind)->readWindow);
    return largest;
}

} // namespace

int HidFirmwareFlasher::readImage(const std::string &imagePath, std::vector<uint8_t> *image)
{
    if (imagePath.empty())
        return FirmwareUpgradeBadArgument;
    const int fd = ::open(imagePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FirmwareUpgradeUnreadableFile;
    struct stat info
    {};
    int result = FirmwareUpgradeOk;
    if (::fstat(fd, &info) != 0)
        result = FirmwareUpgradeUnreadableFile;
    else if (!S_ISREG(info.st_mode))
        result = FirmwareUpgradeBadImage; // a device or a pipe may never end
    else if (info.st_size == 0)
        result = FirmwareUpgradeEmptyFile;
    else if (static_cast<uint64_t>(info.st_size) > largestImage())
        result = FirmwareUpgradeTooLarge;
    if (result == FirmwareUpgradeOk) {
        image->resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < image->size()) {
            const ssize_t got = ::read(fd, image->data() + done, image->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        // A file that changed its length under the read is not the file that was checked.
        if (done != image->size())
            result = FirmwareUpgradeUnreadableFile;
    }
    ::close(fd);
    return result;
}

int HidFirmwareFlasher::checkImage(const std::vector<uint8_t> &image, const std::string &model)
{
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(model);
    const BinImageLayout *layout = row ? BinImageLayout::forKind(row->kind) : nullptr;
    if (!layout)
        return FirmwareUpgradeOtherModel;
    // The length first: the identity lies near the end, so a cut image would read as another
    // model's.
    if (image.size() > layout->readWindow)
        return FirmwareUpgradeTooLarge;
    if (image.size() != layout->imageSize)
        return FirmwareUpgradeBadImage;
    const BinImageIdentity identity = BinImageIdentity::read(image, *layout);
    if (compareFirmwareText(identity.field(BinImageIdentity::Model), model) != 0)
        return FirmwareUpgradeOtherModel;
    return checkBinImage(image, *layout) == BinImageCheck::Ok ? FirmwareUpgradeOk : FirmwareUpgradeBadImage;
}

int HidFirmwareFlasher::check(const std::string &imagePath, const std::string &model)
{
    std::vector<uint8_t> image;
    const int read = readImage(imagePath, &image);
    return read != FirmwareUpgradeOk ? read : checkImage(image, model);
}

int HidFirmwareFlasher::flash(const std::shared_ptr<HidTransport> &transport, const std::string &imagePath,
                              bool receiver, Progress progress)
{
    if (!transport || imagePath.empty())
        return FirmwareUpgradeBadArgument;
    std::vector<uint8_t> image;
    const int read = readImage(imagePath, &image);
    if (read != FirmwareUpgradeOk)
        return read;

    TransportChannel channel(*transport);
    FirmwareTransfer::Host host(channel);
    FirmwareTransfer::IdentInfo ident;
    const FirmwareTransfer::Host::Result identified = host.identify(&ident);
    if (identified != FirmwareTransfer::Host::Result::Ok)
        return resultCode(identified, 0);
    if (ident.mode != FirmwareTransfer::ModeBootloader)
        return FirmwareUpgradeNotBootloader;
    const int checked = checkImage(image, ident.model);
    if (checked != FirmwareUpgradeOk)
        return checked;
    if (image.size() > ident.capacity)
        return FirmwareUpgradeTooLarge;

    uint8_t status = 0;
    const FirmwareTransfer::Host::Result result = host.transfer(
        image, receiver ? FirmwareTransfer::ConnectionReceiver : FirmwareTransfer::ConnectionCable,
        FirmwareTransfer::ImageBin,
        [progress](int total, int current) {
            if (progress)
                progress(total, current);
        },
        &status);
    return resultCode(result, status);
}
