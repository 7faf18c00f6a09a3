// Brenlow's closing message of a list import, as VendraE's: worked out once
// the run's data are final by comparing each file and each list the run kept
// with their exports; Brenlow's own lists and channel columns included.
#include <gtest/gtest.h>

#include <QString>
#include <string_view>
#include <vector>

#include "list_files_b_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/runs/list_runs.h"
#include "model/list_init.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace editionbtest::importoutcomeb {

using liststest::OutcomeRun;

constexpr int kChannels = 0;
constexpr int kScanLists = 3;
constexpr int kTwoToneDecode = 17;
// The channel file's first two scan-list positions.
constexpr int16_t kFirstScanList = 37;

class ImportOutcomeBTest : public ListRunBTest {
 protected:
  static OutcomeRun DroppedScanListRun();
};

// Channel A's positions named S1 and S2: S1 is gone, so S2 moves up.
OutcomeRun ImportOutcomeBTest::DroppedScanListRun() {
  return {"a scan-list file that drops a list channels name",
          [] {
            model::CHData& a = UseChannel(0, QStringLiteral("A"));
            UseZone(0, QStringLiteral("Z"), {0});
            for (const int16_t i : {0, 1}) {
              model::ScanData& scan =
                  UseScanList(i, i == 0 ? QStringLiteral("S1") : QStringLiteral("S2"), {0});
              model::ResetScanSettings(scan.ScanSet);
              scan.Zone_Index[0] = 0;
            }
            a.ChannelScanListSet = {0, 1, 255, 255, 255, 255, 255, 255};
          },
          {{kScanLists, {0, 1, 2}, {{"1", "S2", "A"}}}},
          // S2 moved up to the first position: the channel left S1 alone, as
          // its window's list of scan lists shows.
          {QStringLiteral("Channels, row 1, Scan List: no longer in \"S1\"")},
          {},
          [](const model::DataSet& d) {
            return d.Channels[0].ChannelScanListSet[0] == 0 &&
                   d.Channels[0].ChannelScanListSet[1] == 255;
          }};
}

TEST_F(ImportOutcomeBTest, EachRunNamesWhatItChanged) {
  std::vector<OutcomeRun> runs = SharedOutcomeRuns();
  // Brenlow's settings window names the power-on zones and channels A and B.
  for (OutcomeRun& run : runs)
    for (QString& line : run.listLines)
      line.replace(QStringLiteral("Power-on Zone 1"), QStringLiteral("Power-on Zone A"))
          .replace(QStringLiteral("Power-on Zone 2"), QStringLiteral("Power-on Zone B"))
          .replace(QStringLiteral("Power-on Channel 1"), QStringLiteral("Power-on Channel A"))
          .replace(QStringLiteral("Power-on Channel 2"), QStringLiteral("Power-on Channel B"));
  // Brenlow's factory template is a digital channel: a channel a file brings
  // without a type cell is digital, so the analogue alarm's list loses the
  // file's channels (it showed `before`, or none) and the digital alarm's
  // list, empty before, shows the file's first channel.
  const auto alarms = [](const char* before, const char* now) {
    QStringList lines;
    if (before)
      lines << SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", before, "None");
    return lines << SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None", now);
  };
  for (OutcomeRun& run : runs) {
    run.listLines.removeIf([](const QString& line) {
      return line.startsWith(QStringLiteral("Alarm Settings, Analog Alarm"));
    });
    const std::string_view what = run.what;
    if (what == "a channel file that drops and renames channels zones and scan lists name")
      run.listLines << alarms("A", "A");
    else if (what == "a file of 60 channels that holds no zone's channel")
      run.listLines << alarms("A", "N1");
    else if (what == "decimals their fields round, and a tone the radio cannot take")
      run.listLines << alarms(nullptr, "A");
    else if (what == "a channel row without a name")
      run.listLines << alarms(nullptr, "B");
  }
  runs.push_back(DroppedScanListRun());
  runs.push_back({"a 2-tone decode entry whose second tone is no number",
                  [] {},
                  {{kTwoToneDecode, {0, 1, 2}, {{"1", "1000", "abc"}}}},
                  {},
                  {{kTwoToneDecode, 1, 2, "abc", QStringLiteral("0.0")}},
                  [](const model::DataSet& d) { return d.Tone2Decode[0].SecondTone == 0.0; }});
  ExpectOutcomeRuns(runs);
}

