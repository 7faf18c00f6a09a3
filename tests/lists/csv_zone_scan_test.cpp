// The CSV columns of zones and scan lists: the lines written, the member
// lists and single channel cells read, the scan settings, the files that fail,
// and what the merge makes of them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "channel_list_files.h"
#include "lists/kinds/csv_scan_lists.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"

namespace liststest {
namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;

using ZoneScanCsvTest = ChannelListFileTest;

TEST_F(ZoneScanCsvTest, HeaderLinesOfBothModes) {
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
            "\"Channel Members TX Frequency\",\"Channel Members Time Slot\","
            "\"Channel Members Color Code\",\"Channel A\",\"Channel A RX Frequency\","
            "\"Channel A TX Frequency\",\"Channel A Time Slot\",\"Channel A Color Code\","
            "\"Channel B\",\"Channel B RX Frequency\",\"Channel B TX Frequency\","
            "\"Channel B Time Slot\",\"Channel B Color Code\"\r\n");
  EXPECT_EQ(Export(kScanLists),
            "\"No.\",\"Scan List Name\",\"Channel Members\",\"Channel Members RX Frequency\","
            "\"Channel Members TX Frequency\",\"Channel Members Time Slot\","
            "\"Channel Members Color Code\",\"Scan Mode\",\"Priority\",\"Priority Channel 1\","
            "\"Priority Channel 1 RX Frequency\",\"Priority Channel 1 TX Frequency\","
            "\"Priority Channel 1 Time Slot\",\"Priority Channel 1 Color Code\","
            "\"Priority Channel 2\",\"Priority Channel 2 RX Frequency\","
            "\"Priority Channel 2 TX Frequency\",\"Priority Channel 2 Time Slot\","
            "\"Priority Channel 2 Color Code\",\"Revert Channel\",\"Look Back Time A (s)\","
            "\"Look Back Time B (s)\",\"Dropout Delay (s)\",\"Dwell Time (s)\"\r\n");
}

TEST_F(ZoneScanCsvTest, RowsAsWritten) {
  UseChannel(0, "a", 438.5, 433.5, 0, 1);
  UseChannel(2, "c|\"", 145.0, 145.0, 1, 7);
  // In use without a frequency, slot or colour code: each shown as a value the
  // reader keeps, so that a member list stays aligned.
  UseChannel(3, "d", 0, -1, -1, -1);
  model::ZoneData& z = UseZone(4, "Zone, 5", {0, 1, 2, 3});
  z.CurWorkCH = 2;
  z.CurWorkCH_Sub = 1;  // not in use
  model::ScanData& s = UseScanList(0, "Scan", {2, 0});
  s.ScanSet = {1, 3, 0, 4, 6, 25, 0, 255, 1};

  // A name holding "|" cannot be a part of a member list: the list gives the
  // channel as empty parts, like a channel not in use; a cell of its own holds it.
  EXPECT_EQ(ExportedRows(kZones)[0], "\"5\",\"Zone, 5\",\"a|||d\",\"c|\"\"\",\"\"");
  EXPECT_EQ(ExportedRows(kScanLists)[0],
            "\"1\",\"Scan\",\"|a\",\"On\",\"Priority1 + Priority2\",\"None\",\"c|\"\"\","
            "\"Priority1 + Talkback\",\"2.5\",\"0.0\",\"25.5\",\"0.1\"");
  SetSameName(true);
  EXPECT_EQ(ExportedRows(kZones)[0],
            "\"5\",\"Zone, 5\",\"a|||d\",\"438.50000|||0.00000\","
            "\"433.50000|||0.00000\",\"Slot 1|||-1\",\"1|||-1\",\"c|\"\"\",\"145.00000\","
            "\"145.00000\",\"Slot 2\",\"7\",\"\",\"\",\"\",\"\",\"\"");
  s.ScanSet.Scn_PriorityCH1 = 1;
  EXPECT_EQ(ExportedRows(kScanLists)[0],
            "\"1\",\"Scan\",\"|a\",\"|438.50000\",\"|433.50000\","
            "\"|Slot 1\",\"|1\",\"On\",\"Priority1 + Priority2\",\"Current channel\",\"\","
            "\"\",\"\",\"\",\"c|\"\"\",\"145.00000\",\"145.00000\",\"Slot 2\",\"7\","
            "\"Priority1 + Talkback\",\"2.5\",\"0.0\",\"25.5\",\"0.1\"");
}

