/*
 * Tests the helpers that the converters share for the radio image: marking the 16-byte blocks
 * touched by a write, choosing whether and in which map to mark, clearing the image, dumping bytes
 * as text and storing a member index. Marks go to the transfer map in a normal write and to the
 * factory map during a factory export, as the switches in State() direct. Most tests set those
 * switches or seed some bytes, call one helper and compare the map or the image.
 */
#include "image/comm_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "image/image_fixture.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class CommDataTest : public imagetest::ImageTest {};

struct MarkCase {
  int32_t address;
  int32_t length;
  std::vector<int32_t> blocks;
};

TEST_F(CommDataTest, MarkWrittenBlocksMarksEveryTouchedBlock) {
  // The block number is the address divided by 16, and a range marks each block it touches. Eight
  // bytes from 0x258001C cross 0x2580020 and so mark two blocks, while 208 bytes from a block
  // start mark exactly 13.
  const MarkCase cases[] = {
      {0x2580020, 32, {0x258002, 0x258003}},
      {0x1640880, 1, {0x164088}},
      {0x258001C, 8, {0x258001, 0x258002}},
      {0x2500000,
       208,
       {0x250000, 0x250001, 0x250002, 0x250003, 0x250004, 0x250005, 0x250006, 0x250007, 0x250008,
        0x250009, 0x25000A, 0x25000B, 0x25000C}},
      // The last byte of the image.
      {kCommDataSize - 1, 1, {kBlockCount - 1}},
  };
  for (const MarkCase& c : cases) {
    imagetest::ResetImageState();
    MarkWrittenBlocks(c.address, c.length);
    EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), c.blocks)
        << std::hex << c.address << " " << std::dec << c.length;
    EXPECT_EQ(State().TransferBlockMap[c.blocks.front()], 1);
  }
}

TEST_F(CommDataTest, MarksNeverReachPastTheMap) {
  // 64 bytes from here would take four blocks, but only the first of them exists. Marks for the
  // other three must be dropped by both functions.
  MarkWrittenBlocks(kCommDataSize - 16, 64);
  MarkWrittenBlocksBanked(kCommDataSize - 16, 64);
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()), ElementsAre(kBlockCount - 1));
}

TEST_F(CommDataTest, BankedMarksSkipTheUnusedEndOfABank) {
  // 20 bytes from 10 bytes before a bank's 100000th byte: the second block
  // lies past the used part and moves to the next bank's start.
  MarkWrittenBlocksBanked(0x4500000 + 99990, 20);
  // 99990 / 16 is 6249, or 0x1869, the last used block of the bank. The next one would start at
  // byte 100000, so its mark goes to 0x4540000, the start of the following bank.
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()), ElementsAre(0x451869, 0x454000));
}

TEST_F(CommDataTest, IsRangeToMarkFollowsTheSwitches) {
  struct Case {
    bool writeMarking;
    bool factoryExport;
    int16_t flag;
    bool expected;
  };
  // WriteMarking decides first and ignores the category flag. Only when it is off do the export
  // mode and the flag count, and then both must be on.
  const Case cases[] = {
      {true, false, 0, true},   // a normal write marks every category
      {true, true, 0, true},    // the export window is closed again
      {false, true, 1, true},   // export window open, box on
      {false, true, 0, false},  // export window open, box off
      {false, false, 1, false},
  };
  for (const Case& c : cases) {
    State().WriteMarking = c.writeMarking;
    State().FactoryExportMode = c.factoryExport;
    EXPECT_EQ(IsRangeToMark(c.flag), c.expected)
        << c.writeMarking << c.factoryExport << " flag " << c.flag;
  }
}

TEST_F(CommDataTest, FactoryExportMarksOnlyChosenCategoriesIntoTheFactoryMap) {
  // These two settings open the export window, in which the category flags take effect.
  State().WriteMarking = false;
  State().FactoryExportMode = true;
  State().EpmCategoryFlags[kEpmZones] = 0;
  State().EpmCategoryFlags[kEpmChannels] = 1;
  // Two converters, as they mark: zones (box off), then channels (box on).
  if (IsCategoryToMark(kEpmZones)) MarkWrittenBlocks(kZoneNameBase, 32);
  if (IsCategoryToMark(kEpmChannels)) MarkWrittenBlocks(kChannelBase, 64);
  EXPECT_THAT(MarkedBlocks(State().FactoryBlockMap.get()),
              ElementsAre(0x80000, 0x80001, 0x80002, 0x80003));
  EXPECT_TRUE(MarkedBlocks(State().TransferBlockMap.get()).empty());
}

