/*
 * Tests the simulated keyboard on its own, with no server or socket involved. Each test builds a
 * SimKeyboard for a catalogue model and feeds it 64-byte reports through receive(). It then checks
 * the replies, the log of received reports, the memory the keyboard keeps, or its JSON dump. The
 * helpers in the anonymous namespace build frames from offset/value pairs plus a payload at byte
 * 6, convert between QByteArray and SimReport, and isolate a single reply. Fault switches such as
 * serial faults, dropped commands, muting and acknowledgement drops or delays are set on the
 * keyboard before the report they should affect is sent.
 */
#include "sdk/protocol/ModelCatalog.h"
#include "sim/SimKeyboard.h"

#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// Thirty-two characters, the serial every test keyboard starts with; the serial-number reply
// carries this length, 32, in byte 5 and the text from byte 6.
const char kSerial[] = "0123456789abcdef0123456789abcdef";

// A 64-byte frame from (offset, value) pairs; every other byte 0.
QByteArray frame(std::initializer_list<std::pair<int, int>> bytes, const QByteArray &payloadAt6 = QByteArray())
{
    // Every frame is exactly 64 bytes, the report size SimReport holds, so comparisons with
    // replies line up byte for byte.
    QByteArray out(64, '\0');
    // The payload goes in before the pairs, so a pair may overwrite a payload byte; the frame
    // stays 64 bytes long as long as the payload has at most 58 bytes.
    out.replace(6, payloadAt6.size(), payloadAt6);
    for (const auto &[offset, value] : bytes)
        out[offset] = static_cast<char>(value);
    return out;
}

SimReport toReport(const QByteArray &bytes)
{
    // Value-initialised, so when the input is shorter than 64 bytes the remaining report bytes
    // stay zero.
    SimReport report{};
    // At most 64 bytes are copied, so a longer array is cut rather than written past the report.
    std::copy(bytes.begin(), bytes.begin() + std::min<int>(bytes.size(), 64), report.begin());
    return report;
}

QByteArray fromReport(const SimReport &report)
{
    // Copies all report.size() bytes, so a reply converts back to a full-length frame that
    // compares directly with one built by frame().
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

SimKeyboard makeKeyboard(const char *model)
{
    const ModelInfo *info = ModelCatalog::findByName(model);
    // Uses the first of the model's ids and the shared serial, so every keyboard of a model starts
    // from the same identity.
    return SimKeyboard(*info, info->ids.front(), kSerial);
}

QByteArray onlyReply(SimKeyboard &keyboard, const QByteArray &request)
{
    // When the count is not one, the text "replies: N" comes back instead; it can never equal a
    // 64-byte frame, so the comparison fails and shows how many replies there were.
    const SimReplies replies = keyboard.receive(toReport(request));
    return replies.size() == 1 ? fromReport(replies.front())
                               : QByteArray("replies: ") + QByteArray::number(int(replies.size()));
}

} // namespace

class TestSimKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void inquiryGetsReplyInLayout_data();
    void inquiryGetsReplyInLayout();
    void reportsWithoutReply_data();
    void reportsWithoutReply();
    void serialNumberFaultsAndWrite();
    void settingsAreKeptAndReported();
    void upgradeCommandMakesKeyboardLeave();
    void faultsSilenceReplies();
    void injectedKeysExpectOneAnswerEach();
    void onboardReportsFillMemory();
    void onboardReportsOutOfRangeAreRejected_data();
    void onboardReportsOutOfRangeAreRejected();
    void macroAcknowledgementFaults();
    void lightSettingsAreKeptWithoutAnswer();
    void settingOfUnreportedModeIsFlagged_data();
    void settingOfUnreportedModeIsFlagged();
    void customLightFramesFillTheirSlot();
    void lightStreamNeedsSynchronisation();
};

