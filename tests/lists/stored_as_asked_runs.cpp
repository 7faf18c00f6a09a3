// Runs both programs share that check what an import stores against what the
// user asked for and what the windows show: duplicate names given names of
// their own are unique as stored, a DMR ID line of more than 10000
// characters after the first line is a row like any other, and a setting
// that names a record, a scan list's priority channel and a zone's channel A
// and B end at a value their windows show.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editors/record_editor.h"
#include "editors/scan_list_editor.h"
#include "editors/zone_editor.h"
#include "list_run_fixture.h"
#include "lists/import/setting_refs.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "settings/alert_editor.h"
#include "settings/aprs_editor.h"
#include "settings/options_editor.h"

namespace liststest {

namespace {

constexpr int kChannels = 0;
constexpr int kRadioIds = 1;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kContacts = 5;
constexpr int kFm = 7;
constexpr int kDmrIds = 15;
constexpr int16_t kNameColumn = 1;  // of channels, radio IDs, zones and scan lists
constexpr int16_t kContactName = 3;
constexpr int16_t kRemarks = 7;  // of the DMR ID list
constexpr int16_t kRing = 9;

// A name field as stored, compared as the duplicate checks compare names:
// cut before a 0 byte, blanks at the end dropped.
template <size_t N>
QByteArray Stored(const char (&field)[N]) {
  QByteArray name(field, static_cast<qsizetype>(N));
  const qsizetype nul = name.indexOf('\0');
  if (nul >= 0) name.truncate(nul);
  while (name.endsWith(' ')) name.chop(1);
  return name;
}

// The stored names of the records in use of a kind with names.
std::vector<QByteArray> StoredNames(int kind) {
  const model::DataSet& d = model::Working();
  std::vector<QByteArray> names;
  const auto add = [&names](const auto& table, auto field) {
    for (const auto& record : table)
      if (record.Valid > 0) names.push_back(Stored(record.*field));
  };
  switch (kind) {
    case kChannels:
      add(d.Channels, &model::CHData::Name);
      break;
    case kRadioIds:
      add(d.RadioIds, &model::PCData::Name);
      break;
    case kZones:
      add(d.Zones, &model::ZoneData::ZoneName);
      break;
    case kScanLists:
      add(d.ScanLists, &model::ScanData::Name);
      break;
    case kContacts:
      add(d.Contacts, &model::ContactData::Name);
      break;
    default:
      ADD_FAILURE() << "no names in kind " << kind;
  }
  return names;
}

// The first name that two records in use share; empty when all differ.
QByteArray SharedName(const std::vector<QByteArray>& names) {
  std::set<QByteArray> seen;
  for (const QByteArray& name : names)
    if (!seen.insert(name).second) return name.isEmpty() ? QByteArray("(empty)") : name;
  return {};
}

// The setting of the table with this field name.
const lists::SettingRef& RefOf(const char* field) {
  for (const lists::SettingRef& ref : lists::SettingRefs())
    if (std::strcmp(ref.field, field) == 0) return ref;
  ADD_FAILURE() << "no setting " << field;
  return lists::SettingRefs().front();
}

// What a setting's window stores when it is opened on the working set as it
// is and closed with OK: the value it shows. The working set is put back.
int32_t StoredByItsWindow(const char* field) {
  const lists::SettingRef& ref = RefOf(field);
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  switch (ref.window) {
    case lists::SettingWindow::General: {
      settings::OptionsEditor window;
      window.Open();
      window.Ok();
      break;
    }
    case lists::SettingWindow::Alarm:
    case lists::SettingWindow::AlarmDigital: {
      settings::AlertEditor window;
      window.Open();
      window.Ok();
      break;
    }
    case lists::SettingWindow::Aprs: {
      settings::AprsEditor window;
      window.Open();
      EXPECT_TRUE(window.Ok());
      break;
    }
  }
  const int32_t stored = ref.Get(model::Working());
  model::Working() = *kept;
  return stored;
}

// The closing message of a run: its message that begins with "Import Complete!".
QString ClosingOf(const QStringList& messages) {
  for (const QString& text : messages)
    if (text.startsWith(QStringLiteral("Import Complete!"))) return text;
  return {};
}

// What a record editor stores when it is opened on row `row` (1 up) of its
// list as the working set holds it and closed with OK: the record as `get`
// reads it. The working set is put back.
template <typename Editor, typename Get>
auto StoredByItsEditor(int32_t row, Get get) {
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  Editor editor;
  model::Positions().CurListRow[editor.Kind()] = row;
  EXPECT_TRUE(editor.Open());
  EXPECT_EQ(editor.Save(editors::SaveMode::Ok), editors::SaveResult::Closed);
  const auto stored = get(model::Working());
  model::Working() = *kept;
  return stored;
}

}  // namespace

void ListRunTest::ExpectDuplicateNamesUniqueAsStored() {
  // Every kind whose duplicate names the run asks about, with names longer
  // than the 16 bytes of their field; radio IDs only where the import reads
  // them. Contacts and channels are asked about only without the
  // name-and-frequency mode.
  const QByteArray wide = platform::ToAnsi(u"中文区域名称很长的一个");  // 20 bytes
  struct Case {
    const char* what;
    int kind;
    std::vector<int16_t> columns;
    // A row's cells around the name: the name's place among them.
    std::vector<QByteArray> model;
    size_t nameAt;
    QByteArray given;
    // The names stored, as UTF-8, when the run renames; else each is the first.
    std::vector<const char*> renamed;
  };
  const std::vector<Case> cases = {
      {"channels ending in digits",
       kChannels,
       {0, kNameColumn, 2},
       {"", "", "430"},
       1,
       "A very long name 17",
       {"A very long name", "very long name1", "very long name2"}},
      {"contacts ending in a letter",
       kContacts,
       {0, 1, kContactName},
       {"", "", ""},
       2,
       "Long contact nameX",
       {"Long contact nam", "ong contact nam1", "ong contact nam2"}},
      {"zones of double-byte names",
       kZones,
       {0, kNameColumn, 2},
       {"", "", "A"},
       1,
       wide,
       {"中文区域名称很长", "文区域名称很长1", "文区域名称很长2"}},
      {"scan lists, a blank left in front by the dropped character",
       kScanLists,
       {0, kNameColumn, 2},
       {"", "", "A"},
       1,
       "S longer than sixteen",
       {"S longer than si", "longer than si1", "longer than si2"}},
      {"radio IDs",
       kRadioIds,
       {0, 1, kNameColumn + 1},
       {"", "", ""},
       2,
       "Radio identity long",
       {"Radio identity l", "adio identity l1", "adio identity l2"}},
  };
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      if (!lists::CsvKinds().Row(c.kind)->shownOnImport) continue;
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      // The channel the zones and scan lists name, in a zone.
      UseChannel(0, QStringLiteral("A"));
      UseZone(0, QStringLiteral("Z"), {0});
      RunFile file{c.kind, c.columns, {}};
      for (int r = 1; r <= 3; ++r) {
        std::vector<QByteArray> row = c.model;
        row[0] = QByteArray::number(r);
        row[c.nameAt] = c.given;
        if (c.kind == kContacts || c.kind == kRadioIds) row[1] = QByteArray::number(3100000 + r);
        if (c.kind == kChannels) row[2] = QByteArray::number(430 + r);
        file.rows.push_back(row);
      }
      const bool asks = !sameName || (c.kind != kChannels && c.kind != kContacts);
      ClearMessages();
      // Yes, go on; Yes, give each its own name; No, no report.
      if (asks) QueueAnswers({platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No});
      const QStringList paths = WriteFiles({file});
      EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
      // The file's lines: each name stored otherwise than given.
      QStringList named;
      const int16_t column = c.columns[c.nameAt];
      for (int r = 1; r <= 3; ++r) {
        const QString stored = QString::fromUtf8(c.renamed[asks ? r - 1 : 0]);
        if (platform::ToAnsi(stored) != c.given)
          named << ChangeIn(paths[c.kind], c.kind, r, column, c.given, stored);
      }
      const std::vector<QByteArray> names = StoredNames(c.kind);
      ASSERT_EQ(names.size(), 3u);
      for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(platform::FromAnsi(names[static_cast<size_t>(r - 1)]),
                  QString::fromUtf8(c.renamed[asks ? r - 1 : 0]))
            << "row " << r;
      if (asks) EXPECT_EQ(SharedName(names), QByteArray());
      EXPECT_EQ(ClosingOf(Messages()).split(QStringLiteral("\r\n")).filter(paths[c.kind]), named);
    }
  }
  SetSameName(false);
}

