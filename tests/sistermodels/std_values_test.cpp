/*
 * Fixes how numbers and texts are written to and read from the standard data. Numbers become text
 * with a given count of significant digits and are read back by form, where the form decides
 * rounding and range and a refused text gives no value. A further test holds the byte parser to
 * the results of the QString parser, so both accept and refuse the same texts. The last one covers
 * texts padded or cut to a fixed width.
 */
#include "sistermodels/std_values.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string>

#include "platform/numbers.h"

namespace {

using sistermodels::ReadStdInteger;
using sistermodels::ReadStdReal;
using sistermodels::ReadStdText;
using sistermodels::StdForm;
using sistermodels::StdIntegerText;
using sistermodels::StdNumberText;

// Doubles use 15 digits and floats 7. A float widened to double carries digits beyond its own
// precision, and 7 digits keep these out: 436.1234 stays 436.1234. Trailing zeros are dropped, a
// number too long for the digits takes an exponent of at least two places, and NaN or infinity is
// written as 0.
TEST(StdValues, NumberTextOfReals) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } const cases[] = {
      {438.5, 15, "438.5"},
      {0.0, 15, "0"},
      {-1.0, 15, "-1"},
      {145.525, 15, "145.525"},
      {136.0, 15, "136"},
      {0.6, 15, "0.6"},
      {438.12345, 15, "438.12345"},
      {123456789012345.0, 15, "123456789012345"},
      {1e20, 15, "1E+20"},
      {-1.5e-7, 15, "-1.5E-07"},
      {1.0 / 3.0, 15, "0.333333333333333"},
      {145.5f, 7, "145.5"},
      {static_cast<float>(436.1234), 7, "436.1234"},
      {std::nan(""), 15, "0"},
      {INFINITY, 7, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(StdNumberText(c.value, c.digits), c.text) << c.text;
  EXPECT_EQ(StdIntegerText(-32768), "-32768");
  EXPECT_EQ(StdIntegerText(2147483647), "2147483647");
}

// Rounding comes before the range check. 255.5 lies halfway and goes to the even 256, which a Byte
// cannot hold, so it is refused, while -0.5 goes to 0 and is accepted.
TEST(StdValues, WholeNumberFormsRoundHalvesToEvenAndKeepTheirRange) {
  struct Case {
    const char* text;
    StdForm form;
    // No value means the text is refused; out-of-range numbers are not clamped to the nearest
    // limit.
    std::optional<int64_t> value;
  } const cases[] = {
      {"2.5", StdForm::Int16, 2},
      {"3.5", StdForm::Int16, 4},
      {"-2.5", StdForm::Int16, -2},
      {" 17 ", StdForm::Byte, 17},
      {"+5", StdForm::Byte, 5},
      {"1E2", StdForm::Byte, 100},
      {"255", StdForm::Byte, 255},
      {"255.5", StdForm::Byte, std::nullopt},  // rounds to 256
      {"256", StdForm::Byte, std::nullopt},
      {"-1", StdForm::Byte, std::nullopt},
      {"-0.5", StdForm::Byte, 0},
      {"32767", StdForm::Int16, 32767},
      {"-32768", StdForm::Int16, -32768},
      {"40000", StdForm::Int16, std::nullopt},
      {"-32769", StdForm::Int16, std::nullopt},
      {"2147483647", StdForm::Int32, 2147483647},
      {"-2147483648", StdForm::Index, -2147483648LL},
      {"2147483648", StdForm::Int32, std::nullopt},
      {"1E300", StdForm::Int32, std::nullopt},
      {"", StdForm::Int16, std::nullopt},
      {"   ", StdForm::Int32, std::nullopt},
      {"abc", StdForm::Byte, std::nullopt},
      {"12abc", StdForm::Int16, std::nullopt},
      {"&H10", StdForm::Int16, std::nullopt},
      {"1D2", StdForm::Int16, std::nullopt},
      {"1,000", StdForm::Int32, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadStdInteger(c.text, c.form), c.value) << c.text;
}

TEST(StdValues, RealForms) {
  // The default digit count applies here, as the second argument is left out.
  EXPECT_EQ(ReadStdReal(StdNumberText(438.5), StdForm::Double), 438.5);
  EXPECT_EQ(ReadStdReal("1", StdForm::Double), 1.0);
  EXPECT_EQ(ReadStdReal("-1.5E-07", StdForm::Double), -1.5e-7);
  // A Single is rounded to float precision first, so the expected value is the float widened to
  // double and not 145.525 as a double.
  EXPECT_EQ(ReadStdReal("145.525", StdForm::Single), static_cast<double>(145.525f));
  EXPECT_EQ(ReadStdReal("1E300", StdForm::Double), 1e300);
  EXPECT_EQ(ReadStdReal("1E300", StdForm::Single), std::nullopt);  // beyond a Single
  EXPECT_EQ(ReadStdReal("1E400", StdForm::Double), std::nullopt);
  EXPECT_EQ(ReadStdReal("", StdForm::Double), std::nullopt);
  EXPECT_EQ(ReadStdReal("MHz", StdForm::Double), std::nullopt);
  // Every 15-digit real comes back as it was written.
  for (const double v : {438.12345, 0.1, 1.0 / 7.0 * 1000, 999999999.99999, 1.25e-12})
    EXPECT_EQ(ReadStdReal(StdNumberText(v), StdForm::Double), std::stod(StdNumberText(v)));
}

// The byte reader of numbers keeps the one rule of the text reader.
TEST(StdValues, ByteNumbersReadAsTheTextReaderReadsThem) {
  // The list mixes plain numbers, blanks around them, missing digits, exponents beyond the range
  // of a double and digits outside ASCII. No expected results are given: only agreement of the two
  // parsers is tested.
  const char* const texts[] = {"0",
                               "-0",
                               "  12  ",
                               "\t-7",
                               "+.5",
                               "5.",
                               "1e3",
                               "1E-3",
                               "1.5E+2",
                               "007",
                               "123456789012345678",
                               "1e400",
                               "-1e400",
                               "1e-400",
                               ".",
                               "e5",
                               "1e",
                               "1 2",
                               "--1",
                               "+",
                               "0x10",
                               "1.2.3",
                               "١٢"};
  for (const char* t : texts) {
    const std::optional<double> bytes = platform::ParseNumber(std::string_view(t));
    const std::optional<double> text = platform::ParseNumber(QString::fromUtf8(t));
    // Has to stop the test on a mismatch, because the values below are read from both results.
    ASSERT_EQ(bytes.has_value(), text.has_value()) << t;
    // Both refused the text, which counts as agreement.
    if (!bytes) continue;
    EXPECT_EQ(*bytes, *text) << t;
    // Zero and minus zero compare equal, so the sign is checked apart; it matters for "-0".
    EXPECT_EQ(std::signbit(*bytes), std::signbit(*text)) << t;
  }
}

// Width counts bytes, not characters. With width 3, "A" and a two-byte character fill the field
// exactly, while "AB" leaves one byte, too few for that character, which becomes a blank.
TEST(StdValues, FixedTexts) {
  struct Case {
    std::string value;
    size_t width;
    std::string field;
  } const cases[] = {
      {"ABCDEFGHIJKLMNOPQRST", 16, "ABCDEFGHIJKLMNOP"},
      {"ABC", 16, "ABC             "},
      {"", 3, "   "},
      {" A", 3, " A "},
      // A double-byte character that does not fit whole is left out.
      {"AB\xD6\xD0", 3, "AB "},
      {"A\xD6\xD0", 3, "A\xD6\xD0"},
  };
  for (const Case& c : cases) {
    // Filled with a byte that no expected text contains, so a position ReadStdText leaves
    // unwritten makes the comparison fail.
    std::string field(c.width, '\x01');
    ReadStdText(c.value, field.data(), c.width);
    EXPECT_EQ(field, c.field) << c.value;
  }
}

}  // namespace
