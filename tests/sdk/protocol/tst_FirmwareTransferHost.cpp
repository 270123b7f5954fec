/*
 * Drives the host side of the firmware transfer against a simulated bootloader that runs in the
 * same process. BootloaderChannel hands each sent report to SimUpgradeDevice and queues the
 * replies. It can rewrite each reply through the tamper hook, then serves the replies back in
 * order. When the queue is empty, the channel moves its fake clock forward by the full wait
 * instead of sleeping. Each Host is built with that clock, so transfer deadlines are measured in
 * simulated milliseconds. The short timeouts are installed once in initTestCase, before any Host
 * exists, and every test calls identify before transfer.
 */
#include "sdk/protocol/FirmwareImageFormat.h"
#include "sdk/protocol/FirmwareTransfer.h"
#include "sim/SimUpgradeDevice.h"
#include "tools/fwimage/FirmwareImageBuilder.h"

#include <QtTest>

#include <deque>
#include <functional>

using namespace FirmwareTransfer;

namespace {

// A simulated bootloader on the other end, in-process. Waiting for a reply that does not come moves
// the test's clock by the whole wait, so lost acknowledgements cost no real time.
class BootloaderChannel : public Channel
{
public:
    explicit BootloaderChannel(SimUpgradeDevice &device)
        : m_device(device)
        , m_firmware(FirmwareIdentity::fromModel(*ModelCatalog::findByName("Aster104")))
    {
    }

    bool send(const Report &report) override
    {
        // The range-for takes each reply by value, so tamper edits only the copy that goes into
        // the queue.
        for (Report reply : m_device.receive(report, m_firmware).replies) {
            if (tamper)
                tamper(&reply);
            m_pending.push_back(reply);
        }
        // Sending never fails here. A lost message shows up only as a reply the device did not
        // produce.
        return true;
    }

    int receive(Report *report, int timeoutMs) override
    {
        if (m_pending.empty()) {
            // With nothing queued, the whole timeout passes at once on the test clock, and 0
            // reports that nothing arrived. For example, nowMs 1000 with timeoutMs 100 becomes
            // 1100.
            nowMs += timeoutMs;
            return 0;
        }
        *report = m_pending.front();
        m_pending.pop_front();
        return 1;
    }

    // Simulated time in milliseconds. The Host reads it through its clock lambda, and in this
    // class only an empty receive moves it forward.
    int64_t nowMs = 1000;
    // Optional hook applied to every reply before it is queued. When it is empty, replies pass
    // through unchanged.
    std::function<void(Report *)> tamper;

private:
    SimUpgradeDevice &m_device;
    FirmwareIdentity m_firmware;
    std::deque<Report> m_pending;
};

// Waits short enough that a lost reply costs 100 ms of the test's clock.
const Timeouts kTimeouts{100, 300, 4, 5};

// Builds a 256K bin image for Aster104. The builder's result and error text are not checked, so
// the tests rely on the build succeeding.
std::vector<uint8_t> asterImage()
{
    std::vector<uint8_t> image;
    std::string error;
    FirmwareImageBuilder::buildBin(*BinImageLayout::forKind(FirmwareImageKind::ImageBin256K),
                                   FirmwareImageBuilder::binIdentity(*ModelCatalog::findByName("Aster104"), "V1.00.10"),
                                   "host", &image, &error);
    return image;
}

} // namespace

class TestFirmwareTransferHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void acknowledgementPastTheSentBytesIsRefused_data();
    void acknowledgementPastTheSentBytesIsRefused();
    void lostAcknowledgementsEndAtTheDeadline();
};

void TestFirmwareTransferHost::initTestCase()
{
    // Timeouts::set takes effect before every test function runs, so each Host below sees the
    // short waits.
    Timeouts::set(kTimeouts);
}

void TestFirmwareTransferHost::acknowledgementPastTheSentBytesIsRefused_data()
{
    QTest::addColumn<int>("packet"); // the acknowledgement changed, counted from 0
    QTest::addColumn<int>("past");   // bytes its next offset claims beyond those sent
    QTest::newRow("first, one byte past") << 0 << 1;
    QTest::newRow("first, a packet past") << 0 << int(dataPerPacket);
    // A negative past replaces the offset with the image size, so the tenth acknowledgement claims
    // the whole image after only ten packets.
    QTest::newRow("tenth, at the image's end") << 9 << -1;
}

