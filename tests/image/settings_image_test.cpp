/*
 * Pins the conversion of the general settings between the working records and the radio image, in
 * both directions. A write case changes fresh records, runs SetCommDataByOption and compares image
 * bytes; a read case places bytes in the image, sets readOk, runs GetOptionFromCommData and checks
 * the records. Restart separates the cases, because the image, block maps, flags and records are
 * shared state that would carry over. Further tests cover a full round trip, the blocks marked for
 * transfer, and values that make a write or a read fail.
 */
#include "image/settings_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "image/settings_fixture.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::FieldText;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using model::DataSet;
using ::testing::ElementsAre;

class OptionImageTest : public imagetest::SettingsTest {};

// One row of the write table: set changes freshly initialised records, and the image must then
// hold bytes from address on. Only the listed bytes are compared, so a row says nothing about its
// neighbours.
struct WriteCase {
  const char* what;
  std::function<void(DataSet&)> set;
  int32_t address;
  std::vector<uint8_t> bytes;
};

TEST_F(OptionImageTest, WritesTheBytesOfEachRule) {
  const WriteCase cases[] = {
      {"VFO scan limit, 32-bit 10 Hz units",
       [](DataSet& d) { d.Header.Option.VfoScanFreq0 = 400.0f; },
       0x2500058,
       {0x00, 0x5A, 0x62, 0x02}},
      {"auto-repeater limits, 32-bit 10 Hz units",
       [](DataSet& d) {
         // The four limits follow one another, 4 bytes each, so one comparison covers 0x25000B8 to
         // 0x25000C7. 136 MHz gives 13600000 units, 0x00CF8500.
         d.AutoRepFreq = {136.0, 174.0, 400.0, 480.0};
       },
       0x25000B8,
       {0x00, 0x85, 0xCF, 0x00, 0xC0, 0x80, 0x09, 0x01, 0x00, 0x5A, 0x62, 0x02, 0x00, 0x6C, 0xDC,
        0x02}},
      {"a limit rounds half to even",
       [](DataSet& d) { d.AutoRepFreq[0] = 0.000025; },
       0x25000B8,
       {0x02, 0x00, 0x00, 0x00}},
      {"FM_En is always sent as 0",
       [](DataSet& d) { d.Header.Option.FM_En = 1; },
       0x2500021,
       {0x00}},
      {"MsgRing modulo 2", [](DataSet& d) { d.Header.Option.MsgRing = 3; }, 0x2500029, {0x01}},
      {"index 0 is none", [](DataSet& d) { d.Header.Option.UhfAutoRep = 0; }, 0x2500068, {0xFF}},
      {"index up to 255", [](DataSet& d) { d.Header.Option.UhfAutoRep = 251; }, 0x2500068, {0xFA}},
      {"power-on channel above 250 is none",
       [](DataSet& d) { d.PowerOn.StartCurChan1 = 251; },
       0x25000CD,
       {0xFF}},
      {"power-on flags keep bit 0",
       [](DataSet& d) { d.PowerOn.StartChUse = 3; },
       0x25000CA,
       {0x01}},
      {"lock byte",
       [](DataSet& d) {
         // Knob_Lock and ForcedLock take bits 0 and 4 between them, so 0x01 + 0x10 = 0x11. The
         // other two flags are cleared so that no default adds bit 1 or 3, which would make the
         // 0x1B of the next case.
         d.Header.Option.Knob_Lock = 1;
         d.Header.Option.Keyboard_Lock = 0;
         d.Header.Option.SideKey_Lock = 0;
         d.Header.Option.ForcedLock = 1;
       },
       0x25000B5,
       {0x11}},
      {"lock byte, every flag",
       [](DataSet& d) {
         d.Header.Option.Knob_Lock = d.Header.Option.Keyboard_Lock = 1;
         d.Header.Option.SideKey_Lock = d.Header.Option.ForcedLock = 1;
       },
       0x25000B5,
       {0x1B}},
      {"DTMF speed", [](DataSet& d) { d.Header.DTMF.Speed = 7; }, 0x2500023, {0x07}},
      {"prompt tone S0 frequency",
       [](DataSet& d) {
         d.ToneTip.S[0] = {1000, 100};
       },
       0x2500072,
       {0xE8, 0x03}},
      {"prompt tone S0 time, 10 ms units",
       [](DataSet& d) {
         // The time lies 10 bytes after the frequency of the same tone, not directly behind it.
         // 100 / 10 = 10 units, stored as 0A 00; a time of 105 gives the same 10.
         d.ToneTip.S[0] = {1000, 100};
       },
       0x250007C,
       {0x0A, 0x00}},
      {"prompt tone time drops the remainder",
       [](DataSet& d) { d.ToneTip.S[0].Time = 105; },
       0x250007C,
       {0x0A, 0x00}},
      {"prompt tone O4 time",
       [](DataSet& d) { d.ToneTip.O[4].Time = 655350; },
       0x25000AC,
       {0xFF, 0xFF}},
      {"power-on line HELLO",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Start_Char, u"HELLO"); },
       0x2500600,
       {0x48, 0x45, 0x4C, 0x4C, 0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"second power-on line, 14 characters",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Start_Char2, u"ABCDEFGHIJKLMN"); },
       0x250061C,
       {0x4D, 0x4E, 0x00, 0x00}},
      {"all-blank password",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Password_Char, u""); },
       0x2500620,
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"GPS text ends with 0 when full",
       [](DataSet& d) { std::memset(d.GpsExampleText, 'G', sizeof d.GpsExampleText); },
       0x250111F,
       {0x47, 0x00}},
      {"report channel VFO B",
       [](DataSet& d) { d.APRS.DigiUpChan0 = 4002; },
       0x250100C,
       {0xA1, 0x0F}},
      {"report channel none", [](DataSet& d) { d.APRS.DigiUpChan0 = 0; }, 0x250100C, {0xA2, 0x0F}},
      {"report channel 1", [](DataSet& d) { d.APRS.DigiUpChan7 = 1; }, 0x250101A, {0x00, 0x00}},
      {"APRS ID in BCD",
       [](DataSet& d) { d.APRS.DigiUpId = 1234567; },
       0x250101C,
       {0x01, 0x23, 0x45, 0x67}},
      {"APRS ID keeps its first 8 digits",
       [](DataSet& d) { d.APRS.DigiUpId = 123456789; },
       0x250101C,
       {0x12, 0x34, 0x56, 0x78}},
  };
  for (const WriteCase& c : cases) {
    // Restart has to come before set, since it writes the new-data values and would undo the
    // case's change.
    Restart();
    c.set(Set());
    EXPECT_TRUE(SetCommDataByOption()) << c.what;
    EXPECT_EQ(Bytes(c.address, static_cast<int32_t>(c.bytes.size())), c.bytes) << c.what;
  }
}