TEST_F(CommDataTest, ClearCommDataClearsTheFactoryMapOnlyInFactoryExportMode) {
  CommData()[0x2580000] = 0x55;
  State().FactoryBlockMap[7] = 1;
  State().EpmChannelCount = 12;
  ClearCommData();
  EXPECT_EQ(CommData()[0x2580000], 0);
  EXPECT_EQ(State().FactoryBlockMap[7], 1);
  EXPECT_EQ(State().EpmChannelCount, 12);

  // The image is cleared in either mode, but the factory map and the channel count only in this
  // one. A normal write in between thus leaves a collected export alone.
  State().FactoryExportMode = true;
  ClearCommData();
  EXPECT_EQ(State().FactoryBlockMap[7], 0);
  EXPECT_EQ(State().EpmChannelCount, 0);
}

TEST_F(CommDataTest, InitEpmExportFlagsLeavesTheAutoRepeaterCategoryOff) {
  // Starting from 0 shows that each 1 found below was set by the call.
  for (int16_t& f : State().EpmCategoryFlags) f = 0;
  State().EpmChannelCount = 3;
  InitEpmExportFlags();
  // Stopping one short of the end relies on kEpmAutoRepOffsets being the last category.
  for (int i = 0; i < kEpmCategoryCount - 1; ++i) EXPECT_EQ(State().EpmCategoryFlags[i], 1) << i;
  EXPECT_EQ(State().EpmCategoryFlags[kEpmAutoRepOffsets], 0);
  EXPECT_EQ(State().EpmChannelCount, 0);
}

TEST_F(CommDataTest, DumpCommDataHexBreaksTheLineAtEvery16thAddress) {
  // The dump starts four bytes before a 16-byte boundary, so the break comes after the fourth
  // byte, in place of the blank. It follows the address, not the number of bytes printed.
  PutBytes(0x258001C, {0x1C, 0x1D, 0xAE, 0xFF, 0x00, 0x21, 0x0A, 0x23});
  EXPECT_EQ(DumpCommDataHex(0x258001C, 8), QStringLiteral("1C 1D AE FF\r\n00 21 0A 23"));
  // A dump that starts on a 16-byte boundary has no break before its first byte.
  EXPECT_EQ(DumpCommDataHex(0x2580020, 2), QStringLiteral("00 21"));
  EXPECT_EQ(DumpCommDataHex(0x2580010, 17).count(QStringLiteral("\r\n")), 1);
  EXPECT_EQ(DumpCommDataHex(0x2580010, 0), QString());
}

TEST_F(CommDataTest, PutMemberIndex32) {
  struct Case {
    int32_t index;
    int32_t maximum;
    std::vector<uint8_t> bytes;
  };
  // Indexes count from 1 and are stored less one, low byte first: 300 becomes 299, or 0x012B.
  // Zero, negative numbers and anything above the maximum are stored as four 0xFF bytes, meaning
  // no member.
  const Case cases[] = {
      {0, 10000, {0xFF, 0xFF, 0xFF, 0xFF}},     {1, 10000, {0x00, 0x00, 0x00, 0x00}},
      {300, 10000, {0x2B, 0x01, 0x00, 0x00}},   {10000, 10000, {0x0F, 0x27, 0x00, 0x00}},
      {10001, 10000, {0xFF, 0xFF, 0xFF, 0xFF}}, {-5, 10000, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    // The filler differs from the expected bytes, so a byte that was not written would show.
    PutBytes(0x25C0000, {0x11, 0x11, 0x11, 0x11});
    PutMemberIndex32(0x25C0000, c.index, c.maximum);
    EXPECT_THAT(Bytes(0x25C0000, 4), ElementsAreArray(c.bytes)) << c.index;
  }
}

}  // namespace
}  // namespace image
