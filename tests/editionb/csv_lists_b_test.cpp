// Brenlow's files of the kinds beside the channel lists: the contact and DMR
// ID headers under its texts, the cells of the lists it keeps from edition A
// as its kind table wires them, the columns of the 5-tone own IDs, 2-tone
// decode entries and DTMF own IDs, and the cells that end a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>

#include "list_files_b_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/files/csv_reader.h"
#include "lists/kinds/csv_fields.h"
#include "lists/runs/csv_kind_table.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace editionbtest {
namespace {

constexpr int kRadioIds = 1;
constexpr int kAddressBook = 4;
constexpr int kContacts = 5;
constexpr int kFm = 7;
constexpr int kFiveTone = 9;
constexpr int kTwoTone = 10;
constexpr int kDtmf = 11;
constexpr int kQuickCalls = 12;
constexpr int kOneKeys = 14;
constexpr int kDmrIds = 15;
constexpr int kFiveToneOwnIds = 16;
constexpr int kTwoToneDecode = 17;
constexpr int kDtmfOwnIds = 18;

class CsvListsBTest : public ListFileBTest {
 protected:
  static QByteArray Option(int id) { return lists::AnsiLangText(id, "OPTION"); }
  // Reads one data row (row number 1) of a kind whose header names `columns`.
  bool ReadRow(int kind, const std::vector<int16_t>& columns, std::vector<QByteArray> cells) {
    cells.insert(cells.begin(), "1");
    std::vector<int16_t> all = {0};
    all.insert(all.end(), columns.begin(), columns.end());
    return Read(kind, File(kind, all, {cells}));
  }
  // The first line of a kind's exported file, without its line end.
  QByteArray HeaderLine(int kind) { return Export(kind).split('\r').first(); }