void ListRunTest::ExpectTenThousandContactsUniqueAsStored() {
  constexpr int kCount = 10000;
  // Names of 18 characters, cut to 16, each ten of them sharing one name: the
  // first of each ten keeps the name cut, the others take a counter.
  const auto groupName = [](int i) {
    const int group = i / 10;
    QByteArray letters;
    for (const int place : {676, 26, 1}) letters += static_cast<char>('A' + group / place % 26);
    return "Group " + letters + " member " + QByteArray::number(i % 10);
  };
  const auto groupStored = [&](int i) {
    const QByteArray cut = groupName(i).left(16);
    return i % 10 == 0 ? cut : cut.mid(1, 15) + QByteArray::number(i % 10);
  };
  // One name of 14 characters for all: the n-th duplicate takes n, the name's
  // first characters giving way to the counter's digits beyond 16 bytes.
  const QByteArray one = "Contact name X";
  const auto oneStored = [&](int i) {
    if (i == 0) return one;
    const QByteArray counter = QByteArray::number(i);
    return one.right(std::min<qsizetype>(one.size(), 16 - counter.size())) + counter;
  };
  struct Case {
    const char* what;
    std::function<QByteArray(int)> given, stored;
  };
  const Case cases[] = {
      {"names sharing their cut in groups of ten", groupName, groupStored},
      {"one name for all", [&](int) { return one; }, oneStored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SetSameName(false);
    QByteArray file = Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)}});
    for (int i = 0; i < kCount; ++i)
      file += Csv({{QByteArray::number(i + 1), QByteArray::number(3100000 + i), c.given(i)}});
    const QString path = Write(QStringLiteral("contacts.csv"), file);
    ClearMessages();
    QueueAnswers({platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No});
    QStringList paths(lists::CsvKinds().Count());
    paths[kContacts] = path;
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    const std::vector<QByteArray> names = StoredNames(kContacts);
    ASSERT_EQ(names.size(), static_cast<size_t>(kCount));
    EXPECT_EQ(SharedName(names), QByteArray());
    int wrong = 0;
    for (int i = 0; i < kCount; ++i) {
      if (names[static_cast<size_t>(i)] == c.stored(i)) continue;
      if (++wrong <= 3)
        ADD_FAILURE() << "row " << i + 1 << ": " << names[static_cast<size_t>(i)].toStdString()
                      << ", expected " << c.stored(i).toStdString();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(ClosingOf(Messages()).startsWith(QStringLiteral("Import Complete!")));
  }
}

