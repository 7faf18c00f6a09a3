// The closing message's lines that could read alike or say the wrong thing,
// run in both programs and both name modes: a record named as its column's
// word that a kept reference loses, a file's reference stored as the word
// while a record bears it, a setting's window entry that a record's name
// reads as, a kept reference to a channel the band rule moved, kept members
// without a name, number cells of blanks and tabs, the row where a reading
// stopped.
#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <vector>

#include "list_run_fixture.h"
#include "lists/merge/channel_finders.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/model_globals.h"
#include "support/image_misfits.h"
#include "support/test_env.h"

namespace liststest {

namespace {

constexpr int kChannels = 0, kZones = 2, kScanLists = 3, kContacts = 5, kPresetSms = 6;
constexpr int kFm = 7, kGroupLists = 8, kFiveTone = 9, kTwoTone = 10, kOneKeys = 14;

}  // namespace

// A case of the closing message: data `setUp` makes over an empty working
// set, the files of the run (`file` makes one more of kind `madeKind` from
// the data), the lines after the heading in order ("@k" stands for the path
// of the file of kind k), and what the data hold afterwards.
struct LinesCase {
  const char* what;
  std::function<void()> setUp;
  std::vector<RunFile> files;
  QStringList lines;
  std::function<bool(const model::DataSet&)> stored = [](const model::DataSet&) { return true; };
  int madeKind = -1;
  std::function<QByteArray()> file = {};
};

namespace {

// Each path of a file of the run put in place of "@k" (longest numbers first).
QString WithPaths(QString line, const QStringList& paths) {
  for (qsizetype k = paths.size() - 1; k >= 0; --k)
    if (!paths[k].isEmpty()) line.replace(QStringLiteral("@%1").arg(k), paths[k]);
  return line;
}

// Edition A's channels name one scan list in a column of their own; Brenlow's
// a set of eight, the first in column "Scan List 1".
bool OneScanListColumn() { return lists::MergeParams().channelScanList; }

// A channel whose scan list (edition A) or first scan-list position
// (Brenlow) names scan list `list`.
void NameScanList(model::CHData& ch, uint8_t list) {
  if (OneScanListColumn()) {
    ch.ScanList = list;
  } else {
    ch.ChannelScanListSet.fill(255);
    ch.ChannelScanListSet[0] = list;
  }
}

uint8_t FirstScanList(const model::CHData& ch) {
  return OneScanListColumn() ? ch.ScanList : ch.ChannelScanListSet[0];
}

}  // namespace

void ListRunTest::ExpectLinesCases(bool sameName, const std::vector<LinesCase>& cases) {
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SetSameName(sameName);
    SettingsNameNoImportedRecord();
    c.setUp();
    QStringList paths = WriteFiles(c.files);
    if (c.madeKind >= 0) {
      const QByteArray bytes = c.file();
      while (paths.size() <= c.madeKind) paths << QString();
      paths[c.madeKind] = Write(QStringLiteral("made%1.csv").arg(c.madeKind), bytes);
    }
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    QStringList lines;
    for (const QString& line : c.lines) lines << WithPaths(line, paths);
    const QString complete = QStringLiteral("Import Complete!");
    EXPECT_EQ(Messages(), QStringList{lines.isEmpty() ? complete
                                                      : complete + QStringLiteral("\r\n\r\n") +
                                                            Changes(lines)});
    EXPECT_TRUE(c.stored(Data()));
  }
}

void ListRunTest::ExpectKeptWordRecordsLeftOutNamed() {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectKeptWordRecordsLeftOutNamedInMode(sameName);
  }
}