// Every one-byte field at the offset the radio expects: each gets a value of
// its own, and the byte at its offset must hold it.
TEST_F(OptionImageTest, EveryByteFieldLandsOnItsOffset) {
  // A field as a pointer to member, with its byte offset in the settings block. These fields have
  // 16 bits in the record but one byte in the image, so only 0 to 255 fits.
  struct Int16At {
    int16_t model::OptionData::*field;
    int offset;
  };
  struct Int8At {
    uint8_t model::OptionData::*field;
    int offset;
  };
  using O = model::OptionData;
  // Offsets 0x21, 0x23 and 0x29 are absent because those bytes are no plain copy of an option
  // field: FM_En is sent as 0, 0x23 is the speed from the DTMF record, and MsgRing goes through
  // modulo 2. The write table above has a case for each.
  const Int16At words[] = {
      {&O::Beep, 0x00},
      {&O::DSP, 0x01},
      {&O::KeyLock, 0x02},
      {&O::AutoPowerOff, 0x03},
      {&O::TOT, 0x04},
      {&O::Language, 0x05},
      {&O::StartDspSet, 0x06},
      {&O::Password, 0x07},
      {&O::Step, 0x08},
      {&O::SQL1, 0x09},
      {&O::SQL2, 0x0A},
      {&O::PowerSave, 0x0B},
      {&O::VOX, 0x0C},
      {&O::VOX_Delay, 0x0D},
      {&O::ScanType, 0x0E},
      {&O::MicLevel, 0x0F},
      {&O::PF1_S, 0x10},
      {&O::PF2_S, 0x11},
      {&O::PF3_S, 0x12},
      {&O::P1_S, 0x13},
      {&O::P2_S, 0x14},
      {&O::RMV1, 0x15},
      {&O::RMV2, 0x16},
      {&O::STE_Type, 0x17},
      {&O::STE_Freq, 0x18},
      {&O::GroupTalkHold, 0x19},
      {&O::PersonTalkHold, 0x1A},
      {&O::PreWave, 0x1B},
      {&O::Preamble, 0x1C},
      {&O::Work_FMCH, 0x1D},
      {&O::FM_VFO, 0x1E},
      {&O::Work_Zone1, 0x1F},
      {&O::Work_Zone2, 0x20},
      {&O::Record_En, 0x22},
      {&O::FailAlarm, 0x24},
      {&O::MonType, 0x25},
      {&O::Lightness, 0x26},
      {&O::AutoBKLightTime, 0x27},
      {&O::Gps, 0x28},
      {&O::FreqDis, 0x2A},
      {&O::FmMon, 0x2B},
      {&O::MainState, 0x2C},
      {&O::SubMode, 0x2D},
      {&O::TBST, 0x2E},
      {&O::TmZone, 0x30},
      {&O::TalkTips, 0x31},
      {&O::OverVoice, 0x32},
      {&O::VoxHeadset, 0x33},
      {&O::Voice_Note, 0x35},
      {&O::SqOnVoice, 0x36},
      {&O::IdleWait, 0x37},
      {&O::MissCallFilter, 0x38},
      {&O::Boot_Sound, 0x39},
      {&O::TalkOverPoint, 0x3A},
      {&O::MaxVol, 0x3B},
  };
  const Int8At bytes[] = {
      {&O::DigiStunKillEn, 0x3C},     {&O::RemoteMoniEn, 0x3E},   {&O::GpsReplyEn, 0x3F},
      {&O::ContactOutSetEn, 0x40},    {&O::PfLongTime, 0x46},     {&O::VolNoteEn, 0x47},
      {&O::AutoRepeater, 0x48},       {&O::DigiMoni, 0x49},       {&O::DigiMoniCc, 0x4A},
      {&O::DigiMoniId, 0x4B},         {&O::DigiMoniSlot, 0x4C},   {&O::LastCallDis, 0x4D},
      {&O::ManDownWait, 0x4F},        {&O::AnaHoldTime, 0x50},    {&O::DateDisKind, 0x51},
      {&O::EarMaxVol, 0x52},          {&O::GpsTextUsed, 0x53},    {&O::EnSoundEffect, 0x57},
      {&O::CurTalkPathHold, 0x6E},    {&O::MsgOacsuSet, 0x71},    {&O::RecordDelay, 0xAE},
      {&O::CallModeDisKind, 0xAF},    {&O::CallSignRedDis, 0xB0}, {&O::MeasurePeriod, 0xB1},
      {&O::MenuDisWorkContact, 0xB2}, {&O::KeyVoiceSet, 0xB3},    {&O::DisUnitSet, 0xB4},
      {&O::TxLastCallDis, 0xB6},      {&O::SmsFormat, 0xB7},      {&O::AutoRepeaterB, 0xC8},
      {&O::BookOwnId, 0xC9},
  };
  O& o = Set().Header.Option;
  // Values 0x80 + offset tell every field apart and never look like a default.
  auto value = [](int offset) { return static_cast<uint8_t>(0x80 + offset); };
  // The cast keeps the low 8 bits, so offsets from 0x80 up wrap: 0xAE gives 0x12E, cut to 0x2E.
  // The values still differ from one another, because the offsets are distinct and below 0x100.
  for (const Int16At& w : words) o.*w.field = value(w.offset);
  for (const Int8At& b : bytes) o.*b.field = value(b.offset);
  // The writer does not mask these fields: MaxVol goes out as 0xBB and LastCallDis as 0xCD,
  // although the reader keeps only their low 4 and 2 bits.
  ASSERT_TRUE(SetCommDataByOption());
  for (const Int16At& w : words)
    EXPECT_EQ(ImageByte(kGeneralSettings + w.offset), value(w.offset)) << std::hex << w.offset;
  for (const Int8At& b : bytes)
    EXPECT_EQ(ImageByte(kGeneralSettings + b.offset), value(b.offset)) << std::hex << b.offset;
  // The spare bytes of the block are sent as 0.
  for (int offset : {0x34, 0x3D, 0x4E, 0x54, 0x55, 0x56, 0x6A, 0x6B, 0x6C, 0x6D})
    EXPECT_EQ(ImageByte(kGeneralSettings + offset), 0) << std::hex << offset;
}