  static model::ContactData& StagedContact(int kind, int row) {
    const auto at = static_cast<size_t>(row - 1);
    return kind == kDmrIds ? Stage().DmrIds[at] : Stage().Contacts[at];
  }
  static model::Tone5OwnIdEntry& StagedFiveToneId(int row) {
    return editionbtest::StagedListsB().Tone5OwnIds[static_cast<size_t>(row - 1)];
  }
  static model::Tone2DecodeData& StagedDecode(int row) {
    return editionbtest::StagedListsB().Tone2Decode[static_cast<size_t>(row - 1)];
  }
  static model::DTMFOwnIdEntry& StagedDtmfId(int row) {
    return editionbtest::StagedListsB().DTMFOwnIds[static_cast<size_t>(row - 1)];
  }
  template <size_t N>
  static QByteArray Bytes(const char (&field)[N]) {
    return QByteArray(field, static_cast<qsizetype>(N));
  }
  template <size_t N>
  static QByteArray Shown(const char (&field)[N]) {
    return lists::FieldCell(field).toByteArray();
  }
};

TEST_F(CsvListsBTest, ContactHeadersAreBrenlowsAndFollowTheFlagsInContactFilesOnly) {
  // Ids 8 and 9 under texts 10508 and 10509, which edition A gives other columns.
  EXPECT_EQ(HeaderLine(kContacts), R"("No.","Radio ID","Name","Call Type","Call Alert")");
  EXPECT_EQ(HeaderLine(kDmrIds),
            R"("No.","Radio ID","Callsign","Name","City","State","Country","Remarks",)"
            R"("Call Type","Call Alert")");
  UseContact(0, QStringLiteral("Ann"), 1234, 1);
  EXPECT_EQ(ExportedRows(kContacts)[0], R"("1","1234","Ann","Group Call","Off")");
  for (size_t flag = 0; flag < 5; ++flag) model::ListOpts().ExtendedColumnFlags[flag] = 1;
  EXPECT_EQ(HeaderLine(kContacts), HeaderLine(kDmrIds));
}

TEST_F(CsvListsBTest, ContactHeaderCellsNameTheirColumns) {
  const SyntheticLanguage language;
  struct Case {
    QByteArray cell;
    int16_t id;
  };
  std::vector<Case> cases = {{SyntheticLanguage::Base(10500), 0},
                             {"Radio ID", 1},
                             {"Callsign", 2},
                             {"Name", 3},
                             {"City", 4},
                             {"State", 5},
                             {"Country", 6},
                             {"Remarks", 7},
                             {"radio id", -1},
                             {" Radio ID ", 1},
                             // Edition A's texts of these ids are no header here.
                             {SyntheticLanguage::Base(10502), -1},
                             {SyntheticLanguage::Base(10508), -1}};
  for (int16_t id = 1; id <= 9; ++id) cases.push_back({SyntheticLanguage::Overlay(10500 + id), id});
  for (const int kind : {kContacts, kDmrIds})
    for (const Case& c : cases)
      EXPECT_EQ(ColumnId(kind, c.cell), c.id) << kind << " " << c.cell.constData();
}

TEST_F(CsvListsBTest, ContactCellsAsRead) {
  // Every column is read whatever the flags: the city while its flag is clear.
  ASSERT_TRUE(Read(kContacts, Csv({{"No.", "Radio ID", "Name", "City", "Call Type", "Call Alert"},
                                   {"1", "12.5", "Ann", "Paris", "Group Call", "Off"}})));
  EXPECT_EQ(StagedContact(kContacts, 1).Code, 12);
  EXPECT_EQ(Shown(StagedContact(kContacts, 1).City), "Paris");
  EXPECT_EQ(StagedContact(kContacts, 1).Call_Type, 1);

  struct IdCase {
    const char* cell;
    int32_t code;
    int16_t valid;
  };
  for (const IdCase c : {IdCase{"13.5", 14, 1}, IdCase{"16777215", 16777215, 1},
                         IdCase{"1e3", 1000, 1}, IdCase{"abc", 0, 0}, IdCase{"", 0, 0}}) {
    for (const int kind : {kContacts, kDmrIds}) {
      ASSERT_TRUE(ReadRow(kind, {1, 3}, {c.cell, "Bob"})) << c.cell;
      const model::ContactData& staged = StagedContact(kind, 1);
      EXPECT_EQ(staged.Code, c.code) << kind << " " << c.cell;
      EXPECT_EQ(staged.Valid, c.valid) << kind << " " << c.cell;
      EXPECT_EQ(Shown(staged.Name), "Bob") << "the other cells are stored";
    }
  }

  // A name keeps 16 characters; a shorter one ends with a 0 byte, then blanks.
  ASSERT_TRUE(ReadRow(kContacts, {1, 3}, {"5", "abcdefghijklmnopqrst"}));
  EXPECT_EQ(Bytes(StagedContact(kContacts, 1).Name), "abcdefghijklmnop");
  ASSERT_TRUE(ReadRow(kContacts, {1, 3}, {"5", "abc"}));
  EXPECT_EQ(Bytes(StagedContact(kContacts, 1).Name), QByteArray("abc\0", 4) + QByteArray(12, ' '));
  Data().Contacts[0] = StagedContact(kContacts, 1);
  EXPECT_EQ(ExportedRows(kContacts)[0], R"("1","5","abc","Private Call","Off")");
}

TEST_F(CsvListsBTest, RingsReadBackAndLeaveTheFriendMarkAsStaged) {
  model::ContactData& friendly = UseContact(0, QStringLiteral("Ann"), 1, 0);
  friendly.Ring = 2;
  friendly.MyFriend = 1;
  model::ContactData& plain = UseContact(1, QStringLiteral("Bob"), 2, 0);
  plain.Ring = 2;
  const QList<QByteArray> rows = ExportedRows(kContacts);
  EXPECT_TRUE(rows[0].endsWith(",\"" + Text(20558) + '"'));
  EXPECT_TRUE(rows[1].endsWith(",\"" + Text(20557) + '"'));

  struct Case {
    QByteArray cell;
    int16_t ring;
  };
  for (const Case& c : {Case{Text(20558), 2}, Case{Text(20557), 2}, Case{"Online Tips", 2},
                        Case{Text(20554), 1}, Case{Text(20553), 0}, Case{"online tips", 0}}) {
    for (const uint8_t mark : {0, 1}) {
      Reading().ClearStagingList(kDmrIds);
      StagedContact(kDmrIds, 1).MyFriend = mark;
      ASSERT_TRUE(Read(kDmrIds, File(kDmrIds, {0, 1, 9}, {{"1", "7", c.cell}})));
      EXPECT_EQ(StagedContact(kDmrIds, 1).Ring, c.ring) << c.cell.constData();
      EXPECT_EQ(StagedContact(kDmrIds, 1).MyFriend, mark) << c.cell.constData();
    }
  }
}

// A cell of a kind edition B keeps from edition A, read into row 1, and what
// it leaves in the staged record.
struct KeptCellCase {
  const char* what;
  int kind;
  std::vector<int16_t> columns;
  std::vector<QByteArray> cells;
  std::function<double()> field;
  double expected;
};

TEST_F(CsvListsBTest, CellsOfTheKeptKindsAsRead) {
  auto s = Stage();
  const KeptCellCase cases[] = {
      {"address book number",
       kAddressBook,
       {1},
       {"12345"},
       [&] { return s.AddressBook[0].Num * 10 + s.AddressBook[0].Valid; },
       51},
      {"address book number beyond its field",
       kAddressBook,
       {1},
       {"12345678901234567890"},
       [&] { return s.AddressBook[0].Num; },
       14},
      {"empty address book number",
       kAddressBook,
       {1},
       {""},
       [&] { return s.AddressBook[0].Num * 10 + s.AddressBook[0].Valid; },
       0},
      {"empty FM scan cell", kFm, {1, 2}, {"88.5", ""}, [&] { return s.FmChannels[0].Scan; }, 1},
      {"FM scan off", kFm, {1, 2}, {"88.5", Text(21350)}, [&] { return s.FmChannels[0].Scan; }, 0},
      {"5-tone period below",
       kFiveTone,
       {1, 3},
       {"123", "20"},
       [&] { return s.FiveToneCodes[0].ToneLong; },
       30},
      {"5-tone period above",
       kFiveTone,
       {1, 3},
       {"123", "150"},
       [&] { return s.FiveToneCodes[0].ToneLong; },
       100},
      {"5-tone period text",
       kFiveTone,
       {1, 3},
       {"123", "long"},
       [&] { return s.FiveToneCodes[0].ToneLong; },
       70},
      {"5-tone user standard",
       kFiveTone,
       {1, 2},
       {"123", Text(3102)},
       [&] { return s.FiveToneCodes[0].ToneSet; },
       15},
      {"2-tone first below",
       kTwoTone,
       {1},
       {"250"},
       [&] { return s.TwoToneCodes[0].FirstTone; },
       288.0},
      {"2-tone second above",
       kTwoTone,
       {1, 2},
       {"1000", "4000"},
       [&] { return s.TwoToneCodes[0].SecondTone; },
       3106.0},
      {"quick call of none",
       kQuickCalls,
       {1, 2},
       {Text(30351), Text(30350)},
       [&] { return s.QuickCalls[0].Call_ID; },
       0},
  };
  for (const KeptCellCase& c : cases) {
    ASSERT_TRUE(ReadRow(c.kind, c.columns, c.cells)) << c.what;
    EXPECT_EQ(c.field(), c.expected) << c.what;
    EXPECT_TRUE(Messages().isEmpty()) << c.what;
  }
}

TEST_F(CsvListsBTest, RowsOfTheKeptKindsAsWritten) {
  Data().FmChannels[0].Valid = 1;
  Data().FmChannels[0].RxFre = 88.5;
  EXPECT_EQ(ExportedRows(kFm)[0], "\"1\",\"88.500\",\"" + Text(21350) + '"');
  model::DTMFCodeEntry& dtmf = Data().Header.DTMF.EncInfo[0];
  platform::SetFixedText(dtmf.Code, u"1234");
  dtmf.Length = 3;
  EXPECT_EQ(ExportedRows(kDtmf)[0], R"("1","123")");
  // Every quick call, in use or not; code 0 is written as none.
  const QList<QByteArray> calls = ExportedRows(kQuickCalls);
  ASSERT_EQ(calls.size(), 4);
  EXPECT_EQ(calls[3], "\"4\",\"" + Text(30350) + "\",\"" + Text(30350) + '"');

  // One-key operations: a quick call names itself only while it is in use.
  model::OneKeyData& keys = Data().Header.OneKey;
  model::OneKeyEntry& op = keys.OneKeys[0];
  op.Kind = 1;
  op.MenuType = 13;
  op.CallAttr = 1;
  op.CallList = 4;
  op.CallKind = 3;
  const auto target = [&] { return ExportedRows(kOneKeys)[0].split(',')[4]; };
  EXPECT_EQ(target(), '"' + Text(30350) + '"');
  keys.Q_Call[3].Kind = 1;
  EXPECT_EQ(target(), "\"QuickCall 4\"");
  const QList<QByteArray> cells = ExportedRows(kOneKeys)[0].split(',');
  EXPECT_EQ(cells.size(), 8);
  EXPECT_EQ(cells[2], '"' + Text(30382) + '"');
  EXPECT_EQ(cells[6], '"' + Text(30383) + '"');
  SetSameName(true);
  EXPECT_EQ(ExportedRows(kOneKeys)[0].split(',').size(), 9);
  EXPECT_EQ(HeaderLine(kOneKeys).split(',').size(), 9);
}

TEST_F(CsvListsBTest, ASameNameOneKeyFileReadWithoutTheModeKeepsEveryColumn) {
  SetSameName(true);
  model::OneKeyEntry& op = Data().Header.OneKey.OneKeys[2];
  op.CallKind = 1;
  op.Content_ID = 77;
  const QByteArray file = Export(kOneKeys);
  SetSameName(false);
  ASSERT_TRUE(Read(kOneKeys, file));
  EXPECT_EQ(Stage().OneKeys[2].Content_ID, 77);
  EXPECT_EQ(Stage().OneKeys[2].CallKind, 1);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvListsBTest, OwnIdCodeCells) {
  // A cell that makes no code leaves the code as the staging reset left it: empty.
  struct Case {
    const char* cell;
    const char* code;  // as the field shows it
    int16_t valid;
  };
  const Case fiveTone[] = {{"12", "012", 1},
                           {"1234567", "1234567", 1},
                           {"12345678", "1234567", 1},
                           {"1.5", "002", 1},
                           {"2.5", "002", 1},
                           {"1E2", "100", 1},
                           {" 5 ", "005", 1},
                           {"-0.4", "000", 1},
                           {"abc", "", 0},
                           {"-5", "", 0},
                           {"", "", 0},
                           {"12a", "", 0},
                           {"2147483647", "2147483", 1},
                           // Digits keep their leading zeros.
                           {"0012345", "0012345", 1},
                           {"0012", "0012", 1},
                           {"00", "000", 1},
                           {"00000001", "0000000", 1},
                           {"+12", "012", 1}};
  const Case dtmf[] = {{"7", "007", 1}, {"1234", "123", 1}, {"1.5", "002", 1},
                       {"-1", "", 0},   {"x", "", 0},       {"0012", "012", 1}};
  for (const Case& c : fiveTone) {
    ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1}, {c.cell})) << c.cell;
    EXPECT_EQ(Shown(StagedFiveToneId(1).Code), c.code) << c.cell;
    EXPECT_EQ(StagedFiveToneId(1).Valid, c.valid) << c.cell;
  }
  for (const Case& c : dtmf) {
    ASSERT_TRUE(ReadRow(kDtmfOwnIds, {1}, {c.cell})) << c.cell;
    EXPECT_EQ(Shown(StagedDtmfId(1).Code), c.code) << c.cell;
    EXPECT_EQ(StagedDtmfId(1).Valid, c.valid) << c.cell;
  }
  // The code fills its field with blanks and no 0 byte.
  ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1}, {"5"}));
  EXPECT_EQ(Bytes(StagedFiveToneId(1).Code), "005    ");
  // A code with leading zeros goes out and comes back as it is.
  model::Tone5OwnIdEntry& entry = Data().Tone5OwnIds[0];
  entry.Valid = 1;
  std::memcpy(entry.Code, "0012345", sizeof entry.Code);
  const QByteArray code = ExportedRows(kFiveToneOwnIds).value(0).split(',').value(1);
  EXPECT_EQ(code, "\"0012345\"");
  ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1}, {code.sliced(1, code.size() - 2)}));
  EXPECT_EQ(Bytes(StagedFiveToneId(1).Code), "0012345");
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvListsBTest, FiveToneOwnIdCellsAndRows) {
  struct Case {
    int16_t column;
    QByteArray cell;
    std::function<int64_t(const model::Tone5OwnIdEntry&)> field;
    int64_t expected;
  };
  const auto standard = [](const model::Tone5OwnIdEntry& e) { return e.ToneSet; };
  const auto response = [](const model::Tone5OwnIdEntry& e) { return e.UncodeAck; };
  const auto length = [](const model::Tone5OwnIdEntry& e) { return e.ToneLong; };
  const Case cases[] = {
      {2, "EURO SIGNAL", standard, 10}, {2, "ZVEI2", standard, 1},
      {2, "EIA", standard, 14},         {2, "ZVEI1", standard, 0},
      {2, "zvei2", standard, 0},        {2, Text(3102), standard, 0},
      {3, Option(60058), response, 1},  {3, Option(60059), response, 2},
      {3, Option(60057), response, 0},  {3, "ring", response, 0},
      {4, "120", length, 120},          {4, "0", length, 0},
      {4, "255", length, 255},          {4, "12.5", length, 12},
      {4, "abc", length, 70},           {4, "", length, 70},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1, c.column}, {"1", c.cell})) << c.cell.constData();
    EXPECT_EQ(c.field(StagedFiveToneId(1)), c.expected) << c.column << " " << c.cell.constData();
  }
  ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1, 5}, {"1", "abcdefghijklmnopqrst"}));
  EXPECT_EQ(Bytes(StagedFiveToneId(1).Name), "abcdefghijklmnop");
  ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1, 5}, {"1", "abc"}));
  EXPECT_EQ(Bytes(StagedFiveToneId(1).Name), "abc" + QByteArray(13, ' '));

  EXPECT_EQ(HeaderLine(kFiveToneOwnIds),
            R"x("No.","Own ID","Standard","Decode Response","Tone Length (ms)","Name")x");
  struct Row {
    int16_t standard, response;
    const char* line;
  };
  for (const Row r : {Row{0, 0, R"("3","012","ZVEI1","None","70","Base")"},
                      Row{10, 1, R"("3","012","EURO SIGNAL","Ring","70","Base")"},
                      Row{14, 2, R"("3","012","EIA","Ring and Reply","70","Base")"},
                      Row{15, 3, R"("3","012","ZVEI1","None","70","Base")"},
                      Row{-1, -1, R"("3","012","ZVEI1","None","70","Base")"}}) {
    model::Tone5OwnIdEntry& e = Data().Tone5OwnIds[2];
    e = {.Code = {'0', '1', '2'},
         .Valid = 1,
         .ToneSet = r.standard,
         .ToneLong = 70,
         .UncodeAck = r.response,
         .Name = {}};
    platform::SetFixedText(e.Name, u"Base");
    EXPECT_EQ(ExportedRows(kFiveToneOwnIds), QList<QByteArray>{r.line}) << r.standard;
  }
  Data().Tone5OwnIds[2].Valid = 0;
  EXPECT_TRUE(ExportedRows(kFiveToneOwnIds).isEmpty());
}

