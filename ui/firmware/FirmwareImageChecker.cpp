/*
 * Decides whether a connected keyboard is offered its built-in image. The model table picks the
 * image's kind and name, and the image is copied to a temporary folder for the length of one call.
 * For ".ufw" images the upgrade library loads the file and reports its product and version; ".bin"
 * images are read whole at a fixed length, and their identity text is parsed from a fixed offset.
 * The identity rules then accept or refuse the device, and the accepted version comes back through
 * an out parameter. loadUfw is shared by the check, by loadUfwFile before an upgrade and by
 * imageVersion, and each call hands the file's bytes to the library.
 */
#include "ui/firmware/FirmwareImageChecker.h"

#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/ModelCatalog.h"
#include "ui/firmware/ExtractedFirmwareImage.h"
#include "ui/firmware/FirmwareImageRules.h"

#include <QDebug>
#include <QFile>

#include <new>
#include <vector>

namespace {
// A file that could not be read whole; not one of the library's results.
constexpr int kUnreadable = -1;

// The file name comes from the model catalog, chosen by kind, model and whether the keyboard sits
// behind a receiver.
QString imageName(FirmwareImageKind kind, const QString &model, bool receiver)
{
    return QString::fromStdString(ModelCatalog::firmwareImageName(kind, model.toStdString(), receiver));
}
} // namespace

FirmwareImageChecker::FirmwareImageChecker(UfwLibraryCalls calls, QString imageFolder)
    : m_calls(calls)
    , m_imageFolder(imageFolder.isEmpty() ? QString(ModelCatalog::firmwareImageFolder) : imageFolder)
{
}

bool FirmwareImageChecker::checkFirmwareImage(const hidStructInfoAll &device, QString *version) const
{
    // The model is the device's hidName up to its first NUL, and it is the key into the
    // upgradable-model table.
    const std::string model = FirmwareImageRules::deviceText(device.hidName).toStdString();
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(model);
    if (!row)
        return false;
    // Any nonzero usbOrDongle counts as a receiver connection, which selects the receiver's image
    // name.
    const bool receiver = device.usbOrDongle != 0;
    // An absent entry point is never called: such models are not offered.
    if (row->kind == FirmwareImageKind::ImageUfw && !m_calls.canReadImage())
        return false;

    // The temporary copy and its folder are removed when this call returns, on every path out of
    // it.
    const ExtractedFirmwareImage image(m_imageFolder, imageName(row->kind, QString::fromStdString(model), receiver));
    if (image.path().isEmpty())
        return false;
    if (row->kind == FirmwareImageKind::ImageUfw) {
        QByteArray product;
        QByteArray imageVersion;
        // Any result other than JL_OK refuses the device, whether it is a library code or
        // kUnreadable.
        if (loadUfw(image.path(), &product, &imageVersion) != JL_OK)
            return false;
        QByteArray accepted;
        if (!FirmwareImageRules::acceptsUfwIdentity(product, imageVersion, device, &accepted))
            return false;
        *version = QString::fromLatin1(accepted);
        return true;
    }
    // Only ImageBin512K selects the large layout; every other non-ufw kind is read with the 256K
    // layout.
    return checkBin(image.path(), device, row->kind == FirmwareImageKind::ImageBin512K, version);
}

bool FirmwareImageChecker::checkBin(const QString &file, const hidStructInfoAll &device, bool largeLayout,
                                    QString *version) const
{
    const BinImageLayout *layout =
        BinImageLayout::forKind(largeLayout ? FirmwareImageKind::ImageBin512K : FirmwareImageKind::ImageBin256K);
    QFile image(file);
    if (!image.open(QIODevice::ReadOnly)) {
        qDebug() << (largeLayout ? "Open hex file error 02" : "Open hex file error 02A");
        return false;
    }
    // The length first: an image of another length is damaged, and is never read whole.
    if (image.size() != static_cast<qint64>(layout->imageSize)) {
        qDebug().noquote() << "Firmware image refused, length" << image.size() << "is not" << layout->imageSize << ":"
                           << file;
        return false;
    }
    // The buffer is sized exactly to the layout's length, and a read that returns fewer bytes
    // refuses the image.
    std::vector<uint8_t> bytes(layout->imageSize);
    const qint64 read = image.read(reinterpret_cast<char *>(bytes.data()), static_cast<qint64>(bytes.size()));
    image.close();
    if (read != static_cast<qint64>(bytes.size()))
        return false;

    // fromRawData wraps the vector's bytes without copying them, so window stays valid only while
    // bytes lives, which is to the end of this call.
    const QByteArray window =
        QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
    const QList<QByteArray> fields = FirmwareImageRules::identityFields(
        FirmwareImageRules::identityText(window, static_cast<int>(layout->identityOffset)));
    QByteArray accepted;
    // The identity is checked before the check record, so the image of another model or an older
    // version is refused without validating the record.
    if (!FirmwareImageRules::acceptsBinIdentity(fields, device, &accepted))
        return false;
    if (checkBinImage(bytes, *layout) != BinImageCheck::Ok) {
        qDebug().noquote() << "Firmware image refused, its check record does not match:" << file;
        return false;
    }
    *version = QString::fromLatin1(accepted);
    return true;
}

