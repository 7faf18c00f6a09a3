/*
 * Checks the converters for group lists, encryption keys and automatic repeater offsets against
 * exact image bytes. Write tests fill the working tables, call StartBuild and one SetCommDataBy
 * function, then compare the image and the build flag. Read tests place bytes directly or reuse
 * what was just written, then call StartRead and the matching Get function. The three areas are
 * independent of each other, but they share the State flags and the message list of the fixture.
 */
#include "image/group_key_offset_image.h"

#include <gtest/gtest.h>

#include "image/converter_support.h"
#include "image/digital_lists_fixture.h"

namespace {

using imagetest::Bytes;
using imagetest::Padded;
using imagetest::PutBytes;
using imagetest::Text;

using namespace image;

class GroupKeyOffsetImageTest : public imagetest::DigitalListsTest {
 protected:
  static model::GCallData& Group(int n) { return Set().GroupLists[n]; }
  // G_Count takes every listed member, negative ones included, so a test can hand the converter a
  // list that still needs trimming.
  static void UseGroup(int n, std::initializer_list<int32_t> members, const QString& name) {
    model::GCallData& g = Group(n);
    g.Valid = 1;
    g.G_Count = static_cast<int16_t>(members.size());
    std::copy(members.begin(), members.end(), g.ContactID.begin());
    platform::SetFixedText(g.G_Name, name);
  }
};

// The member part of a record: four bytes each, lowest first, filled with 0xFF to 256 bytes, which
// is room for 64. {5, 7} gives 05 00 00 00 07 00 00 00 and 248 bytes of 0xFF.
std::vector<uint8_t> Members(std::initializer_list<uint32_t> members) {
  std::vector<uint8_t> bytes;
  for (uint32_t m : members)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(m >> (8 * i)));
  bytes.resize(256, 0xFF);
  return bytes;
}