void ListRunTest::ExpectKeptWordRecordsLeftOutNamedInMode(bool sameName) {
  // Channel 1 "A" names scan list "None" and receive group list "None"; key
  // 1 calls contact "Off". Scan list "Other" holds channel 2 "B".
  const auto setUp = [] {
    UseContact(0, QStringLiteral("C"), 1, 1);
    UseContact(1, QStringLiteral("Off"), 5, 1);
    UseGroupList(0, QStringLiteral("None"), {0});
    model::CHData& a = UseChannel(0, QStringLiteral("A"));
    NameScanList(a, 0);
    a.GroupID = 1;
    NameScanList(UseChannel(1, QStringLiteral("B"), 431.0), 1);
    UseZone(0, QStringLiteral("Z"), {0, 1});
    UseScanList(0, QStringLiteral("None"), {0}).Zone_Index[0] = 0;
    UseScanList(1, QStringLiteral("Other"), {1}).Zone_Index[0] = 0;
    auto& key = Data().Header.OneKey.OneKeys[0];
    key.CallAttr = 2;
    key.CallList = 2;
  };
  const QString scanLine =
      OneScanListColumn()
          ? QStringLiteral(
                "Channels, row 1, Scan List: the record named \"None\" is no longer "
                "there; \"None\" now names no record")
          : QStringLiteral("Channels, row 1, Scan List: no longer in \"None\"");
  const QString groupLine = QStringLiteral(
      "Channels, row 1, Receive Group List: the record named \"None\" is no longer there; \"None\" "
      "now names no record");
  const QString keyLine = QStringLiteral(
      "One Touch Operations, One Touch 1, Call Target: the record named \"Off\" is no longer "
      "there; \"Off\" now names no record");
  const auto scanGone = [](const model::DataSet& d) {
    return FirstScanList(d.Channels[0]) == 255 && FirstScanList(d.Channels[1]) == 1;
  };
  const std::vector<int16_t> scan = {0, 1, 2};
  const std::vector<LinesCase> cases = {
      {"the scan-list file leaves \"None\" out",
       setUp,
       {{kScanLists, scan, {{"2", "Other", "B"}}}},
       {scanLine},
       scanGone},
      {"the scan-list file's row \"None\" names no channel there is",
       setUp,
       {{kScanLists, scan, {{"1", "None", "Missing"}, {"2", "Other", "B"}}}},
       {QStringLiteral("@3, row 1, Channel Members: \"Missing\"; the row was left out: none of its "
                       "members is in the channel list"),
        scanLine},
       scanGone},
      {"the scan-list file's row \"None\" names no member",
       setUp,
       {{kScanLists, scan, {{"1", "None", ""}, {"2", "Other", "B"}}}},
       {QStringLiteral("@3, row 1, Scan List Name: \"None\"; the row was left out: it names no "
                       "member"),
        scanLine},
       scanGone},
      {"the group-list file leaves \"None\" out",
       setUp,
       {{kGroupLists, {0, 1, 2}, {{"2", "G", "C"}}}},
       {groupLine},
       [](const model::DataSet& d) { return d.Channels[0].GroupID == 0; }},
      {"the group-list file's row \"None\" names no group call",
       setUp,
       {{kGroupLists, {0, 1, 2}, {{"1", "None", "Missing"}, {"2", "G", "C"}}}},
       {QStringLiteral("@8, row 1, Members: \"Missing\"; the row was left out: none of its members "
                       "is a group call of the digital contact list"),
        groupLine},
       [](const model::DataSet& d) { return d.Channels[0].GroupID == 0; }},
      {"the contact file's row \"Off\" gives no radio ID",
       setUp,
       {{kContacts, {0, 1, 3, 8}, {{"1", "1", "C", "@20551"}, {"2", "", "Off", "@20551"}}}},
       {QStringLiteral("@5, row 2, Radio ID: \"\"; the row was left out: every row of this list "
                       "needs a value in this column"),
        keyLine},
       [](const model::DataSet& d) { return d.Header.OneKey.OneKeys[0].CallList == 0; }},
  };
  ExpectLinesCases(sameName, cases);
}

void ListRunTest::ExpectStoredWordsSayNoRecordIsMeant() {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectStoredWordsSayNoRecordIsMeantInMode(sameName);
  }
}