void ListRunTest::ExpectVariantsTakeNoNameOfTheRun(const char* powerOnZone1,
                                                   const char* powerOnZone2) {
  constexpr int kGroupLists = 8, kOneKeys = 14;
  constexpr int16_t kMembers = 2, kChannelA = 3, kChannelB = 4, kPriority1 = 5;
  constexpr int16_t kChannelContact = 9, kChannelRadioId = 10, kCallType = 8;
  // Edition A names a channel's scan list in one column, edition B in the
  // first of the eight positions of its scan-list set.
  const bool singleScanList =
      lists::FindColumn(lists::CsvKinds().Row(kChannels)->ops.columns, 20) != nullptr;
  const int16_t scanListColumn = singleScanList ? 20 : 37;
  const auto ansi = [](const char* utf8) { return platform::ToAnsi(QString::fromUtf8(utf8)); };
  // The four zone settings' lines, where the zone their window shows
  // changed; the alarm line of the kind of channel the template makes.
  const auto zoneLines = [powerOnZone1, powerOnZone2](const char* before, const char* now) {
    QStringList lines;
    for (const char* field : {"Upper Memory Zone", "Lower Memory Zone", powerOnZone1, powerOnZone2})
      lines << SettingLine("General Settings", field, before, now);
    return lines;
  };
  const auto alarm = [](const char* now) { return QStringList{TemplateAlarmLine("None", now)}; };
  struct Case {
    const char* what;
    // Channels and contacts are renamed only outside the name-and-frequency mode.
    bool bothModes;
    std::function<void()> setUp;
    std::vector<RunFile> files;
    // The kind whose duplicates are renamed, the names of its records in use
    // after the run (in record order) and the cells the run's closing
    // message names: each duplicate given its variant.
    int kind;
    std::vector<QByteArray> names;
    std::vector<NamedCell> named;
    // Every reference of the run on the row its file designates.
    std::function<bool(const model::DataSet&)> references;
    // The first file written as a downloaded contact list.
    bool download = false;
    // The lines about lists and settings that stand first.
    QStringList listLines = {};
  };
  // Rows 1 to 3 of a kind: a name twice, then the name its first variant
  // would be; the cell at `idAt` (when given) numbered 100 up.
  const auto rows = [](const QByteArray& name, const QByteArray& later,
                       const std::vector<QByteArray>& model, size_t nameAt, size_t idAt = 0) {
    std::vector<std::vector<QByteArray>> lines;
    for (int r = 1; r <= 3; ++r) {
      std::vector<QByteArray> line = model;
      line[0] = QByteArray::number(r);
      line[nameAt] = r < 3 ? name : later;
      if (idAt > 0) line[idAt] = QByteArray::number(99 + r);
      lines.push_back(line);
    }
    return lines;
  };
  const RunFile dupChannels{kChannels,
                            {0, kNameColumn, 2},
                            {{"1", "Dup", "441"}, {"2", "Dup", "442"}, {"3", "Dup1", "443"}}};
  const RunFile dupContacts{kContacts,
                            {0, 1, kContactName, kCallType},
                            rows("Dup", "Dup1", {"", "", "", "@20551"}, 2, 1)};
  const std::vector<QByteArray> dups = {"Dup", "Dup2", "Dup1"};
  // A zone file whose third row bears the first variant of a duplicate name,
  // which the first power-on zone and priority zone A named before the run
  // (a zone in the third place): both stay on that row, and the windows show
  // what they showed. `first`: the name as its field stores it, named where
  // it is cut.
  const auto zonesOf = [&](const char* what, const QByteArray& name, const QByteArray& first,
                           const QByteArray& later, const QByteArray& variant) {
    const QString laterName = platform::FromAnsi(later);
    std::vector<NamedCell> named;
    if (first != name) named.push_back({kZones, 1, kNameColumn, name, platform::FromAnsi(first)});
    named.push_back({kZones, 2, kNameColumn, name, platform::FromAnsi(variant)});
    return Case{what,
                true,
                [laterName] {
                  UseChannel(0, QStringLiteral("A"));
                  UseZone(2, laterName, {0});
                  Data().PowerOn.StartZone1 = Data().PowerOn.StartZone2 = 2;
                  Data().Header.Option.Work_Zone1 = Data().Header.Option.Work_Zone2 = 2;
                  Data().Header.Option.PriZoneA = 2 + 1;
                },
                {{kZones, {0, kNameColumn, kMembers}, rows(name, later, {"", "", "A"}, 1)}},
                kZones,
                {first, variant, later},
                named,
                [](const model::DataSet& d) {
                  return d.PowerOn.StartZone1 == 2 && d.PowerOn.StartZone2 == 2 &&
                         d.Header.Option.Work_Zone1 == 2 && d.Header.Option.Work_Zone2 == 2 &&
                         d.Header.Option.PriZoneA == 2 + 1;
                }};
  };
  std::vector<Case> cases = {
      {"a later channel row bears the first variant, and a zone names it",
       false,
       [] {},
       {dupChannels, {kZones, {0, kNameColumn, kMembers}, {{"1", "Z", "Dup1"}}}},
       kChannels,
       dups,
       {{kChannels, 2, kNameColumn, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet& d) { return Members(d.Zones[0]) == std::vector<int16_t>({2}); },
       false,
       zoneLines("None", "Z") << alarm("Dup")},
      {"zone members, channel A and B, scan-list members and a priority channel name the "
       "renamed row's name and the later row",
       false,
       [] {},
       {dupChannels,
        {kZones,
         {0, kNameColumn, kMembers, kChannelA, kChannelB},
         {{"1", "Z", "Dup|Dup1", "Dup1", "Dup"}}},
        {kScanLists, {0, kNameColumn, kMembers, kPriority1}, {{"1", "S", "Dup1|Dup", "Dup1"}}}},
       kChannels,
       dups,
       {{kChannels, 2, kNameColumn, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet& d) {
         const model::ZoneData& z = d.Zones[0];
         const model::ScanData& s = d.ScanLists[0];
         return Members(z) == std::vector<int16_t>({0, 2}) && z.CurWorkCH == 2 &&
                z.CurWorkCH_Sub == 0 && Members(s) == std::vector<int16_t>({2, 0}) &&
                s.ScanSet.Scn_PriorityCH1 == 2 + 2;
       },
       false,
       zoneLines("None", "Z") << alarm("Dup")},
      {"a VFO the run keeps bears the first variant",
       false,
       [] { UseChannel(model::kVfoAIndex, QStringLiteral("Dup1")); },
       {{kChannels, {0, kNameColumn, 2}, {{"1", "Dup", "441"}, {"2", "Dup", "442"}}}},
       kChannels,
       dups,
       {{kChannels, 2, kNameColumn, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet&) { return true; },
       false,
       alarm("Dup")},
      {"a later contact bears the first variant; a channel, a group list and a key call it",
       false,
       [] {},
       {dupContacts,
        {kChannels, {0, kNameColumn, 2, kChannelContact}, {{"1", "A", "430", "Dup1"}}},
        {kGroupLists, {0, kNameColumn, kMembers}, {{"1", "G", "Dup1"}}},
        {kOneKeys, {1, 3, 4}, {{"@30354", "@30357", "Dup1"}}}},
       kContacts,
       dups,
       {{kContacts, 2, kContactName, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet& d) {
         return d.Channels[0].Call_ID == 2 &&
                GroupMembers(d.GroupLists[0]) == std::vector<int32_t>({2}) &&
                d.Header.OneKey.OneKeys[0].CallList == 3;
       },
       false,
       alarm("A")},
      {"a downloaded contact list whose later record bears the first variant",
       false,
       [] {},
       {dupContacts,
        {kChannels, {0, kNameColumn, 2, kChannelContact}, {{"1", "A", "430", "Dup1"}}}},
       kContacts,
       dups,
       {{kContacts, 2, kContactName, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet& d) { return d.Channels[0].Call_ID == 2; },
       true,
       alarm("A")},
      {"a later scan list bears the first variant, and a channel names it",
       true,
       [] {},
       {{kScanLists, {0, kNameColumn, kMembers}, rows("S", "S1", {"", "", "A"}, 1)},
        {kChannels, {0, kNameColumn, 2, scanListColumn}, {{"1", "A", "430", "S1"}}},
        {kZones, {0, kNameColumn, kMembers}, {{"1", "Z", "A"}}}},
       kScanLists,
       {"S", "S2", "S1"},
       {{kScanLists, 2, kNameColumn, "S", QStringLiteral("S2")}},
       [singleScanList](const model::DataSet& d) {
         const model::CHData& a = d.Channels[0];
         return (singleScanList ? a.ScanList : a.ChannelScanListSet[0]) == 2;
       },
       false,
       zoneLines("None", "Z") << alarm("A")},
      // The file gives no row of the name a kept zone's member and a
      // setting named: the variant does not take it, and each reference
      // says what it lost.
      {"a kept zone's member bears the name the first variant would be",
       false,
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("Dup1"), 450);
         UseZone(0, QStringLiteral("Z"), {0, 1});
         SettingsNameNoImportedRecord();
       },
       {{kChannels,
         {0, kNameColumn, 2},
         {{"1", "A", "430"}, {"2", "Dup", "441"}, {"3", "Dup", "442"}}}},
       kChannels,
       {"A", "Dup", "Dup2"},
       {{kChannels, 3, kNameColumn, "Dup", QStringLiteral("Dup2")}},
       [](const model::DataSet& d) { return Members(d.Zones[0]) == std::vector<int16_t>({0}); },
       false,
       QStringList{MemberLost(kZones, QStringLiteral("Z"), QStringLiteral("Dup1"))}
           << DigitalTemplateAlarmLines("A")},
      {"the first power-on zone named a zone of the name the first variant would be",
       true,
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseZone(2, QStringLiteral("Z1"), {0});
         Data().PowerOn.StartZone1 = 2;
       },
       {{kZones, {0, kNameColumn, kMembers}, {{"1", "Z", "A"}, {"2", "Z", "A"}}}},
       kZones,
       {"Z", "Z2"},
       {{kZones, 2, kNameColumn, "Z", QStringLiteral("Z2")}},
       [](const model::DataSet& d) { return d.PowerOn.StartZone1 == 0; },
       false,
       // Every zone setting's window showed "Z1", the only zone in use.
       zoneLines("Z1", "Z")},
      zonesOf("zones", "Z", "Z", "Z1", "Z2"),
      zonesOf("a name of 15 bytes, whose variant takes 16", "Fifteen bytes Z", "Fifteen bytes Z",
              "Fifteen bytes Z1", "Fifteen bytes Z2"),
      zonesOf("a name of 16 bytes, whose variant drops its first character", "Sixteen bytes ZZ",
              "Sixteen bytes ZZ", "ixteen bytes ZZ1", "ixteen bytes ZZ2"),
      zonesOf("a name of 17 bytes, stored cut to 16", "Seventeen bytesZZ", "Seventeen bytesZ",
              "eventeen bytesZ1", "eventeen bytesZ2"),
      zonesOf("double-byte names cut to the field", ansi("中文区域名称很长的一个"),
              ansi("中文区域名称很长"), ansi("文区域名称很长1"), ansi("文区域名称很长2")),
      zonesOf("a double-byte character the field's width would split", ansi("A中文区域名称很长的"),
              ansi("A中文区域名称很"), ansi("A中文区域名称很1"), ansi("A中文区域名称很2")),
  };
  if (lists::CsvKinds().Row(kRadioIds)->shownOnImport)
    cases.push_back({"a later radio ID bears the first variant, and a channel names it",
                     true,
                     [] {},
                     {{kRadioIds, {0, 1, kNameColumn + 1}, rows("R", "R1", {"", "", ""}, 2, 1)},
                      {kChannels, {0, kNameColumn, 2, kChannelRadioId}, {{"1", "A", "430", "R1"}}}},
                     kRadioIds,
                     {"R", "R2", "R1"},
                     {{kRadioIds, 2, kNameColumn + 1, "R", QStringLiteral("R2")}},
                     [](const model::DataSet& d) { return d.Channels[0].Own_ID == 2; },
                     false,
                     alarm("A")});
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      if (sameName && !c.bothModes) continue;
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      c.setUp();
      QStringList paths = WriteFiles(c.files);
      if (c.download) {
        // The same rows as records closed by "<br/>".
        const RunFile& file = c.files.front();
        QByteArrayList header;
        for (const int16_t id : file.columns) header << Header(file.kind, id);
        QByteArray bytes = header.join(',') + "<br/>";
        for (const std::vector<QByteArray>& row : file.rows) {
          QByteArrayList cells;
          for (const QByteArray& cell : row)
            cells << (cell.startsWith('@') ? Text(cell.mid(1).toInt()) : cell);
          bytes += cells.join(',') + "<br/>";
        }
        paths[file.kind] = Write(QStringLiteral("contacts.cgi"), bytes);
      }
      ClearMessages();
      // Yes, go on; Yes, give each its own name; No, no report.
      QueueAnswers({platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No});
      EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
      EXPECT_EQ(StoredNames(c.kind), c.names);
      EXPECT_TRUE(c.references(Data()));
      EXPECT_EQ(ClosingOf(Messages()),
                Closing(QStringLiteral("Import Complete!"), paths, c.named, c.listLines));
    }
  }
  SetSameName(false);
}

