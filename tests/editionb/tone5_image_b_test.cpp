/*
 * Checks where the 5-tone settings and the own-ID list land in the communication image and how
 * they are read back. A test either sets values in the working set, calls Build and compares image
 * bytes, or plants bytes, calls Read and compares the set. The image, the working set and the
 * notifier's messages are shared by all steps of a test, so cases clear or refill what they check
 * before they act. Places filled with 0xAA beforehand show which bytes a write leaves alone.
 */
#include "editionb/tone5_image_b.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "datafile/record_compare.h"
#include "editionb/image_b_fixture.h"
#include "editionb/stored_forms_b.h"
#include "image/settings_rows.h"
#include "image/tone5_image.h"

namespace {

using editionbtest::Tone5OwnId;
using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using model::Tone5OwnIdEntry;
using ::testing::ElementsAre;

// One bit for each own-ID entry, lowest bit first: entry i is bit i % 8 of byte i / 8. Entry 249
// is therefore bit 1 of byte 31.
constexpr int32_t kBitmap = 0x24C2630;
// Entries lie 32 bytes apart. Offsets 0 to 6 hold the code, 7 its length, 8 the standard, 9 the
// tone length, 10 the response and 11 to 26 the name, with a 0 at 27. A write leaves 28 to 31 as
// they were.
constexpr int32_t EntryAt(int i) { return 0x24C5000 + 32 * i; }

// Binds the fixture's Build and Read to the 5-tone functions. T5 and OwnId return references into
// the working set, so tests both set and check values through them.
class Tone5ImageBTest : public editionbtest::ImageBTest {
 protected:
  static model::Tone5Data& T5() { return Set().Header.Tone5; }
  static Tone5OwnIdEntry& OwnId(int i) { return Set().Tone5OwnIds[i]; }

