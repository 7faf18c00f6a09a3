// The import checks' own reading of value texts: the rules the checks judge
// the import by, so a fault here would excuse the same fault in the import.
#include "fuzz/files/value_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using fuzz::valuetexts::FitText;
using fuzz::valuetexts::NumberText;
using fuzz::valuetexts::ReadReal;
using fuzz::valuetexts::ReadWhole;

TEST(ValueTexts, WholeNumbersRoundHalfToEvenWithinTheirRange) {
  struct Case {
    const char* text;
    int64_t low;
    int64_t high;
    std::optional<int64_t> value;
  };
  const Case cases[] = {
      {"2.5", -32768, 32767, 2},
      {"3.5", -32768, 32767, 4},
      {"-2.5", -32768, 32767, -2},
      {"-3.5", -32768, 32767, -4},
      {"2.5000001", -32768, 32767, 3},
      {"0.49999999", 0, 255, 0},
      {" +7 ", 0, 255, 7},
      {"1E2", 0, 255, 100},
      {"1.", 0, 255, 1},
      {".5", 0, 255, 0},
      // The range holds for the rounded value.
      {"255", 0, 255, 255},
      {"255.5", 0, 255, std::nullopt},
      {"-0.5", 0, 255, 0},
      {"-0.6", 0, 255, std::nullopt},
      {"32766.5", -32768, 32767, 32766},
      {"32767.5", -32768, 32767, std::nullopt},
      {"-32768", -32768, 32767, -32768},
      {"-32769", -32768, 32767, std::nullopt},
      {"2147483647", -2147483648LL, 2147483647, 2147483647},
      {"2147483648", -2147483648LL, 2147483647, std::nullopt},
      {"1E300", -2147483648LL, 2147483647, std::nullopt},
      // Not numbers.
      {"", 0, 255, std::nullopt},
      {" ", 0, 255, std::nullopt},
      {".", 0, 255, std::nullopt},
      {"1e", 0, 255, std::nullopt},
      {"1D2", 0, 255, std::nullopt},
      {"&H10", 0, 255, std::nullopt},
      {"0x10", 0, 255, std::nullopt},
      {"1,000", -32768, 32767, std::nullopt},
      {"- 1", -32768, 32767, std::nullopt},
      {"inf", 0, 255, std::nullopt},
      {"1E400", 0, 255, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadWhole(c.text, c.low, c.high), c.value) << c.text;
}

TEST(ValueTexts, RealsKeepTheirFormsPrecisionAndRange) {
  EXPECT_EQ(ReadReal("145.52499", false), 145.52499);
  EXPECT_EQ(ReadReal("145.52499", true), static_cast<double>(145.52499f));
  EXPECT_EQ(ReadReal("1E300", false), 1e300);
  EXPECT_EQ(ReadReal("1E300", true), std::nullopt);
  EXPECT_EQ(ReadReal("1E400", false), std::nullopt);
  EXPECT_EQ(ReadReal("MHz", false), std::nullopt);
  // Compared at the digits the tree carries.
  EXPECT_EQ(NumberText(0.1 + 0.2, 15), "0.3");
  EXPECT_EQ(NumberText(static_cast<float>(145.525), 7), "145.525");
}

TEST(ValueTexts, TextsKeepWholeDoubleByteCharacters) {
  struct Case {
    std::string value;
    size_t width;
    std::string field;
  };
  const Case cases[] = {
      {"ABCDE", 4, "ABCD"},
      {"AB", 4, "AB  "},
      {"AB\xB0\xA1", 4, "AB\xB0\xA1"},
      // A double-byte character across the width is left out whole.
      {"ABC\xB0\xA1", 4, "ABC "},
      {"\xB0\xA1\xB0\xA1\xB0\xA1", 5, "\xB0\xA1\xB0\xA1 "},
      // A lead byte with no trail byte after it is a character of its own.
      {"ABC\x81", 4, "ABC\x81"},
      {"AB\x81\x7F", 3, "AB\x81"},
      {"AB\x81 ", 3, "AB\x81"},
      // 0x80 and 0xFF lead nothing; 0x40 and 0xFE trail.
      {"AB\x80\x41", 3, "AB\x80"},
      {"AB\xFF\x41", 3, "AB\xFF"},
      {"AB\xFE\x40", 3, "AB "},
      {"AB\x81\xFE", 3, "AB "},
  };
  for (const Case& c : cases) EXPECT_EQ(FitText(c.value, c.width), c.field) << c.value;
}

}  // namespace
