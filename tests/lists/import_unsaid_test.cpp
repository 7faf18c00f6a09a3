// What an import changes that its files do not show: settings that name a
// record, cells the column map does not read, columns given twice, the
// earlier of two files of one kind, a zone's channel A and B, values fitted
// to the radio that no column shows, and list-set files that do not exist.
// Each is named in the closing message.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>

#include "image/comm_data.h"
#include "image/person_zone_image.h"
#include "image/whole_image.h"
#include "import_unsaid_lines.h"
#include "list_run_fixture.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "platform/codec.h"
#include "support/image_misfits.h"
#include "support/test_env.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace liststest::importunsaid {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kFm = 7;
constexpr int kGroupLists = 8;
constexpr int kFiveTone = 9;
constexpr int kDtmf = 11;

using lists::ListRunEnd;

class ImportUnsaidTest : public ListRunTest {
 protected:
  // The cases change the channel template, which every later test reads.
  void SetUp() override {
    ListRunTest::SetUp();
    savedTemplate_ = model::ChannelTemplate();
  }
  void TearDown() override {
    model::ChannelTemplate() = savedTemplate_;
    ListRunTest::TearDown();
  }
  static QString LeftOut(const QString& file, int32_t row, const char* column, const char* given) {
    return QStringLiteral("%1, row %2, %3: \"%4\"; the row was left out")
        .arg(file)
        .arg(row)
        .arg(QString::fromUtf8(column), QString::fromUtf8(given));
  }

 private:
  model::CHData savedTemplate_{};
};

// --- Settings that name a record ---------------------------------------------

TEST_F(ImportUnsaidTest, SettingsThatNowNameAnotherRecordAreNamed) {
  const std::vector<OutcomeRun> runs = {
      {"a channel file without the analogue alarm's channel: the first channel",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("Gone"));
         Data().Header.Alert.AnaChan = 1;
       },
       {{kChannels, {0, 1, 2}, {{"1", "A", "430"}, {"2", "New", "431"}}}},
       {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "Gone", "A")},
       {},
       [](const model::DataSet& d) { return d.Header.Alert.AnaChan == 0; }},
      // The digital alarm's window lists the digital channels (odd Type).
      {"a channel file without the digital alarm's channel",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"), 430.0, -1, 0, 0, 1);
         UseChannel(1, QStringLiteral("Gone"), 430.0, -1, 0, 0, 1);
         Data().Header.Alert.DigiChan = 1;
       },
       {{kChannels, {0, 1, 2, 4}, {{"1", "A", "430", "@20054"}}}},
       {SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "Gone", "A")},
       {},
       [](const model::DataSet& d) { return d.Header.Alert.DigiChan == 0; }},
      {"an alarm channel found again at another row says nothing",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"));
         Data().Header.Alert.AnaChan = 1;
       },
       {{kChannels, {0, 1, 2}, {{"1", "B", "430"}, {"2", "A", "430"}}}},
       {},
       {},
       [](const model::DataSet& d) { return d.Header.Alert.AnaChan == 0; }},
      {"a zone file without the memory zones: zone 0",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("ZA"), {0});
         UseZone(1, QStringLiteral("ZB"), {0});
         Data().Header.Option.Work_Zone1 = 0;
         Data().Header.Option.Work_Zone2 = 1;
       },
       {{kZones, {0, 1, 2}, {{"1", "ZB", "A"}}}},
       // The power-on zones name zone 10, not in use: their window shows the
       // first zone, ZA before and ZB now.
       {SettingLine("General Settings", "Upper Memory Zone", "ZA", "ZB"),
        SettingLine("General Settings", "Power-on Zone 1", "ZA", "ZB"),
        SettingLine("General Settings", "Power-on Zone 2", "ZA", "ZB")},
       {},
       [](const model::DataSet& d) {
         return d.Header.Option.Work_Zone1 == 0 && d.Header.Option.Work_Zone2 == 0;
       }},
      {"a zone file without a priority zone",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("ZA"), {0});
         UseZone(1, QStringLiteral("ZB"), {0});
         Data().Header.Option.PriZoneA = 2;  // ZB
         Data().Header.Option.PriZoneB = 1;  // ZA
       },
       {{kZones, {0, 1, 2}, {{"1", "ZA", "A"}}}},
       // The window lists the priority zones by number, "Off" for none.
       {SettingLine("General Settings", "Priority Zone A", "2", "Off")},
       {},
       [](const model::DataSet& d) { return d.Header.Option.PriZoneB == 1; }},
      // A report channel whose channel is gone reports the current channel:
      // the window lists no other channel for it.
      {"a channel file without an APRS report channel's channel",
       [] {
         PointSettingsAway();
         // The window lists the digital channels.
         UseChannel(0, QStringLiteral("A"), 430.0, -1, 0, 0, 1);
         UseChannel(1, QStringLiteral("Gone"), 430.0, -1, 0, 0, 1);
         Data().APRS.DigiUpChan0 = 2;  // Gone
         Data().APRS.DigiUpChan1 = 1;  // A
         Data().APRS.DigiUpChan2 = 0;  // the current channel
       },
       {{kChannels, {0, 1, 2, 4}, {{"1", "A", "430", "@20054"}}}},
       {SettingLine("APRS", "Report Channel 1", "Gone", "Current channel")},
       {},
       [](const model::DataSet& d) { return d.APRS.DigiUpChan0 == 0 && d.APRS.DigiUpChan1 == 1; }},
      {"a DTMF file without the alarm's code",
       [] {
         PointSettingsAway();
         model::DTMFData& dtmf = Data().Header.DTMF;
         for (const int i : {0, 1}) {
           platform::SetFixedText(dtmf.EncInfo[static_cast<size_t>(i)].Code,
                                  i == 0 ? u"123" : u"456");
           dtmf.EncInfo[static_cast<size_t>(i)].Length = 3;
         }
         Data().Header.Alert.ToneType = 1;
         Data().Header.Alert.Tone_ID = 1;
       },
       {{kDtmf, {0, 1}, {{"1", "123"}}}},
       // The window lists the codes in use by number.
       {SettingLine("Alarm Settings", "Analog Alarm, ID Code", "2", "1")},
       {},
       [](const model::DataSet& d) { return d.Header.Alert.Tone_ID == 0; }},
      {"a channel named \"None\" is a record like any other",
       [] {
         PointSettingsAway();
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("None"));
         Data().Header.Alert.AnaChan = 1;
       },
       {{kChannels, {0, 1, 2}, {{"1", "A", "430"}}}},
       {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A")},
       {},
       [](const model::DataSet& d) { return d.Header.Alert.AnaChan == 0; }},
      {"an FM file without the FM memory channel",
       [] {
         PointSettingsAway();
         for (const int i : {0, 1}) {
           Data().FmChannels[static_cast<size_t>(i)].Valid = 1;
           Data().FmChannels[static_cast<size_t>(i)].RxFre = i == 0 ? 88.0 : 99.5;
         }
         Data().Header.Option.Work_FMCH = 1;
       },
       {{kFm, {0, 1}, {{"1", "88.0"}}}},
       // The window lists the FM channels in use by number: the first one
       // stands for a channel not in use.
       {SettingLine("General Settings", "FM Memory Channel", "2", "1")},
       {},
       [](const model::DataSet& d) { return d.FmChannels[1].Valid == 0; }},
  };
  ExpectOutcomeRuns(runs);
}

