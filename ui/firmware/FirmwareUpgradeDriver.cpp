/*
 * Runs one keyboard's firmware upgrade at a time, from the offer to the keyboard's return. A check
 * builds the list of offered devices and opens the dialog. A start from the dialog copies and
 * verifies the image and notes the upgrade in the data folder, then waits for the bootloader
 * (".bin", flashed by the SDK) or looks for the library's drive (".ufw"). Each flash runs on one
 * worker thread, whose progress and result come back as queued reports handled on the GUI thread.
 * After a flash, polling waits for the keyboard to be listed with the new version before the
 * record is removed.
 */
#include "ui/firmware/FirmwareUpgradeDriver.h"

#include "app/DDataManager.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/HidDevicePath.h"
#include "sdk/protocol/ModelCatalog.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/ExtractedFirmwareImage.h"
#include "ui/firmware/FirmwareImageRules.h"
#include "ui/firmware/ImageRefusalReason.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/devices/HotPlugGate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// The progress callbacks carry no context, so they reach the driver through this pointer. Each new
// driver registers itself here.
std::atomic<FirmwareUpgradeDriver *> FirmwareUpgradeDriver::s_relay{nullptr};

namespace {
// Every image goes to the SDK with this size argument, whatever its layout.
constexpr int kFlashSizeArgument = 262144;
} // namespace

FirmwareUpgradeDriver::FirmwareUpgradeDriver(QWidget *window, Sources sources, UfwLibraryCalls ufwCalls,
                                             BootloaderCalls bootloaderCalls, FirmwareUpgradeTimings timings,
                                             QString imageFolder)
    : QObject(window)
    , m_window(window)
    , m_sources(std::move(sources))
    , m_ufwCalls(ufwCalls)
    , m_bootloaderCalls(bootloaderCalls)
    , m_timings(timings)
    , m_checker(ufwCalls, imageFolder)
    , m_record(DDataManager::instance()->getAppDataDir())
    , m_returnPoll(new QTimer(this))
    , m_returnDeadline(new QTimer(this))
    , m_bootloaderDeadline(new QTimer(this))
{
    // The bootloader wait ends once; onBootloaderDeadline decides whether it fails the upgrade.
    m_bootloaderDeadline->setSingleShot(true);
    connect(m_bootloaderDeadline, &QTimer::timeout, this, &FirmwareUpgradeDriver::onBootloaderDeadline);
    m_returnPoll->setInterval(m_timings.returnPollMs);
    connect(m_returnPoll, &QTimer::timeout, this, &FirmwareUpgradeDriver::lookForReturn);
    m_returnDeadline->setSingleShot(true);
    // At the return deadline, polling and any pending restore of the current device stop. Only a
    // return still pending counts as a failed upgrade.
    connect(m_returnDeadline, &QTimer::timeout, this, [this] {
        m_returnPoll->stop();
        m_restoreCurrentPath.clear();
        if (!m_returnPending)
            return;
        qDebug().noquote() << "Firmware upgrade: the keyboard is not back with version" << m_upgradeImageVersion;
        m_returnPending = false;
        finishUpgrade(false);
    });
    s_relay.store(this);
}

FirmwareUpgradeDriver::~FirmwareUpgradeDriver()
{
    FirmwareUpgradeDriver *self = this;
    // compare_exchange clears the relay only while it still points here, so a newer driver's
    // registration stays.
    s_relay.compare_exchange_strong(self, nullptr);
    // A running SDK or library call ends by itself; its reports are dropped with this object.
    if (m_worker.joinable())
        m_worker.join();
}

DUpdateFirmwareDia *FirmwareUpgradeDriver::upgradeDialog() const
{
    return m_upgradeDialog.data();
}

// ---- Triggers and the check ----

void FirmwareUpgradeDriver::onHaveCheckUpgradeFirmwareNUC()
{
    // findWaitingUpgrade runs before the version test because it also resets and refills
    // m_waitingDevice, which the delayed lambda reads.
    const bool waiting = findWaitingUpgrade();
    const bool versionChanged = m_sources.appVersionChanged && m_sources.appVersionChanged();
    if (!waiting && !versionChanged)
        return;
    QTimer::singleShot(m_timings.checkDelayMs, this, [this, versionChanged] {
        // With a version change every listed device is checked, and checkUpgradeDeviceList also
        // puts the waiting keyboard first in the list.
        if (versionChanged || !m_waitingDevice) {
            checkUpgradeDeviceList(false);
            return;
        }
        // Without a version change only the waiting keyboard is offered.
        m_upgradeList = {*m_waitingDevice};
        m_manualCheck = false;
        QTimer::singleShot(m_timings.openDelayMs, this, &FirmwareUpgradeDriver::onUpdateFirmwareWindowOpen);
    });
}