void ListRunTest::ExpectLongDmrIdLinesAreRows() {
  const QByteArray longRemarks(10500, 'r');
  const QString cut = QString(16, QLatin1Char('r'));
  std::vector<QByteArray> headerCells;
  for (int16_t id = 0; id <= kRing; ++id) headerCells.push_back(Header(kDmrIds, id));
  const auto line = [](const std::vector<QByteArray>& cells, const char* end) {
    QByteArray text;
    for (const QByteArray& cell : cells) text += (text.isEmpty() ? "" : ",") + cell;
    return text + end;
  };
  // Row n's ten cells: the ring "on" in every row; `remarks` and `city` given.
  // No cell of a row is a column's caption, so that seven cells without a
  // header are data.
  const auto row = [&](int n, const QByteArray& remarks, const QByteArray& city = "Town") {
    return std::vector<QByteArray>{QByteArray::number(n),
                                   QByteArray::number(3100000 + n),
                                   "CALL" + QByteArray::number(n),
                                   "Name " + QByteArray::number(n),
                                   city,
                                   "Region",
                                   "Land",
                                   remarks,
                                   Text(20550),
                                   Text(20554)};
  };
  // The seven cells of a file without a header.
  const auto bare = [&](int n, const QByteArray& remarks) {
    std::vector<QByteArray> cells = row(n, remarks);
    return std::vector<QByteArray>(cells.begin() + 1, cells.begin() + 8);
  };
  struct Case {
    const char* what;
    QByteArray body;
    int rows;
    int longRow;  // the row of the long remarks; 0 none
    bool header;
    bool captionBeyond = false;  // the header's long caption beyond the columns read
  };
  QByteArray eleven = line(headerCells, "\r\n");
  for (int n = 1; n <= 11; ++n) eleven += line(row(n, n == 2 ? longRemarks : "r"), "\r\n");
  // A file without a header of `rows` rows whose first line is `length`
  // characters long (its remarks in quotes or not).
  const auto longFirst = [&](int rows, qsizetype length, bool quoted, const char* end) {
    const qsizetype room = length - line(bare(1, ""), "").size() - (quoted ? 2 : 0);
    const QByteArray remarks(room, 'r');
    QByteArray file = line(bare(1, quoted ? '"' + remarks + '"' : remarks), end);
    for (int n = 2; n <= rows; ++n) file += line(bare(n, "r"), end);
    return file;
  };
  // A header whose caption beyond the columns the list reads makes it
  // longer than 10,000 characters.
  std::vector<QByteArray> longHeader = headerCells;
  longHeader.push_back(QByteArray(10001, 'c'));
  const Case cases[] = {
      {"eleven rows ended by CR LF, the second long", eleven, 11, 2, true},
      {"quoted cells over lines after the long line",
       line(headerCells, "\n") + line(row(1, "r"), "\n") + line(row(2, longRemarks), "\n") +
           line(row(3, "r", "\"Two\r\nlines\""), "\n") + line(row(4, "r", "\"x\ny\""), "\n") +
           line(row(5, "r"), "\n"),
       5, 2, true},
      {"after a first line of data without a header",
       line(bare(1, "r"), "\r\n") + line(bare(2, longRemarks), "\r\n") + line(bare(3, "r"), "\r\n"),
       3, 2, false},
      {"a first line of 10,001 characters without a header, CR LF",
       longFirst(8, 10001, false, "\r\n"), 8, 1, false},
      {"a first line of 10,001 characters without a header, its remarks quoted, LF",
       longFirst(8, 10001, true, "\n"), 8, 1, false},
      {"a first line of 32,768 characters without a header, CR", longFirst(8, 32768, false, "\r"),
       8, 1, false},
      {"400 rows without a header, the first line 10,001 characters, CR LF",
       longFirst(400, 10001, false, "\r\n"), 400, 1, false},
      {"a header line of 10,060 characters",
       line(longHeader, "\n") + line(row(1, "r"), "\n") + line(row(2, longRemarks), "\n"), 2, 2,
       true, true},
  };
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      ClearMessages();
      const QString path = Write(QStringLiteral("ids.csv"), c.body);
      QStringList paths(lists::CsvKinds().Count());
      paths[kDmrIds] = path;
      const lists::ListRunResult result = lists::RunListImport(paths);
      EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
      EXPECT_EQ(result.failedFiles, QStringList());
      // Every row once, in its own row, none after the long one lost.
      for (int n = 1; n <= c.rows + 1; ++n) {
        const model::ContactData& id = Data().RX_Contacts[static_cast<size_t>(n - 1)];
        if (n > c.rows) {
          EXPECT_EQ(id.Valid, 0) << "row " << n;
          continue;
        }
        EXPECT_TRUE(id.Valid > 0 && id.Code == 3100000 + n) << "row " << n;
        EXPECT_EQ(platform::FixedText(id.Remarks), n == c.longRow ? cut : QStringLiteral("r"))
            << "row " << n;
        if (c.header) EXPECT_EQ(id.Ring, 1) << "row " << n;
      }
      // The remarks cut to the field are named, and a caption beyond the
      // columns read, as any such header cell; nothing else.
      if (c.header) {
        const QStringList caption{path + QStringLiteral(", column 11, \"") +
                                  QString(60, QLatin1Char('c')) +
                                  QStringLiteral("...\": not a column of ") +
                                  lists::CsvKindName(kDmrIds) + QStringLiteral(", not read")};
        EXPECT_EQ(Messages(),
                  (QStringList{Closing(QStringLiteral("Import Complete!"), paths,
                                       {{kDmrIds, c.longRow, kRemarks, longRemarks, cut}},
                                       c.captionBeyond ? caption : QStringList())}));
      } else {
        EXPECT_EQ(Messages().size(), 1);
        const QStringList lines =
            Messages().join(QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.filter(QStringLiteral("\"") + cut + QStringLiteral("\"")).size(), 1)
            << Messages()[0].left(400).toStdString();
      }
    }
  }
  SetSameName(false);
}

