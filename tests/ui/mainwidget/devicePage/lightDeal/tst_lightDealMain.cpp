/*
 * Integration tests run lightDealMain against a keyboard simulated by SimServerFixture, checking
 * the HID reports it writes and the colours it paints on key caps and side segments. init starts
 * the simulator, builds a 6 by 22 grid of preview caps under one widget and hands them to a new
 * engine. openDevice then plugs in a model, opens and starts a MainHidInterFace on it, and gives
 * the engine the device record, the mode support and the interface. Tests filter what the
 * simulator received by command byte and call the engine's tick slots directly in place of its
 * threads. cleanup tears down engine, HID, picture and simulator in that order.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "sdk/light/VorlanLightSdk.h"
#include "sim/SimKeyboard.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/SimServerFixture.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/sideLightButtonCustom.h"

#include <QWidget>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Light settings record for one area. Speed is fixed at 3 and brightness defaults to 5.
colorInfoData lightRecord(int area, int mode, int r, int g, int b, int brightness = 5)
{
    colorInfoData info{};
    info.area = area;
    info.lightMode = mode;
    info.brightness = brightness;
    info.speed = 3;
    info.colorR = r;
    info.colorG = g;
    info.colorB = b;
    return info;
}

// strncpy stops one byte short of the buffer, so the zero-initialised last byte keeps the name
// terminated. openDevice passes 1 for a receiver and 0 for a cable.
hidStructInfoAll deviceRecord(const char *model, int usbOrDongle)
{
    hidStructInfoAll device{};
    std::strncpy(device.hidName, model, sizeof(device.hidName) - 1);
    device.usbOrDongle = usbOrDongle;
    device.keyCount = 104;
    return device;
}

// Uses the same step count for speed and brightness. With withModes false the mode list stays
// empty.
LightModeSupport support(int steps, bool withModes = true)
{
    LightModeSupport s;
    if (withModes)
        s.modes = {0, 1, 2, 3, 4, 5};
    s.speedSteps = steps;
    s.brightnessSteps = steps;
    return s;
}

} // namespace

class TestLightDealMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void synchronisationOnTwiceSendsOneReport();
    void sendTickAfterStop_data();
    void sendTickAfterStop();
    void cableKeyboardForgetsPresses();
    void customIgnoresTheEffectFrame();
    void refusalLogsTheLine();
    void goneDeviceSendsNothing();
    void tickersPaintTheCapsAndRestart();
    void hiddenPictureIsNotPaintedButStreamGoesOn_data();
    void hiddenPictureIsNotPaintedButStreamGoesOn();
    void sideLightTouchesAtMostSixtySegments();

private:
    // Opens a HID object on a simulated keyboard and makes an engine for it.
    void openDevice(const char *model, bool receiver);
    // Reports the simulator received from the current device whose second byte equals the command.
    QList<QByteArray> reportsOf(int command) const;
    void makeCaps();

    std::unique_ptr<SimServerFixture> m_sim;
    int m_id = -1;
    std::unique_ptr<MainHidInterFace> m_hid;
    std::unique_ptr<QWidget> m_picture;
    // Pointers to children of m_picture; the caps are deleted with m_picture, not here.
    keyboardButCustom *m_caps[6][22] = {};
    // Declared last, so even without cleanup it is destroyed before the HID object and the picture
    // it holds pointers to.
    std::unique_ptr<lightDealMain> m_engine;
};

void TestLightDealMain::init()
{
    m_sim = std::make_unique<SimServerFixture>();
    QVERIFY(m_sim->isRunning());
    makeCaps();
    m_engine = std::make_unique<lightDealMain>();
    // The engine keeps these cap pointers, so m_picture has to outlive it.
    m_engine->setKeyCaps(m_caps);
}

void TestLightDealMain::cleanup()
{
    // The engine is released before the HID object and the caps it was given.
    m_engine.reset();
    if (m_hid) {
        m_hid->closeHid();
        m_hid.reset();
    }
    m_picture.reset();
    m_sim.reset();
}

void TestLightDealMain::makeCaps()
{
    m_picture = std::make_unique<QWidget>();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            m_caps[row][column] = new keyboardButCustom(m_picture.get());
            m_caps[row][column]->setLightPreviewEnabled(true);
        }
    }
}

void TestLightDealMain::openDevice(const char *model, bool receiver)
{
    // plug returns a positive device id on success. The serial is the fixture's default one.
    m_id = m_sim->plug(model, QLatin1String(SimServerFixture::DefaultSerial), receiver);
    QVERIFY(m_id > 0);
    m_hid = std::make_unique<MainHidInterFace>(0, QString::fromLatin1(model));
    // openHid returns 0 on success.
    QCOMPARE(m_hid->openHid(m_sim->devicePath(m_id)), 0);
    m_hid->start();
    m_engine->setDeviceInfo(deviceRecord(model, receiver ? 1 : 0));
    // For Breeze84W the second support record gets no modes.
    m_engine->setLightModeSupport(support(5), support(5, std::strcmp(model, "Breeze84W") != 0));
    m_engine->setHidInterface(m_hid.get());
}

QList<QByteArray> TestLightDealMain::reportsOf(int command) const
{
    QList<QByteArray> matching;
    for (const QByteArray &report : m_sim->received(m_id)) {
        // The cast makes bytes of 0x80 and above compare as 0..255 rather than as negative chars.
        if (static_cast<unsigned char>(report.at(1)) == command)
            matching << report;
    }
    return matching;
}

void TestLightDealMain::synchronisationOnTwiceSendsOneReport()
{
    openDevice("Aster104", false);
    // The on and off reports differ only in their seventh byte. A second on with synchronisation
    // already on sends no second report.
    m_engine->setLightSynchronous(false); // off while off: nothing
    m_engine->setLightSynchronous(true);
    m_engine->setLightSynchronous(true);
    QTRY_COMPARE(reportsOf(0x16).size(), 1);
    QCOMPARE(reportsOf(0x16).at(0).left(7), QByteArray::fromHex("01160000000101"));
    m_engine->setLightSynchronous(false);
    QTRY_COMPARE(reportsOf(0x16).size(), 2);
    QCOMPARE(reportsOf(0x16).at(1).left(7), QByteArray::fromHex("01160000000100"));
    // A repeated off is checked, after 100 ms, to have sent nothing.
    m_engine->setLightSynchronous(false);
    QTest::qWait(100);
    QCOMPARE(reportsOf(0x16).size(), 2);
}

void TestLightDealMain::sendTickAfterStop_data()
{
    QTest::addColumn<bool>("receiver");
    QTest::newRow("cable: nothing") << false;
    QTest::newRow("receiver: one compact state") << true;
}

void TestLightDealMain::sendTickAfterStop()
{
    QFETCH(bool, receiver);
    openDevice(receiver ? "Breeze84W" : "Aster104", receiver);
    m_engine->setLightSynchronous(true);
    m_engine->setLightSynchronous(false);
    QTRY_COMPARE(reportsOf(0x16).size(), 2);
    // Counts every report, so the last check also catches commands other than 0x0E and 0x28.
    const int before = m_sim->received(m_id).size();
    // A tick the send ticker queued just before the stop.
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    QTest::qWait(200);
    QCOMPARE(reportsOf(0x0E).size(), 0);
    // After the stop a receiver still gets exactly one 0x28 report, and a cable gets nothing.
    QCOMPARE(reportsOf(0x28).size(), receiver ? 1 : 0);
    QCOMPARE(m_sim->received(m_id).size(), before + (receiver ? 1 : 0));
}

void TestLightDealMain::cableKeyboardForgetsPresses()
{
    openDevice("Breeze84W", true);
    // A press made while the record says cable is dropped. Once the record is back to the
    // receiver, the first 0x28 report has zeros in the six bytes from index 4.
    const hidStructInfoAll receiver = m_engine->deviceInfo();
    hidStructInfoAll cable = receiver;
    cable.usbOrDongle = 0;
    m_engine->setKeyboardColorInfoDataStu(lightRecord(0, 8, 0, 255, 0));
    m_engine->setDeviceInfo(cable);
    m_engine->setInteractLightsPointXY(2, 3);
    m_engine->setDeviceInfo(receiver);
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    QTRY_COMPARE(reportsOf(0x28).size(), 1);
    QCOMPARE(reportsOf(0x28).at(0).mid(4, 6), QByteArray::fromHex("080000000000"));

    // Behind the receiver the press goes out once, with the press's colour.
    CVorlanHid_keyClickedSendXY(2, 3);
    m_engine->setInteractLightsPointXY(2, 3);
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    QTRY_COMPARE(reportsOf(0x28).size(), 3);
    qInfo() << "0x28 with a press:" << reportsOf(0x28).at(1).toHex(' ');
    // The report after the press carries 2, 3 and the green of the mode 8 record. The next one is
    // back to zeros.
    QCOMPARE(reportsOf(0x28).at(1).mid(4, 6), QByteArray::fromHex("08020300ff00"));
    QCOMPARE(reportsOf(0x28).at(2).mid(4, 6), QByteArray::fromHex("080000000000"));
}

void TestLightDealMain::customIgnoresTheEffectFrame()
{
    m_engine->setDeviceInfo(deviceRecord("Aster104", 0));
    m_engine->setLightModeSupport(support(5), support(5));
    // In custom mode 10 the engine shows the cap's own custom colour at alpha 180, and the effect
    // record's red never appears.
    m_caps[1][4]->setCustomLightColor(QColor(0, 200, 0));
    m_engine->setKeyboardColorInfoDataStu(lightRecord(0, 10, 255, 0, 0, 6));
    m_engine->sendCustomLed(0, 0);
    m_engine->onDviceUpdateAllKeyColor();
    QCOMPARE(m_engine->keyColor(1, 4), QColor(0, 200, 0, 180));
    QCOMPARE(m_engine->keyColor(0, 0).alpha(), 0); // black custom cell, not the effect's red
    // The cap's stored custom colour keeps alpha 255; only the engine's key colour carries the
    // preview alpha.
    QCOMPARE(m_caps[1][4]->getCustomLightColor(), QColor(0, 200, 0, 255));
}

void TestLightDealMain::refusalLogsTheLine()
{
    DailyLogCapture log;
    // A HID object that was never opened refuses every report.
    MainHidInterFace closed(0, "Aster104");
    m_engine->setDeviceInfo(deviceRecord("Aster104", 1));
    m_engine->setHidInterface(&closed);
    m_engine->setLightSynchronous(true);
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    m_engine->sendCustomLed(0, 0);
    m_engine->setDeviceInfo(deviceRecord("Aster104", 0));
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    m_engine->setLightSynchronous(false);
    m_engine->setHidInterface(nullptr);

    QCOMPARE(log.count("USB serial port [ Into Light Synchronous ] Failed ..."), 2);
    QCOMPARE(log.count("USB serial port [Write keyboard Color] Failed ... 2.4G"), 1);
    QCOMPARE(log.count("USB serial port [Write custom-Led] Failed ..."), 8);
    QCOMPARE(log.count("USB serial port [Write keyboard Color] Failed ... USB"), 10);
}

void TestLightDealMain::goneDeviceSendsNothing()
{
    openDevice("Aster104", false);
    m_engine->setLightSynchronous(true);
    // Closing and freeing the HID object while synchronisation is on stands in for an unplugged
    // device.
    m_hid->closeHid();
    m_hid.reset();
    // Ticks queued before the device went: silent, no crash.
    m_engine->onDviceUpdateAllKeyColorSendKeyboardHid();
    m_engine->onSendLightSynchronize0x17Cmd();
    m_engine->setLightSynchronous(false);
    QVERIFY(!m_engine->hidInterface());
}

void TestLightDealMain::tickersPaintTheCapsAndRestart()
{
    openDevice("Aster104", false);
    m_engine->setKeyboardColorInfoDataStu(lightRecord(0, 0, 255, 0, 0, 6));
    m_engine->setLightPreviewEnabled(true);
    // Starts the key ticker, which paints the caps with no direct tick call.
    m_engine->setLightTickerRuning(true);
    QVERIFY(m_engine->isKeyTickerRuning());
    auto allCaps = [this](const QColor &colour) {
        for (auto &row : m_caps) {
            for (keyboardButCustom *cap : row) {
                if (cap->getLightColor() != colour)
                    return false;
            }
        }
        return true;
    };
    // Static red at brightness 6 shows on every cap as red with alpha 180.
    QTRY_VERIFY_WITH_TIMEOUT(allCaps(QColor(255, 0, 0, 180)), 1000);

    m_engine->setLightTickerRuning(false);
    QVERIFY(!m_engine->isKeyTickerRuning());
    // A record changed while the ticker is stopped must not repaint. The blue appears only once
    // the ticker restarts.
    m_engine->setKeyboardColorInfoDataStuHaveChanged(lightRecord(0, 0, 0, 0, 255, 6));
    QTest::qWait(100);
    QVERIFY(allCaps(QColor(255, 0, 0, 180))); // stopped: the picture keeps its colours
    m_engine->setLightTickerRuning(true);
    QTRY_VERIFY_WITH_TIMEOUT(allCaps(QColor(0, 0, 255, 180)), 1000);

    // Destroying a running engine stops and joins its threads.
    m_engine->setLightSynchronous(true);
    m_engine.reset();
}

void TestLightDealMain::hiddenPictureIsNotPaintedButStreamGoesOn_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::newRow("hidden to the tray") << false;
    QTest::newRow("minimized") << true;
}

void TestLightDealMain::hiddenPictureIsNotPaintedButStreamGoesOn()
{
    QFETCH(bool, minimized);
    openDevice("Aster104", false);
    // The picture is shown first so the caps get painted, then the test hides it one of two ways.
    m_picture->show();
    m_engine->setKeyboardColorInfoDataStu(lightRecord(0, 0, 255, 0, 0, 6));
    m_engine->setLightPreviewEnabled(true);
    m_engine->setLightTickerRuning(true);
    m_engine->setLightSynchronous(true);
    keyboardButCustom *cap = m_caps[2][5];
    QTRY_COMPARE_WITH_TIMEOUT(cap->getLightColor(), QColor(255, 0, 0, 180), 5000);

    if (minimized)
        m_picture->showMinimized();
    else
        m_picture->hide();
    m_engine->setKeyboardColorInfoDataStuHaveChanged(lightRecord(0, 0, 0, 0, 255, 6));
    // The keyboard gets the new colour while the picture keeps the old one.
    const int streamed = reportsOf(CMD_LIGHT_STREAM).size();
    QTRY_VERIFY_WITH_TIMEOUT(reportsOf(CMD_LIGHT_STREAM).size() >= streamed + 20, 10000);
    QCOMPARE(m_engine->keyColor(2, 5), QColor(0, 0, 255, 180));
    QCOMPARE(cap->getLightColor(), QColor(255, 0, 0, 180));

    // Once the picture is shown again, the caps catch up to the engine's colour.
    m_picture->showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(cap->getLightColor(), QColor(0, 0, 255, 180), 5000);
}

void TestLightDealMain::sideLightTouchesAtMostSixtySegments()
{
    QList<sideLightButtonCustom *> segments;
    // Seventy segments with LED indexes 1 to 70. Only the first 60 take the blue at side alpha
    // 250, and the rest keep (0, 0, 0, 128).
    for (int i = 0; i < 70; ++i) {
        segments << new sideLightButtonCustom(m_picture.get());
        segments.last()->setLedIndex(i + 1, 1);
    }
    m_engine->setSideLeds(segments);
    m_engine->setDeviceInfo(deviceRecord("Aster104", 0));
    m_engine->setLightModeSupport(support(5), support(5));
    // The profile is loaded before the side record is set, and the test expects 0 from
    // setSideColorInfoDataStu.
    m_engine->loadProfileLightConfig();
    QCOMPARE(m_engine->setSideColorInfoDataStu(lightRecord(1, 0, 0, 0, 255, 6)), 0);
    m_engine->setLightPreviewEnabled(true);
    m_engine->setLightTickerRuning(true);
    QTRY_COMPARE_WITH_TIMEOUT(segments.at(59)->getLightColor(), QColor(0, 0, 255, 250), 1000);
    QCOMPARE(segments.at(0)->getLightColor(), QColor(0, 0, 255, 250));
    for (int i = 60; i < 70; ++i)
        QCOMPARE(segments.at(i)->getLightColor(), QColor(0, 0, 0, 128));
}

QTEST_MAIN(TestLightDealMain)
#include "tst_lightDealMain.moc"