bool FirmwareUpgradeDriver::findWaitingUpgrade()
{
    // The reset comes first, so a missing record or a failed read leaves no keyboard waiting.
    m_waitingDevice.reset();
    UpgradeUnderWay upgrade;
    if (!m_record.read(&upgrade))
        return false;
    const QString path = waitingDevicePath(upgrade);
    if (path.isEmpty()) {
        // Noted but never sent away (the program ended before the enter report), or back on its own.
        if (recordedKeyboardListed(upgrade)) {
            qDebug().noquote() << "Firmware upgrade of" << upgrade.model << "is over: the keyboard is listed;"
                               << m_record.path() << "removed";
            // Removing the record keeps later checks from looking for this keyboard again.
            m_record.remove();
            return false;
        }
        qDebug().noquote() << "Firmware upgrade of" << upgrade.model << "under way, but no keyboard waits for it";
        return false;
    }
    hidStructInfoAll device{};
    // qstrncpy truncates to the field size and ends the text in NUL.
    const auto copy = [](char *field, int size, const QByteArray &text) { qstrncpy(field, text.constData(), size); };
    copy(device.hidPath, sizeof(device.hidPath), path.toUtf8());
    copy(device.hidName, sizeof(device.hidName), upgrade.model.toLatin1());
    if (const ModelInfo *model = ModelCatalog::findByName(upgrade.model.toStdString())) {
        copy(device.productName, sizeof(device.productName), QByteArray::fromStdString(model->productName));
        copy(device.deviceName, sizeof(device.deviceName), QByteArray::fromStdString(model->deviceName));
        copy(device.deviceKind, sizeof(device.deviceKind), QByteArray::fromStdString(model->deviceKind));
    }
    device.usbOrDongle = upgrade.usbOrDongle;
    // The waiting keyboard cannot report a version, so its new version is read from the built-in
    // image; a failed read stores an empty text.
    FirmwareImageRules::storeNewVersion(&device, m_checker.imageVersion(upgrade.model, upgrade.usbOrDongle != 0));
    m_waitingDevice = device;
    qDebug().noquote() << "Firmware upgrade of" << upgrade.model << "waits at" << path << "for its firmware";
    return true;
}

bool FirmwareUpgradeDriver::recordedKeyboardListed(const UpgradeUnderWay &upgrade) const
{
    const QMap<QString, hidStructInfoAll> devices =
        m_sources.hidInfoMap ? m_sources.hidInfoMap() : QMap<QString, hidStructInfoAll>();
    // Only model and connection are matched, with usbOrDongle taken as zero or nonzero.
    return std::any_of(devices.cbegin(), devices.cend(), [&](const hidStructInfoAll &device) {
        return FirmwareImageRules::deviceText(device.hidName) == upgrade.model.toLatin1()
               && (device.usbOrDongle != 0) == (upgrade.usbOrDongle != 0);
    });
}

QString FirmwareUpgradeDriver::waitingDevicePath(const UpgradeUnderWay &upgrade) const
{
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(upgrade.model.toStdString());
    if (!row)
        return QString();
    if (row->kind == FirmwareImageKind::ImageUfw) {
        if (!m_ufwCalls.queryDevicePidVid)
            return QString();
        // A ".ufw" keyboard in upgrade mode shows up as a drive. The first letter whose reported
        // product equals the model gives a path such as "E:".
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            char product[16] = {};
            char version[8] = {};
            if (m_ufwCalls.queryDevicePidVid(letter, product, sizeof(product), version, sizeof(version)) == 0
                && QByteArray(product, static_cast<int>(qstrnlen(product, sizeof(product))))
                       == upgrade.model.toLatin1())
                return QString(QChar(letter)) + ":";
        }
        return QString();
    }
    std::list<std::string> paths;
    m_bootloaderCalls.listPaths(&paths);
    for (const std::string &path : paths) {
        HidDevicePath parsed;
        // A ".bin" keyboard waits as an upgrade-mode HID device, matched by the bootloader VID and
        // PID of its table row.
        if (HotPlugGate::isUpgradeModeDevice(QString::fromStdString(path)) && HidDevicePath::parse(path, &parsed)
            && parsed.vid == row->bootloaderVid && parsed.pid == row->bootloaderPid)
            return QString::fromStdString(path);
    }
    return QString();
}

