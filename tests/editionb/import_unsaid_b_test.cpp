// Brenlow's closing message names what an import changes that its files do
// not show, as VendraE's does, with Brenlow's captions and column counts:
// settings that name a record, cells beyond the column map, the earlier of
// two files of one kind, and a zone's channel A and B.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "image/comm_data.h"
#include "image/person_zone_image.h"
#include "image/whole_image.h"
#include "import_unsaid_lines.h"
#include "list_files_b_fixture.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "support/image_misfits.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace editionbtest::importunsaidb {

using liststest::EndedWith;
using liststest::ExpectFirstZoneReadsBack;
using liststest::PointSettingsAway;
using liststest::StoredLine;

constexpr int kChannels = 0;
constexpr int kZones = 2;

using lists::ListRunEnd;

class ImportUnsaidBTest : public ListRunBTest {};

TEST_F(ImportUnsaidBTest, SettingsThatNowNameAnotherRecordAreNamedByBrenlowsCaptions) {
  struct Case {
    const char* what;
    void (*setUp)();
    liststest::RunFile file;
    QStringList lines;
  };
  const Case cases[] = {
      {"a zone file without power-on zone A's zone",
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("ZA"), {0});
         UseZone(1, QStringLiteral("ZB"), {0});
         Data().PowerOn.StartZone1 = 1;
         Data().PowerOn.StartCurChan1 = 0;
       },
       {kZones, {0, 1, 2}, {{"1", "ZA", "A"}}},
       // The power-on zone takes the first zone in use; its channel A is the same.
       {SettingLine("General Settings", "Power-on Zone A", "ZB", "ZA")}},
      {"a zone file without the memory zones",
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("ZA"), {0});
         UseZone(1, QStringLiteral("ZB"), {0});
         Data().Header.Option.Work_Zone1 = 0;
         Data().Header.Option.Work_Zone2 = 0;
       },
       {kZones, {0, 1, 2}, {{"1", "ZB", "A"}}},
       // The power-on zones name zone 10, not in use: their window shows the
       // first zone, ZA before and ZB now.
       {SettingLine("General Settings", "Upper Memory Zone", "ZA", "ZB"),
        SettingLine("General Settings", "Lower Memory Zone", "ZA", "ZB"),
        SettingLine("General Settings", "Power-on Zone A", "ZA", "ZB"),
        SettingLine("General Settings", "Power-on Zone B", "ZA", "ZB")}},
      {"a zone file without a priority zone: the window's \"Off\"",
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("ZA"), {0});
         UseZone(1, QStringLiteral("ZB"), {0});
         Data().Header.Option.PriZoneB = 2;  // ZB
       },
       {kZones, {0, 1, 2}, {{"1", "ZA", "A"}}},
       {SettingLine("General Settings", "Priority Zone B", "2", "Off")}},
      // The digital alarm's window lists the digital channels (odd Type).
      {"a channel file without the digital alarm's channel",
       [] {
         UseChannel(0, QStringLiteral("A"), 430.0, -1, 0, 0, 1);
         UseChannel(1, QStringLiteral("Gone"), 430.0, -1, 0, 0, 1);
         Data().Header.Alert.DigiChan = 1;
       },
       {kChannels, {0, 1, 2, 4}, {{"1", "A", "430", "@20054"}}},
       {SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "Gone", "A")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    PointSettingsAway();
    c.setUp();
    ClearMessages();
    const QStringList paths = WriteFiles({c.file});
    EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
    EXPECT_EQ(Messages(), QStringList{EndedWith(c.lines)});
  }
}

// Brenlow's power-on channels A and B, as its general settings window shows them.
TEST_F(ImportUnsaidBTest, PowerOnChannelsAreNamedAsTheWindowShowsThem) {
  ExpectPowerOnChannelsNamedAsShown("Power-on Channel A", "Power-on Channel B");
}

TEST_F(ImportUnsaidBTest, TheProgramsOwnExportNamesNoSetting) { ExpectOwnExportNamesNoSetting(); }

