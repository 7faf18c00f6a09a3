// Index conversions, fixed-width hex texts, DTMF display characters, the
// 5-tone repeat rule and the small number texts.
#include "model/conversions.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

// One-based indices use 0 for none, while the stored zero-based byte uses 255. Anything outside 1
// to the limit becomes none instead of wrapping.
TEST(IndexConversions, NoneAndLimits) {
  struct Case {
    int16_t index;
    int limit;
    uint8_t byte;
  };
  // Indices 256 and 257 lie within the limit of 300, yet give 255: less one they would be 255, the
  // mark for none, and 256, which no byte holds.
  const Case toByte[] = {{1, 250, 0},    {250, 250, 249}, {0, 250, 255},  {251, 250, 255},
                         {-3, 250, 255}, {256, 300, 255}, {257, 300, 255}};
  for (const Case& c : toByte) EXPECT_EQ(IndexToByte(c.index, c.limit), c.byte) << c.index;

  EXPECT_EQ(ByteToIndex(0, 249), 1);
  EXPECT_EQ(ByteToIndex(249, 249), 250);
  EXPECT_EQ(ByteToIndex(255, 249), 0);
  // The second argument is the highest byte accepted, so 255 means none under a maximum of 249 but
  // is an ordinary value, index 256, under 255.
  EXPECT_EQ(ByteToIndex(255, 255), 256);

  EXPECT_EQ(ValueToIndex(0, 10), 1);
  EXPECT_EQ(ValueToIndex(-1, 10), 0);
  EXPECT_EQ(ValueToIndex(11, 10), 0);
  EXPECT_EQ(ZeroBasedToOneBased(10, 10), 11);
  EXPECT_EQ(ZeroBasedToOneBased(11, 10), 0);
  EXPECT_EQ(ZeroBasedToOneBased(-1, 10), 0);

  // The count comes first. A position at or past it falls back to count - 1, so 5 and 70 both give
  // 4 of 5, while a count of 0 leaves 99 as it is.
  EXPECT_EQ(ClampToCount(0, 99), 99);
  EXPECT_EQ(ClampToCount(5, 4), 4);
  EXPECT_EQ(ClampToCount(5, 5), 4);
  EXPECT_EQ(ClampToCount(5, 70), 4);
}

TEST(HexTexts, PaddingCuttingAndNegatives) {
  struct Case {
    int32_t value;
    int width;
    const char* text;
  };
  // The width both pads and cuts, keeping the low digits: 0x12345 at width 4 loses its leading 1.
  // A negative value is written as its 32-bit pattern, so width 10 puts zeros, not more Fs, before
  // it.
  const Case cases[] = {{255, 4, "00FF"},       {0x12345, 4, "2345"}, {-1, 4, "FFFF"},
                        {-1, 10, "00FFFFFFFF"}, {0, 1, "0"},          {0xABC, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(HexPadLong(c.value, c.width), c.text) << c.value;
  EXPECT_EQ(HexPadDouble(254.5, 2), "FE");  // halves to even
  EXPECT_EQ(HexPadDouble(255.5, 4), "0100");
  EXPECT_EQ(HexPadDouble(1e12, 8), "7FFFFFFF");  // beyond 32 bits: the range's end
  EXPECT_EQ(ByteToHex2(10), "0A");
  EXPECT_EQ(ByteToHex2(255), "FF");
}

TEST(OctTexts, PaddingAndCutting) {
  struct Case {
    int32_t value;
    int width;
    const char* text;
  };
  // 19 is 2 * 8 + 3, hence 023. 4095 is 7777 in octal and loses its top digit at width 3.
  const Case cases[] = {{19, 3, "023"}, {4095, 3, "777"}, {0, 3, "000"}, {531 & 511, 3, "023"},
                        {8, 1, "0"},    {-1, 3, "777"},   {7, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(OctPadLong(c.value, c.width), c.text) << c.value;
}

TEST(DtmfDisplay, StarAndHashAreStoredAsEAndF) {
  EXPECT_EQ(DtmfCodeToDisplay("12E4F"), "12*4#");
  EXPECT_EQ(DtmfDisplayToCode("*#0A"), "EF0A");
  EXPECT_EQ(DtmfDisplayToCode(DtmfCodeToDisplay("ABCDEF")), "ABCDEF");
}

TEST(EncodeToneRepeat, RepeatedDigitsBecomeE) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A digit is compared with the character written before it, not the one read, so in 111 the
  // third 1 meets an E and stays a 1.
  const Case cases[] = {
      {"", ""},
      {"1", "1"},
      {"112", "1E2"},
      {"111", "1E1"},  // the third 1 follows the E
      {"1223", "12E3"},
      {"E1234566", "E123456E"},    // position 8 is still encoded
      {"E12345677", "E12345677"},  // position 9 is copied
      {"E123456778", "E123456778"},
      {"F12345677", "F1234567E"},  // only codes that begin with E1 keep their tail
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeToneRepeatCore(c.in), c.out) << c.in;
  EXPECT_EQ(EncodeToneRepeat("112", "ignored"), "1E2");
}

TEST(NumberTexts, IdsIntegersAndFileNames) {
  EXPECT_EQ(LongToTextOrEmpty(-1), "");
  EXPECT_EQ(LongToTextOrEmpty(0), "0");
  EXPECT_EQ(LongToTextOrEmpty(1234567), "1234567");

  struct BadId {
    const char* text;
    bool bad;
  };
  // Eight digits are the most accepted. 1D2 is bad although some number parsers read D as an
  // exponent, and a leading blank does no harm.
  const BadId ids[] = {{"12345678", false}, {"123456789", true}, {"12a", true},
                       {"", true},          {"1D2", true},       {" 42", false}};
  for (const BadId& c : ids) EXPECT_EQ(IsBadIdText(c.text), c.bad) << c.text;

  EXPECT_EQ(ParseIntOrDefault("42", 7), 42);
  EXPECT_EQ(ParseIntOrDefault(" -3 ", 7), -3);
  EXPECT_EQ(ParseIntOrDefault("2.5", 7), 2);  // halves to even
  EXPECT_EQ(ParseIntOrDefault("", 7), 7);
  EXPECT_EQ(ParseIntOrDefault("abc", 7), 7);
  EXPECT_EQ(ParseIntOrDefault("&H10", 7), 7);
  EXPECT_EQ(ParseIntOrDefault("99999999999", 7), 7);  // does not fit 32 bits

  EXPECT_EQ(FileNameOfPath("C:\\data\\radio.rdt"), "radio.rdt");
  EXPECT_EQ(FileNameOfPath("/home/me/radio.rdt"), "radio.rdt");
  EXPECT_EQ(FileNameOfPath("radio.rdt"), "radio.rdt");
  EXPECT_EQ(FileNameOfPath("C:\\data\\"), "");
}

}  // namespace