bool FirmwareUpgradeDriver::checkUpgradeDeviceList(bool manual)
{
    m_upgradeList.clear();
    if (m_waitingDevice)
        m_upgradeList.append(*m_waitingDevice);
    const QMap<QString, hidStructInfoAll> devices =
        m_sources.hidInfoMap ? m_sources.hidInfoMap() : QMap<QString, hidStructInfoAll>();
    for (hidStructInfoAll device : devices) {
        if (!checkFirmwareImage(device))
            continue;
        // checkFirmwareImage has just set m_upgradeImageVersion for this device, so each entry
        // carries its own image's version.
        FirmwareImageRules::storeNewVersion(&device, m_upgradeImageVersion);
        m_upgradeList.append(device);
    }
    if (m_upgradeList.isEmpty())
        return false;
    // A manual check opens the window at once; the other checks open it after openDelayMs.
    m_manualCheck = manual;
    if (manual)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(m_timings.openDelayMs, this, &FirmwareUpgradeDriver::onUpdateFirmwareWindowOpen);
    return true;
}

bool FirmwareUpgradeDriver::checkFirmwareImage(hidStructInfoAll device)
{
    QString version;
    if (!m_checker.checkFirmwareImage(device, &version))
        return false;
    m_upgradeImageVersion = version;
    return true;
}

// ---- The window ----

void FirmwareUpgradeDriver::onUpdateFirmwareWindowOpen()
{
    // Only one window exists at a time. A trigger while it is open is ignored, and the list just
    // built is not shown.
    if (m_upgradeDialog)
        return;
    // A dimming layer the size of the main window is placed behind the dialog.
    auto *overlay = new QWidget(m_window);
    overlay->setObjectName("widget");
    overlay->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 100);}");
    overlay->resize(m_window->size());
    // A manual check runs from the settings dialog, whose overlay is already shown.
    if (!m_manualCheck)
        overlay->show();
    m_upgradeOverlay = overlay;

    auto *dialog = new DUpdateFirmwareDia(m_window);
    m_upgradeDialog = dialog;
    dialog->setUpgradeDeviceList(m_upgradeList, m_sources.deviceLinkMap
                                                    ? m_sources.deviceLinkMap()
                                                    : QMap<QString, QPointer<DDeviceKeyboardLink>>());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &FirmwareUpgradeDriver::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &FirmwareUpgradeDriver::onStartHidUpgrade);
    for (UpdateFirmwareInfoItem *row : dialog->rows()) {
        // Only the row whose path equals the waiting keyboard's path shows the waiting state.
        if (m_waitingDevice
            && row->getHidPath() == QString::fromUtf8(FirmwareImageRules::deviceText(m_waitingDevice->hidPath)))
            row->setWaitingForFirmware();
    }
    dialog->placeOver(m_window);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void FirmwareUpgradeDriver::onUpdateFirmwareWindowClose()
{
    if (m_upgradeOverlay)
        m_upgradeOverlay->hide();
    // Once the pointer is cleared, the next trigger can open a new window, and later reports find
    // no dialog to update.
    m_upgradeDialog = nullptr;
}

// ---- Start of an upgrade ----