void ListRunTest::ExpectStoredWordsSayNoRecordIsMeantInMode(bool sameName) {
  // Channel "A" in zone "Z"; channel "None" as well where the case asks.
  const auto channels = [](bool none) {
    UseChannel(0, QStringLiteral("A"));
    if (none) UseChannel(1, QStringLiteral("None"), 431.0);
    if (none)
      UseZone(0, QStringLiteral("Z"), {0, 1});
    else
      UseZone(0, QStringLiteral("Z"), {0});
  };
  const auto scanListNamed = [channels](const char* name) {
    return [channels, name] {
      channels(false);
      UseScanList(0, QString::fromUtf8(name), {0}).Zone_Index[0] = 0;
    };
  };
  const auto groupListNamed = [channels](const char* name) {
    return [channels, name] {
      channels(false);
      UseContact(0, QStringLiteral("C"), 1, 1);
      UseGroupList(0, QString::fromUtf8(name), {0});
    };
  };
  const QString noRecord = QStringLiteral(", this column's word for none: it names no record");
  std::vector<LinesCase> cases;
  if (OneScanListColumn()) {
    cases.push_back(
        {"a channel's scan list not found while a scan list is named \"None\"",
         scanListNamed("None"),
         {{kChannels, {0, 1, 2, 20}, {{"1", "A", "430", "Missing"}}}},
         {QStringLiteral("@0, row 1, Scan List: \"Missing\" was stored as \"None\"") + noRecord},
         [](const model::DataSet& d) { return d.Channels[0].ScanList == 255; }});
    cases.push_back({"a channel's scan list not found while no scan list is named \"None\"",
                     scanListNamed("S"),
                     {{kChannels, {0, 1, 2, 20}, {{"1", "A", "430", "Missing"}}}},
                     {QStringLiteral("@0, row 1, Scan List: \"Missing\" was stored as \"None\"")},
                     [](const model::DataSet& d) { return d.Channels[0].ScanList == 255; }});
  }
  cases.push_back({"a channel's group list not found while a group list is named \"None\"",
                   groupListNamed("None"),
                   {{kChannels, {0, 1, 2, 21}, {{"1", "A", "430", "Gone"}}}},
                   DigitalTemplateAlarmLines("A")
                       << QStringLiteral("@0, row 1, Receive Group List: \"Gone\" was stored as "
                                         "\"None\"") +
                              noRecord,
                   [](const model::DataSet& d) { return d.Channels[0].GroupID == 0; }});
  cases.push_back({"a channel's group list not found while no group list is named \"None\"",
                   groupListNamed("G"),
                   {{kChannels, {0, 1, 2, 21}, {{"1", "A", "430", "Gone"}}}},
                   DigitalTemplateAlarmLines("A")
                       << QStringLiteral("@0, row 1, Receive Group List: \"Gone\" was stored as "
                                         "\"None\""),
                   [](const model::DataSet& d) { return d.Channels[0].GroupID == 0; }});
  // A priority channel not found takes the first channel, except in the
  // name-and-frequency mode, where it takes none.
  cases.push_back(
      {"a priority channel not found while a channel is named \"None\"",
       [channels] { channels(true); },
       {{kScanLists, {0, 1, 2, 6}, {{"1", "S", "A|None", "Missing"}}}},
       {sameName
            ? QStringLiteral("@3, row 1, Priority Channel 2: \"Missing\" was stored as "
                             "\"None\"") +
                  noRecord
            : QStringLiteral("@3, row 1, Priority Channel 2: \"Missing\" was stored as \"A\"")},
       [sameName](const model::DataSet& d) {
         return d.ScanLists[0].ScanSet.Scn_PriorityCH2 == (sameName ? 0 : 2);
       }});
  // In the name-and-frequency mode "None" with a frequency names the channel
  // of that name and frequency: there is none, so it names none, which the
  // export writes as "None" again. Without the mode it is the word.
  cases.push_back(
      {"a priority channel \"None\" with a frequency no channel of that name has",
       [channels] { channels(true); },
       {{kScanLists, {0, 1, 2, 5, 14}, {{"1", "S", "A|None", "None", "440"}}}},
       sameName ? QStringList{QStringLiteral("@3, row 1, Priority Channel 1: \"None\" was stored "
                                             "as \"None\"") +
                                  noRecord,
                              QStringLiteral("@3, row 1, Priority Channel 1 RX Frequency: \"440\" "
                                             "was stored as \"\"")}
                : QStringList{},
       [](const model::DataSet& d) { return d.ScanLists[0].ScanSet.Scn_PriorityCH1 == 0; }});
  // A key's target not found calls none ("Off").
  const auto keyCalling = [](bool off) {
    return [off] {
      UseChannel(0, QStringLiteral("A"));
      UseZone(0, QStringLiteral("Z"), {0});
      UseContact(0, QStringLiteral("C"), 1, 1);
      if (off) UseContact(1, QStringLiteral("Off"), 5, 1);
      auto& key = Data().Header.OneKey.OneKeys[0];
      key.CallAttr = 2;
      key.CallList = 1;
    };
  };
  const auto keyFile = [this] {
    QByteArray bytes = Export(kOneKeys);
    // Key 1's target "C" becomes a name no contact has.
    const qsizetype at = bytes.indexOf(",\"C\",");
    EXPECT_GT(at, 0);
    return bytes.replace(at, 5, ",\"Missing\",");
  };
  for (const bool off : {true, false}) {
    LinesCase c{off ? "a key's target not found while a contact is named \"Off\""
                    : "a key's target not found while no contact is named \"Off\"",
                keyCalling(off),
                {},
                {QStringLiteral("@14, row 1, Call Target: \"Missing\" was stored as \"Off\"") +
                     (off ? noRecord : QString()),
                 QStringLiteral("@14, row 1, Call Target Call Type: \"Group Call\" was stored as "
                                "\"\"")},
                [](const model::DataSet& d) { return d.Header.OneKey.OneKeys[0].CallList == 0; },
                kOneKeys,
                keyFile};
    // The name-and-ID mode gives the target's radio ID too, which now names none.
    if (sameName)
      c.lines << QStringLiteral("@14, row 1, Call Target DMR ID: \"1\" was stored as \"-1\"");
    cases.push_back(c);
  }
  ExpectLinesCases(sameName, cases);

  // A file that a later file of its kind replaced: its cell is named with the
  // value the later file gave, said to name no record alike.
  ResetWorking();
  SetSameName(sameName);
  SettingsNameNoImportedRecord();
  groupListNamed("None")();
  const QString first = Write(QStringLiteral("first.CSV"),
                              File(kChannels, {0, 1, 2, 21}, {{"1", "A", "430", "Lost"}}));
  const QString second = Write(QStringLiteral("second.CSV"),
                               File(kChannels, {0, 1, 2, 21}, {{"1", "A", "430", "Gone"}}));
  const QString listSet =
      Write(QStringLiteral("set.LST"), "2\r\n0,\"first.CSV\"\r\n0,\"second.CSV\"\r\n");
  ClearMessages();
  EXPECT_EQ(lists::RunListSetImport(listSet).end, lists::ListRunEnd::Completed);
  EXPECT_EQ(
      Messages(),
      QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                  Changes(DigitalTemplateAlarmLines("A") << QStringList{
                              first +
                                  QStringLiteral(", row 1, Receive Group List: \"Lost\" was "
                                                 "replaced by \"None\", this column's word "
                                                 "for none, which names no record: the "
                                                 "later file ") +
                                  second + QStringLiteral(" of the same list replaced this file"),
                              second +
                                  QStringLiteral(", row 1, Receive Group List: \"Gone\" was "
                                                 "stored as \"None\"") +
                                  noRecord})});
}