// A line is owed exactly when what a setting's window shows changes, whether
// its stored value named a record in use, a record not in use (the window
// then shows its list's first entry) or stays the same number. Each case
// names every setting whose window it changes; the alarms name channel 4001
// (VFO A), which no window lists, unless the case says otherwise.
TEST_F(ImportUnsaidTest, ASettingIsNamedWhereverItsWindowShowsAnotherEntry) {
  // The channel now shown takes its frequencies in the name-and-frequency mode.
  const auto runsIn = [](bool sameName) -> std::vector<OutcomeRun> {
    const QString ownBefore =
        QStringLiteral(R"(APRS, Report Channel 2: "Current channel" (the window's own entry: )"
                       R"(no record) is now "Current channel%1")")
            .arg(sameName ? QStringLiteral(" (431.00000)") : QString());
    return {
        // The four zone settings name zone row 6, not in use: their window
        // shows the first zone, which the file leaves out. The priority zone
        // names row 6 too: its window shows "Off" before and after.
        {"zone settings on a zone row not in use, the file without the first zone",
         [] {
           UseChannel(0, QStringLiteral("A"));
           UseZone(1, QStringLiteral("Zone A"), {0});
           UseZone(2, QStringLiteral("Zone B"), {0});
           model::OptionData& o = Data().Header.Option;
           o.Work_Zone1 = o.Work_Zone2 = 5;
           o.PriZoneA = 6;
           Data().PowerOn.StartZone1 = Data().PowerOn.StartZone2 = 5;
         },
         {{kZones, {0, 1, 2}, {{"1", "Sixteen chars Zn", "A"}, {"3", "Zone B", "A"}}}},
         ZoneSettingLines("Zone A", "Sixteen chars Zn"),
         {},
         [](const model::DataSet& d) { return d.Header.Option.PriZoneA == 0; }},
        // The FM memory channel names FM row 4, not in use: its window shows
        // the first FM channel, 1, which the file leaves out.
        {"the FM memory channel on an FM row not in use, the file without FM channel 1",
         [] {
           for (const int i : {0, 5}) {
             Data().FmChannels[static_cast<size_t>(i)].Valid = 1;
             Data().FmChannels[static_cast<size_t>(i)].RxFre = i == 0 ? 88.0 : 99.5;
           }
           Data().Header.Option.Work_FMCH = 3;
         },
         {{kFm, {0, 1}, {{"6", "99.5"}}}},
         {SettingLine("General Settings", "FM Memory Channel", "1", "6")},
         {},
         [](const model::DataSet& d) { return d.FmChannels[0].Valid == 0; }},
        // Report channels on analogue channels show "Current channel"; the file
        // makes the channels digital and the same numbers show them.
        {"report channels whose channels the file makes digital, the numbers kept",
         [] {
           UseChannel(0, QStringLiteral("A"));
           UseChannel(model::kVfoBIndex, QStringLiteral("VB"), 433.0);
           Data().APRS.DigiUpChan0 = 0 + 1;
           Data().APRS.DigiUpChan3 = model::kVfoBIndex + 1;
         },
         {{kChannels,
           {0, 1, 2, 4},
           {{"1", "A", "430", "@20054"}, {"4002", "VB", "433", "@20054"}}}},
         // The alarms' lists lose and gain channel A.
         {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "A", "None"),
          SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None", "A"),
          SettingLine("APRS", "Report Channel 1", "Current channel", "A"),
          SettingLine("APRS", "Report Channel 4", "Current channel", "VB")},
         {},
         [](const model::DataSet& d) {
           return d.APRS.DigiUpChan0 == 1 && d.APRS.DigiUpChan3 == model::kVfoBIndex + 1;
         }},
        // The analogue alarm names a digital channel, which its list does not
        // hold: the window shows its first analogue channel, which the file
        // renames. The stored channel is found again: the number stays.
        {"an analogue alarm on a channel its list does not hold, the first listed renamed",
         [] {
           UseChannel(0, QStringLiteral("D"), 430.0, -1, 0, 0, 1);
           UseChannel(1, QStringLiteral("An"), 431.0);
           Data().Header.Alert.AnaChan = 0;
         },
         {{kChannels, {0, 1, 2, 4}, {{"1", "D", "430", "@20054"}, {"2", "An2", "431", "@20053"}}}},
         {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "An", "An2")},
         {},
         [](const model::DataSet& d) { return d.Header.Alert.AnaChan == 0; }},
        // A channel named as the window's own entry: "Current channel" before
        // (no record), the channel of that name now.
        {"a report channel whose own entry gives way to a channel of its text",
         [] {
           UseChannel(1, QStringLiteral("Current channel"), 431.0);
           Data().APRS.DigiUpChan1 = 1 + 1;
         },
         {{kChannels, {0, 1, 2, 4}, {{"2", "Current channel", "431", "@20054"}}}},
         {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "Current channel",
                      "None"),
          SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None",
                      "Current channel"),
          ownBefore},
         {},
         [](const model::DataSet& d) { return d.APRS.DigiUpChan1 == 2; }},
        // What the windows show stays: no line, whatever the numbers.
        {"settings on records the file keeps where they were",
         [] {
           UseChannel(0, QStringLiteral("D"), 430.0, -1, 0, 0, 1);
           UseZone(0, QStringLiteral("Z"), {0});
           Data().APRS.DigiUpChan0 = 0 + 1;
         },
         {{kChannels, {0, 1, 2, 4}, {{"1", "D", "430", "@20054"}}}},
         {},
         {},
         [](const model::DataSet& d) { return d.APRS.DigiUpChan0 == 1; }},
    };
  };
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    SetSameName(sameName);
    std::vector<OutcomeRun> cases = runsIn(sameName);
    for (OutcomeRun& run : cases) {
      const std::function<void()> setUp = run.setUp;
      run.setUp = [setUp] {
        model::AlertData& alert = Data().Header.Alert;
        alert.AnaChan = alert.DigiChan = model::kVfoAIndex;
        setUp();
      };
    }
    ExpectOutcomeRuns(cases);
  }
  SetSameName(false);
}

