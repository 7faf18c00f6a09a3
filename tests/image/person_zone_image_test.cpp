/*
 * Checks how radio IDs, zones and the address book are written to the image and read back. Tests
 * fill the working tables or place raw bytes, run one converter and compare bytes, fields, marked
 * transfer blocks and message-box texts. Radio IDs and zones are found through a bitmap, address
 * book entries through a slot table. A converter returns false and clears buildOk or readOk when
 * it fails, and readers do nothing while readOk is false, so StartRead has to come before a read.
 */
#include "image/person_zone_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "image/list_image_fixture.h"
#include "image/seams.h"
#include "model/data_set.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using imagetest::Text;
using ::testing::ElementsAre;

// The call's parentheses keep the commas of a byte list together; a bare braced list would be
// split into several macro arguments inside EXPECT_EQ.
std::vector<uint8_t> V(std::initializer_list<uint8_t> bytes) { return bytes; }

class PersonZoneImageTest : public imagetest::ListImageTest {
 protected:
  static model::PCData& RadioId(int i) { return model::Working().RadioIds[i]; }
  static model::ZoneData& Zone(int i) { return model::Working().Zones[i]; }
  static model::CBData& Entry(int i) { return model::Working().AddressBook[i]; }

  static void SetRadioId(int i, int32_t code, int16_t cc, const char* name) {
    model::PCData& r = RadioId(i);
    r.ID = static_cast<int16_t>(i + 1);
    r.Valid = 1;
    r.Code = code;
    r.CC = cc;
    platform::SetFixedText(r.Name, QString::fromLatin1(name));
  }
  // The members, a and b are channel indexes, not positions in the zone. Slots after the members
  // are set to -1, the mark for an empty slot. The list is copied without a length check, so it
  // must fit CH_Index.
  static void SetZone(int i, std::vector<int16_t> members, int16_t a, int16_t b, const char* name) {
    model::ZoneData& z = Zone(i);
    z.ID = static_cast<int16_t>(i + 1);
    z.Valid = 1;
    z.CHs = static_cast<int16_t>(members.size());
    z.CH_Index.fill(-1);
    std::copy(members.begin(), members.end(), z.CH_Index.begin());
    z.CurWorkCH = a;
    z.CurWorkCH_Sub = b;
    platform::SetFixedText(z.ZoneName, QString::fromLatin1(name));
  }
  // The digit count is passed apart from the number so that a test can make the two disagree.
  static void SetEntry(int i, const char* number, int16_t num, const char* name) {
    model::CBData& e = Entry(i);
    e.ID = static_cast<int16_t>(i + 1);
    e.Valid = 1;
    platform::SetFixedText(e.CallID, QString::fromLatin1(number));
    e.Num = num;
    platform::SetFixedText(e.CBName, QString::fromLatin1(name));
  }
  // Takes the record number in the image, which the slot table may make different from the entry's
  // place in the list.
  static int32_t BookRecord(int slot) { return kAddressBookBase + kAddressBookSize * slot; }
};

// Radio IDs.

TEST_F(PersonZoneImageTest, RadioIdRecordBytes) {
  struct Case {
    int32_t code;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {1234567, {0x01, 0x23, 0x45, 0x67}},
      {0, {0x00, 0x00, 0x00, 0x00}},
      {99999999, {0x99, 0x99, 0x99, 0x99}},
  };
  for (const Case& c : cases) {
    // A reset for each case keeps bytes and flags of the case before from hiding a wrong result.
    imagetest::ResetImageState();
    SetRadioId(2, c.code, 7, "Base");
    StartBuild();
    ASSERT_TRUE(SetCommDataByPerson());
    std::vector<uint8_t> expected = c.bytes;
    expected.insert(expected.end(), {7, 'B', 'a', 's', 'e'});
    expected.resize(22, 0);
    // Radio ID 2 is at 0x2580000 + 2 * 32. Its code takes four bytes as eight decimal digits, the
    // CC is at offset 4 and the name starts at offset 5.
    EXPECT_EQ(Bytes(0x2580040, 22), expected) << c.code;
    EXPECT_EQ(Bytes(kRadioIdBitmap, 1), V({0x04}));

    // The tables are emptied so that what is checked next can only come from the image.
    ClearTables();
    StartRead();
    ASSERT_TRUE(GetPersonFromCommData());
    EXPECT_EQ(RadioId(2).Valid, 1);
    EXPECT_EQ(RadioId(2).Code, c.code);
    EXPECT_EQ(RadioId(2).CC, 7);
    EXPECT_EQ(Text(RadioId(2).Name), QStringLiteral("Base"));
  }
}