void ListRunTest::ExpectSettingWordsSayNoRecordIsMeant(const char* powerOnField) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectSettingWordsSayNoRecordIsMeantInMode(sameName, powerOnField);
  }
}

void ListRunTest::ExpectSettingWordsSayNoRecordIsMeantInMode(bool sameName,
                                                             const char* powerOnField) {
  // Zone "Z" of channels `names`, the power-on channel on place `place` of
  // it; the channel file keeps channel 1 alone.
  const auto powerOn = [](std::vector<const char*> names, uint8_t place) {
    return [names, place] {
      int16_t i = 0;
      for (const char* name : names) {
        UseChannel(i, QString::fromUtf8(name), 430.0 + i);
        ++i;
      }
      model::ZoneData& zone = UseZone(0, QStringLiteral("Z"), {0});
      zone.CHs = i;
      for (int16_t m = 0; m < i; ++m) zone.CH_Index[static_cast<size_t>(m)] = m;
      Data().PowerOn.StartZone1 = 0;
      Data().PowerOn.StartCurChan1 = place;
    };
  };
  const QString field = QString::fromUtf8(powerOnField);
  const auto line = [&](const char* before, const char* now, bool word) {
    return QStringLiteral("General Settings, %1: \"%2\" is now \"%3\"%4")
        .arg(field, QString::fromUtf8(before), QString::fromUtf8(now),
             word ? QStringLiteral(", the window's own entry: it names no record") : QString());
  };
  const auto lost = [](const char* member) {
    return QStringLiteral("Zones \"Z\": its member \"%1\" was not found and was left out")
        .arg(QString::fromUtf8(member));
  };
  const RunFile keepFirst{kChannels, {0, 1, 2}, {{"1", "VFO", "430"}}};
  const std::vector<LinesCase> cases = {
      // The window lists "VFO" (its own entry), then the zone's channels:
      // "VFO" and "None".
      {"the power-on channel \"None\" dropped while a channel is named \"VFO\"",
       powerOn({"VFO", "None"}, 2),
       {keepFirst},
       QStringList{lost("None"), line("None", "VFO", true)} << DigitalTemplateAlarmLines("VFO")},
      // The same text before and after: the channel "VFO" gave way to the
      // window's own entry.
      {"the power-on channel \"VFO\" dropped, the place beyond the zone's last",
       powerOn({"VFO", "VFO"}, 2),
       {keepFirst},
       QStringList{lost("VFO"),
                   sameName ? line("VFO (431.00000)", "VFO", true) : line("VFO", "VFO", true)}
           << DigitalTemplateAlarmLines("VFO")},
      {"the power-on channel \"B\" dropped while no channel is named \"VFO\"",
       powerOn({"A", "B"}, 2),
       {{kChannels, {0, 1, 2}, {{"1", "A", "430"}}}},
       QStringList{lost("B"), line("B", "VFO", false)} << DigitalTemplateAlarmLines("A")},
  };
  ExpectLinesCases(sameName, cases);
}