TEST_F(ZoneScanCsvTest, MemberListCells) {
  struct Case {
    int16_t column;  // of the zone file
    const char* cell;
    char attr;
    std::string members;  // the first four entries
  } cases[] = {
      {2, "A||B", 'n', "A B  "},
      {2, " A | B |", 'n', "A B  "},
      {2, "", 'n', "   "},
      {5, "1.5|x||2", 'r', "1.5 2 -1 -1"},
      {6, "|3", 't', "3 -1 -1 -1"},
      // Empty parts are dropped; a part that is not understood takes an entry.
      {11, "Slot 1||junk|Slot 2", 's', "0 -1 1 -1"},
      {12, "1||x|-3", 'c', "1 -1 -3 -1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(kZones, File(kZones, {0, 1, c.column}, {{"1", "Z", c.cell}}))) << c.cell;
    EXPECT_EQ(RefTexts(ZoneRefs(1), 4, c.attr), c.members) << c.cell;
  }
  // The names give the member count.
  ASSERT_TRUE(Read(kZones, File(kZones, {0, 1, 2}, {{"1", "Z", "A||B"}})));
  EXPECT_EQ(StagedZone(1).CHs, 2);
  // A row read again replaces the whole list.
  ASSERT_TRUE(Read(kScanLists,
                   File(kScanLists, {0, 1, 2, 18},
                        {{"1", "S", "A|B|C", "Slot 1|Slot 2|Slot 2"}, {"1", "S", "D", "Slot 1"}})));
  EXPECT_EQ(RefTexts(ScanRefs(1), 3, 'n'), "D  ");
  EXPECT_EQ(RefTexts(ScanRefs(1), 3, 's'), "0 -1 -1");
  EXPECT_EQ(StagedScan(1).CHs, 1);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ZoneScanCsvTest, SingleChannelCells) {
  ASSERT_TRUE(Read(kZones, File(kZones, {0, 1, 3, 7, 8, 13, 14, 4, 9, 10, 15, 16},
                                {{"1", "Z", " A ", "438.5", "433.5", Text(20078), "12", "B", "x",
                                  "", "Slot", "x"}})));
  const lists::ZoneMemberRefs& z = ZoneRefs(1);
  EXPECT_EQ(z.A.Name, "A");
  EXPECT_EQ(z.A.RX, 438.5);
  EXPECT_EQ(z.A.TX, 433.5);
  EXPECT_EQ(z.A.Slot, 1);
  EXPECT_EQ(z.A.CC, 12);
  EXPECT_EQ(z.B.Name, "B");
  EXPECT_EQ(z.B.RX, -1.0) << "not a number: as it was";
  EXPECT_EQ(z.B.TX, -1.0);
  EXPECT_EQ(z.B.Slot, -1);
  EXPECT_EQ(z.B.CC, -1);
  ASSERT_TRUE(Read(kScanLists, File(kScanLists, {0, 1, 5, 14, 15, 20, 21, 6, 16, 17, 22, 23},
                                    {{"1", "S", Text(2430), "", "", "", "", "P2", "145", "145.6",
                                      Text(20077), "0"}})));
  const lists::ScanMemberRefs& s = ScanRefs(1);
  EXPECT_EQ(s.Priority1.Name, Text(2430));
  EXPECT_EQ(s.Priority1.RX, -1.0);
  EXPECT_EQ(s.Priority1.CC, -1);
  EXPECT_EQ(s.Priority2.Name, "P2");
  EXPECT_EQ(s.Priority2.RX, 145.0);
  EXPECT_EQ(s.Priority2.TX, 145.6);
  EXPECT_EQ(s.Priority2.Slot, 0);
  EXPECT_EQ(s.Priority2.CC, 0);
}

TEST_F(ZoneScanCsvTest, ScanSettingsCells) {
  const QByteArray p = Text(2403);
  const QByteArray r = Text(2433);
  struct Case {
    int16_t column;
    QByteArray cell;
    int value;
  } cases[] = {
      {3, Text(2431), 1},
      {3, Text(2430), 0},
      {3, "on", 0},
      {4, p + "1", 1},
      {4, p + "2", 2},
      {4, p + "1 + " + p + "2", 3},
      {4, p + "1+" + p + "2", 0},  // other spacing
      {4, p + "1  + " + p + "2", 0},
      {7, Text(2432), 0},
      {7, Text(2432) + " + " + r, 1},
      {7, p + "1", 2},
      {7, p + "2", 3},
      {7, Text(2434), 4},
      {7, Text(2435), 5},
      {7, p + "1 + " + r, 6},
      {7, p + "2 + " + r, 7},
      {7, "x", 0},
      {8, "2.5", 25},
      // Times the editor does not offer: a new scan list's.
      {9, "0", 30},
      {10, "25.5", 31},
      {11, "0.05", 31},  // 0.5 tenths: halves to even, 0
      {11, "0.25", 2},
      {11, "x", 31},  // no number: as it was, a new scan list's
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(kScanLists, File(kScanLists, {0, 1, c.column}, {{"1", "S", c.cell}})))
        << c.column << " " << c.cell.constData();
    const model::ScanSetData& set = StagedScan(1).ScanSet;
    const int values[] = {set.Scn_Mode,
                          set.Scn_PriorityCh,
                          0,
                          0,
                          set.Scn_RevertCh,
                          set.Scn_LookBackTimeA,
                          set.Scn_LookBackTimeB,
                          set.Scn_DropoutDelay,
                          set.Scn_DwellTime};
    EXPECT_EQ(values[c.column - 3], c.value) << c.column << " " << c.cell.constData();
  }
  // The writer's texts are these.
  EXPECT_EQ(lists::ScanListCsvEnumText(kScanLists, 4, 3, 0),
            QString::fromUtf8(p + "1 + " + p + "2"));
  EXPECT_EQ(lists::ScanListCsvEnumText(kScanLists, 4, 9, 0), model::LangText(2430));
  EXPECT_EQ(lists::ScanListCsvEnumText(kScanLists, 7, 0, 0), model::LangText(2432));
  EXPECT_EQ(lists::ScanListCsvEnumText(kScanLists, 7, 8, 0), model::LangText(2432));
  EXPECT_EQ(lists::ScanListCsvEnumText(kScanLists, 8, 1, 0), QString());
  EXPECT_TRUE(Messages().isEmpty());
}

