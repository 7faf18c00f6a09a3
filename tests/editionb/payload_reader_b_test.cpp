// Brenlow's payload reader: payloads written by hand from the layout, read
// and then written back; payloads its writer makes of every version against
// the defaults of the versions that lack a field; payloads that must fail.
#include "editionb/payload_reader_b.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "datafile/file_version.h"
#include "datafile/friend_marks.h"
#include "datafile/payload_writer.h"
#include "editionb/payload_writer_b.h"
#include "payload_b_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/older_versions.h"
#include "support/rich_data_set.h"

namespace {

using editionbtest::Hex;
using editionbtest::PayloadBTest;
using editionbtest::Spaced;
using editionbtest::Zeros;
using model::DataSet;
using platform::FixedText;

// --- Payloads written by hand ------------------------------------------------

// "Brenla" and two 0 bytes, band 3, "V102".
const QByteArray kHeader = Hex("42 72 65 6E 6C 61 00 00  03 00  56 31 30 32");
// 5-tone: UncodeAck 1, standard 2, 6 tones of 70 ms, the own code "123456"
// (six bytes, no 0 byte), EncodeDelay 10 and ten 0 bytes; no decode code, no
// start or end code, no encode entry.
const QByteArray k5Tone = Hex("01 02 06 46  31 32 33 34 35 36  0A") + Zeros(10) + Zeros(4);
// DTMF: no code, no start, end, kill or stun code; the settings 0 but the own
// ID "123". 2-tone: its six settings 0, no entry.
const QByteArray kDtmf2Tone = Zeros(1 + 4 + 6) + Hex("31 32 33") + Zeros(6) + Zeros(6 + 1);
const QByteArray kSettingsHead = kHeader + k5Tone + kDtmf2Tone;

// The first option block: 73 bytes (every setting 0, three empty texts), then
// AutoRepeaterB 3 from version 1241 on, 34 bytes and CallModeDisKind 2. No
// BookOwnId after it.
QByteArray OptionFirst(bool withAutoRepeaterB) {
  return Zeros(73) + (withAutoRepeaterB ? Hex("03") : QByteArray()) + Zeros(34) + Hex("02");
}
// The alarm settings (27 bytes) and the one-touch settings (4 quick calls of
// kind 0, no status message, no key) all 0.
const QByteArray kAlertOneKey = Zeros(27) + Zeros(6);

// Channel 6 (index 5): 438.5 MHz, digital, scan list 7, colour code 1, "CH5".
const QByteArray kChannel5 =
    Hex("05 00  10 19 9D 02  00  00 00 00 00  01 00 00 00 00 00 00 00 00  00 00  00 00  00 00 00 00"
        "00 00  00 00 00 00 07 00 00 00 00 00 01 00 00 00 00 00 00 00  43 48 35 00  00");
// VFO B (index 4001): 145 MHz, in no scan list (ScanList 255), no name.
const QByteArray kVfoB =
    Hex("A1 0F  A0 40 DD 00  00  00 00 00 00  00 00 00 00 00 00 00 00 00  00 00  00 00  00 00 00 00"
        "00 00  00 00 00 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00  00  00");
// From 1233: DTMF own ID 3, 5-tone own ID 249, scan lists 1 and 3 (indexes 0
// and 2); VFO B own IDs 0 and eight empty positions.
const QByteArray kChannel5OwnIds = Hex("03 F9  00 02 FF FF FF FF FF FF");
const QByteArray kVfoBOwnIds = Hex("00 00  FF FF FF FF FF FF FF FF");
// The two channels, each followed by the rows its version adds.
QByteArray Channels(const QByteArray& ch5Rows, const QByteArray& vfoBRows,
                    const QByteArray& vfoB = kVfoB) {
  return Hex("02 00") + kChannel5 + ch5Rows + vfoB + vfoBRows;
}

// No radio ID, zone, scan list or address-book entry; both contact streams
// empty (length 1, one 0 byte).
const QByteArray kLists = Zeros(4) + Hex("01 00 00 00  01 00 00 00");
const QByteArray kNoFriend = Zeros(2);
// No preset message, FM channel, group list, key, offset or 2-tone decode
// entry; the 15 prompt tones 0; an empty position-report text.
const QByteArray kMoreLists = Zeros(6) + Zeros(60) + Zeros(1);
// AutoRepFreq 144, 148, 430 and 440 MHz.
const QByteArray kAutoRepFreq = Hex("00 BA DB 00  80 D4 E1 00  C0 20 90 02  00 63 9F 02");
// The second option block: CallSignRedDis 1, SimpRepter 1, MeasurePeriod 10,
// SimpRepterVoiceEn 1, MenuDisWorkContact 1, KeyVoiceSet 2, LockBits 0x1B,
// TxLastCallDis 1, SmsFormat 1, SimpRepterSlot 2, DisUnitSet 1.
const QByteArray kOption2 = Hex("01 01 0A 01 01 02 1B 01 01 02 01");
// DTMF own IDs 0 ("000", no 0 byte; "DTMF 0") and 249 ("45", decode response
// 2, a name of 16 bytes with no 0 byte).
const QByteArray kDtmfOwnIds =
    Hex("02  00 30 30 30 00 44 54 4D 46 20 30 00"
        "    F9 34 35 00 02 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50");
// 5-tone own ID 128: "1234567" (no 0 byte), standard 4, 70 ms, decode
// response 1, "Base".
const QByteArray k5ToneOwnIds = Hex("01  80 31 32 33 34 35 36 37 04 46 01 42 61 73 65 00");
// BookOwnId 1, StartChUse 1, zones 2 and 3, channels 4 and 5,
// LastHeardChanSet 1; RxBKLightDelay 30 from 1244.
const QByteArray kPowerOn7 = Hex("01 01 02 03 04 05 01");
const QByteArray kPowerOn8 = kPowerOn7 + Hex("1E");
// APRS: latitude 45 degrees, report ID 0x030201, report channel 8 = 4001.
const QByteArray kAprs =
    Hex("00 00 00 00 2D") + Zeros(9) + Hex("01 02 03") + Zeros(14) + Hex("A1 0F");

// 1244, every field: channel 6 ends with link_measure, simplex and
// DigiAprsUpDate 1 and DigiAprsUpNum 5, VFO B with four 0 bytes.
QByteArray HandV1244(const QByteArray& dtmfOwnIds = kDtmfOwnIds, const QByteArray& vfoB = kVfoB) {
  return kSettingsHead + OptionFirst(true) + kAlertOneKey +
         Channels(kChannel5OwnIds + Hex("01 01 01 05"), kVfoBOwnIds + Hex("00 00 00 00"), vfoB) +
         kLists + kNoFriend + kMoreLists + kAutoRepFreq + kOption2 + dtmfOwnIds + k5ToneOwnIds +
         kPowerOn8 + kAprs;
}

// 1243: the power-on bytes end with LastHeardChanSet; APRS follows.
QByteArray HandV1243() {
  return kSettingsHead + OptionFirst(true) + kAlertOneKey +
         Channels(kChannel5OwnIds + Hex("01 01 01 05"), kVfoBOwnIds + Hex("00 00 00 00")) + kLists +
         kNoFriend + kMoreLists + kAutoRepFreq + kOption2 + kDtmfOwnIds + k5ToneOwnIds + kPowerOn7 +
         kAprs;
}

// 1236: channels with link_measure only; no AutoRepFreq; the second option
// block up to SimpRepterSlot with the key-lock bytes `lock` after
// KeyVoiceSet; nothing after the own IDs.
QByteArray HandV1236(const char* lock = "01 01 01") {
  return kSettingsHead + OptionFirst(false) + kAlertOneKey +
         Channels(kChannel5OwnIds + Hex("01"), kVfoBOwnIds + Hex("00")) + kLists + kNoFriend +
         kMoreLists + Hex("01 01 0A 01 01 02") + Hex(lock) + Hex("02") + kDtmfOwnIds + k5ToneOwnIds;
}

// 1233: no friends section; three option bytes; no DTMF own ID, then the
// 5-tone own IDs.
QByteArray HandV1233(const char* tone5OwnIds) {
  return kSettingsHead + OptionFirst(false) + kAlertOneKey +
         Channels(kChannel5OwnIds, kVfoBOwnIds) + kLists + kMoreLists + Hex("01 01 0A") +
         Hex("00") + Hex(tone5OwnIds);
}
// 5-tone own ID 7 twice: first "123456" (six bytes, followed directly by the
// standard 4) with "A", then "98" with standard 5, 40 ms and "B".
const char* const k5ToneOwnIdTwice =
    "02  07 31 32 33 34 35 36 04 46 01 41 00  07 39 38 00 05 28 00 42 00";
// What the writer makes of them: the later entry alone.
const char* const k5ToneOwnIdLater = "01  07 39 38 00 05 28 00 42 00";

// 1232: channels without own IDs or set; the second option block is
// CallSignRedDis alone; the payload ends there.
QByteArray HandV1232() {
  return kSettingsHead + OptionFirst(false) + kAlertOneKey + Channels({}, {}) + kLists +
         kMoreLists + Hex("01");
}

// --- What they read as --------------------------------------------------------

int UsedCount(const auto& table) {
  return static_cast<int>(
      std::count_if(table.begin(), table.end(), [](const auto& e) { return e.Valid > 0; }));
}

using ScanSet = std::array<uint8_t, 8>;
constexpr ScanSet kNoScanList = {255, 255, 255, 255, 255, 255, 255, 255};

bool HasAprsDefaults(const DataSet& set) {
  const auto expected = testsupport::CopyOfSet(set);
  testsupport::SetAprsDefaults(expected->APRS);
  return editionbtest::SameDataB(*expected, set);
}

void ExpectOwnIdsOf1244(const DataSet& s) {
  EXPECT_EQ(UsedCount(s.DTMFOwnIds), 2);
  EXPECT_EQ(FixedText(s.DTMFOwnIds[0].Code), QStringLiteral("000"));
  EXPECT_EQ(FixedText(s.DTMFOwnIds[0].Name), QStringLiteral("DTMF 0"));
  const model::DTMFOwnIdEntry& d = s.DTMFOwnIds[249];
  EXPECT_EQ(d.Valid, 1);
  EXPECT_EQ(FixedText(d.Code), QStringLiteral("45"));
  EXPECT_EQ(d.UncodeAck, 2);
  EXPECT_EQ(FixedText(d.Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(UsedCount(s.Tone5OwnIds), 1);
  const model::Tone5OwnIdEntry& t = s.Tone5OwnIds[128];
  EXPECT_EQ(t.Valid, 1);
  EXPECT_EQ(FixedText(t.Code), QStringLiteral("1234567"));
  EXPECT_EQ(t.ToneSet, 4);
  EXPECT_EQ(t.ToneLong, 70);
  EXPECT_EQ(t.UncodeAck, 1);
  EXPECT_EQ(FixedText(t.Name), QStringLiteral("Base"));
}

void ExpectCommonSettings(const DataSet& s) {
  EXPECT_EQ(FixedText(s.Header.Model), QStringLiteral("Brenla"));
  EXPECT_EQ(s.Header.Band, 3);
  const model::Tone5Data& t = s.Header.Tone5;
  EXPECT_EQ(t.UncodeAck, 1);
  EXPECT_EQ(t.UncodeToneCount, 6);
  EXPECT_EQ(FixedText(t.UncodeTones), QStringLiteral("123456"));
  EXPECT_EQ(t.EncodeDelay, 10);
  EXPECT_EQ(FixedText(s.Header.DTMF.ID), QStringLiteral("123"));
  EXPECT_EQ(s.Header.Option.CallModeDisKind, 2);
  EXPECT_EQ(s.Header.Option.CallSignRedDis, 1);
  const model::CHData& ch = s.Channels[5];
  EXPECT_EQ(ch.Valid, 1);
  EXPECT_EQ(ch.RX_Fre, 438.5);
  EXPECT_EQ(ch.Type, 1);
  EXPECT_EQ(ch.ScanList, 7);
  EXPECT_EQ(ch.CC, 1);
  EXPECT_EQ(FixedText(ch.Name), QStringLiteral("CH5"));
  EXPECT_EQ(s.Channels[model::kVfoBIndex].Valid, 1);
  EXPECT_EQ(s.Channels[model::kVfoBIndex].RX_Fre, 145.0);
  EXPECT_EQ(UsedCount(s.Channels), 2);
  EXPECT_EQ(UsedCount(s.RadioIds), 0);
}

struct HandCase {
  const char* what;
  int version;
  QByteArray bytes;
  std::function<void(const DataSet&)> check;
  // What the writer makes of the data read, when not the same bytes.
  QByteArray written = {};
};

std::vector<HandCase> HandCases() {
  return {
      {"1244: every field", 1244, HandV1244(),
       [](const DataSet& s) {
         const model::OptionData& o = s.Header.Option;
         EXPECT_EQ(o.AutoRepeaterB, 3);
         const model::CHData& ch = s.Channels[5];
         EXPECT_EQ(ch.DtmfOwnId, 3);
         EXPECT_EQ(ch.R5toneOwnId, 249);
         EXPECT_EQ(ch.ChannelScanListSet, (ScanSet{0, 2, 255, 255, 255, 255, 255, 255}));
         EXPECT_EQ(ch.link_measure, 1);
         EXPECT_EQ(ch.simplex, 1);
         EXPECT_EQ(ch.DigiAprsUpDate, 1);
         EXPECT_EQ(ch.DigiAprsUpNum, 5);
         EXPECT_EQ(s.Channels[model::kVfoBIndex].ChannelScanListSet, kNoScanList);
         EXPECT_EQ(s.AutoRepFreq, (std::array<double, 4>{144.0, 148.0, 430.0, 440.0}));
         EXPECT_EQ(o.SimpRepter, 1);
         EXPECT_EQ(o.MeasurePeriod, 10);
         EXPECT_EQ(o.SimpRepterVoiceEn, 1);
         EXPECT_EQ(o.MenuDisWorkContact, 1);
         EXPECT_EQ(o.KeyVoiceSet, 2);
         EXPECT_EQ(o.LockBits, 0x1B);
         EXPECT_EQ(o.TxLastCallDis, 1);
         EXPECT_EQ(o.SmsFormat, 1);
         EXPECT_EQ(o.SimpRepterSlot, 2);
         EXPECT_EQ(o.DisUnitSet, 1);
         ExpectOwnIdsOf1244(s);
         const model::PowerOnChannel& p = s.PowerOn;
         EXPECT_EQ((std::array<int, 8>{p.BookOwnId, p.StartChUse, p.StartZone1, p.StartZone2,
                                       p.StartCurChan1, p.StartCurChan2, p.LastHeardChanSet,
                                       p.RxBKLightDelay}),
                   (std::array<int, 8>{1, 1, 2, 3, 4, 5, 1, 30}));
         EXPECT_EQ(s.APRS.LatiDegree, 45);
         EXPECT_EQ(s.APRS.DigiUpId, 0x030201);
         EXPECT_EQ(s.APRS.DigiUpChan7, 4001);
       }},
      {"1243: seven power-on bytes, then APRS", 1243, HandV1243(),
       [](const DataSet& s) {
         EXPECT_EQ(s.PowerOn.LastHeardChanSet, 1);
         EXPECT_EQ(s.PowerOn.RxBKLightDelay, 0);
         EXPECT_EQ(s.APRS.LatiDegree, 45);
         EXPECT_EQ(s.APRS.DigiUpChan7, 4001);
         EXPECT_EQ(s.Channels[5].DigiAprsUpNum, 5);
         ExpectOwnIdsOf1244(s);
       }},
      {"1236: the key-lock bytes 1, 1, 1", 1236, HandV1236(),
       [](const DataSet& s) {
         const model::OptionData& o = s.Header.Option;
         EXPECT_EQ(o.KeyVoiceSet, 2);
         EXPECT_EQ(o.LockBits, 11);  // bits 0, 1 and 3
         EXPECT_EQ(o.TxLastCallDis, 0);
         EXPECT_EQ(o.SmsFormat, 0);
         EXPECT_EQ(o.SimpRepterSlot, 2);
         EXPECT_EQ(o.DisUnitSet, 0);
         EXPECT_EQ(o.AutoRepeaterB, 0);
         EXPECT_EQ(s.Channels[5].link_measure, 1);
         EXPECT_EQ(s.Channels[5].simplex, 0);
         EXPECT_EQ(s.Channels[5].DigiAprsUpNum, 0);
         EXPECT_EQ(s.AutoRepFreq, testsupport::kBandZeroLimits);
         ExpectOwnIdsOf1244(s);
         EXPECT_EQ(s.PowerOn.BookOwnId, 0);
         EXPECT_EQ(s.PowerOn.StartCurChan2, 0);
         EXPECT_TRUE(HasAprsDefaults(s));
       }},
      {"1233: 6-byte 5-tone codes, a repeated index", 1233, HandV1233(k5ToneOwnIdTwice),
       [](const DataSet& s) {
         EXPECT_EQ(UsedCount(s.DTMFOwnIds), 0);
         EXPECT_EQ(UsedCount(s.Tone5OwnIds), 1);
         const model::Tone5OwnIdEntry& t = s.Tone5OwnIds[7];
         EXPECT_EQ(FixedText(t.Code), QStringLiteral("98"));
         EXPECT_EQ(t.ToneSet, 5);
         EXPECT_EQ(t.ToneLong, 40);
         EXPECT_EQ(t.UncodeAck, 0);
         EXPECT_EQ(FixedText(t.Name), QStringLiteral("B"));
         EXPECT_EQ(s.Channels[5].ChannelScanListSet, (ScanSet{0, 2, 255, 255, 255, 255, 255, 255}));
         const model::OptionData& o = s.Header.Option;
         EXPECT_EQ(o.SimpRepter, 1);
         EXPECT_EQ(o.MeasurePeriod, 10);
         EXPECT_EQ(o.SimpRepterVoiceEn, 0);
         EXPECT_EQ(o.MenuDisWorkContact, 0);
         EXPECT_EQ(o.KeyVoiceSet, 0);
         EXPECT_EQ(o.LockBits, 0);
         EXPECT_EQ(std::count_if(s.RX_Contacts.begin(), s.RX_Contacts.end(), datafile::IsFriend),
                   0);
       },
       HandV1233(k5ToneOwnIdLater)},
      {"1232: no own ID, one scan list per channel", 1232, HandV1232(),
       [](const DataSet& s) {
         EXPECT_EQ(UsedCount(s.DTMFOwnIds), 0);
         EXPECT_EQ(UsedCount(s.Tone5OwnIds), 0);
         const model::CHData& ch = s.Channels[5];
         EXPECT_EQ(ch.DtmfOwnId, 0);
         EXPECT_EQ(ch.R5toneOwnId, 0);
         // Scan list 7 in the first position, not scan list 1 eight times.
         EXPECT_EQ(ch.ChannelScanListSet, (ScanSet{7, 255, 255, 255, 255, 255, 255, 255}));
         EXPECT_EQ(s.Channels[model::kVfoBIndex].ChannelScanListSet, kNoScanList);
         const model::OptionData& o = s.Header.Option;
         EXPECT_EQ(o.SimpRepter, 0);
         EXPECT_EQ(o.MeasurePeriod, 5);
         EXPECT_EQ(o.AutoRepeaterB, 0);
         EXPECT_TRUE(HasAprsDefaults(s));
         EXPECT_EQ(s.AutoRepFreq, testsupport::kBandZeroLimits);
       }},
  };
}

class PayloadReaderBTest : public PayloadBTest {};

// Each hand-written payload reads as its comments say into a set full of other
// values, and the writer makes the same bytes of what was read.
TEST_F(PayloadReaderBTest, HandWrittenPayloadsReadAndWriteBack) {
  const auto other = editionbtest::RichDataSetB(model::Working(), 11, 500);
  auto read = testsupport::NewDataSet();
  for (const HandCase& c : HandCases()) {
    SCOPED_TRACE(c.what);
    rec_.Clear();
    *read = *other;
    read->PowerOn.RxBKLightDelay = 9;
    read->Header.Option.TxLastCallDis = read->Header.Option.SmsFormat = 1;
    ASSERT_TRUE(Read(c.bytes, Tag(c.version), *read));
    EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
    ExpectCommonSettings(*read);
    c.check(*read);
    EXPECT_EQ(Spaced(PayloadOf(*read, c.version)),
              Spaced(c.written.isEmpty() ? c.bytes : c.written));
  }
}

// Whatever the mode, the whole payload is read: Brenlow's callers pass 1 or 2.
TEST_F(PayloadReaderBTest, EveryModeReadsTheWholePayload) {
  for (int16_t mode : {0, 1, 2}) {
    DataSet& set = model::FileImage();
    set.Channels[5].Valid = 0;
    set.APRS.DigiUpChan7 = 0;
    ASSERT_TRUE(Read(HandV1244(), Tag(1244), set, mode)) << mode;
    EXPECT_EQ(set.Channels[5].Valid, 1) << mode;
    EXPECT_EQ(set.APRS.DigiUpChan7, 4001) << mode;
  }
}

// Each payload is refused with the one box, or read, as the case says.
TEST_F(PayloadReaderBTest, PayloadsOutsideTheLayoutAreRefused) {
  const QByteArray v1244 = HandV1244();
  const struct {
    const char* what;
    int version;
    QByteArray bytes;
    bool ok;
  } cases[] = {
      {"DTMF own ID 249", 1244, v1244, true},
      {"DTMF own ID 250", 1244,
       HandV1244(QByteArray(kDtmfOwnIds).replace(Hex("F9 34 35"), Hex("FA 34 35"))), false},
      {"5-tone own ID 250", 1244, QByteArray(v1244).replace(Hex("01 80 31 32"), Hex("01 FA 31 32")),
       false},
      {"channel 4002", 1244, HandV1244(kDtmfOwnIds, QByteArray(kVfoB).replace(0, 2, Hex("A2 0F"))),
       false},
      {"key-lock sum 255", 1236, HandV1236("FF 00 00"), true},
      {"key-lock sum 251", 1236, HandV1236("01 01 1F"), true},
      {"key-lock sum 256", 1236, HandV1236("00 00 20"), false},
      {"key-lock sum 258", 1236, HandV1236("00 01 20"), false},
      {"one byte more", 1244, v1244 + Hex("00"), false},
      {"one byte less", 1244, v1244.chopped(1), false},
      {"1243 read as 1244", 1244, HandV1243(), false},
      {"1244 read as 1243", 1243, v1244, false},
      {"empty", 1244, QByteArray(), false},
  };
  auto set = testsupport::CopyOfSet(model::Working());
  for (const auto& c : cases) {
    rec_.Clear();
    EXPECT_EQ(Read(c.bytes, Tag(c.version), *set), c.ok) << c.what;
    EXPECT_EQ(rec_.Texts(), c.ok ? QStringList() : QStringList{"Get_FileData_Ver_Error"}) << c.what;
  }
  // A default file is read without the probe: its tag may be anything.
  for (const char* tag : {"VABCD", "V12x4", ""}) {
    rec_.Clear();
    EXPECT_FALSE(Read(v1244, QString::fromLatin1(tag), *set)) << tag;
    EXPECT_EQ(rec_.Texts(), QStringList{"Get_FileData_Ver_Error"}) << tag;
  }
}

// Every cut and hundreds of damaged copies of a payload: the reader stays
// inside the payload and its tables (the sanitizers watch), a payload cut
// short is always refused, and what a damaged payload gives, when it reads,
// can be saved.
TEST_F(PayloadReaderBTest, DamagedPayloadsNeverReadOutsideTheirBytes) {
  const QByteArray v1244 = HandV1244();
  auto set = testsupport::CopyOfSet(model::Working());
  for (int n = 0; n < v1244.size(); ++n) EXPECT_FALSE(Read(v1244.left(n), Tag(1244), *set)) << n;
  std::mt19937 random(38);
  for (int k = 0; k < 100; ++k) {
    QByteArray bytes = v1244;
    for (int flips = std::uniform_int_distribution<int>(1, 4)(random); flips > 0; --flips) {
      const int at =
          std::uniform_int_distribution<int>(0, static_cast<int>(bytes.size()) - 1)(random);
      bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    if (!Read(bytes, Tag(1230 + k % 15), *set)) continue;
    datafile::FileData p;
    EXPECT_TRUE(editionb::BuildFileData(*set, p)) << k << ": " << p.Error().toStdString();
  }
}

TEST_F(PayloadReaderBTest, WriterThenReaderIsTheIdentityOnAFullDataSet) {
  const auto a = editionbtest::RichDataSetB(model::Working(), 1);
  const auto b = editionbtest::RichDataSetB(model::Working(), 2);
  testsupport::CopyFieldsAReaderKeeps(*a, *b);
  ASSERT_FALSE(editionbtest::SameDataB(*a, *b));
  ASSERT_GT(UsedCount(a->DTMFOwnIds), 50);
  ASSERT_GT(UsedCount(a->Tone5OwnIds), 50);

  datafile::FileData p;
  ASSERT_TRUE(editionb::BuildFileData(*a, p)) << p.Error().toStdString();
  EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1244"));
  ASSERT_TRUE(editionb::Get_FileData_Ver(p, QStringLiteral("V1244"), 2, *b));
  EXPECT_EQ(p.Cursor(), p.Size());
  EXPECT_TRUE(editionbtest::SameDataB(*a, *b));
  EXPECT_EQ(std::count_if(b->RX_Contacts.begin(), b->RX_Contacts.end(), datafile::IsFriend),
            std::count_if(a->RX_Contacts.begin(), a->RX_Contacts.end(), datafile::IsFriend));
  EXPECT_EQ(PayloadOf(*b), p.Bytes());
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

// --- Older versions from the writer -------------------------------------------

// The bytes of Z(field, m): the text and a 0 byte, or m bytes.
int ZBytes(const char* field, int width, int m) {
  return std::min(static_cast<int>(datafile::FieldTextLength(field, width)) + 1, m);
}

TEST_F(PayloadReaderBTest, EveryOlderVersionReadsWithItsDefaults) {
  const int dmrIdRows = 3000;
  const auto a = editionbtest::RichDataSetB(model::Working(), 3, dmrIdRows);
  const auto other = editionbtest::RichDataSetB(model::Working(), 4, dmrIdRows);
  testsupport::CopyFieldsAReaderKeeps(*a, *other);
  const int channels = UsedCount(a->Channels);
  const int friends = static_cast<int>(
      std::count_if(a->RX_Contacts.begin(), a->RX_Contacts.end(), datafile::IsFriend));
  int dtmfOwnIdBytes = 1;
  for (const model::DTMFOwnIdEntry& d : a->DTMFOwnIds)
    if (d.Valid > 0) dtmfOwnIdBytes += 1 + ZBytes(d.Code, 3, 3) + 1 + ZBytes(d.Name, 16, 16);
  int tone5OwnIdBytes = 1;  // with codes of at most 6 bytes
  int seventhDigits = 0;
  for (const model::Tone5OwnIdEntry& t : a->Tone5OwnIds) {
    if (t.Valid <= 0) continue;
    tone5OwnIdBytes += 1 + ZBytes(t.Code, 7, 6) + 3 + ZBytes(t.Name, 16, 16);
    seventhDigits += ZBytes(t.Code, 7, 7) - ZBytes(t.Code, 7, 6);
  }
  // What each version added to the one before, in bytes.
  const auto added = [&](int v) {
    switch (v) {
      case 1244:
        return 1;  // RxBKLightDelay
      case 1243:
        return 1 + 2 * channels + 33;  // LastHeardChanSet, channel APRS bytes, APRS
      case 1242:
        return 6;  // the power-on bytes up to StartCurChan2
      case 1241:
        return 1;  // AutoRepeaterB
      case 1240:
        return 16;  // AutoRepFreq
      case 1239:
        return 1;  // DisUnitSet
      case 1238:
        return 0;  // the lock byte whole in place of three lock bytes
      case 1237:
        return channels;  // simplex
      case 1236:
        return 1;  // SimpRepterSlot
      case 1235:   // link_measure, KeyVoiceSet and three lock bytes, 7-digit codes
        return channels + 4 + seventhDigits;
      case 1234:
        return 2 + 2 + 3 * friends;  // SimpRepterVoiceEn, MenuDisWorkContact, MyFriend
      case 1233:  // SimpRepter, MeasurePeriod, the channels' own IDs and sets, both lists
        return 2 + 10 * channels + dtmfOwnIdBytes + tone5OwnIdBytes;
      case 1232:
        return 1;  // CallSignRedDis
      default:
        return 1;  // CallModeDisKind, absent from "V1230" alone
    }
  };

  int newerSize = PayloadOf(*a).size();
  auto read = testsupport::NewDataSet();
  auto expected = testsupport::NewDataSet();
  for (int v = 1243; v >= 1230; --v) {
    SCOPED_TRACE(v);
    const QByteArray payload = PayloadOf(*a, v, v == 1230);
    EXPECT_EQ(datafile::FileVersion(), Tag(v));
    EXPECT_EQ(newerSize - payload.size(), added(v + 1));
    newerSize = payload.size();

    *read = *other;
    ASSERT_TRUE(Read(payload, Tag(v), *read));
    *expected = *a;
    testsupport::ApplyOlderDefaultsB(*expected, v);
    EXPECT_TRUE(editionbtest::SameDataB(*expected, *read));
    // Written again in its version, what was read gives the same bytes.
    EXPECT_EQ(PayloadOf(*read, v, v == 1230), payload);
  }
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

// The receive limits in force when the file is read, not the file's band.
TEST_F(PayloadReaderBTest, AutoRepFreqOfOlderFilesFollowsTheBandInForce) {
  DataSet& set = model::FileImage();
  const QByteArray payload = PayloadOf(set, 1239);
  model::Globals().Limits.rxLow[1] = 144.0;
  model::Globals().Limits.rxHigh[0] = 470.0;
  ASSERT_TRUE(Read(payload, Tag(1239), set));
  EXPECT_EQ(set.AutoRepFreq, (std::array<double, 4>{144.0, 174.0, 400.0, 470.0}));
}

}  // namespace