TEST_F(ImportUnsaidTest, ZoneSettingsFollowTheirZoneByItsStoredBytes) {
  ExpectZoneSettingsKeptByTheZonesStoredBytes();
}

// The power-on channels are places among the power-on zone's channels, as
// the general settings window lists them after "VFO".
TEST_F(ImportUnsaidTest, PowerOnChannelsAreNamedAsTheWindowShowsThem) {
  ExpectPowerOnChannelsNamedAsShown("Power-on Channel 1", "Power-on Channel 2");
}

TEST_F(ImportUnsaidTest, TheProgramsOwnExportNamesNoSetting) { ExpectOwnExportNamesNoSetting(); }

TEST_F(ImportUnsaidTest, AWindowsOwnWordTakesNoFrequencies) {
  ExpectWindowWordsTakeNoFrequencies();
}

// A setting that named no record in use is named all the same where its
// window now shows another entry: the lists of the memory and power-on zones
// and of the analogue alarm showed nothing and now show the files' zone and
// channel. The priority zone's "Off" and the report channel's "Current
// channel" still show: nothing is said of them.
TEST_F(ImportUnsaidTest, ASettingThatNamedNothingIsNamedWhereItsWindowChanged) {
  PointSettingsAway();
  Data().Header.Option.PriZoneA = 0;
  Data().APRS.DigiUpChan0 = 0;
  const QStringList paths = WriteFiles(
      {{kChannels, {0, 1, 2}, {{"1", "A", "430"}}}, {kZones, {0, 1, 2}, {{"1", "Z", "A"}}}});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(
      Messages(),
      QStringList{Closing(QStringLiteral("Import Complete!"), paths, {},
                          ZoneSettingLines("None", "Z") << SettingLine(
                              "Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A"))});
  // The alarm channels and memory zones now name the first records.
  EXPECT_EQ(Data().Header.Alert.AnaChan, 0);
  EXPECT_EQ(Data().Header.Option.Work_Zone1, 0);
}

