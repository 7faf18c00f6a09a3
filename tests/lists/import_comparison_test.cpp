// What the import's closing message names, worked out once the run's data
// are final by comparing each file and each list the run kept with their
// exports: hand-made files over small data sets.
#include "lists/import/import_comparison.h"

#include <gtest/gtest.h>

#include "list_run_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_split.h"
#include "lists/files/csv_writer.h"
#include "lists/import/cell_comparison.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_options.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace liststest::importoutcome {

class ImportOutcomeTest : public ListRunTest {};

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kGroupLists = 8;

TEST_F(ImportOutcomeTest, EachRunNamesWhatItChanged) { ExpectOutcomeRuns(SharedOutcomeRuns()); }

// Kept lists' lines name their rows alike: "row N", or a key's name alone.
TEST_F(ImportOutcomeTest, KeptLinesNameTheirRowsAlike) {
  const QStringList lines = ClosingLines(SharedOutcomeRuns().front());
  EXPECT_TRUE(
      lines.contains(QStringLiteral("Channels, row 2, Contact: \"All call grp\" is now \"Bob\"")))
      << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral(
      "One Touch Operations, One Touch 1, Call Target: \"All call grp\" is now \"Off\"")))
      << lines.join(u'\n').toStdString();
}

// A cell a file gives against the cell the export writes, by the value rule
// of its column: numbers by value, codes in their stored form (a DTMF code's
// "*" and "#" are digits, a 5-tone code is cut), tones also as
// DCS codes written whole (as the reader takes them), a zero the export
// writes as a word.
TEST(CellValues, TheSameValueOfAColumn) {
  using lists::CellValue;
  struct Case {
    CellValue value;
    const char* given;
    const char* written;
    bool same;
  } cases[] = {
      {CellValue::Plain, "145.525", "145.52500", true},
      {CellValue::Plain, "2.5", "2", false},
      {CellValue::Plain, "Ab", "Ab", true},
      {CellValue::Plain, "ab", "Ab", false},
      {CellValue::Tone, "67", "67.0", true},
      {CellValue::Tone, "D23", "D023N", true},
      {CellValue::Tone, "D023", "D023N", true},
      {CellValue::Tone, "D023n", "D023N", true},
      {CellValue::Tone, "D023I", "D023I", true},
      {CellValue::Tone, "D023i", "D023N", false},
      {CellValue::Tone, "D023I", "D023N", false},
      {CellValue::Tone, "D9X", "D000N", false},
      {CellValue::Tone, "D0239", "D023N", false},
      {CellValue::Tone, "d023n", "D023N", false},
      {CellValue::Tone, "D23N", "D000N", false},
      {CellValue::Code, "12ab*#", "12ABEF", true},
      {CellValue::Code, "1a", "1B", false},
      // A 5-tone code ends before its first character that is no hexadecimal
      // digit; its letters are capitals. Digits are no number. A small letter
      // is no change, nor are blanks and tabs around the code; a character
      // the cut drops is.
      {CellValue::FiveToneCode, "12345g", "12345", false},
      {CellValue::FiveToneCode, "12G45", "12", false},
      {CellValue::FiveToneCode, "1234A\t", "1234A", true},
      {CellValue::FiveToneCode, "12345\t", "12345", true},
      {CellValue::FiveToneCode, "12345 \t", "12345", true},
      {CellValue::FiveToneCode, "55417823771038APRS Report4", "55417823771038A", false},
      {CellValue::FiveToneCode, "12ab", "12AB", true},
      {CellValue::FiveToneCode, "1234a", "1234A", true},
      {CellValue::FiveToneCode, "12*", "12", false},
      {CellValue::FiveToneCode, "12*", "12E", false},
      {CellValue::FiveToneCode, "12#3", "12F3", false},
      {CellValue::FiveToneCode, "12g3", "123", false},
      {CellValue::FiveToneCode, "012", "12", false},
      {CellValue::FiveToneCode, "1e2", "100", false},
      {CellValue::FiveToneCode, "1234B", "1234A", false},
      {CellValue::ZeroWord, "0", "Off", true},
      {CellValue::ZeroWord, "1", "Off", false},
      {CellValue::Plain, "0", "Off", false},
  };
  for (const Case& c : cases) {
    const lists::CsvColumn column{.value = c.value};
    EXPECT_EQ(lists::SameCellValue(c.given, c.written, &column), c.same)
        << c.given << " " << c.written;
  }
}

