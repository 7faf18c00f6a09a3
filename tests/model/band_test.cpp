/*
 * Checks the translation between band codes, band texts and numeric limits, and the start-up
 * values of the model globals. The limit parser takes no argument: a test puts a text in
 * Globals().BandText, calls ParseBandLimits and reads Globals().Limits, where index 0 is the UHF
 * half and index 1 the VHF half. The tests share that state, so the fixture copies it before each
 * one and puts it back afterwards.
 */
#include "model/band.h"

#include <gtest/gtest.h>

#include "model/model_globals.h"

namespace {

// Restores the model globals a test changes.
class BandTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = model::Globals(); }
  void TearDown() override { model::Globals() = saved_; }
  model::ModelGlobals saved_;
};

TEST_F(BandTest, BandCodesAndTexts) {
  EXPECT_EQ(model::GetBandText(0), QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}"));
  EXPECT_EQ(model::GetBandText(12), QStringLiteral("UHF{403 - 470 MHz} VHF{136 - 174 MHz}"));
  EXPECT_EQ(model::GetBandText(13), QString());
  EXPECT_EQ(model::GetBandText(-1), QString());
  // The round trip holds only while no two codes share a text, as a shared text could lead back to
  // just one of them.
  for (int16_t code = 0; code < model::kBandCodeCount; ++code)
    EXPECT_EQ(model::GetBandCode(model::GetBandText(code)), code);
  // Only the exact text matches: two blanks between the halves is unknown, so 0.
  EXPECT_EQ(model::GetBandCode(QStringLiteral("UHF{440 - 480 MHz}  VHF{144 - 146 MHz}")), 0);
  // Letter case counts too. As 0 is also a real code, the result alone does not tell an unknown
  // text from band 0.
  EXPECT_EQ(model::GetBandCode(QStringLiteral("uhf{440 - 480 MHz} VHF{144 - 146 MHz}")), 0);
}

TEST_F(BandTest, RangeTextLines) {
  EXPECT_EQ(model::BandRangeText(3), QStringLiteral("UHF{430 - 440 MHz}\r\nVHF{144 - 146 MHz}"));
  // A split band gives four lines, receive before transmit; a plain one gives two.
  EXPECT_EQ(model::BandRangeText(10),
            QStringLiteral("UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 450 MHz)\r\n"
                           "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)"));
  EXPECT_EQ(model::BandRangeText(13), QString());
}

TEST_F(BandTest, ParsesPlainAndSplitLimits) {
  struct Case {
    const char* text;
    double rxLow0, rxHigh0, txLow0, txHigh0, rxLow1, rxHigh1, txLow1, txHigh1;
  } cases[] = {
      {"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", 400, 480, 400, 480, 136, 174, 136, 174},
      {"UHF{Rx(400 - 480 MHz) Tx(430 - 440 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}",
       400, 480, 430, 440, 136, 174, 144, 146},
      // No "UHF{": both bands take the whole text.
      {"446.5 - 447.25 MHz", 446.5, 447.25, 446.5, 447.25, 446.5, 447.25, 446.5, 447.25},
  };
  for (const auto& c : cases) {
    model::Globals().BandText = QString::fromLatin1(c.text);
    ASSERT_TRUE(model::ParseBandLimits()) << c.text;
    const model::BandLimits& l = model::Globals().Limits;
    // The doubles are compared exactly, which works because whole numbers, 446.5 and 447.25 have
    // exact binary forms.
    EXPECT_EQ(l.rxLow[0], c.rxLow0);
    EXPECT_EQ(l.rxHigh[0], c.rxHigh0);
    EXPECT_EQ(l.txLow[0], c.txLow0);
    EXPECT_EQ(l.txHigh[0], c.txHigh0);
    EXPECT_EQ(l.rxLow[1], c.rxLow1);
    EXPECT_EQ(l.rxHigh[1], c.rxHigh1);
    EXPECT_EQ(l.txLow[1], c.txLow1);
    EXPECT_EQ(l.txHigh[1], c.txHigh1);
  }
}

TEST_F(BandTest, MalformedBandTextFailsAndKeepsTheLimits) {
  // Known limits come first. A parser that stored values as it went would leave traces, such as
  // 174 in txHigh[1] from the text whose UHF half lacks its "MHz".
  model::Globals().BandText = QStringLiteral("UHF{430 - 440 MHz} VHF{144 - 146 MHz}");
  ASSERT_TRUE(model::ParseBandLimits());
  for (const char* bad : {"", "UHF{abc} VHF{136 - 174 MHz}", "UHF{400 480 MHz} VHF{1 - 2 MHz}",
                          "UHF{400 - 480} VHF{136 - 174 MHz}", "UHF{x - 480 MHz} VHF{1 - 2 MHz}",
                          "UHF{Rx(400 - 480 MHz)} VHF{Rx(1 - 2 MHz) Tx(1 - 2 MHz)}"}) {
    model::Globals().BandText = QString::fromLatin1(bad);
    EXPECT_FALSE(model::ParseBandLimits()) << bad;
    EXPECT_EQ(model::Globals().Limits.rxLow[0], 430.0) << bad;
    EXPECT_EQ(model::Globals().Limits.txHigh[1], 146.0) << bad;
  }
}

TEST_F(BandTest, VersionAndModelWords) {
  EXPECT_EQ(model::FormatVersionText(QStringLiteral("V102")), QStringLiteral("V1.02"));
  EXPECT_EQ(model::FormatVersionText(QStringLiteral("V100  ")), QStringLiteral("V1.00"));
  // The explicit length 8 keeps the closing NUL inside the QString, so the test shows that
  // ModelNameText drops it.
  EXPECT_EQ(model::ModelNameText(QString::fromLatin1("VendraE\0", 8)), QStringLiteral("VendraE"));
}

TEST_F(BandTest, StartUpGlobals) {
  // A value other than 0, so the 0 expected below can only come from InitModelGlobals.
  model::Globals().CurBandCode = 5;
  model::InitModelGlobals();
  EXPECT_EQ(model::Globals().CurModelWord, QStringLiteral("VendraE"));
  EXPECT_EQ(model::Globals().CurModelVersion, QStringLiteral("V102"));
  EXPECT_EQ(model::Globals().CurBandCode, 0);
  EXPECT_EQ(model::Globals().Limits.rxHigh[1], 174.0);
  EXPECT_EQ(model::Globals().FmLow, 76.0);
  EXPECT_EQ(model::Globals().FmHigh, 108.0);
}

}  // namespace