void TestSimKeyboard::inquiryGetsReplyInLayout_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    QByteArray modes;
    // Built from the catalogue, so this row expects whatever mode codes Aster104 lists, followed
    // by the fixed trailing bytes.
    for (uint8_t code : ModelCatalog::findByName("Aster104")->keyboardLightModes)
        modes.append(char(code));

    // The serial inquiry is the one request here with byte 0 left at zero; its reply answers code
    // 0x14 with 0x15, as most rows answer with the request code plus one.
    QTest::newRow("serial number") << "Aster104" << frame({{1, 0x14}}) << frame({{0, 1}, {1, 0x15}, {5, 32}}, kSerial);
    QTest::newRow("keyboard light record")
        << "Aster104" << frame({{0, 1}, {1, 0x06}, {2, 1}})
        << frame({{0, 1}, {1, 0x07}}, QByteArray::fromHex("000302ff00000000ff000100"));
    QTest::newRow("side light record") << "Aster104" << frame({{0, 1}, {1, 0x07}, {2, 1}})
                                       << frame({{0, 1}, {1, 0x08}}, QByteArray::fromHex("00030200ff00"));
    // A model without a side light still answers the side-light record inquiry, with an empty
    // payload.
    QTest::newRow("side light record without side light")
        << "Quartz68HE" << frame({{0, 1}, {1, 0x07}, {2, 1}}) << frame({{0, 1}, {1, 0x08}});
    QTest::newRow("keyboard light modes") << "Aster104" << frame({{0, 1}, {1, 0x09}})
                                          << frame({{0, 1}, {1, 0x0A}}, modes + QByteArray::fromHex("a50404"));
    QTest::newRow("side light modes") << "Aster104" << frame({{0, 1}, {1, 0x01}})
                                      << frame({{0, 1}, {1, 0x02}}, QByteArray::fromHex("000102030405a50404"));
    // Without a side light, the modes reply keeps only the a5 byte that the Aster104 row also
    // carries after its mode codes.
    QTest::newRow("side light modes without side light")
        << "Quartz68HE" << frame({{0, 1}, {1, 0x01}}) << frame({{0, 1}, {1, 0x02}}, QByteArray::fromHex("a5"));
    // The layout check is the exception: its reply repeats code 0x0D and carries a comma-separated
    // text from byte 6.
    QTest::newRow("layout check") << "Aster104" << frame({{0, 1}, {1, 0x0D}})
                                  << frame({{0, 1}, {1, 0x0D}}, "VL8201,01,KB,VL,Aster104");
    // Magnetic inquiries use code 0x29 with 0x18 at byte 5 and pick the value by byte 6; the 0x21
    // reply repeats byte 6 and puts the value at byte 7, here 40, the same figure the server test
    // reads as the catalogue travel.
    QTest::newRow("sensitivity") << "Quartz68HE" << frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 4}})
                                 << frame({{0, 1}, {1, 0x21}, {6, 4}, {7, 40}});
    QTest::newRow("anti-shake") << "Quartz68HE" << frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 10}})
                                << frame({{0, 1}, {1, 0x21}, {6, 10}, {7, 3}});
    QTest::newRow("report rate") << "Quartz68HE" << frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 9}})
                                 << frame({{0, 1}, {1, 0x21}, {6, 9}, {7, 1}});
    // Byte 2 = 2 asks for the sleep times, which come back as two big-endian 16-bit values: 0x012C
    // = 300 and 0x0258 = 600, the first matching the lightSleepSeconds default checked after a
    // reset.
    QTest::newRow("sleep inquiry") << "Aster104" << frame({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}})
                                   << frame({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x01}, {10, 0x2C}, {11, 0x02}, {12, 0x58}});
    // Byte 6 = 1 with byte 2 left at zero is the reset; it is answered with a bare 0x14 frame.
    QTest::newRow("reset") << "Aster104" << frame({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}) << frame({{0, 1}, {1, 0x14}});
}

void TestSimKeyboard::inquiryGetsReplyInLayout()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    SimKeyboard keyboard = makeKeyboard(model.toLatin1().constData());
    QCOMPARE(onlyReply(keyboard, request).toHex(' '), reply.toHex(' '));
    // Besides the single reply, each inquiry must leave exactly one log entry holding the request
    // bytes unchanged.
    QCOMPARE(keyboard.receivedLog().size(), size_t(1));
    QCOMPARE(fromReport(keyboard.receivedLog().front().report), request);
}

