// What a list import keeps of the references its files name, and what its
// closing message says of the references it could not keep: members found
// after the band rule, group-list members found by name when no ID is given,
// lists freed and named, and a reference to nothing that stays none.
#include <gtest/gtest.h>

#include <QStringList>

#include "list_run_fixture.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "model/list_options.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace liststest::importreferences {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kGroupLists = 8;
constexpr int kFiveTone = 9;

class ImportReferencesTest : public ListRunTest {
 protected:
  // The line of a cell of a list the run kept.
  static QString KeptLine(int kind, int32_t row, int16_t column, const char* before,
                          const char* now) {
    const lists::CsvKindRow& kindRow = *lists::CsvKinds().Row(kind);
    return lists::ChangeLine(
        {{lists::CsvKindName(kind), row, lists::WriterColumnCaption(kindRow, kind, column)},
         QString::fromUtf8(before),
         QString::fromUtf8(now),
         lists::ImportChange::KeptChanged});
  }
  // The settings of ResetWorking that name zone "ZA" and channel "A", after a
  // run that freed "ZA": the memory and power-on zones show `zone`, and the
  // analogue alarm channel moves to `analogue`.
  static QStringList SettingLinesAfterZoneA(const char* zone, const char* analogue) {
    return {SettingLine("General Settings", "Upper Memory Zone", "ZA", zone),
            SettingLine("General Settings", "Lower Memory Zone", "ZA", zone),
            // The power-on zones keep their numbers, which now name the zone at that
            // place; the power-on channels stay on "VFO", and the digital alarm's
            // window never listed the analogue channel "A".
            SettingLine("General Settings", "Power-on Zone 1", "ZA", zone),
            SettingLine("General Settings", "Power-on Zone 2", "ZA", zone),
            SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "A", analogue)};
  }
};

class OutOfBandTest : public ImportReferencesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OutOfBandTest, ChannelsBroughtIntoTheBandKeepTheirZonesAndScanLists) {
  ExpectOutOfBandChannelsKeepTheirLists(GetParam());
}

INSTANTIATE_TEST_SUITE_P(NameModes, OutOfBandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SameName" : "UniqueNames"; });

// A user who edits a channel's frequency to one outside both bands and writes
// the same value into the zone and scan-list files: the members still find it.
TEST_F(ImportReferencesTest, MembersGivenOutsideTheBandFindTheirChannel) {
  SetSameName(true);
  const QStringList paths =
      WriteFiles({{kChannels, {0, 1, 2, 3}, {{"1", "Far", "999.00000", "999.00000"}}},
                  {kZones, {0, 1, 2, 5, 6}, {{"1", "Z", "Far", "999.00000", "999.00000"}}},
                  {kScanLists, {0, 1, 2, 12, 13}, {{"1", "S", "Far", "999", "999"}}}});
  lists::RunListImport(paths);
  EXPECT_EQ(Members(Data().Zones[0]), std::vector<int16_t>({0}));
  EXPECT_EQ(Members(Data().ScanLists[0]), std::vector<int16_t>({0}));
  // The lists' cells give the frequencies as the file gave them; the export
  // now writes the channel's.
  EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths,
                                            {{kChannels, 1, 2, "999.00000", "480.00000"},
                                             {kChannels, 1, 3, "999.00000", "480.00000"},
                                             {kZones, 1, 5, "999.00000", "480.00000"},
                                             {kZones, 1, 6, "999.00000", "480.00000"},
                                             {kScanLists, 1, 12, "999", "480.00000"},
                                             {kScanLists, 1, 13, "999", "480.00000"}},
                                            ZoneSettingLines("None", "Z") << SettingLine(
                                                "Alarm Settings", "Analog Alarm, Emergency Channel",
                                                "None", "Far"))});
}

TEST_F(ImportReferencesTest, GroupListsWithoutIdsKeepTheirMembers) {
  ExpectGroupListsWithoutIdsKept();
}

// In the name-uniqueness mode a member whose ID cell gives no ID is found by
// its name among the group contacts; one whose ID names no such contact is
// not found, and a list left without members is left out.
TEST_F(ImportReferencesTest, GroupMembersWithoutAnIdAreFoundByName) {
  SetSameName(true);
  UseContact(0, QStringLiteral("Talk"), 100, 1);
  const QStringList paths = WriteFiles({{kGroupLists,
                                         {0, 1, 2, 3},
                                         {{"1", "Empty", "Talk", ""},
                                          {"2", "Text", "Talk", "x"},
                                          {"3", "Beyond", "Talk", "4294967296"},
                                          {"4", "Given", "Talk", "100"},
                                          {"5", "Other", "Talk", "999"}}}});
  lists::RunListImport(paths);
  for (int row = 0; row < 4; ++row) {
    const model::GCallData& g = Data().GroupLists[static_cast<size_t>(row)];
    EXPECT_EQ(g.Valid, 1) << row;
    EXPECT_EQ(g.G_Count, 1) << row;
    EXPECT_EQ(g.ContactID[0], 0) << row;
  }
  EXPECT_EQ(Data().GroupLists[4].Valid, 0);
  EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths,
                                            {{kGroupLists, 2, 3, "x", "100"},
                                             {kGroupLists, 3, 3, "4294967296", "100"},
                                             {kGroupLists,
                                              5,
                                              2,
                                              "Talk",
                                              {},
                                              false,
                                              "none of its members is a group call of the "
                                              "digital contact list"}})});
}

