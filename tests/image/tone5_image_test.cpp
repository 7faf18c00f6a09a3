/*
 * Checks how the 5-tone record is written to the radio image and read back. Some tests call the
 * functions for a single encode entry or decode code at an address they choose; the others run the
 * whole record through SetCommDataBy5Tone and Get5ToneFromCommData, including bitmap, own ID, user
 * standard and PTT-ID codes. Bytes are often patched between build and read to stand for what a
 * radio may hold. The tests share the record behind Set() and the image, so Restart() separates
 * the cases of a loop that change the whole record.
 */
#include "image/tone5_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "image/settings_fixture.h"
#include "model/settings_records.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::FieldText;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using ::testing::ElementsAre;

class Tone5ImageTest : public imagetest::SettingsTest {
 protected:
  static model::Tone5Data& T5() { return Set().Header.Tone5; }

  // Builds an entry in use from a zeroed one, so fields not given here are 0. It is returned by
  // value and reaches the shared record only when a test assigns it. The count is separate from
  // the text, so tests can make the two disagree.
  static model::Tone5Entry Entry(uint8_t count, uint8_t toneLong, const char16_t* tones,
                                 const char16_t* name) {
    model::Tone5Entry e{};
    e.Valid = 1;
    e.ToneCount = count;
    e.ToneLong = toneLong;
    platform::SetFixedText(e.Tones, tones);
    platform::SetFixedText(e.ToneShow, name);
    return e;
  }

  // Sets readOk first; a failing read clears it again, as the test of the standard word 0x8000
  // shows.
  bool Read() {
    State().readOk = true;
    return Get5ToneFromCommData();
  }
};

TEST_F(Tone5ImageTest, EncodeEntryLayout) {
  const int32_t at = kTone5EncodeBase;
  ASSERT_TRUE(SetCommDataBy5ToneEncode(Entry(5, 70, u"12345", u"AB"), at, true));
  // Byte 2 is the count and byte 3 the tone period (70 = 0x46). Digits follow packed two to a
  // byte, the first in the high half; with five digits the free half of the last byte is filled
  // with E, giving 0x5E.
  EXPECT_THAT(Bytes(at, 7), ElementsAre(0x00, 0x00, 0x05, 0x46, 0x12, 0x34, 0x5E));
  // The name starts at byte 24 and takes seven bytes, padded with blanks; byte 31, the last of the
  // entry, stays 0.
  EXPECT_THAT(Bytes(at + 24, 8), ElementsAre(0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00));

  model::Tone5Entry back{};
  Get5ToneEncodeFromCommData(back, at, true);
  EXPECT_EQ(back.ToneCount, 5);
  EXPECT_EQ(back.ToneLong, 70);
  EXPECT_EQ(FieldText(back.Tones), u"12345");
  // Seven bytes and no end byte: the name comes back with its blanks.
  EXPECT_EQ(FieldText(back.ToneShow), u"AB");
}

TEST_F(Tone5ImageTest, EncodeEntryEdges) {
  const int32_t at = kTone5EncodeBase + 64;
  // An empty name is seven 0 bytes; a tone period out of range is sent as 70.
  ASSERT_TRUE(SetCommDataBy5ToneEncode(Entry(2, 20, u"9", u""), at, true));
  // The count is 2 but the text has one digit, so E stands in for the missing one: 0x9E.
  EXPECT_THAT(Bytes(at + 2, 3), ElementsAre(0x02, 0x46, 0x9E));
  EXPECT_THAT(Bytes(at + 24, 7), ElementsAre(0, 0, 0, 0, 0, 0, 0));

  // Without the name flag the name bytes stay as they were.
  PutBytes(at + 24, {0x55});
  ASSERT_TRUE(SetCommDataBy5ToneEncode(Entry(0, 70, u"", u"XY"), at, false));
  EXPECT_EQ(ImageByte(at + 24), 0x55);

  // Pairs of stored byte and period read: 30 and 100 are kept, while 101 and 0 fall back to 70,
  // the same value the write uses.
  for (const auto& [stored, read] : {std::pair{0x1E, 30}, {0x64, 100}, {0x65, 70}, {0x00, 70}}) {
    PutBytes(at + 3, {static_cast<uint8_t>(stored)});
    model::Tone5Entry e{};
    Get5ToneEncodeFromCommData(e, at, false);
    EXPECT_EQ(e.ToneLong, read) << stored;
  }
}

