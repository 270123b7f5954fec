/*
 * Helpers without I/O shared by the image check and the upgrade driver. One case-folding byte
 * comparison serves every identity and version test, and an identity text is cut out of an image
 * window and split into fields. The acceptance rules for ".bin" and ".ufw" are built on these, and
 * a version can be stored into a device record. Library codes are mapped to log texts, and the
 * upgraded keyboard is recognised when it is listed again.
 */
#include "ui/firmware/FirmwareImageRules.h"

#include <algorithm>
#include <cstring>

namespace FirmwareImageRules {

namespace {
unsigned char folded(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Only the ASCII capitals are folded; every other byte, including bytes above 127, compares as
    // it is.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
} // namespace

int compareText(const QByteArray &first, const QByteArray &second)
{
    const int common = std::min(first.size(), second.size());
    for (int i = 0; i < common; ++i) {
        const unsigned char a = folded(first.at(i));
        const unsigned char b = folded(second.at(i));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (first.size() == second.size())
        return 0;
    // When all common bytes are equal, the shorter text is the smaller: "V1" is less than "V1a".
    return first.size() < second.size() ? -1 : 1;
}

QByteArray identityText(const QByteArray &window, int offset)
{
    // A negative offset, or one at or past the window's end, gives an empty identity.
    if (offset < 0 || offset >= window.size())
        return QByteArray();
    // mid clamps at the window's end, so a window ending inside the 50 bytes gives a shorter
    // block.
    const QByteArray block = window.mid(offset, identitySize);
    const int end = block.indexOf('\0');
    return end < 0 ? block : block.left(end);
}

QList<QByteArray> identityFields(const QByteArray &identity)
{
    // split keeps empty fields, and fields past the sixth are dropped below. For example, "a,b"
    // becomes a, b and four empty fields.
    QList<QByteArray> fields = identity.split(',');
    while (fields.size() < identityFieldCount)
        fields.append(QByteArray());
    return fields.mid(0, identityFieldCount);
}

QByteArray deviceText(const char *field, int size)
{
    // The search for NUL is bounded by size, so a field that fills its array without a terminator
    // is taken whole.
    const void *end = std::memchr(field, '\0', static_cast<size_t>(size));
    return QByteArray(field, end ? static_cast<int>(static_cast<const char *>(end) - field) : size);
}

bool acceptsBinIdentity(const QList<QByteArray> &fields, const hidStructInfoAll &device, QByteArray *version)
{
    // The list is padded again because callers can pass any list, so indexing up to 5 stays in
    // range.
    QList<QByteArray> f = fields;
    while (f.size() < identityFieldCount)
        f.append(QByteArray());
    // Fields 0, 1, 3 and 4 must equal the device's texts, ignoring case. Field 5 must be strictly
    // newer, so an equal version is refused.
    if (compareText(f[0], deviceText(device.firmwareChip)) != 0)
        return false;
    if (compareText(f[1], deviceText(device.firmwareField1)) != 0)
        return false;
    if (compareText(f[3], deviceText(device.firmwareVendorCode)) != 0)
        return false;
    if (compareText(f[4], deviceText(device.hidName)) != 0)
        return false;
    if (compareText(f[5], deviceText(device.firmwareVersion)) <= 0)
        return false;
    *version = f[5];
    return true;
}

bool acceptsUfwIdentity(const QByteArray &product, const QByteArray &version, const hidStructInfoAll &device,
                        QByteArray *acceptedVersion)
{
    // The product is compared exactly, case included, unlike the version.
    const QByteArray productText = deviceText(product.constData(), product.size());
    if (productText != deviceText(device.hidName))
        return false;
    // At most the first 4 bytes are used, cut at a NUL, and the result must compare strictly newer
    // than the device's version.
    const QByteArray versionText = deviceText(version.constData(), std::min(version.size(), 4));
    if (compareText(versionText, deviceText(device.firmwareVersion)) <= 0)
        return false;
    *acceptedVersion = versionText;
    return true;
}

void storeNewVersion(hidStructInfoAll *device, const QString &version)
{
    const QByteArray latin1 = version.toLatin1();
    // The field is zero-filled first and the text is cut to one byte less than the field, so it
    // always ends in NUL. In the 64-byte field, a 70-byte version keeps 63 bytes.
    const int length = std::min(latin1.size(), static_cast<int>(sizeof(device->newFirmwareVersion)) - 1);
    std::memset(device->newFirmwareVersion, 0, sizeof(device->newFirmwareVersion));
    std::memcpy(device->newFirmwareVersion, latin1.constData(), static_cast<size_t>(length));
}

QString jlErrorText(int code, bool upgradeCall)
{
    static const int named[] = {-3, -5, -6, -9, -18, -20, -21, -22, -23, -24, -25, -26};
    // -10 is passed through only for the upgrade call. Every code outside the list is logged as
    // -1.
    const bool known =
        std::find(std::begin(named), std::end(named), code) != std::end(named) || (upgradeCall && code == -10);
    return QString("Error %1").arg(known ? code : -1);
}

QString returnedDevicePath(const QMap<QString, hidStructInfoAll> &devices, const hidStructInfoAll &upgraded,
                           const QString &newVersion, const QStringList &pathsAtStart)
{
    const QString ownPath = QString::fromUtf8(deviceText(upgraded.hidPath));
    const QByteArray version = newVersion.toLatin1();
    const auto isBack = [&](const hidStructInfoAll &device) {
        return compareText(deviceText(device.firmwareVersion), version) == 0;
    };
    // The keyboard's own path is tried first.
    if (devices.contains(ownPath) && isBack(devices.value(ownPath)))
        return ownPath;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        const hidStructInfoAll &device = it.value();
        // Otherwise a path that was not listed at the start must show the same model and
        // connection. In either case the version must equal the new one, so a keyboard still on
        // its old firmware does not count.
        if (!pathsAtStart.contains(it.key()) && deviceText(device.hidName) == deviceText(upgraded.hidName)
            && device.usbOrDongle == upgraded.usbOrDongle && isBack(device))
            return it.key();
    }
    return QString();
}

} // namespace FirmwareImageRules
