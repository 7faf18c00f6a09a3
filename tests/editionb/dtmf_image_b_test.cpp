/*
 * Checks the conversion between the DTMF own-ID list and the image, in both directions. The build
 * tests fill the working set, run the build and compare raw image bytes, the block marks and the
 * error box; the read tests place bytes in the image, run the read and look at the entries. Both
 * directions share a bitmap telling which entries are in use and an array of fixed-size entries.
 * Image, working set and state are shared through the fixture, so a second build within one test
 * works over what the first one left.
 */
#include "editionb/dtmf_image_b.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "editionb/image_b_fixture.h"
#include "image/tone2_dtmf_image.h"

namespace {

using editionbtest::DtmfOwnId;
using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using model::DTMFOwnIdEntry;

// One bit per entry, lowest bit first: entry 249 is bit 1 of byte 31, as 249 = 31 * 8 + 1.
constexpr int32_t kBitmap = 0x24C2610;
// Entries lie 32 bytes apart and fill 21 of them: three code digits, the response at 3, the name
// from 4 to 19 and a 0 at 20.
constexpr int32_t EntryAt(int i) { return 0x24C3000 + 32 * i; }

class DtmfImageBTest : public editionbtest::ImageBTest {
 protected:
  static DTMFOwnIdEntry& OwnId(int i) { return Set().DTMFOwnIds[i]; }