TEST_F(Tone5ImageTest, EncodeCountBeyondTheLayoutIsCutToIt) {
  // 41 digits do not fit the 20 digit bytes; nothing may reach the name.
  const int32_t at = kTone5EncodeBase + 32;
  // Guards the first name byte. Digits occupy bytes 4 to 23, two in each, so 40 fit; a 41st would
  // land exactly here.
  PutBytes(at + 24, {0x77});
  model::Tone5Entry e = Entry(41, 70, u"1234567890123456789012345678901234567890", u"");
  ASSERT_TRUE(SetCommDataBy5ToneEncode(e, at, false));
  EXPECT_EQ(ImageByte(at + 2), 40);
  // The last digit byte holds digits 39 and 40, "9" and "0".
  EXPECT_EQ(ImageByte(at + 23), 0x90);
  EXPECT_EQ(ImageByte(at + 24), 0x77);

  // A radio holding such a count reads as the write leaves it, so that the
  // data read are written back unchanged.
  for (const uint8_t count : {uint8_t{41}, uint8_t{0xFF}}) {
    // Only the count is changed; the 40 digits of the write above are still in the image and must
    // all come back. Here even 0xFF is cut to 40, unlike the count of a decode code, where it
    // reads as 0.
    PutBytes(at + 2, {count});
    model::Tone5Entry back{};
    Get5ToneEncodeFromCommData(back, at, false);
    EXPECT_EQ(back.ToneCount, 40) << int{count};
    EXPECT_EQ(FieldText(back.Tones), u"1234567890123456789012345678901234567890");
  }
}

TEST_F(Tone5ImageTest, EncodeDigitsMustBeHex) {
  EXPECT_FALSE(SetCommDataBy5ToneEncode(Entry(3, 70, u"12G", u""), kTone5EncodeBase, false));
  EXPECT_FALSE(SetCommDataBy5ToneEncode(Entry(2, 70, u"1*", u""), kTone5EncodeBase, false));
  // Lower-case hex digits are accepted and give the same byte as upper-case ones.
  EXPECT_TRUE(SetCommDataBy5ToneEncode(Entry(2, 70, u"af", u""), kTone5EncodeBase, false));
  EXPECT_EQ(ImageByte(kTone5EncodeBase + 4), 0xAF);
}

TEST_F(Tone5ImageTest, DecodeCodeLayout) {
  model::Tone5InfoCode code{};
  code.CodeType = 2;
  code.UncodeAck = 1;
  code.ToneCount = 4;
  platform::SetFixedText(code.Tones, u"12");
  platform::SetFixedText(code.ToneShow, u"CALL");
  const int32_t at = kTone5DecodeCodes;
  ASSERT_TRUE(SetCommDataBy5ToneDecode(code, at));
  // A decode code is laid out differently from an encode entry: type, answer and count come first,
  // then one digit per byte. The count of 4 exceeds the two digits given, so two bytes of 0x0E
  // fill it up and read back as "EE".
  EXPECT_THAT(Bytes(at, 7), ElementsAre(0x02, 0x01, 0x04, 0x01, 0x02, 0x0E, 0x0E));
  EXPECT_THAT(Bytes(at + 16, 7), ElementsAre('C', 'A', 'L', 'L', 0x20, 0x20, 0x20));

  model::Tone5InfoCode back{};
  Get5ToneDecodeFromCommData(back, at);
  EXPECT_EQ(FieldText(back.Tones), u"12EE");
  EXPECT_EQ(FieldText(back.ToneShow), u"CALL");
}