int FirmwareImageChecker::loadUfw(const QString &file, QByteArray *product, QByteArray *version) const
{
    QFile image(file);
    if (!image.open(QIODevice::ReadOnly)) {
        qDebug() << "Open hex file error 01";
        return kUnreadable;
    }
    std::vector<unsigned char> data;
    // The buffer takes the whole file size. A failed allocation becomes the library's memory code
    // instead of an exception leaving this call.
    try {
        data.resize(static_cast<size_t>(image.size()));
    } catch (const std::bad_alloc &) {
        qDebug() << "---------------- *** File error 01 JL *** ---------------";
        return JL_ERR_MEMORY;
    }
    const qint64 read = image.read(reinterpret_cast<char *>(data.data()), static_cast<qint64>(data.size()));
    image.close();
    if (read != static_cast<qint64>(data.size())) {
        qDebug() << "---------------- *** File error 01 JL *** ---------------";
        return kUnreadable;
    }

    // The calls run in a fixed order: load the data, read the CRCs, then read product and version.
    // The first failing call's code is returned unchanged.
    const int loaded = m_calls.loadUfwData(data.data(), static_cast<int>(data.size()));
    if (loaded != JL_OK) {
        qDebug() << "---------------- *** File error 02 JL *** ---------------";
        return loaded;
    }
    unsigned short crc16 = 0;
    unsigned int crc32 = 0;
    const int crcRead = m_calls.getUfwCrc(&crc16, &crc32);
    if (crcRead != JL_OK) {
        qDebug() << "---------------- *** File error 03 JL *** ---------------";
        return crcRead;
    }
    // productText has one byte more than 16 and is forced to end in NUL below, in case the library
    // fills every byte. versionText is kept as exactly 4 bytes, NULs included, and the rules cut
    // it at its first NUL.
    char productText[17] = {};
    char versionText[4] = {};
    const int identityRead = m_calls.getUfwPidVid(productText, sizeof(productText), versionText, sizeof(versionText));
    if (identityRead != JL_OK) {
        qDebug() << "---------------- *** File error 04 JL *** ---------------";
        return identityRead;
    }
    productText[sizeof(productText) - 1] = '\0';
    *product = QByteArray(productText);
    *version = QByteArray(versionText, sizeof(versionText));
    return JL_OK;
}

int FirmwareImageChecker::loadUfwFile(const QString &file, const QString &model) const
{
    // Without the read entry points nothing is loaded, and the result is -1, the same as for an
    // unreadable file.
    if (!m_calls.canReadImage())
        return kUnreadable;
    QByteArray product;
    QByteArray version;
    const int loaded = loadUfw(file, &product, &version);
    if (loaded != JL_OK)
        return loaded;
    // The product must equal the model's Latin-1 bytes exactly, case included: product "K1"
    // against model "k1" gives JL_ERR_PRODUCT.
    return product == model.toLatin1() ? JL_OK : JL_ERR_PRODUCT;
}

QString FirmwareImageChecker::imageVersion(const QString &model, bool receiver) const
{
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(model.toStdString());
    // The same gating as the check applies: no table row, or a ".ufw" image without read entry
    // points, gives an empty version.
    if (!row || (row->kind == FirmwareImageKind::ImageUfw && !m_calls.canReadImage()))
        return QString();
    const ExtractedFirmwareImage image(m_imageFolder, imageName(row->kind, model, receiver));
    if (image.path().isEmpty())
        return QString();
    if (row->kind == FirmwareImageKind::ImageUfw) {
        QByteArray product;
        QByteArray version;
        return loadUfw(image.path(), &product, &version) == JL_OK ? QString::fromLatin1(version) : QString();
    }
    QFile file(image.path());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const BinImageLayout *layout = BinImageLayout::forKind(row->kind);
    // Only the layout's length is read and not checked. A shorter file gives a shorter window, and
    // if that window ends before the identity offset, every field is empty.
    const QList<QByteArray> fields = FirmwareImageRules::identityFields(FirmwareImageRules::identityText(
        file.read(static_cast<qint64>(layout->imageSize)), static_cast<int>(layout->identityOffset)));
    // identityFields always returns six fields, and the version is the last of them.
    return QString::fromLatin1(fields.value(FirmwareImageRules::identityFieldCount - 1));
}