void TestSimKeyboard::reportsWithoutReply_data()
{
    QTest::addColumn<QByteArray>("request");
    // Every row goes to Aster104 and must get no reply while still being logged. The light setting
    // differs from the record inquiry by the 0x0E mark at byte 5.
    QTest::newRow("handshake") << frame({{1, 0x00}, {5, 1}});
    QTest::newRow("light setting") << frame({{0, 1}, {1, 0x06}, {5, 0x0E}, {6, 3}});
    QTest::newRow("light frame") << frame({{0, 1}, {1, 0x0E}});
    QTest::newRow("unknown code") << frame({{0, 1}, {1, 0x33}});
    QTest::newRow("key layer") << frame({{0, 1}, {1, 0x17}, {5, 4}, {7, 4}});
    QTest::newRow("unknown magnetic sub-command") << frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 0x40}});
}

void TestSimKeyboard::reportsWithoutReply()
{
    QFETCH(QByteArray, request);
    SimKeyboard keyboard = makeKeyboard("Aster104");
    QVERIFY(keyboard.receive(toReport(request)).empty());
    QCOMPARE(keyboard.receivedLog().size(), size_t(1));
}

void TestSimKeyboard::serialNumberFaultsAndWrite()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    const QByteArray inquiry = frame({{1, 0x14}});

    keyboard.setSerialFault(SimSerialFault::Blank);
    // Blank puts 32 zero bytes where the serial goes.
    QCOMPARE(onlyReply(keyboard, inquiry).mid(6, 32), QByteArray(32, '\0'));
    keyboard.setSerialFault(SimSerialFault::Short);
    // Short keeps the first 31 characters and puts a zero in the last place.
    QCOMPARE(onlyReply(keyboard, inquiry).mid(6, 32), QByteArray(kSerial, 31) + '\0');

    // The program writes a new number; the keyboard reports it from then on.
    const QByteArray written = "fedcba9876543210fedcba9876543210";
    // The write uses code 0x15 with the length 0x20 = 32 at byte 5 and gets no reply. The
    // following inquiry expects all 32 written characters although the Short fault set above was
    // never cleared.
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x15}, {5, 0x20}}, written))).empty());
    QCOMPARE(QByteArray::fromStdString(keyboard.memory().serial), written);
    QCOMPARE(onlyReply(keyboard, inquiry).mid(6, 32), written);
}

void TestSimKeyboard::settingsAreKeptAndReported()
{
    SimKeyboard keyboard = makeKeyboard("Quartz68HE");
    // Sleep times: 16-bit big-endian both ways.
    QCOMPARE(
        onlyReply(keyboard,
                  frame({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x12}, {10, 0x34}, {11, 0x0E}, {12, 0x10}, {13, 1}})),
        frame({{0, 1}, {1, 0x14}}));
    // Byte 2 = 1 wrote the times and byte 2 = 2 reads them back: bytes 9 to 13 return unchanged,
    // so 0x1234 = 4660 and 0x0E10 = 3600 survive as 16-bit big-endian values.
    QCOMPARE(onlyReply(keyboard, frame({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}})),
             frame({{0, 1}, {1, 0x14}, {2, 2}, {9, 0x12}, {10, 0x34}, {11, 0x0E}, {12, 0x10}, {13, 1}}));

    // Key-combination locks arrive as Alt+Tab, Alt+F4, Windows key, Shift+Tab.
    onlyReply(keyboard, frame({{0, 1}, {1, 0x13}, {5, 1}, {13, 1}, {14, 0}, {15, 1}, {16, 0}}));
    // The four flags arrive at bytes 13 to 16 as 1, 0, 1, 0 but are kept as 1, 0, 0, 1, so the
    // order in memory is not the order in the report; changing either order must keep this
    // mapping.
    QCOMPARE(std::vector<int>(keyboard.memory().lockFlags, keyboard.memory().lockFlags + 4),
             std::vector<int>({1, 0, 0, 1}));

    // Setting a magnetic value answers with the value now kept.
    QCOMPARE(onlyReply(keyboard, frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 10}, {7, 1}, {8, 7}})),
             frame({{0, 1}, {1, 0x21}, {6, 10}, {7, 7}}));
    // The write above set byte 7 to 1 as the mark and carried the value 7 at byte 8; a plain
    // inquiry afterwards must return the same 7 at byte 7.
    QCOMPARE(onlyReply(keyboard, frame({{0, 1}, {1, 0x29}, {5, 0x18}, {6, 10}})),
             frame({{0, 1}, {1, 0x21}, {6, 10}, {7, 7}}));

    // Reset restores the defaults but keeps the serial number.
    onlyReply(keyboard, frame({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}));
    // Anti-shake had just been set to 7 and the light sleep time to 0x1234; the reset brings them
    // back to 3 and 300.
    QCOMPARE(keyboard.memory().antiShake, uint8_t(3));
    QCOMPARE(keyboard.memory().lightSleepSeconds, uint16_t(300));
    QCOMPARE(keyboard.memory().serial, std::string(kSerial));
}