void ListRunTest::ExpectSettingsEndAsTheirWindowsShowThem(bool brenlow) {
  const auto Caption = [](const char* window, const char* field) {
    return QString::fromUtf8(window) + QStringLiteral(", ") + QString::fromUtf8(field);
  };
  const char* powerOnZone = brenlow ? "Power-on Zone A" : "Power-on Zone 1";
  const char* powerOnChannel = brenlow ? "Power-on Channel A" : "Power-on Channel 1";
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::vector<RunFile> files;
    const char* field;   // the setting, as the table names it
    QString caption;     // its window's and its own caption in the closing message
    const char* before;  // the line's record before and now; none without a line
    const char* now;
    int32_t stored;  // its value after the run, which its window shows
  };
  // Channels: "Chan 1 UHF" mixed analogue and digital (Type 2, listed as
  // analogue), "A" and "Gone" digital (Type 1).
  const auto threeChannels = [] {
    UseChannel(0, QStringLiteral("Chan 1 UHF"), 430.0, -1, 0, 0, 2);
    UseChannel(1, QStringLiteral("A"), 431.0, -1, 0, 0, 1);
    UseChannel(2, QStringLiteral("Gone"), 432.0, -1, 0, 0, 1);
  };
  // The channel file keeps "Chan 1 UHF" and "A" (type cells: mixed, digital).
  const QByteArray mixed = Text(20055), digital = Text(20054), analogue = Text(20053);
  const RunFile keepsTwo{kChannels,
                         {0, kNameColumn, 2, 4},
                         {{"1", "Chan 1 UHF", "430", mixed}, {"2", "A", "431", digital}}};
  const std::vector<Case> cases = {
      {"a report channel whose channel the file drops: the current channel",
       [&] {
         threeChannels();
         Data().APRS.DigiUpChan0 = 3;  // Gone
       },
       {keepsTwo},
       "DigiUpChan0",
       Caption("APRS", "Report Channel 1"),
       "Gone",
       "Current channel",
       0},
      {"a report channel whose channel the file renames",
       [&] {
         threeChannels();
         Data().APRS.DigiUpChan1 = 2;  // A
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "Chan 1 UHF", "430", mixed}, {"2", "Renamed", "431", digital}}}},
       "DigiUpChan1",
       Caption("APRS", "Report Channel 2"),
       "A",
       "Current channel",
       0},
      {"a report channel whose channel the file makes analogue",
       [&] {
         threeChannels();
         Data().APRS.DigiUpChan2 = 2;  // A
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "Chan 1 UHF", "430", mixed}, {"2", "A", "431", analogue}}}},
       "DigiUpChan2",
       Caption("APRS", "Report Channel 3"),
       "A",
       "Current channel",
       0},
      {"a report channel on VFO B, which the file makes analogue",
       [&] {
         threeChannels();
         UseChannel(model::kVfoBIndex, QStringLiteral("VB"), 433.0, -1, 0, 0, 1);
         Data().APRS.DigiUpChan3 = model::kVfoBIndex + 1;
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "Chan 1 UHF", "430", mixed}, {"4002", "VB", "433", analogue}}}},
       "DigiUpChan3",
       Caption("APRS", "Report Channel 4"),
       "VB",
       "Current channel",
       0},
      {"a report channel found again at another row",
       [&] {
         threeChannels();
         Data().APRS.DigiUpChan4 = 2;  // A
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "A", "431", digital}, {"2", "Chan 1 UHF", "430", mixed}}}},
       "DigiUpChan4",
       Caption("APRS", "Report Channel 5"),
       nullptr,
       nullptr,
       1},
      {"an analogue alarm channel the file drops: the first analogue channel",
       [&] {
         UseChannel(0, QStringLiteral("D"), 430.0, -1, 0, 0, 1);
         UseChannel(1, QStringLiteral("An"), 431.0, -1, 0, 0, 0);
         UseChannel(2, QStringLiteral("Gone"), 432.0, -1, 0, 0, 0);
         Data().Header.Alert.AnaChan = 2;
         Data().Header.Alert.DigiChan = 0;
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "D", "430", digital}, {"2", "An", "431", analogue}}}},
       "AnaChan",
       Caption("Alarm Settings", "Analog Alarm, Emergency Channel"),
       "Gone",
       "An",
       1},
      {"an analogue alarm channel the file makes digital",
       [&] {
         UseChannel(0, QStringLiteral("D"), 430.0, -1, 0, 0, 1);
         UseChannel(1, QStringLiteral("An"), 431.0, -1, 0, 0, 0);
         Data().Header.Alert.AnaChan = 1;
         Data().Header.Alert.DigiChan = 0;
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "An2", "430", analogue}, {"2", "An", "431", digital}}}},
       "AnaChan",
       Caption("Alarm Settings", "Analog Alarm, Emergency Channel"),
       "An",
       "An2",
       0},
      {"a digital alarm channel whose name only VFO A bears now",
       [&] {
         UseChannel(0, QStringLiteral("An"), 430.0, -1, 0, 0, 0);
         UseChannel(1, QStringLiteral("D"), 431.0, -1, 0, 0, 1);
         UseChannel(2, QStringLiteral("D2"), 432.0, -1, 0, 0, 1);
         Data().Header.Alert.AnaChan = 0;
         Data().Header.Alert.DigiChan = 1;
       },
       {{kChannels,
         {0, kNameColumn, 2, 4},
         {{"1", "An", "430", analogue},
          {"2", "D2", "432", digital},
          {"4001", "D", "431", digital}}}},
       "DigiChan",
       Caption("Alarm Settings", "Digital Alarm, Emergency Channel"),
       "D",
       "D2",
       1},
      {"a power-on zone the zone file drops, zone 1 left free",
       [&] {
         UseChannel(0, QStringLiteral("A"));
         UseZone(0, QStringLiteral("Z0"), {0});
         UseZone(1, QStringLiteral("Z1"), {0});
         Data().PowerOn.StartZone1 = 1;
         Data().PowerOn.StartZone2 = 1;
       },
       {{kZones, {0, kNameColumn, 2}, {{"2", "Zx", "A"}}}},
       "StartZone1",
       Caption("General Settings", powerOnZone),
       "Z1",
       "Zx",
       1},
      {"a power-on zone the channel file leaves without a member",
       [&] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"), 431.0);
         UseZone(0, QStringLiteral("Z0"), {0});
         UseZone(1, QStringLiteral("Z1"), {1});
         Data().PowerOn.StartZone1 = 1;
         Data().PowerOn.StartZone2 = 1;
       },
       {{kChannels, {0, kNameColumn, 2}, {{"1", "A", "430"}}}},
       "StartZone1",
       Caption("General Settings", powerOnZone),
       "Z1",
       "Z0",
       0},
      {"a power-on channel beyond the channels its zone keeps: VFO",
       [&] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"), 431.0);
         UseChannel(2, QStringLiteral("C"), 432.0);
         UseZone(0, QStringLiteral("Z0"), {0, 1, 2});
         Data().PowerOn.StartZone1 = 0;
         Data().PowerOn.StartZone2 = 0;
         Data().PowerOn.StartCurChan1 = 3;  // C
         Data().PowerOn.StartCurChan2 = 1;  // A
       },
       {{kChannels, {0, kNameColumn, 2}, {{"1", "A", "430"}, {"2", "B", "431"}}}},
       "StartCurChan1",
       Caption("General Settings", powerOnChannel),
       "C",
       "VFO",
       0},
      {"an FM memory channel the FM file drops",
       [&] {
         for (const int i : {0, 1}) {
           Data().FmChannels[static_cast<size_t>(i)].Valid = 1;
           Data().FmChannels[static_cast<size_t>(i)].RxFre = i == 0 ? 88.0 : 99.5;
         }
         Data().Header.Option.Work_FMCH = 1;
       },
       {{kFm, {0, 1}, {{"1", "88.0"}}}},
       "Work_FMCH",
       Caption("General Settings", "FM Memory Channel"),
       "2",
       "1",
       0},
  };
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      // Every setting names a record no file gives, or none.
      model::DataSet& d = Data();
      d.Header.Alert.AnaChan = d.Header.Alert.DigiChan = 3999;
      d.Header.Option.Work_FMCH = 99;
      c.setUp();
      ClearMessages();
      const QStringList paths = WriteFiles(c.files);
      EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
      // The setting's line says what its window now shows.
      QStringList lines;
      for (const QString& line : ClosingOf(Messages()).split(QStringLiteral("\r\n")))
        if (line.startsWith(c.caption + QStringLiteral(":"))) lines << line;
      EXPECT_EQ(lines, c.before ? QStringList{c.caption + QStringLiteral(": \"%1\" is now \"%2\"")
                                                              .arg(QString::fromUtf8(c.before),
                                                                   QString::fromUtf8(c.now))}
                                : QStringList())
          << ClosingOf(Messages()).toStdString();
      const int32_t stored = RefOf(c.field).Get(d);
      EXPECT_EQ(stored, c.stored);
      // The window shows what the data hold: its OK stores the same.
      EXPECT_EQ(StoredByItsWindow(c.field), stored);
    }
  }
  SetSameName(false);
}