void ListRunTest::ExpectChannelsBroughtIntoTheBandNameNoKeptLine() {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectChannelsBroughtIntoTheBandNameNoKeptLineInMode(sameName);
  }
}

void ListRunTest::ExpectChannelsBroughtIntoTheBandNameNoKeptLineInMode(bool sameName) {
  // Band 4 holds 440 to 480 MHz: channel 1 receives below it, channel 4000
  // transmits above it. The kept zone and scan list name both, with
  // channel 4000 as channel A and priority channel 1.
  const ScopedBand band(4);
  const auto setUp = [] {
    UseChannel(0, QStringLiteral("Chan 1 UHF"), 438.5);
    UseChannel(3999, QStringLiteral("Chan 4000"), 450.0, 489.99375);
    model::ZoneData& zone = UseZone(0, QStringLiteral("Zone A"), {0, 3999});
    zone.CurWorkCH = 3999;
    model::ScanData& scan = UseScanList(0, QStringLiteral("Scan 1"), {0, 3999});
    model::ResetScanSettings(scan.ScanSet);
    scan.Zone_Index[0] = scan.Zone_Index[1] = 0;
    scan.ScanSet.Scn_PriorityCH1 = 3999 + 2;
  };
  const auto kept = [](const model::DataSet& d) {
    return Members(d.Zones[0]) == std::vector<int16_t>({0, 3999}) && d.Zones[0].CurWorkCH == 3999 &&
           Members(d.ScanLists[0]) == std::vector<int16_t>({0, 3999}) &&
           d.ScanLists[0].ScanSet.Scn_PriorityCH1 == 3999 + 2;
  };
  const std::vector<int16_t> columns = {0, 1, 2, 3};
  const std::vector<LinesCase> cases = {
      {"both channels brought into the band",
       setUp,
       {{kChannels,
         columns,
         {{"1", "Chan 1 UHF", "438.5", "438.5"}, {"4000", "Chan 4000", "450", "489.99375"}}}},
       DigitalTemplateAlarmLines("Chan 1 UHF")
           << QStringList{QStringLiteral("@0, row 1, Receive Frequency: \"438.5\" was stored "
                                         "as \"440.00000\""),
                          QStringLiteral("@0, row 1, Transmit Frequency: \"438.5\" was stored "
                                         "as \"440.00000\""),
                          QStringLiteral(
                              "@0, row 4000, Transmit Frequency: \"489.99375\" was stored as "
                              "\"480.00000\"")},
       kept},
  };
  ExpectLinesCases(sameName, cases);

  // Channel A gives way to the other channel of its name, which receives on
  // another frequency within the band: that is another channel, and the
  // line names the frequency that changed.
  if (sameName) {
    ResetWorking();
    SetSameName(true);
    SettingsNameNoImportedRecord();
    UseChannel(0, QStringLiteral("X"), 450.0);
    UseChannel(1, QStringLiteral("X"), 460.0);
    model::ZoneData& zone = UseZone(0, QStringLiteral("Zone A"), {0, 1});
    zone.CurWorkCH = zone.CurWorkCH_Sub = 0;
    const QStringList paths = WriteFiles({{kChannels, {0, 1, 2}, {{"2", "X", "460"}}}});
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    EXPECT_EQ(
        Messages(),
        QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                    Changes({QStringLiteral("Zones \"Zone A\": its member \"X\" was not found "
                                            "and was left out"),
                             // The alarm window shows its first entry, the other X
                             // (Brenlow's file makes it digital).
                             (model::ChannelTemplate().Type & 1) == 0
                                 ? SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel",
                                               "X (450.00000)", "X (460.00000)")
                                 : DigitalTemplateAlarmLines("X").join(QStringLiteral("\r\n")),
                             QStringLiteral("Zones, row 1, Channel Members: \"X|X\" is now "
                                            "\"X\""),
                             QStringLiteral("Zones, row 1, Channel A RX Frequency: "
                                            "\"450.00000\" is now \"460.00000\""),
                             QStringLiteral("Zones, row 1, Channel B RX Frequency: "
                                            "\"450.00000\" is now \"460.00000\"")})});
  }

  // A channel of the same name given another frequency within the band is
  // another channel: in the name-and-frequency mode the kept lists lose it.
  ResetWorking();
  SetSameName(sameName);
  SettingsNameNoImportedRecord();
  setUp();
  const QStringList paths =
      WriteFiles({{kChannels,
                   columns,
                   {{"1", "Chan 1 UHF", "440", "440"}, {"4000", "Chan 4000", "450", "470"}}}});
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
  ASSERT_EQ(Messages().size(), 1);
  const bool named = Messages()[0].contains(
      QStringLiteral("Zones \"Zone A\": its member \"Chan 4000\" was not found and was left out"));
  EXPECT_EQ(named, sameName) << Messages()[0].toStdString();
}