void TestSimKeyboard::upgradeCommandMakesKeyboardLeave()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    // No reply; the server takes the request once and moves the keyboard to its bootloader.
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x0A}}))).empty());
    // takeUpgradeRequest reports the request and clears it, so a second call finds nothing.
    QVERIFY(keyboard.takeUpgradeRequest());
    QVERIFY(!keyboard.takeUpgradeRequest());
    // With ignoreEnter set on the upgrade part, the same command neither replies nor raises a new
    // request.
    keyboard.upgrade().faults().ignoreEnter = true;
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x0A}}))).empty());
    QVERIFY(!keyboard.takeUpgradeRequest());
}

void TestSimKeyboard::faultsSilenceReplies()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    // Dropping is per command code: 0x06 goes silent while 0x07 in the next step still answers.
    keyboard.setDroppedCommand(0x06, true);
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x06}, {2, 1}}))).empty());
    QCOMPARE(keyboard.receive(toReport(frame({{0, 1}, {1, 0x07}, {2, 1}}))).size(), size_t(1));
    keyboard.setMuted(true);
    QVERIFY(keyboard.receive(toReport(frame({{1, 0x14}}))).empty());
    // Muted, it still counts what it is sent.
    keyboard.receive(toReport(frame({{1, 0x00}, {5, 1}})));
    // The log holds all four reports, the dropped and muted ones included: the 0x06 inquiry, the
    // 0x07 inquiry, the serial inquiry and the handshake.
    QCOMPARE(keyboard.handshakes(), 1);
    QCOMPARE(keyboard.receivedLog().size(), size_t(4));
}