  static bool Build() { return ImageBTest::Build(&image::SetCommDataBy5Tone); }
  static bool Read() { return ImageBTest::Read(&image::Get5ToneFromCommData); }
};

// The text is cut or filled to five digit bytes, while the count decides whether it is long
// enough. "123" with 4 becomes "1230" and passes; "12" with 4 becomes "120" and fails. A count
// above five asks for no more than five digits, so "12345" with 7 passes.
TEST_F(Tone5ImageBTest, TheDecodeCodeTakesFiveDigitsAt0x24C1025) {
  struct Case {
    const char16_t* tones;
    uint8_t count;
    bool ok;
    std::vector<uint8_t> digits;
  };
  const Case cases[] = {
      {u"12345", 5, true, {1, 2, 3, 4, 5}},
      {u"123", 4, true, {1, 2, 3, 0, 0}},  // one "0" appended
      {u"1234", 5, true, {1, 2, 3, 4, 0}},
      {u"12", 4, false, {}},  // still one short after the "0"
      {u"", 0, true, {0, 0, 0, 0, 0}},
      {u"99", 0, true, {0, 0, 0, 0, 0}},
      {u"12A", 2, true, {1, 2, 0, 0, 0}},  // only the counted characters count
      {u"123456", 6, true, {1, 2, 3, 4, 5}},
      {u"12345", 7, true, {1, 2, 3, 4, 5}},
      {u"12A45", 5, false, {}},
  };
  for (const Case& c : cases) {
    // Messages left by the case before would otherwise be counted in this case's check.
    notifier_.Clear();
    // Covers the five digit bytes and the two after them, so the zeros expected behind a short
    // code must really be written.
    std::fill_n(image::CommData() + 0x24C1025, 7, uint8_t{0xAA});
    platform::SetFixedText(T5().UncodeTones, QStringView(c.tones));
    T5().UncodeToneCount = c.count;
    const QString what = QString::fromUtf16(c.tones) + QStringLiteral(" / %1").arg(c.count);
    EXPECT_EQ(Build(), c.ok) << qPrintable(what);
    if (!c.ok) {
      EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataBy5ToneError")})
          << qPrintable(what);
      continue;
    }
    EXPECT_EQ(Bytes(0x24C1025, 5), c.digits) << qPrintable(what);
    EXPECT_EQ(Bytes(0x24C102A, 1), std::vector<uint8_t>{0xAA}) << qPrintable(what);
  }
}

TEST_F(Tone5ImageBTest, TheSettingsBlockMovesEncodeDelayAndLeaves0x24C1036Alone) {
  // A few of edition A's rows around the moved byte, and EncodeDelay.
  T5().Spare0 = 1;
  T5().UncodeToneCount = 0;
  T5().UncodeToneLong = 4;
  T5().EndTM = 5;
  T5().FirstDelayAfterStop = 14;
  T5().EncodeDelay = 15;
  PutBytes(0x24C102A, {0xAA});
  PutBytes(0x24C1036, {0xAA});
  ASSERT_TRUE(Build());
  EXPECT_THAT(Bytes(0x24C1020, 5), ElementsAre(1, 0, 0, 0, 4));
  // The thirteen bytes run from 0x24C102A to 0x24C1036: EncodeDelay at 0x24C102B, EndTM right
  // after it, FirstDelayAfterStop at 0x24C1035, and the 0xAA marks still standing at both ends.
  EXPECT_THAT(Bytes(0x24C102A, 13), ElementsAre(0xAA, 15, 5, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0xAA));

  // A read takes EncodeDelay from 0x24C102B; 0x24C1036 means nothing.
  PutBytes(0x24C102B, {40});
  PutBytes(0x24C1036, {77});
  // Emptied first, so that the values checked below can only come from the image.
  T5() = {};
  ASSERT_TRUE(Read());
  EXPECT_EQ(T5().EncodeDelay, 40);
  EXPECT_EQ(T5().EndTM, 5);
  EXPECT_EQ(T5().FirstDelayAfterStop, 14);
  EXPECT_EQ(T5().UncodeToneLong, 4);
}

// The count byte at 0x24C1023 says how many bytes are turned into decimal text, of which six
// characters are kept. With 7, the bytes 1 2 3 4 5 7 20 would give "12345720" and are stored as
// "123457".
TEST_F(Tone5ImageBTest, TheDecodeCodeReadsItsCountOfBytes) {
  struct Case {
    std::vector<uint8_t> bytes;  // from 0x24C1025; the seventh is EncodeDelay
    uint8_t count;
    const char16_t* text;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 7, 20}, 0, u""},
      {{1, 2, 3, 4, 5, 7, 20}, 3, u"123"},
      {{1, 2, 3, 4, 5, 7, 20}, 5, u"12345"},
      // The never-written byte 0x24C102A, then the EncodeDelay byte, kept to six.
      {{1, 2, 3, 4, 5, 7, 20}, 6, u"123457"},
      {{1, 2, 3, 4, 5, 7, 20}, 7, u"123457"},
      {{0, 0, 0, 0, 0, 2, 20}, 7, u"000002"},
      // A byte above 9 reads as its decimal text.
      {{12, 3, 0, 0, 0, 0, 0}, 2, u"123"},
  };
  for (const Case& c : cases) {
    std::copy(c.bytes.begin(), c.bytes.end(), image::CommData() + 0x24C1025);
    PutBytes(0x24C1023, {c.count});
    ASSERT_TRUE(Read()) << c.count;
    EXPECT_EQ(platform::FixedText(T5().UncodeTones), QString::fromUtf16(c.text)) << c.count;
    // EncodeDelay comes from the seventh byte whatever the count, even where the decode code runs
    // over that byte as well.
    EXPECT_EQ(T5().EncodeDelay, c.bytes[6]) << c.count;
  }
}