// A 5-tone code file whose codes are stored cut where the code's
// hexadecimal digits end or where the field ends names each code that lost
// characters; a code followed by a tab is stored whole.
TEST_F(ImportOutcomeTest, FiveToneCodesAreNamedWhereTheStoredCodeDiffers) {
  constexpr int kFiveTone = 9;
  constexpr int16_t kCode = 1;
  const QByteArray code45(45, '7');
  ImportFiles({{kFiveTone, File(kFiveTone, {0, kCode},
                                {{"1", "12345g"},
                                 {"2", "1234a\t"},
                                 {"3", "55417823771038APRS Report4"},
                                 {"4", "12345\t"},
                                 {"5", code45}})}});
  EXPECT_EQ(ChangeLines(),
            QStringList({ChangeOf(kFiveTone, 1, kCode, "12345g", QStringLiteral("12345")),
                         ChangeOf(kFiveTone, 3, kCode, "55417823771038APRS Report4",
                                  QStringLiteral("55417823771038A")),
                         ChangeOf(kFiveTone, 5, kCode, code45, QString(40, u'7'))}));
}

// A line in the export's layout whose cells differ, the last given with
// blanks after its text: each line names the cell as the reading takes it,
// the last without those blanks, as a line read whole gives it.
TEST_F(ImportOutcomeTest, ALastCellIsNamedWithoutItsTrailingBlanks) {
  constexpr int kContacts = 5;
  // Every optional column shown: the file holds the export's columns.
  model::ListOpts().ExtendedColumnFlags.fill(1);
  UseContact(0, QStringLiteral("C1"), 9, 1);
  const QList<QByteArray> rows = ExportedRows(kContacts);
  ASSERT_EQ(rows.size(), 1);
  const qsizetype last = rows[0].lastIndexOf("\",\"");
  ASSERT_GT(last, 0);
  const std::vector<lists::WrittenColumn> columns =
      lists::WrittenColumns(*lists::CsvKinds().Row(kContacts), kContacts);
  const QByteArray file =
      Export(kContacts).split('\n').first() + '\n' + rows[0].first(last) + "\",\"Bogus  \"\r\n";
  ImportFiles({{kContacts, file}});
  lists::CsvCellBuffer now;
  lists::SplitCsvCells(ExportedRows(kContacts).first(), now);
  EXPECT_EQ(ChangeLines(), QStringList{ChangeOf(kContacts, 1, columns.back().id, "Bogus",
                                                lists::CellText(now.Cell(now.Count() - 1)))});
}

TEST_F(ImportOutcomeTest, ReferencesToRecordsNotInUseAreNamedOnTheWayBack) {
  ExpectReferencesToRecordsNotInUseNamed();
}

TEST_F(ImportOutcomeTest, ColumnWordsReadAsWordsAndNameTheRecordOfTheirName) {
  ExpectColumnWordsReadAsWords(false);
}

TEST_F(ImportOutcomeTest, ColumnWordsReadAsWordsInTheNameAndFrequencyMode) {
  ExpectColumnWordsReadAsWords(true);
}

TEST_F(ImportOutcomeTest, ChannelsNamedAsWordsComeBackFromTheProgramsOwnExport) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectWordNamedChannelsComeBack(sameName);
  }
}

TEST_F(ImportOutcomeTest, KeptLinesSayWhereTheWordForNoneNamesNoRecord) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectKeptWordsNotMisread(sameName);
  }
}

// A kept list's members not in use of rows one after another read as one
// line; one apart from them as a line of its own.
TEST_F(ImportOutcomeTest, KeptMembersNotInUseOfARunOfRowsReadAsOneLine) {
  constexpr int kRadioIds = 1;
  ResetWorking();
  SettingsNameNoImportedRecord();
  UseRadioId(0, QStringLiteral("R1"));
  for (int i = 0; i < 8; ++i)
    UseContact(i, QStringLiteral("C%1").arg(i + 1), i + 1, 1).Valid = i == 0 || i == 5 ? 1 : 0;
  UseGroupList(0, QStringLiteral("G"), {0, 1, 2, 3, 4, 5, 7});
  const QString path = Write(QStringLiteral("ids.csv"), Export(kRadioIds));
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(Paths({{kRadioIds, path}})).end, lists::ListRunEnd::Completed);
  EXPECT_EQ(Messages(),
            QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                        Changes({QStringLiteral("RX Group Lists \"G\": its members at rows 2 to 5 "
                                                "of Digital contacts were not in use and were left "
                                                "out"),
                                 QStringLiteral("RX Group Lists \"G\": its member at row 8 of "
                                                "Digital contacts was not in use and was left "
                                                "out")})});
  EXPECT_EQ(GroupMembers(Data().GroupLists[0]), std::vector<int32_t>({0, 5}));
}

TEST_F(ImportOutcomeTest, KeptMembersAndReferencesNotInUseAreNamedByTheirRows) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectKeptRecordsNotInUseNamed(sameName, 1);  // radio IDs
    ExpectKeptRecordsNotInUseNamed(sameName, 0);  // channels
  }
}

