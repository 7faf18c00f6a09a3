/*
 * Checks the helpers that round, limit and format frequencies and that measure and cut texts by
 * their byte length. The band checks read their limits from the shared model globals, so the
 * fixture saves those, sets them up afresh for each test and puts them back afterwards. Warnings
 * go to a recording notifier, and the tests count its messages to tell a silent correction from a
 * reported one.
 */
#include "model/text_helpers.h"

#include <gtest/gtest.h>

#include "model/band.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "support/test_env.h"

namespace {

class TextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = model::Globals();
    model::InitModelGlobals();
  }
  void TearDown() override { model::Globals() = saved_; }
  model::ModelGlobals saved_;
  testsupport::ScopedProgramFolders folders_;
  platform::RecordingNotifier rec_;
  // Declared after rec_, whose address it takes: members are destroyed in reverse order, so the
  // recorder outlives this scope.
  platform::ScopedNotifier scope_{&rec_};
};

TEST_F(TextHelpersTest, DigitStringsForTheImage) {
  EXPECT_EQ(model::FormatHundredths6(88.0), QStringLiteral("008800"));
  EXPECT_EQ(model::FormatHundredths6(107.95), QStringLiteral("010795"));
  // Eight digits count units of 10 Hz, so 145.6125 MHz becomes 14561250.
  EXPECT_EQ(model::FormatFreq8(440.0), QStringLiteral("44000000"));
  EXPECT_EQ(model::FormatFreq8(145.6125), QStringLiteral("14561250"));
  EXPECT_EQ(model::FormatFreq8(0.0), QStringLiteral("00000000"));
}

TEST_F(TextHelpersTest, RoundsTo50Hz) {
  // A step of 50 Hz is 0.00005 MHz: 20 Hz above 440 goes down to 440.0, 30 Hz above goes up to
  // 440.00005.
  const std::pair<double, double> cases[] = {
      {440.00002, 440.0}, {440.00003, 440.00005}, {440.00005, 440.00005},
      {440.00001, 440.0}, {440.00004, 440.00005}, {145.0, 145.0}};
  for (const auto& [x, r] : cases) EXPECT_NEAR(model::RoundFreq50Hz(x), r, 1e-9) << x;
}

TEST_F(TextHelpersTest, BandChecksWarnOnlyOutsideTheBands) {
  // With 0 as the fallback, the nearest band limit is returned; a fallback other than 0, as in the
  // next call, is returned itself.
  EXPECT_DOUBLE_EQ(model::CheckBandFreq(500.0, 0, true), 480.0);
  EXPECT_EQ(rec_.Messages().size(), 1u);
  EXPECT_DOUBLE_EQ(model::CheckBandFreq(500.0, 445.0, true), 445.0);
  EXPECT_EQ(rec_.Messages().size(), 2u);
  EXPECT_NEAR(model::CheckBandFreq(145.00001, 0, true), 145.0, 1e-9);
  EXPECT_EQ(rec_.Messages().size(), 2u);
  EXPECT_EQ(rec_.Messages()[0].text, model::LangText(2001));
}

TEST_F(TextHelpersTest, TransmitLimitsAreUsedForTransmit) {
  model::Globals().BandText = model::GetBandText(11);
  // The limits are parsed from the band text, so this must follow its change. 420 then lies inside
  // the receive band but below the transmit limit of 430.
  ASSERT_TRUE(model::ParseBandLimits());
  EXPECT_NEAR(model::CheckBandFreq(420.0, 0, true), 420.0, 1e-9);
  EXPECT_TRUE(rec_.Messages().empty());
  EXPECT_DOUBLE_EQ(model::CheckBandFreq(420.0, 0, false), 430.0);
  EXPECT_EQ(rec_.Messages().size(), 1u);
}

TEST_F(TextHelpersTest, FormatBandFreqTexts) {
  EXPECT_EQ(model::FormatBandFreq(QStringLiteral("438.5"), 0, true), QStringLiteral("438.50000"));
  EXPECT_EQ(model::FormatBandFreq(QStringLiteral("abc"), 435.0, true), QStringLiteral("435.00000"));
  // For unreadable text the last argument decides between the given fallback and 400.
  EXPECT_EQ(model::FormatBandFreq(QStringLiteral("abc"), 435.0, false), QStringLiteral("400.00000"));
  EXPECT_TRUE(rec_.Messages().empty());
}

TEST_F(TextHelpersTest, FmBand) {
  EXPECT_DOUBLE_EQ(model::ClampFmFreq(120.0), 108.0);
  EXPECT_DOUBLE_EQ(model::ClampFmFreq(50.0), 76.0);
  EXPECT_DOUBLE_EQ(model::ClampFmFreq(98.1), 98.1);
  EXPECT_EQ(rec_.Messages().size(), 2u);
  EXPECT_EQ(model::FormatFmFreq(QStringLiteral("abc")), QString());
  EXPECT_EQ(model::FormatFmFreq(QStringLiteral("98.125")), QStringLiteral("98.13"));
}

TEST_F(TextHelpersTest, NearestValue) {
  const double limits[] = {400, 480, 136, 174};
  EXPECT_EQ(model::NearestValue(limits, 300), 400);
  EXPECT_EQ(model::NearestValue(limits, 150), 136);
  const double ties[] = {10, 20};
  // At equal distance the earlier entry wins.
  EXPECT_EQ(model::NearestValue(ties, 15), 10);
  const double far[] = {5000, 1};
  EXPECT_EQ(model::NearestValue(far, -2000), 5000);
  EXPECT_EQ(model::NearestValue({}, 3), 0);
}

TEST_F(TextHelpersTest, ByteLengths) {
  const QString sixteen = QStringLiteral("0123456789abcdef");
  EXPECT_FALSE(model::TextTooLong(sixteen, 16));
  EXPECT_TRUE(model::TextTooLong(sixteen + u'g', 16));
  EXPECT_FALSE(model::TextTooLong(QString(), 0));
  // Eight double-byte characters and one letter make 17 bytes, though only 9 characters.
  EXPECT_TRUE(model::TextTooLong(QString::fromUtf8("信道信道信道信道A"), 16));
  EXPECT_EQ(model::CutTextBytes(sixteen + u'g', 16), sixteen);
  EXPECT_EQ(model::CutTextBytes(QString(), 4), QString());
  EXPECT_EQ(model::CutTextBytes(QStringLiteral("ab"), 4), QStringLiteral("ab"));
  // A double-byte character cut in half is left out.
  EXPECT_EQ(model::CutTextBytes(QString::fromUtf8("a信道"), 4), QString::fromUtf8("a信"));
}

}  // namespace