TEST_F(PersonZoneImageTest, RadioIdWriterMarksRecordsAndBitmap) {
  SetRadioId(1, 1, 1, "A");
  SetRadioId(249, 2, 1, "B");
  SetCommDataByPerson();
  // Each 32-byte record covers two blocks of 16: record 249 is at 0x2581F20, so blocks 0x2581F2
  // and 0x2581F3. The bitmap adds two more, and records not in use are not marked.
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()),
              ElementsAre(0x24C132, 0x24C133, 0x258002, 0x258003, 0x2581F2, 0x2581F3));
  // 249 = 31 * 8 + 1, so the last radio ID is bit 1 of byte 31.
  EXPECT_EQ(Bytes(kRadioIdBitmap + 31, 1), V({0x02}));
}

TEST_F(PersonZoneImageTest, RadioIdThatDoesNotFitFailsTheBuild) {
  // Nine digits and a negative code do not fit the eight decimal digits, and 256 and -1 do not fit
  // the single CC byte.
  const std::pair<int32_t, int16_t> cases[] = {{100000000, 1}, {-1, 1}, {1, 256}, {1, -1}};
  for (const auto& [code, cc] : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    SetRadioId(0, code, cc, "X");
    SetRadioId(1, 5, 1, "Y");
    StartBuild();
    EXPECT_FALSE(SetCommDataByPerson()) << code << " " << cc;
    EXPECT_FALSE(State().buildOk);
    EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByPersonError")});
    // The writer stops at the first bad record, so the valid radio ID after it is not written.
    EXPECT_EQ(Bytes(0x2580020, 4), V({0, 0, 0, 0}));
  }
}

TEST_F(PersonZoneImageTest, RadioIdWithAHexDigitFailsTheRead) {
  PutBytes(kRadioIdBitmap, {0x09});  // IDs 0 and 3
  PutBytes(0x2580000, {0x00, 0x00, 0x00, 0x42});
  // The low half of 0x2A is no decimal digit, so the code of radio ID 3 cannot be read.
  PutBytes(0x2580060, {0x01, 0x2A, 0x45, 0x67});
  RadioId(5).Valid = 1;
  StartRead();

  EXPECT_FALSE(GetPersonFromCommData());

  EXPECT_FALSE(State().readOk);
  EXPECT_EQ(notifier_.Texts(),
            QStringList{QStringLiteral("GetPersonFromCommData_Error:3---2580060\r\n") +
                        DumpCommDataHex(0x2580060, 32)});
  // Records read before the failure stay in the working table: 42 was stored. The reader stopped
  // before it came to radio ID 5, whose Valid would otherwise be cleared.
  EXPECT_EQ(RadioId(0).Code, 42);
  EXPECT_EQ(RadioId(5).Valid, 1);  // not reached
}

TEST_F(PersonZoneImageTest, RadioIdReaderKeepsRecordsNotInUseAndGoesThroughTheSeam) {
  RadioId(4).Code = 77;
  PutBytes(0x2580080, {0x00, 0x00, 0x00, 0x99});
  StartRead();
  ASSERT_TRUE(GetPersonFromCommData());
  // A clear bit only takes Valid away; the code in the image is not read and the old one is kept.
  EXPECT_EQ(RadioId(4).Valid, 0);
  EXPECT_EQ(RadioId(4).Code, 77);

  Seams().GetPersonFromCommData = [] { return false; };
  PutBytes(kRadioIdBitmap, {0x10});
  EXPECT_FALSE(GetPersonFromCommData());
  EXPECT_EQ(RadioId(4).Valid, 0);
}

// Zones.