void ListRunTest::ExpectKeptMembersWithoutNameNamed() {
  // Channel 3 is in use without a name, channel 4 is not in use; contact 2
  // is a group call without a name. A file of preset messages changes none
  // of them.
  const auto setUp = [] {
    UseChannel(0, QStringLiteral("A"));
    UseChannel(1, QStringLiteral("B"), 431.0);
    UseChannel(2, QString(), 432.0);
    UseChannel(3, QStringLiteral("Gone"), 433.0).Valid = 0;
    UseZone(0, QStringLiteral("Z"), {0, 2, 1});
    UseZone(1, QStringLiteral("Only"), {2});
    model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 2, 3, 1});
    model::ResetScanSettings(scan.ScanSet);
    scan.Zone_Index.fill(0);
    UseContact(0, QStringLiteral("C"), 1, 1);
    UseContact(1, QString(), 2, 1);
    UseGroupList(0, QStringLiteral("G"), {1, 0});
  };
  const std::vector<LinesCase> cases = {
      {"kept lists whose members are channels and contacts without a name",
       setUp,
       {{kPresetSms, {0, 1}, {{"1", "Hello"}}}},
       {QStringLiteral("Zones \"Z\": its member at row 3 of Channels has no name and was left out"),
        QStringLiteral("Zones \"Only\": none of its members is left, so it was deleted"),
        QStringLiteral("Scan Lists \"S\": its member at row 3 of Channels has no name and was left "
                       "out"),
        QStringLiteral("Scan Lists \"S\": its member at row 4 of Channels was not in use and was "
                       "left out"),
        QStringLiteral("RX Group Lists \"G\": its member at row 2 of Digital contacts has no name "
                       "and was left out")},
       [](const model::DataSet& d) {
         return Members(d.Zones[0]) == std::vector<int16_t>({0, 1}) && d.Zones[1].Valid == 0 &&
                Members(d.ScanLists[0]) == std::vector<int16_t>({0, 1}) &&
                GroupMembers(d.GroupLists[0]) == std::vector<int32_t>({0});
       }},
  };
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectLinesCases(sameName, cases);
  }
}