void FirmwareUpgradeDriver::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strSN);
    // A model missing from the upgradable-model table cannot be started, and nothing is reported
    // to the window.
    const FirmwareImageRow *row = ModelCatalog::findFirmwareImage(strHidName.toStdString());
    if (!row)
        return;
    // A start during the pause before a ".ufw" attempt: that attempt is on its way.
    if (m_ufwPausing)
        return;
    if (m_attemptRunning || m_returnPending) {
        // An attempt started from a window closed since still runs: one flash at a time.
        if (m_upgradeDialog)
            m_upgradeDialog->setUpgradeFirmwareFailed();
        return;
    }
    QString reason;
    // On refusal nothing is noted and no state is changed; the window shows the reason.
    if (!prepareUpgrade(strHidName, hidUsbOrDongle, *row, &reason)) {
        if (m_upgradeDialog)
            m_upgradeDialog->refuseUpgrade(reason);
        return;
    }
    m_upgradeRetryCount = 0;
    const QMap<QString, hidStructInfoAll> devices =
        m_sources.hidInfoMap ? m_sources.hidInfoMap() : QMap<QString, hidStructInfoAll>();
    // The entry in the upgrade list wins over the live record because it carries the new version
    // stored at check time. A path in neither leaves a default record.
    m_upgradedDevice = devices.value(strHidPath);
    for (const hidStructInfoAll &device : qAsConst(m_upgradeList)) {
        if (QString::fromUtf8(FirmwareImageRules::deviceText(device.hidPath)) == strHidPath)
            m_upgradedDevice = device;
    }
    m_upgradeImageVersion = QString::fromLatin1(FirmwareImageRules::deviceText(m_upgradedDevice.newFirmwareVersion));
    // The paths listed at the start let a return under a new path be told apart from devices that
    // were already there.
    m_pathsAtStart = devices.keys();
    m_upgradedWasCurrent = m_sources.currentPath && m_sources.currentPath() == strHidPath;
    m_restoreCurrentPath.clear();
    if (row->kind == FirmwareImageKind::ImageUfw) {
        m_binPending = false;
        // A ".ufw" start drops any pending ".bin" wait, so its deadline cannot fail this attempt.
        m_bootloaderDeadline->stop();
        // The pause passes with the window answering.
        m_ufwPausing = true;
        QTimer::singleShot(m_timings.ufwPauseMs, Qt::PreciseTimer, this, [this] {
            m_ufwPausing = false;
            queryUfwUpgradeDrive();
        });
        return;
    }
    m_upgradeHidName = strHidName;
    m_upgradeUsbOrDongle = hidUsbOrDongle;
    // These fields drive the bootloader search: the pending flag, the deadline flag and the paths
    // refused as another model.
    m_binPending = true;
    m_deadlinePassed = false;
    m_refusedPaths.clear();
    m_bootloaderDeadline->start(m_timings.bootloaderWaitMs);
    // A keyboard that stayed in its bootloader sends no arrival: look at once.
    openBootloaderHid();
}

bool FirmwareUpgradeDriver::prepareUpgrade(const QString &model, int usbOrDongle, const FirmwareImageRow &row,
                                           QString *reason)
{
    // The previous image is released first, so after a refusal no image is held.
    m_preparedImage.reset();
    const bool ufw = row.kind == FirmwareImageKind::ImageUfw;
    const auto refuse = [&](const QString &words, const QString &logged) {
        qDebug().noquote() << "Firmware upgrade of" << model << "not started:" << logged;
        *reason = words;
        return false;
    };
    if (ufw && !m_ufwCalls.canUpgrade())
        return refuse(QObject::tr("the upgrade library is not available"), "the upgrade library lacks an entry point");
    // ".bin" names are built here, for example "K1.bin", or "K1_Dongle.bin" for a receiver. ".ufw"
    // names come from the catalog.
    const QString name =
        ufw ? QString::fromStdString(ModelCatalog::firmwareImageName(row.kind, model.toStdString(), usbOrDongle != 0))
            : QString(usbOrDongle != 0 ? "%1_Dongle.bin" : "%1.bin").arg(model);
    auto image = std::make_unique<ExtractedFirmwareImage>(m_checker.imageFolder(), name);
    switch (image->failure()) {
    case ExtractedFirmwareImage::Failure::None: break;
    case ExtractedFirmwareImage::Failure::Missing: return refuse(QObject::tr("no built-in image"), image->errorText());
    case ExtractedFirmwareImage::Failure::NoRoom:
        return refuse(QObject::tr("no room in the temporary folder"), image->errorText());
    case ExtractedFirmwareImage::Failure::NotWritten:
        return refuse(QObject::tr("the image cannot be copied to the temporary folder"), image->errorText());
    }

    const QFileInfo info(image->path());
    const BinImageLayout *layout = BinImageLayout::forKind(row.kind);
    // These facts about the copy let the refusal reason tell a missing or wrongly sized file apart
    // from other failures.
    const ImageFileFacts facts{info.isFile(), info.size(), layout ? static_cast<int64_t>(layout->imageSize) : 0};
    const int checked =
        ufw ? m_checker.loadUfwFile(image->path(), model)
            : m_bootloaderCalls.check(image->path().toLocal8Bit().constData(), model.toLatin1().constData());
    if (checked != 0) {
        const char *words = imageRefusalReason(checked, facts);
        return refuse(QCoreApplication::translate("ImageRefusalReason", words),
                      QString("%1 is refused: %2 (%3)").arg(name, QString::fromLatin1(words)).arg(checked));
    }

    QString error;
    // The record is written only after the image passes, so a refused image never leaves an
    // upgrade noted.
    if (!m_record.write({model, usbOrDongle, row.kind}, &error))
        return refuse(QObject::tr("the upgrade cannot be noted in the data folder"),
                      QString("cannot write %1: %2").arg(m_record.path(), error));
    // The copy stays alive until releaseUpgrade, because the worker reads it during the flash.
    m_preparedImage = std::move(image);
    return true;
}