// The mirror of WriteCase: bytes go into the image at address, and check then looks at the records
// the reader filled. The rest of the settings areas is zero during a case.
struct ReadCase {
  const char* what;
  int32_t address;
  std::vector<uint8_t> bytes;
  std::function<void(const DataSet&)> check;
};

// Reading is stricter than writing: UhfAutoRep 251 is written as 0xFA, yet 0xFA reads back as 0,
// since stored indexes stop at 249. A limit of 0x04000000 units, about 671 MHz, reads as 0. An
// APRS ID whose hex digits form no number gives 1 rather than an error.
TEST_F(OptionImageTest, ReadsEachRuleBack) {
  const ReadCase cases[] = {
      {"a limit whose top byte is above 3 is 0",
       0x2500058,
       {0x00, 0x00, 0x00, 0x04},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.VfoScanFreq0, 0.0f); }},
      {"auto-repeater limit",
       0x25000C4,
       {0x00, 0x6C, 0xDC, 0x02},
       [](const DataSet& d) { EXPECT_DOUBLE_EQ(d.AutoRepFreq[3], 480.0); }},
      {"FM_En comes from the radio",
       0x2500021,
       {0x01},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.FM_En, 1); }},
      {"MsgRing keeps bit 0",
       0x2500029,
       {0x03},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.MsgRing, 1); }},
      {"MaxVol keeps the low 4 bits",
       0x250003B,
       {0xF7},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.MaxVol, 7); }},
      {"LastCallDis keeps the low 2 bits",
       0x250004D,
       {0x06},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.LastCallDis, 2); }},
      {"index 255 is none",
       0x2500068,
       {0xFF},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.UhfAutoRep, 0); }},
      {"index above 249 is none",
       0x2500068,
       {0xFA},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.UhfAutoRep, 0); }},
      {"index 249",
       0x2500070,
       {0xF9},
       [](const DataSet& d) { EXPECT_EQ(d.Header.Option.PriZoneB, 250); }},
      {"lock byte bits 0, 1, 3, 4",
       0x25000B5,
       {0x1B},
       [](const DataSet& d) {
         const auto& o = d.Header.Option;
         EXPECT_EQ(o.Knob_Lock + o.Keyboard_Lock + o.SideKey_Lock + o.ForcedLock, 4);
       }},
      {"lock byte bit 2 is no flag",
       0x25000B5,
       {0x04},
       [](const DataSet& d) {
         const auto& o = d.Header.Option;
         EXPECT_EQ(o.Knob_Lock + o.Keyboard_Lock + o.SideKey_Lock + o.ForcedLock, 0);
       }},
      {"prompt tone time in 10 ms units",
       0x250007C,
       {0x0A, 0x00},
       [](const DataSet& d) { EXPECT_EQ(d.ToneTip.S[0].Time, 100); }},
      {"power-on line",
       0x2500600,
       {0x48, 0x45, 0x4C, 0x4C, 0x4F, 0x00},
       [](const DataSet& d) {
         // Compares the raw 14 bytes: the 0 after HELLO ends the text, and the field is filled up
         // with 9 blanks, not zeros.
         EXPECT_EQ(QByteArray(d.Header.Option.Start_Char, 14), QByteArray("HELLO         "));
       }},
      {"password of eight 0xFF is empty",
       0x2500620,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](const DataSet& d) { EXPECT_EQ(FieldText(d.Header.Option.Password_Char), u""); }},
      {"password of 8 characters",
       0x2500620,
       {'1', '2', '3', '4', '5', '6', '7', '8'},
       [](const DataSet& d) { EXPECT_EQ(FieldText(d.Header.Option.Password_Char), u"12345678"); }},
      {"GPS text ends at its 0",
       0x2501100,
       {'A', 'B', 0x00},
       [](const DataSet& d) { EXPECT_EQ(FieldText(d.GpsExampleText), u"AB"); }},
      {"report channel above 4001 is none",
       0x250100C,
       {0xA2, 0x0F},
       [](const DataSet& d) { EXPECT_EQ(d.APRS.DigiUpChan0, 0); }},
      {"report channel VFO B",
       0x250100C,
       {0xA1, 0x0F},
       [](const DataSet& d) { EXPECT_EQ(d.APRS.DigiUpChan0, 4002); }},
      {"APRS ID that is no number",
       0x250101C,
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](const DataSet& d) { EXPECT_EQ(d.APRS.DigiUpId, 1); }},
      {"APRS ID",
       0x250101C,
       {0x01, 0x23, 0x45, 0x67},
       [](const DataSet& d) { EXPECT_EQ(d.APRS.DigiUpId, 1234567); }},
      {"latitude and longitude kinds apart",
       0x2501006,
       {0x01, 0x00, 0x00, 0x00, 0x00},
       [](const DataSet& d) {
         EXPECT_EQ(d.APRS.LatiKind, 1);
         EXPECT_EQ(d.APRS.LongtiKind, 0);
       }},
      {"APRS power keeps the low 2 bits",
       0x250100B,
       {0xFE},
       [](const DataSet& d) { EXPECT_EQ(d.APRS.AprsTxPower, 2); }},
  };
  for (const ReadCase& c : cases) {
    Restart();
    // The bytes go in after Restart, which zeroes the settings areas and would wipe them. It also
    // clears readOk, so the flag has to be set again before the read.
    std::copy(c.bytes.begin(), c.bytes.end(), CommData() + c.address);
    State().readOk = true;
    EXPECT_TRUE(GetOptionFromCommData()) << c.what;
    SCOPED_TRACE(c.what);
    c.check(Set());
  }
}

