/*
 * Builds firmware images and keyboard records for the upgrade tests. A ".bin" image is one filler
 * byte repeated to the layout's length (or a given size), with a text identity written at the
 * layout's identity offset. The checked variant stamps a check record over such an image, and a
 * ".ufw" image wraps a fixed payload in a UfwHeader. Device records are fully zeroed and then
 * filled with the identity fields the checker compares.
 */
#include "tests/ui/firmware/FirmwareFixtures.h"

#include "sdk/protocol/FirmwareImageFormat.h"

#include <QFile>

#include <cstring>

namespace FirmwareFixtures {

QByteArray binImage(bool largeLayout, const QByteArray &identity, int size)
{
    const BinImageLayout *layout =
        BinImageLayout::forKind(largeLayout ? FirmwareImageKind::ImageBin512K : FirmwareImageKind::ImageBin256K);
    const int offset = static_cast<int>(layout->identityOffset);
    // A size of 0 or less takes the layout's own length; any other size is used as given, even if
    // it is shorter or longer than the layout.
    QByteArray image(size > 0 ? size : static_cast<int>(layout->imageSize), '\x5a');
    // When the image ends before the identity block would end, no identity is written at all. A
    // 0x1000-byte image therefore has only filler where the checker looks for one.
    if (offset + BinImageLayout::identitySize <= static_cast<size_t>(image.size())) {
        // The block is zeroed before the text goes in, so a text shorter than the block is
        // followed by zero bytes rather than filler.
        image.replace(offset, BinImageLayout::identitySize, QByteArray(BinImageLayout::identitySize, '\0'));
        image.replace(offset, identity.size(), identity);
    }
    return image;
}

QByteArray checkedBinImage(bool largeLayout, const QByteArray &identity)
{
    const BinImageLayout *layout =
        BinImageLayout::forKind(largeLayout ? FirmwareImageKind::ImageBin512K : FirmwareImageKind::ImageBin256K);
    const QByteArray plain = binImage(largeLayout, identity);
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    // The check is stamped over the finished bytes, so it covers the identity as well. Any later
    // change to the image, such as a cut, an added byte or a flipped bit, no longer matches it.
    stampBinImageCheck(&bytes, *layout);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
}

QByteArray ufwImage(const QByteArray &product, const QByteArray &version)
{
    // A fixed 300-byte payload; the product and version exist only in the header that
    // UfwHeader::build puts around it.
    const std::vector<uint8_t> payload(300, 0x33);
    const std::vector<uint8_t> image = UfwHeader::build(product.toStdString(), version.toStdString(), payload);
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<int>(image.size()));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False when the file cannot be opened or when fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

hidStructInfoAll device(const QString &path, const QString &model, const QString &version, int usbOrDongle)
{
    hidStructInfoAll info;
    // Every field starts zeroed, so fields not set below, such as newFirmwareVersion, read as
    // empty strings.
    std::memset(&info, 0, sizeof(info));
    // qstrncpy truncates to the field's size and always terminates, so a long path or name is cut
    // rather than overflowing the record.
    qstrncpy(info.hidPath, path.toLatin1().constData(), sizeof(info.hidPath));
    qstrncpy(info.hidName, model.toLatin1().constData(), sizeof(info.hidName));
    qstrncpy(info.productName, "Vorlan", sizeof(info.productName));
    qstrncpy(info.deviceName, model.toLatin1().constData(), sizeof(info.deviceName));
    qstrncpy(info.firmwareVersion, version.toLatin1().constData(), sizeof(info.firmwareVersion));
    qstrncpy(info.firmwareChip, "CHIPA", sizeof(info.firmwareChip));
    qstrncpy(info.firmwareField1, "01", sizeof(info.firmwareField1));
    qstrncpy(info.firmwareVendorCode, "VL", sizeof(info.firmwareVendorCode));
    info.usbOrDongle = usbOrDongle;
    return info;
}

QString text(const char *field)
{
    // Reads a record's fixed char field up to its first zero byte.
    return QString::fromLatin1(field);
}

} // namespace FirmwareFixtures
