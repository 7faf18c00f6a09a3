/*
 * Checks how the 2-tone and DTMF records are turned into bytes of the radio image and back. A
 * typical test fills the shared record behind Set(), builds the image with SetCommDataBy2Tone or
 * SetCommDataByDTMF, and compares bytes at fixed addresses or the list of marked 16-byte blocks.
 * The read tests then change the record or patch the image with PutBytes and read it back, so that
 * a value can be traced to its source. A read works only while State().readOk is set, which the
 * Read() helpers do first.
 */
#include "image/tone2_dtmf_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "image/settings_fixture.h"
#include "image/settings_image.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::FieldText;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using ::testing::Each;
using ::testing::ElementsAre;

class Tone2ImageTest : public imagetest::SettingsTest {
 protected:
  // The base set-up has to run first, as it prepares the record changed here. With all Valid flags
  // at 0, only the entries a test adds can show up in the bitmaps and marked blocks, which are
  // compared exactly.
  void SetUp() override {
    SettingsTest::SetUp();
    for (auto& e : T2().Inf) e.Valid = 0;
    for (auto& e : Set().Tone2Decode) e.Valid = 0;
  }
  static model::Tone2Data& T2() { return Set().Header.Tone2; }
  // Fills encode entry e in place and puts it in use; the reference returned is the shared record
  // itself, not a copy.
  static model::Tone2Entry& Encode(int e, double first, double second, const char16_t* name) {
    model::Tone2Entry& entry = T2().Inf[e];
    entry.Valid = 1;
    entry.FirstTone = first;
    entry.SecondTone = second;
    platform::SetFixedText(entry.ToneShow, name);
    return entry;
  }
  static model::Tone2DecodeData& Decode(int s, double first, double second, uint8_t ack,
                                        const char16_t* name) {
    model::Tone2DecodeData& entry = Set().Tone2Decode[s];
    entry.Valid = 1;
    entry.FirstTone = first;
    entry.SecondTone = second;
    entry.Decode_ACK = ack;
    platform::SetFixedText(entry.ToneShow, name);
    return entry;
  }
  // Sets readOk before the call because Get2ToneFromCommData returns false and changes nothing
  // while it is clear.
  static bool Read() {
    State().readOk = true;
    return Get2ToneFromCommData();
  }
};

// Tones are stored as tenths of a hertz in 16 bits, low byte first: 1000.0 becomes 10000 = 0x2710,
// and 1500.5 becomes 15005 = 0x3A9D. Bytes 4 to 7 of the entry must keep what the image already
// held, hence the pattern put there before the build.
TEST_F(Tone2ImageTest, EncodeEntryLayout) {
  Encode(0, 1000.0, 1500.5, u"AB");
  PutBytes(0x24C1104, {0x11, 0x22, 0x33, 0x44});
  ASSERT_TRUE(SetCommDataBy2Tone());
  EXPECT_THAT(Bytes(0x24C1100, 16), ElementsAre(0x10, 0x27, 0x9D, 0x3A, 0x11, 0x22, 0x33, 0x44,
                                                0x41, 0x42, 0, 0, 0, 0, 0, 0));
}

TEST_F(Tone2ImageTest, BitmapsAndMarks) {
  Encode(0, 300.0, 400.0, u"A");
  Encode(23, 300.0, 400.0, u"B");
  Decode(3, 500.0, 600.0, 1, u"D");
  ASSERT_TRUE(SetCommDataBy2Tone());
  // Entry n has bit n % 8 of byte n / 8: entry 23 gives bit 7 of byte 2, 0x80, and decode entry 3
  // gives bit 3 of byte 0, 0x08.
  EXPECT_THAT(Bytes(0x24C1280, 3), ElementsAre(0x01, 0x00, 0x80));
  EXPECT_THAT(Bytes(0x24C2600, 2), ElementsAre(0x08, 0x00));
  // Block numbers are addresses divided by 16. An encode entry takes one block, so entry 23 is at
  // 0x24C1100 + 23 * 16 = 0x24C1270; a decode entry takes two, so entry 3 starts at 0x24C2460. The
  // bitmaps and the settings add the other blocks.
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()),
              ElementsAre(0x24C110, 0x24C127, 0x24C128, 0x24C129, 0x24C246, 0x24C247, 0x24C260));
  // The nine unused settings bytes are not written.
  EXPECT_THAT(Bytes(0x24C1290, 9), Each(0));
}