  static bool Build() { return ImageBTest::Build(&image::SetCommDataByDTMF); }
  static bool Read() { return ImageBTest::Read(&image::GetDTMFFromCommData); }
};

TEST_F(DtmfImageBTest, EachUsedEntryIsWrittenAtItsPlace) {
  struct Case {
    const char* what;
    DTMFOwnIdEntry entry;
    std::vector<uint8_t> bytes;  // offsets 0 to 20
  };
  const Case cases[] = {
      {"three digits", DtmfOwnId(u"123"), {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a short code ends in 0 bytes, then the response and the name",
       DtmfOwnId(u"12", 5, u"Ab"),
       {1, 2, 0, 5, 'A', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"trailing blanks of the code are dropped",
       DtmfOwnId(u"9  "),
       {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a 16-byte name is followed by the 0 at offset 20",
       DtmfOwnId(u"", 2, u"ABCDEFGHIJKLMNOP"),
       {0,   0,   0,   2,   'A', 'B', 'C', 'D', 'E', 'F', 'G',
        'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}},
  };
  for (const Case& c : cases) {
    Set().DTMFOwnIds = {};
    OwnId(9) = c.entry;
    // The 0xAA filling tells a written 0 from a byte left alone: the padding of a short code or
    // name must be written, while bytes 21 to 31 must keep 0xAA.
    std::fill_n(image::CommData() + EntryAt(9), 32, uint8_t{0xAA});
    ASSERT_TRUE(Build()) << c.what;
    EXPECT_EQ(Bytes(EntryAt(9), 21), c.bytes) << c.what;
    EXPECT_EQ(Bytes(EntryAt(9) + 21, 11), std::vector<uint8_t>(11, 0xAA)) << c.what;
  }
}

TEST_F(DtmfImageBTest, TheBitmapIsRebuiltOnEveryBuild) {
  // Starting from all ones shows that bits of unused entries are cleared, not merely that used
  // ones are set.
  std::fill_n(image::CommData() + kBitmap, 32, uint8_t{0xFF});
  std::fill_n(image::CommData() + EntryAt(1), 32, uint8_t{0xAA});
  OwnId(0) = DtmfOwnId(u"000");
  OwnId(7) = DtmfOwnId(u"123");
  // Entry 1 holds a code but is not valid: Valid alone decides, so its bit stays clear and the
  // byte is 0x81, bits 0 and 7.
  OwnId(1) = DtmfOwnId(u"555");
  OwnId(1).Valid = 0;
  ASSERT_TRUE(Build());
  EXPECT_EQ(Bytes(kBitmap, 32),
            (std::vector<uint8_t>{0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(EntryAt(0), 3), (std::vector<uint8_t>{0, 0, 0}));
  // The address of entry 7 written out, 0x24C3000 + 7 * 32, checks the spacing without EntryAt.
  EXPECT_EQ(Bytes(0x24C30E0, 3), (std::vector<uint8_t>{1, 2, 3}));
  // An entry not in use is not written.
  EXPECT_EQ(Bytes(EntryAt(1), 32), std::vector<uint8_t>(32, 0xAA));

  // A second build over the same image, with entry 7 no longer in use.
  OwnId(7).Valid = 0;
  ASSERT_TRUE(Build());
  EXPECT_EQ(Bytes(kBitmap, 1), std::vector<uint8_t>{0x01});

  // The last entry has the last bit; bits 250 to 255 stay clear.
  OwnId(249) = DtmfOwnId(u"1");
  ASSERT_TRUE(Build());
  EXPECT_EQ(Bytes(kBitmap + 31, 1), std::vector<uint8_t>{0x02});
}

TEST_F(DtmfImageBTest, MarksFollowTheDtmfCategory) {
  OwnId(0) = DtmfOwnId(u"000");
  OwnId(130) = DtmfOwnId(u"1");
  ASSERT_TRUE(Build());
  std::vector<int32_t> expected;
  // Marks count blocks of 16 bytes, so an address divided by 16 gives its block. The bitmap and
  // each used entry, 32 bytes long, take two blocks each.
  for (int32_t b = 0x24C1080 / 16; b < 0x24C1080 / 16 + 5; ++b) expected.push_back(b);
  expected.push_back(kBitmap / 16);
  expected.push_back(kBitmap / 16 + 1);
  for (int i : {0, 130}) {
    expected.push_back(EntryAt(i) / 16);
    expected.push_back(EntryAt(i) / 16 + 1);
  }
  for (int32_t b = 0x2500500 / 16; b < 0x2500600 / 16; ++b) expected.push_back(b);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(MarkedBlocks(image::State().TransferBlockMap.get()), expected);

  // A factory export without the DTMF box marks nothing, yet writes the list.
  StartFactoryExportWithout(image::kEpmDtmf);
  ASSERT_TRUE(Build());
  EXPECT_TRUE(MarkedBlocks(image::State().FactoryBlockMap.get()).empty());
  EXPECT_EQ(Bytes(kBitmap, 1), std::vector<uint8_t>{0x01});
}

TEST_F(DtmfImageBTest, AWriteFailureStopsTheBuildWithTheBox) {
  // Each case spoils one value. Trailing blanks of a code are dropped, but an inner blank is
  // refused like a letter or sign; a response must lie within 0 to 255.
  const Spoil cases[] = {
      {"a letter in an own-ID code", [] { OwnId(3).Code[1] = 'A'; }},
      {"a sign in an own-ID code", [] { platform::SetFixedText(OwnId(3).Code, u"-1"); }},
      {"a blank inside an own-ID code", [] { platform::SetFixedText(OwnId(3).Code, u"1 2"); }},
      {"a response above a byte", [] { OwnId(3).UncodeAck = 256; }},
      {"a negative response", [] { OwnId(3).UncodeAck = -1; }},
      {"a letter in the settings' own ID",
       [] { platform::SetFixedText(Set().Header.DTMF.ID, u"1X3"); }},
  };
  auto fresh = [] {
    Set().DTMFOwnIds = {};
    Set().Header.DTMF = {};
    OwnId(3) = DtmfOwnId(u"123");
  };
  ExpectEachBuildFails(cases, fresh, &image::SetCommDataByDTMF, "SetCommDataByDTMFError");
}

TEST_F(DtmfImageBTest, ReadTakesEachEntryByItsBit) {
  PutBytes(kBitmap, {0x05});  // entries 0 and 2
  // The 0 that pads a short code reads back as a digit, so "12" returns as "120". The name ends at
  // its first 0, which leaves the X unread.
  PutBytes(EntryAt(0), {1, 2, 0, 5, 'N', 'a', 'm', 'e', 0, 'X'});
  PutBytes(EntryAt(1), {9, 9, 9, 1, 'Z', 0});
  PutBytes(EntryAt(2), {0x0A, 1,   0xFF, 2,   'A', 'B', 'C', 'D', 'E', 'F', 'G',
                        'H',  'I', 'J',  'K', 'L', 'M', 'N', 'O', 'P', 0});
  OwnId(1) = DtmfOwnId(u"777", 2, u"kept");
  // Marked as used beforehand, so that the read has to clear it from the bitmap.
  OwnId(3).Valid = 1;

  ASSERT_TRUE(Read());

  EXPECT_EQ(OwnId(0).Valid, 1);
  EXPECT_EQ(platform::FixedText(OwnId(0).Code), QStringLiteral("120"));
  EXPECT_EQ(OwnId(0).UncodeAck, 5);
  EXPECT_EQ(platform::FixedText(OwnId(0).Name), QStringLiteral("Name"));
  // Digits above 9 read as "0": always three characters.
  EXPECT_EQ(OwnId(2).Valid, 1);
  EXPECT_EQ(platform::FixedText(OwnId(2).Code), QStringLiteral("010"));
  EXPECT_EQ(OwnId(2).UncodeAck, 2);
  EXPECT_EQ(platform::FixedText(OwnId(2).Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
  // An entry whose bit is clear is not in use and keeps its fields.
  EXPECT_EQ(OwnId(1).Valid, 0);
  EXPECT_EQ(platform::FixedText(OwnId(1).Code), QStringLiteral("777"));
  EXPECT_EQ(platform::FixedText(OwnId(1).Name), QStringLiteral("kept"));
  EXPECT_EQ(OwnId(3).Valid, 0);
  EXPECT_TRUE(Messages().isEmpty());
}

// The same bytes 1, 0x0A, 3 give two results: the settings' ID becomes "000" as a whole, while an
// entry's code loses just the bad digit and reads "103".
TEST_F(DtmfImageBTest, ADigitAbove9TurnsTheSettingsOwnIdIntoZeros) {
  PutBytes(0x24C1086, {1, 0x0A, 3});
  PutBytes(kBitmap, {0x01});
  PutBytes(EntryAt(0), {1, 0x0A, 3});
  ASSERT_TRUE(Read());
  EXPECT_EQ(platform::FixedText(Set().Header.DTMF.ID), QStringLiteral("000"));
  EXPECT_EQ(platform::FixedText(OwnId(0).Code), QStringLiteral("103"));
}

TEST_F(DtmfImageBTest, AReadDoesNothingAfterAnEarlierFailure) {
  // With this bit set, a read that went on would turn Valid to 1.
  PutBytes(kBitmap, {0x01});
  OwnId(0).Valid = 0;
  image::State().readOk = false;
  EXPECT_FALSE(image::GetDTMFFromCommData());
  EXPECT_EQ(OwnId(0).Valid, 0);
}

}  // namespace