void TestSimKeyboard::injectedKeysExpectOneAnswerEach()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    // Two 0x04 reports and one 0x05 report are noted as injected, then one 0x03 report is
    // received; the dump must then show one expected key report and one expected multimedia
    // answer.
    keyboard.noteInjected(toReport(frame({{0, 1}, {1, 0x04}})));
    keyboard.noteInjected(toReport(frame({{0, 1}, {1, 0x04}})));
    keyboard.noteInjected(toReport(frame({{0, 1}, {1, 0x05}})));
    keyboard.receive(toReport(frame({{0, 1}, {1, 0x03}, {5, 9}})));
    const QString dump = QString::fromStdString(keyboard.dumpJson());
    // The dump is matched as compact JSON text, with no spaces around the colon.
    QVERIFY2(dump.contains("\"keyReportsExpected\":1"), qPrintable(dump));
    QVERIFY2(dump.contains("\"multimediaAnswersExpected\":1"), qPrintable(dump));
    QJsonParseError error;
    // The dump must also parse as a whole, not just contain the two fields.
    QJsonDocument::fromJson(dump.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestSimKeyboard::onboardReportsFillMemory()
{
    SimKeyboard keyboard = makeKeyboard("Quartz68HE");
    // The last key report of the FN layer: six keys at positions 126..131.
    keyboard.receive(toReport(frame({{0, 1}, {1, 0x17}, {2, 2}, {4, 9}, {5, 24}}, QByteArray(24, 7))));
    // Part 0 (header and image 0..49) and part 4 (image 224..247) of slot 3.
    const SimReplies acks = keyboard.receive(
        toReport(frame({{0, 1}, {1, 0x18}, {2, 3}, {5, 58}, {7, 1}, {9, 8}, {11, 5}, {14, 4}, {15, 0x10}, {63, 9}})));
    // This is part 4 of slot 3, selected by byte 4 with 24 bytes given at byte 5. Its data lands
    // at image 224, which is 50 + 3 × 58: part 0 holds image 0 to 49 and each later part holds 58
    // bytes. The last of the 24 bytes, byte 29, lands at image 247.
    keyboard.receive(toReport(frame({{0, 1}, {1, 0x18}, {2, 3}, {4, 4}, {5, 24}, {6, 0xAA}, {29, 0xBB}})));
    // Code 0x2A with 0x32 at byte 5 writes the advanced key at place 39 (byte 2), taking its data
    // from byte 6.
    keyboard.receive(toReport(frame({{0, 1}, {1, 0x2A}, {2, 39}, {5, 0x32}, {6, 2}, {8, 225}})));

    // Only part 0's report was captured; its acknowledgement has code 0x19 and repeats slot 3 at
    // byte 2.
    QCOMPARE(acks.size(), size_t(1));
    QCOMPARE(fromReport(acks.front()).left(5), QByteArray::fromHex("0119030000"));
    const SimOnboardMemory &onboard = keyboard.memory().onboard;
    QCOMPARE(onboard.keyLayers.size(), size_t(1));
    const std::vector<uint8_t> &fn = onboard.keyLayers.at(2);
    // Layer 2 has 132 keys of four bytes. Packet 9 with 24 bytes covers keys 126 to 131, which is
    // 9 × 14 = 126 for the first key and 24 / 4 = 6 keys, so key 125 stays zero and the last byte
    // is 7.
    QCOMPARE(fn.size(), size_t(4 * 132));
    QCOMPARE(int(fn[4 * 125 + 3]), 0);
    QCOMPARE(int(fn[4 * 126]), 7);
    QCOMPARE(int(fn.back()), 7);
    const SimOnboardMemory::MacroSlot &slot = onboard.macros[3];
    // partsWritten is a bit mask: parts 0 and 4 give 0x01 | 0x10 = 0x11.
    QCOMPARE(int(slot.partsWritten), 0x11);
    QCOMPARE(int(slot.playMode), 1);
    // The header fields come from part 0: play mode from byte 7, event bytes from byte 9 and play
    // count from byte 11, after which the image starts at byte 14 and ends with byte 63 at image
    // 49.
    QCOMPARE(int(slot.eventBytes), 8);
    QCOMPARE(int(slot.playCount), 5);
    QCOMPARE(int(slot.image[0]), 4);
    QCOMPARE(int(slot.image[1]), 0x10);
    QCOMPARE(int(slot.image[49]), 9);
    QCOMPARE(int(slot.image[224]), 0xAA);
    QCOMPARE(int(slot.image[247]), 0xBB);
    QVERIFY(onboard.advancedKeys[39].written);
    QCOMPARE(int(onboard.advancedKeys[39].data[0]), 2);
    // Byte 8 of the report is data[2], and 225 shows up in the dump as e1.
    QCOMPARE(int(onboard.advancedKeys[39].data[2]), 225);
    QCOMPARE(onboard.rejectedReports, 0);

    // In the dump, layers are keyed by their code as a string and hold space-separated hex, which
    // is why layer "2" ends with four 07 bytes.
    const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(keyboard.dumpJson())).object();
    const QJsonObject onboardDump = dump.value("onboard").toObject();
    QVERIFY(onboardDump.value("keyLayers").toObject().value("2").toString().endsWith("07 07 07 07"));
    // All 10 macro slots and all 40 advanced-key places are listed, written or not, matching the
    // rejection of slot 10 and place 40.
    QCOMPARE(onboardDump.value("macroSlots").toArray().size(), 10);
    QCOMPARE(onboardDump.value("macroSlots").toArray().at(3).toObject().value("playCount").toInt(), 5);
    QCOMPARE(onboardDump.value("advancedKeys").toArray().size(), 40);
    QVERIFY(
        onboardDump.value("advancedKeys").toArray().at(39).toObject().value("data").toString().startsWith("02 00 e1"));
    // Both macro parts were acknowledged, although only the first acknowledgement was kept by the
    // test.
    QCOMPARE(onboardDump.value("acksSent").toInt(), 2);
}

