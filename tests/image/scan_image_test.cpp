/*
 * Checks how scan lists are written to the radio image and read back, down to single bytes. The
 * tests fill rows of the working data set through SetList, build with SetCommDataByScan, then
 * compare image bytes or load the rows again with GetScanFromCommData. Both directions use the
 * same rows, so a round trip empties the tables in between, or old values could pass for read
 * ones. A bitmap apart from the records tells the reader which lists are in use, and the reader
 * refuses to run while readOk is false.
 */
#include "image/scan_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "image/list_image_fixture.h"
#include "model/data_set.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using imagetest::Text;

class ScanImageTest : public imagetest::ListImageTest {
 protected:
  static model::ScanData& List(int k) { return model::Working().ScanLists[k]; }

  // Fills row k with a list in use. The index arrays are first set to -1, the empty mark, so slots
  // past the last channel keep nothing from an earlier list. Zones run 0, 1, 2, 0 and so on;
  // channels must not be longer than the arrays.
  static void SetList(int k, const std::vector<int16_t>& channels, const char* name) {
    model::ScanData& s = List(k);
    s.ID = static_cast<int16_t>(k + 1);
    s.Valid = 1;
    platform::SetFixedText(s.Name, QString::fromLatin1(name));
    // In field order: mode, priority choice, the two priority channels, revert channel 5, then the
    // four times. The image record has the revert channel after the times, so the two orders
    // differ.
    s.ScanSet = {1, 3, 2, 0, 5, 20, 30, 31, 32};
    s.CHs = static_cast<int16_t>(channels.size());
    s.CH_Index.fill(-1);
    s.Zone_Index.fill(-1);
    for (size_t i = 0; i < channels.size(); ++i) {
      s.CH_Index[i] = channels[i];
      s.Zone_Index[i] = static_cast<int16_t>(i % 3);
    }
  }
};