TEST_F(Tone5ImageTest, DecodeCodeOfErasedBytesReadsEmpty) {
  const int32_t at = kTone5DecodeCodes + 32;
  // Covers the whole 32-byte code, so type, answer, count, digits and name all hold 0xFF.
  std::memset(CommData() + at, 0xFF, 32);
  model::Tone5InfoCode code{};
  // Old digits in the target must be removed by the read, not left standing behind a count of 0.
  platform::SetFixedText(code.Tones, u"999");
  Get5ToneDecodeFromCommData(code, at);
  EXPECT_EQ(code.CodeType, 0);
  EXPECT_EQ(code.UncodeAck, 0);
  // A count of 0xFF means nothing was stored and gives 0; a large count such as 0xFE is cut to 13
  // instead.
  EXPECT_EQ(code.ToneCount, 0);
  EXPECT_EQ(FieldText(code.Tones), u"");
  EXPECT_EQ(FieldText(code.ToneShow), u"");
}

// A name that ends in a double-byte character cut short (its lead byte, as a
// radio may hold it) writes without it and without the blanks before it, so
// that the name read back writes the same bytes.
TEST_F(Tone5ImageTest, ANameEndingInACutCharacterWritesAsItReadsBack) {
  const struct {
    const char* name;
    std::vector<uint8_t> written;
  } cases[] = {
      {"\x98", {0, 0, 0, 0, 0, 0, 0}},
      {" \x98", {0, 0, 0, 0, 0, 0, 0}},
      {"A \x98", {'A', ' ', ' ', ' ', ' ', ' ', ' '}},
  };
  const int32_t at = kTone5DecodeCodes;
  for (const auto& c : cases) {
    model::Tone5InfoCode code{};
    // Blanks fill the field and the copy below leaves out the end byte, so the name is followed by
    // blanks, not by a 0. This is how a name padded by the radio looks.
    std::memset(code.ToneShow, ' ', sizeof code.ToneShow);
    std::memcpy(code.ToneShow, c.name, std::strlen(c.name));
    ASSERT_TRUE(SetCommDataBy5ToneDecode(code, at)) << c.name;
    EXPECT_EQ(Bytes(at + 16, 7), c.written) << c.name;
    model::Tone5InfoCode back{};
    Get5ToneDecodeFromCommData(back, at);
    // Writes what was just read; the same seven bytes must result, or a read followed by a write
    // would change the radio's data.
    ASSERT_TRUE(SetCommDataBy5ToneDecode(back, at)) << c.name;
    EXPECT_EQ(Bytes(at + 16, 7), c.written) << c.name;
  }
}

TEST_F(Tone5ImageTest, DecodeCountBeyondTheLayoutIsCutToIt) {
  model::Tone5InfoCode code{};
  code.ToneCount = 20;
  const int32_t at = kTone5DecodeCodes + 64;
  ASSERT_TRUE(SetCommDataBy5ToneDecode(code, at));
  // Digits take bytes 3 to 15, one each, which leaves room for 13. As no digits were given, all of
  // them are the fill value 0x0E.
  EXPECT_EQ(ImageByte(at + 2), 13);
  EXPECT_EQ(ImageByte(at + 15), 0x0E);
  // The name follows at offset 16: an empty one is 0 bytes, not digits.
  EXPECT_EQ(ImageByte(at + 16), 0x00);

  // Read back, and from a radio holding such a count: cut to the layout too.
  for (const uint8_t count : {uint8_t{20}, uint8_t{0xFE}}) {
    PutBytes(at + 2, {count});
    model::Tone5InfoCode back{};
    Get5ToneDecodeFromCommData(back, at);
    EXPECT_EQ(back.ToneCount, 13) << int{count};
    EXPECT_EQ(FieldText(back.Tones), u"EEEEEEEEEEEEE");
  }
}