void TestSimKeyboard::onboardReportsOutOfRangeAreRejected_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("request");
    // Layer code 2 is accepted above, while 3 is refused. The packet-9 row asks for 28 / 4 = 7
    // keys starting at 126, which is one past the 132-key matrix, and 6 bytes is not a whole
    // number of four-byte keys.
    QTest::newRow("layer code 3") << "Aster104" << frame({{0, 1}, {1, 0x17}, {2, 3}, {5, 4}});
    QTest::newRow("past the matrix") << "Aster104" << frame({{0, 1}, {1, 0x17}, {4, 9}, {5, 28}});
    QTest::newRow("length not whole keys") << "Aster104" << frame({{0, 1}, {1, 0x17}, {5, 6}});
    QTest::newRow("macro slot 10") << "Aster104" << frame({{0, 1}, {1, 0x18}, {2, 10}, {5, 58}});
    QTest::newRow("macro part 5") << "Aster104" << frame({{0, 1}, {1, 0x18}, {4, 5}, {5, 58}});
    // Place 40 is refused on a magnetic model, and any place is refused on Aster104.
    QTest::newRow("advanced-key place 40") << "Quartz68HE" << frame({{0, 1}, {1, 0x2A}, {2, 40}, {5, 0x32}});
    QTest::newRow("advanced key without magnets") << "Aster104" << frame({{0, 1}, {1, 0x2A}, {5, 0x32}, {6, 1}});
}

void TestSimKeyboard::onboardReportsOutOfRangeAreRejected()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, request);
    SimKeyboard keyboard = makeKeyboard(model.toLatin1().constData());
    keyboard.receive(toReport(request));
    const SimOnboardMemory &onboard = keyboard.memory().onboard;
    // A refused report raises the counter by one and writes nothing to layers, macro slots or
    // advanced keys.
    QCOMPARE(onboard.rejectedReports, 1);
    QVERIFY(onboard.keyLayers.empty());
    QVERIFY(std::none_of(onboard.macros.begin(), onboard.macros.end(),
                         [](const SimOnboardMemory::MacroSlot &slot) { return slot.partsWritten != 0; }));
    QVERIFY(std::none_of(onboard.advancedKeys.begin(), onboard.advancedKeys.end(),
                         [](const SimOnboardMemory::AdvancedKey &key) { return key.written; }));
}

void TestSimKeyboard::macroAcknowledgementFaults()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    const SimReport part = toReport(frame({{0, 1}, {1, 0x18}, {5, 58}}));
    // Sends the same slot 0 part 0 report the given number of times, writing A for each
    // acknowledgement and - for each silence.
    const auto acks = [&](int reports) {
        QString pattern;
        for (int i = 0; i < reports; ++i)
            pattern += keyboard.receive(part).empty() ? '-' : 'A';
        return pattern;
    };
    keyboard.setAckDropNth(3);
    // Dropping every third acknowledgement turns five reports into A A - A A.
    QCOMPARE(acks(5), QString("AA-AA"));
    keyboard.setAckDropAll(true);
    QCOMPARE(acks(2), QString("--"));
    keyboard.setAckDropAll(false);
    QCOMPARE(acks(1), QString("A"));
    // A dropped acknowledgement still leaves the part in memory.
    QCOMPARE(int(keyboard.memory().onboard.macros[0].partsWritten), 1);

    // The delay applies to acknowledgements only: replyDelayMs judges the reply bytes, so a 0x08
    // frame gets 0.
    keyboard.setAckDelayMs(250);
    const SimReplies ack = keyboard.receive(part);
    QCOMPARE(ack.size(), size_t(1));
    QCOMPARE(keyboard.replyDelayMs(ack.front()), 250);
    QCOMPARE(keyboard.replyDelayMs(toReport(frame({{0, 1}, {1, 0x08}}))), 0);
}

