// Brenlow's zone, scan-list and RX group list files: the lines written, the
// member cells and scan settings read, the files of the other name mode, the
// cells that end a file, and the two RX group list layouts.
#include <gtest/gtest.h>

#include <functional>

#include "list_files_b_fixture.h"
#include "lists/files/csv_reader.h"
#include "model/lang_text.h"

namespace editionbtest {
namespace {

using MemberListsBTest = ListFileBTest;

TEST_F(MemberListsBTest, HeaderLinesOfBothModes) {
  EXPECT_EQ(Export(kZones),
            "\"No.\",\"Zone Name\",\"Channel Members\",\"Channel A\",\"Channel B\"\r\n");
  EXPECT_EQ(Export(kScanLists),
            "\"No.\",\"Scan List Name\",\"Channel Members\",\"Scan Mode\",\"Priority\","
            "\"Priority Channel 1\",\"Priority Channel 2\",\"Revert Channel\","
            "\"Look Back Time A (s)\",\"Look Back Time B (s)\",\"Dropout Delay (s)\","
            "\"Dwell Time (s)\"\r\n");
  SetSameName(true);
  EXPECT_EQ(Export(kZones),
            "\"No.\",\"Zone Name\",\"Channel Members\",\"Channel Members RX Frequency\","
            "\"Channel Members TX Frequency\",\"Channel A\",\"Channel A RX Frequency\","
            "\"Channel A TX Frequency\",\"Channel B\",\"Channel B RX Frequency\","
            "\"Channel B TX Frequency\"\r\n");
  EXPECT_EQ(Export(kScanLists),
            "\"No.\",\"Scan List Name\",\"Channel Members\",\"Channel Members RX Frequency\","
            "\"Channel Members TX Frequency\",\"Scan Mode\",\"Priority\",\"Priority Channel 1\","
            "\"Priority Channel 1 RX Frequency\",\"Priority Channel 1 TX Frequency\","
            "\"Priority Channel 2\",\"Priority Channel 2 RX Frequency\","
            "\"Priority Channel 2 TX Frequency\",\"Revert Channel\",\"Look Back Time A (s)\","
            "\"Look Back Time B (s)\",\"Dropout Delay (s)\",\"Dwell Time (s)\"\r\n");
  // Edition A's slot and colour-code columns name nothing.
  for (const int kind : {kZones, kScanLists}) {
    const QByteArray members = Text(kind == kZones ? 20202 : 20303);
    EXPECT_EQ(ColumnId(kind, members + ' ' + Text(99027)), -1) << kind;
    EXPECT_EQ(ColumnId(kind, members + ' ' + Text(99028)), -1) << kind;
    EXPECT_EQ(ColumnId(kind, members + ' ' + Text(99015)), kind == kZones ? 6 : 13) << kind;
  }
}

TEST_F(MemberListsBTest, RowsAsWritten) {
  UseChannel(0, "a", 438.5, 433.5);
  UseChannel(2, "c|\"", 145.0);
  model::ZoneData& z = UseZone(4, "Zone, 5", {0, 1, 2});  // channel 1 is not in use
  z.CurWorkCH = 2;
  z.CurWorkCH_Sub = 1;
  model::ScanData& s = UseScanList(0, "Scan", {2, 0});
  s.ScanSet = {1, 3, 0, 4, 6, 25, 0, 255, 1};
  s.ScanSet.Scn_PriorityCH1 = 1;
  // A name holding "|" is no part of a member list (an empty part, like a
  // channel not in use); a cell of its own holds it.
  EXPECT_EQ(ExportedRows(kZones)[0], "\"5\",\"Zone, 5\",\"a||\",\"c|\"\"\",\"\"");
  EXPECT_EQ(ExportedRows(kScanLists)[0],
            "\"1\",\"Scan\",\"|a\",\"On\",\"Priority1 + Priority2\",\"Current channel\","
            "\"c|\"\"\",\"Priority1 + Talkback\",\"2.5\",\"0.0\",\"25.5\",\"0.1\"");
  SetSameName(true);
  EXPECT_EQ(ExportedRows(kZones)[0],
            "\"5\",\"Zone, 5\",\"a||\",\"438.50000||\",\"433.50000||\","
            "\"c|\"\"\",\"145.00000\",\"145.00000\",\"\",\"\",\"\"");
  EXPECT_EQ(ExportedRows(kScanLists)[0],
            "\"1\",\"Scan\",\"|a\",\"|438.50000\",\"|433.50000\",\"On\","
            "\"Priority1 + Priority2\",\"Current channel\",\"\",\"\",\"c|\"\"\",\"145.00000\","
            "\"145.00000\",\"Priority1 + Talkback\",\"2.5\",\"0.0\",\"25.5\",\"0.1\"");
}

TEST_F(MemberListsBTest, MemberCellsHoldTheirNonEmptyParts) {
  struct Case {
    int kind;
    std::vector<int16_t> columns;
    std::vector<QByteArray> cells;
    int16_t count;
    std::string names, rx, tx;  // of the first three members
  } cases[] = {
      {kZones, {2}, {" A | | B "}, 2, "A B ", "-1 -1 -1", "-1 -1 -1"},
      {kZones, {2}, {""}, 0, "  ", "-1 -1 -1", "-1 -1 -1"},
      {kZones, {2, 5, 6}, {"A||B", "1.5|x||2", "|3"}, 2, "A B ", "1.5 2 -1", "3 -1 -1"},
      {kScanLists, {2}, {" A | | B "}, 2, "A B ", "-1 -1 -1", "-1 -1 -1"},
      {kScanLists, {2}, {""}, 0, "  ", "-1 -1 -1", "-1 -1 -1"},
      {kScanLists, {2, 12, 13}, {"A|B|C", "1|2|3", "4||5|6"}, 3, "A B C", "1 2 3", "4 5 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.cells[0].data());
    std::vector<int16_t> columns = {0, 1};
    columns.insert(columns.end(), c.columns.begin(), c.columns.end());
    std::vector<QByteArray> row = {"1", "L"};
    row.insert(row.end(), c.cells.begin(), c.cells.end());
    ASSERT_TRUE(Read(c.kind, File(c.kind, columns, {row})));
    const bool zone = c.kind == kZones;
    EXPECT_EQ(zone ? StagedZone(1).CHs : StagedScan(1).CHs, c.count);
    for (const auto& [attr, expected] : {std::pair{'n', c.names}, {'r', c.rx}, {'t', c.tx}})
      EXPECT_EQ(zone ? RefTexts(ZoneRefs(1), 3, attr) : RefTexts(ScanRefs(1), 3, attr), expected)
          << attr;
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// Channels of one name told apart by RX and TX: a member whose channel is not
// in use leaves an empty part in all three cells, so the members after it keep
// their own frequencies.
TEST_F(MemberListsBTest, AMemberNotInUseDropsOutOfAllThreeCells) {
  SetSameName(true);
  MakeChannelB(UseChannel(0, "Same", 438.5));
  MakeChannelB(UseChannel(2, "Same", 439.0));
  MakeChannelB(UseChannel(3, "Same", 439.0, 434.0));
  UseZone(0, "Z", {0, 1, 2, 3});
  UseScanList(0, "S", {3, 1, 2});
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);
  ImportFiles({{kZones, zones}, {kScanLists, scans}});
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{0, 2, 3}));
  EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{3, 2}));
  EXPECT_TRUE(Messages().isEmpty());
}

