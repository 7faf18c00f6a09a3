// Edition B's stored channel form: "Default.ini" against a golden file built
// by hand at the form's byte offsets, the other edition's bytes, and the
// data-changed test's marks.
#include "editionb/channel_form_b.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <array>
#include <cstring>
#include <string>

#include "editionb/install.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/new_data_fixture.h"
#include "platform/codec.h"

namespace {

using model::CHData;
using model::kStoredChannelSize;
using Bytes = std::array<uint8_t, kStoredChannelSize>;

class BrenlowChannelForm : public modeltest::NewDataTest {
 protected:
  void SetUp() override {
    NewDataTest::SetUp();
    editionb::Install();
  }

  static void WriteDefaultIni(const Bytes& bytes) {
    QFile f(model::DefaultChannelFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  static QByteArray ReadDefaultIni() {
    QFile f(model::DefaultChannelFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The golden template: every field a value of its own, placed by hand.
Bytes GoldenBytes() {
  Bytes b{};
  auto i16 = [&](int at, int16_t v) { qToLittleEndian(v, b.data() + at); };
  // ID, Valid, then Dup, then Type to Define_CTCSS, then Own_ID to EMG_Kind:
  // each 16-bit field holds 1000 + its offset.
  for (int at : {0, 2, 12}) i16(at, static_cast<int16_t>(1000 + at));
  for (int at = 22; at <= 48; at += 2) i16(at, static_cast<int16_t>(1000 + at));
  for (int at = 54; at <= 90; at += 2) i16(at, static_cast<int16_t>(1000 + at));
  const double rx = 438.5125, offset = 7.6;
  std::memcpy(b.data() + 4, &rx, 8);  // the test machine is little-endian, as the file
  std::memcpy(b.data() + 14, &offset, 8);
  qToLittleEndian<int32_t>(0x01020304, b.data() + 50);
  std::memcpy(b.data() + 92, "Golden channel16", 16);
  qToLittleEndian<int32_t>(-2, b.data() + 108);
  i16(112, -3);
  i16(114, 11);
  b[116] = 21;  // DtmfOwnId
  b[117] = 22;  // R5toneOwnId
  for (int k = 0; k < 8; ++k) b[118 + k] = static_cast<uint8_t>(30 + k);
  b[126] = 41;  // link_measure
  b[127] = 42;  // simplex
  b[128] = 43;  // DigiAprsUpDate
  b[129] = 44;  // DigiAprsUpNum
  for (int at = 130; at < kStoredChannelSize; ++at) b[at] = static_cast<uint8_t>(at);
  return b;
}

TEST_F(BrenlowChannelForm, GoldenDefaultIniIsReadFieldByFieldAndWrittenBackByteForByte) {
  const Bytes golden = GoldenBytes();
  WriteDefaultIni(golden);
  model::ChannelTemplate() = CHData{};
  model::LoadDefaultChannel();
  const CHData& t = model::ChannelTemplate();

  const struct {
    const char* field;
    double got;
    double want;
  } fields[] = {
      {"ID", double(t.ID), 1000},
      {"Valid", double(t.Valid), 1002},
      {"RX_Fre", t.RX_Fre, 438.5125},
      {"Dup", double(t.Dup), 1012},
      {"Offset_Fre", t.Offset_Fre, 7.6},
      {"Type", double(t.Type), 1022},
      {"Dec_DCS", double(t.Dec_DCS), 1040},
      {"Define_CTCSS", double(t.Define_CTCSS), 1048},
      {"Call_ID", double(t.Call_ID), 0x01020304},
      {"Own_ID", double(t.Own_ID), 1054},
      {"ScanList", double(t.ScanList), 1062},
      {"DTMFCode", double(t.DTMFCode), 1072},
      {"Spare1", double(t.Spare1), 1088},
      {"EMG_Kind", double(t.EMG_Kind), 1090},
      {"PendingContact", double(t.PendingContact), -2},
      {"Spare2", double(t.Spare2), -3},
      {"R2ToneDecGroup", double(t.R2ToneDecGroup), 11},
      {"DtmfOwnId", double(t.DtmfOwnId), 21},
      {"R5toneOwnId", double(t.R5toneOwnId), 22},
      {"ChannelScanListSet[0]", double(t.ChannelScanListSet[0]), 30},
      {"ChannelScanListSet[7]", double(t.ChannelScanListSet[7]), 37},
      {"link_measure", double(t.link_measure), 41},
      {"simplex", double(t.simplex), 42},
      {"DigiAprsUpDate", double(t.DigiAprsUpDate), 43},
      {"DigiAprsUpNum", double(t.DigiAprsUpNum), 44},
      {"Reserve[0]", double(t.Reserve[0]), 130},
      {"Reserve[83]", double(t.Reserve[83]), 213},
  };
  for (const auto& f : fields) EXPECT_EQ(f.got, f.want) << f.field;
  EXPECT_EQ(platform::FixedText(t.Name), QStringLiteral("Golden channel16"));

  // Saved over a fresh file: the same 214 bytes.
  QFile::remove(model::DefaultChannelFilePath());
  ASSERT_TRUE(model::SaveDefaultChannel());
  const QByteArray written = ReadDefaultIni();
  ASSERT_EQ(written.size(), kStoredChannelSize);
  EXPECT_EQ(std::memcmp(written.constData(), golden.data(), golden.size()), 0);
}

// Bytes 116 to 129 hold other fields in each edition; either edition reads the
// other's 214 bytes, and they land in its own fields.
TEST_F(BrenlowChannelForm, EachEditionReadsTheOthersBytes) {
  CHData a{};
  a.link_measure = 1;
  a.simplex = 2;
  a.DigiAprsUpDate = 3;
  a.DigiAprsUpNum = 4;
  for (int k = 0; k < 94; ++k) a.Reserve[k] = static_cast<uint8_t>(100 + k);
  Bytes fromA{};
  model::StoreChannelRecordEditionA(a, fromA.data());

  // Edition A's "Default.ini" read by Brenlow.
  WriteDefaultIni(fromA);
  model::LoadDefaultChannel();
  const CHData& t = model::ChannelTemplate();
  EXPECT_EQ(t.DtmfOwnId, 1);
  EXPECT_EQ(t.R5toneOwnId, 2);
  EXPECT_EQ(t.ChannelScanListSet, (std::array<uint8_t, 8>{3, 4, 100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(t.link_measure, 106);
  EXPECT_EQ(t.DigiAprsUpNum, 109);
  EXPECT_EQ(t.Reserve[0], 110);

  // Brenlow's bytes read by edition A.
  CHData b{};
  b.DtmfOwnId = 5;
  b.R5toneOwnId = 6;
  b.ChannelScanListSet = {7, 8, 9, 10, 11, 12, 13, 14};
  b.link_measure = 1;
  Bytes fromB{};
  editionb::StoreChannelRecord(b, fromB.data());
  CHData back{};
  model::LoadChannelRecordEditionA(fromB.data(), back);
  EXPECT_EQ(back.link_measure, 5);
  EXPECT_EQ(back.simplex, 6);
  EXPECT_EQ(back.DigiAprsUpDate, 7);
  EXPECT_EQ(back.DigiAprsUpNum, 8);
  EXPECT_EQ(back.Reserve[0], 9);
  EXPECT_EQ(back.Reserve[6], 1);  // Brenlow's link_measure at byte 126
}

// The data-changed test compares what the form stores, but not its reserved bytes.
TEST_F(BrenlowChannelForm, ChangeTestComparesTheOwnIdsAndTheSetButNotTheReservedBytes) {
  const struct {
    const char* change;
    void (*apply)(CHData&);
    bool equal;
  } cases[] = {
      {"DtmfOwnId", [](CHData& c) { c.DtmfOwnId = 1; }, false},
      {"R5toneOwnId", [](CHData& c) { c.R5toneOwnId = 1; }, false},
      {"last scan-list position", [](CHData& c) { c.ChannelScanListSet[7] = 3; }, false},
      {"DigiAprsUpNum", [](CHData& c) { c.DigiAprsUpNum = 2; }, false},
      {"R2ToneDecGroup", [](CHData& c) { c.R2ToneDecGroup = 2; }, false},
      {"reserved byte", [](CHData& c) { c.Reserve[0] = 9; }, true},
      {"last reserved byte of the form", [](CHData& c) { c.Reserve[83] = 9; }, true},
      {"pending contact", [](CHData& c) { c.PendingContact = 5; }, true},
      {"blanks after the name", [](CHData& c) { platform::SetFixedText(c.Name, u"A"); }, true},
  };
  CHData base{};
  platform::SetFixedText(base.Name, u"A", '\0');
  for (const auto& c : cases) {
    CHData changed = base;
    c.apply(changed);
    EXPECT_EQ(model::StoredFieldsEqual(&base, &changed, editionb::ChannelLayoutEditionB(), 1),
              c.equal)
        << c.change;
  }
}

}  // namespace