TEST_F(GroupKeyOffsetImageTest, GroupListsAreTrimmedAndWritten) {
  // The first negative member ends the list, so 9 is dropped although it is valid and the count
  // falls from 4 to 2. In the next group nothing precedes the -1, so the whole group becomes
  // unused.
  UseGroup(0, {5, 7, -1, 9}, QStringLiteral("Ops"));
  UseGroup(1, {-1, 3}, QStringLiteral("Gone"));
  UseGroup(9, {1}, QStringLiteral("Nine"));
  Group(2).G_Count = 1;  // not in use: stays unused and unwritten
  StartBuild();
  SetCommDataByGCall();

  EXPECT_EQ(Group(0).G_Count, 2);
  EXPECT_EQ(Group(0).Valid, 1);
  EXPECT_EQ(Group(1).G_Count, 0);
  EXPECT_EQ(Group(1).Valid, 0);
  std::vector<uint8_t> record = Members({5, 7});
  imagetest::Append(record, Padded("Ops", 36));
  // A record has 256 + 36 = 292 bytes, while the records start 512 bytes apart.
  EXPECT_EQ(Bytes(kGroupListBase, 292), record);
  EXPECT_EQ(Bytes(kGroupListBase + 512, 292), std::vector<uint8_t>(292, 0));
  // Here a set bit means in use, the opposite of the contact bitmap. Groups 0 and 9 give bit 0 of
  // the first byte and bit 1 of the second.
  EXPECT_EQ(Bytes(kGroupListBitmap, 2), (std::vector<uint8_t>{0x01, 0x02}));
  EXPECT_EQ(Bytes(kGroupListBase + 512 * 9, 4), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST_F(GroupKeyOffsetImageTest, GroupListsReadBackWithTheirWholeNames) {
  const QString name30 = QStringLiteral("Regional emergency teams north");  // 30 bytes
  // 35 letters leave just one byte of the 36-byte name for the end.
  const QString name35(35, u'n');
  UseGroup(0, {5, 7}, name30);
  UseGroup(3, {9999}, name35);
  StartBuild();
  SetCommDataByGCall();
  std::memset(Set().GroupLists.data(), 0, sizeof Set().GroupLists);
  Group(0).ContactID[2] = 77;
  StartRead();
  GetGCallFromCommData();
  EXPECT_EQ(Group(0).Valid, 1);
  EXPECT_EQ(Group(0).G_Count, 2);
  EXPECT_EQ(Group(0).ContactID[1], 7);
  EXPECT_EQ(Group(0).ContactID[2], 77) << "members beyond the count keep their values";
  EXPECT_EQ(Text(Group(0).G_Name), name30);
  EXPECT_EQ(Text(Group(3).G_Name), name35);
  EXPECT_EQ(Group(3).ContactID[0], 9999);
  EXPECT_EQ(Group(1).Valid, 0);
}

TEST_F(GroupKeyOffsetImageTest, MemberThatNamesNoContactEndsTheMembers) {
  SetBitmapBit(kGroupListBitmap, 0);
  SetBitmapBit(kGroupListBitmap, 1);
  // 10000 is one past the highest contact position, so the list stops there and the 6 behind it is
  // not taken up.
  std::vector<uint8_t> first = Members({4, 10000, 6});
  std::memcpy(CommData() + kGroupListBase, first.data(), first.size());
  // The top bit must not be dropped: 0x80000005 is not contact 5 but no contact at all.
  std::vector<uint8_t> second = Members({4, 0x80000005u});
  std::memcpy(CommData() + kGroupListBase + 512, second.data(), second.size());
  StartRead();
  GetGCallFromCommData();
  EXPECT_EQ(Group(0).G_Count, 1);
  EXPECT_EQ(Group(1).G_Count, 1);
  EXPECT_TRUE(State().readOk);
}

TEST_F(GroupKeyOffsetImageTest, KeysAreBigEndianAndTheEnhancedValueMasked) {
  model::KeySettings().KeyMask = 0x5A3C;
  auto& keys = Set().EncryptionKeys;
  // All bits set is an ordinary key value here; it is masked and read back like the others.
  for (auto& k : keys) k = {0xFFFF, 0xFFFF};
  keys[0] = {0xABCD, 0x1234};
  keys[31] = {0x0001, 0x0000};
  StartBuild();
  SetCommDataByEMG_Code();
  EXPECT_TRUE(State().buildOk);
  EXPECT_EQ(Bytes(kNormalKeys, 4), (std::vector<uint8_t>{0xAB, 0xCD, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(kNormalKeys + 62, 2), (std::vector<uint8_t>{0x00, 0x01}));
  // 0x1234 ^ 0x5A3C = 0x4808; 0xFFFF ^ 0x5A3C = 0xA5C3.
  EXPECT_EQ(Bytes(kEnhancedKeys, 40), [] {
    // An enhanced key takes 40 bytes, of which only bytes 16 and 17 hold the value, high byte
    // first.
    std::vector<uint8_t> r(40, 0);
    r[16] = 0x48;
    r[17] = 0x08;
    return r;
  }());
  EXPECT_EQ(Bytes(kEnhancedKeys + 40 + 16, 2), (std::vector<uint8_t>{0xA5, 0xC3}));
  // A zero key shows the bare mask, 0 ^ 0x5A3C = 0x5A3C. Applying the same mask again on reading
  // restores the value.
  EXPECT_EQ(Bytes(kEnhancedKeys + 40 * 31 + 16, 2), (std::vector<uint8_t>{0x5A, 0x3C}));

  for (auto& k : keys) k = {0, 0};
  StartRead();
  GetEMG_CodeFromCommData();
  EXPECT_EQ(keys[0].Code_N, 0xABCD);
  EXPECT_EQ(keys[0].Code_E, 0x1234);
  EXPECT_EQ(keys[1].Code_N, 0xFFFF);
  EXPECT_EQ(keys[1].Code_E, 0xFFFF);
  EXPECT_EQ(keys[31].Code_E, 0);
}

TEST_F(GroupKeyOffsetImageTest, NegativeKeyFailsTheWrite) {
  // A negative number has no 16-bit unsigned form, so the write must fail rather than store it as
  // 0xFFFF.
  Set().EncryptionKeys[3].Code_N = -1;
  StartBuild();
  SetCommDataByEMG_Code();
  EXPECT_FALSE(State().buildOk);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByEMG_CodeError")});
}

TEST_F(GroupKeyOffsetImageTest, AutoRepeaterOffsets) {
  auto& offsets = Set().AutoRepFreqs;
  offsets[0] = 5.0;
  offsets[1] = 0.6;
  offsets[249] = 260.0;
  StartBuild();
  SetCommDataByAutoRepFreqs();
  EXPECT_TRUE(State().buildOk);
  // Offsets are stored in steps of 0.00001 MHz, lowest byte first: 5.0 is 500000 = 0x0007A120 and
  // 0.6 is 60000 = 0xEA60.
  EXPECT_EQ(Bytes(kAutoRepOffsets, 8),
            (std::vector<uint8_t>{0x20, 0xA1, 0x07, 0x00, 0x60, 0xEA, 0x00, 0x00}));
  // 250 offsets of four bytes fill 1000 bytes, so this is the block of the last one.
  EXPECT_NE(State().TransferBlockMap[(kAutoRepOffsets + 999) / 16], 0);

  PutBytes(kAutoRepOffsets + 8, {0x20, 0xA1, 0x07, 0x80});   // the top bit is not part of it
  PutBytes(kAutoRepOffsets + 12, {0x81, 0xBA, 0x8C, 0x01});  // 260.00001 MHz
  PutBytes(kAutoRepOffsets + 16, {99, 0, 0, 0});             // below 0.001 MHz
  // The image holds zero units here, which is below the lower limit, so the old 7.0 must give way
  // to 0.
  offsets[5] = 7.0;
  StartRead();
  GetAutoRepFreqsFromCommData();
  EXPECT_DOUBLE_EQ(offsets[0], 5.0);
  EXPECT_DOUBLE_EQ(offsets[1], 0.6);
  EXPECT_DOUBLE_EQ(offsets[2], 5.0);
  EXPECT_EQ(offsets[3], 0.0);
  EXPECT_EQ(offsets[4], 0.0);
  EXPECT_EQ(offsets[5], 0.0);
  // 260 MHz itself is still accepted; one step more, as in entry 3, is read as 0.
  EXPECT_DOUBLE_EQ(offsets[249], 260.0);
}

TEST_F(GroupKeyOffsetImageTest, AutoRepeaterOffsetsAreTheirUnitsTimesOneHundredThousandth) {
  // Bit for bit what a file written elsewhere holds for the same units, so a
  // read followed by opening that file shows no change. For each of these
  // the quotient units / 100000 differs in its last bit.
  const uint32_t units[] = {104, 60000, 123457, 145000, 600000};
  for (size_t i = 0; i < std::size(units); ++i)
    PutBytes(kAutoRepOffsets + 4 * static_cast<int32_t>(i),
             {static_cast<uint8_t>(units[i]), static_cast<uint8_t>(units[i] >> 8),
              static_cast<uint8_t>(units[i] >> 16), 0});
  StartRead();
  GetAutoRepFreqsFromCommData();
  // Compares exactly, since the tolerance of EXPECT_DOUBLE_EQ would hide a difference in the last
  // bit.
  for (size_t i = 0; i < std::size(units); ++i)
    EXPECT_EQ(Set().AutoRepFreqs[i], units[i] * 0.00001) << units[i];
}

TEST_F(GroupKeyOffsetImageTest, OffsetThatDoesNotFitFailsTheWrite) {
  // 50000 MHz would be 5000000000 steps, more than 32 bits can hold. Messages are not cleared
  // between the passes, so the two expected below show that each value was refused.
  for (double bad : {-0.5, 50000.0}) {
    Set().AutoRepFreqs[7] = bad;
    StartBuild();
    SetCommDataByAutoRepFreqs();
    EXPECT_FALSE(State().buildOk) << bad;
  }
  EXPECT_EQ(notifier_.Texts(), QStringList(2, QStringLiteral("SetCommDataByAutoRepFreqsError")));
}

TEST_F(GroupKeyOffsetImageTest, FactoryExportNeverMarksTheOffsets) {
  State().WriteMarking = false;
  State().FactoryExportMode = true;
  StartBuild();
  SetCommDataByAutoRepFreqs();
  SetCommDataByEMG_Code();
  EXPECT_EQ(State().FactoryBlockMap[kAutoRepOffsets / 16], 0);
  // The keys are the counterpart: their block is marked in the same export, so the missing mark
  // above is particular to the offsets.
  EXPECT_NE(State().FactoryBlockMap[kNormalKeys / 16], 0);
}

}  // namespace
