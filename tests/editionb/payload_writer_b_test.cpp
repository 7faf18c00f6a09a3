// Brenlow's payload writer: byte vectors of the sections in which its payload
// differs from edition A's, in the versions that carry them.
#include "editionb/payload_writer_b.h"

#include <gtest/gtest.h>

#include <functional>

#include "datafile/file_version.h"
#include "datafile/payload_writer.h"
#include "editionb/payload_runs_b.h"
#include "payload_b_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"

namespace {

using datafile::FileData;
using editionbtest::Hex;
using editionbtest::PayloadBTest;
using editionbtest::Spaced;
using model::DataSet;
using platform::SetFixedText;

using SectionWriter = void (*)(const DataSet&, FileData&, const datafile::PayloadVersion&);

// The bytes one section writer puts for the set in a version.
std::string SectionBytes(const DataSet& set, SectionWriter write, int version = 1244) {
  FileData p;
  p.BeginWrite(1 << 16);
  write(set, p, editionb::PayloadVersionB(version));
  EXPECT_FALSE(p.Failed()) << p.Error().toStdString();
  p.EndWrite();
  return Spaced(p.Bytes());
}

std::string Bytes(const char* hex) { return Spaced(Hex(hex)); }

class PayloadWriterBTest : public PayloadBTest {
 protected:
  // The file-image set with no channel in use.
  static DataSet& NoChannels() {
    DataSet& set = model::FileImage();
    for (model::CHData& ch : set.Channels) ch.Valid = 0;
    return set;
  }
};

// A save of new data: "Brenla" and two 0 bytes, the band, "V102", and then at
// once the 5-tone settings (no packing flag); APRS ends the payload.
TEST_F(PayloadWriterBTest, SavedPayloadOpensWithTheHeaderAndEndsWithAprs) {
  EXPECT_EQ(datafile::Seams().BuildFileData, &editionb::BuildFileData);
  EXPECT_EQ(datafile::Seams().Get_FileData_Ver, &editionb::Get_FileData_Ver);
  model::Globals().CurBandCode = 4;
  model::Working().Header.Tone5.UncodeAck = 0x5A;
  model::Working().APRS.DigiUpChan7 = 0x0F01;
  ASSERT_TRUE(datafile::GetCurAllData());

  FileData p;
  ASSERT_TRUE(datafile::BuildFileData(p)) << p.Error().toStdString();
  EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1244"));
  EXPECT_EQ(Spaced(p.Bytes().left(15)), Bytes("42 72 65 6E 6C 61 00 00  04 00  56 31 30 32  5A"));
  EXPECT_EQ(Spaced(p.Bytes().right(2)), Bytes("01 0F"));  // the high byte of DigiUpChan7 last
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

TEST_F(PayloadWriterBTest, OwnIdSections) {
  const struct {
    const char* what;
    std::function<void(DataSet&)> change;
    SectionWriter write;
    int version;
    const char* expected;
  } cases[] = {
      {"new data: DTMF own ID 0", [](DataSet&) {}, editionb::WriteDtmfOwnIdsSection, 1244,
       "01 00 30 30 30 00 44 54 4D 46 20 30 00"},
      {"new data: no 5-tone own ID", [](DataSet&) {}, editionb::Write5ToneOwnIdsSection, 1244,
       "00"},
      {"no DTMF own ID", [](DataSet& s) { s.DTMFOwnIds[0].Valid = 0; },
       editionb::WriteDtmfOwnIdsSection, 1244, "00"},
      {"entries 249 and 3 in index order, however entered",
       [](DataSet& s) {
         s.DTMFOwnIds[0].Valid = 0;
         for (int i : {249, 3}) {
           model::DTMFOwnIdEntry& e = s.DTMFOwnIds[i];
           e.Valid = 1;
           e.UncodeAck = 0;
           SetFixedText(e.Code, QString::number(i));
           SetFixedText(e.Name, u"");
         }
       },
       editionb::WriteDtmfOwnIdsSection, 1244, "02  03 33 00 00 00  F9 32 34 39 00 00"},
      {"an empty code, decode responses -1 and 300",
       [](DataSet& s) {
         s.DTMFOwnIds[0].UncodeAck = -1;
         SetFixedText(s.DTMFOwnIds[0].Code, u"");
         s.DTMFOwnIds[1] = s.DTMFOwnIds[0];
         s.DTMFOwnIds[1].UncodeAck = 300;
       },
       editionb::WriteDtmfOwnIdsSection, 1244,
       "02  00 00 00 44 54 4D 46 20 30 00  01 00 2C 44 54 4D 46 20 30 00"},
      {"a 7-digit code and a 16-byte name take no 0 byte; -1 and 300",
       [](DataSet& s) {
         model::Tone5OwnIdEntry& e = s.Tone5OwnIds[128];
         e.Valid = 1;
         e.ToneSet = -1;
         e.ToneLong = 300;
         e.UncodeAck = 2;
         SetFixedText(e.Code, u"1234567");
         SetFixedText(e.Name, u"ABCDEFGHIJKLMNOP");
       },
       editionb::Write5ToneOwnIdsSection, 1244,
       "01  80 31 32 33 34 35 36 37 00 2C 02 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50"},
      {"1234: a 5-tone code of at most 6 bytes",
       [](DataSet& s) {
         model::Tone5OwnIdEntry& e = s.Tone5OwnIds[0];
         e = {};
         e.Valid = 1;
         SetFixedText(e.Code, u"1234567");
       },
       editionb::Write5ToneOwnIdsSection, 1234, "01  00 31 32 33 34 35 36 00 00 00 00"},
      {"1232: no DTMF own-ID section", [](DataSet&) {}, editionb::WriteDtmfOwnIdsSection, 1232, ""},
      {"1232: no 5-tone own-ID section", [](DataSet& s) { s.Tone5OwnIds[0].Valid = 1; },
       editionb::Write5ToneOwnIdsSection, 1232, ""},
  };
  auto set = testsupport::NewDataSet();
  for (const auto& c : cases) {
    *set = model::FileImage();
    c.change(*set);
    EXPECT_EQ(SectionBytes(*set, c.write, c.version), Bytes(c.expected)) << c.what;
  }
}

// A channel entry ends R2ToneDecGroup, DtmfOwnId, R5toneOwnId, the set,
// link_measure, simplex, DigiAprsUpDate, DigiAprsUpNum, each where its
// version carries it.
TEST_F(PayloadWriterBTest, ChannelEntryTailByVersion) {
  DataSet& set = NoChannels();
  model::CHData& ch = set.Channels[0];
  ch.Valid = 1;
  SetFixedText(ch.Name, u"");
  ch.R2ToneDecGroup = 30;
  ch.DtmfOwnId = 249;
  ch.R5toneOwnId = 7;
  ch.ChannelScanListSet = {4, 0, 249, 255, 255, 255, 255, 255};
  ch.link_measure = 31;
  ch.simplex = 32;
  ch.DigiAprsUpDate = 33;
  ch.DigiAprsUpNum = 34;
  const struct {
    int version;
    const char* tail;  // after the empty name
  } cases[] = {
      {1244, "1E F9 07 04 00 F9 FF FF FF FF FF 1F 20 21 22"},
      {1243, "1E F9 07 04 00 F9 FF FF FF FF FF 1F 20 21 22"},
      {1242, "1E F9 07 04 00 F9 FF FF FF FF FF 1F 20"},
      {1236, "1E F9 07 04 00 F9 FF FF FF FF FF 1F"},
      {1234, "1E F9 07 04 00 F9 FF FF FF FF FF"},
      {1232, "1E"},
  };
  // Count, index, frequencies and fields up to the name: 2 + 2 + 4 + 1 + 4 +
  // 9 + 2 + 2 + 4 + 2 + 18, then the name's 0 byte.
  const int head = 50 + 1;
  for (const auto& c : cases) {
    const std::string bytes = SectionBytes(set, editionb::WriteChannelSection, c.version);
    EXPECT_EQ(bytes.substr(3 * head), Bytes(c.tail)) << c.version;
  }
  ch.ChannelScanListSet.fill(255);  // in no scan list
  EXPECT_EQ(SectionBytes(set, editionb::WriteChannelSection).substr(3 * head),
            Bytes("1E F9 07 FF FF FF FF FF FF FF FF 1F 20 21 22"));
}

TEST_F(PayloadWriterBTest, OptionAndPowerOnBytesByVersion) {
  DataSet& set = model::FileImage();
  model::OptionData& o = set.Header.Option;
  int value = 1;
  for (uint8_t* f : {&o.CallSignRedDis, &o.SimpRepter, &o.MeasurePeriod, &o.SimpRepterVoiceEn,
                     &o.MenuDisWorkContact, &o.KeyVoiceSet})
    *f = static_cast<uint8_t>(value++);
  o.LockBits = 0x1B;  // knob, keypad, side key and forced lock
  o.TxLastCallDis = 8;
  o.SmsFormat = 9;
  o.SimpRepterSlot = 10;
  o.DisUnitSet = 11;
  // Edition A's members that Brenlow's payload does not carry.
  o.Knob_Lock = o.Keyboard_Lock = o.SideKey_Lock = o.ForcedLock = 0x77;
  o.BookOwnId = 0x77;
  model::PowerOnChannel& p = set.PowerOn;
  value = 1;
  for (uint8_t* f : {&p.BookOwnId, &p.StartChUse, &p.StartZone1, &p.StartZone2, &p.StartCurChan1,
                     &p.StartCurChan2, &p.LastHeardChanSet, &p.RxBKLightDelay})
    *f = static_cast<uint8_t>(value++);
  o.AutoRepeaterB = 0x33;
  o.CallModeDisKind = 0x44;

  const struct {
    int version;
    const char* option2;
    const char* powerOn;
    int optionFirstSize;
  } cases[] = {
      {1244, "01 02 03 04 05 06 1B 08 09 0A 0B", "01 02 03 04 05 06 07 08", 109},
      {1243, "01 02 03 04 05 06 1B 08 09 0A 0B", "01 02 03 04 05 06 07", 109},
      {1242, "01 02 03 04 05 06 1B 08 09 0A 0B", "01 02 03 04 05 06", 109},
      {1241, "01 02 03 04 05 06 1B 08 09 0A 0B", "", 109},
      {1240, "01 02 03 04 05 06 1B 08 09 0A 0B", "", 108},
      {1238, "01 02 03 04 05 06 1B 08 09 0A", "", 108},
      // Knob, keypad and side key as bytes of their own; no forced lock.
      {1237, "01 02 03 04 05 06 01 01 01 0A", "", 108},
      {1235, "01 02 03 04 05 06 01 01 01", "", 108},
      {1234, "01 02 03 04 05", "", 108},
      {1233, "01 02 03", "", 108},
      {1232, "01", "", 108},
      {1231, "", "", 108},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionBytes(set, editionb::WriteOptionSecondSection, c.version), Bytes(c.option2))
        << c.version;
    EXPECT_EQ(SectionBytes(set, editionb::WritePowerOnChannelSection, c.version), Bytes(c.powerOn))
        << c.version;
    // The first block ends with CallModeDisKind: BookOwnId is not in it.
    const std::string first = SectionBytes(set, editionb::WriteOptionSection, c.version);
    EXPECT_EQ(static_cast<int>(first.size() + 1) / 3, c.optionFirstSize) << c.version;
    EXPECT_EQ(first.substr(first.size() - 2), "44") << c.version;
  }
}

// The 6-character UncodeTones is the own code of the 5-tone settings; the
// 7-character one of edition A is never written.
TEST_F(PayloadWriterBTest, FiveToneOwnCodeIsUncodeTones) {
  DataSet& set = model::FileImage();
  model::Tone5Data& t = set.Header.Tone5;
  t.UncodeAck = 1;
  t.UncodeToneSet = 2;
  t.UncodeToneCount = 6;
  t.UncodeToneLong = 70;
  t.EncodeDelay = 9;
  SetFixedText(t.UncodeTones, u"123456");
  SetFixedText(t.UncodeTones2, u"7777777");
  for (int version : {1244, 1231}) {
    const std::string bytes = SectionBytes(set, editionb::Write5ToneSection, version);
    EXPECT_EQ(bytes.substr(0, 3 * 11 - 1), Bytes("01 02 06 46  31 32 33 34 35 36  09")) << version;
    EXPECT_EQ(bytes.find("37"), std::string::npos) << version;
  }
  SetFixedText(t.UncodeTones, u"12");
  EXPECT_EQ(SectionBytes(set, editionb::Write5ToneSection).substr(0, 3 * 8 - 1),
            Bytes("01 02 06 46  31 32 00  09"));
}

// Edition A's mends of the shared sections hold in Brenlow: group lists are
// trimmed at their first empty member, and a value no field form can hold is
// refused with a box, no payload written.
TEST_F(PayloadWriterBTest, SharedSectionsKeepTheirChecks) {
  DataSet& set = model::FileImage();
  model::GCallData& g = set.GroupLists[0];
  g.Valid = 1;
  g.G_Count = 3;
  g.ContactID = {};
  g.ContactID.fill(-1);
  g.ContactID[0] = 5;
  g.ContactID[2] = 7;
  FileData p;
  ASSERT_TRUE(editionb::BuildFileData(set, p));
  EXPECT_EQ(g.G_Count, 1);

  set.Channels[0].Valid = 1;
  set.Channels[0].RX_Fre = -1.0;
  EXPECT_FALSE(editionb::BuildFileData(set, p));
  EXPECT_EQ(p.Size(), 0);
  ASSERT_EQ(rec_.Texts().size(), 1);
  EXPECT_TRUE(rec_.Texts()[0].startsWith(QStringLiteral("BuildFileData_Error")));
}

}  // namespace