TEST_F(Tone5ImageBTest, EachUsedOwnIdIsWrittenAtItsPlace) {
  struct Case {
    const char* what;
    Tone5OwnIdEntry entry;
    std::vector<uint8_t> bytes;  // offsets 0 to 27
  };
  const Case cases[] = {
      {"seven digits",
       Tone5OwnId(u"1234567", 3, 100, 1, u"A"),
       {1, 2, 3, 4, 5, 6, 7, 7, 3, 100, 1, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a short code, its length and 0 bytes",
       Tone5OwnId(u"12", 0, 70, 2, u"ABCDEFGHIJKLMNOP"),
       {1,   2,   0,   0,   0,   0,   0,   2,   0,   70,  2,   'A', 'B', 'C',
        'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}},
      {"an empty code",
       Tone5OwnId(u"", 255, 255, 255, u""),
       {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // With the other entries cleared, the first bitmap byte must be exactly 0x04, the bit of entry
    // 2.
    Set().Tone5OwnIds = {};
    OwnId(2) = c.entry;
    // These old bytes would show through wherever the build left out the zeros after a short code
    // or name.
    std::fill_n(image::CommData() + EntryAt(2), 32, uint8_t{0xAA});
    ASSERT_TRUE(Build()) << c.what;
    EXPECT_EQ(Bytes(EntryAt(2), 28), c.bytes) << c.what;
    EXPECT_EQ(Bytes(EntryAt(2) + 28, 4), std::vector<uint8_t>(4, 0xAA)) << c.what;
    EXPECT_EQ(Bytes(kBitmap, 1), std::vector<uint8_t>{0x04}) << c.what;
  }
  EXPECT_EQ(EntryAt(2), 0x24C5040);
}

TEST_F(Tone5ImageBTest, TheBitmapIsRebuiltAndMarkedWithThe5ToneAreas) {
  // Starting with every bit set proves that the bits of unused entries are cleared, not just those
  // of used ones set.
  std::fill_n(image::CommData() + kBitmap, 32, uint8_t{0xFF});
  OwnId(0) = Tone5OwnId(u"1", 0, 70, 0, u"");
  OwnId(249) = Tone5OwnId(u"2", 0, 70, 0, u"");
  ASSERT_TRUE(Build());
  std::vector<uint8_t> bitmap(32, 0);
  bitmap[0] = 0x01;
  bitmap[31] = 0x02;
  EXPECT_EQ(Bytes(kBitmap, 32), bitmap);
  const std::vector<int32_t> marked = MarkedBlocks(image::State().TransferBlockMap.get());
  // Blocks are 16 bytes long, so the 32-byte bitmap and each 32-byte entry take two of them.
  for (int32_t block : {kBitmap / 16, kBitmap / 16 + 1, EntryAt(0) / 16, EntryAt(0) / 16 + 1,
                        EntryAt(249) / 16, EntryAt(249) / 16 + 1, 0x24C1020 / 16})
    EXPECT_THAT(marked, ::testing::Contains(block)) << std::hex << block;
  EXPECT_THAT(marked, ::testing::Not(::testing::Contains(EntryAt(1) / 16)));

  // A factory export without the 5-tone box marks nothing.
  StartFactoryExportWithout(image::kEpmTone5);
  ASSERT_TRUE(Build());
  EXPECT_TRUE(MarkedBlocks(image::State().FactoryBlockMap.get()).empty());
  EXPECT_EQ(Bytes(kBitmap, 1), std::vector<uint8_t>{0x01});
}

TEST_F(Tone5ImageBTest, AWriteFailureStopsTheBuildWithTheBox) {
  // Byte fields take 0 to 255, so 256, 300 and -1 must fail the build.
  const Spoil cases[] = {
      {"a letter in an own-ID code", [] { platform::SetFixedText(OwnId(4).Code, u"12a"); }},
      {"a blank inside an own-ID code", [] { platform::SetFixedText(OwnId(4).Code, u"1 3"); }},
      {"a standard above a byte", [] { OwnId(4).ToneSet = 256; }},
      {"a negative tone length", [] { OwnId(4).ToneLong = -1; }},
      {"a response above a byte", [] { OwnId(4).UncodeAck = 300; }},
      {"a decode code too short for its count",
       [] {
         platform::SetFixedText(T5().UncodeTones, u"12");
         T5().UncodeToneCount = 4;
       }},
      {"a shared step: a negative user tone", [] { T5().DefineTS[0] = -1; }},
  };
  // One valid own ID and an empty settings record, so that the single change a case makes is all
  // that is wrong with the data.
  auto fresh = [] {
    Set().Tone5OwnIds = {};
    T5() = {};
    OwnId(4) = Tone5OwnId(u"123", 1, 70, 0, u"X");
  };
  ExpectEachBuildFails(cases, fresh, &image::SetCommDataBy5Tone, "SetCommDataBy5ToneError");
}

TEST_F(Tone5ImageBTest, ReadTakesEachOwnIdByItsBit) {
  PutBytes(kBitmap, {0x0D});  // entries 0, 2 and 3
  PutBytes(EntryAt(0), {1, 2, 3, 4, 5, 6, 7, 7, 3, 100, 1, 'A', 0});
  PutBytes(EntryAt(1), {9, 9, 9, 0, 0, 0, 0, 3, 0, 0, 0, 'Z', 0});
  // A length of 0 on an entry in use: an empty code.
  PutBytes(EntryAt(2), {1, 2, 3, 0, 0, 0, 0, 0, 4, 50, 2, 'B', 0xFF, 'x'});
  // A length above 7 takes the seven code bytes; digits above 9 read "0".
  PutBytes(EntryAt(3), {1, 0x0A, 3, 4, 5, 6, 0xFF, 200, 0, 0, 0, 0});
  OwnId(1) = Tone5OwnId(u"777", 1, 70, 0, u"kept");

  ASSERT_TRUE(Read());

  EXPECT_EQ(OwnId(0).Valid, 1);
  EXPECT_EQ(platform::FixedText(OwnId(0).Code), QStringLiteral("1234567"));
  EXPECT_EQ(OwnId(0).ToneSet, 3);
  EXPECT_EQ(OwnId(0).ToneLong, 100);
  EXPECT_EQ(OwnId(0).UncodeAck, 1);
  EXPECT_EQ(platform::FixedText(OwnId(0).Name), QStringLiteral("A"));
  // Entry 1 has bytes in the image but no bit in 0x0D, so the read only marks it free and keeps
  // its old code and name.
  EXPECT_EQ(OwnId(1).Valid, 0);
  EXPECT_EQ(platform::FixedText(OwnId(1).Code), QStringLiteral("777"));
  EXPECT_EQ(platform::FixedText(OwnId(1).Name), QStringLiteral("kept"));
  EXPECT_EQ(OwnId(2).Valid, 1);
  EXPECT_EQ(platform::FixedText(OwnId(2).Code), QString());
  EXPECT_EQ(OwnId(2).ToneSet, 4);
  EXPECT_EQ(OwnId(2).ToneLong, 50);
  EXPECT_EQ(platform::FixedText(OwnId(2).Name), QStringLiteral("B"));
  EXPECT_EQ(OwnId(3).Valid, 1);
  EXPECT_EQ(platform::FixedText(OwnId(3).Code), QStringLiteral("1034560"));
  EXPECT_TRUE(Messages().isEmpty());
}

// A name whose 16th byte starts a double-byte character that the 17-byte
// text runs on with: the character does not fit the 16-byte field and is left
// out, the field is padded with a blank, and the write gives the 15 bytes
// before it with 0 after them, which read back as the same text.
TEST_F(Tone5ImageBTest, ANameCharacterCutByTheFieldEndIsLeftOutAndComesBackAlike) {
  PutBytes(kBitmap, {0x01});
  PutBytes(EntryAt(0), {1,   2,   3,   0,   0,   0,   0,   3,   3,   100, 1,   'A',  'B',  'C', 'D',
                        'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0xBA, 0xBA, 0x00});

  ASSERT_TRUE(Read());
  // Copied because the second read writes over the same entry.
  const Tone5OwnIdEntry read = OwnId(0);
  EXPECT_EQ(std::string(read.Name, sizeof read.Name), "ABCDEFGHIJKLMNO ");

  // With the planted bytes gone, the second read depends on what the build wrote.
  image::ClearCommData();
  ASSERT_TRUE(Build());
  EXPECT_THAT(Bytes(EntryAt(0) + 11, 17), ElementsAre('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I',
                                                      'J', 'K', 'L', 'M', 'N', 'O', 0, 0));
  ASSERT_TRUE(Read());
  // The last byte is now 0 where the first read left a blank, so a plain byte comparison would see
  // a change.
  EXPECT_EQ(std::string(OwnId(0).Name, sizeof read.Name), std::string("ABCDEFGHIJKLMNO\0", 16));
  // The two fields hold the same text: the change test sees no change.
  EXPECT_TRUE(datafile::RecordEqual(read, OwnId(0),
                                    editionb::StoredFormB<Tone5OwnIdEntry>::Layout().fields));
}

TEST_F(Tone5ImageBTest, AUserToneThatDoesNotFitFailsTheReadAsEditionAsDoes) {
  // User tones are two bytes, low byte first. Tone 3 becomes 0x8000, or 32768, one more than a
  // signed 16-bit field can hold.
  PutBytes(0x24C1000 + 2 * 3, {0x00, 0x80});
  PutBytes(kBitmap, {0x01});
  OwnId(0).Valid = 0;
  T5().EncodeDelay = 9;
  const model::Tone5Data before = T5();

  EXPECT_FALSE(Read());

  EXPECT_FALSE(image::State().readOk);
  EXPECT_EQ(std::memcmp(&before, &T5(), sizeof before), 0);
  // The bitmap marks entry 0 as used, yet it stays free: a failed read leaves the own-ID list
  // alone too.
  EXPECT_EQ(OwnId(0).Valid, 0);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(
      Messages()[0].startsWith(QStringLiteral("Get5ToneFromCommData_Error:3---\r\n24C1020\r\n")));

  // Nothing at all once the flag is clear.
  EXPECT_FALSE(image::Get5ToneFromCommData());
  EXPECT_EQ(Messages().size(), 1);
}

}  // namespace