// In the name-and-frequency mode two channels may share a name: a setting
// whose channel goes and that falls back to the other one of that name
// names another record, although the name reads the same.
TEST_F(ImportUnsaidTest, AnAlarmChannelMovedToAnotherOfItsNameIsNamed) {
  SetSameName(true);
  PointSettingsAway();
  UseChannel(0, QStringLiteral("A"), 430.0);
  UseChannel(1, QStringLiteral("A"), 440.0);
  Data().Header.Alert.AnaChan = 1;
  const QStringList paths = WriteFiles({{kChannels, {0, 1, 2, 3}, {{"1", "A", "430", "430"}}}});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(Data().Header.Alert.AnaChan, 0);
  ASSERT_EQ(Messages().size(), 1);
  // The two channels of one name are told apart by their frequencies.
  EXPECT_TRUE(Messages()[0].contains(
      QStringLiteral("Alarm Settings, Analog Alarm, Emergency Channel: \"A (440.00000)\" is now "
                     "\"A (430.00000)\"")))
      << Messages()[0].toStdString();
}

// In the name-and-frequency mode a channel replaced at its own row by one of
// the same name with other frequencies is another channel: the alarm
// channel that named it is named, with the frequencies that tell the two
// apart.
TEST_F(ImportUnsaidTest, AnAlarmChannelReplacedAtItsRowByAnotherOfItsNameIsNamed) {
  SetSameName(true);
  PointSettingsAway();
  UseChannel(0, QStringLiteral("A"), 430.0);
  Data().Header.Alert.AnaChan = 0;
  const QStringList paths = WriteFiles({{kChannels, {0, 1, 2, 3}, {{"1", "A", "440", "440"}}}});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(),
            QStringList{EndedWith({SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel",
                                               "A (430.00000)", "A (440.00000)")})});
}

// In the name-and-frequency mode a channel whose transmit frequency the
// import brought into the band is the same channel: a report channel on it
// shows the same name before and after and is not named; the channel's own
// cell is.
TEST_F(ImportUnsaidTest, AReportChannelOnAChannelBroughtIntoTheBandIsNotNamed) {
  const ScopedBand band(4);
  SetSameName(true);
  PointSettingsAway();
  UseChannel(0, QStringLiteral("Chan 4000"), 479.99375, 489.99375, 0, 0, 1);
  Data().APRS.DigiUpChan4 = 0 + 1;
  const QString path = Write(QStringLiteral("ch.csv"), Export(kChannels));
  EXPECT_EQ(lists::RunListImport(Paths({{kChannels, path}})).end, ListRunEnd::Completed);
  EXPECT_EQ(Data().APRS.DigiUpChan4, 0 + 1);
  EXPECT_EQ(Messages(), QStringList{EndedWith({StoredLine(path, 1, "Transmit Frequency",
                                                          "489.99375", "480.00000")})});
}

// The APRS window lists the VFOs among its report channels: in the
// name-and-frequency mode a report channel on a VFO that the file gives other
// frequencies names another channel, and is named like one on a memory channel.
TEST_F(ImportUnsaidTest, AReportChannelOnAVfoReplacedByAnotherOfItsNameIsNamed) {
  SetSameName(true);
  PointSettingsAway();
  UseChannel(0, QStringLiteral("A"), 430.0, -1, 0, 0, 1);
  UseChannel(model::kVfoBIndex, QStringLiteral("B"), 430.0, -1, 0, 0, 1);
  Data().APRS.DigiUpChan0 = model::kVfoBIndex + 1;
  const QStringList paths =
      WriteFiles({{kChannels,
                   {0, 1, 2, 3, 4},
                   {{"1", "A", "430", "430", "@20054"}, {"4002", "B", "440", "440", "@20054"}}}});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(Data().APRS.DigiUpChan0, model::kVfoBIndex + 1);
  EXPECT_EQ(Messages(), QStringList{EndedWith({SettingLine("APRS", "Report Channel 1",
                                                           "B (430.00000)", "B (440.00000)")})});
}

// --- Header cells and optional columns ----------------------------------------

// A header cell that names no column of the list is not read and is named
// once for its file, however many rows the file has.
TEST_F(ImportUnsaidTest, AColumnOfTheUsersOwnIsNamedOnce) {
  PointSettingsAway();
  const QString path =
      Write(QStringLiteral("Channels.CSV"),
            Csv({{Header(kChannels, 0), Header(kChannels, 1), "Notes", Header(kChannels, 2)},
                 {"1", "A", "mine", "430"},
                 {"2", "B", "mine too", "431"}}));
  EXPECT_EQ(lists::RunListImport(Paths({{kChannels, path}})).end, ListRunEnd::Completed);
  EXPECT_EQ(
      Messages(),
      QStringList{EndedWith(
          {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A"),
           path + QStringLiteral(", column 3, \"Notes\": not a column of Channels, not read")})});
}