// A channel file that no longer holds a zone's channels: the zones the run
// did not import lose those members, a zone left without any is freed, and
// each is named; with no zone left the message says a write needs one.
TEST_F(ImportReferencesTest, ListsTheImportEmptiedAreNamed) {
  const QString zone = lists::CsvKindName(kZones);
  const QString scanList = lists::CsvKindName(kScanLists);
  struct Case {
    const char* what;
    std::vector<QByteArray> kept;  // the channels the file holds
    QStringList lines;
  } cases[] = {
      {"one zone freed, one member lost",
       {"B"},
       {model::LangText(98918).arg(zone, QStringLiteral("ZA")),
        model::LangText(98917).arg(zone, QStringLiteral("ZB"), QStringLiteral("A")),
        model::LangText(98917).arg(scanList, QStringLiteral("S"), QStringLiteral("A")),
        // The zone's channels A and B named the channel gone: the first member now.
        KeptLine(kZones, 2, 3, "A", "B"), KeptLine(kZones, 2, 4, "A", "B")}},
      {"no zone left",
       {"C"},
       {model::LangText(98918).arg(zone, QStringLiteral("ZA")),
        model::LangText(98918).arg(zone, QStringLiteral("ZB")), model::LangText(98919)}},
  };
  const QStringList settingLines[] = {SettingLinesAfterZoneA("ZB", "B"),
                                      SettingLinesAfterZoneA("None", "C")};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    ResetWorking();
    UseChannel(0, QStringLiteral("A"));
    UseChannel(1, QStringLiteral("B"));
    UseZone(0, QStringLiteral("ZA"), {0});
    UseZone(1, QStringLiteral("ZB"), {0, 1});
    model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 1});
    scan.Zone_Index[0] = scan.Zone_Index[1] = 1;
    RunFile file{kChannels, {0, 1, 2}, {}};
    for (const QByteArray& name : c.kept) file.rows.push_back({"2", name, "430"});
    ClearMessages();
    lists::RunListImport(WriteFiles({file}));
    // The lists' lines, then the settings', then the kept cells'.
    QStringList all = c.lines;
    const auto kept = std::find_if(all.begin(), all.end(), [](const QString& line) {
      return line.startsWith(lists::CsvKindName(kZones) + QStringLiteral(", row"));
    });
    const qsizetype at = kept - all.begin();
    for (qsizetype j = 0; j < settingLines[i].size(); ++j) all.insert(at + j, settingLines[i][j]);
    QString lines = model::LangText(98910);
    for (const QString& line : all) lines += QStringLiteral("\r\n") + line;
    // The scan list goes with the last zone that held its channels.
    if (c.kept.front() == "C")
      lines.replace(model::LangText(98919),
                    model::LangText(98918).arg(scanList, QStringLiteral("S")) +
                        QStringLiteral("\r\n") + model::LangText(98919));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!\r\n\r\n") + lines});
  }
}

// A zone file member that names no channel: the zone keeps the others and its
// row is named with the members as given and as now written; a zone of which
// no member is found is left out.
TEST_F(ImportReferencesTest, ZoneMembersNotFoundAreNamed) {
  UseChannel(0, QStringLiteral("A"));
  const QStringList paths =
      WriteFiles({{kZones, {0, 1, 2}, {{"1", "Z1", "A|Gone"}, {"2", "Z2", "Gone"}}}});
  lists::RunListImport(paths);
  EXPECT_EQ(Members(Data().Zones[0]), std::vector<int16_t>({0}));
  EXPECT_EQ(Data().Zones[1].Valid, 0);
  EXPECT_EQ(Messages(),
            QStringList{Closing(
                QStringLiteral("Import Complete!"), paths,
                {{kZones, 1, 2, "A|Gone", "A"},
                 {kZones, 2, 2, "Gone", {}, false, "none of its members is in the channel list"}},
                ZoneSettingLines("None", "Z1"))});
}