// A cell beyond what its field holds no longer fails the file: a list keeps
// the entries it holds, a colour code beyond 16 bits is not given, a time the
// editor does not offer is a new scan list's. (The closing message names them
// by comparing the file with the export: the run tests show its lines.)
TEST_F(ZoneScanCsvTest, CellsBeyondTheirFieldAreStoredWithinIt) {
  struct Case {
    int kind;
    int16_t column;
    QByteArray cell;
    std::function<bool()> stored;  // of row 2
  } cases[] = {
      {kZones, 2, Repeated("C", 251), [] { return StagedZone(2).CHs == 250; }},
      {kZones, 5, Repeated("1", 251), [] { return ZoneRefs(2).Members[249].RX == 1249.0; }},
      {kZones, 11, Repeated("Slot ", 251), [] { return ZoneRefs(2).Members[249].Slot == -1; }},
      {kZones, 12, "1|40000",
       [] { return ZoneRefs(2).Members[0].CC == 1 && ZoneRefs(2).Members[1].CC == -1; }},
      {kZones, 14, "-32769", [] { return ZoneRefs(2).A.CC == -1; }},
      {kScanLists, 2, Repeated("C", 51), [] { return StagedScan(2).CHs == 50; }},
      {kScanLists, 13, Repeated("4", 51), [] { return ScanRefs(2).Members[49].TX == 449.0; }},
      {kScanLists, 23, "99999", [] { return ScanRefs(2).Priority2.CC == -1; }},
      {kScanLists, 11, "30", [] { return StagedScan(2).ScanSet.Scn_DwellTime == 31; }},
      {kScanLists, 8, "25.56", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeA == 20; }},
      {kScanLists, 9, "-0.1", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeB == 30; }},
      {kScanLists, 8, "0.4", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeA == 20; }},
      {kScanLists, 9, "0.4", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeB == 30; }},
      {kScanLists, 9, "0.5", [] { return StagedScan(2).ScanSet.Scn_LookBackTimeB == 5; }},
      {kScanLists, 10, "0.1", [] { return StagedScan(2).ScanSet.Scn_DropoutDelay == 1; }},
      {kScanLists, 10, "5.1", [] { return StagedScan(2).ScanSet.Scn_DropoutDelay == 31; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " column " << c.column);
    ClearMessages();
    EXPECT_TRUE(Read(c.kind, File(c.kind, {0, 1, c.column},
                                  {{"1", "One", ""}, {"2", "Two", c.cell}, {"3", "Three", ""}})));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(StagedValid(c.kind, row), 1) << row;
    EXPECT_TRUE(c.stored());
  }
  // The most entries a list holds read as they are.
  ClearMessages();
  ASSERT_TRUE(Read(kZones, File(kZones, {0, 1, 2}, {{"1", "Z", Repeated("C", 250)}})));
  EXPECT_EQ(StagedZone(1).CHs, 250);
  ASSERT_TRUE(Read(kScanLists, File(kScanLists, {0, 1, 2, 18},
                                    {{"1", "S", Repeated("C", 50), Repeated("Slot ", 250)}})));
  EXPECT_EQ(StagedScan(1).CHs, 50);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ZoneScanCsvTest, RowsWithoutANameAreFree) {
  for (const int kind : {kZones, kScanLists}) {
    ASSERT_TRUE(Read(kind, File(kind, {0, 1, 2}, {{"1", "Named", "A"}, {"2", " ", "A"}})));
    EXPECT_EQ(kind == kZones ? StagedZone(1).Valid : StagedScan(1).Valid, 1);
    EXPECT_EQ(kind == kZones ? StagedZone(2).Valid : StagedScan(2).Valid, 0);
    // A row read again without a name frees what it named.
    ASSERT_TRUE(Read(kind, File(kind, {0, 1}, {{"1", "Named"}, {"1", ""}})));
    EXPECT_EQ(kind == kZones ? StagedZone(1).Valid : StagedScan(1).Valid, 0);
  }
  // So does a channel row: a file that names a row twice, the second time
  // without a name, leaves no channel in use without a name.
  ASSERT_TRUE(
      Read(kChannels, File(kChannels, {0, 1, 2}, {{"1", "Named", "145.5"}, {"1", "", "145.5"}})));
  EXPECT_EQ(StagedChannel(1).Valid, 0);
}