// An empty header cell is not read either: it is named like any header cell
// that names no column when a row gives a value under it, and not otherwise.
struct EmptyHeaderCase {
  const char* what;
  int kind;
  std::vector<std::vector<QByteArray>> lines;      // the header line first
  std::vector<std::pair<int, const char*>> named;  // column number, caption
};

TEST_F(ImportUnsaidTest, AnEmptyHeaderCellWithAValueUnderItIsNamed) {
  constexpr int kContacts = 5;
  const std::vector<QByteArray> contacts = {"No.", "Radio ID",  "Bogus 1",    "Name",
                                            "",    "Call Type", "Call Alert", "Bogus 2"};
  const QByteArray no = Header(kZones, 0);
  const QByteArray zone = Header(kZones, 1);
  const QByteArray members = Header(kZones, 2);
  const EmptyHeaderCase cases[] = {
      {"contacts, a value under the empty cell in every row",
       kContacts,
       {contacts,
        {"1", "100", "b", "Ann", "e", "Group Call", "Off", "b"},
        {"2", "101", "b", "Bob", "e", "Group Call", "Off", "b"}},
       {{3, "Bogus 1"}, {5, ""}, {8, "Bogus 2"}}},
      {"contacts, nothing under the empty cell",
       kContacts,
       {contacts,
        {"1", "100", "b", "Ann", "", "Group Call", "Off", "b"},
        {"2", "101", "b", "Bob", " ", "Group Call", "Off", "b"}},
       {{3, "Bogus 1"}, {8, "Bogus 2"}}},
      {"zones, two empty captions with values under them",
       kZones,
       {{no, "", zone, members, ""}, {"1", "x", "Z", "A", "y"}},
       {{2, ""}, {5, ""}}},
      {"zones, a value under an empty cell in the last row alone",
       kZones,
       {{no, zone, "", members}, {"1", "Z", "", "A"}, {"2", "Y", "x", "A"}},
       {{3, ""}}},
      {"zones, an empty caption with nothing under it",
       kZones,
       {{no, zone, "", members}, {"1", "Z", "", "A"}},
       {}},
  };
  for (const EmptyHeaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    PointSettingsAway();
    // The zones' member; no contact file names a channel's contact.
    if (c.kind == kZones) UseChannel(0, QStringLiteral("A"));
    QByteArray bytes;
    for (const std::vector<QByteArray>& line : c.lines) {
      QByteArrayList cells;
      for (const QByteArray& cell : line) cells << '"' + cell + '"';
      bytes += cells.join(',') + "\r\n";
    }
    const QString path = Write(QStringLiteral("list.CSV"), bytes);
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(Paths({{c.kind, path}})).end, ListRunEnd::Completed);
    const QString list =
        c.kind == kZones ? QStringLiteral("Zones") : QStringLiteral("Digital Contacts");
    // The zone windows showed none and now show the file's first zone.
    QStringList lines = c.kind == kZones ? ZoneSettingLines("None", "Z") : QStringList();
    for (const auto& [number, caption] : c.named)
      lines << QStringLiteral("%1, column %2, \"%3\": not a column of %4, not read")
                   .arg(path)
                   .arg(number)
                   .arg(QString::fromUtf8(caption), list);
    EXPECT_EQ(Messages(), QStringList{EndedWith(lines)});
  }
}

// A contact's optional cell is read whether its column is shown or not, and
// a value cut to its field is named either way.
TEST_F(ImportUnsaidTest, AnOptionalCellCutIsNamedWhetherItsColumnIsShownOrNot) {
  constexpr int kContacts = 5;
  const auto saved = model::ListOpts().ExtendedColumnFlags;
  for (const uint8_t shown : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(testing::Message() << "City shown " << int{shown});
    ResetWorking();
    PointSettingsAway();
    model::ListOpts().ExtendedColumnFlags.fill(shown);
    const QString path = Write(QStringLiteral("Contacts.CSV"),
                               Csv({{Header(kContacts, 0), "Radio ID", "Name", "City"},
                                    {"1", "1234", "Ann", "A city of twenty chr"}}));
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(Paths({{kContacts, path}})).end, ListRunEnd::Completed);
    EXPECT_EQ(Messages(), QStringList{EndedWith({StoredLine(path, 1, "City", "A city of twenty chr",
                                                            "A city of twent")})});
  }
  model::ListOpts().ExtendedColumnFlags = saved;
}

// --- Cells the column map does not read --------------------------------------

// A channel whose APRS report channel is 3 and whose APRS report is on,
// exported with columns of the user's own after "No.": the columns pushed
// beyond the column map are not read and take the template's values, and
// each such cell is named.
struct ExtraColumnCase {
  const char* what;
  bool exportSameName;
  bool readSameName;
  int extra;
  std::vector<std::pair<const char*, std::pair<const char*, const char*>>> lines;
};

