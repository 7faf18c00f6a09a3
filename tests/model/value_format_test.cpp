/*
 * Checks the functions that turn stored values into display text: frequencies, tone codes,
 * signalling, dates, durations, hex dumps and repeater offsets. Most tests run a table of inputs
 * and expected texts through one function, with the edges of its range among the rows. Where a
 * text depends on the language, the expected value comes from LangText, so the tests hold no
 * wording of their own. The last test also reads the shared working data set and has to leave it
 * as it was.
 */
#include "model/value_format.h"

#include <gtest/gtest.h>

#include <array>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_records.h"
#include "support/test_env.h"

namespace {

using model::LangText;

class ValueFormatTest : public ::testing::Test {
 protected:
  testsupport::ScopedProgramFolders folders_;
};

TEST_F(ValueFormatTest, Frequencies) {
  // The last digit is rounded: 0.000005 gives 0.00001 with five decimals, and 107.995 gives 108.00
  // with two. A carry runs through to the whole megahertz, as 439.999999 shows.
  const struct {
    double mhz;
    const char* fre5;
    const char* fre2;
  } cases[] = {{438.5, "438.50000", "438.50"},     {87.5, "87.50000", "87.50"},
               {0.0, "0.00000", "0.00"},           {145.6125, "145.61250", "145.61"},
               {0.000005, "0.00001", "0.00"},      {107.995, "107.99500", "108.00"},
               {439.999999, "440.00000", "440.00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(model::FormatFre5(c.mhz), QLatin1String(c.fre5)) << c.mhz;
    EXPECT_EQ(model::FormatFre2(c.mhz), QLatin1String(c.fre2)) << c.mhz;
  }
}

TEST_F(ValueFormatTest, TransmitFrequencyByOffsetDirection) {
  // Dup 3 is not a direction: TxFreByOffset shows the receive frequency, the
  // channel form shows 0.
  const struct {
    int16_t dup;
    const char* byOffset;
    const char* channel;
  } cases[] = {{0, "438.50000", "438.50000"},
               {1, "443.50000", "443.50000"},
               {2, "433.50000", "433.50000"},
               {3, "438.50000", "0.00000"},
               {-1, "438.50000", "0.00000"}};
  // One channel record serves all rows and only its Dup changes. Direction 1 adds the offset,
  // 438.5 + 5 = 443.5, and direction 2 subtracts it, giving 433.5.
  model::CHData ch{};
  ch.RX_Fre = 438.5;
  ch.Offset_Fre = 5.0;
  for (const auto& c : cases) {
    ch.Dup = c.dup;
    EXPECT_EQ(model::TxFreByOffset(ch.RX_Fre, c.dup, ch.Offset_Fre), QLatin1String(c.byOffset))
        << c.dup;
    EXPECT_EQ(model::ChannelTxFreVar(ch), QLatin1String(c.channel)) << c.dup;
  }
}

TEST_F(ValueFormatTest, ToneCodes) {
  const struct {
    int16_t type, ctcss, dcs, userTone;
    QString text;
  } cases[] = {
      {0, 5, 23, 885, LangText(10050)},
      {1, 0, 0, 0, QStringLiteral("62.5")},
      {1, 9, 0, 0, QStringLiteral("88.5")},
      {1, 50, 0, 0, QStringLiteral("254.1")},
      {1, 51, 0, 885, QStringLiteral("88.5")},  // the user tone from index 51 on
      {1, 51, 0, 2511, QStringLiteral("251.1")},
      {1, 200, 0, 670, QStringLiteral("67.0")},
      {1, -1, 0, 885, QString()},  // no entry before the first
      {2, 0, 23, 0, QStringLiteral("D027N")},
      {2, 0, 531, 0, QStringLiteral("D023I")},
      {2, 0, 0, 0, QStringLiteral("D000N")},
      {2, 0, 511, 0, QStringLiteral("D777N")},
      {2, 0, 1023, 0, QStringLiteral("D777I")},
      {3, 0, 23, 885, QString()},
      {-1, 0, 23, 885, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model::ToneCodeText(c.type, c.ctcss, c.dcs, c.userTone), c.text)
        << c.type << " " << c.ctcss << " " << c.dcs;
  EXPECT_EQ(model::CtcssToneTexts().size(), model::kCtcssToneCount);
}

TEST_F(ValueFormatTest, OptionalSignalling) {
  const struct {
    // The type picks which of the three numbers is shown. The dtmf number is stored from 0 and
    // shown from 1, so 15 reads 16, while the tone2 and tone5 numbers are shown as they are.
    int16_t type, dtmf, tone2, tone5;
    QString text;
  } cases[] = {
      {0, 4, 5, 6, LangText(10063)},
      {1, 0, 5, 6, LangText(10064) + QStringLiteral(" 1")},
      {1, 15, 5, 6, LangText(10064) + QStringLiteral(" 16")},
      {2, 4, 5, 6, LangText(10065) + QStringLiteral(" 5")},
      {3, 4, 5, 6, LangText(10066) + QStringLiteral(" 6")},
      // A type outside the four shows its number, not the text of another id.
      {4, 4, 5, 6, QStringLiteral("4")},
      {-1, 4, 5, 6, QStringLiteral("-1")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model::OptSignalText(c.type, c.dtmf, c.tone2, c.tone5), c.text) << c.type;
  // Without this, an empty language text would let the row for type 0 pass on an empty result.
  EXPECT_FALSE(LangText(10063).isEmpty());
}

TEST_F(ValueFormatTest, DatesAndDurations) {
  EXPECT_EQ(model::DateTimeText(2024, 3, 9, 7, 5, 0), QStringLiteral("2024-03-09 07:05:00"));
  // The parts are only padded with zeros, not checked as a date: year 24 gets no century and an
  // all-zero date is still printed.
  EXPECT_EQ(model::DateTimeText(24, 12, 31, 23, 59, 59), QStringLiteral("0024-12-31 23:59:59"));
  EXPECT_EQ(model::DateTimeText(0, 0, 0, 0, 0, 0), QStringLiteral("0000-00-00 00:00:00"));

  // Hours do not wrap at 24: 360000 / 3600 gives 100. In the mixed row, 3725 is 3600 + 2 * 60 + 5.
  const std::pair<int32_t, const char*> hms[] = {{0, "00:00:00"},     {59, "00:00:59"},
                                                 {60, "00:01:00"},    {3725, "01:02:05"},
                                                 {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& [s, text] : hms) EXPECT_EQ(model::SecondsToHMS(s), QLatin1String(text)) << s;
}

TEST_F(ValueFormatTest, MultiLineTextOnOneLine) {
  EXPECT_EQ(model::MultiLineToBar(QStringLiteral("a\r\nb")), QStringLiteral("a|b"));
  // Each CR LF pair gives its own bar, so an empty line leaves two in a row. Trailing blanks are
  // dropped.
  EXPECT_EQ(model::MultiLineToBar(QStringLiteral("a\r\n\r\nb  ")), QStringLiteral("a||b"));
  // A lone CR or LF is not a line break pair; the text is cut at its first 0.
  EXPECT_EQ(model::MultiLineToBar(QStringLiteral("a\nb\rc")), QStringLiteral("a\nb\rc"));
  EXPECT_EQ(model::MultiLineToBar(QString::fromLatin1("ab\0cd", 5)), QStringLiteral("ab"));
}

TEST_F(ValueFormatTest, HexLines) {
  std::array<uint8_t, 40> bytes{};
  // The cast keeps the low byte: at i = 37 the product 259 becomes 03, which is why the last line
  // goes from FC to 03.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  const QString line1 = QStringLiteral("00070E151C232A31383F464D545B6269\r\n");
  const QString line2 = QStringLiteral("70777E858C939AA1A8AFB6BDC4CBD2D9\r\n");
  // The second argument counts lines of 16 bytes, not bytes, and a full line ends with its own
  // line break even when it is the last.
  EXPECT_EQ(model::BytesToHexLines(bytes, 1), line1);
  EXPECT_EQ(model::BytesToHexLines(bytes, 2), line1 + line2);
  // Past the array's end only its bytes count; no line break after a partial line.
  EXPECT_EQ(model::BytesToHexLines(bytes, 10), line1 + line2 + QStringLiteral("E0E7EEF5FC030A11"));
  EXPECT_EQ(model::BytesToHexLines(std::span(bytes).first(3), 1), QStringLiteral("00070E"));
  EXPECT_EQ(model::BytesToHexLines(bytes, 0), QString());
  EXPECT_EQ(model::BytesToHexLines(bytes, -1), QString());
  EXPECT_EQ(model::BytesToHexLines({}, 4), QString());
}

TEST_F(ValueFormatTest, OffsetTexts) {
  // Offsets from 0.001 up to below 1 MHz are shown in KHz with two decimals, and from 1 MHz in MHz
  // with five. Smaller and negative ones give an empty text: 0.0005 shows nothing, 0.001 shows
  // 1.00 KHz.
  const std::pair<double, const char*> cases[] = {{0.0, ""},
                                                  {0.0005, ""},
                                                  {-5.0, ""},
                                                  {0.001, "1.00 KHz"},
                                                  {0.6, "600.00 KHz"},
                                                  {0.999, "999.00 KHz"},
                                                  {0.0125, "12.50 KHz"},
                                                  {1.0, "1.00000 MHz"},
                                                  {5.0, "5.00000 MHz"},
                                                  {7.6, "7.60000 MHz"}};
  for (const auto& [mhz, text] : cases)
    EXPECT_EQ(model::OffsetFreText(mhz), QLatin1String(text)) << mhz;
}

TEST_F(ValueFormatTest, AutoRepeaterOffsetByNumber) {
  auto& freqs = model::Working().AutoRepFreqs;
  // A copy, while freqs is a reference into the shared data set. The checks below use EXPECT,
  // which carries on after a failure, so the last line still restores the entries.
  const auto saved = freqs;
  freqs.fill(0);
  freqs[0] = 0.6;
  freqs[249] = 5.0;
  EXPECT_EQ(model::AutoRepOffsetText(0), LangText(39006));
  EXPECT_FALSE(LangText(39006).isEmpty());
  // Number n reads entry n - 1, because 0 is taken by the language text: 1 shows freqs[0] and 250
  // shows freqs[249].
  EXPECT_EQ(model::AutoRepOffsetText(1), QStringLiteral("600.00 KHz"));
  EXPECT_EQ(model::AutoRepOffsetText(2), QString());  // an empty entry
  EXPECT_EQ(model::AutoRepOffsetText(250), QStringLiteral("5.00000 MHz"));
  // Numbers above 250 have no entry and give an empty text.
  EXPECT_EQ(model::AutoRepOffsetText(251), QString());
  EXPECT_EQ(model::AutoRepOffsetText(255), QString());
  freqs = saved;
}

}  // namespace