TEST_F(CsvListsBTest, TwoToneDecodeCellsAndRows) {
  // Tones as read, not limited as the 2-tone codes' are.
  ASSERT_TRUE(ReadRow(kTwoToneDecode, {1, 2, 3, 4},
                      {"250", "4000.25", Option(60059), "abcdefghijklmnopqrst"}));
  const model::Tone2DecodeData& e = StagedDecode(1);
  EXPECT_EQ(e.Valid, 1);
  EXPECT_EQ(e.FirstTone, 250.0);
  EXPECT_EQ(e.SecondTone, 4000.25);
  EXPECT_EQ(e.Decode_ACK, 2);
  EXPECT_EQ(Bytes(e.ToneShow), "abcdefghijklmnop");
  EXPECT_EQ(StagedDecode(2).ID, 1) << "row 2 is entry 1";
  // A first tone that is no number leaves the entry out of use and its tone as
  // the staging reset left it; a second one gives 0.
  ASSERT_TRUE(ReadRow(kTwoToneDecode, {1, 2, 3}, {"x", "y", Option(60058)}));
  EXPECT_EQ(StagedDecode(1).Valid, 0);
  EXPECT_EQ(StagedDecode(1).FirstTone, 0.0);
  EXPECT_EQ(StagedDecode(1).SecondTone, 0.0);
  EXPECT_EQ(StagedDecode(1).Decode_ACK, 1);

  EXPECT_EQ(HeaderLine(kTwoToneDecode),
            R"x("No.","First Tone (Hz)","Second Tone (Hz)","Decode Response","Name")x");
  model::Tone2DecodeData& live = Data().Tone2Decode[15];
  live.Valid = 1;
  live.FirstTone = 250;
  live.SecondTone = 1000.25;
  live.Decode_ACK = 7;
  platform::SetFixedText(live.ToneShow, u"Gate, \"B\"");
  EXPECT_EQ(ExportedRows(kTwoToneDecode),
            QList<QByteArray>{R"("16","250.0","1000.3","None","Gate, ""B""")"});
}

TEST_F(CsvListsBTest, DtmfOwnIdRows) {
  ASSERT_TRUE(ReadRow(kDtmfOwnIds, {1, 3}, {"7", "Desk"}));
  EXPECT_EQ(Bytes(StagedDtmfId(1).Name), "Desk" + QByteArray(12, ' '));
  EXPECT_EQ(HeaderLine(kDtmfOwnIds), R"("No.","Own ID","Decode Response","Name")");
  model::DTMFOwnIdEntry& e = Data().DTMFOwnIds[249];
  e = {.Code = {'0', '0', '7'}, .Valid = 1, .UncodeAck = 2, .Name = {}};
  platform::SetFixedText(e.Name, u"Desk");
  EXPECT_EQ(ExportedRows(kDtmfOwnIds), QList<QByteArray>{R"("250","007","Ring and Reply","Desk")"});
}

TEST_F(CsvListsBTest, DecodeResponsesByTheirOwnTexts) {
  // Every text its own: the DTMF own IDs answer by texts 1650, 1651 and 1653
  // (not 1652), the other two lists by 60057 to 60059 of section OPTION.
  const SyntheticLanguage language;
  struct Kind {
    int kind;
    int16_t column;
    std::array<int, 3> texts;
    std::function<int(int row)> staged;
    std::function<void(int value)> live;
  };
  editionbtest::StagedListsB b;
  auto& w = Data();
  const Kind kinds[] = {
      {kFiveToneOwnIds,
       3,
       {60057, 60058, 60059},
       [&](int r) { return b.Tone5OwnIds[r].UncodeAck; },
       [&](int v) {
         w.Tone5OwnIds[0].Valid = 1;
         w.Tone5OwnIds[0].UncodeAck = int16_t(v);
       }},
      {kTwoToneDecode,
       3,
       {60057, 60058, 60059},
       [&](int r) { return b.Tone2Decode[r].Decode_ACK; },
       [&](int v) {
         w.Tone2Decode[0].Valid = 1;
         w.Tone2Decode[0].Decode_ACK = uint8_t(v);
       }},
      {kDtmfOwnIds,
       2,
       {1650, 1651, 1653},
       [&](int r) { return b.DTMFOwnIds[r].UncodeAck; },
       [&](int v) {
         w.DTMFOwnIds[0].Valid = 1;
         w.DTMFOwnIds[0].UncodeAck = int16_t(v);
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const QByteArray zero = SyntheticLanguage::Base(k.texts[0]);
    const QByteArray one = SyntheticLanguage::Base(k.texts[1]);
    const QByteArray two = SyntheticLanguage::Base(k.texts[2]);
    const QByteArray other = SyntheticLanguage::Base(k.kind == kDtmfOwnIds ? 60058 : 1651);
    ASSERT_TRUE(Read(k.kind, File(k.kind, {0, 1, k.column},
                                  {{"1", "1", zero},
                                   {"2", "1", one},
                                   {"3", "1", two},
                                   {"4", "1", other},
                                   {"5", "1", SyntheticLanguage::Base(1652)}})));
    for (int row = 0; row < 5; ++row)
      EXPECT_EQ(k.staged(row), row == 1 || row == 2 ? row : 0) << row;
    for (int value = 0; value <= 3; ++value) {
      k.live(value);
      const QList<QByteArray> cells = ExportedRows(k.kind)[0].split(',');
      EXPECT_EQ(cells[k.column], '"' + (value == 1 ? one : value == 2 ? two : zero) + '"') << value;
    }
  }
}

// Row 2 of a three-row file holds a cell its field cannot take: the file ends
// there with the read failure, row 1 and the cells of row 2 before the failing
// one stay staged, row 3 is not read. `probe` tells a staged row from one left
// as the staging reset made it.
// Row 2 of a file gives a value beyond its field in its second column; the
// first column is probed in every row.
struct BeyondFieldCase {
  const char* what;
  int kind;
  std::vector<int16_t> columns;  // after the row number; the probed one first
  std::vector<QByteArray> good, beyond;
  std::function<bool(int row)> probe;
  // How the value is named: stored as this text, or (empty) its row left out.
  QString stored;
  // The value cannot be read at all: the file ends at its row, which is left
  // out and named by the stop alone.
  bool endsTheFile = false;
};

// A value beyond its field is brought into range, or leaves its row out of
// use, as an open does it, and is named; the file goes on. Only an own-ID
// code beyond 32 bits still ends the file, its row left out.
TEST_F(CsvListsBTest, CellsBeyondTheirFieldAreNamed) {
  auto s = Stage();
  editionbtest::StagedListsB b;
  const auto contact = [](int kind) {
    return [kind](int row) { return StagedContact(kind, row).Call_Type == 1; };
  };
  const auto quickCall = [&](int row) { return s.QuickCalls[size_t(row - 1)].Kind == 1; };
  const auto oneKey = [&](int row) { return s.OneKeys[size_t(row - 1)].Kind == 0; };
  const auto fiveToneId = [&](int row) { return b.Tone5OwnIds[size_t(row - 1)].UncodeAck == 1; };
  const auto decode = [&](int row) { return b.Tone2Decode[size_t(row - 1)].Decode_ACK == 1; };
  const auto dtmfId = [&](int row) { return b.DTMFOwnIds[size_t(row - 1)].UncodeAck == 1; };
  const auto channel = [&](int row) { return s.Channels[size_t(row - 1)].Valid == 1; };
  const auto fm = [&](int row) { return s.FmChannels[size_t(row - 1)].Scan == 1; };
  const QByteArray group = Text(20551);
  const QByteArray on = Text(30354);
  const BeyondFieldCase cases[] = {
      // IDs are their records' keys, held in 24 bits.
      {"contact radio ID",
       kContacts,
       {8, 1},
       {group, "5"},
       {group, "4294967296"},
       contact(kContacts),
       {}},
      {"DMR ID radio ID",
       kDmrIds,
       {8, 1},
       {group, "5"},
       {group, "-2147483649"},
       contact(kDmrIds),
       {}},
      {"contact radio ID below 0",
       kContacts,
       {8, 1},
       {group, "5"},
       {group, "-1"},
       contact(kContacts),
       {}},
      {"DMR ID beyond 24 bits",
       kDmrIds,
       {8, 1},
       {group, "5"},
       {group, "16777216"},
       contact(kDmrIds),
       {}},
      // A code of no DTMF code in use is none: the rows around it give none.
      {"quick-call code",
       kQuickCalls,
       {1, 2},
       {Text(30351), "0"},
       {Text(30351), "32768"},
       quickCall,
       lists::CellText(Text(30350))},
      {"one-key message", kOneKeys, {1, 6}, {on, "1"}, {on, "-32769"}, oneKey, "0"},
      // The radio holds the tone length in a byte; beyond it, the editors' 30 to 100.
      {"5-tone own ID tone length",
       kFiveToneOwnIds,
       {3, 4},
       {Option(60058), "70"},
       {Option(60058), "40000"},
       fiveToneId,
       "100"},
      {"5-tone own ID tone length above a byte",
       kFiveToneOwnIds,
       {3, 4},
       {Option(60058), "70"},
       {Option(60058), "256"},
       fiveToneId,
       "100"},
      {"5-tone own ID tone length below 0",
       kFiveToneOwnIds,
       {3, 4},
       {Option(60058), "70"},
       {Option(60058), "-1"},
       fiveToneId,
       "30"},
      {"5-tone own ID code",
       kFiveToneOwnIds,
       {3, 1},
       {Option(60058), "1"},
       {Option(60058), "3e9"},
       fiveToneId,
       {},
       true},
      {"DTMF own ID code",
       kDtmfOwnIds,
       {2, 1},
       {Text(1651), "1"},
       {Text(1651), "1e10"},
       dtmfId,
       {},
       true},
      // Decode tones the data file and the radio hold: tenths of a hertz in 16
      // bits. The first tone makes the entry.
      {"decode tone above",
       kTwoToneDecode,
       {3, 1},
       {Option(60058), "1000"},
       {Option(60058), "6553.6"},
       decode,
       {}},
      {"decode tone below",
       kTwoToneDecode,
       {3, 2},
       {Option(60058), "1000"},
       {Option(60058), "-0.1"},
       decode,
       "0.0"},
      // Channel frequencies within the bands (the nearest band limit); an FM
      // frequency the data file cannot hold takes the FM band's nearer limit.
      {"channel receive frequency",
       kChannels,
       {1, 2},
       {"Ch", "440"},
       {"Ch", "-5"},
       channel,
       "136.00000"},
      {"channel transmit frequency",
       kChannels,
       {1, 3},
       {"Ch", "440"},
       {"Ch", "1e999"},
       channel,
       "400.00000"},
      {"FM frequency", kFm, {2, 1}, {Text(21351), "88.5"}, {Text(21351), "655.36"}, fm, "108.000"},
  };
  for (const BeyondFieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessages();
    Reading().ClearStagingList(c.kind);
    std::vector<int16_t> columns = {0};
    columns.insert(columns.end(), c.columns.begin(), c.columns.end());
    std::vector<QByteArray> one = {"1"}, two = {"2"}, three = {"3"};
    one.insert(one.end(), c.good.begin(), c.good.end());
    two.insert(two.end(), c.beyond.begin(), c.beyond.end());
    three.insert(three.end(), c.good.begin(), c.good.end());
    // A file without the column that puts a row in use is refused: it is given.
    if (std::find(columns.begin(), columns.end(), 1) == columns.end()) {
      const QByteArray key = c.kind == kTwoToneDecode ? "1000" : "1";
      columns.push_back(1);
      for (auto* row : {&one, &two, &three}) row->push_back(key);
    }
    EXPECT_TRUE(Read(c.kind, File(c.kind, columns, {one, two, three})));
    const int16_t column = c.columns[1];
    const QByteArray& cell = c.beyond[1];
    EXPECT_EQ(Messages(),
              c.endsTheFile ? QStringList{RowFailure(c.kind, 2, column, cell)} : QStringList());
    // A row at which the file ends is named by the stop alone.
    EXPECT_EQ(ChangeLines(),
              c.endsTheFile
                  ? QStringList()
                  : QStringList{c.stored.isEmpty() ? LeftOutOf(c.kind, 2, column, cell)
                                                   : ChangeOf(c.kind, 2, column, cell, c.stored)});
    EXPECT_TRUE(Reading().KindImported(c.kind));
    EXPECT_TRUE(c.probe(1));
    EXPECT_EQ(c.probe(2), !c.endsTheFile) << "the row's other cells, unless it was left out";
    EXPECT_EQ(c.probe(3), !c.endsTheFile);
  }
  // The largest values that fit are taken.
  ClearMessages();
  ASSERT_TRUE(ReadRow(kTwoToneDecode, {1, 2}, {"6553.5", "0"}));
  ASSERT_TRUE(ReadRow(kDtmfOwnIds, {1}, {"2147483647"}));
  ASSERT_TRUE(ReadRow(kFiveToneOwnIds, {1, 4}, {"1", "255"}));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(ChangeLines().isEmpty());
  EXPECT_EQ(StagedFiveToneId(1).ToneLong, 255);
}

TEST_F(CsvListsBTest, TheNewerGroupListHeaderSizesTheColumnMap) {
  // 16 cells of the per-contact layout (30 with the radio IDs of the mode),
  // 4 of the older one: the map holds the larger count of both modes.
  constexpr int kGroupLists = 8;
  const QByteArray no = Text(11500), name = Text(11501);
  ASSERT_TRUE(Read(kGroupLists, Csv({{no, name, Text(11515)}, {"1", "Crew", "First"}})));
  EXPECT_EQ(Reading().file.columnMap.size(), 30u);
  ASSERT_TRUE(Read(kGroupLists, Csv({{no, name, Text(11503)}, {"1", "Crew", "First"}})));
  EXPECT_EQ(Reading().file.columnMap.size(), 4u);
}

TEST_F(CsvListsBTest, RadioIdsKeepEditionAsColumns) {
  Data().RadioIds[0].Valid = 1;
  Data().RadioIds[0].Code = 1234567;
  platform::SetFixedText(Data().RadioIds[0].Name, u"Mine");
  EXPECT_EQ(HeaderLine(kRadioIds),
            '"' + Text(10100) + "\",\"" + Text(10101) + "\",\"" + Text(10103) + '"');
  EXPECT_EQ(ExportedRows(kRadioIds), QList<QByteArray>{R"("1","1234567","Mine")"});
}

}  // namespace
}  // namespace editionbtest

namespace editionbtest {
namespace {

TEST_F(CsvListsBTest, ArbitraryCellsLeaveOnlyCodesAndTonesTheRadioTakes) {
  // Files of the own-ID and decode lists whose headers name some of their
  // columns in any order and whose lines hold random cells: they never read
  // outside a buffer (the sanitizers watch), and whatever they stage is what
  // the data file and the radio hold: own-ID codes of digits alone, tones in
  // tenths of a hertz in 16 bits.
  const QByteArrayList cells = {"1",     "7",    "-5",         "1.5",         "1e9",
                                "1e400", "-0.4", "6553.5",     "6553.6",      "abc",
                                "\"",    ",",    "4294967296", "-2147483649", "2147483647",
                                " 12 ",  "",     "\xB0\xA1",   "\r",          "1234567890"};
  uint32_t seed = 44;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  int used = 0;  // entries staged in use: the cells reached the lists
  for (int file = 0; file < 100; ++file) {
    for (const int kind : {kFiveToneOwnIds, kTwoToneDecode, kDtmfOwnIds}) {
      const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
      row->ops.PrepareTexts(kind);
      QByteArray header;
      lists::CsvLine headerLine(header);
      row->ops.CsvHeaderLine(kind, headerLine);
      QByteArrayList names = header.split(',');
      for (qsizetype i = names.size() - 1; i > 0; --i) names.swapItemsAt(i, next(i + 1));
      QByteArray bytes = names.mid(0, 1 + next(names.size())).join(',') + "\r\n";
      for (uint32_t line = next(12); line > 0; --line) {
        QByteArrayList parts;
        for (uint32_t c = next(8); c > 0; --c) parts << cells[next(cells.size())];
        bytes += parts.join(',') + (next(2) ? "\r\n" : "\n");
      }
      Read(kind, bytes);
      for (const model::Tone5OwnIdEntry& e : editionbtest::StagedListsB().Tone5OwnIds)
        if (e.Valid > 0) {
          ++used;
          EXPECT_TRUE(Shown(e.Code).size() >= 3 &&
                      std::all_of(std::begin(e.Code), std::end(e.Code),
                                  [](char c) { return c == ' ' || (c >= '0' && c <= '9'); }))
              << Bytes(e.Code).constData();
        }
      for (const model::DTMFOwnIdEntry& e : editionbtest::StagedListsB().DTMFOwnIds)
        if (e.Valid > 0) {
          ++used;
          EXPECT_TRUE(std::all_of(std::begin(e.Code), std::end(e.Code), [](char c) {
            return c >= '0' && c <= '9';
          })) << Bytes(e.Code).constData();
        }
      for (const model::Tone2DecodeData& e : editionbtest::StagedListsB().Tone2Decode) {
        EXPECT_TRUE(e.FirstTone >= 0 && e.FirstTone <= 6553.5) << e.FirstTone;
        EXPECT_TRUE(e.SecondTone >= 0 && e.SecondTone <= 6553.5) << e.SecondTone;
        used += e.Valid > 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(used, 50);
}

}  // namespace
}  // namespace editionbtest