TEST_F(OptionImageTest, EveryCarriedValueComesBack) {
  model::OptionData& o = Set().Header.Option;
  // Several values sit at the edge of what survives both ways: Beep 255 fills its byte, MaxVol 15
  // its 4 bits, UhfAutoRep 250 is stored as 249, the last index the reader accepts, and DigiUpId
  // 99999999 uses all 8 digits.
  o.Beep = 255;
  o.Step = 7;
  o.MsgRing = 1;
  o.MaxVol = 15;
  o.VfoScanFreq0 = 433.125f;
  // 146.0125 has no exact float; the nearest is about 3 Hz lower, 14601249.7 units, which rounds
  // to 14601250. Reading turns that back into the same float, so the exact comparison below holds.
  o.VfoScanFreq3 = 146.0125f;
  o.UhfAutoRep = 250;
  o.PriZoneA = 17;
  o.Knob_Lock = o.ForcedLock = 1;
  platform::SetFixedText(o.Start_Char, u"LINE ONE");
  platform::SetFixedText(o.Start_Char2, u"LINE TWO");
  platform::SetFixedText(o.Password_Char, u"PASS");
  platform::SetFixedText(Set().GpsExampleText, u"$GPRMC,1");
  Set().ToneTip.E[3] = {4321, 1230};
  Set().AutoRepFreq = {144.0, 146.5, 430.0125, 439.99};
  Set().APRS.DigiUpChan3 = 4001;
  Set().APRS.DigiUpId = 99999999;
  Set().PowerOn.StartCurChan2 = 250;
  Set().Header.DTMF.Speed = 3;
  // A copy, not a reference, because InitOptionData and the reader both overwrite the record that
  // Set() returns.
  const model::OptionData b = Set().Header.Option;
  const std::array<double, 4> limits = Set().AutoRepFreq;
  ASSERT_TRUE(SetCommDataByOption());

  model::InitOptionData();
  // The speed belongs to the DTMF record, not to the options, so it is cleared by hand; the 3
  // expected below must then come from the image.
  Set().Header.DTMF.Speed = 0;
  State().readOk = true;
  ASSERT_TRUE(GetOptionFromCommData());
  const model::OptionData& a = Set().Header.Option;
  EXPECT_EQ(a.Beep, b.Beep);
  EXPECT_EQ(a.Step, b.Step);
  EXPECT_EQ(a.MsgRing, b.MsgRing);
  EXPECT_EQ(a.MaxVol, b.MaxVol);
  EXPECT_EQ(a.VfoScanFreq0, b.VfoScanFreq0);
  EXPECT_EQ(a.VfoScanFreq3, b.VfoScanFreq3);
  EXPECT_EQ(a.UhfAutoRep, b.UhfAutoRep);
  EXPECT_EQ(a.PriZoneA, b.PriZoneA);
  EXPECT_EQ(a.Knob_Lock, 1);
  EXPECT_EQ(a.ForcedLock, 1);
  EXPECT_EQ(FieldText(a.Start_Char), u"LINE ONE");
  EXPECT_EQ(FieldText(a.Start_Char2), u"LINE TWO");
  EXPECT_EQ(FieldText(a.Password_Char), u"PASS");
  EXPECT_EQ(FieldText(Set().GpsExampleText), u"$GPRMC,1");
  EXPECT_EQ(Set().ToneTip.E[3].Freq, 4321);
  EXPECT_EQ(Set().ToneTip.E[3].Time, 1230);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(Set().AutoRepFreq[i], limits[i]);
  EXPECT_EQ(Set().APRS.DigiUpChan3, 4001);
  EXPECT_EQ(Set().APRS.DigiUpId, 99999999);
  EXPECT_EQ(Set().PowerOn.StartCurChan2, 250);
  EXPECT_EQ(Set().Header.DTMF.Speed, 3);
}