// A kept channel whose scan lists a scan-list file drops or renames: the
// remaining lists move up, and one line names the lists the channel left, in
// the words of the channel window's list of its scan lists; a list that only
// moved to another position is no change.
TEST_F(ImportOutcomeBTest, AKeptChannelsScanListsAreNamedByTheListsItLeft) {
  // Channel A in the scan lists named `names`, in that order (lists 1 up).
  const auto inLists = [](std::vector<const char*> names) {
    return [names] {
      model::CHData& a = UseChannel(0, QStringLiteral("A"));
      UseZone(0, QStringLiteral("Z"), {0});
      a.ChannelScanListSet.fill(255);
      for (size_t i = 0; i < names.size(); ++i) {
        model::ScanData& scan = UseScanList(static_cast<int>(i), QString::fromUtf8(names[i]), {0});
        model::ResetScanSettings(scan.ScanSet);
        scan.Zone_Index[0] = 0;
        a.ChannelScanListSet[i] = static_cast<uint8_t>(i);
      }
    };
  };
  const auto set = [](std::vector<uint8_t> lists) {
    return [lists](const model::DataSet& d) {
      const auto& held = d.Channels[0].ChannelScanListSet;
      for (size_t p = 0; p < held.size(); ++p)
        if (held[p] != (p < lists.size() ? lists[p] : 255)) return false;
      return true;
    };
  };
  const QString line = QStringLiteral("Channels, row 1, Scan List: no longer in %1");
  const std::vector<OutcomeRun> runs = {
      {"the first of three lists dropped",
       inLists({"S1", "S2", "S3"}),
       {{kScanLists, {0, 1, 2}, {{"2", "S2", "A"}, {"3", "S3", "A"}}}},
       {line.arg(QStringLiteral("\"S1\""))},
       {},
       set({1, 2})},
      {"the first dropped and the second renamed, the last kept",
       inLists({"Scan 1", "Scan Z", "Last"}),
       {{kScanLists, {0, 1, 2}, {{"2", "Scan Y", "A"}, {"3", "Last", "A"}}}},
       {line.arg(QStringLiteral("\"Scan 1\", \"Scan Z\""))},
       {},
       set({2})},
      {"the middle list dropped",
       inLists({"S1", "S2", "S3"}),
       {{kScanLists, {0, 1, 2}, {{"1", "S1", "A"}, {"3", "S3", "A"}}}},
       {line.arg(QStringLiteral("\"S2\""))},
       {},
       set({0, 2})},
      // The lists change rows, their names stay: the channel is in the same
      // lists in the same order.
      {"the lists given at other rows",
       inLists({"S1", "S2"}),
       {{kScanLists, {0, 1, 2}, {{"3", "S1", "A"}, {"4", "S2", "A"}}}},
       {},
       {},
       set({2, 3})},
  };
  ExpectOutcomeRuns(runs);
}

// A scan list that moves up into a position the file leaves empty is named
// there, and the position it came from as emptied.
TEST_F(ImportOutcomeBTest, AScanListMovedUpIntoAnEmptyPositionIsNamed) {
  const OutcomeRun run{
      "a channel whose first scan-list position is empty",
      [] {
        UseChannel(0, QStringLiteral("A"));
        UseZone(0, QStringLiteral("Z"), {0});
        model::ScanData& scan = UseScanList(1, QStringLiteral("S2"), {0});
        model::ResetScanSettings(scan.ScanSet);
        scan.Zone_Index[0] = 0;
      },
      {{kChannels, {0, 1, kFirstScanList, kFirstScanList + 1}, {{"1", "A", "", "S2"}}}},
      // The file's channel takes Brenlow's factory type, digital: the
      // analogue alarm's list no longer holds it, the digital alarm's does.
      {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "A", "None"),
       SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None", "A")},
      {{kChannels, 1, kFirstScanList, "", QStringLiteral("S2")},
       {kChannels, 1, kFirstScanList + 1, "S2", QString("")}},
      [](const model::DataSet& d) {
        return d.Channels[0].ChannelScanListSet[0] == 1 &&
               d.Channels[0].ChannelScanListSet[1] == 255;
      }};
  ExpectOutcomeRuns({&run, 1});
}

