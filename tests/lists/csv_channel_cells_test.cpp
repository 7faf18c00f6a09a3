// The texts of channel, zone and scan-list cells: numbers and tones as the
// model formats them, and header and enumeration texts a reader can tell
// apart in every language.
#include "lists/kinds/csv_channel_cells.h"

#include <gtest/gtest.h>

#include <QSet>
#include <random>

#include "channel_list_files.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_scan_lists.h"
#include "model/lang_text.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace liststest {
namespace {

TEST(ChannelCellTexts, NumbersAsTheModelFormatsThem) {
  std::mt19937 random(28);
  std::vector<double> frequencies = {0,     -0.0,     438.5,       145.012345, 145.000005,
                                     -5.5,  0.000004, -0.000004,   1e12,       1e15,
                                     -3e20, 1e300,    99999.999995};
  for (int i = 0; i < 2000; ++i) {
    const int64_t units = std::uniform_int_distribution<int64_t>(-1000000, 100000000)(random);
    frequencies.push_back(units / 100000.0);
    frequencies.push_back(units / 100000.0 + 0.000005);  // a tie of the fifth decimal
    frequencies.push_back(std::uniform_real_distribution<double>(0, 1000)(random));
  }
  for (const double mhz : frequencies) {
    const QByteArray text = lists::NumberText::Fre5(mhz).View().toByteArray();
    EXPECT_EQ(text, model::FormatFre5(mhz).toLatin1()) << mhz;
    EXPECT_EQ(lists::NumberText::Fre5(mhz).Positive(),
              platform::NumberOr(model::FormatFre5(mhz), 0) > 0)
        << mhz;
  }
  for (int tenths = -32768; tenths <= 32767; ++tenths)
    ASSERT_EQ(lists::NumberText::Tenths(tenths).View().toByteArray(),
              platform::FormatNumber(tenths / 10.0, u"#0.0").toLatin1())
        << tenths;
  for (int byte = 0; byte <= 255; ++byte)
    ASSERT_EQ(lists::NumberText::Tenths(byte).View().toByteArray(),
              platform::FormatNumber(byte * 0.1, u"#0.0").toLatin1())
        << byte;
  EXPECT_EQ(lists::NumberText::Whole(-2147483648LL).View(), "-2147483648");
}

TEST(ChannelCellTexts, WholeNumbersOfAField) {
  EXPECT_EQ(lists::Whole16(2.5), 2);
  EXPECT_EQ(lists::Whole16(3.5), 4);
  EXPECT_EQ(lists::Whole16(-32768.4), -32768);
  EXPECT_EQ(lists::Whole16(32767.5), std::nullopt);
  EXPECT_EQ(lists::WholeByte(255.4), 255);
  EXPECT_EQ(lists::WholeByte(-0.6), std::nullopt);
  EXPECT_EQ(lists::WholeByte(-0.5), 0);
  EXPECT_EQ(lists::Whole32(2147483648.0), std::nullopt);
  EXPECT_EQ(lists::Whole32(1e300), std::nullopt);
}

class ChannelCellWriterTest : public ChannelListFileTest {};

// The tone cells of written channels are the model's tone texts.
TEST_F(ChannelCellWriterTest, ToneCellsAreTheModelsToneTexts) {
  struct Tone {
    int16_t type, ctcss, dcs, userTone;
  };
  std::vector<Tone> tones;
  for (int16_t type = -1; type <= 3; ++type)
    for (const int16_t ctcss : {-1, 0, 1, 13, 50, 51, 52, 300})
      for (const int16_t dcs : {0, 19, 511, 512, 531, 1023, 1024, 32767, -1, -512})
        tones.push_back({type, ctcss, dcs, static_cast<int16_t>(ctcss * 37 - 400)});
  ASSERT_LE(tones.size(), static_cast<size_t>(model::kMemoryChannelCount));
  for (size_t i = 0; i < tones.size(); ++i) {
    model::CHData& ch = UseChannel(static_cast<int>(i), QStringLiteral("C%1").arg(i));
    ch.Enc_Type = tones[i].type;
    ch.Enc_CTCSS = tones[i].ctcss;
    ch.Enc_DCS = tones[i].dcs;
    ch.Define_CTCSS = tones[i].userTone;
  }
  const QList<QByteArray> lines = Export(0).split('\n');
  for (size_t i = 0; i < tones.size(); ++i) {
    const Tone& t = tones[i];
    // The encode tone is the ninth cell; no cell before it holds a comma.
    const QByteArray cell = lines[static_cast<qsizetype>(i) + 1].split(',')[8];
    EXPECT_EQ(cell,
              '"' + platform::ToAnsi(model::ToneCodeText(t.type, t.ctcss, t.dcs, t.userTone)) + '"')
        << t.type << " " << t.ctcss << " " << t.dcs;
  }
}

// Texts a reader matches by wording, as the files hold them (ANSI bytes):
// every header a kind writes, and each joined enumerated column's texts, non-empty
// and distinct in every language; the texts the tone and number readers pass
// over never read as a tone or a number.
TEST_F(ChannelCellWriterTest, TextsTheReadersTellApart) {
  SetSameName(true);
  // The scan-list columns whose texts are joined from several texts, and
  // their counts of values.
  const std::pair<int16_t, int> joinedEnums[] = {{3, 2}, {4, 4}, {7, 8}};
  for (int16_t language = 1; language <= 3; ++language) {
    model::SetLanguageIndex(language);
    for (const int kind : {0, 2, 3}) {
      const QByteArray header = Export(kind).trimmed();
      QSet<QByteArray> seen;
      for (QByteArray cell : header.split(',')) {
        EXPECT_GT(cell.size(), 2) << language << " kind " << kind;
        EXPECT_FALSE(seen.contains(cell))
            << language << " kind " << kind << " " << cell.constData();
        EXPECT_FALSE(cell.contains('?')) << "not in the code page: " << cell.constData();
        seen.insert(cell);
      }
    }
    for (const auto& [column, values] : joinedEnums) {
      QSet<QString> seen;
      for (int value = 0; value < values; ++value)
        seen.insert(lists::ScanListCsvEnumText(3, column, value, 0));
      EXPECT_EQ(seen.size(), values) << language << " column " << column;
      EXPECT_FALSE(seen.contains(QString())) << language << " column " << column;
    }
    const QString toneOff = model::LangText(10050);
    EXPECT_FALSE(toneOff.startsWith(u'D')) << language;
    EXPECT_FALSE(platform::IsNumeric(toneOff)) << language;
    EXPECT_FALSE(platform::IsNumeric(model::LangText(20050))) << language;
  }
  model::SetLanguageIndex(1);
}

// Rows of random cells under a whole header: the readers of the three kinds,
// the merge and the writers take whatever they hold without reading outside a
// buffer (the sanitizers watch), and what was read writes and reads again.
TEST_F(ChannelCellWriterTest, ArbitraryCellsNeverBreakTheReaders) {
  SetSameName(true);
  const QByteArray fragments[] = {"|",         "||",        "D",
                                  "I",         "N",         "7",
                                  "8",         "0",         "-",
                                  ".",         "E9",        "1e999",
                                  "438.5",     " ",         "\xB0",
                                  "\xB0\xA1",  "\"",        ",",
                                  "65536",     "Slot 1",    "On",
                                  Text(20077), Text(2403),  Text(2433),
                                  Text(20085), Text(20550), QByteArray(300, 'x')};
  uint32_t seed = 28;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 15; ++round) {
    std::vector<std::pair<int, QByteArray>> files;
    for (const int kind : {0, 2, 3}) {
      QByteArray bytes = Export(kind).split('\r').first() + "\r\n";
      for (int line = 0; line < 6; ++line) {
        bytes += QByteArray::number(next(300)) + ",";
        for (uint32_t i = next(150); i > 0; --i) bytes += fragments[next(std::size(fragments))];
        bytes += "\r\n";
      }
      files.emplace_back(kind, bytes);
    }
    ImportFiles({files[0], files[1], files[2]});
    for (const int kind : {0, 2, 3}) {
      const QByteArray again = Export(kind);
      ASSERT_TRUE(Read(kind, again));
    }
  }
}

}  // namespace
}  // namespace liststest