bool FirmwareUpgradeDriver::upgradedKeyboardListed() const
{
    const QMap<QString, hidStructInfoAll> devices =
        m_sources.hidInfoMap ? m_sources.hidInfoMap() : QMap<QString, hidStructInfoAll>();
    // The keyboard counts as listed under its own path, or under a new path of the same model and
    // connection, whatever its version.
    if (devices.contains(QString::fromUtf8(FirmwareImageRules::deviceText(m_upgradedDevice.hidPath))))
        return true;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (!m_pathsAtStart.contains(it.key())
            && FirmwareImageRules::deviceText(it.value().hidName)
                   == FirmwareImageRules::deviceText(m_upgradedDevice.hidName)
            && it.value().usbOrDongle == m_upgradedDevice.usbOrDongle)
            return true;
    }
    return false;
}

void FirmwareUpgradeDriver::releaseUpgrade()
{
    // The worker that flashed the image has reported: nothing reads the copy any more.
    if (!m_attemptRunning)
        m_preparedImage.reset();
}

void FirmwareUpgradeDriver::onBootloaderDeadline()
{
    // During an attempt only the flag is set. The attempt's result then decides, and a refusal as
    // another model ends the upgrade only once no bootloader is left to try.
    m_deadlinePassed = true;
    if (m_binPending && !m_attemptRunning)
        finishUpgrade(false);
}

void FirmwareUpgradeDriver::finishUpgrade(bool success)
{
    m_binPending = false;
    m_bootloaderDeadline->stop();
    releaseUpgrade();
    // A keyboard left waiting in its bootloader or drive keeps its record for the next start.
    if (success || upgradedKeyboardListed())
        m_record.remove();
    else
        qDebug().noquote() << "Firmware upgrade: the keyboard is not back; the upgrade stays noted in"
                           << m_record.path();
    // The record is settled even without a window, so a closed dialog does not change what the
    // next start finds.
    if (!m_upgradeDialog)
        return;
    if (success)
        m_upgradeDialog->setUpgradeFirmwareSuc();
    else
        m_upgradeDialog->setUpgradeFirmwareFailed();
}

void FirmwareUpgradeDriver::awaitReturn()
{
    // The ".bin" wait and the image are released before the return wait, and a first look runs at
    // once in case the keyboard is already listed.
    m_binPending = false;
    m_bootloaderDeadline->stop();
    releaseUpgrade();
    m_returnPending = true;
    m_returnDeadline->start(m_timings.returnWaitMs);
    m_returnPoll->start();
    lookForReturn();
}

void FirmwareUpgradeDriver::lookForReturn()
{
    const QMap<QString, hidStructInfoAll> devices =
        m_sources.hidInfoMap ? m_sources.hidInfoMap() : QMap<QString, hidStructInfoAll>();
    if (m_returnPending) {
        const QString path =
            FirmwareImageRules::returnedDevicePath(devices, m_upgradedDevice, m_upgradeImageVersion, m_pathsAtStart);
        // The keyboard is not back with the new version yet, so polling continues until the
        // deadline.
        if (path.isEmpty())
            return;
        m_returnPending = false;
        // The waiting keyboard was this one, so it is not offered again.
        if (m_waitingDevice
            && FirmwareImageRules::deviceText(m_waitingDevice->hidPath)
                   == FirmwareImageRules::deviceText(m_upgradedDevice.hidPath))
            m_waitingDevice.reset();
        if (m_upgradeDialog)
            m_upgradeDialog->showCurrentVersion(m_upgradeImageVersion);
        finishUpgrade(true);
        // A restore of the current device is armed only after success, and it is first tried
        // further down in this same call.
        if (m_upgradedWasCurrent)
            m_restoreCurrentPath = path;
    }
    // Another device became current while this one was away; a keyboard behind a receiver can be
    // made current only once the receiver reports it.
    if (!m_restoreCurrentPath.isEmpty() && m_sources.currentPath && m_sources.makeCurrent
        && m_sources.currentPath() != m_restoreCurrentPath && devices.contains(m_restoreCurrentPath)
        && !m_sources.makeCurrent(m_restoreCurrentPath))
        return;
    // Polling and the deadline stop here unless the restore is still being retried: the restored
    // path is listed, is not current, and makeCurrent refused it.
    m_restoreCurrentPath.clear();
    m_returnPoll->stop();
    m_returnDeadline->stop();
}

