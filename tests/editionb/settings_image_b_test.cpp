// Brenlow's general settings in the image: its 224-byte block at 0x2500000
// against a block written out by hand, the masks on reading, the areas it
// marks, and the failures of both converters.
#include "editionb/settings_image_b.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "image/comm_data.h"
#include "image/memory_map.h"
#include "image/settings_fixture.h"
#include "image/settings_image.h"

namespace {

using image::CommData;
using image::State;
using imagetest::Bytes;
using model::DataSet;

constexpr int32_t kBlock = 0x2500000;
constexpr int32_t kBlockSize = 224;
// Bytes the writer leaves alone show this value.
constexpr uint8_t kUntouched = 0xEE;

// decltype of an array element such as AutoRepFreq[0] is a reference type, while that of a member
// such as Header.Option.Beep is its declared type. Stripping the reference gives MEMBER a value
// type to cast to in both cases.
template <typename T>
using FieldOf = std::remove_cvref_t<T>;

// One member of the settings records, set and read as a number.
struct Member {
  const char* name;
  // A double carries both the integer members and the frequencies in MHz, so one table serves
  // them. The setter casts to the member's own type, so a row's value must fit that type: the tone
  // time 655350 needs more than 16 bits.
  std::function<void(DataSet&, double)> set;
  std::function<double(const DataSet&)> get;
};

// The path is pasted into two lambdas and also turned into the name that labels a failed row, so a
// misspelt member does not compile. The lambdas capture nothing and work on the record they are
// given.
#define MEMBER(path)                                                                       \
  Member {                                                                                 \
#path, [](DataSet& d, double v) { d.path = static_cast<FieldOf<decltype(d.path)>>(v); }, \
        [](const DataSet& d) { return static_cast<double>(d.path); } \
  }

// A member at its offset: the value the fixture gives it, the bytes the
// writer must put there, and, read back from `read` (the written bytes when
// not given), the value the reader must give.
struct BlockRow {
  // Counted from kBlock. The rows' spans must not overlap, because the test copies each row's
  // bytes into the block before one single read.
  int offset;
  Member member;
  double value;
  std::vector<uint8_t> written;
  // An empty optional means that the written bytes are read back. A given list replaces them:
  // MaxVol is written as 0x0B but read from 0xF7, whose low four bits give 7.
  std::optional<std::vector<uint8_t>> read;
  // This may differ from the value even without a read list: a tone time of 95 is written as 9
  // units of 10 ms and reads as 90.
  double readBack;
};

// A member written as its own value and read whole.
BlockRow Whole(int offset, Member member, uint8_t value) {
  return {offset, std::move(member), double(value), {value}, std::nullopt, double(value)};
}

// The fixture: one value per member, distinct wherever the rule keeps more
// than a bit. Plain bytes hold their offset + 0x20.
std::vector<BlockRow> BlockRows() {
  // A frequency in MHz times 100000 is the stored number: 470.0 gives 47000000, or 0x02CD29C0,
  // stored as C0 29 CD 02. The bytes at 0x68, 0x69, 0x6F, 0x70, 0xD1 and 0xD2 hold the value less
  // one: 7 gives 0x06 and 0 wraps to 0xFF. A stored byte above 249 reads as 0, so PriZoneB 250 is
  // written as 0xF9, but 0xFA reads as 0. MsgRing and CallRing keep only their low bit when
  // written, so 5 gives 0x01 and 4 gives 0x00.
  std::vector<BlockRow> rows = {
      Whole(0x00, MEMBER(Header.Option.Beep), 0x20),
      Whole(0x01, MEMBER(Header.Option.DSP), 0x21),
      Whole(0x02, MEMBER(Header.Option.KeyLock), 0x22),
      Whole(0x03, MEMBER(Header.Option.AutoPowerOff), 0x23),
      Whole(0x04, MEMBER(Header.Option.TOT), 0x24),
      Whole(0x05, MEMBER(Header.Option.Language), 0x25),
      Whole(0x06, MEMBER(Header.Option.StartDspSet), 0x26),
      Whole(0x07, MEMBER(Header.Option.Password), 0x27),
      Whole(0x08, MEMBER(Header.Option.Step), 0x28),
      Whole(0x09, MEMBER(Header.Option.SQL1), 0x29),
      Whole(0x0A, MEMBER(Header.Option.SQL2), 0x2A),
      Whole(0x0B, MEMBER(Header.Option.PowerSave), 0x2B),
      Whole(0x0C, MEMBER(Header.Option.VOX), 0x2C),
      Whole(0x0D, MEMBER(Header.Option.VOX_Delay), 0x2D),
      Whole(0x0E, MEMBER(Header.Option.ScanType), 0x2E),
      Whole(0x0F, MEMBER(Header.Option.MicLevel), 0x2F),
      Whole(0x10, MEMBER(Header.Option.PF1_S), 0x30),
      Whole(0x11, MEMBER(Header.Option.PF2_S), 0x31),
      Whole(0x12, MEMBER(Header.Option.PF3_S), 0x32),
      Whole(0x13, MEMBER(Header.Option.P1_S), 0x33),
      Whole(0x14, MEMBER(Header.Option.P2_S), 0x34),
      Whole(0x15, MEMBER(Header.Option.RMV1), 0x35),
      Whole(0x16, MEMBER(Header.Option.RMV2), 0x36),
      Whole(0x17, MEMBER(Header.Option.STE_Type), 0x37),
      Whole(0x18, MEMBER(Header.Option.STE_Freq), 0x38),
      Whole(0x19, MEMBER(Header.Option.GroupTalkHold), 0x39),
      Whole(0x1A, MEMBER(Header.Option.PersonTalkHold), 0x3A),
      Whole(0x1B, MEMBER(Header.Option.PreWave), 0x3B),
      Whole(0x1C, MEMBER(Header.Option.Preamble), 0x3C),
      Whole(0x1D, MEMBER(Header.Option.Work_FMCH), 0x3D),
      Whole(0x1E, MEMBER(Header.Option.FM_VFO), 0x3E),
      Whole(0x1F, MEMBER(Header.Option.Work_Zone1), 0x3F),
      Whole(0x20, MEMBER(Header.Option.Work_Zone2), 0x40),
      // Always sent as 0; whatever the radio holds is read.
      {0x21, MEMBER(Header.Option.FM_En), 1, {0x00}, {{0x01}}, 1},
      Whole(0x22, MEMBER(Header.Option.Record_En), 0x42),
      Whole(0x23, MEMBER(Header.DTMF.Speed), 0x43),
      Whole(0x24, MEMBER(Header.Option.FailAlarm), 0x44),
      Whole(0x25, MEMBER(Header.Option.MonType), 0x45),
      Whole(0x26, MEMBER(Header.Option.Lightness), 0x46),
      Whole(0x27, MEMBER(Header.Option.AutoBKLightTime), 0x47),
      Whole(0x28, MEMBER(Header.Option.Gps), 0x48),
      {0x29, MEMBER(Header.Option.MsgRing), 5, {0x01}, {{0xF2}}, 0},
      Whole(0x2A, MEMBER(Header.Option.FreqDis), 0x4A),
      Whole(0x2B, MEMBER(Header.Option.FmMon), 0x4B),
      Whole(0x2C, MEMBER(Header.Option.MainState), 0x4C),
      Whole(0x2D, MEMBER(Header.Option.SubMode), 0x4D),
      Whole(0x2E, MEMBER(Header.Option.TBST), 0x4E),
      {0x2F, MEMBER(Header.Option.CallRing), 4, {0x00}, {{0x81}}, 1},
      Whole(0x30, MEMBER(Header.Option.TmZone), 0x50),
      Whole(0x31, MEMBER(Header.Option.TalkTips), 0x51),
      Whole(0x32, MEMBER(Header.Option.OverVoice), 0x52),
      Whole(0x33, MEMBER(Header.Option.VoxHeadset), 0x53),
      Whole(0x35, MEMBER(Header.Option.Voice_Note), 0x55),
      Whole(0x36, MEMBER(Header.Option.SqOnVoice), 0x56),
      Whole(0x37, MEMBER(Header.Option.IdleWait), 0x57),
      Whole(0x38, MEMBER(Header.Option.MissCallFilter), 0x58),
      {0x39, MEMBER(Header.Option.Boot_Sound), 1, {0x01}, {{0xFF}}, 1},
      {0x3A, MEMBER(Header.Option.TalkOverPoint), 0, {0x00}, {{0xFE}}, 0},
      {0x3B, MEMBER(Header.Option.MaxVol), 11, {0x0B}, {{0xF7}}, 7},
      {0x3C, MEMBER(Header.Option.DigiStunKillEn), 1, {0x01}, {{0x03}}, 1},
      {0x3E, MEMBER(Header.Option.RemoteMoniEn), 1, {0x01}, {{0x10}}, 0},
      {0x3F, MEMBER(Header.Option.GpsReplyEn), 0, {0x00}, {{0x0F}}, 1},
      {0x40, MEMBER(Header.Option.ContactOutSetEn), 1, {0x01}, {{0x41}}, 1},
      Whole(0x41, MEMBER(Header.Option.PF1_L), 0x61),
      Whole(0x42, MEMBER(Header.Option.PF2_L), 0x62),
      Whole(0x43, MEMBER(Header.Option.PF3_L), 0x63),
      Whole(0x44, MEMBER(Header.Option.P1_L), 0x64),
      Whole(0x45, MEMBER(Header.Option.P2_L), 0x65),
      Whole(0x46, MEMBER(Header.Option.PfLongTime), 0x66),
      Whole(0x47, MEMBER(Header.Option.VolNoteEn), 0x67),
      Whole(0x48, MEMBER(Header.Option.AutoRepeater), 0x68),
      Whole(0x49, MEMBER(Header.Option.DigiMoni), 0x69),
      {0x4A, MEMBER(Header.Option.DigiMoniCc), 1, {0x01}, {{0xFF}}, 1},
      {0x4B, MEMBER(Header.Option.DigiMoniId), 0, {0x00}, {{0xFE}}, 0},
      {0x4C, MEMBER(Header.Option.DigiMoniSlot), 1, {0x01}, {{0x21}}, 1},
      {0x4D, MEMBER(Header.Option.LastCallDis), 2, {0x02}, {{0xFD}}, 1},
      Whole(0x4F, MEMBER(Header.Option.ManDownWait), 0x6F),
      Whole(0x50, MEMBER(Header.Option.AnaHoldTime), 0x70),
      Whole(0x51, MEMBER(Header.Option.DateDisKind), 0x71),
      {0x52, MEMBER(Header.Option.EarMaxVol), 14, {0x0E}, {{0x3A}}, 10},
      {0x53, MEMBER(Header.Option.GpsTextUsed), 1, {0x01}, {{0x80}}, 0},
      {0x57, MEMBER(Header.Option.EnSoundEffect), 1, {0x01}, {{0x41}}, 1},
      // 32-bit little-endian 10 Hz units; a top byte above 3 reads as 0.
      {0x58, MEMBER(Header.Option.VfoScanFreq0), 470.0, {0xC0, 0x29, 0xCD, 0x02}, {}, 470.0},
      {0x5C,
       MEMBER(Header.Option.VfoScanFreq1),
       136.0,
       {0x00, 0x85, 0xCF, 0x00},
       {{0x00, 0x85, 0xCF, 0x04}},
       0.0},
      {0x60, MEMBER(Header.Option.VfoScanFreq2), 174.0, {0xC0, 0x80, 0x09, 0x01}, {}, 174.0},
      {0x64, MEMBER(Header.Option.VfoScanFreq3), 480.0, {0x00, 0x6C, 0xDC, 0x02}, {}, 480.0},
      {0x68, MEMBER(Header.Option.UhfAutoRep), 7, {0x06}, {}, 7},
      {0x69, MEMBER(Header.Option.VhfAutoRep), 255, {0xFE}, {}, 0},
      {0x6E, MEMBER(Header.Option.CurTalkPathHold), 1, {0x01}, {{0xFF}}, 1},
      {0x6F, MEMBER(Header.Option.PriZoneA), 0, {0xFF}, {}, 0},
      {0x70, MEMBER(Header.Option.PriZoneB), 250, {0xF9}, {{0xFA}}, 0},
      {0x71, MEMBER(Header.Option.MsgOacsuSet), 1, {0x01}, {{0x11}}, 1},
      // Prompt tones: group S, E, O of 20 bytes each, five frequencies then
      // five times in 10 ms units.
      {0x72, MEMBER(ToneTip.S[0].Freq), 1000, {0xE8, 0x03}, {}, 1000},
      {0x7C, MEMBER(ToneTip.S[0].Time), 95, {0x09, 0x00}, {}, 90},
      {0x8A, MEMBER(ToneTip.E[2].Freq), 2222, {0xAE, 0x08}, {}, 2222},
      {0x94, MEMBER(ToneTip.E[2].Time), 655350, {0xFF, 0xFF}, {}, 655350},
      {0xA2, MEMBER(ToneTip.O[4].Freq), 65535, {0xFF, 0xFF}, {}, 65535},
      {0xAC, MEMBER(ToneTip.O[4].Time), 10, {0x01, 0x00}, {}, 10},
      Whole(0xAE, MEMBER(Header.Option.RecordDelay), 0xCE),
      Whole(0xAF, MEMBER(Header.Option.CallModeDisKind), 0xCF),
      {0xB0, MEMBER(Header.Option.CallSignRedDis), 1, {0x01}, {{0xFF}}, 1},
      // Edition B's own part of the block.
      {0xB1, MEMBER(Header.Option.SimpRepter), 1, {0x01}, {{0x02}}, 0},
      {0xB2, MEMBER(Header.Option.MeasurePeriod), 0xD2, {0xD2}, {{0xFF}}, 255},
      Whole(0xB3, MEMBER(Header.Option.SimpRepterVoiceEn), 0xD3),
      Whole(0xB4, MEMBER(Header.Option.MenuDisWorkContact), 0xD4),
      {0xB5, MEMBER(Header.Option.KeyVoiceSet), 9, {0x09}, {{0xF9}}, 9},
      Whole(0xB6, MEMBER(Header.Option.LockBits), 0x1B),
      {0xB7, MEMBER(Header.Option.SimpRepterSlot), 2, {0x02}, {{0x07}}, 3},
      {0xB8, MEMBER(Header.Option.TxLastCallDis), 1, {0x01}, {{0xFE}}, 0},
      {0xB9, MEMBER(Header.Option.SmsFormat), 0, {0x00}, {{0x81}}, 1},
      {0xBA, MEMBER(Header.Option.DisUnitSet), 1, {0x01}, {{0x03}}, 1},
      {0xBC, MEMBER(AutoRepFreq[0]), 144.0, {0x00, 0xBA, 0xDB, 0x00}, {}, 144.0},
      {0xC0, MEMBER(AutoRepFreq[1]), 148.0, {0x80, 0xD4, 0xE1, 0x00}, {}, 148.0},
      {0xC4, MEMBER(AutoRepFreq[2]), 420.0, {0x80, 0xDE, 0x80, 0x02}, {}, 420.0},
      {0xC8,
       MEMBER(AutoRepFreq[3]),
       450.0,
       {0x40, 0xA5, 0xAE, 0x02},
       {{0x40, 0xA5, 0xAE, 0xFF}},
       0.0},
      Whole(0xCC, MEMBER(Header.Option.AutoRepeaterB), 0xEC),
      {0xCD, MEMBER(PowerOn.BookOwnId), 3, {0x01}, {{0xFF}}, 1},
      {0xCE, MEMBER(PowerOn.StartChUse), 1, {0x01}, {{0x02}}, 0},
      Whole(0xCF, MEMBER(PowerOn.StartZone1), 0xEF),
      Whole(0xD0, MEMBER(PowerOn.StartZone2), 0xF0),
      {0xD1, MEMBER(PowerOn.StartCurChan1), 0, {0xFF}, {}, 0},
      {0xD2, MEMBER(PowerOn.StartCurChan2), 250, {0xF9}, {}, 250},
      {0xD3, MEMBER(PowerOn.LastHeardChanSet), 1, {0x01}, {{0x81}}, 1},
      Whole(0xD4, MEMBER(PowerOn.RxBKLightDelay), 30),
  };
  // Offsets without a row, such as 0x3D, 0x54 to 0x56 and 0x6A to 0x6D, are checked by the golden
  // block alone, where they must be 0. A new member needs both a row here and its byte there.
  return rows;
}

#undef MEMBER

// The block the fixture must give, written out from the byte map: every
// member's byte, 0 in the spare bytes the writer clears, and kUntouched at
// 0x34, 0xBB and 0xD5 to 0xDF, which it does not write.
constexpr std::array<uint8_t, kBlockSize> kGoldenBlock = {
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x00, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x01, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x00,
    0x50, 0x51, 0x52, 0x53, 0xEE, 0x55, 0x56, 0x57, 0x58, 0x01, 0x00, 0x0B, 0x01, 0x00, 0x01, 0x00,
    0x01, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x01, 0x00, 0x01, 0x02, 0x00, 0x6F,
    0x70, 0x71, 0x0E, 0x01, 0x00, 0x00, 0x00, 0x01, 0xC0, 0x29, 0xCD, 0x02, 0x00, 0x85, 0xCF, 0x00,
    0xC0, 0x80, 0x09, 0x01, 0x00, 0x6C, 0xDC, 0x02, 0x06, 0xFE, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF,
    0xF9, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAE, 0x08, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xCE, 0xCF,
    0x01, 0x01, 0xD2, 0xD3, 0xD4, 0x09, 0x1B, 0x02, 0x01, 0x00, 0x01, 0xEE, 0x00, 0xBA, 0xDB, 0x00,
    0x80, 0xD4, 0xE1, 0x00, 0x80, 0xDE, 0x80, 0x02, 0x40, 0xA5, 0xAE, 0x02, 0xEC, 0x01, 0x01, 0xEF,
    0xF0, 0xFF, 0xF9, 0x01, 0x1E, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
};

// The helpers work on the shared image and data set, so a test prepares both before it converts.
// Write and Read go through the image entry points rather than calling the editionb converters
// directly, so they depend on the seam that the first test checks.
class SettingsImageBTest : public imagetest::SettingsTest {
 protected:
  // Every record the block reaches starts from zeros, so that only the
  // table's members carry a value.
  static void ZeroRecords() {
    // Zeroing comes before the rows are applied, since it would wipe them. The writer also fills
    // bytes that no row names, such as the other prompt tones, and the golden block expects 0
    // there.
    DataSet& d = Set();
    d.Header.Option = {};
    d.Header.DTMF = {};
    d.ToneTip = {};
    d.PowerOn = {};
    d.AutoRepFreq = {};
    d.APRS = {};
    // A plain array cannot be assigned from empty braces, so its bytes are cleared directly.
    std::memset(d.GpsExampleText, 0, sizeof d.GpsExampleText);
  }
  static void FillBlock(uint8_t value) { std::fill_n(CommData() + kBlock, kBlockSize, value); }
  static bool Write() {
    // A failed build leaves this flag false, so it is raised first; a false flag after the call
    // then comes from this build.
    State().buildOk = true;
    return image::SetCommDataByOption();
  }
  static bool Read() {
    // The reader leaves the records alone while this flag is false, so it is raised for an
    // ordinary read. A test of an earlier failure must call the reader directly instead.
    State().readOk = true;
    return image::GetOptionFromCommData();
  }
};

TEST_F(SettingsImageBTest, TheFixtureGivesTheGoldenBlockAndReadsBackThroughEveryMask) {
  // Write goes through this seam, so the test stops here when another writer is installed; the
  // byte comparison would otherwise judge the wrong converter.
  ASSERT_EQ(image::Seams().SetCommDataByOption, &editionb::SetCommDataByOption);
  const std::vector<BlockRow> rows = BlockRows();
  ZeroRecords();
  for (const BlockRow& r : rows) r.member.set(Set(), r.value);
  const model::OptionData before = Set().Header.Option;
  // Filling with 0xEE separates a byte the writer skipped from one it cleared to 0.
  FillBlock(kUntouched);

  ASSERT_TRUE(Write());
  EXPECT_TRUE(Messages().isEmpty());
  for (int offset = 0; offset < kBlockSize; ++offset)
    EXPECT_EQ(CommData()[kBlock + offset], kGoldenBlock[offset])
        << "offset 0x" << std::hex << offset;
  // The same image bytes are now checked against the table, which ties the two hand-written
  // descriptions together: a row and the golden block that disagree cannot both pass.
  for (const BlockRow& r : rows)
    EXPECT_EQ(Bytes(kBlock + r.offset, static_cast<int32_t>(r.written.size())), r.written)
        << r.member.name;
  // The writer works on a copy: the record keeps FM_En and every other value.
  EXPECT_EQ(std::memcmp(&before, &Set().Header.Option, sizeof before), 0);

  // Read from the radio's bytes, masked bits set where the table says.
  for (const BlockRow& r : rows) {
    const std::vector<uint8_t>& bytes = r.read ? *r.read : r.written;
    std::copy(bytes.begin(), bytes.end(), CommData() + kBlock + r.offset);
  }
  ZeroRecords();
  // Starting from 99 rather than 0 shows up a reader that leaves a member alone where the row
  // expects 0, as for TalkOverPoint read from 0xFE.
  for (const BlockRow& r : rows) r.member.set(Set(), 99);
  ASSERT_TRUE(Read());
  for (const BlockRow& r : rows) EXPECT_DOUBLE_EQ(r.member.get(Set()), r.readBack) << r.member.name;
}

TEST_F(SettingsImageBTest, AZoneOrChannelByteOutsideTheListReadsAsNone) {
  for (uint8_t stored : {uint8_t{249}, uint8_t{250}, uint8_t{251}, uint8_t{254}, uint8_t{255}}) {
    Restart();
    for (int offset : {0x68, 0x69, 0x6F, 0x70, 0xD1, 0xD2}) CommData()[kBlock + offset] = stored;
    ASSERT_TRUE(Read());
    // The byte is zero-based and the record counts from one: 249 reads as 250, while the stored
    // bytes from 250 up read as 0.
    const int want = stored <= 249 ? stored + 1 : 0;
    const model::OptionData& o = Set().Header.Option;
    // The members may differ in width, and the braces widen each to int so that they form one
    // list; a conversion that could lose a value would not compile.
    for (int got : {int{o.UhfAutoRep}, int{o.VhfAutoRep}, int{o.PriZoneA}, int{o.PriZoneB},
                    int{Set().PowerOn.StartCurChan1}, int{Set().PowerOn.StartCurChan2}})
      EXPECT_EQ(got, want) << int{stored};
  }
}

TEST_F(SettingsImageBTest, WhateverTheRadioHoldsReadsAsValuesInTheirRanges) {
  // 0x80 sets the top bit alone and 0x7F all bits but that one. 0x04 is the smallest top byte of a
  // frequency that must read as 0, and its low two bits are clear, so a two-bit setting reads as
  // 0.
  const uint8_t patterns[] = {0x00, 0xFF, 0x80, 0x7F, 0x04};
  for (uint8_t pattern : patterns) {
    Restart();
    FillBlock(pattern);
    ASSERT_TRUE(Read()) << int{pattern};
    const model::OptionData& o = Set().Header.Option;
    const model::PowerOnChannel& p = Set().PowerOn;
    for (int masked : {int{o.SimpRepter}, int{o.TxLastCallDis}, int{o.SmsFormat}, int{o.DisUnitSet},
                       int{p.BookOwnId}, int{p.StartChUse}, int{p.LastHeardChanSet}})
      EXPECT_LE(masked, 1) << int{pattern};
    EXPECT_LE(o.SimpRepterSlot, 3);
    EXPECT_LE(o.KeyVoiceSet, 15);
    for (int index : {int{p.StartCurChan1}, int{p.StartCurChan2}, int{o.PriZoneA}})
      EXPECT_LE(index, 250) << int{pattern};
    // A top byte above 3 reads as 0 MHz; below, at most 0x03FFFFFF x 10 Hz.
    for (double mhz : Set().AutoRepFreq) {
      // The limit is 0x04000000, or 67108864, units of 10 Hz, one unit above the largest value the
      // reader may keep.
      EXPECT_TRUE(mhz >= 0.0 && mhz < 671.08864) << mhz;
      // Only the 0x00 pattern skips this check; the other four also fill the top byte, so each
      // frequency must be exactly 0.
      if (pattern > 3) {
        EXPECT_EQ(mhz, 0.0) << int{pattern};
      }
    }
  }
}

TEST_F(SettingsImageBTest, PowerOnTextsFillTheirAreasAndReadBackPadded) {
  model::OptionData& o = Set().Header.Option;
  // Fourteen characters is the whole length read back below, and the image area has 16 bytes, so
  // two zeros must follow. The second text is short to show the padding.
  platform::SetFixedText(o.Start_Char, u"ABCDEFGHIJKLMN");
  platform::SetFixedText(o.Start_Char2, u"HI");
  platform::SetFixedText(o.Password_Char, u"2468");
  // 48 bytes cover three areas of 16. With 0xEE in them beforehand, the zeros expected after each
  // text must come from the writer.
  std::fill_n(CommData() + 0x2500600, 48, kUntouched);
  ASSERT_TRUE(Write());
  EXPECT_EQ(Bytes(0x2500600, 16), std::vector<uint8_t>({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I',
                                                        'J', 'K', 'L', 'M', 'N', 0, 0}));
  EXPECT_EQ(Bytes(0x2500610, 16),
            std::vector<uint8_t>({'H', 'I', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(0x2500620, 8), std::vector<uint8_t>({'2', '4', '6', '8', 0, 0, 0, 0}));

  // The record still holds HI from before, so it is spoiled first; the text and its 12 trailing
  // spaces can then come only from the reader.
  std::memset(o.Start_Char2, 'x', sizeof o.Start_Char2);
  ASSERT_TRUE(Read());
  EXPECT_EQ(QByteArray(o.Start_Char, 14), QByteArray("ABCDEFGHIJKLMN"));
  EXPECT_EQ(QByteArray(o.Start_Char2, 14), QByteArray("HI            "));
  EXPECT_EQ(imagetest::FieldText(o.Password_Char), QStringLiteral("2468"));
}

TEST_F(SettingsImageBTest, MarksTheLongerBlockAndTheThreeAreasBesideIt) {
  // A block number is the address divided by 16, so the settings block's last byte, 0x25000DF,
  // falls in 0x25000D.
  ASSERT_TRUE(Write());
  std::vector<int32_t> expected;
  // 0x2500000 to 0x25000DF: 14 blocks.
  for (int32_t b = 0x250000; b <= 0x25000D; ++b) expected.push_back(b);
  // Each area takes three blocks, or 48 bytes, starting at 0x2500600, 0x2501000 and 0x2501100.
  for (int32_t b :
       {0x250060, 0x250061, 0x250062, 0x250100, 0x250101, 0x250102, 0x250110, 0x250111, 0x250112})
    expected.push_back(b);
  EXPECT_EQ(imagetest::MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(SettingsImageBTest, AValueOrCharacterThatDoesNotFitItsByteFailsTheBuild) {
  using Spoil = std::function<void(DataSet&)>;
  // 300 and 256 are too large for a byte, and the negative words too small. MaxVol -2 and CallRing
  // -1 matter because a mask alone would turn them into valid bytes: -2 keeps 14 in its low four
  // bits, so the writer has to reject them by range.
  const struct {
    const char* what;
    Spoil spoil;
  } cases[] = {
      {"Language 300", [](DataSet& d) { d.Header.Option.Language = 300; }},
      {"a negative word", [](DataSet& d) { d.Header.Option.Beep = -1; }},
      {"a negative word read through a mask", [](DataSet& d) { d.Header.Option.MaxVol = -2; }},
      {"a negative call prompt", [](DataSet& d) { d.Header.Option.CallRing = -1; }},
      {"the DTMF speed", [](DataSet& d) { d.Header.DTMF.Speed = 256; }},
      {"a power-on text character of two bytes",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Start_Char2, u"开机"); }},
      {"a password character of two bytes",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Password_Char, u"12口"); }},
  };
  for (const auto& c : cases) {
    // Without a restart, the previous case's bad value would still be in the set and fail the
    // build by itself.
    Restart();
    c.spoil(Set());
    EXPECT_FALSE(Write()) << c.what;
    EXPECT_FALSE(State().buildOk) << c.what;
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataByOptionError")}) << c.what;
  }
}

TEST_F(SettingsImageBTest, AReaderFailureShowsTheWholeBlock) {
  FillBlock(0x5A);
  // An APRS ID whose digits read as a number far beyond 32 bits.
  imagetest::PutBytes(0x250101C, {0x1E, 0x99, 0x99, 0x99});
  // The failure arises beyond the block, at 0x250101C, yet the message expected below still dumps
  // the settings block from its start.
  EXPECT_FALSE(Read());
  EXPECT_FALSE(State().readOk);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_EQ(Messages().front(), QStringLiteral("GetOptionFromCommData_Error:---\r\n2500000\r\n") +
                                    image::DumpCommDataHex(kBlock, kBlockSize));
  // The message must end with a full row of 16 bytes and nothing after it, which pins down the
  // dump's end apart from the helper used above.
  EXPECT_TRUE(Messages().front().endsWith(
      QStringLiteral("5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A")));

  // After an earlier converter failed, it leaves the records alone.
  notifier_.Clear();
  // 7 differs from the 0x5A still in the image, so a reader that ran anyway would change it.
  Set().Header.Option.Beep = 7;
  State().readOk = false;
  // Called directly because Read would raise readOk again and hide the case.
  EXPECT_FALSE(image::GetOptionFromCommData());
  EXPECT_EQ(Set().Header.Option.Beep, 7);
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
