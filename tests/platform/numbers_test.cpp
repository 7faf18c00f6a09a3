/*
 * Tests the conversions between numbers and text, and rounding to integers. Each test runs a table
 * of inputs with their expected results through one group of functions. The two kinds of rounding
 * differ on purpose: RoundHalfEven takes a tie to the even neighbour, while FormatNumber takes it
 * away from zero.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace {

struct NumericCase {
  const char* text;
  // When false, value is not compared, since ParseNumber must then return nothing.
  bool numeric;
  double value;
};

TEST(Numbers, ReadsTextAsNumberOnlyInThePlainDecimalForm) {
  // Blanks around a number are accepted, blanks inside it are not. A point needs a digit on at
  // least one side, an exponent needs digits, and a full-width digit is refused.
  const NumericCase cases[] = {
      {"12", true, 12},         {" -3.5 ", true, -3.5},  {"+.5", true, 0.5},
      {"5.", true, 5},          {"1e3", true, 1000},     {"1E-2", true, 0.01},
      {"440.00002", true, 440.00002},
      {"", false, 0},           {" ", false, 0},         {".", false, 0},
      {"-", false, 0},          {"1D2", false, 0},       {"&H10", false, 0},
      {"1,000", false, 0},      {"1e", false, 0},        {"12a", false, 0},
      {"1 2", false, 0},        {"1.2.3", false, 0},     {"４", false, 0},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(platform::IsNumeric(text), c.numeric) << c.text;
    const auto v = platform::ParseNumber(text);
    EXPECT_EQ(v.has_value(), c.numeric) << c.text;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
  EXPECT_EQ(platform::NumberOr(u"x", 7.0), 7.0);
}

TEST(Numbers, RoundsHalvesToEven) {
  // 44000002.5 goes down to 44000002 and 44000003.5 up to 44000004, both even. 1e30 does not fit
  // and gives the largest int64_t.
  const std::pair<double, int64_t> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3},
      {44000002.5, 44000002}, {44000003.5, 44000004}, {1e30, INT64_MAX}};
  for (const auto& [x, r] : cases) EXPECT_EQ(platform::RoundHalfEven(x), r) << x;
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

TEST(Numbers, FormatsPatternsWithTiesAwayFromZero) {
  // A 0 in the pattern forces a digit, so 5 with #00.00 gives 05.00; a # drops it, and 7 with
  // #0.## loses its point too. A negative value that rounds to zero loses its sign.
  const FormatCase cases[] = {
      {440.0, "#0.00000", "440.00000"},   {440.000025, "#0.00000", "440.00003"},
      {145.6, "#0.00000", "145.60000"},   {0.125, "0.00", "0.13"},
      {0.125, "#0.00", "0.13"},           {-0.125, "#0.00", "-0.13"},
      {88.0, "#0.00", "88.00"},           {2.5, "#0.0", "2.5"},
      {0.05, "0.0", "0.1"},               {0.04, "0.0", "0.0"},
      {-0.04, "0.0", "0.0"},              {5.0, "#00.00", "05.00"},
      {123.456, "#00.00", "123.46"},      {9.995, "#0.00", "10.00"},
      {0.0, "#0.00000", "0.00000"},       {1234567.891, "#0", "1234568"},
      {7.0, "#0.##", "7"},                {7.25, "#0.##", "7.25"},
      {254.1, "#0.0", "254.1"},           {1e-7, "#0.00000", "0.00000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::FormatNumber(c.value, QString::fromLatin1(c.pattern)),
              QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

// A float's text comes from its 7 significant digits, not from its binary value.
TEST(Numbers, FormatsFloatsFromSevenDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {400.0125f, "400.01250"}, {145.525f, "145.52500"}, {136.0f, "136.00000"},
      {0.1f, "0.10000"},        {-12.5f, "-12.50000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::FormatSingle(c.value, u"#0.00000"), QString::fromLatin1(c.text)) << c.text;
  // The nearest float to 400.0125 is about 400.012512, so the double path shows 400.01251 where
  // FormatSingle gives 400.01250.
  EXPECT_EQ(platform::FormatNumber(400.0125f, u"#0.00000"), QStringLiteral("400.01251"));
}

}  // namespace