TEST_F(ZoneScanCsvTest, EmptyStagedZonesAndScanLists) {
  StagedZone(3) = {};
  StagedZone(3).Valid = 1;
  StagedScan(3).Valid = 1;
  StagedScan(3).ScanSet = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  StagedScan(3).Zone_Index.fill(9);
  Reading().ClearStagingList(kZones);
  Reading().ClearStagingList(kScanLists);
  const model::ZoneData& z = StagedZone(3);
  EXPECT_EQ(z.ID, 3);
  EXPECT_EQ(z.Valid, 0);
  EXPECT_EQ(z.CHs, 0);
  EXPECT_EQ(z.CH_Index[249], -1);
  EXPECT_EQ(z.CurWorkCH, 0);
  EXPECT_EQ(z.CurWorkCH_Sub, 1);
  EXPECT_EQ(QByteArray(z.ZoneName, 16), QByteArray(16, ' '));
  const model::ScanData& s = StagedScan(3);
  EXPECT_EQ(s.ID, 3);
  EXPECT_EQ(s.Valid, 0);
  EXPECT_EQ(s.CH_Index[49], -1);
  EXPECT_EQ(QByteArray(s.Name, 16), QByteArray(16, ' '));
  model::ScanSetData fresh{};
  model::ResetScanSettings(fresh);
  EXPECT_EQ(std::memcmp(&s.ScanSet, &fresh, sizeof fresh), 0);
  EXPECT_EQ(s.Zone_Index[0], 0);
}

// A scan-list file without the settings columns reads the same settings
// whatever an earlier import of the same program run read.
TEST_F(ZoneScanCsvTest, ScanSettingsDoNotCarryOverFromAnEarlierImport) {
  UseChannel(0, "A");
  UseZone(0, "Z", {0});
  const QByteArray plain = File(kScanLists, {0, 1, 2}, {{"1", "S", "A"}});
  const QByteArray withSettings =
      File(kScanLists, {0, 1, 2, 3, 4, 7, 8, 11},
           {{"1", "S", "A", Text(2431), Text(2403) + "2", Text(2434), "1.5", "3"}});
  ImportFiles({{kScanLists, plain}});
  const model::ScanSetData first = Data().ScanLists[0].ScanSet;
  ImportFiles({{kScanLists, withSettings}});
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_DwellTime, 30);
  ImportFiles({{kScanLists, plain}});
  EXPECT_EQ(std::memcmp(&Data().ScanLists[0].ScanSet, &first, sizeof first), 0);
  // A time the file does not give is a new scan list's, one the editor offers.
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_DwellTime, 31);
}