void ListRunTest::ExpectListChannelsEndAsTheirWindowsShowThem() {
  // Channels A, B and C (430, 431 and 432 MHz) in zone Z, whose channel A is
  // C and B is B; scan list S of B and C, whose priority channels are C and B.
  const auto setUp = [] {
    UseChannel(0, QStringLiteral("A"), 430.0);
    UseChannel(1, QStringLiteral("B"), 431.0);
    UseChannel(2, QStringLiteral("C"), 432.0);
    model::ZoneData& zone = UseZone(0, QStringLiteral("Z"), {0, 1, 2});
    zone.CurWorkCH = 2;
    zone.CurWorkCH_Sub = 1;
    model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {1, 2});
    model::ResetScanSettings(scan.ScanSet);
    scan.Zone_Index[0] = scan.Zone_Index[1] = 0;
    scan.ScanSet.Scn_PriorityCh = 3;
    scan.ScanSet.Scn_PriorityCH1 = 2 + 2;
    scan.ScanSet.Scn_PriorityCH2 = 1 + 2;
  };
  const auto channels = [](std::vector<std::vector<QByteArray>> rows) {
    return RunFile{kChannels, {0, kNameColumn, 2}, std::move(rows)};
  };
  // A scan-list file of list S: members, priority channel 1 and 2.
  const auto scanFile = [](const char* members, const char* first, const char* second) {
    return RunFile{kScanLists, {0, kNameColumn, 2, 5, 6}, {{"1", "S", members, first, second}}};
  };
  struct Case {
    const char* what;
    std::function<void()> more;  // what the case changes of the data
    std::vector<RunFile> files;
    // Per name mode (without, with): the lines about the priority channels
    // and the zone's channel A and B ("@3" the scan-list file's path), the
    // priority channels and the zone's A and B after the run.
    std::array<QStringList, 2> lines;
    std::array<std::array<int16_t, 4>, 2> stored;
    bool shown = true;  // the scan-list window shows the priority channels
  };
  // Zone Z without C, its channel A then A: C lies in no zone.
  const auto inNoZone = [] {
    model::ZoneData& zone = Data().Zones[0];
    zone.CHs = 2;
    zone.CH_Index[2] = -1;
    zone.CurWorkCH = 0;
  };
  const QString kept =
      QStringLiteral("Scan Lists, row 1, Priority Channel %1: \"%2\" is now \"%3\"");
  const QString file =
      QStringLiteral("@3, row 1, Priority Channel %1: \"%2\" was stored as \"%3\"");
  const QString zone = QStringLiteral("Zones, row 1, Channel %1: \"%2\" is now \"%3\"");
  const QString noRecord = QStringLiteral(", this column's word for none: it names no record");
  const QStringList renamedOrDropped = {zone.arg("A", "C", "A"), kept.arg(1).arg("C", "None")};
  const std::vector<Case> cases = {
      {"a channel file that renames priority channel 1",
       nullptr,
       {channels({{"1", "A", "430"}, {"2", "B", "431"}, {"3", "C2", "432"}})},
       {renamedOrDropped, renamedOrDropped},
       {{{0, 1 + 2, 0, 1}, {0, 1 + 2, 0, 1}}}},
      {"a channel file that drops priority channel 1",
       nullptr,
       {channels({{"1", "A", "430"}, {"2", "B", "431"}})},
       {renamedOrDropped, renamedOrDropped},
       {{{0, 1 + 2, 0, 1}, {0, 1 + 2, 0, 1}}}},
      {"a channel file that drops priority channel 2",
       nullptr,
       {channels({{"1", "A", "430"}, {"3", "C", "432"}})},
       {QStringList{zone.arg("B", "B", "A"), kept.arg(2).arg("B", "None")},
        QStringList{zone.arg("B", "B", "A"), kept.arg(2).arg("B", "None")}},
       {{{2 + 2, 0, 2, 0}, {2 + 2, 0, 2, 0}}}},
      {"a zone file that leaves priority channel 1 in no zone",
       nullptr,
       {{kZones, {0, kNameColumn, 2}, {{"1", "Z", "A|B"}}}},
       {QStringList{kept.arg(1).arg("C", "None")}, QStringList{kept.arg(1).arg("C", "None")}},
       {{{0, 1 + 2, 0, 1}, {0, 1 + 2, 0, 1}}}},
      {"a scan-list file whose priority channel 1 is its member C, which lies in no zone",
       inNoZone,
       {scanFile("B|C", "C", "B")},
       {QStringList{file.arg(1).arg("C", "None")}, QStringList{file.arg(1).arg("C", "None")}},
       {{{0, 1 + 2, 0, 1}, {0, 1 + 2, 0, 1}}}},
      {"a scan-list file whose priority channel 2 no channel bears, the first channel a member",
       nullptr,
       {scanFile("A|B", "B", "Nowhere")},
       {QStringList{file.arg(2).arg("Nowhere", "A")},
        QStringList{file.arg(2).arg("Nowhere", "None")}},
       {{{1 + 2, 0 + 2, 2, 1}, {1 + 2, 0, 2, 1}}}},
      {"a scan-list file whose priority channel 2 no channel bears, the first channel no member",
       nullptr,
       {scanFile("B|C", "C", "Nowhere")},
       {QStringList{file.arg(2).arg("Nowhere", "None")},
        QStringList{file.arg(2).arg("Nowhere", "None")}},
       {{{2 + 2, 0, 2, 1}, {2 + 2, 0, 2, 1}}}},
      {"the same while a channel is named \"None\"",
       [] { UseChannel(3, QStringLiteral("None"), 433.0); },
       {scanFile("B|C", "C", "Nowhere")},
       {QStringList{file.arg(2).arg("Nowhere", "None") + noRecord},
        QStringList{file.arg(2).arg("Nowhere", "None") + noRecord}},
       {{{2 + 2, 0, 2, 1}, {2 + 2, 0, 2, 1}}}},
      {"a kept priority channel named \"None\" that a zone file leaves in no zone",
       [] { platform::SetFixedText(Data().Channels[2].Name, u"None"); },
       {{kZones, {0, kNameColumn, 2}, {{"1", "Z", "A|B"}}}},
       {QStringList{kept.arg(1).arg("None", "None") + noRecord},
        QStringList{kept.arg(1).arg("None", "None") + noRecord}},
       {{{0, 1 + 2, 0, 1}, {0, 1 + 2, 0, 1}}}},
      // A channel a file names beside the members, as a data file may hold
      // it: stored as given, which the window shows as none.
      {"a scan-list file whose priority channel 1 is a channel beside its members",
       nullptr,
       {scanFile("B", "A", "B")},
       {QStringList{}, QStringList{}},
       {{{0 + 2, 1 + 2, 2, 1}, {0 + 2, 1 + 2, 2, 1}}},
       false},
  };
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      SettingsNameNoImportedRecord();
      setUp();
      if (c.more) c.more();
      ClearMessages();
      const QStringList paths = WriteFiles(c.files);
      EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
      QStringList lines;
      for (const QString& line : ClosingOf(Messages()).split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral(", Priority Channel ")) ||
            line.contains(QStringLiteral(", Channel A:")) ||
            line.contains(QStringLiteral(", Channel B:")))
          lines << line;
      QStringList expected;
      for (QString line : c.lines[sameName ? 1 : 0])
        expected << line.replace(QStringLiteral("@3"), paths.value(kScanLists));
      EXPECT_EQ(lines, expected) << ClosingOf(Messages()).toStdString();
      const model::DataSet& d = Data();
      const model::ScanSetData& set = d.ScanLists[0].ScanSet;
      const std::array<int16_t, 4> stored = {set.Scn_PriorityCH1, set.Scn_PriorityCH2,
                                             d.Zones[0].CurWorkCH, d.Zones[0].CurWorkCH_Sub};
      EXPECT_EQ(stored, c.stored[sameName ? 1 : 0]);
      // The windows show what the data hold: their OK stores the same.
      if (c.shown)
        EXPECT_EQ(StoredByItsEditor<editors::ScanListEditor>(
                      1,
                      [](const model::DataSet& w) {
                        return std::pair(w.ScanLists[0].ScanSet.Scn_PriorityCH1,
                                         w.ScanLists[0].ScanSet.Scn_PriorityCH2);
                      }),
                  std::pair(stored[0], stored[1]));
      EXPECT_EQ(StoredByItsEditor<editors::ZoneEditor>(1,
                                                       [](const model::DataSet& w) {
                                                         return std::pair(w.Zones[0].CurWorkCH,
                                                                          w.Zones[0].CurWorkCH_Sub);
                                                       }),
                std::pair(stored[2], stored[3]));
    }
  }
  SetSameName(false);
}

}  // namespace liststest
