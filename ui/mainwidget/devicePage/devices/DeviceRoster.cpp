/*
 * Keeps the program's view of connected HID devices: a record map from scans, receiver states, one
 * link per path, and the current device. From startListing() until finishListing(), hot-plug
 * changes are held and then replayed; after that, changes are queued and handled one at a time.
 * Each change rescans and compares paths with the known map to find the first new or gone device.
 * Arrivals are recorded and get a link; removals drop the records and the link and pass the
 * current role on. Rule helpers make the choices, and the page reacts to the roster's signals.
 */
#include "ui/mainwidget/devicePage/devices/DeviceRoster.h"

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/devices/DeviceRecordBuilder.h"
#include "ui/mainwidget/devicePage/devices/DeviceScan.h"
#include "ui/mainwidget/devicePage/devices/KeyboardStatusRules.h"
#include "ui/mainwidget/devicePage/download/ReplyWait.h"

#include <QDebug>

namespace {
// The most an opening link waits for its start-up inquiry, in milliseconds.
constexpr int kInquiryWaitMs = 1300;

void closeHidOf(DDeviceKeyboardLink *link)
{
    // A null link, or one without an HID interface, is left alone.
    if (MainHidInterFace *hid = link ? link->getHidInterface() : nullptr) {
        hid->closeHid();
        hid->quit();
    }
}
} // namespace

DeviceRoster::DeviceRoster(ReplyWait &replyWait, QObject *parent)
    : QObject(parent)
    , m_replyWait(replyWait)
{
}

// The links are children: each one's I/O object stops and joins its thread as the link goes.
DeviceRoster::~DeviceRoster() = default;

DeviceListing DeviceRoster::startListing()
{
    // Set before scanning, so that changes reported during the scan are held.
    m_startupListing = true;
    const DeviceListing listing = DeviceListRules::startupListing(DeviceScan::run());
    m_hidInfoMap = listing.hidInfoMap;
    // Receiver states are merged (same paths are overwritten, others kept), while the record map
    // is replaced whole.
    for (auto it = listing.dongleStateMap.cbegin(); it != listing.dongleStateMap.cend(); ++it)
        m_dongleStateMap.insert(it.key(), it.value());
    return listing;
}

void DeviceRoster::finishListing()
{
    // Cleared first, so that the replay below goes through the queue instead of being held again.
    m_startupListing = false;
    QList<int> held;
    // Arrivals are replayed before removals, as many times as each was held. Held [Removal,
    // Arrival, Arrival] becomes Arrival, Arrival, Removal. Any other code is dropped.
    for (int code : {Arrival, Removal}) {
        for (int n = m_heldChangeCodes.count(code); n > 0; --n)
            held.append(code);
    }
    m_heldChangeCodes.clear();
    for (int code : qAsConst(held))
        handleChange(code);
}

void DeviceRoster::handleChange(int changeCode)
{
    if (m_startupListing) {
        m_heldChangeCodes.append(changeCode);
        return;
    }
    // A change reported while another is handled (a link's opening wait processes events) is
    // handled right after it; each one takes the next new or gone device of its own scan.
    m_queuedChangeCodes.append(changeCode);
    // A nested call only queues its change; the loop below that is already running picks it up.
    if (m_hotPlugBusy)
        return;
    m_hotPlugBusy = true;
    while (!m_queuedChangeCodes.isEmpty())
        handleOneChange(m_queuedChangeCodes.takeFirst());
    m_hotPlugBusy = false;
}