void TestSimKeyboard::lightSettingsAreKeptWithoutAnswer()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    const QByteArray keyboardSetting = QByteArray::fromHex("0201020a0b0c0d0e0f0301070000000000");
    // Code 0x06 with the 0x0E mark at byte 5 stores the keyboard light setting from byte 6, and
    // code 0x07 with the 0x0D mark stores the side light; neither is answered.
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x06}, {5, 0x0E}}, keyboardSetting))).empty());
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x07}, {5, 0x0D}}, QByteArray::fromHex("0402")))).empty());
    // The inquiries answer with what was set.
    QCOMPARE(onlyReply(keyboard, frame({{0, 1}, {1, 0x06}, {2, 1}})).mid(6, 12), keyboardSetting.left(12));
    QCOMPARE(onlyReply(keyboard, frame({{0, 1}, {1, 0x07}, {2, 1}})).mid(6, 2), QByteArray::fromHex("0402"));
    // Both modes are among the reported ones, so no entry carries a note.
    for (const SimLogEntry &entry : keyboard.receivedLog())
        QVERIFY(entry.note.empty());
    // A report without the setting mark changes nothing.
    keyboard.receive(toReport(frame({{0, 1}, {1, 0x06}, {6, 9}})));
    // The mode is still 2, the first payload byte of the setting above, because the 9 at byte 6
    // came without the mark.
    QCOMPARE(int(keyboard.memory().keyboardLight.mode), 2);
}

void TestSimKeyboard::settingOfUnreportedModeIsFlagged_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("flagged");
    // A setting is flagged when its mode byte at 6 is not one the model reports. A side-light
    // setting on a model without a side light is flagged whatever the mode.
    QTest::newRow("reported keyboard mode") << "Breeze84W" << frame({{0, 1}, {1, 0x06}, {5, 0x0E}, {6, 9}}) << false;
    QTest::newRow("Radar on a model without it")
        << "Breeze84W" << frame({{0, 1}, {1, 0x06}, {5, 0x0E}, {6, 4}}) << true;
    QTest::newRow("DPI") << "Aster104" << frame({{0, 1}, {1, 0x06}, {5, 0x0E}, {6, 13}}) << true;
    QTest::newRow("Musical Rhythm") << "Aster104" << frame({{0, 1}, {1, 0x06}, {5, 0x0E}, {6, 0x64}}) << false;
    QTest::newRow("side mode") << "Aster104" << frame({{0, 1}, {1, 0x07}, {5, 0x0D}, {6, 5}}) << false;
    QTest::newRow("side light on a model without one")
        << "Quartz68HE" << frame({{0, 1}, {1, 0x07}, {5, 0x0D}, {6, 0}}) << true;
}

void TestSimKeyboard::settingOfUnreportedModeIsFlagged()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, setting);
    QFETCH(bool, flagged);
    SimKeyboard keyboard = makeKeyboard(model.toLatin1().constData());
    QVERIFY(keyboard.receive(toReport(setting)).empty());
    // The note is checked on the last log entry and must also appear in the dump.
    QCOMPARE(keyboard.receivedLog().back().note == "mode not reported", flagged);
    QCOMPARE(QByteArray::fromStdString(keyboard.dumpJson()).contains("\"note\":\"mode not reported\""), flagged);
}

void TestSimKeyboard::customLightFramesFillTheirSlot()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    for (int packet = 0; packet < 8; ++packet) {
        // Seven packets of 54 bytes and one of 18 give 396 bytes for the slot.
        const int count = packet < 7 ? 54 : 18;
        QByteArray colours;
        for (int i = 0; i < count; ++i)
            colours.append(char(packet * 54 + i));
        QVERIFY(
            keyboard.receive(toReport(frame({{0, 1}, {1, 0x08}, {2, 1}, {4, packet}, {5, count}}, colours))).empty());
    }
    const SimCustomLightSlot &slot = keyboard.memory().customLightSlots[1];
    // The check runs over the whole slot, so it also pins the slot to the 396 bytes written: a
    // longer slot would hold unwritten bytes that cannot equal i % 256.
    for (size_t i = 0; i < slot.size(); ++i)
        QCOMPARE(int(slot[i]), int(i % 256));
    QVERIFY(keyboard.memory().customLightSlots[0] == SimCustomLightSlot{});

    // Frames for a fourth slot or a ninth packet are refused and noted.
    for (const QByteArray &bad :
         {frame({{0, 1}, {1, 0x08}, {2, 3}, {5, 3}}, "abc"), frame({{0, 1}, {1, 0x08}, {4, 8}, {5, 3}}, "abc")}) {
        // Byte 2 = 3 is the refused slot and byte 4 = 8 the refused packet; each leaves the note
        // on its own log entry and writes nothing.
        keyboard.receive(toReport(bad));
        QCOMPARE(keyboard.receivedLog().back().note, std::string("custom-light frame refused"));
    }
    QVERIFY(keyboard.memory().customLightSlots[0] == SimCustomLightSlot{});
    // Slot 0 is still listed in the dump, as zero bytes.
    QVERIFY(keyboard.dumpJson().find("\"customLightSlots\":{\"0\":\"00 00") != std::string::npos);
}