// A kept channel's scan lists are named by the lists it left, never by a
// position emptied (which would read as "None", itself a list's name); a
// key's row reads by the key's name, as in VendraE.
TEST_F(ImportOutcomeBTest, KeptLinesNameEmptyPositionsAndKeyRowsAlike) {
  QStringList lines = ClosingLines(DroppedScanListRun());
  EXPECT_TRUE(lines.contains(QStringLiteral("Channels, row 1, Scan List: no longer in \"S1\"")))
      << lines.join(u'\n').toStdString();
  // The list S2 renamed "None": the channel left S2, and joined no list "None".
  OutcomeRun renamed = DroppedScanListRun();
  renamed.files = {{kScanLists, {0, 1, 2}, {{"1", "S1", "A"}, {"2", "None", "A"}}}};
  lines = ClosingLines(renamed);
  EXPECT_TRUE(lines.contains(QStringLiteral("Channels, row 1, Scan List: no longer in \"S2\"")))
      << lines.join(u'\n').toStdString();
  lines = ClosingLines(SharedOutcomeRuns().front());
  EXPECT_TRUE(lines.contains(QStringLiteral(
      "One Touch Operations, One Touch 1, Call Target: \"All call grp\" is now \"Off\"")))
      << lines.join(u'\n').toStdString();
}

TEST_F(ImportOutcomeBTest, ReferencesToRecordsNotInUseAreNamedOnTheWayBack) {
  ExpectReferencesToRecordsNotInUseNamed();
}

TEST_F(ImportOutcomeBTest, ColumnWordsReadAsWordsAndNameTheRecordOfTheirName) {
  ExpectColumnWordsReadAsWords(false);
}

TEST_F(ImportOutcomeBTest, ColumnWordsReadAsWordsInTheNameAndFrequencyMode) {
  ExpectColumnWordsReadAsWords(true);
}

TEST_F(ImportOutcomeBTest, ChannelsNamedAsWordsComeBackFromTheProgramsOwnExport) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectWordNamedChannelsComeBack(sameName);
  }
}

TEST_F(ImportOutcomeBTest, KeptLinesSayWhereTheWordForNoneNamesNoRecord) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectKeptWordsNotMisread(sameName);
  }
}

TEST_F(ImportOutcomeBTest, KeptMembersAndReferencesNotInUseAreNamedByTheirRows) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    // Brenlow's radio-ID file leaves the other lists as they are.
    ExpectKeptRecordsNotInUseNamed(sameName, 0);  // channels
  }
}

// --- Lines that could read alike or say the wrong thing, in both name modes ---

TEST_F(ImportOutcomeBTest, KeptRecordsNamedAsWordsThatAnImportLeavesOutAreNamed) {
  ExpectKeptWordRecordsLeftOutNamed();
}

TEST_F(ImportOutcomeBTest, ReferencesStoredAsTheWordForNoneSayNoRecordIsMeant) {
  ExpectStoredWordsSayNoRecordIsMeant();
}

TEST_F(ImportOutcomeBTest, SettingsShowingTheWindowsOwnEntrySayNoRecordIsMeant) {
  ExpectSettingWordsSayNoRecordIsMeant("Power-on Channel A");
}

TEST_F(ImportOutcomeBTest, KeptReferencesToChannelsBroughtIntoTheBandNameNothing) {
  ExpectChannelsBroughtIntoTheBandNameNoKeptLine();
}

TEST_F(ImportOutcomeBTest, KeptMembersWithoutANameAreNamedByTheirRows) {
  ExpectKeptMembersWithoutNameNamed();
}

TEST_F(ImportOutcomeBTest, NumberCellsOfBlanksAndTabsReadAsEmptyCells) {
  ExpectBlankNumberCellsReadAsEmpty();
}

TEST_F(ImportOutcomeBTest, FiveToneCodesWhoseCutDroppedCharactersAreNamed) {
  ExpectFiveToneCodesCutNamed();
}

TEST_F(ImportOutcomeBTest, TheRowWhereAReadingStoppedIsNamedByTheStopLineAlone) {
  ExpectTheStopRowNamedByTheStopLineAlone();
}

}  // namespace editionbtest::importoutcomeb
