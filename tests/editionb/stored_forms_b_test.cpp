// Brenlow's stored record forms against golden bytes placed by hand: the
// header and the old header, the options, the power-on record and the two
// own-ID entries; each form's table against its size.
#include "editionb/stored_forms_b.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codec.h"

namespace {

using StoredBytes = std::vector<uint8_t>;

// The first offset at which two byte vectors differ, -1 when they are equal.
int FirstDifference(const StoredBytes& a, const StoredBytes& b) {
  if (a.size() != b.size()) return static_cast<int>(std::min(a.size(), b.size()));
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return -1;
}

template <typename T>
StoredBytes Stored(const T& record) {
  StoredBytes out(editionb::StoredFormB<T>::kSize, 0xEE);
  editionb::Store(record, out.data());
  return out;
}

// Golden bytes: zeros with values put at hand-written offsets.
struct Golden {
  StoredBytes bytes;
  explicit Golden(int size) : bytes(size, 0) {}
  void I16(int at, int16_t v) { qToLittleEndian(v, bytes.data() + at); }
  void Text(int at, const char* text) { std::memcpy(bytes.data() + at, text, std::strlen(text)); }
  void F64(int at, double v) { std::memcpy(bytes.data() + at, &v, 8); }  // little-endian host
};

// The record stores as the golden bytes, and the golden bytes load into a
// record that stores as them again; returns that loaded record.
template <typename T>
T ExpectStoresAndLoads(const T& record, const StoredBytes& golden) {
  EXPECT_EQ(FirstDifference(Stored(record), golden), -1);
  T back{};
  editionb::Load(golden.data(), back);
  EXPECT_EQ(FirstDifference(Stored(back), golden), -1);
  return back;
}

TEST(BrenlowStoredForms, EveryTableCoversItsSizeWithoutGaps) {
  const struct {
    const char* form;
    const model::StoredLayout& layout;
    int size;
  } forms[] = {
      {"header", editionb::StoredFormB<model::FileHeader>::Layout(), 12643},
      {"old header", editionb::OldHeaderLayout(), 13043},
      {"5-tone settings", editionb::StoredFormB<model::Tone5Data>::Layout(), 8189},
      {"options", editionb::StoredFormB<model::OptionData>::Layout(), 241},
      {"power-on record", editionb::StoredFormB<model::PowerOnChannel>::Layout(), 106},
      {"channel", editionb::StoredFormB<model::CHData>::Layout(), 214},
      {"5-tone own ID", editionb::StoredFormB<model::Tone5OwnIdEntry>::Layout(), 31},
      {"DTMF own ID", editionb::StoredFormB<model::DTMFOwnIdEntry>::Layout(), 23},
      // Records edition B stores as edition A does.
      {"DTMF settings", editionb::StoredFormB<model::DTMFData>::Layout(), 399},
      {"zone", editionb::StoredFormB<model::ZoneData>::Layout(), 611},
  };
  for (const auto& f : forms) {
    EXPECT_EQ(f.layout.size, f.size) << f.form;
    EXPECT_TRUE(model::IsContiguousLayout(f.layout.fields, f.size)) << f.form;
  }
}

// A header whose settings records hold a value at the first and last stored
// byte of each, edition B's option members, and the fields edition B's forms
// leave out.
model::FileHeader FixtureHeader() {
  model::FileHeader h{};
  std::memcpy(h.Model, "Brenla  ", 8);
  h.Band = 7;
  std::memcpy(h.Version, "V102", 4);
  model::Tone5Data& t = h.Tone5;
  t.Spare0 = 0xA1;
  std::memcpy(t.UncodeTones, "123456", 6);
  t.FirstDelayAfterStop = 0x1234;
  std::memcpy(t.UncodeTones2, "7654321", 7);  // not in edition B's form
  for (int k = 0; k < 16; ++k) t.Reserve[k] = static_cast<uint8_t>(0xB0 + k);
  t.InfoCode[0].CodeType = 0xA2;
  t.DefineTS[15] = 0x2345;
  h.DTMF.EncInfo[0].Code[0] = '9';
  h.DTMF.Reserve[11] = 0xA3;
  h.Tone2.Decode_FirstTone = 1000.5;
  h.Tone2.Inf[23].Reserve[15] = 0xA4;
  model::OptionData& o = h.Option;
  o.Beep = 0x0102;
  o.CallModeDisKind = 0xA5;
  o.CallSignRedDis = 0xC0;
  o.SimpRepter = 0xC1;
  o.MeasurePeriod = 0xC2;
  o.SimpRepterVoiceEn = 0xC3;
  o.MenuDisWorkContact = 0xC4;
  o.KeyVoiceSet = 0xC5;
  o.LockBits = 0xC6;
  o.TxLastCallDis = 0xC7;
  o.SmsFormat = 0xC8;
  o.SimpRepterSlot = 0xC9;
  o.DisUnitSet = 0xCA;
  o.AutoRepeaterB = 0xCB;
  for (int k = 0; k < 4; ++k) o.ReserveB[k] = static_cast<uint8_t>(0xD0 + k);
  o.DcfScanNumbering = 0xE0;
  o.DcfGroupList332 = 0xE1;
  o.DcfContactsPacked = 0xE2;
  o.DcfIdListPacked = 0xE3;
  o.DcfCounted = 0xE4;
  // Edition A's own members, not in edition B's form.
  o.Knob_Lock = o.Keyboard_Lock = o.SideKey_Lock = o.ForcedLock = 0x77;
  o.BookOwnId = 0x78;
  o.Reserve[0] = o.Reserve[1] = 0x79;
  h.Alert.AnaKind = 0x0304;
  h.Alert.AlarmText4[249] = 'z';
  h.OneKey.Q_Call[0].Kind = 0x0506;
  h.OneKey.OneKeys[17].Spare2 = 0x0708;
  return h;
}

// The fixture header, byte by byte, at the offsets of edition B's header.
StoredBytes GoldenHeader() {
  Golden g(12643);
  g.Text(0, "Brenla  ");
  g.I16(8, 7);
  g.Text(10, "V102");
  // 5-tone settings at 14.
  g.bytes[14] = 0xA1;
  g.Text(19, "123456");
  g.I16(41, 0x1234);
  for (int k = 0; k < 16; ++k) g.bytes[43 + k] = static_cast<uint8_t>(0xB0 + k);
  g.bytes[59] = 0xA2;
  g.I16(8201, 0x2345);
  // DTMF settings at 8203, 2-tone settings at 8602.
  g.bytes[8203] = '9';
  g.bytes[8601] = 0xA3;
  g.F64(8602, 1000.5);
  g.bytes[9697] = 0xA4;
  // Options at 9698: edition A's members up to CallModeDisKind (9917), then
  // edition B's; the five flags at 9934 to 9938.
  g.I16(9698, 0x0102);
  g.bytes[9917] = 0xA5;
  for (int k = 0; k < 12; ++k) g.bytes[9918 + k] = static_cast<uint8_t>(0xC0 + k);
  for (int k = 0; k < 4; ++k) g.bytes[9930 + k] = static_cast<uint8_t>(0xD0 + k);
  for (int k = 0; k < 5; ++k) g.bytes[9934 + k] = static_cast<uint8_t>(0xE0 + k);
  // Alarm at 9939, one-touch keys at 11151 to the end.
  g.I16(9939, 0x0304);
  g.bytes[11150] = 'z';
  g.I16(11151, 0x0506);
  g.I16(12641, 0x0708);
  return g.bytes;
}

TEST(BrenlowStoredForms, HeaderStoresAtItsOffsetsAndLoadsBack) {
  const model::FileHeader h = FixtureHeader();
  const StoredBytes golden = GoldenHeader();
  EXPECT_EQ(FirstDifference(Stored(h), golden), -1);

  // Loaded over a record holding other values: every stored field comes
  // back; what the form does not carry keeps the record's value.
  model::FileHeader back{};
  std::memcpy(back.Tone5.UncodeTones2, "keep me", 7);
  back.Option.Knob_Lock = 5;
  back.Option.BookOwnId = 6;
  editionb::Load(golden.data(), back);
  EXPECT_EQ(FirstDifference(Stored(back), golden), -1);
  EXPECT_EQ(std::string(back.Tone5.UncodeTones, 6), "123456");
  EXPECT_EQ(back.Tone5.Reserve[15], 0xBF);
  EXPECT_EQ(std::string(back.Tone5.UncodeTones2, 7), "keep me");
  EXPECT_EQ(back.Option.SimpRepterSlot, 0xC9);
  EXPECT_EQ(back.Option.AutoRepeaterB, 0xCB);
  EXPECT_EQ(back.Option.ReserveB[3], 0xD3);
  EXPECT_EQ(back.Option.DcfCounted, 0xE4);
  EXPECT_EQ(back.Option.Knob_Lock, 5);
  EXPECT_EQ(back.Option.BookOwnId, 6);
  EXPECT_EQ(back.Alert.AnaKind, 0x0304);
  EXPECT_EQ(back.OneKey.OneKeys[17].Spare2, 0x0708);
}

// The old header is the header with 400 bytes after the model version: written
// as 0, and whatever a file holds there is passed over.
TEST(BrenlowStoredForms, OldHeaderCarriesA400ByteBlockAfterTheVersion) {
  const StoredBytes golden = GoldenHeader();
  StoredBytes old(golden.begin(), golden.begin() + 14);
  old.insert(old.end(), 400, 0);
  old.insert(old.end(), golden.begin() + 14, golden.end());
  ASSERT_EQ(old.size(), size_t{editionb::kStoredOldHeaderSize});

  StoredBytes written(old.size(), 0xEE);
  editionb::StoreOldHeader(FixtureHeader(), written.data());
  EXPECT_EQ(FirstDifference(written, old), -1);

  for (int i = 14; i < 414; ++i) old[i] = 0x5A;
  model::FileHeader back{};
  editionb::LoadOldHeader(old.data(), back);
  EXPECT_EQ(FirstDifference(Stored(back), golden), -1);
}

// The options alone: each of edition B's members at its byte, the last flag
// at byte 240.
TEST(BrenlowStoredForms, OptionTailByteByByte) {
  const model::OptionData o = FixtureHeader().Option;
  const StoredBytes bytes = Stored(o);
  ASSERT_EQ(bytes.size(), 241u);
  const struct {
    const char* member;
    int at;
    uint8_t value;
  } cases[] = {
      {"CallModeDisKind", 219, 0xA5},     {"CallSignRedDis", 220, 0xC0},
      {"SimpRepter", 221, 0xC1},          {"MeasurePeriod", 222, 0xC2},
      {"SimpRepterVoiceEn", 223, 0xC3},   {"MenuDisWorkContact", 224, 0xC4},
      {"KeyVoiceSet", 225, 0xC5},         {"LockBits", 226, 0xC6},
      {"TxLastCallDis", 227, 0xC7},       {"SmsFormat", 228, 0xC8},
      {"SimpRepterSlot", 229, 0xC9},      {"DisUnitSet", 230, 0xCA},
      {"AutoRepeaterB", 231, 0xCB},       {"reserved byte 1", 232, 0xD0},
      {"reserved byte 4", 235, 0xD3},     {"scan numbering flag", 236, 0xE0},
      {"group-list flag", 237, 0xE1},     {"contacts packed flag", 238, 0xE2},
      {"DMR IDs packed flag", 239, 0xE3}, {"counted layout flag", 240, 0xE4},
  };
  for (const auto& c : cases) EXPECT_EQ(bytes[c.at], c.value) << c.member;
}

TEST(BrenlowStoredForms, PowerOnRecordNamesItsFirstEightBytes) {
  model::PowerOnChannel p{};
  p.StartChUse = 1;
  p.StartZone1 = 2;
  p.StartZone2 = 3;
  p.StartCurChan1 = 4;
  p.StartCurChan2 = 5;
  p.BookOwnId = 6;
  p.LastHeardChanSet = 7;
  p.RxBKLightDelay = 8;
  for (int k = 2; k < 100; ++k) p.Reserve[k] = static_cast<uint8_t>(0x80 + k);
  Golden g(106);
  for (int k = 0; k < 8; ++k) g.bytes[k] = static_cast<uint8_t>(k + 1);
  for (int at = 8; at < 106; ++at) g.bytes[at] = static_cast<uint8_t>(0x80 + at - 6);
  const model::PowerOnChannel back = ExpectStoresAndLoads(p, g.bytes);
  EXPECT_EQ(back.BookOwnId, 6);
  EXPECT_EQ(back.LastHeardChanSet, 7);
  EXPECT_EQ(back.RxBKLightDelay, 8);
  EXPECT_EQ(back.Reserve[99], 0x80 + 99);
}

TEST(BrenlowStoredForms, OwnIdEntries) {
  model::Tone5OwnIdEntry t{};
  std::memcpy(t.Code, "1234567", 7);
  t.Valid = 1;
  t.ToneSet = 0x0203;
  t.ToneLong = 0x0405;
  t.UncodeAck = 0x0607;
  std::memcpy(t.Name, "Name of 5-tone 1", 16);
  Golden tone5(31);
  tone5.Text(0, "1234567");
  tone5.I16(7, 1);
  tone5.I16(9, 0x0203);
  tone5.I16(11, 0x0405);
  tone5.I16(13, 0x0607);
  tone5.Text(15, "Name of 5-tone 1");
  EXPECT_EQ(ExpectStoresAndLoads(t, tone5.bytes).ToneLong, 0x0405);

  model::DTMFOwnIdEntry d{};
  std::memcpy(d.Code, "789", 3);
  d.Valid = 1;
  d.UncodeAck = 2;
  std::memcpy(d.Name, "DTMF own ID nine", 16);
  Golden dtmf(23);
  dtmf.Text(0, "789");
  dtmf.I16(3, 1);
  dtmf.I16(5, 2);
  dtmf.Text(7, "DTMF own ID nine");
  EXPECT_EQ(platform::FixedText(ExpectStoresAndLoads(d, dtmf.bytes).Name),
            QStringLiteral("DTMF own ID nine"));
}

}  // namespace