// A group-list file with a column per member: the members found are no
// change, the one not found is named by its own cell, whatever file was read
// before it.
TEST_F(ImportOutcomeTest, PerColumnGroupListsNameTheMemberNotFoundByItsCell) {
  UseContact(0, QStringLiteral("Alpha"), 1, 1);
  UseContact(1, QStringLiteral("Beta"), 2, 1);
  const QByteArray member = Text(11516);
  const QString path =
      Write(QStringLiteral("groups.csv"), Csv({{Header(kGroupLists, 0), Header(kGroupLists, 1),
                                                member + '1', member + '2', member + '3'},
                                               {"1", "G", "Alpha", "Beta", "Gone"}}));
  const QString joined =
      Write(QStringLiteral("joined.csv"),
            Csv({{Header(kGroupLists, 0), Header(kGroupLists, 1), Header(kGroupLists, 2)},
                 {"1", "H", "Alpha"}}));
  for (const QString& first : {QString(), joined}) {
    // Another layout's file read just before, in a run of its own.
    if (!first.isEmpty()) lists::RunListImport(Paths({{kGroupLists, first}}));
    ClearMessages();
    lists::RunListImport(Paths({{kGroupLists, path}}));
    const lists::CellPlace place{path, 1, lists::CellText(member + '3')};
    EXPECT_EQ(
        Messages(),
        QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                    Changes({lists::ChangeLine({place, QStringLiteral("Gone"), QString()})})});
    EXPECT_EQ(GroupMembers(Data().GroupLists[0]), std::vector<int32_t>({0, 1}));
  }
}

// A line of more than 100 cells whose row also holds a value stored otherwise:
// the reading shows "Data Error" once, the closing message names the value.
// With rows after it, one box says where, why and that they were not read;
// the closing message names the file among those not read in full.
TEST_F(ImportOutcomeTest, ALineOfTooManyCellsShowsItsErrorOnce) {
  QByteArray line = "\"1\",\"A\",\"999\"";
  for (int i = 3; i < 101; ++i) line += ",\"\"";
  const QByteArray header =
      Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 2)}});
  for (const bool rowsAfter : {false, true}) {
    SCOPED_TRACE(rowsAfter);
    ResetWorking();
    ClearMessages();
    const QString path =
        Write(QStringLiteral("long.csv"), header + line + (rowsAfter ? "\r\n2,B,430\r\n" : "\r\n"));
    lists::RunListImport(Paths({{kChannels, path}}));
    const QStringList shown = Messages();
    ASSERT_EQ(shown.size(), 2);
    const QString where =
        rowsAfter ? QStringLiteral(
                        "The file was not read to its end (a line of 100 cells, or more "
                        "rows than the list holds). The rows read before that are "
                        "kept:\r\n") +
                        path +
                        QStringLiteral(
                            "\r\nReading stopped at row 1: it has 100 cells or more: "
                            "its cells after cell 100 and the rows after it were not "
                            "read")
                  : path + QStringLiteral(
                               "\r\nThe cells after cell 100 of row 1 were not read: a "
                               "line holds at most 100 cells.");
    EXPECT_EQ(shown[0],
              where + QStringLiteral("\r\n\r\nData Error,\r\n") + QString::fromLatin1(line));
    const std::vector<NamedCell> named = {{kChannels, 1, 2, "999", QStringLiteral("480.00000")}};
    // The alarm window's empty list now shows the channel read.
    const QStringList alarm = {
        SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A")};
    if (!rowsAfter) {
      EXPECT_EQ(shown[1], Closing(QStringLiteral("Import Complete!"), Paths({{kChannels, path}}),
                                  named, alarm));
    } else {
      EXPECT_EQ(
          shown[1],
          Closing(FailedImport({path + QStringLiteral(", row 1: it has 100 cells or more: its "
                                                      "cells after cell 100 and the rows "
                                                      "after it were not read")}),
                  Paths({{kChannels, path}}), named, alarm));
    }
  }
}

// In the name-and-ID mode the export writes -1 as the radio ID of a channel's
// contact that is not in use. Read back, -1 names no contact: the contact the
// merge puts in its place is named by the contact's cell alone.
TEST_F(ImportOutcomeTest, ARadioIdOfMinusOneNamesNoContact) {
  SetSameName(true);
  UseContact(0, QStringLiteral("C1"), 9, 1);
  UseChannel(0, QStringLiteral("A")).Call_ID = 5;
  const QByteArray exported = Export(kChannels);
  ASSERT_TRUE(exported.contains(",\"-1\",") || exported.contains(",-1,")) << exported.constData();
  const QString path = Write(QStringLiteral("channels.csv"), exported);
  ClearMessages();
  lists::RunListImport(Paths({{kChannels, path}}));
  EXPECT_EQ(Messages(),
            QStringList{Closing(QStringLiteral("Import Complete!"), Paths({{kChannels, path}}),
                                {{kChannels, 1, 9, "", QStringLiteral("C1")}})});
  EXPECT_EQ(Data().Channels[0].Call_ID, 0);
}