TEST_F(OptionImageTest, MarksTheFourAreas) {
  ASSERT_TRUE(SetCommDataByOption());
  std::vector<int32_t> expected;
  // Blocks are 16 bytes, so the 208 bytes of the settings block (0x2500000 to 0x25000CF) make 13
  // of them.
  for (int32_t b = 0x250000; b <= 0x25000C; ++b) expected.push_back(b);
  // Three blocks each for the power-on lines with the password (0x2500600), the APRS settings
  // (0x2501000) and the GPS text (0x2501100). The gaps between the areas must stay unmarked, as
  // the whole list has to match.
  for (int32_t b :
       {0x250060, 0x250061, 0x250062, 0x250100, 0x250101, 0x250102, 0x250110, 0x250111, 0x250112})
    expected.push_back(b);
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(OptionImageTest, FactoryExportMarksOnlyWhenItsCategoryIsChosen) {
  // In this mode the category flag decides about marking. The write itself still succeeds with the
  // flag at 0, so a true result does not mean that blocks were marked.
  State().WriteMarking = false;
  State().FactoryExportMode = true;
  State().EpmCategoryFlags[kEpmGeneralSettings] = 0;
  ASSERT_TRUE(SetCommDataByOption());
  EXPECT_TRUE(MarkedBlocks(State().FactoryBlockMap.get()).empty());
  EXPECT_TRUE(MarkedBlocks(State().TransferBlockMap.get()).empty());
}

TEST_F(OptionImageTest, ValuesThatDoNotFitFailTheWrite) {
  // Some values lie just past a limit: 21474.83648 MHz is 2147483648 units, one above the signed
  // 32-bit maximum, and a time of 655360 is 65536 units, one more than 16 bits hold. Each case
  // must give exactly one message, whichever area it fails in.
  const std::pair<const char*, std::function<void(DataSet&)>> cases[] = {
      {"16-bit value above 255", [](DataSet& d) { d.Header.Option.Beep = 256; }},
      {"negative 16-bit value", [](DataSet& d) { d.Header.Option.Step = -1; }},
      {"negative MsgRing", [](DataSet& d) { d.Header.Option.MsgRing = -1; }},
      {"negative limit", [](DataSet& d) { d.Header.Option.VfoScanFreq1 = -0.1f; }},
      {"limit beyond 32 bits", [](DataSet& d) { d.AutoRepFreq[2] = 21474.83648; }},
      {"prompt frequency above 65535", [](DataSet& d) { d.ToneTip.O[1].Freq = 65536; }},
      {"prompt time above 655359", [](DataSet& d) { d.ToneTip.S[2].Time = 655360; }},
      {"negative prompt time", [](DataSet& d) { d.ToneTip.E[0].Time = -10; }},
      {"double-byte power-on text",
       [](DataSet& d) { platform::SetFixedText(d.Header.Option.Start_Char, u"A\u4E2D"); }},
      {"double-byte GPS text",
       [](DataSet& d) { platform::SetFixedText(d.GpsExampleText, u"\u4E2D"); }},
      {"DTMF speed above 255", [](DataSet& d) { d.Header.DTMF.Speed = 300; }},
      {"negative APRS ID", [](DataSet& d) { d.APRS.DigiUpId = -5; }},
      {"APRS 16-bit value", [](DataSet& d) { d.APRS.LatiDegree = 400; }},
  };
  for (const auto& [what, set] : cases) {
    Restart();
    // Restart leaves buildOk false, so it is set first; otherwise the check below would pass even
    // if the writer did not clear it.
    State().buildOk = true;
    set(Set());
    EXPECT_FALSE(SetCommDataByOption()) << what;
    EXPECT_FALSE(State().buildOk) << what;
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataByOptionError")}) << what;
    // The area that failed is not marked.
    EXPECT_EQ(State().TransferBlockMap[kAprsSettings / kBlockSize], 0) << what;
  }
}

TEST_F(OptionImageTest, AFailureInTheSettingsBlockLeavesTheOtherAreasUnwritten) {
  // 300 does not fit the one byte of Beep. The writer stops there, so HELLO does not reach the
  // image and no block is marked, not even for the settings block itself.
  Set().Header.Option.Beep = 300;
  platform::SetFixedText(Set().Header.Option.Start_Char, u"HELLO");
  EXPECT_FALSE(SetCommDataByOption());
  EXPECT_EQ(ImageByte(kPowerOnTexts), 0);
  EXPECT_TRUE(MarkedBlocks(State().TransferBlockMap.get()).empty());
}

TEST_F(OptionImageTest, LatinTextBeyondAsciiIsOneByte) {
  // "é" is not in the ANSI code page as a single byte; "€" is (0x80).
  platform::SetFixedText(Set().Header.Option.Start_Char, u"\u20AC5");
  EXPECT_TRUE(SetCommDataByOption());
  EXPECT_THAT(Bytes(0x2500600, 3), ElementsAre(0x80, 0x35, 0x00));
}

TEST_F(OptionImageTest, AprsIdBeyond32BitsFailsTheRead) {
  // "3E000009" is a number (3 x 10^9) that no 32-bit field holds.
  PutBytes(0x250101C, {0x3E, 0x00, 0x00, 0x09});
  State().readOk = true;
  // The 8 hex digits are parsed as number text, so E acts as an exponent. The result is above
  // 2147483647 and fails the read, unlike digits that form no number, which give ID 1.
  EXPECT_FALSE(GetOptionFromCommData());
  EXPECT_FALSE(State().readOk);
  ASSERT_EQ(Messages().size(), 1);
  // The message carries the start address of the settings block and a dump of its 208 bytes, the
  // same 13 blocks that a write marks.
  EXPECT_EQ(Messages()[0], QStringLiteral("GetOptionFromCommData_Error:---\r\n2500000\r\n") +
                               DumpCommDataHex(0x2500000, 208));
}

TEST_F(OptionImageTest, ReadDoesNothingWhileReadOkIsClear) {
  PutBytes(0x2500000, {0x09});
  // Offset 0 is Beep, so a read that went ahead would store 9 in it. A clear flag is a quiet
  // refusal: the result is false, but no message appears.
  const int16_t beep = Set().Header.Option.Beep;
  State().readOk = false;
  EXPECT_FALSE(GetOptionFromCommData());
  EXPECT_EQ(Set().Header.Option.Beep, beep);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace image
