// The signalling code lists (kinds 9 to 11) and the one-touch lists (kinds
// 12 to 14) as list files.
#include <gtest/gtest.h>

#include "csv_kind_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_message.h"
#include "model/lookups.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace liststest {
namespace {

constexpr int kFiveTone = 9;
constexpr int kTwoTone = 10;
constexpr int kDtmf = 11;
constexpr int kQuickCalls = 12;
constexpr int kStatus = 13;
constexpr int kOneKeys = 14;

class CsvSignallingTest : public CsvKindTest {
 protected:
  static model::FileHeader& Header() { return Data().Header; }
  static QByteArray Option(int id) { return Text(id, "OPTION"); }
};

TEST_F(CsvSignallingTest, FiveToneCellsAsRead) {
  struct Case {
    QByteArray code, standard, period;
    uint8_t count, set, ms;
    int16_t valid;
    QByteArray stored;
  };
  const QByteArray code45(45, '7');
  // The count ends where the field ends, or before a character that is no
  // hexadecimal digit: what the radio takes. The code is stored so, lower-case
  // digits as capitals.
  const Case cases[] = {
      {"12E45", "ZVEI2", "25", 5, 1, 30, 1, "12E45"},
      {"1*#x", "EIA", "120", 1, 14, 100, 1, "1"},
      {code45, Text(3102), "30.5", 40, 15, 30, 1, code45.left(40)},
      {"", "zvei1", "abc", 0, 0, 70, 0, ""},
      {"9", "Unknown", "31.5", 1, 0, 32, 1, "9"},
      {"9", "", "", 1, 0, 70, 1, "9"},
      {"12abc", "ZVEI2", "25", 5, 1, 30, 1, "12ABC"},
  };
  std::vector<QByteArray> lines = {
      QuotedLine({Option(60053), Option(60079), Option(60061), Option(60080), Option(60305)})};
  for (const Case& c : cases) lines.push_back(QuotedLine({"", c.code, c.standard, c.period, "Nm"}));
  ASSERT_TRUE(ImportFile(kFiveTone, WriteLines(QStringLiteral("five.csv"), lines)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const model::Tone5Entry& e = Stage().FiveToneCodes[i];
    EXPECT_EQ(Field(e.Tones), (cases[i].stored + QByteArray(40, ' ')).left(40)) << i;
    EXPECT_EQ(e.ToneCount, cases[i].count) << i;
    EXPECT_EQ(e.ToneSet, cases[i].set) << i;
    EXPECT_EQ(e.ToneLong, cases[i].ms) << i;
    EXPECT_EQ(e.Valid, cases[i].valid) << i;
    EXPECT_EQ(Field(e.ToneShow), "Nm      ") << i;
  }
  EXPECT_EQ(Stage().FiveToneCodes[99].ToneLong, 70) << "entries not named reset to 70 ms";
  EXPECT_TRUE(Messages().isEmpty());
  // A code the field cuts, a period brought into its range, rounded or given
  // as no number, and a standard naming none are named; so is a code cut
  // where its hexadecimal digits end, whose characters the cut dropped, but
  // not one whose small letters became capitals. A row without a code is
  // left out, and named by that cell alone.
  EXPECT_EQ(Named(), QStringList({"1: 25 -> 30", "2: 1*#x -> 1", "2: 120 -> 100",
                                  QString::fromLatin1("3: " + code45 + " -> " + code45.left(40)),
                                  "3: 30.5 -> 30", "4:  left out", "5: Unknown -> ZVEI1",
                                  "5: 31.5 -> 32", "7: 25 -> 30"}));
}

TEST_F(CsvSignallingTest, TwoToneCellsAsRead) {
  struct Case {
    QByteArray first, second;
    int16_t valid;
    double a, b;
  };
  const Case cases[] = {{"100", "200", 1, 288.0, 288.0},
                        {"4000", "3000.55", 1, 3106.0, 3000.55},
                        {"abc", "500", 0, 0.0, 500.0},
                        {"500", "x", 1, 500.0, 0.0}};
  std::vector<QByteArray> lines = {
      QuotedLine({Option(60053), Option(60054), Option(60055), Option(60304)})};
  for (const Case& c : cases) lines.push_back(QuotedLine({"", c.first, c.second, "T"}));
  ASSERT_TRUE(ImportFile(kTwoTone, WriteLines(QStringLiteral("two.csv"), lines)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const model::Tone2Entry& e = Stage().TwoToneCodes[i];
    EXPECT_EQ(e.Valid, cases[i].valid) << i;
    EXPECT_EQ(e.FirstTone, cases[i].a) << i;
    EXPECT_EQ(e.SecondTone, cases[i].b) << i;
  }
  EXPECT_EQ(Named(), QStringList({"1: 100 -> 288.0", "1: 200 -> 288.0", "2: 4000 -> 3106.0",
                                  "2: 3000.55 -> 3000.6", "3: abc left out", "4: x -> 0.0"}));
}

TEST_F(CsvSignallingTest, CodeListFilesByteForByte) {
  model::Tone5Entry& five = Header().Tone5.Info[1];
  five.Valid = 1;
  platform::SetFixedText(five.Tones, u"1E345");
  five.ToneSet = 15;
  five.ToneLong = 45;
  platform::SetFixedText(five.ToneShow, u"Five");
  model::Tone5Entry& beyond = Header().Tone5.Info[3];
  beyond.Valid = 1;
  beyond.ToneSet = 16;  // no standard of that number
  beyond.ToneLong = 70;
  model::Tone2Entry& two = Header().Tone2.Inf[0];
  two.Valid = 1;
  two.FirstTone = 1234.56;
  two.SecondTone = 300;
  platform::SetFixedText(two.ToneShow, u"Two");
  // The first Length characters of each code in use.
  platform::SetFixedText(Header().DTMF.EncInfo[0].Code, u"12345678");
  Header().DTMF.EncInfo[0].Length = 3;
  platform::SetFixedText(Header().DTMF.EncInfo[2].Code, u"ABCD");
  Header().DTMF.EncInfo[2].Length = 20;
  platform::SetFixedText(Header().DTMF.EncInfo[5].Code, u"999");
  Header().DTMF.EncInfo[5].Length = 0;
  const QByteArray crlf = "\r\n";
  EXPECT_EQ(
      ExportBytes(kFiveTone),
      QuotedLine({Option(60053), Option(60079), Option(60061), Option(60080), Option(60305)}) +
          crlf + QuotedLine({"2", "1E345", Text(3102), "45", "Five"}) + crlf +
          QuotedLine({"4", "", "", "70", ""}) + crlf);
  EXPECT_EQ(ExportBytes(kTwoTone),
            QuotedLine({Option(60053), Option(60054), Option(60055), Option(60304)}) + crlf +
                QuotedLine({"1", "1234.6", "300.0", "Two"}) + crlf);
  EXPECT_EQ(ExportBytes(kDtmf), QuotedLine({Text(20030), Text(1602)}) + crlf +
                                    QuotedLine({"1", "123"}) + crlf + QuotedLine({"3", "ABCD"}) +
                                    crlf);
}

// A code is stored in its stored form, as the export writes it: "*" is the
// digit E, "#" the digit F, a lower-case digit its capital. It ends where its
// field ends, or before a character that is none of these; a code cut so is named.
TEST_F(CsvSignallingTest, DtmfCodesTakeTheirStoredFormAndFitTheirField) {
  const QByteArray wide = platform::ToAnsi(u"零一二三四五六七八");
  struct Case {
    QByteArray cell;
    QByteArray code;
    int16_t length;
  };
  const Case cases[] = {{"*#12", "EF12            ", 4},
                        {"12345678901234567890", "1234567890123456", 16},
                        {"", "                ", 0},
                        {wide, "                ", 0},
                        {"12ab*#", "12ABEF          ", 6},
                        {"12X4", "12              ", 2},
                        {"*#*#*#*#12345678", "EFEFEFEF12345678", 16}};
  std::vector<QByteArray> lines = {QuotedLine({Text(20030), Text(1602)})};
  for (const Case& c : cases) lines.push_back(QuotedLine({"", c.cell}));
  ASSERT_TRUE(ImportFile(kDtmf, WriteLines(QStringLiteral("dtmf.csv"), lines)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Field(Stage().DtmfCodes[i].Code), cases[i].code) << i;
    EXPECT_EQ(Stage().DtmfCodes[i].Length, cases[i].length) << i;
  }
  // The stored form goes out as it is, and comes back the same.
  Header().DTMF.EncInfo[0] = Stage().DtmfCodes[0];
  EXPECT_EQ(ExportBytes(kDtmf),
            QuotedLine({Text(20030), Text(1602)}) + "\r\n" + QuotedLine({"1", "EF12"}) + "\r\n");
  // A code of no character the radio takes leaves its row out.
  EXPECT_EQ(Named(), QStringList({"2: 12345678901234567890 -> 1234567890123456",
                                  QStringLiteral("4: ") + lists::CellText(wide) +
                                      QStringLiteral(" left out"),
                                  "6: 12X4 -> 12"}));
}

TEST_F(CsvSignallingTest, QuickCallsAndStatusMessagesBothWays) {
  Header().OneKey.Q_Call = {{{1, 2}, {0, 0}, {3, 0}, {9, 7}}};
  model::StatusMessageEntry& status = Header().OneKey.S_Content[4];
  status.Valid = 1;
  platform::SetFixedText(status.Content, u"Busy");
  const QByteArray off = Text(30350), crlf = "\r\n";
  const QByteArray quick = ExportBytes(kQuickCalls);
  // Every quick call is written; code 0 and a kind beyond the list as "none".
  EXPECT_EQ(quick, QuotedLine({Text(30310), Text(30311), Text(30312)}) + crlf +
                       QuotedLine({"1", Text(30351), "2"}) + crlf + QuotedLine({"2", off, off}) +
                       crlf + QuotedLine({"3", Text(30353), off}) + crlf +
                       QuotedLine({"4", off, "7"}) + crlf);
  EXPECT_EQ(ExportBytes(kStatus),
            QuotedLine({Text(30320), Text(30321)}) + crlf + QuotedLine({"5", "Busy"}) + crlf);

  ASSERT_TRUE(ImportFile(kQuickCalls, WriteFile(QStringLiteral("quick.csv"), quick)));
  const model::QuickCallEntry expected[] = {{1, 2}, {0, 0}, {3, 0}, {0, 7}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Stage().QuickCalls[i].Kind, expected[i].Kind) << i;
    EXPECT_EQ(Stage().QuickCalls[i].Call_ID, expected[i].Call_ID) << i;
  }
  ASSERT_TRUE(ImportFile(kStatus, WriteLines(QStringLiteral("status.csv"),
                                             {QuotedLine({Text(30320), Text(30321)}),
                                              QuotedLine({"2", "Out"}), QuotedLine({"3", ""})})));
  EXPECT_EQ(Stage().StatusMessages[1].Valid, 1);
  EXPECT_EQ(Field(Stage().StatusMessages[1].Content), "Out" + QByteArray(29, ' '));
  EXPECT_EQ(Stage().StatusMessages[2].Valid, 0);
  EXPECT_EQ(Stage().StatusMessages[2].ID, 3);
}

TEST_F(CsvSignallingTest, AQuickCallNamingACodeNotInUseIsCleared) {
  Header().DTMF.EncInfo[1].Length = 2;
  ImportAndCommit({{kQuickCalls, WriteLines(QStringLiteral("quick.csv"),
                                            {QuotedLine({Text(30310), Text(30311), Text(30312)}),
                                             QuotedLine({"1", Text(30351), "2"}),
                                             QuotedLine({"2", Text(30351), "3"})})}});
  EXPECT_EQ(Header().OneKey.Q_Call[0].Call_ID, 2);
  EXPECT_EQ(Header().OneKey.Q_Call[1].Call_ID, 0);
}

// A one-key operation and the cells it is written as (after the key's row number).
struct KeyCase {
  model::OneKeyEntry key;
  QByteArrayList cells;        // without the mode
  QByteArrayList sameNameIds;  // the radio ID cell of the mode
};

class CsvOneKeyTest : public CsvSignallingTest {
 protected:
  void SetUp() override {
    CsvSignallingTest::SetUp();
    UseContact(2, QStringLiteral("Desk"), 4004, 1);
    UseContact(6, QStringLiteral("Boss"), 7007, 0);
    Header().OneKey.Q_Call[1].Kind = 2;
    Header().OneKey.Q_Call[3].Kind = 1;
  }
};

TEST_F(CsvOneKeyTest, OperationsAreWrittenWithTheirTargets) {
  const QByteArray off = Text(30350), call = Text(30354), menu = Text(30355);
  const QByteArray quick = Text(30356), contact = Text(30357);
  const KeyCase cases[] = {
      {{0, 0, 1, 4, 0, 0, -1, -1}, {call, off, quick, "QuickCall 4", "", off, "0"}, {""}},
      // Quick call 1 is not in use; no quick call beyond the fourth.
      {{0, 0, 1, 1, 0, 0, -1, -1}, {call, off, quick, off, "", off, "0"}, {""}},
      {{0, 0, 1, 5, 0, 0, -1, -1}, {call, off, quick, off, "", off, "0"}, {""}},
      {{0, 0, 2, 3, 1, 0, -1, -1},
       {call, off, contact, "Desk", Text(20551), Text(30358), "0"},
       {"4004"}},
      {{0, 0, 2, 7, 4, 12, -1, -1},
       {call, off, contact, "Boss", Text(20550), Text(30360), "12"},
       {"7007"}},
      // A contact not in use, or none at all.
      {{0, 0, 2, 9, 6, 0, -1, -1}, {call, off, contact, "", "", Text(30362), "0"}, {"-1"}},
      {{0, 0, 2, 0, 0, 0, -1, -1}, {call, off, contact, off, "", off, "0"}, {"-1"}},
      {{1, 13, 0, 0, 3, 0, -1, -1}, {menu, Text(30382), off, off, "", Text(30383), "0"}, {""}},
      {{5, 14, 7, 2, 7, -3, -1, -1}, {menu, off, off, off, "", off, "-3"}, {""}},
      {{1, 1, 0, 0, 5, 0, -1, -1}, {menu, Text(30370), off, off, "", Text(30361), "0"}, {""}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) Header().OneKey.OneKeys[i] = cases[i].key;
  for (const bool sameName : {false, true}) {
    SetSameName(sameName);
    const std::vector<QByteArrayList> lines = CsvCells(ExportBytes(kOneKeys));
    ASSERT_EQ(lines.size(), 19u);
    const QByteArray target = Text(30334);
    QByteArrayList header = {Text(30330), Text(30331), Text(30332),
                             Text(30333), target,      target + ' ' + Text(20521)};
    if (sameName) header << target + ' ' + Text(20510);
    header << Text(30335) << Text(30336);
    EXPECT_EQ(lines[0], header);
    for (size_t i = 0; i < std::size(cases); ++i) {
      QByteArrayList cells = cases[i].cells;
      if (sameName) cells.insert(5, cases[i].sameNameIds.front());
      cells.prepend(QByteArray::number(i + 1));
      EXPECT_EQ(lines[i + 1], cells) << i << " " << sameName;
    }
  }
}

TEST_F(CsvOneKeyTest, AllEighteenOperationsReadBackInBothModes) {
  auto& keys = Header().OneKey.OneKeys;
  for (int n = 0; n < static_cast<int>(keys.size()); ++n) {
    // Targets: quick calls 2 and 4, contacts 3 and 7 (indexes 2 and 6), all in use.
    const int16_t attr = static_cast<int16_t>(n % 3);
    const int32_t target = attr == 1 ? 2 + 2 * (n % 2) : attr == 2 ? 3 + 4 * (n % 2) : 0;
    keys[static_cast<size_t>(n)] = {
        static_cast<int16_t>(n % 2), static_cast<int16_t>(n % 14),  attr, target,
        static_cast<int16_t>(n % 7), static_cast<int16_t>(n * 100), -1,   -1};
  }
  const auto written = keys;
  for (const bool sameName : {false, true}) {
    SetSameName(sameName);
    const QString path = Export(kOneKeys);
    ASSERT_EQ(CsvCells(testsupport::ReadFileBytes(path))[0].size(), sameName ? 9 : 8);
    for (auto& key : keys) key = {1, 1, 0, 0, 6, 1, 0, 0};
    ImportAndCommit({{kOneKeys, path}});
    for (size_t i = 0; i < keys.size(); ++i) {
      const model::OneKeyEntry& a = written[i];
      const model::OneKeyEntry& b = keys[i];
      EXPECT_EQ(std::tuple(a.Kind, a.MenuType, a.CallAttr, a.CallList, a.CallKind, a.Content_ID),
                std::tuple(b.Kind, b.MenuType, b.CallAttr, b.CallList, b.CallKind, b.Content_ID))
          << i << " " << sameName;
      EXPECT_EQ(std::tuple(b.Spare1, b.Spare2), std::tuple(-1, -1)) << i;
    }
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvOneKeyTest, OperationCellsAsRead) {
  struct Case {
    QByteArrayList cells;  // kind, menu, call attribute, target, call kind, content, ID, type
    int16_t kind, menu, attr, callKind, content;
    int32_t id;
    int16_t type;
  };
  const QByteArray off = Text(30350);
  const Case cases[] = {
      {{"", "", "", "", "", "", "", ""}, 1, 0, 0, 0, 0, -1, -1},
      {{Text(30354), Text(30382), Text(30357), "Desk", Text(30362), "7", "4004", Text(20551)},
       0,
       13,
       2,
       6,
       7,
       4004,
       1},
      {{Text(30355), off, off, off, off, "abc", "x", "Group"}, 1, 0, 0, 0, 0, -1, -1},
      {{"call", Text(30370) + ' ', Text(30356), "QuickCall 2", Text(30383), "-2.5", "1.5",
        Text(20552)},
       1,
       1,
       1,
       3,
       -2,
       2,
       2},
  };
  const QByteArray target = Text(30334);
  // Key names address the rows in any order.
  std::vector<QByteArray> lines = {
      QuotedLine({Text(30330), Text(30331), Text(30332), Text(30333), target, Text(30335),
                  Text(30336), target + ' ' + Text(20510), target + ' ' + Text(20521)})};
  const int keysOfRows[] = {18, 1, 7, 12};
  for (size_t i = 0; i < std::size(cases); ++i)
    lines.push_back(QuotedLine(QByteArrayList{platform::ToAnsi(model::KeyNameText(keysOfRows[i]))} +
                               cases[i].cells));
  ASSERT_TRUE(ImportFile(kOneKeys, WriteLines(QStringLiteral("keys.csv"), lines)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto row = static_cast<size_t>(keysOfRows[i] - 1);
    const model::OneKeyEntry& k = Stage().OneKeys[row];
    const lists::OneKeyTargetRefs& t = Stage().OneKeyRefs[row];
    EXPECT_EQ(std::tuple(k.Kind, k.MenuType, k.CallAttr, k.CallKind, k.Content_ID),
              std::tuple(c.kind, c.menu, c.attr, c.callKind, c.content))
        << i;
    EXPECT_EQ(t.TargetName, c.cells[3]) << i;
    EXPECT_EQ(t.TargetId, c.id) << i;
    EXPECT_EQ(t.TargetCallType, c.type) << i;
  }
  // A key no line names: as new data has it.
  EXPECT_EQ(std::tuple(Stage().OneKeys[1].Kind, Stage().OneKeys[1].MenuType,
                       Stage().OneKeys[1].CallAttr, Stage().OneKeys[1].Spare1),
            std::tuple(int16_t{1}, int16_t{2}, int16_t{1}, int16_t{-1}));
}

// A number beyond its field is what a cell without a number gives, and is
// named; the file goes on. A quick call's code naming no DTMF code in use is
// none once merged. A key's target ID, which only the name-uniqueness mode
// writes, carries nothing without it.
TEST_F(CsvSignallingTest, NumbersBeyondTheirFieldAreNamed) {
  const QByteArray target = Text(30334);
  struct Case {
    int kind;
    std::vector<QByteArray> lines;
    QStringList named;
  };
  const QString off = lists::CellText(Text(30350));
  const Case cases[] = {
      {kQuickCalls,
       {QuotedLine({Text(30311), Text(30312)}), QuotedLine({Text(30351), "32767"}),
        QuotedLine({Text(30351), "32768"})},
       {QStringLiteral("1: 32767 -> ") + off, QStringLiteral("2: 32768 -> ") + off}},
      {kOneKeys,
       {QuotedLine({Text(30331), Text(30336)}), QuotedLine({"", "-32768"}),
        QuotedLine({"", "-32769"})},
       {"2: -32769 -> 0"}},
      {kOneKeys,
       {QuotedLine({Text(30331), target + ' ' + Text(20510)}), QuotedLine({"", "2147483647"}),
        QuotedLine({"", "3E9"})},
       {}},
  };
  for (const Case& c : cases) {
    notifier_.Clear();
    EXPECT_TRUE(ImportFile(c.kind, WriteLines(QStringLiteral("beyond.csv"), c.lines)));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    EXPECT_EQ(Named(), c.named);
  }
  EXPECT_EQ(Stage().OneKeyRefs[0].TargetId, 2147483647);
  EXPECT_EQ(Stage().OneKeyRefs[1].TargetId, -1);
}

}  // namespace
}  // namespace liststest