// A list set's files are named in the order it names them, each by row.
TEST_F(ImportOutcomeTest, TheFilesOfARunStandInTheListSetsOrder) {
  const QString channels = Write(
      QStringLiteral("ch.csv"),
      Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 2)}, {"1", "A", "999"}}));
  const QString zones =
      Write(QStringLiteral("zones.csv"),
            Csv({{Header(kZones, 0), Header(kZones, 1), Header(kZones, 2)}, {"1", "Z", "A|A"}}));
  const QString scanLists =
      Write(QStringLiteral("scan.csv"), Csv({{Header(kScanLists, 0), Header(kScanLists, 1),
                                              Header(kScanLists, 2), Header(kScanLists, 11)},
                                             {"1", "S", "A", "30"}}));
  const QString listSet = Write(QStringLiteral("set.LST"),
                                "3\r\n3,\"scan.csv\"\r\n0,\"ch.csv\"\r\n2,\"zones.csv\"\r\n");
  lists::RunListSetImport(listSet);
  QStringList paths(4);
  paths[kChannels] = channels;
  paths[kZones] = zones;
  paths[kScanLists] = scanLists;
  // The settings lines stand first: the zone and alarm windows' empty lists
  // now show the files' zone and channel.
  QStringList lines = ZoneSettingLines("None", "Z");
  lines << SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A");
  lines << QStringList{ChangeIn(scanLists, kScanLists, 1, 11, "30", QStringLiteral("3.1")),
                       ChangeIn(channels, kChannels, 1, 2, "999", QStringLiteral("480.00000")),
                       ChangeIn(zones, kZones, 1, 2, "A|A", QStringLiteral("A"))};
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!\r\n\r\n") + Changes(lines)});
}

// A scan-list member whose channel is still there but in no zone any more is
// said to be in no zone, not missing.
TEST_F(ImportOutcomeTest, AScanListMemberInNoZoneIsSaidToBeSo) {
  UseChannel(0, QStringLiteral("A"));
  UseChannel(1, QStringLiteral("B"));
  UseZone(0, QStringLiteral("Z1"), {0});
  UseZone(1, QStringLiteral("Z2"), {1});
  model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 1});
  model::ResetScanSettings(scan.ScanSet);
  scan.Zone_Index[0] = 0;
  scan.Zone_Index[1] = 1;
  const QString path =
      Write(QStringLiteral("zones.csv"),
            Csv({{Header(kZones, 0), Header(kZones, 1), Header(kZones, 2)}, {"1", "Z1", "A"}}));
  lists::RunListImport(Paths({{kZones, path}}));
  EXPECT_EQ(Members(Data().ScanLists[0]), std::vector<int16_t>({0}));
  EXPECT_EQ(
      Messages(),
      QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                  Changes({model::LangText(98923).arg(lists::CsvKindName(kScanLists),
                                                      QStringLiteral("S"), QStringLiteral("B"))})});
}

// --- Lines that could read alike or say the wrong thing, in both name modes ---

TEST_F(ImportOutcomeTest, KeptRecordsNamedAsWordsThatAnImportLeavesOutAreNamed) {
  ExpectKeptWordRecordsLeftOutNamed();
}

TEST_F(ImportOutcomeTest, ReferencesStoredAsTheWordForNoneSayNoRecordIsMeant) {
  ExpectStoredWordsSayNoRecordIsMeant();
}

TEST_F(ImportOutcomeTest, SettingsShowingTheWindowsOwnEntrySayNoRecordIsMeant) {
  ExpectSettingWordsSayNoRecordIsMeant("Power-on Channel 1");
}

TEST_F(ImportOutcomeTest, KeptReferencesToChannelsBroughtIntoTheBandNameNothing) {
  ExpectChannelsBroughtIntoTheBandNameNoKeptLine();
}

TEST_F(ImportOutcomeTest, KeptMembersWithoutANameAreNamedByTheirRows) {
  ExpectKeptMembersWithoutNameNamed();
}

TEST_F(ImportOutcomeTest, NumberCellsOfBlanksAndTabsReadAsEmptyCells) {
  ExpectBlankNumberCellsReadAsEmpty();
}

TEST_F(ImportOutcomeTest, FiveToneCodesWhoseCutDroppedCharactersAreNamed) {
  ExpectFiveToneCodesCutNamed();
}

TEST_F(ImportOutcomeTest, TheRowWhereAReadingStoppedIsNamedByTheStopLineAlone) {
  ExpectTheStopRowNamedByTheStopLineAlone();
}

}  // namespace liststest::importoutcome