TEST_F(Tone2ImageTest, SettingsBytes) {
  T2().Tone1 = 1;
  T2().Tone2 = 2;
  T2().LongTone = 3;
  T2().Interval = 4;
  T2().ResetTime = 5;
  T2().Beep = 6;
  T2().DecodeType = 7;
  ASSERT_TRUE(SetCommDataBy2Tone());
  EXPECT_THAT(Bytes(0x24C1299, 7), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

// A name of 16 characters fills its field completely; the byte after it stays 0, and the read must
// return all 16.
TEST_F(Tone2ImageTest, DecodeEntryWithAFullName) {
  Decode(0, 1000.0, 1000.0, 2, u"ABCDEFGHIJKLMNOP");
  ASSERT_TRUE(SetCommDataBy2Tone());
  EXPECT_EQ(ImageByte(0x24C2404), 2);
  EXPECT_EQ(Bytes(0x24C2405, 16),
            std::vector<uint8_t>(std::begin("ABCDEFGHIJKLMNOP"), std::end("ABCDEFGHIJKLMNOP") - 1));
  EXPECT_EQ(ImageByte(0x24C2415), 0x00);
  ASSERT_TRUE(Read());
  EXPECT_EQ(FieldText(Set().Tone2Decode[0].ToneShow), u"ABCDEFGHIJKLMNOP");
}

TEST_F(Tone2ImageTest, WriteFailures) {
  // The largest tone that fits 16 bits is 6553.5 Hz (65535); 6553.6 Hz would need 65536. The
  // passing case after the loop checks that limit from the other side.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"tone of 6553.6 Hz", [] { Encode(5, 6553.6, 100.0, u""); }},
      {"negative tone", [] { Decode(2, 100.0, -1.0, 0, u""); }},
      {"double-byte name", [] { Encode(1, 100.0, 100.0, u"\u4E2D"); }},
      {"negative Valid", [] { T2().Inf[3].Valid = -1; }},
  };
  for (const auto& [what, change] : cases) {
    Restart();
    // Set to true so that the check below proves the failing write itself clears it.
    State().buildOk = true;
    change();
    EXPECT_FALSE(SetCommDataBy2Tone()) << what;
    EXPECT_FALSE(State().buildOk) << what;
    // The whole list is compared, so a failure must report exactly one message, and none may be
    // left from the case before.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataBy2ToneError")}) << what;
  }
  Restart();
  Encode(5, 6553.5, 0.0, u"");
  EXPECT_TRUE(SetCommDataBy2Tone());
}

TEST_F(Tone2ImageTest, ReadRebuildsTheSettingsAndKeepsClearDecodeEntries) {
  Encode(0, 1000.0, 1500.5, u"AB");
  Decode(0, 321.7, 928.1, 1, u"DEC");
  ASSERT_TRUE(SetCommDataBy2Tone());
  // Whatever has no place in the image comes back as 0, even if the radio
  // holds bytes there.
  PutBytes(0x24C1290, {0x55, 0x55, 0x55});
  // These values are set after the build and are not in the image, so the read has to replace them
  // with 0.
  T2().Decode_FirstTone = 111.1;
  T2().Decode_ACK = 9;
  T2().Inf[4].FirstTone = 777.0;
  // Encode and decode entries differ when their bit is clear: encode entry 4 loses its 777.0,
  // while this decode entry keeps its 888.0 and only gets Valid 0 and its ID.
  model::Tone2DecodeData& clear = Set().Tone2Decode[5];
  clear.FirstTone = 888.0;
  clear.Valid = 1;

  ASSERT_TRUE(Read());
  EXPECT_EQ(T2().Decode_FirstTone, 0.0);
  EXPECT_EQ(T2().Decode_SecondTone, 0.0);
  EXPECT_EQ(T2().Decode_ACK, 0);
  EXPECT_EQ(T2().Inf[4].FirstTone, 0.0);
  EXPECT_EQ(T2().Inf[4].Valid, 0);
  // Encode IDs count from 1, decode IDs from 0, so the last encode entry has ID 24 and decode
  // entry 5 has ID 5.
  EXPECT_EQ(T2().Inf[0].ID, 1);
  EXPECT_EQ(T2().Inf[23].ID, 24);
  EXPECT_DOUBLE_EQ(T2().Inf[0].SecondTone, 1500.5);
  EXPECT_EQ(FieldText(T2().Inf[0].ToneShow), u"AB");
  EXPECT_EQ(Set().Tone2Decode[0].ID, 0);
  EXPECT_DOUBLE_EQ(Set().Tone2Decode[0].FirstTone, 321.7);
  EXPECT_EQ(Set().Tone2Decode[0].Decode_ACK, 1);
  EXPECT_EQ(clear.Valid, 0);
  EXPECT_EQ(clear.ID, 5);
  EXPECT_EQ(clear.FirstTone, 888.0);
}

TEST_F(Tone2ImageTest, ReadDoesNothingWhileReadOkIsClear) {
  Encode(0, 1000.0, 1500.0, u"");
  ASSERT_TRUE(SetCommDataBy2Tone());
  // Differs from the 1000.0 in the image, so a read that went ahead despite the clear flag would
  // show.
  T2().Inf[0].FirstTone = 5.0;
  State().readOk = false;
  EXPECT_FALSE(Get2ToneFromCommData());
  EXPECT_EQ(T2().Inf[0].FirstTone, 5.0);
}

class DtmfImageTest : public imagetest::SettingsTest {
 protected:
  static model::DTMFData& D() { return Set().Header.DTMF; }
  // Stores the text and its length together, since a code carries its own digit count; "12E" gets
  // length 3.
  static void SetCode(model::DTMFCodeEntry& code, const char16_t* digits) {
    platform::SetFixedText(code.Code, digits);
    code.Length = static_cast<int16_t>(QStringView(digits).size());
  }
  static bool Read() {
    State().readOk = true;
    return GetDTMFFromCommData();
  }
};

// Out-of-range settings are replaced without failing the write: a separator becomes 14, a group
// code 0xFF (off), and an answer or delay 0. Each case changes one field and checks one byte, at
// its offset from kDtmfSettings.
TEST_F(DtmfImageTest, SettingsRules) {
  struct Case {
    const char* what;
    std::function<void(model::DTMFData&)> set;
    int offset;
    uint8_t byte;
  };
  const Case cases[] = {
      {"separator outside 10..15", [](model::DTMFData& d) { d.InterCode = 9; }, 0x00, 0x0E},
      {"separator", [](model::DTMFData& d) { d.InterCode = 15; }, 0x00, 0x0F},
      {"group code off", [](model::DTMFData& d) { d.GroupCode = 255; }, 0x01, 0xFF},
      {"group code outside 10..15", [](model::DTMFData& d) { d.GroupCode = 3; }, 0x01, 0xFF},
      {"answer above 2", [](model::DTMFData& d) { d.UncodeAck = 3; }, 0x02, 0x00},
      {"delay above 250", [](model::DTMFData& d) { d.EncodeDelay = 251; }, 0x04, 0x00},
      {"D code", [](model::DTMFData& d) { d.D_Code = 13; }, 0x0D, 0x0D},
  };
  for (const Case& c : cases) {
    Restart();
    c.set(D());
    EXPECT_TRUE(SetCommDataByDTMF()) << c.what;
    EXPECT_EQ(ImageByte(kDtmfSettings + c.offset), c.byte) << c.what;
  }
}

TEST_F(DtmfImageTest, SettingsReadRules) {
  ASSERT_TRUE(SetCommDataByDTMF());
  // The read applies the same limits as the write: 0x10 (16) is no separator and gives 14, answer
  // 3 gives 0, and delay 0xFB (251) gives 0. The values 0x0C and 0x07 are in range and are kept.
  PutBytes(kDtmfSettings, {0x10, 0x0C, 0x03, 0x07, 0xFB});
  ASSERT_TRUE(Read());
  EXPECT_EQ(D().InterCode, 14);
  EXPECT_EQ(D().GroupCode, 12);
  EXPECT_EQ(D().UncodeAck, 0);
  EXPECT_EQ(D().TM, 7);
  EXPECT_EQ(D().EncodeDelay, 0);
  PutBytes(kDtmfSettings + 1, {0xFF});
  ASSERT_TRUE(Read());
  EXPECT_EQ(D().GroupCode, 255);
}

TEST_F(DtmfImageTest, OwnId) {
  platform::SetFixedText(D().ID, u"12");
  ASSERT_TRUE(SetCommDataByDTMF());
  // The ID has three digits, one per byte; the missing third digit is written as 0, so "12" reads
  // back as "120".
  EXPECT_THAT(Bytes(0x24C1086, 3), ElementsAre(0x01, 0x02, 0x00));
  ASSERT_TRUE(Read());
  EXPECT_EQ(QByteArray(D().ID, 3), QByteArray("120"));
  // One byte above 9 spoils the whole ID: the read gives "000", not the digits that were good.
  PutBytes(0x24C1086, {0x01, 0x0A, 0x03});
  ASSERT_TRUE(Read());
  EXPECT_EQ(QByteArray(D().ID, 3), QByteArray("000"));
  platform::SetFixedText(D().ID, u"1*");
  EXPECT_FALSE(SetCommDataByDTMF());
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataByDTMFError")});
}

TEST_F(DtmfImageTest, CodesAndMarks) {
  SetCode(D().EncStart, u"12E");
  SetCode(D().Stun, u"F0");
  SetCode(D().EncInfo[15], u"ABCD");
  ASSERT_TRUE(SetCommDataByDTMF());
  // One byte per digit with its hex value, closed by 0xFF: "12E" is 01 02 0E FF.
  EXPECT_THAT(Bytes(0x24C1090, 4), ElementsAre(0x01, 0x02, 0x0E, 0xFF));
  EXPECT_THAT(Bytes(0x24C10C0, 3), ElementsAre(0x0F, 0x00, 0xFF));
  EXPECT_THAT(Bytes(0x25005F0, 5), ElementsAre(0x0A, 0x0B, 0x0C, 0x0D, 0xFF));
  EXPECT_THAT(Bytes(0x24C108E, 2), ElementsAre(0x00, 0x00));
  // All sixteen memory codes are marked, 0x250050 to 0x25005F, though only the last one was given
  // digits.
  EXPECT_THAT(MarkedBlocks(State().TransferBlockMap.get()),
              ElementsAre(0x24C108, 0x24C109, 0x24C10A, 0x24C10B, 0x24C10C, 0x250050, 0x250051,
                          0x250052, 0x250053, 0x250054, 0x250055, 0x250056, 0x250057, 0x250058,
                          0x250059, 0x25005A, 0x25005B, 0x25005C, 0x25005D, 0x25005E, 0x25005F));

  model::DTMFData before = D();
  // Emptied after the build, so the digits checked below can come only from the image.
  SetCode(D().EncStart, u"");
  SetCode(D().EncInfo[15], u"");
  ASSERT_TRUE(Read());
  EXPECT_EQ(D().EncStart.Length, 3);
  EXPECT_EQ(QByteArray(D().EncStart.Code, 3), QByteArray("12E"));
  EXPECT_EQ(QByteArray(D().EncInfo[15].Code, 4), QByteArray("ABCD"));
  EXPECT_EQ(D().Stun.Length, before.Stun.Length);
  SetCode(D().Kill, u"12X");
  EXPECT_FALSE(SetCommDataByDTMF());
}

TEST_F(DtmfImageTest, SpeedBelongsToTheGeneralSettings) {
  D().Speed = 4;
  ASSERT_TRUE(SetCommDataByDTMF());
  // The DTMF write leaves this byte alone, and the DTMF read below ignores the 9 put there, so
  // Speed stays 4.
  EXPECT_EQ(ImageByte(0x2500023), 0);
  PutBytes(0x2500023, {9});
  ASSERT_TRUE(Read());
  EXPECT_EQ(D().Speed, 4);
}

TEST_F(DtmfImageTest, ValuesAbove255FailUnlessTheRowReplacesThem) {
  D().TM = 256;
  EXPECT_FALSE(SetCommDataByDTMF());
  D().TM = 20;
  D().UncodeAck = -1;  // not above 2, so not replaced
  EXPECT_FALSE(SetCommDataByDTMF());
  // These values do not fit a byte either, but each is outside its own limits and is replaced
  // before the byte check: 300 by 0, -4 by 14 and 1000 by 0. TM has no such replacement, which is
  // why 256 fails.
  D().UncodeAck = 300;
  D().InterCode = -4;
  D().EncodeDelay = 1000;
  EXPECT_TRUE(SetCommDataByDTMF());
}

}  // namespace
}  // namespace image