void FirmwareUpgradeDriver::startWorker(std::function<void()> work)
{
    // The previous attempt has reported, so its thread has ended or is about to.
    if (m_worker.joinable())
        m_worker.join();
    // The flag is set on the GUI thread before the thread starts, so an arrival during the flash
    // is ignored.
    m_attemptRunning = true;
    m_worker = std::thread(std::move(work));
}

// ---- ".bin": bootloader and SDK ----

void FirmwareUpgradeDriver::ontheHidIntoFirmwareUpgrade()
{
    // Without a pending upgrade an arrival would flash an earlier start's model; during an
    // attempt a second flash would run on the same device.
    if (!m_binPending || m_attemptRunning)
        return;
    openBootloaderHid();
}

bool FirmwareUpgradeDriver::openBootloaderHid()
{
    std::list<std::string> paths;
    m_bootloaderCalls.listPaths(&paths);
    for (const std::string &path : paths) {
        const QString text = QString::fromStdString(path);
        // Non-upgrade devices and bootloaders already refused as another model are skipped.
        if (!HotPlugGate::isUpgradeModeDevice(text) || m_refusedPaths.contains(text))
            continue;
        const intptr_t handle = m_bootloaderCalls.open(path.c_str());
        // A handle of 0 means the open failed, and the next path is tried.
        if (handle == 0)
            continue;
        // The image path and connection are captured by value for the worker. An empty path makes
        // the attempt fail as image missing.
        const QString image = m_preparedImage ? m_preparedImage->path() : QString();
        const int usbOrDongle = m_upgradeUsbOrDongle;
        m_attemptPath = text;
        startWorker([this, handle, image, usbOrDongle] { runHidUpgrade(handle, image, usbOrDongle); });
        return true;
    }
    return false;
}

void FirmwareUpgradeDriver::runHidUpgrade(intptr_t handle, QString imagePath, int usbOrDongle)
{
    // -1 stands when no image was prepared, and imageMissing then ends the upgrade without a
    // retry.
    int result = -1;
    const bool imageMissing = imagePath.isEmpty();
    if (!imageMissing) {
        const QByteArray local = imagePath.toLocal8Bit();
        result = m_bootloaderCalls.flash(handle, local.constData(), kFlashSizeArgument, 0, usbOrDongle != 0 ? 1 : 0,
                                         &FirmwareUpgradeDriver::hidUpgradeProgressCallback);
    }
    // The handle is closed before the report in every case, so a retry can open the device again.
    m_bootloaderCalls.close(handle);
    postReport({WorkerReport::HidAttemptDone, result, imageMissing ? 1 : 0});
}

void FirmwareUpgradeDriver::onHidAttemptDone(int result, bool imageMissing)
{
    // The result has arrived, so the thread has finished its work and the join returns quickly.
    m_attemptRunning = false;
    if (m_worker.joinable())
        m_worker.join();
    if (result == 0) {
        awaitReturn();
        return;
    }
    qDebug().noquote() << "Firmware upgrade attempt failed:" << result;
    // The same image would be refused again.
    if (imageMissing || result == FirmwareUpgradeBadImage) {
        finishUpgrade(false);
        return;
    }
    if (result == FirmwareUpgradeOtherModel) {
        // Another keyboard's bootloader: not one of this upgrade's attempts. Its own keyboard may
        // still arrive before the deadline.
        m_refusedPaths.insert(m_attemptPath);
        // If the deadline has not passed and nothing else opened, the next bootloader arrival
        // starts a new attempt.
        if (!openBootloaderHid() && m_deadlinePassed)
            finishUpgrade(false);
        return;
    }
    retryHidUpgrade();
}