void TestFirmwareTransferHost::acknowledgementPastTheSentBytesIsRefused()
{
    QFETCH(int, packet);
    QFETCH(int, past);
    SimUpgradeDevice device(*ModelCatalog::findByName("Aster104"), false);
    device.setMode(SimUpgradeMode::Bootloader);
    BootloaderChannel channel(device);
    const std::vector<uint8_t> image = asterImage();
    int acks = 0;
    channel.tamper = [&](Report *reply) {
        // Because of the short-circuit, acks counts only data acknowledgements. Packet therefore
        // picks the nth data reply, and other reply kinds pass untouched.
        if ((*reply)[1] != (Data | replyFlag) || acks++ != packet)
            return;
        // The next offset is read and written as a big-endian 32-bit value at byte 4 of the reply.
        // For example, on the first acknowledgement with past 1, the offset becomes next + 1.
        const uint32_t next = readBig32(reply->data() + 4);
        writeBig32(reply->data() + 4, past < 0 ? uint32_t(image.size()) : next + uint32_t(past));
    };
    Host host(channel, [&] { return channel.nowMs; });
    IdentInfo ident;
    QCOMPARE(host.identify(&ident), Host::Result::Ok);
    uint8_t status = 0;
    int lastProgress = -1;
    const Host::Result result = host.transfer(
        image, ConnectionCable, ImageBin, [&](int, int current) { lastProgress = current; }, &status);
    QCOMPARE(result, Host::Result::Refused);
    QCOMPARE(status, uint8_t(StatusBadSequence));
    // The last progress value must equal the index of the tampered acknowledgement, so the refused
    // packet is never reported as done.
    QCOMPARE(lastProgress, packet);
}

void TestFirmwareTransferHost::lostAcknowledgementsEndAtTheDeadline()
{
    SimUpgradeDevice device(*ModelCatalog::findByName("Aster104"), false);
    device.setMode(SimUpgradeMode::Bootloader);
    // Acknowledgement loss is switched on in the device. The check below counts half of the
    // packets as lost.
    device.faults().dropEveryAck = 2;
    BootloaderChannel channel(device);
    const Host::Clock clock = [&] { return channel.nowMs; };
    const std::vector<uint8_t> image = asterImage();
    const int64_t budget = kTimeouts.transferBudgetMs(image.size());
    // Each lost acknowledgement costs a whole reply wait: far beyond the budget without a deadline.
    const int packets = int((image.size() + dataPerPacket - 1) / dataPerPacket);
    // Guards the test itself: without a deadline the lost waits would take more than four times
    // the budget, so finishing within the budget shows the deadline stopped the transfer.
    QVERIFY(int64_t(packets / 2) * kTimeouts.replyMs > 4 * budget);

    Host host(channel, clock);
    IdentInfo ident;
    QCOMPARE(host.identify(&ident), Host::Result::Ok);
    const int64_t started = channel.nowMs;
    uint8_t status = 0;
    int lastProgress = 0;
    QCOMPARE(host.transfer(
                 image, ConnectionCable, ImageBin, [&](int, int current) { lastProgress = current; }, &status),
             Host::Result::Timeout);
    // The elapsed simulated time must not pass the budget. On failure, the message prints the
    // elapsed milliseconds.
    QVERIFY2(channel.nowMs - started <= budget, qPrintable(QString::number(channel.nowMs - started)));
    // The transfer stopped partway, after some packets but before the last one.
    QVERIFY(lastProgress > 0 && lastProgress < packets);
    // A timed-out transfer leaves the device in bootloader mode, which lets the retry below reach
    // it.
    QCOMPARE(device.mode(), SimUpgradeMode::Bootloader);

    // The bootloader takes the next attempt from the start.
    device.faults().dropEveryAck = 0;
    // A fresh Host on the same channel and clock. nowMs continues from where the timed-out attempt
    // stopped.
    Host retry(channel, clock);
    QCOMPARE(retry.identify(&ident), Host::Result::Ok);
    QCOMPARE(retry.transfer(image, ConnectionCable, ImageBin, nullptr, &status), Host::Result::Ok);
}

QTEST_APPLESS_MAIN(TestFirmwareTransferHost)
#include "tst_FirmwareTransferHost.moc"