TEST_F(ImportUnsaidBTest, AWindowsOwnWordTakesNoFrequencies) {
  ExpectWindowWordsTakeNoFrequencies();
}

// Brenlow finds a zone by its name as its own FindZoneByName does.
TEST_F(ImportUnsaidBTest, ZoneSettingsFollowTheirZoneByItsStoredBytes) {
  ExpectZoneSettingsKeptByTheZonesStoredBytes();
}

// Brenlow's channel file has more columns than VendraE's: columns of the
// user's own after "No." push its last ones beyond the column map (the map
// has the larger mode's entries in both modes).
TEST_F(ImportUnsaidBTest, CellsPushedBeyondTheColumnMapAreNamed) {
  struct Case {
    bool sameName;
    int extra;
    bool lost;
  };
  for (const Case& c :
       {Case{true, 1, false}, Case{true, 2, true}, Case{false, 2, false}, Case{false, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "same name " << c.sameName << ", extra " << c.extra);
    ResetWorking();
    PointSettingsAway();
    model::ChannelTemplate().DigiAprsUpNum = 0;
    model::CHData& ch = UseChannel(0, QStringLiteral("A"));
    ch.DigiAprsUpNum = 2;
    SetSameName(c.sameName);
    const QString path = dir_.filePath(QStringLiteral("Channels.CSV"));
    ASSERT_TRUE(liststest::ExportWithColumns(kChannels, path, c.extra));
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(PathsB({{kChannels, path}})).end, ListRunEnd::Completed);
    // The columns of the user's own, named once each, then the cells lost.
    QStringList lines;
    for (int k = 0; k < c.extra; ++k)
      lines << QStringLiteral("%1, column %2, \"Note%3\": not a column of Channels, not read")
                   .arg(path)
                   .arg(k + 2)
                   .arg(c.extra - 1 - k);
    if (c.lost) lines << StoredLine(path, 1, "APRS Report Channel", "3", "1");
    EXPECT_EQ(Messages(), QStringList{EndedWith(lines)});
  }
}

// Brenlow's channel columns leave ids unused between them; an empty header
// cell names none of them, so a value under it is named like any cell under a
// header cell that names no column.
TEST_F(ImportUnsaidBTest, AnEmptyHeaderCellOfTheChannelFileIsNamed) {
  PointSettingsAway();
  const QString path =
      Write(QStringLiteral("Channels.CSV"),
            Csv({{Header(kChannels, 0), Header(kChannels, 1), "", Header(kChannels, 2)},
                 {"1", "A", "x", "430"}}));
  EXPECT_EQ(lists::RunListImport(PathsB({{kChannels, path}})).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(),
            QStringList{EndedWith(
                {// The digital alarm's empty list shows the file's channel.
                 SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None", "A"),
                 path + QStringLiteral(", column 3, \"\": not a column of Channels, not read")})});
}

TEST_F(ImportUnsaidBTest, AZonesChannelAStaysAmongItsMembersThroughAWrite) {
  const testsupport::ScopedWholeTransfer whole;
  PointSettingsAway();
  for (const auto& [i, name] : {std::pair{0, "W"}, {1, "X"}, {2, "Y"}})
    UseChannel(i, QString::fromLatin1(name));
  model::ZoneData& zone = UseZone(0, QStringLiteral("Zone"), {1, 2});
  zone.CurWorkCH = 1;
  zone.CurWorkCH_Sub = 1;
  const QStringList paths =
      WriteFiles({{kChannels, {0, 1}, {{"1", "W"}, {"2", "X2"}, {"3", "Y"}}}});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  const std::vector<int16_t> members = Members(Data().Zones[0]);
  EXPECT_EQ(members, std::vector<int16_t>({2}));
  EXPECT_EQ(Data().Zones[0].CurWorkCH, 2);
  EXPECT_EQ(Data().Zones[0].CurWorkCH_Sub, 2);
  ExpectFirstZoneReadsBack(members, 2, 2);
}

}  // namespace editionbtest::importunsaidb