void DeviceRoster::handleOneChange(int changeCode)
{
    m_changeCode = changeCode;
    const QMap<QString, hidStructInfoAll> scanned = DeviceListRules::scanMap(DeviceScan::run());
    const bool arrival = m_changeCode == Arrival;
    if (arrival || m_changeCode == Removal) {
        qDebug() << (arrival ? "-------------------- *** [Insert Start] *** --------------------"
                             : "--------------- OutPut Start ---------------");
        // Only the first changed device counts; the main window reports every change on its own.
        const QString path = arrival ? DeviceListRules::firstNewKey(m_hidInfoMap.keys(), scanned.keys())
                                     : DeviceListRules::firstGoneKey(m_hidInfoMap.keys(), scanned.keys());
        // No new or gone path ends the call early, without emitting changeHandled.
        if (path.isEmpty())
            return;
        if (arrival)
            handleArrival(path, scanned);
        else
            handleRemoval(path);
        qDebug() << (arrival ? "-------------------- *** [Insert end] *** --------------------"
                             : "-------------------- *** [OutPut end] *** --------------------");
    }
    // Codes other than Arrival and Removal skip the scan handling but are still reported as
    // handled.
    emit changeHandled(m_changeCode);
}

void DeviceRoster::handleArrival(const QString &path, const QMap<QString, hidStructInfoAll> &scanned)
{
    hidStructInfoAll record = scanned.value(path);
    // A device reached through a receiver starts offline, with receiver state 1, before it is
    // announced.
    if (record.usbOrDongle != 0) {
        record.isOnline = 0;
        // Out of reach until its receiver reports the keyboard.
        m_dongleStateMap.insert(path, 1);
    }
    m_hidInfoMap.insert(path, record);
    emit deviceAdded(record);
    // Opening may wait and process events, so further changes can be reported while it runs.
    openLink(record);

    if (DeviceListRules::arrivalBecomesCurrent(record, scanned.size(), hasCurrent()))
        emit currentRequested(record);
    // hasCurrent() is asked again after the request signal, so whatever its receivers did in
    // between counts.
    if (!hasCurrent())
        emit noCurrentDevice();
}

void DeviceRoster::handleRemoval(const QString &path)
{
    // An unknown path yields a default record, which is made offline and announced all the same.
    hidStructInfoAll record = m_hidInfoMap.value(path);
    DeviceRecordBuilder::makeOffline(&record);
    emit deviceRemoved(path, record);
    m_hidInfoMap.remove(path);
    m_dongleStateMap.remove(path);

    if (hasCurrent() && path == m_currentPath) {
        // Closes the current link's HID I/O object and clears the current device before the next
        // one is chosen.
        leaveCurrent(true);
        chooseNextCurrent();
    }
    // The link goes last, so that receivers of currentLeaving still find it open.
    dropLink(path);
}

void DeviceRoster::dropLink(const QString &path)
{
    // take() also removes the entry; an unknown path finds no link and nothing happens.
    DDeviceKeyboardLink *link = m_deviceLinkMap.take(path);
    if (!link)
        return;
    closeHidOf(link);
    // Later, not now: the link may be inside one of its own signals further up the stack.
    link->deleteLater();
}

void DeviceRoster::handleDongleStatus(int is24GValid, const QString &path)
{
    // The state is stored first, so that the rules and later usability checks see the new report.
    m_dongleStateMap.insert(path, is24GValid);
    const bool known = m_hidInfoMap.contains(path);
    const bool isCurrent = hasCurrent() && path == m_currentPath;
    const DongleTransition transition =
        KeyboardStatusRules::dongleTransition(is24GValid, known, isCurrent, hasCurrent());
    hidStructInfoAll record = m_hidInfoMap.value(path);
    // A negative cardOnline means the online flag does not change.
    if (transition.cardOnline >= 0) {
        record.isOnline = transition.cardOnline;
        emit deviceOnlineChanged(path, record);
    }
    if (transition.leaveCurrent) {
        // As on a removal, but the link stays open so the receiver can report the keyboard back.
        leaveCurrent(false);
        chooseNextCurrent();
    }
    if (transition.becomeCurrent) {
        emit currentRequested(record);
        if (DDeviceKeyboardLink *link = m_deviceLinkMap.value(path))
            link->inquireLightConfig();
        emit keyboardReached(path);
    }
    // The new flag counts from now on; during the steps above the device kept its old record.
    if (transition.cardOnline >= 0 && m_hidInfoMap.contains(path))
        m_hidInfoMap[path].isOnline = transition.cardOnline;
}