TEST_F(ScanImageTest, RecordBytes) {
  SetList(1, {100, 4}, "Scan A");
  StartBuild();
  ASSERT_TRUE(SetCommDataByScan());

  const int32_t r = 0x1080200;
  EXPECT_EQ(ScanListAddress(1), r);
  std::vector<uint8_t> expected = {
      1,    3,                                  // mode, priority choice
      0x01, 0x00, 0xFF, 0xFF,                   // priority channels 2 and 0
      20,   0,    30,   0,    31,  0,   32, 0,  // look-back A and B, dropout, dwell
      5,                                        // revert channel
      'S',  'c',  'a',  'n',  ' ', 'A', 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Members start at offset 32 as 16-bit values, low byte first, and unused slots are 0xFF. 50
  // slots of 2 bytes end at 132, where one zone byte per slot begins, so the record ends at 182.
  expected.insert(expected.end(), {100, 0, 4, 0});
  expected.resize(132, 0xFF);
  expected.insert(expected.end(), {0, 1});
  expected.resize(182, 0xFF);
  EXPECT_EQ(Bytes(r, 182), expected);
  EXPECT_EQ(Bytes(kScanListBitmap, 1), std::vector<uint8_t>{0x02});
}

TEST_F(ScanImageTest, PriorityChannelEncodings) {
  struct Case {
    int16_t field;
    std::vector<uint8_t> bytes;
    int16_t readBack;
  };
  const Case cases[] = {
      {1, {0x00, 0x00}, 1},                                 // the first channel
      {0, {0xFF, 0xFF}, 0},                                 // none
      {-3, {0xFF, 0xFF}, 0},                                // none
      {2, {0x01, 0x00}, 2},    {4001, {0xA0, 0x0F}, 4001},  // stored 4000 reads as 4001
      {4002, {0xA1, 0x0F}, 0},                              // stored 4001 or more reads as 0
  };
  for (const Case& c : cases) {
    imagetest::ResetImageState();
    SetList(0, {1}, "P");
    List(0).ScanSet.Scn_PriorityCH1 = c.field;
    List(0).ScanSet.Scn_PriorityCH2 = c.field;
    StartBuild();
    ASSERT_TRUE(SetCommDataByScan());
    EXPECT_EQ(Bytes(ScanListAddress(0) + 2, 2), c.bytes) << c.field;
    EXPECT_EQ(Bytes(ScanListAddress(0) + 4, 2), c.bytes) << c.field;
    StartRead();
    ASSERT_TRUE(GetScanFromCommData());
    EXPECT_EQ(List(0).ScanSet.Scn_PriorityCH1, c.readBack) << c.field;
    EXPECT_EQ(List(0).ScanSet.Scn_PriorityCH2, c.readBack) << c.field;
  }
}

TEST_F(ScanImageTest, ListsAreBankedSixteenPerBank) {
  EXPECT_EQ(ScanListAddress(15), 0x1081E00);
  EXPECT_EQ(ScanListAddress(16), 0x10C0000);
  // 249 = 15 x 16 + 9: bank 15 starts at 0x1080000 + 15 x 0x40000 = 0x1440000, and the list lies 9
  // x 512 bytes further.
  EXPECT_EQ(ScanListAddress(249), 0x1440000 + 9 * 512);
  SetList(16, {7}, "Bank 2");
  SetCommDataByScan();
  EXPECT_EQ(Bytes(0x10C0000 + 15, 6), (std::vector<uint8_t>{'B', 'a', 'n', 'k', ' ', '2'}));
  std::vector<int32_t> expected = {0x24C134, 0x24C135};
  // A block is 16 bytes, so address 0x10C0000 is block 0x10C000, and the 182 bytes of a record
  // reach into 12 blocks (11 whole ones and 6 bytes).
  for (int32_t b = 0x10C000; b < 0x10C000 + 12; ++b) expected.push_back(b);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(ScanImageTest, RoundTripWithEveryMemberSlotFilled) {
  std::vector<int16_t> members(50);
  // With all 50 slots used, no 0xFFFF follows the last member, so the reader has to stop at slot
  // 50 by itself.
  for (int i = 0; i < 50; ++i) members[i] = static_cast<int16_t>(3999 - 7 * i);
  SetList(0, members, "Full");
  List(0).Zone_Index[49] = 249;
  SetList(249, {0}, "ABCDEFGHIJKLMNOP");
  StartBuild();
  ASSERT_TRUE(SetCommDataByScan());
  ClearTables();
  StartRead();
  ASSERT_TRUE(GetScanFromCommData());

  const model::ScanData& s = List(0);
  EXPECT_EQ(s.Valid, 1);
  EXPECT_EQ(s.CHs, 50);
  EXPECT_TRUE(std::equal(members.begin(), members.end(), s.CH_Index.begin()));
  EXPECT_EQ(s.Zone_Index[1], 1);
  EXPECT_EQ(s.Zone_Index[49], 249);
  EXPECT_EQ(s.ScanSet.Scn_Mode, 1);
  EXPECT_EQ(s.ScanSet.Scn_PriorityCh, 3);
  EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 2);
  EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 0);
  EXPECT_EQ(s.ScanSet.Scn_RevertCh, 5);
  EXPECT_EQ(s.ScanSet.Scn_LookBackTimeA, 20);
  EXPECT_EQ(s.ScanSet.Scn_LookBackTimeB, 30);
  EXPECT_EQ(s.ScanSet.Scn_DropoutDelay, 31);
  EXPECT_EQ(s.ScanSet.Scn_DwellTime, 32);
  EXPECT_EQ(Text(s.Name), QStringLiteral("Full"));
  EXPECT_EQ(Text(List(249).Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(List(1).Valid, 0);
}

TEST_F(ScanImageTest, AListWithoutMembersReadsAsNotInUseKeepingWhatWasRead) {
  SetList(3, {9}, "");
  SetCommDataByScan();
  // Overwrites the first member with the empty mark while the bitmap bit stays set, so the reader
  // meets a list in use that has no members.
  PutBytes(ScanListAddress(3) + 32, {0xFF, 0xFF});
  ClearTables();
  StartRead();
  ASSERT_TRUE(GetScanFromCommData());
  EXPECT_EQ(List(3).Valid, 0);
  EXPECT_EQ(List(3).CHs, 0);
  EXPECT_EQ(List(3).ScanSet.Scn_DwellTime, 32);
  // The number in the default name is not the list's index: index 3 gets number 1 here.
  EXPECT_EQ(Text(List(3).Name), QStringLiteral("Scan List 1"));
}

TEST_F(ScanImageTest, AnUnnamedListGetsTheDefaultNameOfItsRow) {
  SetList(0, {1}, "Scan List 1");
  SetList(1, {2}, "");
  SetCommDataByScan();
  StartRead();
  ASSERT_TRUE(GetScanFromCommData());
  EXPECT_EQ(Text(List(1).Name), QStringLiteral("Scan List 2"));
}

TEST_F(ScanImageTest, AListTheImageCannotHoldFailsTheBuild) {
  const std::pair<const char*, std::function<void(model::ScanData&)>> cases[] = {
      {"zone 256", [](model::ScanData& s) { s.Zone_Index[0] = 256; }},
      {"no zone", [](model::ScanData& s) { s.Zone_Index[1] = -1; }},
      {"51 members", [](model::ScanData& s) { s.CHs = 51; }},
      {"an empty member", [](model::ScanData& s) { s.CH_Index[0] = -1; }},
  };
  for (const auto& [what, set] : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    SetList(0, {1, 2}, "A");
    set(List(0));
    SetList(1, {3}, "B");
    StartBuild();
    EXPECT_FALSE(SetCommDataByScan()) << what;
    EXPECT_FALSE(State().buildOk) << what;
    EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByScanError")}) << what;
    // List 1 would begin with mode 1 and priority choice 3, so two zeros show that the build
    // stopped at list 0.
    EXPECT_EQ(Bytes(ScanListAddress(1), 2), (std::vector<uint8_t>{0, 0})) << what;
  }
}

TEST_F(ScanImageTest, ReaderKeepsListsNotInUseAndWaitsForTheReadOkFlag) {
  SetList(2, {5}, "Old");
  List(2).Valid = 0;
  // Only bit 0 is set, so list 0 is read and list 2 must keep its row as it stands.
  PutBytes(kScanListBitmap, {0x01});
  PutBytes(ScanListAddress(0) + 32, {1, 0, 0xFF, 0xFF});
  State().readOk = false;
  EXPECT_FALSE(GetScanFromCommData());
  EXPECT_EQ(List(0).Valid, 0);

  StartRead();
  ASSERT_TRUE(GetScanFromCommData());
  EXPECT_EQ(List(0).Valid, 1);
  EXPECT_EQ(List(0).CHs, 1);
  EXPECT_EQ(Text(List(2).Name), QStringLiteral("Old"));
  EXPECT_EQ(List(2).CHs, 1);
}

}  // namespace
}  // namespace image