void FirmwareUpgradeDriver::retryHidUpgrade()
{
    // At most three retries follow the first attempt. A retry that finds no bootloader to open
    // also ends the upgrade.
    if (m_upgradeRetryCount < 3) {
        ++m_upgradeRetryCount;
        if (openBootloaderHid())
            return;
    }
    finishUpgrade(false);
}

// ---- ".ufw": the upgrade library ----

void FirmwareUpgradeDriver::queryUfwUpgradeDrive()
{
    // The library flashes the image it loaded last: the start loaded this keyboard's.
    if (!m_ufwCalls.canUpgrade()) {
        finishUpgrade(false);
        return;
    }
    char out16[16] = {};
    char out8[8] = {};
    // Letters are tried from A to Z. -5 moves on to the next letter; any other failure, or -5 at
    // Z, ends the search as a failed upgrade.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The drive letter is recorded before each query, so it holds the letter that was tried
        // last.
        m_ufwDriveLetter = QString(QChar(letter)) + ":";
        const int result = m_ufwCalls.queryDevicePidVid(letter, out16, sizeof(out16), out8, sizeof(out8));
        if (result == 0) {
            startWorker([this, letter] { runUfwUpgrade(letter); });
            return;
        }
        if (result == -5 && letter != 'Z')
            continue;
        qDebug().noquote() << "JL m_queryDevicePidVid()  csErrorText:"
                           << FirmwareImageRules::jlErrorText(result, false);
        break;
    }
    finishUpgrade(false);
}

void FirmwareUpgradeDriver::runUfwUpgrade(char letter)
{
    const int result = m_ufwCalls.upgradeDevice(letter, 1, 1, &FirmwareUpgradeDriver::ufwUpgradeProgressCallback);
    postReport({WorkerReport::UfwAttemptDone, result, 0});
}

void FirmwareUpgradeDriver::onUfwAttemptDone(int result)
{
    m_attemptRunning = false;
    if (m_worker.joinable())
        m_worker.join();
    if (result != 0) {
        qDebug().noquote() << "JL m_upgradeDevice()  csErrorText:" << FirmwareImageRules::jlErrorText(result, true);
        finishUpgrade(false);
        return;
    }
    awaitReturn();
}

// ---- Relay ----

void FirmwareUpgradeDriver::hidUpgradeProgressCallback(int total, int current)
{
    // Without a registered driver the progress report is dropped.
    FirmwareUpgradeDriver *relay = s_relay.load();
    if (relay)
        relay->postReport({WorkerReport::Progress, total, current});
}

void FirmwareUpgradeDriver::ufwUpgradeProgressCallback(int percent)
{
    // The percentage is reported as a count out of 100.
    hidUpgradeProgressCallback(100, percent);
}

void FirmwareUpgradeDriver::postReport(WorkerReport report)
{
    bool wake = false;
    {
        const std::lock_guard<std::mutex> lock(m_reportsMutex);
        // Only a report that lands on an empty queue schedules delivery, so a burst of progress
        // costs one queued call.
        wake = m_reports.empty();
        m_reports.push_back(report);
    }
    // One queued call per batch; by name, so nothing but the lock carries data between threads.
    if (wake)
        QMetaObject::invokeMethod(this, "deliverReports", Qt::QueuedConnection);
}

void FirmwareUpgradeDriver::deliverReports()
{
    std::vector<WorkerReport> reports;
    {
        const std::lock_guard<std::mutex> lock(m_reportsMutex);
        // The queue is swapped out under the lock, so the handlers run without holding it, and
        // reports posted meanwhile start a new batch.
        reports.swap(m_reports);
    }
    for (const WorkerReport &report : reports) {
        switch (report.kind) {
        case WorkerReport::Progress:
            // Progress is dropped when no window is open; the results are still handled.
            if (m_upgradeDialog)
                m_upgradeDialog->setUpgradeProgress(report.first, report.second);
            break;
        case WorkerReport::HidAttemptDone: onHidAttemptDone(report.first, report.second != 0); break;
        case WorkerReport::UfwAttemptDone: onUfwAttemptDone(report.first); break;
        }
    }
}