// Channels whose slot has no text, whose colour code is negative or whose RX is
// 0 keep the members after them aligned: every member comes back with its own
// channel, in both name modes.
TEST_F(MemberListsBTest, EveryMemberComesBackWithItsOwnChannel) {
  for (const bool sameName : {true, false}) {
    SCOPED_TRACE(sameName ? "same names" : "unique names");
    RoundTripAlignedMembers(sameName, [](model::CHData& ch) { MakeChannelB(ch); });
  }
}

// Every map holds the columns of both modes, so a file written in the
// name-uniqueness mode and read without it keeps every named column.
TEST_F(MemberListsBTest, ASameNameFileReadWithoutTheModeKeepsEveryColumn) {
  SetSameName(true);
  MakeChannelB(UseChannel(0, "A", 438.5));
  MakeChannelB(UseChannel(1, "B", 145.0, 145.6));
  model::ZoneData& z = UseZone(0, "Z", {0, 1});
  z.CurWorkCH = 1;
  z.CurWorkCH_Sub = 0;
  model::ScanData& s = UseScanList(0, "S", {1, 0});
  s.ScanSet = {1, 2, 0, 0, 6, 25, 7, 50, 1};
  s.ScanSet.Scn_PriorityCH2 = 3;
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);
  SetSameName(false);

  ASSERT_TRUE(Read(kScanLists, scans));
  EXPECT_EQ(ScanRefs(1).Priority2.Name, "B");
  EXPECT_EQ(ScanRefs(1).Priority2.TX, 145.6) << "the last frequency cell of priority channel 2";
  const model::ScanSetData& set = StagedScan(1).ScanSet;
  EXPECT_EQ(set.Scn_RevertCh, 6);
  EXPECT_EQ(set.Scn_LookBackTimeA, 25);
  EXPECT_EQ(set.Scn_LookBackTimeB, 7);
  EXPECT_EQ(set.Scn_DropoutDelay, 50);
  EXPECT_EQ(set.Scn_DwellTime, 1);

  ImportFiles({{kZones, zones}, {kScanLists, scans}});
  EXPECT_EQ(Data().Zones[0].CurWorkCH, 1);
  EXPECT_EQ(Data().Zones[0].CurWorkCH_Sub, 0);
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH2, 3);
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_RevertCh, 6);
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_DwellTime, 1);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MemberListsBTest, ScanSettingsCells) {
  const QByteArray p = Text(2403);
  struct Case {
    std::vector<int16_t> columns;
    std::vector<QByteArray> cells;
    int value;
  } cases[] = {
      {{4}, {p + "1 + " + p + "2"}, 3},
      {{4}, {p + "1+" + p + "2"}, 0},
      {{4}, {p + "1 +  " + p + "2"}, 0},
      {{7}, {p + "2 + " + Text(2433)}, 7},
      {{8}, {"25.5"}, 20},  // not offered by the editor: a new scan list's
      {{8}, {"1.2"}, 12},
      // A time that is no number leaves the time as the row had it.
      {{8, 8}, {"2.5", "abc"}, 25},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> columns = {0, 1};
    columns.insert(columns.end(), c.columns.begin(), c.columns.end());
    std::vector<QByteArray> row = {"1", "S"};
    row.insert(row.end(), c.cells.begin(), c.cells.end());
    ASSERT_TRUE(Read(kScanLists, File(kScanLists, columns, {row}))) << c.cells[0].data();
    const model::ScanSetData& set = StagedScan(1).ScanSet;
    const int values[] = {set.Scn_PriorityCh, 0, 0, set.Scn_RevertCh, set.Scn_LookBackTimeA};
    EXPECT_EQ(values[c.columns[0] - 4], c.value) << c.cells.back().data();
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// A list cell beyond what its list holds keeps the entries the list holds, a
// time the editor does not offer is a new scan list's, a radio ID beyond 32
// bits is not given, and the file goes on. (The closing message names them by
// comparing the file with the export: the run tests show its lines.)
TEST_F(MemberListsBTest, CellsBeyondTheirFieldAreStoredWithinIt) {
  const auto& groupRefs = [] { return Stage().GroupRefs[1]; };
  struct Case {
    int kind;
    int16_t column;
    QByteArray cell;
    std::function<bool()> stored;  // of row 2
  } cases[] = {
      {kZones, 2, Repeated("C", 251), [] { return StagedZone(2).CHs == 250; }},
      {kZones, 5, Repeated("1", 251), [] { return ZoneRefs(2).Members[249].RX == 1249.0; }},
      {kScanLists, 2, Repeated("C", 51), [] { return StagedScan(2).CHs == 50; }},
      {kScanLists, 13, Repeated("4", 51), [] { return ScanRefs(2).Members[49].TX == 449.0; }},
      {kScanLists, 8, "25.6", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeA == 20; }},
      {kScanLists, 11, "-0.1", [] { return StagedScan(2).ScanSet.Scn_DwellTime == 31; }},
      {kGroupLists, 2, Repeated("G", 65),
       [&] { return groupRefs().MemberName[63] == "G63" && StagedGroup(2).Valid == 1; }},
      {kGroupLists, 3, Repeated("7", 65), [&] { return groupRefs().MemberId[63] == 763; }},
      {kGroupLists, 3, "1|5e9",
       [&] { return groupRefs().MemberId[0] == 1 && groupRefs().MemberId[1] == -1; }},
  };
  SetSameName(true);  // the group lists' radio-ID cells are read in the mode only
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " column " << c.column);
    ClearMessages();
    // A group list comes into use through its members.
    const QByteArray other = c.kind == kGroupLists ? "1" : "";
    EXPECT_TRUE(
        Read(c.kind, File(c.kind, {0, 1, c.column},
                          {{"1", "One", other}, {"2", "Two", c.cell}, {"3", "Three", other}})));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(StagedValid(c.kind, row), 1) << row;
    EXPECT_TRUE(c.stored());
  }
  // The most entries a list holds read as they are.
  ClearMessages();
  ASSERT_TRUE(Read(
      kZones, File(kZones, {0, 1, 2, 5}, {{"1", "Z", Repeated("C", 250), Repeated("1", 250)}})));
  EXPECT_EQ(StagedZone(1).CHs, 250);
  ASSERT_TRUE(Read(kScanLists, File(kScanLists, {0, 1, 2, 12},
                                    {{"1", "S", Repeated("C", 50), Repeated("1", 50)}})));
  EXPECT_EQ(StagedScan(1).CHs, 50);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MemberListsBTest, GroupListLayoutsAndRowsWithoutMembers) {
  const QByteArray no = Text(11500), name = Text(11501), members = Text(11503);
  const QByteArray contact = Text(11516);
  // A header with text 11515 is of the per-contact layout, where the joined
  // member column names nothing.
  ASSERT_TRUE(Read(kGroupLists, Csv({{no, name, Text(11515), contact + " 2", members},
                                     {"1", "Crew", "First", "Second", "Joined"}})));
  EXPECT_TRUE(Reading().file.newGroupListLayout);
  const lists::GroupMemberRefs& refs = Stage().GroupRefs[0];
  EXPECT_EQ(refs.MemberName[0], "First");
  EXPECT_EQ(refs.MemberName[1], "Second");
  EXPECT_TRUE(refs.MemberName[2].isEmpty());
  EXPECT_EQ(StagedGroup(1).G_Count, 2);

  // Without members a row stays out of use whatever its name.
  ASSERT_TRUE(Read(kGroupLists, Csv({{no, name, members}, {"1", "Named", ""}, {"2", "", "A"}})));
  EXPECT_FALSE(Reading().file.newGroupListLayout);
  EXPECT_EQ(StagedGroup(1).Valid, 0);
  EXPECT_EQ(StagedGroup(2).Valid, 1);

  // The mode writes the members' radio IDs beside their names.
  UseContact(0, QStringLiteral("Alpha"), 11, 1);
  UseGroupList(0, QStringLiteral("Team"), {0, 4});  // contact 4 is not in use
  SetSameName(true);
  EXPECT_EQ(ExportedRows(kGroupLists)[0], "\"1\",\"Team\",\"Alpha|\",\"11|\"");
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace editionbtest