void ListRunTest::ExpectBlankNumberCellsReadAsEmpty() {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectBlankNumberCellsReadAsEmptyInMode(sameName);
  }
}

void ListRunTest::ExpectBlankNumberCellsReadAsEmptyInMode(bool sameName) {
  // A number cell of blanks and tabs against the same cell empty: the same
  // data, and the same lines but for the cell's own text.
  struct Case {
    const char* what;
    RunFile file;            // the cell "?" is the cell tried
    bool modeReads = false;  // only the name-and-frequency mode reads the cell
  };
  const std::vector<Case> cases = {
      {"a colour code", {kChannels, {0, 1, 2, 18}, {{"1", "A", "430", "?"}}}},
      {"a custom tone", {kChannels, {0, 1, 2, 31}, {{"1", "A", "430", "?"}}}},
      {"an encryption key", {kChannels, {0, 1, 2, 27}, {{"1", "A", "430", "?"}}}},
      {"a transmit frequency", {kChannels, {0, 1, 2, 3}, {{"1", "A", "430", "?"}}}},
      {"a dwell time", {kScanLists, {0, 1, 2, 11}, {{"1", "S", "A", "?"}}}},
      {"a contact's radio ID, its key", {kContacts, {0, 1, 3}, {{"1", "?", "X"}, {"2", "5", "Y"}}}},
      {"a 2-tone code's first tone, its key", {kTwoTone, {0, 1, 2}, {{"1", "?", "500"}}}},
      {"an FM frequency, its key", {kFm, {0, 1}, {{"1", "?"}, {"2", "88"}}}},
      {"a contact's DMR ID", {kChannels, {0, 1, 2, 9, 32}, {{"1", "A", "430", "C", "?"}}}, true},
      {"a priority channel's frequency",
       {kScanLists, {0, 1, 2, 5, 14}, {{"1", "S", "A", "B", "?"}}},
       true},
      {"a zone's channel A frequency",
       {kZones, {0, 1, 2, 3, 7}, {{"1", "Z", "A|B", "B", "?"}}},
       true},
      {"a group list's member IDs", {kGroupLists, {0, 1, 2, 3}, {{"1", "G", "C", "?"}}}, true},
  };
  // The working set's bytes, by a hash: a copy of the whole set costs more
  // than the run.
  const auto dataHash = [] {
    return qHash(QByteArrayView(reinterpret_cast<const char*>(&Data()), sizeof(model::DataSet)));
  };
  const auto run = [&](const RunFile& file, const QByteArray& cell, size_t& hash) {
    ResetWorking();
    SetSameName(sameName);
    SettingsNameNoImportedRecord();
    UseChannel(0, QStringLiteral("A"));
    UseChannel(1, QStringLiteral("B"), 431.0);
    UseZone(0, QStringLiteral("Z"), {0, 1});
    UseContact(0, QStringLiteral("C"), 1, 1);
    RunFile tried = file;
    for (auto& row : tried.rows)
      for (QByteArray& c : row)
        if (c == "?") c = cell;
    const QStringList paths = WriteFiles({tried});
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    hash = dataHash();
    QString text = Messages().join(QStringLiteral("\n"));
    return text.replace(QStringLiteral("\"") + QString::fromLatin1(cell) + QStringLiteral("\""),
                        QStringLiteral("\"\""));
  };
  for (const Case& c : cases) {
    if (c.modeReads && !sameName) continue;
    SCOPED_TRACE(c.what);
    size_t emptyData = 0;
    const QString empty = run(c.file, "", emptyData);
    for (const QByteArray& blank : {QByteArray("\t"), QByteArray(" \t\t ")}) {
      SCOPED_TRACE(blank.size());
      size_t blankData = 0;
      EXPECT_EQ(run(c.file, blank, blankData), empty);
      EXPECT_EQ(blankData, emptyData) << "the data differ";
    }
  }
}