// A member whose channel is not in use is written as empty parts; the members
// after it keep their own slots and colour codes.
TEST_F(ZoneScanCsvTest, MembersAfterAChannelNotInUseKeepTheirOwnValues) {
  SetSameName(true);
  UseChannel(0, "Same", 438.5, 438.5, 0, 1);
  UseChannel(2, "Same", 438.5, 438.5, 1, 2);
  UseChannel(3, "Same", 438.5, 438.5, 1, 3);
  Data().Channels[1].Valid = 0;
  UseZone(0, "Z", {0, 1, 2, 3});
  UseScanList(0, "S", {0, 1, 3});
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);
  ImportFiles({{kZones, zones}, {kScanLists, scans}});
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{0, 2, 3}));
  EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{0, 3}));
  EXPECT_TRUE(Messages().isEmpty());
}

// Members whose slot has no text or whose colour code is negative travel as -1
// in their lists, so every member after them comes back with its own channel,
// in both name modes.
TEST_F(ZoneScanCsvTest, EveryMemberComesBackWithItsOwnChannel) {
  for (const bool sameName : {true, false}) {
    SCOPED_TRACE(sameName ? "same names" : "unique names");
    RoundTripAlignedMembers(sameName);
    if (!sameName) continue;
    // Slot 102 and colour codes below 0 come back as -1; the others as they were.
    EXPECT_EQ(RefTexts(ZoneRefs(4), 7, 's'), "1 -1 -1 0 1 0 -1");
    EXPECT_EQ(RefTexts(ZoneRefs(4), 7, 'c'), "1 -1 15 0 15 -1 -1");
    EXPECT_EQ(ScanRefs(2).Priority1.Slot, -1);
    EXPECT_EQ(ScanRefs(2).Priority1.CC, 15);
    EXPECT_EQ(ScanRefs(2).Priority2.CC, -1);
  }
}

// A file written in the name-uniqueness mode and read without it: every named
// column is read, channels A and B and the priority channels included.
TEST_F(ZoneScanCsvTest, AFileOfTheOtherModeReadsEveryColumn) {
  SetSameName(true);
  UseChannel(0, "A", 438.5);
  UseChannel(1, "B", 145.0);
  model::ZoneData& z = UseZone(0, "Z", {0, 1});
  z.CurWorkCH = 1;
  z.CurWorkCH_Sub = 0;
  UseScanList(0, "S", {1, 0}).ScanSet.Scn_PriorityCH2 = 3;
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);
  SetSameName(false);
  ImportFiles({{kZones, zones}, {kScanLists, scans}});
  EXPECT_EQ(Data().Zones[0].CurWorkCH, 1);
  EXPECT_EQ(Data().Zones[0].CurWorkCH_Sub, 0);
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH2, 3);
  EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{1, 0}));
  EXPECT_TRUE(Messages().isEmpty());
}

// Zone members are memory channels: a member name that finds a VFO finds no
// member, and channels A and B are taken among the members the zone keeps,
// in both name modes. (A VFO named first among the members once became
// channel A, which then named no member once the VFO left the zone.)
TEST_F(ZoneScanCsvTest, AMemberNamingAVfoIsNoMemberAndAAndBStayAmongTheMembers) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName ? "same names" : "unique names");
    SetSameName(sameName);
    UseChannel(0, "A", 438.5);
    UseChannel(1, "B", 145.0);
    UseChannel(model::kMemoryChannelCount, "V", 430.0);
    ImportFiles({{kZones, File(kZones, {0, 1, 2}, {{"1", "Z", "V|A|B"}, {"2", "Y", "A|V"}})}});
    const model::ZoneData& z = Data().Zones[0];
    EXPECT_EQ(Members(z), (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(z.CurWorkCH, 0);
    EXPECT_EQ(z.CurWorkCH_Sub, 1);
    const model::ZoneData& y = Data().Zones[1];
    EXPECT_EQ(Members(y), (std::vector<int16_t>{0}));
    EXPECT_EQ(y.CurWorkCH, 0);
    EXPECT_EQ(y.CurWorkCH_Sub, 0);
  }
}

}  // namespace
}  // namespace liststest