// A list of a file that is left without a member is freed, and its row says
// why it was left out: it names no member (named by its name), or none of the
// members it names is a channel, a channel that a zone holds, a group contact.
TEST_F(ImportReferencesTest, AListLeftWithoutMembersSaysWhy) {
  struct Case {
    const char* what;
    RunFile file;
    NamedCell named;
  };
  const Case cases[] = {
      {"a zone of a channel not in the list",
       {kZones, {0, 1, 2}, {{"1", "ZA", "A"}, {"2", "Z2", "Gone|Lost"}}},
       {kZones, 2, 2, "Gone|Lost", {}, false, "none of its members is in the channel list"}},
      {"a zone that names no member",
       {kZones, {0, 1, 2}, {{"1", "ZA", "A"}, {"2", "Z2", ""}}},
       {kZones, 2, 1, "Z2", {}, false, "it names no member"}},
      {"a scan list of a channel not in the list",
       {kScanLists, {0, 1, 2}, {{"1", "S1", "A"}, {"2", "S2", "Gone"}}},
       {kScanLists, 2, 2, "Gone", {}, false, "none of its members is in the channel list"}},
      {"a scan list of a channel no zone holds, and of one not in the list",
       {kScanLists, {0, 1, 2}, {{"1", "S1", "A"}, {"2", "S2", "Gone|B"}}},
       {kScanLists,
        2,
        2,
        "Gone|B",
        {},
        false,
        "none of its members is a channel of the channel list that a zone holds"}},
      {"a group list of a name no group contact has",
       {kGroupLists, {0, 1, 2}, {{"1", "G1", "Talk"}, {"2", "G2", "Nobody|Private"}}},
       {kGroupLists,
        2,
        2,
        "Nobody|Private",
        {},
        false,
        "none of its members is a group call of the digital contact list"}},
      {"a group list that names no member",
       {kGroupLists, {0, 1, 2}, {{"1", "G1", "Talk"}, {"2", "G2", ""}}},
       {kGroupLists, 2, 1, "G2", {}, false, "it names no member"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SettingsNameNoImportedRecord();
    UseChannel(0, QStringLiteral("A"));
    UseChannel(1, QStringLiteral("B"));  // in no zone
    UseZone(0, QStringLiteral("ZA"), {0});
    UseContact(0, QStringLiteral("Talk"), 100, 1);
    UseContact(1, QStringLiteral("Private"), 101, 0);
    ClearMessages();
    const QStringList paths = WriteFiles({c.file});
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    EXPECT_EQ(Messages(),
              QStringList{Closing(QStringLiteral("Import Complete!"), paths, {c.named})});
  }
}

// A zone, scan-list or group-list file without a member column leaves every list out:
// each row is named by the list's name, as a list that names no member.
TEST_F(ImportReferencesTest, ListsOfAFileWithoutMembersAreNamedLeftOut) {
  UseChannel(0, QStringLiteral("A"));
  for (const int kind : {kZones, kScanLists, kGroupLists}) {
    SCOPED_TRACE(kind);
    ClearMessages();
    const QStringList paths = WriteFiles({{kind, {0, 1}, {{"1", "L1"}, {"2", "L2"}}}});
    lists::RunListImport(paths);
    EXPECT_EQ(Data().Zones[0].Valid + Data().ScanLists[0].Valid + Data().GroupLists[0].Valid, 0);
    const char* why = "it names no member";
    EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths,
                                              {{kind, 1, 1, "L1", {}, false, why},
                                               {kind, 2, 1, "L2", {}, false, why}})});
  }
}

// A group list whose only member stands under a header that names no column
// (a member's column beyond those of the file's layout, not read) names no
// member, and its row says so.
TEST_F(ImportReferencesTest, AMemberUnderAHeaderThatNamesNoColumnIsNoMember) {
  UseContact(0, QStringLiteral("Talk"), 100, 1);
  QByteArray header = "\"No.\",\"Group List Name\"";
  QByteArray row = "\"1\",\"G1\"";
  for (int m = 1; m <= 13; ++m) {
    // The first member's caption without its blank, as the file may write it.
    header += (m == 1 ? ",\"Contact" : ",\"Contact ") + QByteArray::number(m) + "\"";
    row += ",\"\"";
  }
  const QString path =
      Write(QStringLiteral("groups.csv"), header + ",\"Contact 54\"\r\n" + row + ",\"Talk\"\r\n");
  lists::RunListImport(Paths({{kGroupLists, path}}));
  EXPECT_EQ(Data().GroupLists[0].Valid, 0);
  const QString messages = Messages().join(u'|');
  EXPECT_TRUE(messages.contains(
      QStringLiteral(", row 1, Group List Name: \"G1\"; the row was left out: it names no member")))
      << messages.toStdString();
}

// A priority channel that named a channel not in use stays none through an
// import of another list, and never finds a channel in use without a name.
TEST_F(ImportReferencesTest, AReferenceToNothingStaysNone) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ResetWorking();
    SetSameName(sameName);
    UseChannel(10, QString());
    UseChannel(11, QStringLiteral("X"));
    UseZone(0, QStringLiteral("Z"), {10, 11});
    model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {11});
    scan.Zone_Index[0] = 0;
    scan.ScanSet.Scn_PriorityCH1 = 5 + 2;
    lists::RunListImport(WriteFiles({{kFiveTone, {0, 1}, {{"1", "123"}}}}));
    EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
    EXPECT_EQ(Members(Data().ScanLists[0]), std::vector<int16_t>({11}));
  }
}

}  // namespace liststest::importreferences