void ListRunTest::ExpectFiveToneCodesCutNamed() {
  // The code is held up to its first character that is no hexadecimal digit,
  // its small letters as capitals: a dropped character is a change, a letter's
  // case and the blanks and tabs around the code are none.
  const std::vector<LinesCase> cases = {
      {"5-tone codes cut, in small letters and with a tab after them",
       [] {},
       {{kFiveTone,
         {0, 1},
         {{"1", "12G45"}, {"2", "1234a"}, {"3", "12345\t"}, {"4", "12*"}, {"5", "0A1b"}}}},
       {QStringLiteral("@9, row 1, Code: \"12G45\" was stored as \"12\""),
        QStringLiteral("@9, row 4, Code: \"12*\" was stored as \"12\"")},
       [](const model::DataSet& d) { return d.Header.Tone5.Info[0].ToneCount == 2; }},
  };
  ExpectLinesCases(false, cases);
}

void ListRunTest::ExpectTheStopRowNamedByTheStopLineAlone() {
  // A list set of three channel files, the middle one stopping at its second
  // row; the last file's rows are the list's. The middle file's first row,
  // which the last file's replaced, gives the values the list holds.
  struct Case {
    const char* what;
    std::vector<int16_t> columns;
    std::vector<std::vector<QByteArray>> rows;
    const char* stop;
  };
  const Case cases[] = {
      {"a row numbered 0",
       {0, 1, 2},
       {{"1", "A", "430"}, {"0", "B", "431"}, {"3", "C", "432"}},
       "row 0: the row number names no row of this list, which has rows 1 to 4002"},
      {"a row whose 2-tone decode cell is no number",
       {0, 1, 2, 33},
       {{"1", "A", "430", "0"}, {"2", "B", "431", "x"}, {"3", "C", "432", "0"}},
       "row 2: its 2-Tone Decode cell \"x\" holds no value this column can take"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SettingsNameNoImportedRecord();
    UseChannel(0, QStringLiteral("A"));
    UseZone(0, QStringLiteral("Z"), {0});
    Write(QStringLiteral("Ch_a.CSV"), File(kChannels, {0, 1, 2}, {{"1", "A", "430"}}));
    std::vector<QByteArray> header;
    for (const int16_t id : c.columns) header.push_back(Header(kChannels, id));
    QByteArray middle = Csv({header});
    for (const auto& row : c.rows) middle += Csv({row});
    const QString b = Write(QStringLiteral("Ch_b.CSV"), middle);
    const QString last =
        Write(QStringLiteral("Ch_c.CSV"), File(kChannels, {0, 1, 2}, {{"1", "A", "430"}}));
    const QString listSet = Write(QStringLiteral("set.LST"),
                                  "3\r\n0,\"Ch_a.CSV\"\r\n0,\"Ch_b.CSV\"\r\n0,\"Ch_c.CSV\"\r\n");
    ClearMessages();
    EXPECT_EQ(lists::RunListSetImport(listSet).end, lists::ListRunEnd::Completed);
    const QString stop = QString::fromUtf8(c.stop);
    EXPECT_EQ(Messages(),
              QStringList({QStringLiteral("ImportFromFileErrorr---0--") + b +
                               QStringLiteral("\r\nReading stopped at ") + stop,
                           WithLines(FailedImport({b + QStringLiteral(", ") + stop}, {last}),
                                     DigitalTemplateAlarmLines("A"))}));
    EXPECT_EQ(LiveName(kChannels, 0), QStringLiteral("A"));
    EXPECT_EQ(Data().Channels[1].Valid, 0);
  }
}

}  // namespace liststest