void TestSimKeyboard::lightStreamNeedsSynchronisation()
{
    SimKeyboard keyboard = makeKeyboard("Aster104");
    const auto stream = [&](int area, int packet, int count, char value) {
        return keyboard.receive(
            toReport(frame({{0, 1}, {1, 0x0E}, {2, area}, {4, packet}, {5, count}}, QByteArray(count, value))));
    };
    // Before a 0x16 report turns synchronisation on, stream frames are logged with a note and not
    // stored.
    QVERIFY(stream(0, 0, 54, 7).empty());
    QCOMPARE(keyboard.receivedLog().back().note, std::string("light stream while not synchronised: ignored"));
    QCOMPARE(int(keyboard.memory().lightStream.keys[0]), 0);

    // Code 0x16 with 1 at byte 5 and 1 at byte 6 turns synchronisation on; the same report with 0
    // at byte 6 turns it off again at the end.
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x16}, {5, 1}, {6, 1}}))).empty());
    for (int round = 0; round < 2; ++round) {
        for (int packet = 0; packet < 8; ++packet)
            QVERIFY(stream(0, packet, packet < 7 ? 54 : 18, char(0x11)).empty());
        // The key area, 7 × 54 + 18 = 396 bytes, is not a complete set on its own; the count rises
        // only after the side area, 54 + 45 = 99 bytes, is done.
        QCOMPARE(keyboard.memory().lightStream.completeSets, uint32_t(round)); // the side part is missing
        stream(1, 0, 54, char(0x22));
        stream(1, 1, 45, char(0x22));
        QCOMPARE(keyboard.memory().lightStream.completeSets, uint32_t(round + 1));
    }
    // A reference, so the later reads through it see the state after the 0x28 and 0x08 reports
    // below.
    const SimLightStreamMemory &memory = keyboard.memory().lightStream;
    QVERIFY(std::all_of(memory.keys.begin(), memory.keys.end(), [](uint8_t b) { return b == 0x11; }));
    QVERIFY(std::all_of(memory.side.begin(), memory.side.begin() + 99, [](uint8_t b) { return b == 0x22; }));
    // The side buffer is longer than the 99 bytes sent; byte 99 stays zero.
    QCOMPARE(int(memory.side[99]), 0);

    // The last compact state is kept; a receiver's custom light goes to its own buffer.
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x28}, {4, 8}, {5, 3}}))).empty());
    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x08}, {2, 2}, {4, 7}, {5, 3}}, "abc"))).empty());
    // Slot code 2, packet 7 puts "abc" at 7 × 54 onwards, so 'c' lands at index 7 × 54 + 2 in
    // lightStream.customLight, while customLightSlots[0] stays empty.
    QCOMPARE(int(memory.customLight[7 * 54 + 2]), int('c'));
    QVERIFY(keyboard.memory().customLightSlots[0] == SimCustomLightSlot{});
    const std::string dump = keyboard.dumpJson();
    // The kept state is the raw 0x28 report, shown in the dump as hex.
    QVERIFY(dump.find("\"lightState\":\"01 28 00 00 08 03") != std::string::npos);
    QVERIFY(dump.find("\"lightStreamSets\":2") != std::string::npos);
    QVERIFY(dump.find("\"lightSynchronised\":true") != std::string::npos);

    QVERIFY(keyboard.receive(toReport(frame({{0, 1}, {1, 0x16}, {5, 1}, {6, 0}}))).empty());
    stream(0, 0, 54, 9);
    // Once synchronisation is off, the stream frame is ignored again, so the key bytes keep the
    // 0x11 of the last complete set.
    QCOMPARE(int(keyboard.memory().lightStream.keys[0]), 0x11);
}

QTEST_GUILESS_MAIN(TestSimKeyboard)
#include "tst_simkeyboard.moc"