TEST_F(Tone5ImageTest, OwnId) {
  struct Case {
    const char16_t* id;
    uint8_t count;
    bool ok;
    std::vector<uint8_t> bytes;
  };
  // The own ID takes decimal digits only, one per byte, and the count decides how many are used:
  // with a count of 0 the "99" is ignored and seven 0 bytes are written. "1A3" fails, although A
  // is a valid digit in the encode codes.
  const Case cases[] = {
      {u"123", 3, true, {1, 2, 3, 0, 0, 0, 0}},
      {u"12", 3, true, {1, 2, 0, 0, 0, 0, 0}},  // one "0" is added
      {u"12", 4, false, {}},                    // only one
      {u"1A3", 3, false, {}},
      {u"1234567", 7, true, {1, 2, 3, 4, 5, 6, 7}},
      {u"99", 0, true, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Restart();
    platform::SetFixedText(T5().UncodeTones2, c.id);
    T5().UncodeToneCount = c.count;
    EXPECT_EQ(SetCommDataBy5Tone(), c.ok) << c.count;
    // No bytes are compared for a failed write.
    if (c.ok) {
      EXPECT_EQ(Bytes(0x24C1025, 7), c.bytes) << c.count;
    }
  }
}

TEST_F(Tone5ImageTest, OwnIdReadsDecimalTextOfEachByte) {
  ASSERT_TRUE(SetCommDataBy5Tone());
  PutBytes(0x24C1023, {3});
  PutBytes(0x24C1025, {1, 2, 0});
  ASSERT_TRUE(Read());
  EXPECT_EQ(FieldText(T5().UncodeTones2), u"120");
  PutBytes(0x24C1023, {2});
  // Each byte is turned into decimal text and appended, so 12 and 3 give "12" + "3" = "123": three
  // characters from a count of 2. The 0 left in the third byte is beyond the count and is not
  // read.
  PutBytes(0x24C1025, {12, 3});
  ASSERT_TRUE(Read());
  EXPECT_EQ(FieldText(T5().UncodeTones2), u"123");
}

TEST_F(Tone5ImageTest, UserStandardWords) {
  T5().DefineTS[0] = 24000;
  ASSERT_TRUE(SetCommDataBy5Tone());
  // 24000 is 0x5DC0, stored low byte first.
  EXPECT_THAT(Bytes(0x24C1000, 2), ElementsAre(0xC0, 0x5D));
  T5().DefineTS[5] = -1;
  EXPECT_FALSE(SetCommDataBy5Tone());
  EXPECT_EQ(Messages().back(), QStringLiteral("SetCommDataBy5ToneError"));
}

TEST_F(Tone5ImageTest, AStandardWordOfHighByte0x80FailsTheReadAndKeepsTheRecord) {
  ASSERT_TRUE(SetCommDataBy5Tone());
  PutBytes(0x24C1024, {90});  // a change the failed read must not keep
  // Word 3 lies at 0x24C1000 + 2 * 3 = 0x24C1006 and becomes 0x8000.
  PutBytes(0x24C1000 + 2 * 3, {0x00, 0x80});
  const model::Tone5Data before = T5();
  EXPECT_FALSE(Read());
  EXPECT_FALSE(State().readOk);
  // Compares the whole record byte for byte: the 90 put into the settings above must not have
  // reached it, so a failed read leaves no half-changed record.
  EXPECT_EQ(std::memcmp(&before, &T5(), sizeof before), 0);
  ASSERT_EQ(Messages().size(), 1);
  // The message carries hex dumps of several image ranges; the second is the two bytes of the
  // failing word, at the address worked out above.
  const QString expected = QStringLiteral("Get5ToneFromCommData_Error:3---\r\n24C1020\r\n") +
                           DumpCommDataHex(0x24C1020, 32) + QStringLiteral("\r\n24C1006\r\n") +
                           DumpCommDataHex(0x24C1006, 2) + QStringLiteral("\r\n24C1040\r\n") +
                           DumpCommDataHex(0x24C1040, 64) + QStringLiteral("\r\n24C0D00\r\n") +
                           DumpCommDataHex(0x24C0D60, 32) + QStringLiteral("\r\n24C0060\r\n") +
                           DumpCommDataHex(0x24C0060, 32);
  EXPECT_EQ(Messages()[0], expected);
}

TEST_F(Tone5ImageTest, SettingsBlock) {
  // The values differ from field to field, so two fields swapped in the image would be noticed.
  T5().Spare0 = 1;
  T5().UncodeAck = 2;
  T5().UncodeToneSet = 3;
  T5().UncodeToneLong = 4;
  T5().EndTM = 5;
  T5().LockOutTM = 6;
  T5().UncodeResetTime = 7;
  T5().FirstDelay = 8;
  T5().Beep = 9;
  T5().ANI_InterChar = 10;
  T5().StopTimeCode = 11;
  T5().StopTime = 12;
  T5().DecodeTime = 13;
  T5().FirstDelayAfterStop = 14;
  T5().EncodeDelay = 15;
  T5().UncodeToneCount = 0;
  ASSERT_TRUE(SetCommDataBy5Tone());
  // The fourth byte is the own-ID digit count, 0 here. The seven own-ID bytes at 0x24C1025 to
  // 0x24C102B separate this range from the next one.
  EXPECT_THAT(Bytes(0x24C1020, 5), ElementsAre(1, 2, 3, 0, 4));
  EXPECT_THAT(Bytes(0x24C102C, 11), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
  T5().StopTime = 256;
  EXPECT_FALSE(SetCommDataBy5Tone());
}

TEST_F(Tone5ImageTest, EncodeListBitmapAndMarks) {
  for (auto& e : T5().Info) e.Valid = 0;
  T5().Info[0] = Entry(5, 70, u"12345", u"A");
  T5().Info[9] = Entry(3, 70, u"777", u"B");
  ASSERT_TRUE(SetCommDataBy5Tone());
  // Entry 0 is bit 0 of the first byte, entry 9 is bit 1 of the second.
  EXPECT_THAT(Bytes(0x24C0C80, 2), ElementsAre(0x01, 0x02));
  // An encode entry spans two 16-byte blocks and is marked only when in use: entry 0 gives
  // 0x24C000 and 0x24C001, and entry 9, 9 * 32 = 0x120 bytes further on, gives 0x24C012 and
  // 0x24C013. The decode codes and the settings blocks are marked whatever they hold.
  std::vector<int32_t> expected = {0x24C000, 0x24C001, 0x24C012, 0x24C013, 0x24C0C8};
  for (int32_t b = 0x24C0D0; b <= 0x24C0EF; ++b) expected.push_back(b);
  for (int32_t b = 0x24C100; b <= 0x24C107; ++b) expected.push_back(b);
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
  // An entry not in use is not written.
  EXPECT_THAT(Bytes(kTone5EncodeBase + 32, 32), ::testing::Each(0));
}

TEST_F(Tone5ImageTest, ReadTakesEntriesByTheirBits) {
  for (auto& e : T5().Info) e.Valid = 0;
  T5().Info[7] = Entry(4, 50, u"0A0B", u"SEVEN");
  ASSERT_TRUE(SetCommDataBy5Tone());
  // A bitmap byte 0xFF puts all eight of its entries in use.
  PutBytes(0x24C0C80, {0xFF});
  // Entry 8 belongs to the next bitmap byte, which is still 0. It is put in use after the build so
  // that the read has a flag to clear.
  platform::SetFixedText(T5().Info[8].Tones, u"KEEP");
  T5().Info[8].Valid = 1;
  ASSERT_TRUE(Read());
  for (int n = 0; n < 8; ++n) EXPECT_EQ(T5().Info[n].Valid, 1) << n;
  EXPECT_EQ(T5().Info[8].Valid, 0);
  // An entry whose bit is clear keeps its other fields.
  EXPECT_EQ(FieldText(T5().Info[8].Tones), u"KEEP");
  EXPECT_EQ(FieldText(T5().Info[7].Tones), u"0A0B");
  EXPECT_EQ(FieldText(T5().Info[7].ToneShow), u"SEVEN");
  EXPECT_EQ(T5().Info[7].ToneLong, 50);
}

TEST_F(Tone5ImageTest, PttIdCodesAreWrittenWithoutNames) {
  // Both codes get a name on purpose; the checks at byte 24 of each show that it does not reach
  // the image.
  T5().InfoStart = Entry(0, 70, u"", u"NAME");
  T5().InfoEnd = Entry(2, 70, u"12", u"NAME");
  ASSERT_TRUE(SetCommDataBy5Tone());
  EXPECT_THAT(Bytes(0x24C1040, 5), ElementsAre(0x00, 0x00, 0x00, 0x46, 0x00));
  EXPECT_THAT(Bytes(0x24C1060, 5), ElementsAre(0x00, 0x00, 0x02, 0x46, 0x12));
  EXPECT_EQ(ImageByte(0x24C1040 + 24), 0);
  EXPECT_EQ(ImageByte(0x24C1060 + 24), 0);
}

TEST_F(Tone5ImageTest, WriteFailures) {
  const std::pair<const char*, std::function<void(model::Tone5Data&)>> cases[] = {
      {"16-bit value above 255", [](model::Tone5Data& t) { t.FirstDelay = 300; }},
      {"negative Valid", [](model::Tone5Data& t) { t.Info[4].Valid = -1; }},
      {"double-byte name", [](model::Tone5Data& t) { t.Info[2] = Entry(1, 70, u"1", u"\u4E2D"); }},
      {"double-byte decode name",
       [](model::Tone5Data& t) { platform::SetFixedText(t.InfoCode[15].ToneShow, u"\u4E2D"); }},
      {"non-hex PTT-ID digit",
       [](model::Tone5Data& t) {
         // The count must cover the digit, so that "#" is one of the digits to be written.
         t.InfoEnd.ToneCount = 1;
         platform::SetFixedText(t.InfoEnd.Tones, u"#");
       }},
  };
  // buildOk starts as true in each case, so finding it false shows that this write cleared it.
  for (const auto& [what, change] : cases) {
    Restart();
    State().buildOk = true;
    change(T5());
    EXPECT_FALSE(SetCommDataBy5Tone()) << what;
    EXPECT_FALSE(State().buildOk) << what;
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataBy5ToneError")}) << what;
  }
}

TEST_F(Tone5ImageTest, RoundTripOfTheNewDataRecord) {
  T5().Info[0] = Entry(5, 70, u"12345", u"ONE");
  T5().Info[99] = Entry(8, 100, u"ABCDEF01", u"LAST");
  T5().InfoCode[3].ToneCount = 3;
  platform::SetFixedText(T5().InfoCode[3].Tones, u"5A5");
  // The largest 16-bit signed value, 0x7FFF, has high byte 0x7F, just below the 0x80 that makes a
  // read fail.
  T5().DefineTS[15] = 32767;
  // A copy by value, so it keeps the record as written while the shared one is changed below.
  const model::Tone5Data before = T5();
  ASSERT_TRUE(SetCommDataBy5Tone());
  model::Init5ToneData();
  // With all flags cleared after the build, an entry that is in use at the end got its flag from
  // the bitmap.
  for (auto& e : T5().Info) e.Valid = 0;
  ASSERT_TRUE(Read());
  EXPECT_EQ(FieldText(T5().Info[99].Tones), u"ABCDEF01");
  EXPECT_EQ(FieldText(T5().Info[99].ToneShow), u"LAST");
  EXPECT_EQ(T5().Info[99].ToneLong, 100);
  EXPECT_EQ(FieldText(T5().InfoCode[3].Tones), u"5A5");
  EXPECT_EQ(T5().DefineTS, before.DefineTS);
  EXPECT_EQ(FieldText(T5().UncodeTones2), FieldText(before.UncodeTones2));
  // One bit per entry cannot keep the exact value of Valid, so a positive value comes back as 1.
  for (int n = 0; n < 100; ++n)
    EXPECT_EQ(T5().Info[n].Valid, before.Info[n].Valid > 0 ? 1 : 0) << n;
}

}  // namespace
}  // namespace image