void DeviceRoster::openLink(const hidStructInfoAll &record)
{
    auto *link = new DDeviceKeyboardLink(this);
    // Emitted before opening, so that connections to the link's reports are in place for its first
    // replies.
    emit linkCreated(link);
    m_deviceLinkMap.insert(DeviceRecordBuilder::path(record), link);
    // Each link gets the next number, starting at 1; numbers are not reused after a link goes.
    ++m_linkCount;
    link->openHidDevice(m_linkCount, record);
    // The wait processes events, and the link may be deleted meanwhile. The QPointer then turns
    // null, which also ends the wait.
    const QPointer<DDeviceKeyboardLink> opened(link);
    if (!link->isInquireOver())
        m_replyWait.waitUntil([opened] { return !opened || opened->isInquireOver(); }, kInquiryWaitMs);
    if (opened)
        opened->setDongleWatchEnabled(true);
}

void DeviceRoster::closeLinks()
{
    // Only the HID objects are closed; the links stay in the map.
    for (DDeviceKeyboardLink *link : qAsConst(m_deviceLinkMap)) {
        if (link && link->getHidInterface())
            link->getHidInterface()->closeHid();
    }
}

void DeviceRoster::setCurrent(const QString &path)
{
    m_currentPath = path;
    // An empty path, or one with no link, leaves no current link.
    m_currentDeviceLink = path.isEmpty() ? nullptr : m_deviceLinkMap.value(path);
    emit currentChanged(path);
}

void DeviceRoster::leaveCurrent(bool closeLink)
{
    // Emitted before anything is cleared, while the current link is still set.
    emit currentLeaving();
    if (closeLink)
        closeHidOf(m_currentDeviceLink);
    m_currentPath.clear();
    m_currentDeviceLink = nullptr;
    emit currentChanged(QString());
}

bool DeviceRoster::requestCurrent(const QString &path)
{
    if (!m_hidInfoMap.contains(path) || !DeviceListRules::isUsable(m_hidInfoMap.value(path), m_dongleStateMap))
        return false;
    emit currentRequested(m_hidInfoMap.value(path));
    // True only when receivers of the request have already made this path current by the time the
    // signal returns.
    return m_currentPath == path;
}

void DeviceRoster::chooseNextCurrent()
{
    const QString next = DeviceListRules::nextCurrentPath(m_hidInfoMap, m_dongleStateMap);
    if (next.isEmpty())
        emit noCurrentDevice();
    else
        emit currentRequested(m_hidInfoMap.value(next));
}

MainHidInterFace *DeviceRoster::currentHidInterface() const
{
    return m_currentDeviceLink ? m_currentDeviceLink->getHidInterface() : nullptr;
}

void DeviceRoster::rebuildRecords(const QList<hidStructInfoAll> &records)
{
    // Records whose placement gives an empty key are dropped; receiver states are untouched.
    m_hidInfoMap.clear();
    for (const hidStructInfoAll &record : records) {
        const CardPlacement placement = DeviceListRules::rebuildPlacement(record);
        if (!placement.infoKey.isEmpty())
            m_hidInfoMap.insert(placement.infoKey, record);
    }
}

QMap<QString, QPointer<DDeviceKeyboardLink>> DeviceRoster::linkMap() const
{
    // Each link is wrapped in a QPointer, so holders of the copy see null once a link is deleted.
    QMap<QString, QPointer<DDeviceKeyboardLink>> links;
    for (auto it = m_deviceLinkMap.cbegin(); it != m_deviceLinkMap.cend(); ++it)
        links.insert(it.key(), it.value());
    return links;
}