TEST_F(PersonZoneImageTest, ZoneNameMembersAndPositions) {
  SetZone(1, {10, 11, 12}, 12, 10, "North");
  StartBuild();
  ASSERT_TRUE(SetCommDataByZone());

  EXPECT_EQ(Bytes(0x2540020, 17), V({'N', 'o', 'r', 't', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  std::vector<uint8_t> members = {0x0A, 0x00, 0x0B, 0x00, 0x0C, 0x00};
  members.resize(512, 0xFF);  // every other slot, 250 to 255 included
  // Each zone has 256 slots of two bytes, low byte first, so the list of zone 1 starts 512 bytes
  // after that of zone 0.
  EXPECT_EQ(Bytes(0x1000200, 512), members);
  // The image holds a position in the member list, not a channel: channel 12 is member 2. Zone 0
  // has no used zone before it and gets 0, while zone 2 repeats the 2 of zone 1.
  EXPECT_EQ(Bytes(kZoneAChannels, 6), V({0, 0, 2, 0, 2, 0}));
  EXPECT_EQ(Bytes(kZoneBChannels, 6), V({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(kZoneBitmap, 1), V({0x02}));
}

TEST_F(PersonZoneImageTest, ZonesNotInUseTakeThePositionsOfTheLastZoneInUse) {
  SetZone(0, {4, 5, 6}, 5, 6, "A");
  SetZone(3, {7, 8, 7}, 7, 8, "B");  // the last match of A wins
  SetCommDataByZone();
  // Zone 0 has A at position 1, which zones 1 and 2 repeat. In zone 3 channel 7 stands at
  // positions 0 and 2, and 2 is stored, then repeated through zone 249.
  EXPECT_EQ(Bytes(kZoneAChannels, 10), V({1, 0, 1, 0, 1, 0, 2, 0, 2, 0}));
  EXPECT_EQ(Bytes(kZoneBChannels, 10), V({2, 0, 2, 0, 2, 0, 1, 0, 1, 0}));
  EXPECT_EQ(Bytes(kZoneAChannels + 2 * 249, 2), V({2, 0}));
}

TEST_F(PersonZoneImageTest, ZoneWriterMarksNamesMembersBitmapAndPositions) {
  SetZone(0, {1}, 1, 1, "A");
  SetCommDataByZone();
  std::vector<int32_t> expected = {0x100000, 0x100001, 0x24C130, 0x24C131};
  // 64 blocks are 1024 bytes, the A and B position tables together. They are marked whole although
  // one zone is in use, since unused zones get positions too.
  for (int32_t b = 0x250010; b < 0x250050; ++b) expected.push_back(b);
  expected.push_back(0x254000);
  expected.push_back(0x254001);
  // Member list at 0x1000000 (32 blocks).
  for (int32_t b = 0x100002; b < 0x100020; ++b) expected.push_back(b);
  // The blocks were collected by list, while MarkedBlocks gives them in ascending order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(PersonZoneImageTest, ZoneTheImageCannotHoldFailsTheBuild) {
  const std::pair<const char*, std::function<void(model::ZoneData&)>> cases[] = {
      {"251 members", [](model::ZoneData& z) { z.CHs = 251; }},
      {"negative count", [](model::ZoneData& z) { z.CHs = -1; }},
      {"an empty member", [](model::ZoneData& z) { z.CH_Index[1] = -1; }},
      {"a VFO as member", [](model::ZoneData& z) { z.CH_Index[0] = 4000; }},
  };
  for (const auto& [what, set] : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    // Every case starts from a valid zone of two members, so the change made next is the only
    // reason for the failure. The slot set to -1 is inside the count of 2; empty slots after the
    // members are normal.
    SetZone(0, {1, 2}, 1, 2, "Z");
    set(Zone(0));
    StartBuild();
    EXPECT_FALSE(SetCommDataByZone()) << what;
    EXPECT_FALSE(State().buildOk) << what;
    EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByZoneError")}) << what;
  }
}

TEST_F(PersonZoneImageTest, ZoneReader) {
  PutBytes(kZoneBitmap, {0x1F});  // zones 0 to 4
  // Zone 0: members 10, 11, 12, A at position 2, B at position 0xFFFF.
  PutBytes(0x1000000, {10, 0, 11, 0, 12, 0, 0xFF, 0xFF});
  PutBytes(kZoneAChannels, {2, 0});
  PutBytes(kZoneBChannels, {0xFF, 0xFF});
  PutBytes(0x2540000, {'Z', 'o', 'n', 'e', ' ', 'A', 0});
  // Zone 1: first slot 4000 or more: not in use.
  PutBytes(0x1000200, {0xA0, 0x0F, 1, 0});
  PutBytes(0x2540020, {'G', 'o', 'n', 'e', 0});
  // Zone 2: two members, A at 300 (a channel index past the members), B at 4000.
  PutBytes(0x1000400, {1, 0, 2, 0, 0xFF, 0xFF});
  // 0x012C is 300. Zone 2 has only two members, so 300 cannot be a position and is taken as the
  // channel index itself. B holds 0x0FA0, which is 4000 and no ordinary channel, and becomes 0.
  PutBytes(kZoneAChannels + 4, {0x2C, 0x01});
  PutBytes(kZoneBChannels + 4, {0xA0, 0x0F});
  PutBytes(0x2540040, {'T', 'w', 'o', 0});
  // Zone 3: unnamed. Zone 4: all 250 members; the slots after 249 are not read.
  PutBytes(0x1000600, {7, 0, 0xFF, 0xFF});
  // The list is filled past its 250 members with valid channels and no end mark, so the reader has
  // to stop by count.
  for (int f = 0; f < 256; ++f) PutBytes(0x1000800 + 2 * f, {static_cast<uint8_t>(f), 0});
  PutBytes(0x2540080, {'F', 'u', 'l', 'l', 0});
  StartRead();

  ASSERT_TRUE(GetZoneFromCommData());

  EXPECT_EQ(Zone(0).Valid, 1);
  EXPECT_EQ(Zone(0).CHs, 3);
  EXPECT_THAT(std::vector<int16_t>(Zone(0).CH_Index.begin(), Zone(0).CH_Index.begin() + 3),
              ElementsAre(10, 11, 12));
  // Position 2 is turned back into channel 12, the third member. For B, 0xFFFF names nothing and
  // gives channel 0.
  EXPECT_EQ(Zone(0).CurWorkCH, 12);
  EXPECT_EQ(Zone(0).CurWorkCH_Sub, 0);
  EXPECT_EQ(Text(Zone(0).ZoneName), QStringLiteral("Zone A"));
  EXPECT_EQ(Zone(1).Valid, 0);
  EXPECT_EQ(Zone(2).CurWorkCH, 300);
  EXPECT_EQ(Zone(2).CurWorkCH_Sub, 0);
  // The number in a made-up name is not the zone's index: the unnamed zone 3 becomes "Zone 1".
  EXPECT_EQ(Text(Zone(3).ZoneName), QStringLiteral("Zone 1"));
  EXPECT_EQ(Zone(4).CHs, 250);
  EXPECT_EQ(Zone(4).CH_Index[249], 249);
}

TEST_F(PersonZoneImageTest, ZoneRoundTrip) {
  std::vector<int16_t> full(250);
  // Counting down from 3999, the highest channel a zone may hold, shows that the members keep
  // their order and are not sorted. The last member, 3999 - 249 = 3750, serves as channel B, so
  // the highest position is used as well.
  for (int j = 0; j < 250; ++j) full[j] = static_cast<int16_t>(3999 - j);
  SetZone(0, full, 3999, 3750, "Everything");
  SetZone(7, {0}, 0, 0, "One");
  SetZone(249, {5, 6, 7, 8}, 8, 6, "Last zone 16 ch");
  StartBuild();
  ASSERT_TRUE(SetCommDataByZone());
  ClearTables();
  StartRead();
  ASSERT_TRUE(GetZoneFromCommData());

  EXPECT_EQ(Zone(0).CHs, 250);
  EXPECT_TRUE(std::equal(full.begin(), full.end(), Zone(0).CH_Index.begin()));
  EXPECT_EQ(Zone(0).CurWorkCH, 3999);
  EXPECT_EQ(Zone(0).CurWorkCH_Sub, 3750);
  EXPECT_EQ(Text(Zone(0).ZoneName), QStringLiteral("Everything"));
  EXPECT_EQ(Zone(7).CHs, 1);
  EXPECT_EQ(Text(Zone(7).ZoneName), QStringLiteral("One"));
  EXPECT_EQ(Zone(249).CurWorkCH, 8);
  EXPECT_EQ(Zone(249).CurWorkCH_Sub, 6);
  EXPECT_EQ(Text(Zone(249).ZoneName), QStringLiteral("Last zone 16 ch"));
  EXPECT_EQ(Zone(1).Valid, 0);
}

// Address book.

TEST_F(PersonZoneImageTest, AddressBookNumberBytes) {
  struct Case {
    const char* number;
    int16_t num;
    std::vector<uint8_t> bytes;  // bytes 0 to 7 of the record
  };
  // Digits are packed two per byte from the high half, and an odd count leaves the last low half
  // 0: "12345" is 12 34 50. Byte 7 holds the count, which lets "7" be told from "70" and keeps the
  // leading zeros of "0012".
  const Case cases[] = {
      {"12345", 5, {0x12, 0x34, 0x50, 0, 0, 0, 0, 5}},
      {"1234", 4, {0x12, 0x34, 0, 0, 0, 0, 0, 4}},
      {"7", 1, {0x70, 0, 0, 0, 0, 0, 0, 1}},
      {"12345678901234", 14, {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14}},
      {"0012", 4, {0x00, 0x12, 0, 0, 0, 0, 0, 4}},
      // Only the first Num digits are the number.
      {"987654", 3, {0x98, 0x70, 0, 0, 0, 0, 0, 3}},
      // An empty number with Num 0 is a valid entry without number bytes.
      {"", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    SetEntry(0, c.number, c.num, "Office");
    StartBuild();
    EXPECT_TRUE(SetCommDataByCB()) << c.number;
    EXPECT_TRUE(State().buildOk) << c.number;
    EXPECT_TRUE(notifier_.Messages().empty()) << c.number;
    EXPECT_EQ(Bytes(BookRecord(0), 8), c.bytes) << c.number;
    EXPECT_EQ(Bytes(BookRecord(0) + 8, 7), V({'O', 'f', 'f', 'i', 'c', 'e', 0})) << c.number;

    ClearTables();
    StartRead();
    ASSERT_TRUE(GetCBFromCommData());
    EXPECT_EQ(Entry(0).Valid, 1);
    EXPECT_EQ(Entry(0).Num, c.num);
    // Digits past Num were never written, so "987654" with Num 3 comes back as "987".
    EXPECT_EQ(Text(Entry(0).CallID), QString::fromLatin1(c.number).left(c.num)) << c.number;
    EXPECT_EQ(Text(Entry(0).CBName), QStringLiteral("Office"));
  }
}

TEST_F(PersonZoneImageTest, AddressBookNumberThatIsNotANumberStopsTheWrite) {
  struct Case {
    const char* number;
    int16_t num;
    const char* message;
  };
  // Two texts tell the failures apart. The one ending in _CallID is for a number that is not
  // numeric at all. The other is for a count that is negative, above 14 or more than the digits
  // present, and for texts such as "1e5" that pass as numeric but hold other characters.
  const Case cases[] = {
      {"12A4", 4, "SetCommDataByCBError_CallID"},
      {"*123", 4, "SetCommDataByCBError_CallID"},
      {"", 3, "SetCommDataByCBError_CallID"},
      // More digits counted than the number has.
      {"123", 5, "SetCommDataByCBError"},
      {"12345678901234", 15, "SetCommDataByCBError"},
      // Numeric, but not made of digits.
      {"1.5", 3, "SetCommDataByCBError"},
      {"1e5", 3, "SetCommDataByCBError"},
      {"12", -1, "SetCommDataByCBError"},
  };
  for (const Case& c : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    ClearTables();
    // Good entries stand on both sides of the bad one, to show that the write keeps what came
    // before and does not go on to what follows.
    SetEntry(0, "555", 3, "First");
    SetEntry(1, c.number, c.num, "Bad");
    SetEntry(2, "666", 3, "Third");
    StartBuild();

    EXPECT_FALSE(SetCommDataByCB()) << c.number;

    EXPECT_FALSE(State().buildOk) << c.number;
    EXPECT_EQ(notifier_.Texts(), QStringList{QString::fromLatin1(c.message)}) << c.number;
    EXPECT_EQ(Bytes(BookRecord(0), 8), V({0x55, 0x50, 0, 0, 0, 0, 0, 3}));
    // Byte 7 is the digit count and byte 8 the start of the name; neither is written for the bad
    // entry.
    EXPECT_EQ(Bytes(BookRecord(1) + 7, 2), V({0, 0})) << c.number;
    EXPECT_EQ(Bytes(BookRecord(2), 24), std::vector<uint8_t>(24, 0)) << c.number;
    // A record is 24 bytes, so the first entry alone accounts for two blocks; the tables and the
    // other records stay unmarked.
    EXPECT_TRUE(MarkedBlocks(State().TransferBlockMap.get()).size() <= 2u);
  }
}

TEST_F(PersonZoneImageTest, AddressBookEntriesInUseMoveAheadKeepingTheirOrder) {
  for (int i = 0; i < 128; ++i) Entry(i).ID = static_cast<int16_t>(i + 1);
  SetEntry(1, "11", 2, "B");
  SetEntry(3, "33", 2, "D");
  SetEntry(4, "44", 2, "E");
  StartBuild();
  ASSERT_TRUE(SetCommDataByCB());

  // The write changes the working table itself: entries 1, 3 and 4 move to 0, 1 and 2. IDs go with
  // the place, not the entry, so they still run from 1 without gaps, and Entry(4) keeps ID 5.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Entry(i).Valid, 1);
    EXPECT_EQ(Entry(i).ID, i + 1);
  }
  EXPECT_EQ(Text(Entry(0).CBName), QStringLiteral("B"));
  EXPECT_EQ(Text(Entry(1).CBName), QStringLiteral("D"));
  EXPECT_EQ(Text(Entry(2).CBName), QStringLiteral("E"));
  EXPECT_EQ(Entry(3).Valid, 0);
  EXPECT_EQ(Entry(4).ID, 5);
  // After the move, entry n uses record n, and 0xFF ends the list. In the second table 0 marks a
  // place in use and 0xFF a free one.
  EXPECT_EQ(Bytes(kAddressBookSlots, 4), V({0, 1, 2, 0xFF}));
  EXPECT_EQ(Bytes(kAddressBookSlotFree, 4), V({0, 0, 0, 0xFF}));
  EXPECT_EQ(Bytes(kAddressBookSlots + 127, 1), V({0xFF}));
  EXPECT_EQ(Bytes(BookRecord(2), 1), V({0x44}));

  // Three records of 24 bytes are 72 bytes, which reach into a fifth block. Both 128-byte tables
  // are marked in full, eight blocks each.
  std::vector<int32_t> expected = {0x294000, 0x294001, 0x294002, 0x294003, 0x294004, 0x290000,
                                   0x290001, 0x290002, 0x290003, 0x290004, 0x290005, 0x290006,
                                   0x290007, 0x290010, 0x290011, 0x290012, 0x290013, 0x290014,
                                   0x290015, 0x290016, 0x290017};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(PersonZoneImageTest, AddressBookReaderFollowsTheSlotTable) {
  std::memset(CommData() + kAddressBookSlots, 0xFF, 128);
  std::memset(CommData() + kAddressBookSlotFree, 0xFF, 128);
  // Entry 0 is kept in record 5. The second table goes by place in the list, not by record: its
  // byte 0 is cleared while byte 5 stays 0xFF, and the entry is still read.
  PutBytes(kAddressBookSlots, {5});
  PutBytes(kAddressBookSlotFree, {0});
  // The count of 5 ends the number before the low half F of 0x5F, and the 0xFF after "Home" ends
  // the name.
  PutBytes(BookRecord(5), {0x98, 0x76, 0x5F, 0, 0, 0, 0, 5, 'H', 'o', 'm', 'e', 0xFF});
  // Record 0 holds data, but the slot table does not point to it, so it must not show up in the
  // list.
  PutBytes(BookRecord(0), {0x11, 0, 0, 0, 0, 0, 0, 2});
  Entry(1).Num = 9;  // an entry not in use keeps its fields
  StartRead();

  ASSERT_TRUE(GetCBFromCommData());

  EXPECT_EQ(Entry(0).Valid, 1);
  EXPECT_EQ(Text(Entry(0).CallID), QStringLiteral("98765"));
  EXPECT_EQ(Entry(0).Num, 5);
  EXPECT_EQ(Text(Entry(0).CBName), QStringLiteral("Home"));
  EXPECT_EQ(Entry(1).Valid, 0);
  EXPECT_EQ(Entry(1).Num, 9);
}

TEST_F(PersonZoneImageTest, AddressBookDigitCountBeyondTheFieldReadsAllFourteenDigits) {
  // One stray count byte must neither fail the read nor lose the other lists.
  PutBytes(kAddressBookSlotFree, {0, 0, 0});
  PutBytes(kAddressBookSlots, {0, 1, 2});
  PutBytes(BookRecord(0), {0x55, 0x50, 0, 0, 0, 0, 0, 3, 'A', 0});
  // Seven bytes hold at most 14 digits, so a count of 15 here and 255 in the next record are both
  // read as 14.
  PutBytes(BookRecord(1), {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 15, 'B', 0});
  PutBytes(BookRecord(2), {0x98, 0x76, 0x54, 0x32, 0x10, 0x98, 0x76, 0xFF, 'C', 0});
  // A 0 in this table means in use, so the other 125 places need 0xFF or they would be read as
  // entries too.
  std::memset(CommData() + kAddressBookSlotFree + 3, 0xFF, 125);
  PutBytes(kRadioIdBitmap, {1});
  PutBytes(kRadioIdBase, {0x00, 0x12, 0x34, 0x56, 1, 'R', 0});
  StartRead();

  EXPECT_TRUE(GetCBFromCommData());
  EXPECT_TRUE(GetPersonFromCommData());

  EXPECT_TRUE(State().readOk);
  EXPECT_TRUE(notifier_.Texts().isEmpty());
  EXPECT_EQ(Text(Entry(0).CallID), QStringLiteral("555"));
  EXPECT_EQ(Text(Entry(1).CallID), QStringLiteral("12345678901234"));
  EXPECT_EQ(Entry(1).Num, 14);
  EXPECT_EQ(Text(Entry(2).CallID), QStringLiteral("98765432109876"));
  EXPECT_EQ(Entry(2).Num, 14);
  EXPECT_EQ(RadioId(0).Code, 123456);

  // What was read can be written back.
  notifier_.Clear();
  StartBuild();
  EXPECT_TRUE(SetCommDataByCB());
  // The stray count of 15 was brought down to 14 by the read, which is why the write accepts the
  // entry and stores 14.
  EXPECT_EQ(Bytes(BookRecord(1), 8), V({0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14}));
  EXPECT_TRUE(notifier_.Texts().isEmpty());
}

TEST_F(PersonZoneImageTest, ReadersDoNothingAfterAnEarlierFailure) {
  PutBytes(kRadioIdBitmap, {1});
  PutBytes(kZoneBitmap, {1});
  // This stands for an earlier list that could not be read. The bitmaps above say that radio ID 0
  // and zone 0 are in use, so their Valid staying 0 shows that the readers left before looking at
  // the image.
  State().readOk = false;
  EXPECT_FALSE(GetPersonFromCommData());
  EXPECT_FALSE(GetZoneFromCommData());
  EXPECT_FALSE(GetCBFromCommData());
  EXPECT_EQ(RadioId(0).Valid, 0);
  EXPECT_EQ(Zone(0).Valid, 0);
  EXPECT_EQ(Entry(0).Valid, 0);
}

}  // namespace
}  // namespace image
