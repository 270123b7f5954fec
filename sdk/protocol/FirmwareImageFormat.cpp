/*
 * Reads and checks the two firmware container formats: fixed-length ".bin" images, whose layouts
 * place a date, a time, an identity text and an optional CRC-16 check record, and ".ufw" files, a
 * 64-byte header followed by the payload. checkBinImage and stampBinImageCheck share bodyCrc, so
 * an image stamped here passes the check. BinImageIdentity::read pulls the three texts and field()
 * splits the identity at commas. UfwHeader::build and parse use the same header positions: the
 * header is covered by firmwareCrc16 over its first 62 bytes and the payload by firmwareCrc32.
 */
#include "sdk/protocol/FirmwareImageFormat.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Values follow the member order of BinImageLayout (readWindow, dateOffset, dateSize, timeOffset,
// timeSize, identityOffset, imageSize, checkOffset); here the check record at 0x1081C begins where
// the 12-byte date at 0x10810 ends and stops at the time at 0x10820.
const BinImageLayout kLayout512K{0x80000, 0x10810, 12, 0x10820, 16, 0x10840, 510 * 1024, 0x1081C};
// Here the 12-byte date at 0x1FE0C ends at the check record 0x1FE18, whose four bytes reach the
// identity at 0x1FE1C; every image of this layout is 131 * 1024 = 134144 bytes.
const BinImageLayout kLayout256K{0x40000, 0x1FE0C, 12, 0x1FE00, 12, 0x1FE1C, 131 * 1024, 0x1FE18};

// The first four bytes of every ".ufw" file, written by build and compared by parse.
constexpr char kUfwMagic[4] = {'V', 'U', 'F', 'W'};

// Collects bytes from offset up to the first NUL, size bytes or the image's end, whichever comes
// first; an offset past the end gives an empty string, and a 12-byte field holding "abc" then
// zeros yields "abc".
std::string textAt(const std::vector<uint8_t> &image, size_t offset, size_t size)
{
    std::string text;
    for (size_t i = offset; i < offset + size && i < image.size() && image[i] != 0; ++i)
        text += static_cast<char>(image[i]);
    return text;
}

// Big-endian: bytes 12 34 56 78 read as 0x12345678; the caller must supply four readable bytes.
uint32_t readBig32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void writeBig32(uint8_t *p, uint32_t value)
{
    p[0] = uint8_t(value >> 24);
    p[1] = uint8_t(value >> 16);
    p[2] = uint8_t(value >> 8);
    p[3] = uint8_t(value);
}

// Built once on the first call; entry i is byte i run through eight rounds of the reflected shift
// with the polynomial shown.
const std::array<uint32_t, 256> &crc32Table()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// The CRC-16 of the whole image with its check record read as zero.
uint16_t bodyCrc(std::vector<uint8_t> image, const BinImageLayout &layout)
{
    // The image arrives by value, so zeroing the record touches only this copy; because the record
    // always reads as zero, the CRC is the same before and after stamping. checkOffset + 4 must
    // lie inside the image.
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(layout.checkOffset), BinImageLayout::checkSize, 0);
    return firmwareCrc16(image.data(), image.size());
}

} // namespace

// Out-of-class definition of the constexpr array, needed before C++17 when the array is odr-used.
constexpr uint8_t BinImageLayout::checkMarker[2];

BinImageCheck checkBinImage(const std::vector<uint8_t> &image, const BinImageLayout &layout)
{
    // The exact length comes first, so the record read below is in range for any layout whose
    // checkOffset lies inside imageSize.
    if (image.size() != layout.imageSize)
        return BinImageCheck::BadLength;
    const uint8_t *record = image.data() + layout.checkOffset;
    // Without the two marker bytes the image has no check record and passes on its length alone.
    if (record[0] != BinImageLayout::checkMarker[0] || record[1] != BinImageLayout::checkMarker[1])
        return BinImageCheck::Ok;
    const uint16_t stored = uint16_t((record[2] << 8) | record[3]);
    return bodyCrc(image, layout) == stored ? BinImageCheck::Ok : BinImageCheck::BadCrc;
}

void stampBinImageCheck(std::vector<uint8_t> *image, const BinImageLayout &layout)
{
    // An image too short to hold the record is left unchanged with no report; any longer one is
    // stamped, even if its length is not the layout's.
    if (image->size() < layout.checkOffset + BinImageLayout::checkSize)
        return;
    const uint16_t crc = bodyCrc(*image, layout);
    uint8_t *record = image->data() + layout.checkOffset;
    record[0] = BinImageLayout::checkMarker[0];
    record[1] = BinImageLayout::checkMarker[1];
    record[2] = uint8_t(crc >> 8);
    record[3] = uint8_t(crc);
}