TEST_F(ImportUnsaidTest, CellsPushedBeyondTheColumnMapAreNamed) {
  const ExtraColumnCase cases[] = {
      {"one column, unique names: all read", false, false, 1, {}},
      {"two columns, unique names", false, false, 2, {{"APRS Report Channel", {"3", "1"}}}},
      {"one column, names and frequencies", true, true, 1, {{"APRS Report Channel", {"3", "1"}}}},
      {"two columns, names and frequencies",
       true,
       true,
       2,
       {{"APRS Report", {"On", "Off"}}, {"APRS Report Channel", {"3", "1"}}}},
      // The map has the larger mode's entries in both modes.
      {"a names-and-frequencies export read with unique names, one column",
       true,
       false,
       1,
       {{"APRS Report Channel", {"3", "1"}}}},
  };
  for (const ExtraColumnCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    PointSettingsAway();
    model::ChannelTemplate().DigiAprsUpNum = 0;
    model::ChannelTemplate().DigiAprsUpDate = 0;
    model::CHData& ch = UseChannel(0, QStringLiteral("A"));
    ch.DigiAprsUpNum = 2;
    ch.DigiAprsUpDate = 1;
    SetSameName(c.exportSameName);
    const QString path = dir_.filePath(QStringLiteral("Channels.CSV"));
    ASSERT_TRUE(ExportWithColumns(kChannels, path, c.extra));
    SetSameName(c.readSameName);
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(Paths({{kChannels, path}})).end, ListRunEnd::Completed);
    // The columns of the user's own, named once each: "Note0" stands last.
    QStringList lines;
    for (int k = 0; k < c.extra; ++k)
      lines << QStringLiteral("%1, column %2, \"Note%3\": not a column of Channels, not read")
                   .arg(path)
                   .arg(k + 2)
                   .arg(c.extra - 1 - k);
    for (const auto& [column, values] : c.lines)
      lines << StoredLine(path, 1, column, values.first, values.second);
    EXPECT_EQ(Messages(), QStringList{EndedWith(lines)});
    EXPECT_EQ(Data().Channels[0].DigiAprsUpNum, c.lines.empty() ? 2 : 0);
  }
}

// A 5-tone file that gives "Code" twice: the later cell is stored, and the
// earlier one is named with what the export now writes, by its column's
// number, which tells the two apart.
TEST_F(ImportUnsaidTest, AColumnGivenTwiceNamesItsEarlierCell) {
  const QByteArray code = Header(kFiveTone, 1);
  const QString path = Write(
      QStringLiteral("tones.csv"),
      Csv({{Header(kFiveTone, 0), code, code}, {"1", "11111", "22222"}, {"2", "333", "333"}}));
  EXPECT_EQ(lists::RunListImport(Paths({{kFiveTone, path}})).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(),
            QStringList{EndedWith({StoredLine(path, 1, "Code, column 2", "11111", "22222")})});
}

// A per-column group list gives fourteen members in the column map; a
// fifteenth column is not read, and its member is named.
TEST_F(ImportUnsaidTest, AMemberBeyondThePerColumnMapIsNamed) {
  std::vector<QByteArray> header = {"No.", "Group List Name"};
  std::vector<QByteArray> row = {"1", "G"};
  for (int m = 0; m < 15; ++m) {
    const QString name = QStringLiteral("Team %1").arg(m + 1);
    UseContact(m, name, 100 + m, 1);
    header.push_back("Contact" + QByteArray::number(m + 1));
    row.push_back(name.toLatin1());
  }
  const QString path = Write(QStringLiteral("groups.csv"), Csv({header, row}));
  EXPECT_EQ(lists::RunListImport(Paths({{kGroupLists, path}})).end, ListRunEnd::Completed);
  EXPECT_EQ(Data().GroupLists[0].G_Count, 14);
  EXPECT_EQ(Messages(), QStringList{EndedWith({StoredLine(path, 1, "Contact15", "Team 15", "")})});
}

