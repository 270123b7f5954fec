/*
 * Tests of lightDealMain's music mode, driven through a fake loopback capture and a fake output
 * list that Engine hands to the engine. A mode-100 keyboard record switches music on and starts
 * the capture, and modes 0 and 2 switch it off. Audio packets reach the engine either by the fake
 * playing them (queued, so events must be processed) or by direct onSendCaptureAudioData calls.
 * Each resulting spectrum, or one passed straight to onSpectrumChanged, is turned by
 * renderMusicFrame into key colours, column levels and intensities, and a compact HID report.
 * StdoutCapture collects the engine's console lines so they can be counted.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/AudioAnalyser.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/LightStreamReports.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "device/LightTypes.h"
#include "platform/FakeAudioOutputList.h"
#include "platform/FakeLoopbackCapture.h"
#include "tests/support/TonePcm.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>

#include <unistd.h>

namespace {

// Builds a keyboard record: c1 is the foreground colour and c2 the background. With fullColor set,
// keys take the model's palette; with it clear, they take c1 (see
// gridUsesThePaletteOfEachColumnsBar).
colorInfoData keyboardRecord(int mode, bool fullColor = true, QColor c1 = Qt::red, QColor c2 = Qt::black)
{
    colorInfoData record = {};
    record.lightMode = mode;
    record.brightness = 2; // the top level: not darkened
    record.speed = 3;
    record.colorR = c1.red();
    record.colorG = c1.green();
    record.colorB = c1.blue();
    record.bgColorR = c2.red();
    record.bgColorG = c2.green();
    record.bgColorB = c2.blue();
    record.fullColor = fullColor ? 1 : 0;
    return record;
}

// A spectrum whose bar `bar` (of 11 from 30 to 930 Hz) has the amplitude, every other bar 0.
FrequencySpectrum spectrumWithBar(int bar, double amplitude)
{
    FrequencySpectrum spectrum(1);
    // Puts the single element at the centre of the bar's band, clear of both edges: bar 0 gives 30
    // + 0.5 × 81.8 ≈ 70.9 Hz, and bar 5 gives ≈ 480 Hz.
    spectrum[0].frequency = 30.0 + (bar + 0.5) * 900.0 / 11;
    spectrum[0].amplitude = amplitude;
    return spectrum;
}

// Collects what the process writes to standard output meanwhile.
class StdoutCapture
{
public:
    // stdout is flushed before descriptor 1 is redirected, so text buffered earlier still goes to
    // the real output; dup keeps a copy to restore later.
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    // Restores descriptor 1 and closes the saved copy, so it is meant to be called once. The flush
    // first moves text still in the stdio buffer into the file.
    QStringList lines()
    {
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_file.seek(0);
        // SkipEmptyParts drops the empty piece after the final newline.
        return QString::fromLocal8Bit(m_file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class tst_lightDealMusic : public QObject
{
    Q_OBJECT

private:
    struct Engine
    {
        lightDealMain engine;
        // The raw pointers stay with the test to drive the fakes after the constructor gives
        // ownership to the engine through unique_ptr.
        FakeLoopbackCapture *capture = new FakeLoopbackCapture;
        FakeAudioOutputList *outputs = new FakeAudioOutputList;

        explicit Engine(int keyCount = 104, const char *model = "Aster104")
        {
            engine.setMusicPlatform(std::unique_ptr<LoopbackCapture>(capture),
                                    std::unique_ptr<AudioOutputList>(outputs));
            hidStructInfoAll info = {};
            // qstrncpy bounds the copy by the size of hidName and always terminates it.
            qstrncpy(info.hidName, model, sizeof(info.hidName));
            info.keyCount = keyCount;
            engine.setDeviceInfo(info);
            // 11 bars spanning 30 to 930 Hz, the same range spectrumWithBar assumes.
            engine.setMusicalRhythmParams(keyCount, 11, 30.0, 930.0);
        }
        // findChild returns the first SpectrumAnalyser child, or null if there is none.
        SpectrumAnalyser *analyser() { return engine.findChild<SpectrumAnalyser *>(); }
    };

private slots:
    void cadenceOfAnalyses()
    {
        Engine e;
        QSignalSpy analyses(e.analyser(), &SpectrumAnalyser::spectrumChanged);
        // The fake holds 44,100 four-byte frames of tone and plays them in 1,764-byte packets of
        // 441 frames each.
        e.capture->setPcm(tonePcm(binFrequency(45), 0.5, 44100), 1764);
        // Music off: the capture is not even started, and packets handed over are dropped.
        e.engine.onSendCaptureAudioData(QByteArray(20 * 1764, '\0'));
        QCOMPARE(analyses.count(), 0);

        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        QCOMPARE(e.capture->startCount(), 1);
        StdoutCapture out;
        QList<int> analysedAt;
        for (int packet = 1; packet <= 60; ++packet) {
            // Each play(1) hands over one packet and returns the number handed over.
            QCOMPARE(e.capture->play(1), 1);
            QCoreApplication::processEvents(); // the packets are queued to the engine
            if (analyses.count() > analysedAt.size())
                analysedAt.append(packet);
        }
        const QStringList lines = out.lines();
        // The first analysis comes at packet 10, where 10 × 1,764 = 17,640 bytes is the first
        // total past 16,384. After that, one comes every 19 packets.
        QCOMPARE(analysedAt, (QList<int>{10, 29, 48}));
        // The engine prints one "Runing Deal" line for each analysis.
        QCOMPARE(lines.count("-------------------------*** onSendCaptureAudioData [Runing Deal] "
                             "***-------------------------"),
                 3);
    }

    void analysisTakesTheNewestSound()
    {
        Engine e;
        QSignalSpy analyses(e.analyser(), &SpectrumAnalyser::spectrumChanged);
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        // The first analysis comes with packet 10, the second with packet 29: silence up to packet
        // 19, then a tone, so only the newest 16,384 bytes of the second analysis carry the tone.
        const int packetBytes = 1764;
        // 10 × 1,764 / 4 = 4,410 frames, which is 17,640 bytes: exactly packets 20 to 29.
        const QByteArray tone = tonePcm(binFrequency(45), 0.5, 10 * packetBytes / 4);
        for (int packet = 1; packet <= 29; ++packet) {
            if (packet <= 19)
                e.engine.onSendCaptureAudioData(QByteArray(packetBytes, '\0'));
            else
                e.engine.onSendCaptureAudioData(tone.mid((packet - 20) * packetBytes, packetBytes));
            // The first analysis is awaited before packets 11 to 29 are sent, so the second one is
            // the one triggered at packet 29.
            if (packet == 10)
                QTRY_COMPARE_WITH_TIMEOUT(analyses.count(), 1, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(analyses.count(), 2, 10000);
        double toneAmplitude = 0.0;
        // Reads the first argument of the second spectrumChanged emission.
        for (const FrequencyElement &element : analyses.at(1).at(0).value<FrequencySpectrum>()) {
            if (std::abs(element.frequency - binFrequency(45)) < 1.0)
                toneAmplitude = element.amplitude;
        }
        QVERIFY2(toneAmplitude > 0.1, qPrintable(QString::number(toneAmplitude)));
    }

    void switchingFollowsTheRecords()
    {
        Engine e;
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        QVERIFY(e.engine.isMusicRuning());
        QVERIFY(e.engine.audioCapture()->isRunning());
        // Before any frame is rendered, a key reads black at alpha 128.
        QCOMPARE(e.engine.keyColor(3, 7).rgba(), qRgba(0, 0, 0, 128));
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100)); // started once
        QCOMPARE(e.capture->startCount(), 1);

        e.engine.setLightTickerRuning(true);
        // setLightTickerRuning(false) stops only the ticker, so the capture keeps running.
        e.engine.setLightTickerRuning(false); // the engine's stop leaves music on
        QVERIFY(e.engine.audioCapture()->isRunning());

        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(2));
        QVERIFY(!e.engine.isMusicRuning());
        QVERIFY(!e.engine.audioCapture()->isRunning());
        // Switching off stops the capture exactly once; the key colour goes back to black at alpha
        // 128.
        QCOMPARE(e.capture->stopCount(), 1);
        QCOMPARE(e.engine.keyColor(3, 7).rgba(), qRgba(0, 0, 0, 128));
    }

    void failedStartStillSwitchesOff()
    {
        Engine e;
        QSignalSpy analyses(e.analyser(), &SpectrumAnalyser::spectrumChanged);
        e.capture->setStartFails(true);
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        // The music flag is set even though the capture failed to start, and a mode-0 record must
        // still clear it.
        QVERIFY(e.engine.isMusicRuning());
        QVERIFY(!e.engine.audioCapture()->isRunning());
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(0));
        QVERIFY(!e.engine.isMusicRuning());
        for (int packet = 0; packet < 30; ++packet)
            e.engine.onSendCaptureAudioData(QByteArray(1764, '\x10'));
        QCOMPARE(analyses.count(), 0);
    }

    void failedStartIsToldAndMusicOffStopsTheWatch()
    {
        Engine e;
        QSignalSpy failed(&e.engine, &lightDealMain::sigMusicCaptureFailed);
        // Looked up by object name, so renaming the timer fails this test.
        auto *watch = e.engine.findChild<QTimer *>("outputWatchTimer");
        QVERIFY(watch);
        e.capture->setStartFails(true);
        e.outputs->setOutputNames({"sink_a"});
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        QCOMPARE(failed.count(), 1);
        QVERIFY(watch->isActive());
        // Records sink_a as the default output while the capture is down.
        e.engine.onAudioOutputDevListChanging();

        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(0));
        QVERIFY(!watch->isActive());
        // A change of the default output with music off starts nothing.
        e.capture->setStartFails(false);
        e.outputs->setOutputNames({"sink_b"});
        e.engine.onAudioOutputDevListChanging();
        // The one start counted is the failed attempt made when music was switched on.
        QCOMPARE(e.capture->startCount(), 1);
        QVERIFY(!e.engine.audioCapture()->isRunning());
        QCOMPARE(failed.count(), 1);
    }

    void outputWatch()
    {
        Engine e;
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        QCOMPARE(e.capture->startCount(), 1);

        e.outputs->setOutputNames({});
        e.engine.onAudioOutputDevListChanging(); // nothing listed: nothing happens
        // This first check only records a name. Empty names and names containing U+FFFD are
        // skipped, so sink_a is recorded and not the entry before it.
        e.outputs->setOutputNames({QString(), QString(QChar(0xFFFD)) + "garbled", "sink_a", "sink_b"});
        e.engine.onAudioOutputDevListChanging(); // the first check only records
        QCOMPARE(e.capture->startCount(), 1);
        // sink_a is still the first usable name, so nothing restarts.
        e.outputs->setOutputNames({QString(), "sink_a"});
        e.engine.onAudioOutputDevListChanging();
        QCOMPARE(e.capture->startCount(), 1);

        // The first usable name is now sink_b, which differs from the recorded one, so the capture
        // is stopped and started again.
        e.outputs->setOutputNames({QString(QChar(0xFFFD)), "sink_b", "sink_a"});
        e.engine.onAudioOutputDevListChanging();
        QCOMPARE(e.capture->stopCount(), 1);
        QCOMPARE(e.capture->startCount(), 2);
        QVERIFY(e.engine.audioCapture()->isRunning());

        // Switching music on again empties the stored name: the next check only records.
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(0));
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        QCOMPARE(e.capture->startCount(), 3);
        // The first check after music is switched back on only records sink_c.
        e.outputs->setOutputNames({"sink_c"});
        e.engine.onAudioOutputDevListChanging();
        QCOMPARE(e.capture->startCount(), 3);
    }

    void gridUsesThePaletteOfEachColumnsBar()
    {
        Engine e(68, "Quartz68HE"); // the model of the second palette
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        // After a single record a key still reads black at alpha 128. The palette colours are
        // checked after this second record, sent while the capture is already running.
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100)); // capture running: colours stay
        // 68 keys: columns 3 and 4 are bar 3, column 16 is bar 0 again.
        QCOMPARE(e.engine.keyColor(0, 3), QColor(LightTypes::MUSIC_PALETTE_ALT[3]));
        QCOMPARE(e.engine.keyColor(5, 4), QColor(LightTypes::MUSIC_PALETTE_ALT[3]));
        QCOMPARE(e.engine.keyColor(2, 16), QColor(LightTypes::MUSIC_PALETTE_ALT[0]));

        Engine other(104, "Aster104");
        other.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        other.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        // 104 keys give 22 columns at two per bar, so column 21 belongs to bar 10.
        QCOMPARE(other.engine.keyColor(1, 21), QColor(LightTypes::MUSIC_PALETTE_HUE[10]));

        // With fullColor clear, the key takes c1 as given, with no palette.
        other.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100, false, QColor(10, 20, 30)));
        QCOMPARE(other.engine.keyColor(1, 21), QColor(10, 20, 30));
    }

    void fadingBlendsTowardTheSecondColour()
    {
        Engine e;
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100, false, Qt::red, Qt::blue));
        e.engine.onSpectrumChanged(spectrumWithBar(0, 0.9)); // bar 0, columns 0 and 1, level 5
        e.engine.renderMusicFrame();
        // Top cell at alpha 230: (255 * 230 + 25 * 0) / 256 red, (0 + 25 * 255) / 256 blue; alpha 180 as C2 is set.
        QCOMPARE(e.engine.keyColor(0, 0).rgba(), qRgba(229, 0, 24, 180));
        QCOMPARE(e.engine.keyColor(5, 1).rgba(), qRgba(254, 0, 0, 180)); // not falling: alpha 255
        QCOMPARE(e.engine.keyColor(0, 2).rgba(), qRgba(0, 0, 254, 180)); // dark cell: all C2
        for (int tick = 0; tick < 5; ++tick)
            e.engine.renderMusicFrame();
        // Alpha 105 = 230 − 5 × 25. Red is 255 × 105 / 256 = 104.6, giving 104; blue is 150 × 255
        // / 256 = 149.4, giving 149.
        QCOMPARE(e.engine.keyColor(0, 0).rgba(), qRgba(104, 0, 149, 180)); // alpha 105
        // The level holds at 5 while the intensity falls.
        QCOMPARE(e.engine.columnLevels().value(0), 5);
        QCOMPARE(e.engine.columnIntensities().value(0), 105);
    }

    void blackWithoutSecondColourIsTransparent()
    {
        Engine e;
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100, false, Qt::green, Qt::black));
        e.engine.onSpectrumChanged(spectrumWithBar(0, 0.9));
        e.engine.renderMusicFrame();
        // 255 × 255 / 256 = 254.0 gives 254 for green.
        QCOMPARE(e.engine.keyColor(5, 0).rgba(), qRgba(0, 254, 0, 200)); // alpha limited to 200
        QCOMPARE(e.engine.keyColor(0, 5).alpha(), 0);                    // dark: (0, 0, 0) at alpha 0
    }

    void compactStateCarriesTheBars_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVector<int>>("levelBytes"); // bytes 5 to 15
        // Bytes 5 to 15 hold bars 0 to 10, so bar 5's level sits at byte 10. The 34-key row
        // expects every level byte to be 0.
        QTest::newRow("68 keys") << 68 << "Quartz68HE" << QVector<int>{0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0};
        QTest::newRow("34 keys") << 34 << "" << QVector<int>(11, 0);
    }

    void compactStateCarriesTheBars()
    {
        QFETCH(int, keyCount);
        QFETCH(QString, model);
        QFETCH(QVector<int>, levelBytes);
        Engine e(keyCount, model.toLatin1().constData());
        e.engine.setKeyboardColorInfoDataStuHaveChanged(keyboardRecord(100));
        e.engine.onSpectrumChanged(spectrumWithBar(5, 0.9));
        e.engine.renderMusicFrame();

        LightStreamReports::CompactState state;
        state.keyboardMode = 100;
        state.columnLevels = e.engine.columnLevels();
        state.columnIntensities = e.engine.columnIntensities();
        state.columnsPerBar = e.engine.columnsPerBar();
        const HidCmdReport report = LightStreamReports::compactState(state, 0);
        QVector<int> levels;
        for (int i = 5; i < 16; ++i)
            levels.append(report[i]);
        QCOMPARE(levels, levelBytes);
        // Bytes 16 to 26 hold the bar intensities. Bar 5's is byte 21, at 230 after one frame at
        // level 5.
        QCOMPARE(int(report[16 + 5]), levelBytes.at(5) ? 230 : 0);
        // Everything after the intensity bytes, up to byte 63, is zero.
        for (int i = 27; i < 64; ++i)
            QCOMPARE(int(report[i]), 0);
    }

    void spectrumWhileMusicIsOffIsIgnored()
    {
        Engine e;
        e.engine.onSpectrumChanged(spectrumWithBar(0, 0.9));
        e.engine.renderMusicFrame();
        // 104 keys give 22 columns, and all of them stay at level 0 while music is off.
        QCOMPARE(e.engine.columnLevels(), QVector<int>(22, 0));
    }
};

QTEST_MAIN(tst_lightDealMusic)
#include "tst_lightDealMusic.moc"