const BinImageLayout *BinImageLayout::forKind(FirmwareImageKind kind)
{
    switch (kind) {
    case FirmwareImageKind::ImageBin512K: return &kLayout512K;
    case FirmwareImageKind::ImageBin256K: return &kLayout256K;
    case FirmwareImageKind::ImageUfw: break;
    }
    return nullptr;
}

// Skips index commas: for "a,b,c" field(1) is "b", field(2) is "c" (running to the end) and
// field(3) is empty because there is no third comma; a zero or negative index gives the text
// before the first comma.
std::string BinImageIdentity::field(int index) const
{
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            return {};
        start = comma + 1;
    }
    const size_t end = text.find(',', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

BinImageIdentity BinImageIdentity::read(const std::vector<uint8_t> &image, const BinImageLayout &layout)
{
    BinImageIdentity identity;
    identity.text = textAt(image, layout.identityOffset, BinImageLayout::identitySize);
    identity.date = textAt(image, layout.dateOffset, layout.dateSize);
    identity.time = textAt(image, layout.timeOffset, layout.timeSize);
    return identity;
}

int compareFirmwareText(const std::string &a, const std::string &b)
{
    const auto fold = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    };
    // Only ASCII A-Z are folded; when one text is a prefix of the other the shorter sorts first,
    // so "v1.2" against "V1.2.0" gives -1 and "ABC" against "abc" gives 0.
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = fold(a[i]), y = fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

uint32_t firmwareCrc32(const uint8_t *data, size_t size, uint32_t crc)
{
    const std::array<uint32_t, 256> &table = crc32Table();
    // The running value is inverted on entry and exit, so passing an earlier result as crc
    // continues it: firmwareCrc32(b, nb, firmwareCrc32(a, na)) equals the CRC of a followed by b,
    // and an empty range returns crc unchanged.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

uint16_t firmwareCrc16(const uint8_t *data, size_t size)
{
    // Bitwise, most significant bit first, from 0xFFFF with no final inversion; an empty range
    // gives 0xFFFF.
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint16_t(data[i]) << 8;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

std::vector<uint8_t> UfwHeader::build(const std::string &product, const std::string &version,
                                      const std::vector<uint8_t> &payload)
{
    // The header starts zeroed: bytes 4-5 hold headerVersion big-endian, 6-7 the header size, 8-24
    // the product with at least one trailing NUL, 25-28 the version, 32-35 the payload length,
    // 36-39 its CRC-32, 62-63 the header CRC-16; all gaps stay zero.
    std::vector<uint8_t> file(size, 0);
    std::memcpy(file.data(), kUfwMagic, 4);
    file[4] = 0;
    file[5] = headerVersion;
    file[6] = 0;
    file[7] = static_cast<uint8_t>(size);
    // Longer product text is cut to 16 bytes and the version to 4; a shorter version leaves zero
    // bytes after it.
    std::memcpy(file.data() + 8, product.data(), std::min(product.size(), productBufferSize - 1));
    std::memcpy(file.data() + 25, version.data(), std::min(version.size(), versionSize));
    writeBig32(file.data() + 32, static_cast<uint32_t>(payload.size()));
    writeBig32(file.data() + 36, firmwareCrc32(payload.data(), payload.size()));
    // The header CRC covers bytes 0-61, so it must come after every other header field is written.
    const uint16_t crc = firmwareCrc16(file.data(), 62);
    file[62] = uint8_t(crc >> 8);
    file[63] = uint8_t(crc);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

UfwHeader::Check UfwHeader::parse(const uint8_t *data, size_t dataSize, UfwHeader *out)
{
    // A null pointer or fewer than 64 bytes fail before any header byte is read.
    if (!data || dataSize < size)
        return Check::BadLength;
    if (std::memcmp(data, kUfwMagic, 4) != 0)
        return Check::BadMagic;
    const uint16_t headerCrc = uint16_t((data[62] << 8) | data[63]);
    if (firmwareCrc16(data, 62) != headerCrc)
        return Check::HeaderCrc;
    const uint32_t payloadLength = readBig32(data + 32);
    // The payload must fill exactly the rest of the data, so trailing bytes or a zero length fail,
    // and bytes 6-7 must hold the header size 64.
    if (data[6] != 0 || data[7] != size || payloadLength == 0 || payloadLength != dataSize - size)
        return Check::BadLength;
    const uint32_t payloadCrc = readBig32(data + 36);
    if (firmwareCrc32(data + size, payloadLength) != payloadCrc)
        return Check::PayloadCrc;
    // out may be null to validate only and is written only on Ok; the product stops at its first
    // NUL within 16 bytes, while the version takes all 4 bytes, NULs included.
    if (out) {
        out->product.assign(reinterpret_cast<const char *>(data + 8),
                            strnlen(reinterpret_cast<const char *>(data + 8), 16));
        out->version.assign(reinterpret_cast<const char *>(data + 25), versionSize);
        out->payloadLength = payloadLength;
        out->payloadCrc = payloadCrc;
        out->headerCrc = headerCrc;
    }
    return Check::Ok;
}