// An empty part of a member cell counts for nothing: "A||B" gives the
// members of "A|B", which the export writes, and is no change.
TEST_F(ImportUnsaidTest, AnEmptyPartOfAMemberCellIsNoChange) {
  struct Case {
    const char* what;
    RunFile file;
    std::function<int(const model::DataSet&)> members;
  };
  const Case cases[] = {
      {"zone members",
       {kZones, {0, 1, 2}, {{"1", "Z", "A||B"}}},
       [](const model::DataSet& d) { return int{d.Zones[0].CHs}; }},
      {"receive group list members",
       {kGroupLists, {0, 1, 2}, {{"1", "G", "| Team 1 || Team 2|"}}},
       [](const model::DataSet& d) { return int{d.GroupLists[0].G_Count}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    PointSettingsAway();
    UseChannel(0, QStringLiteral("A"));
    UseChannel(1, QStringLiteral("B"));
    UseContact(0, QStringLiteral("Team 1"), 101, 1);
    UseContact(1, QStringLiteral("Team 2"), 102, 1);
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(WriteFiles({c.file})).end, ListRunEnd::Completed);
    // The zone windows showed none and now show the zone: those lines alone.
    EXPECT_EQ(Messages(),
              QStringList{EndedWith(c.file.kind == kZones ? ZoneSettingLines("None", "Z")
                                                          : QStringList())});
    EXPECT_EQ(c.members(Data()), 2);
  }
}

// A part of blanks and tabs is an empty part, a member's name or a
// companion's value alike: in the name-and-frequency mode a member left out
// whose frequency parts hold a tab is named by its member line alone, and a
// member part of a tab names no member.
TEST_F(ImportUnsaidTest, APartOfBlanksAndTabsIsAnEmptyPart) {
  constexpr int kScanLists = 3;
  struct Case {
    const char* what;
    RunFile file;
    std::vector<NamedCell> named;
  };
  // Zone and scan-list files: name, members, their receive and transmit frequencies.
  const std::vector<int16_t> scan = {0, 1, 2, 12, 13};
  const std::vector<int16_t> zone = {0, 1, 2, 5, 6};
  const Case cases[] = {
      {"a scan-list member left out last, its frequencies a tab",
       {kScanLists, scan, {{"1", "S", "A|B|C|Gone", "430|431|432|\t", "430|431|432|\t"}}},
       {{kScanLists, 1, 2, "A|B|C|Gone", QStringLiteral("A|B|C")}}},
      {"a scan-list member left out between others, its frequencies a tab",
       {kScanLists, scan, {{"1", "S", "A|Gone|B", "430|\t|431", "430|\t|431"}}},
       {{kScanLists, 1, 2, "A|Gone|B", QStringLiteral("A|B")}}},
      {"a scan-list member left out, its frequencies blanks and a tab",
       {kScanLists, scan, {{"1", "S", "Gone|A", " \t |430", "\t |430"}}},
       {{kScanLists, 1, 2, "Gone|A", QStringLiteral("A")}}},
      {"a zone member left out, its frequencies a tab",
       {kZones, zone, {{"1", "Z", "A|Gone", "430|\t", "430|\t"}}},
       {{kZones, 1, 2, "A|Gone", QStringLiteral("A")}}},
      {"a member part of a tab names no member",
       {kScanLists, scan, {{"1", "S", "A|\t|B", "430||431", "430| |431"}}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SetSameName(true);
    PointSettingsAway();
    UseChannel(0, QStringLiteral("A"), 430.0);
    UseChannel(1, QStringLiteral("B"), 431.0);
    UseChannel(2, QStringLiteral("C"), 432.0);
    UseZone(0, QStringLiteral("Z"), {0, 1, 2});
    Data().Header.Option.Work_Zone1 = Data().Header.Option.Work_Zone2 = 0;
    Data().PowerOn.StartZone1 = Data().PowerOn.StartZone2 = 0;
    const QStringList paths = WriteFiles({c.file});
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
    EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths, c.named)});
  }
  SetSameName(false);
}

// --- Two files of one kind ---------------------------------------------------

TEST_F(ImportUnsaidTest, TheEarlierFileOfAKindListedTwiceIsNamed) {
  PointSettingsAway();
  const QString a =
      Write(QStringLiteral("a.csv"),
            File(kChannels, {0, 1, 2}, {{"1", "A", "430"}, {"2", "B", "431"}, {"3", "C", "432"}}));
  const QString b = Write(QStringLiteral("b.csv"),
                          File(kChannels, {0, 1, 2}, {{"1", "A", "440"}, {"2", "B", "431"}}));
  const QString set = Write(QStringLiteral("set.LST"), "2\r\n0,\"a.csv\"\r\n0,\"b.csv\"\r\n");
  const lists::ListRunResult result = lists::RunListSetImport(set);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  // The later file wins; the earlier one's row 1 now holds what the later
  // file gave (its transmit frequency goes with its receive one) and its row
  // 3 is gone: each line says that the later file replaced the earlier one.
  const QString why =
      QStringLiteral("the later file %1 of the same list replaced this file").arg(b);
  EXPECT_EQ(
      Messages(),
      QStringList{EndedWith(
          {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A"),
           QStringLiteral("%1, row 1, Receive Frequency: \"430\" was replaced by \"440.00000\": %2")
               .arg(a, why),
           LeftOut(a, 3, "Channel Name", "C") + QStringLiteral(": ") + why})});
  EXPECT_EQ(LiveName(kChannels, 2), QString());
}

// --- A zone's channel A and B ------------------------------------------------

// Channels W, X, Y, Z; zone "Zone" holds X, Y, Z. A channel file that drops
// or renames a channel of the zone: a channel A or B that named it becomes
// the zone's first member (B: the first other than A), never a channel
// outside the zone; a write image built and read back gives the same.
struct ZoneAbCase {
  const char* what;
  int16_t a, b;  // before: channel numbers
  std::vector<std::vector<QByteArray>> rows;
  int16_t aNow, bNow;
};

TEST_F(ImportUnsaidTest, AZonesChannelAAndBStayAmongItsMembers) {
  const testsupport::ScopedWholeTransfer whole;
  const ZoneAbCase cases[] = {
      {"A's channel dropped", 1, 3, {{"1", "W"}, {"3", "Y"}, {"4", "Z"}}, 2, 3},
      {"A's channel renamed in its row",
       1,
       2,
       {{"1", "W"}, {"2", "X2"}, {"3", "Y"}, {"4", "Z"}},
       2,
       2},
      {"B's channel dropped", 2, 1, {{"1", "W"}, {"3", "Y"}, {"4", "Z"}}, 2, 3},
      {"both dropped", 1, 1, {{"1", "W"}, {"3", "Y"}, {"4", "Z"}}, 2, 3},
      {"A and B kept", 2, 3, {{"1", "W"}, {"2", "X2"}, {"3", "Y"}, {"4", "Z"}}, 2, 3},
  };
  for (const ZoneAbCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    PointSettingsAway();
    for (const auto& [i, name] : {std::pair{0, "W"}, {1, "X"}, {2, "Y"}, {3, "Z"}})
      UseChannel(i, QString::fromLatin1(name));
    model::ZoneData& zone = UseZone(0, QStringLiteral("Zone"), {1, 2, 3});
    zone.CurWorkCH = c.a;
    zone.CurWorkCH_Sub = c.b;
    ClearMessages();
    RunFile file{kChannels, {0, 1}, {}};
    for (const auto& r : c.rows) file.rows.push_back(r);
    const QStringList paths = WriteFiles({file});
    EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
    const model::ZoneData& z = Data().Zones[0];
    const std::vector<int16_t> members = Members(z);
    EXPECT_EQ(z.CurWorkCH, c.aNow);
    EXPECT_EQ(z.CurWorkCH_Sub, c.bNow);
    EXPECT_NE(std::find(members.begin(), members.end(), z.CurWorkCH), members.end());
    EXPECT_NE(std::find(members.begin(), members.end(), z.CurWorkCH_Sub), members.end());

    // Written to an image and read back: the same A and B.
    testsupport::ExpectWriteImageBuilds(notifier_);
    ExpectFirstZoneReadsBack(members, c.aNow, c.bNow);
  }
}

// --- Values fitted to the radio that no column shows -------------------------

// A channel template (a user's "Default.ini") whose repeater mode, which no
// column of the channel file shows, the radio cannot hold: every channel
// the file gives takes it, and each row is named by the field's caption,
// also a row whose line is exactly the export's.
TEST_F(ImportUnsaidTest, AHiddenFitIsNamedOnEveryRowByItsCaption) {
  PointSettingsAway();
  UseChannel(0, QStringLiteral("A"));
  UseChannel(1, QStringLiteral("B"));
  const QString exported = dir_.filePath(QStringLiteral("Channels.CSV"));
  ASSERT_TRUE(lists::ExportListFile(kChannels, exported));
  model::ChannelTemplate().BS_Mode = 2;
  const QString edited = Write(QStringLiteral("edited.csv"),
                               File(kChannels, {0, 1, 2}, {{"1", "A", "430"}, {"2", "B", "431"}}));
  for (const QString& path : {exported, edited}) {
    SCOPED_TRACE(path.toStdString());
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(Paths({{kChannels, path}})).end, ListRunEnd::Completed);
    QStringList lines;
    for (const int32_t row : {1, 2})
      lines << StoredLine(path, row, "Repeater", "2", "a value the radio can take");
    EXPECT_EQ(Messages(), QStringList{EndedWith(lines)});
    EXPECT_EQ(Data().Channels[0].BS_Mode, 0);
    EXPECT_EQ(Data().Channels[1].BS_Mode, 0);
  }
}

// --- List-set files that do not exist ----------------------------------------

// A missing file is named once, under the files that do not exist; a file
// that could not be read in full is named by the run's end alone.
TEST_F(ImportUnsaidTest, AMissingFileBesideAFailedOneIsNamedOnce) {
  PointSettingsAway();
  const QString bad = Write(QStringLiteral("bad.csv"), "\"No.\",\"Nothing\"\r\n1,x\r\n");
  const QString missing = dir_.filePath(QStringLiteral("none.csv"));
  const QString set = Write(QStringLiteral("set.LST"), "2\r\n0,\"none.csv\"\r\n6,\"bad.csv\"\r\n");
  const lists::ListRunResult result = lists::RunListSetImport(set);
  ASSERT_FALSE(Messages().isEmpty());
  const QString end = Messages().back();
  EXPECT_EQ(end.count(missing), 1) << end.toStdString();
  EXPECT_TRUE(end.startsWith(FailedImport({bad}))) << end.toStdString();
  EXPECT_TRUE(end.endsWith(model::LangText(98925) + QStringLiteral("\r\n") + missing))
      << end.toStdString();
  EXPECT_TRUE(result.failedFiles.contains(bad));
}

}  // namespace liststest::importunsaid
