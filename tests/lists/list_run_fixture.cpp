/*
 * Runs whole list imports against the working data set and checks the messages they close with and
 * the data they leave. A check resets the working set, fills it with records, writes or exports
 * list files into the test's directory, clears the messages and then calls RunListImport or
 * RunListSetImport. The expected closing text is put together line by line and compared as a
 * whole, so an extra, missing or misplaced line fails. The checks share the global working set,
 * the message list and the name-uniqueness mode, which is why the order reset, mode, set-up,
 * export, clear, import has to be kept. Cases come as tables whose functions fill the data and
 * judge the result.
 */
#include "list_run_fixture.h"

#include <QDir>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/merge/channel_finders.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/merge_steps.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/band.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/lookups.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "support/data_set_bytes.h"
#include "support/data_set_fields.h"
#include "support/data_set_pool.h"
#include "support/image_misfits.h"
#include "support/test_env.h"

namespace liststest {

namespace {

// Why a row whose key cell is empty (a channel without a name) is left out.
constexpr const char* kKeyNeeded = "every row of this list needs a value in this column";

}  // namespace

// Joins the failed files one to a line under the program's own heading. A caller that expects a
// reason puts it behind the path, as "path, row 2: ...", since each entry is taken as it stands.
// The block of files imported whole follows after a blank line and is missing altogether when that
// list is empty.
QString FailedImport(const QStringList& files, const QStringList& imported) {
  const QString lineEnd = QStringLiteral("\r\n");
  QString text = model::LangText(98902) + lineEnd + files.join(lineEnd);
  if (!imported.isEmpty())
    text += lineEnd + lineEnd + QStringLiteral("These files were imported whole:") + lineEnd +
            imported.join(lineEnd);
  return text;
}

// The band text and the limits are both copied in the initializer list, before the body replaces
// the text and parses it. Copying them later would save the new band instead of the old one.
ScopedBand::ScopedBand(int16_t code)
    : text_(model::Globals().BandText), limits_(model::Globals().Limits) {
  model::Globals().BandText = model::GetBandText(code);
  EXPECT_TRUE(model::ParseBandLimits());
}

// Puts back the saved limits themselves instead of parsing the text again, so the globals end
// exactly as they were found, even if the limits did not come from that text.
ScopedBand::~ScopedBand() {
  model::Globals().BandText = text_;
  model::Globals().Limits = limits_;
}

// The current directory belongs to the whole process, so it is remembered before the change and
// set again by the destructor; otherwise later tests would resolve relative paths in this
// directory.
ScopedCurrentDir::ScopedCurrentDir(const QString& dir) : saved_(QDir::currentPath()) {
  EXPECT_TRUE(QDir::setCurrent(dir));
}

ScopedCurrentDir::~ScopedCurrentDir() { QDir::setCurrent(saved_); }

// The base class sets up first. The progress view and grid observer in place are saved before the
// fixture's own recorders replace them, so TearDown can hand them back. The conflict report hook
// captures this fixture and counts its calls in reports_, so it must not outlive the test.
void ListRunTest::SetUp() {
  ChannelListFileTest::SetUp();
  savedView_ = model::Progress().View();
  model::Progress().SetView(&progress_);
  savedObserver_ = model::CurrentGridObserver();
  model::SetGridObserver(&grids_);
  lists::SetConflictReportHook([this](const QStringList&) { ++reports_; });
}

// Undoes SetUp from the last step to the first. The hook goes first because it holds a pointer to
// this fixture, and the view and observer are put back before the members they pointed to are
// destroyed. EndShow_Progress comes after the earlier view is back in place, and the base class is
// torn down last.
void ListRunTest::TearDown() {
  lists::SetConflictReportHook(nullptr);
  model::SetGridObserver(savedObserver_);
  model::Progress().SetView(savedView_);
  model::Progress().EndShow_Progress();
  ChannelListFileTest::TearDown();
}

// A failed write marks the test as failed but does not stop it, and the path is returned all the
// same, so that callers can use the result directly inside an expression.
QString ListRunTest::Write(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  EXPECT_TRUE(testsupport::WriteFileBytes(path, bytes)) << name.toStdString();
  return path;
}

// Writes one CSV file per entry and returns the paths indexed by list kind, the form RunListImport
// takes. The list is only as long as the highest kind needs: files of kinds 2 and 5 give six
// entries, with empty strings at 0, 1, 3 and 4. The file name is made from the kind alone, so a
// run can hold one file of each kind.
QStringList ListRunTest::WriteFiles(const std::vector<RunFile>& files) {
  QStringList paths;
  for (const RunFile& file : files) {
    std::vector<QByteArray> header;
    for (const int16_t id : file.columns) header.push_back(Header(file.kind, id));
    QByteArray bytes = Csv({header});
    // The line is taken by value so that the replacement of "@" cells below works on a copy and
    // the case's table stays as written.
    for (std::vector<QByteArray> line : file.rows) {
      // A cell that starts with "@" stands for a program text: "@20550" becomes Text(20550). This
      // lets the tables name words that depend on the language without spelling them out. A cell
      // meant to start with a literal "@" cannot be given this way.
      for (QByteArray& cell : line)
        if (cell.startsWith('@')) cell = Text(cell.mid(1).toInt());
      bytes += Csv({line});
    }
    const QString path = Write(QStringLiteral("kind%1.csv").arg(file.kind), bytes);
    while (paths.size() <= file.kind) paths << QString();
    // The loop before has grown the list past this index, whatever order the files come in; a
    // later file of a lower kind finds its slot already there.
    paths[file.kind] = path;
  }
  return paths;
}

// Builds the closing message a run should end with: the ending, a blank line, then the lines about
// lists and settings, then one line per named cell in the order given. Callers must therefore list
// cells in the order the run reports them. A cell takes one of three forms: changed in a kept
// record, left out of the file, or stored differently from what the file gave.
QString ListRunTest::Closing(const QString& ending, const QStringList& paths,
                             const std::vector<NamedCell>& named, const QStringList& listLines) {
  QStringList lines = listLines;
  for (const NamedCell& n : named) {
    // A kept cell belongs to a record the files did not give, so its line names the list and not a
    // file. The line is made with the program's own ChangeLine, from the place, the old value and
    // the new one.
    if (n.kept) {
      const lists::CsvKindRow& row = *lists::CsvKinds().Row(n.kind);
      const lists::CellPlace place{lists::CsvKindName(n.kind), n.row,
                                   lists::WriterColumnCaption(row, n.kind, n.column)};
      lists::ImportChange change{place, lists::CellText(n.given), n.stored,
                                 lists::ImportChange::KeptChanged};
      // Lists whose rows are numbered by their key name have their rows worded differently, so the
      // flag is taken from the kind table and not assumed.
      change.rowByKey = lists::CsvKinds().Row(n.kind)->rowNumbering == lists::RowNumbering::KeyName;
      // FindColumn may return null for a column without an entry in the table; such a column
      // counts as not showing its empty value.
      const lists::CsvColumn* role = lists::FindColumn(row.ops.columns, n.column);
      change.emptyShown = role && role->emptyShown;
      lines << lists::ChangeLine(change);
      continue;
    }
    // A null string and an empty one differ here. A case that leaves `stored` as {} gives a null
    // string and expects the "left out" wording, while an empty but non-null string would expect a
    // change to an empty value.
    QString line = n.stored.isNull()
                       ? LeftOutIn(paths[n.kind], n.kind, n.row, n.column, n.given)
                       : ChangeIn(paths[n.kind], n.kind, n.row, n.column, n.given, n.stored);
    // The reason is added to the end of the line after a colon; a case without one leaves `why`
    // null.
    if (n.why) line += QStringLiteral(": ") + QString::fromUtf8(n.why);
    lines << line;
  }
  // A run that changed nothing ends with its ending alone.
  if (lines.isEmpty()) return ending;
  // The lines go through Changes, which all the expectations here share, so the framing of the
  // change block is written in one place.
  return ending + QStringLiteral("\r\n\r\n") + Changes(lines);
}

// The three values are filled in by one arg() call. Qt then replaces the placeholders in a single
// pass, so a list or member whose name holds a percent sign and a digit is not taken for another
// placeholder.
QString ListRunTest::MemberLost(int kind, const QString& list, const QString& member) {
  return model::LangText(98917).arg(lists::CsvKindName(kind), list, member);
}

// Expected when a list has lost its last member; a list that keeps at least one member is reported
// by MemberLost instead. For contacts dropped from lists {0} and {0, 1}, the first gives this line
// and the second the other.
QString ListRunTest::ListFreed(int kind, const QString& list) {
  return model::LangText(98918).arg(lists::CsvKindName(kind), list);
}

QString ListRunTest::NoZoneLeft() { return model::LangText(98919); }

// Gives the wording for a setting whose shown value changed although no file holds the setting
// itself. The quotes are part of the text, so an expected "None" appears as "None" in quotes. The
// four values are filled in one pass, for the same reason as in MemberLost.
QString ListRunTest::SettingLine(const char* window, const char* field, const char* before,
                                 const char* now) {
  return QStringLiteral("%1, %2: \"%3\" is now \"%4\"")
      .arg(QString::fromUtf8(window), QString::fromUtf8(field), QString::fromUtf8(before),
           QString::fromUtf8(now));
}

// The four zone settings go together from one shown value to another, as when the first zone
// appears or the last one goes. The order of the fields is the order in which the closing message
// is expected to list them.
QStringList ListRunTest::ZoneSettingLines(const char* before, const char* now) {
  QStringList lines;
  for (const char* field :
       {"Upper Memory Zone", "Lower Memory Zone", "Power-on Zone 1", "Power-on Zone 2"})
    lines << SettingLine("General Settings", field, before, now);
  return lines;
}

// A channel file without a type column gives its channels the template's type. If the template's
// lowest type bit is clear, the channels stay analogue and no line is expected. If it is set, the
// channel moves from the analogue alarm window's list to the digital one, so one window goes to
// "None" and the other from "None" to the channel.
QStringList ListRunTest::DigitalTemplateAlarmLines(const char* channel) {
  if ((model::ChannelTemplate().Type & 1) == 0) return {};
  return {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", channel, "None"),
          SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "None", channel)};
}

// Picks the alarm window by the same template bit as DigitalTemplateAlarmLines, for cases where
// the list of one kind was empty before the import and the list of the other kind does not change.
QString ListRunTest::TemplateAlarmLine(const char* before, const char* now) {
  return SettingLine("Alarm Settings",
                     (model::ChannelTemplate().Type & 1) != 0 ? "Digital Alarm, Emergency Channel"
                                                              : "Analog Alarm, Emergency Channel",
                     before, now);
}

// With no lines the heading must stand alone, without the blank line that otherwise follows it, so
// callers can pass a list that is empty in some editions.
QString ListRunTest::WithLines(const QString& heading, const QStringList& lines) {
  return lines.isEmpty() ? heading : heading + QStringLiteral("\r\n\r\n") + Changes(lines);
}

// Each case starts from a freshly reset working set, so its order in the table does not matter.
// Beyond the message and the case's own test of the data, it checks that an image for the radio
// can still be built from the result, which catches references left pointing at records that are
// gone.
void ListRunTest::ExpectOutcomeRuns(std::span<const OutcomeRun> runs) {
  for (const OutcomeRun& run : runs) {
    SCOPED_TRACE(run.what);
    ResetWorking();
    run.setUp();
    // The messages are cleared after the set-up and before the import, so the comparison below
    // sees the run's messages alone.
    ClearMessages();
    const QStringList paths = WriteFiles(run.files);
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
    QString closing = Closing(QStringLiteral("Import Complete!"), paths, run.named, run.listLines);
    // Changes beyond the number a run lists are given as a count in one last line. `more` is that
    // count and not the total: 120 changed cells with 50 listed leave 70.
    if (run.more > 0) closing += QStringLiteral("\r\n") + model::LangText(98913).arg(run.more);
    EXPECT_EQ(Messages(), QStringList{closing});
    // The data are tested after the message, on the same working set the import wrote, and the
    // case answers with one yes or no; `run.what` in the trace tells which case it was.
    EXPECT_TRUE(run.stored(Data()));
    testsupport::ExpectWriteImageBuilds(notifier_);
  }
}

// Returns the last message of the run cut into lines, for callers that look for single lines and
// do not compare the whole text. A run that showed no message gives an empty list, so back() is
// not called on an empty one.
QStringList ListRunTest::ClosingLines(const OutcomeRun& run) {
  ResetWorking();
  run.setUp();
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(WriteFiles(run.files)).end, lists::ListRunEnd::Completed);
  return Messages().isEmpty() ? QStringList() : Messages().back().split(QStringLiteral("\r\n"));
}

// The cases are built anew on each call, because several expected values come from the current
// language, edition and channel template. Column numbers in them are the list's column ids, and
// row numbers count from 1 while the arrays in the data count from 0.
std::vector<OutcomeRun> ListRunTest::SharedOutcomeRuns() {
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3, kContacts = 5, kFm = 7;
  constexpr int kGroupLists = 8, kFiveTone = 9, kDtmf = 11, kQuickCalls = 12, kStatus = 13;
  constexpr int kOneKeys = 14;
  // Channel columns: name, RX, TX, contact, DTMF ID, colour code, decode tone.
  constexpr int16_t kName = 1, kRx = 2, kTx = 3, kDecode = 7, kContact = 9, kDtmfId = 14, kCc = 18;
  const QString off = model::LangText(30350);
  // The expected tone is the template's, passed through the same number formatting the program
  // uses, so the test follows the template instead of fixing a value.
  const QString templateTone =
      lists::CellText(lists::NumberText::Tenths(model::ChannelTemplate().Define_CTCSS).View());
  // The file in this case gives 60 channels at 999 on RX and TX, which is 120 changed cells. Of
  // these the first 50 are listed: rows 1 to 25, each with two columns, RX before TX. The other 70
  // are covered by the case's last value.
  std::vector<NamedCell> sixty;
  for (int32_t row = 1; row <= 25; ++row)
    for (const int16_t column : {kRx, kTx})
      sixty.push_back({kChannels, row, column, "999", QStringLiteral("480.00000")});
  // Two cells, the row number "1" and a text of 32 characters, one more than the 31 the case
  // expects to be stored.
  std::vector<QByteArray> status32(2, "1");
  status32[1] = QByteArray(32, 'm');
  // Data without a zone: the memory and power-on zones' lists show none
  // until a zone file brings one, and then show it.
  const QStringList zoneShown = ZoneSettingLines("None", "Z");
  return {
      // "All call grp" goes: the channels call the first contact in use, the
      // key calls none, a list of it alone is freed and another loses it.
      {"a contact file without the contact channels, a key and group lists name",
       [] {
         // Contact 0 is the one the file leaves out. Its place is taken by the file's row 1,
         // "Bob", so Call_ID 0 stays the same number but shows another name, and that is what the
         // expected lines report.
         UseContact(0, QStringLiteral("All call grp"), 9, 1);
         UseContact(1, QStringLiteral("Team"), 100, 1);
         UseChannel(0, QStringLiteral("Ch1")).Call_ID = 0;
         UseChannel(1, QStringLiteral("Ch2")).Call_ID = 0;
         UseGroupList(0, QStringLiteral("G1"), {0});
         UseGroupList(1, QStringLiteral("G2"), {0, 1});
         // CallList counts from 1 and uses 0 for no target, unlike Call_ID in a channel, which is
         // the contact's index. The value 1 set here names contact 0.
         model::OneKeyEntry& key = Data().Header.OneKey.OneKeys[0];
         key.Kind = 0;
         key.CallAttr = 2;
         key.CallList = 1;
       },
       {{kContacts,
         {0, 1, 3, 8},
         {{"1", "1234567", "Bob", "@20550"}, {"2", "100", "Team", "@20551"}}}},
       {ListFreed(kGroupLists, QStringLiteral("G1")),
        MemberLost(kGroupLists, QStringLiteral("G2"), QStringLiteral("All call grp"))},
       {{kChannels, 1, kContact, "All call grp", QStringLiteral("Bob"), true},
        {kChannels, 2, kContact, "All call grp", QStringLiteral("Bob"), true},
        {kOneKeys, 1, 4, "All call grp", off, true}},
       [](const model::DataSet& d) {
         // "Team" was contact 1 and is row 2 of the file, so it keeps index 1; the second group
         // list therefore ends with {1} after losing member 0.
         return d.Channels[0].Call_ID == 0 && d.Header.OneKey.OneKeys[0].CallList == 0 &&
                d.GroupLists[0].Valid == 0 && d.GroupLists[1].Valid == 1 &&
                GroupMembers(d.GroupLists[1]) == std::vector<int32_t>({1});
       }},
      // B is renamed and C dropped: zone Z1 loses B, whose channel B then is
      // its channel 0; Z2 is freed; the scan list loses C, and its priority
      // channel B is the first channel in use.
      {"a channel file that drops and renames channels zones and scan lists name",
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"));
         UseChannel(2, QStringLiteral("C"));
         model::ZoneData& z1 = UseZone(0, QStringLiteral("Z1"), {0, 1});
         // CurWorkCH and CurWorkCH_Sub hold a channel's index in the channel list, not a place
         // within the zone. The second zone below shows this: it has one member, channel 2, and
         // its CurWorkCH_Sub is 2.
         z1.CurWorkCH = 0;
         z1.CurWorkCH_Sub = 1;
         UseZone(1, QStringLiteral("Z2"), {2}).CurWorkCH_Sub = 2;
         model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 2});
         model::ResetScanSettings(scan.ScanSet);
         // Zone_Index runs parallel to the scan list's members and gives the zone each one is
         // taken from: channel 0 from zone 0 and channel 2 from zone 1.
         scan.Zone_Index[0] = 0;
         scan.Zone_Index[1] = 1;
         // A priority channel is stored as the channel's index plus 2, since 0 stands for none and
         // 1 for the current channel. Channel 1 is therefore 3.
         scan.ScanSet.Scn_PriorityCH1 = 1 + 2;
       },
       {{kChannels, {0, kName, kRx}, {{"1", "A", "430"}, {"2", "B2", "430"}}}},
       {MemberLost(kZones, QStringLiteral("Z1"), QStringLiteral("B")),
        ListFreed(kZones, QStringLiteral("Z2")),
        MemberLost(kScanLists, QStringLiteral("S"), QStringLiteral("C"))},
       {{kZones, 1, 4, "B", QStringLiteral("A"), true},
        {kScanLists, 1, 5, "B", QStringLiteral("A"), true}},
       [](const model::DataSet& d) {
         // The channel references are checked after the fallback: a priority value of 2 is channel
         // 0, the first in use, which replaces the renamed "B".
         return Members(d.Zones[0]) == std::vector<int16_t>({0}) && d.Zones[1].Valid == 0 &&
                Members(d.ScanLists[0]) == std::vector<int16_t>({0}) &&
                d.ScanLists[0].ScanSet.Scn_PriorityCH1 == 2;
       }},
      {"a DTMF code file that drops the code a channel and a quick call name",
       [] {
         // Two codes are stored and the file brings back only the first. The channel and the quick
         // call both refer to the second, so both have to be moved off it.
         model::DTMFData& dtmf = Data().Header.DTMF;
         for (const int i : {0, 1}) {
           platform::SetFixedText(dtmf.EncInfo[static_cast<size_t>(i)].Code,
                                  i == 0 ? u"123" : u"456");
           // The length is kept beside the code's characters and has to be set by hand here, as
           // SetFixedText is given the Code field alone.
           dtmf.EncInfo[static_cast<size_t>(i)].Length = 3;
         }
         // The two references to the same code count differently. The channel's DTMFCode is an
         // index, so 1 is the second code, shown as "2"; the quick call's Call_ID counts from 1,
         // so 2 is that code and 0 is none.
         UseChannel(0, QStringLiteral("A")).DTMFCode = 1;
         model::QuickCallEntry& call = Data().Header.OneKey.Q_Call[0];
         call.Kind = 1;
         call.Call_ID = 2;
       },
       {{kDtmf, {0, 1}, {{"1", "123"}}}},
       {},
       {{kChannels, 1, kDtmfId, "2", QStringLiteral("1"), true},
        {kQuickCalls, 1, 2, "2", off, true}},
       [](const model::DataSet& d) {
         // The channel falls back to the first code, index 0, while the quick call ends with none,
         // which is also written as 0 but means "off" there.
         return d.Channels[0].DTMFCode == 0 && d.Header.OneKey.Q_Call[0].Call_ID == 0;
       }},
      // The lines about the lists stand first, whole; the frequency lines are cut.
      {"a file of 60 channels that holds no zone's channel",
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"));
         UseZone(0, QStringLiteral("Z1"), {0});
         UseZone(1, QStringLiteral("Z2"), {1});
         // One scan list for each channel, each taking its channel from the zone of the same
         // index. When the file drops both channels, both zones and both scan lists lose their
         // only member.
         for (const int16_t i : {0, 1}) {
           model::ScanData& scan =
               UseScanList(i, i == 0 ? QStringLiteral("S1") : QStringLiteral("S2"), {i});
           model::ResetScanSettings(scan.ScanSet);
           scan.Zone_Index[0] = i;
         }
       },
       {{kChannels,
         {0, kName, kRx, kTx},
         [] {
           std::vector<std::vector<QByteArray>> rows;
           // The names run from "N1" to "N60", so neither "A" nor "B" is found again. The
           // frequency 999 lies outside the band and is expected to be stored as 480.00000.
           for (int r = 1; r <= 60; ++r)
             rows.push_back({QByteArray::number(r), "N" + QByteArray::number(r), "999", "999"});
           return rows;
         }()}},
       {ListFreed(kZones, QStringLiteral("Z1")), ListFreed(kZones, QStringLiteral("Z2")),
        ListFreed(kScanLists, QStringLiteral("S1")), ListFreed(kScanLists, QStringLiteral("S2")),
        NoZoneLeft(),
        // The settings that named them name none now, and the alarm moves to
        // the file's first channel; with the lists' lines, never cut. The
        // power-on channels stay on "VFO".
        SettingLine("General Settings", "Upper Memory Zone", "Z1", "None"),
        SettingLine("General Settings", "Lower Memory Zone", "Z1", "None"),
        SettingLine("General Settings", "Power-on Zone 1", "Z1", "None"),
        SettingLine("General Settings", "Power-on Zone 2", "Z1", "None"),
        // The digital alarm's window lists no analogue channel: it shows
        // none before and after.
        SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "A", "N1")},
       sixty,
       [](const model::DataSet& d) {
         // The last of the 60 channels is tested as well as the freed lists, since the cut in the
         // message must not cut the import.
         return d.Zones[0].Valid == 0 && d.Zones[1].Valid == 0 && d.ScanLists[0].Valid == 0 &&
                d.Channels[59].Valid == 1;
       },
       120 - 50},
      {"a zone member given twice",
       [] {
         // Channel 1 is left unused on purpose: the second name must resolve to index 2, so a
         // lookup that counted only the channels in use would give the wrong member.
         UseChannel(0, QStringLiteral("Chan 1 UHF"));
         UseChannel(2, QString::fromUtf8("频道 3"));
       },
       {{kZones,
         {0, 1, 2},
         {{"1", "Z", platform::ToAnsi(QString::fromUtf8("Chan 1 UHF|Chan 1 UHF|频道 3"))}}}},
       zoneShown,
       {{kZones, 1, 2, platform::ToAnsi(QString::fromUtf8("Chan 1 UHF|Chan 1 UHF|频道 3")),
         QString::fromUtf8("Chan 1 UHF|频道 3")}},
       [](const model::DataSet& d) {
         // The doubled name is kept once, at its first place, so the zone ends with two members
         // and not three.
         return Members(d.Zones[0]) == std::vector<int16_t>({0, 2});
       }},
      // A tone below 0 is no user tone the radio takes: the template's.
      {"decimals their fields round, and a tone the radio cannot take",
       [] {},
       {{kChannels, {0, kName, kRx, kCc, kDecode}, {{"1", "A", "430", "2.5", "-67"}}},
        {kFm, {0, 1}, {{"1", "88.1234"}}}},
       // The FM and alarm windows showed an empty list and now show its first
       // entry.
       {SettingLine("General Settings", "FM Memory Channel", "None", "1"),
        SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "A")},
       {{kChannels, 1, kCc, "2.5", QStringLiteral("2")},
        {kChannels, 1, kDecode, "-67", templateTone},
        {kFm, 1, 1, "88.1234", QStringLiteral("88.123")}},
       [](const model::DataSet& d) { return d.Channels[0].CC == 2; }},
      {"texts longer than the radio holds",
       [] {},
       {{kStatus, {0, 1}, {status32}}, {kFiveTone, {0, 1, 4}, {{"1", "123", "ABCDEFGH"}}}},
       {},
       {{kFiveTone, 1, 4, "ABCDEFGH", QStringLiteral("ABCDEFG")},
        {kStatus, 1, 1, QByteArray(32, 'm'), QString(31, u'm')}},
       [](const model::DataSet& d) { return d.Header.OneKey.S_Content[0].Valid == 1; }},
      {"a channel row without a name",
       [] {},
       {{kChannels, {0, kName, kRx}, {{"1", "", "430"}, {"2", "B", "430"}}}},
       {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel", "None", "B")},
       {{kChannels, 1, kName, "", {}, false, kKeyNeeded}},
       [](const model::DataSet& d) {
         // The row without a name leaves its slot empty; the next row still lands at its own
         // number and does not move up.
         return d.Channels[0].Valid == 0 && d.Channels[1].Valid == 1;
       }},
      // A VFO row whose name is empty, or ends at a zero byte before any
      // character, takes no channel: the VFO stays as it was, and the row is
      // named as left out, not compared with the VFO it did not replace.
      {"VFO rows without a name",
       [] {
         // Row numbers count from 1, so the slots 4000 and 4001 are the file's rows 4001 and 4002.
         UseChannel(4000, QStringLiteral("Vfo A"), 440.5);
         UseChannel(4001, QStringLiteral("Vfo B"), 441.5);
       },
       {{kChannels,
         {0, kName, kRx},
         {{"1", "A", "430"}, {"4001", "", "431"}, {"4002", QByteArray("\0\0\0B", 4), "432"}}}},
       // The alarm list of the template's kind held no channel and now
       // shows "A".
       {TemplateAlarmLine("None", "A")},
       {{kChannels, 4001, kName, "", {}, false, kKeyNeeded},
        {kChannels, 4002, kName, QByteArray("\0\0\0B", 4), {}}},
       [](const model::DataSet& d) {
         // The frequencies are checked beside the names, because the rows do give 431 and 432; a
         // row that was only partly refused would show up here.
         const model::CHData& a = d.Channels[4000];
         const model::CHData& b = d.Channels[4001];
         return Name(a.Name) == QStringLiteral("Vfo A") && a.RX_Fre == 440.5 &&
                Name(b.Name) == QStringLiteral("Vfo B") && b.RX_Fre == 441.5;
       }},
  };
}

// Moves the settings away from the records the cases import, so that the closing message holds no
// setting lines beyond those a case is about. Call it after the working set is reset, as it writes
// into that set.
void ListRunTest::SettingsNameNoImportedRecord() {
  // VFO B and the last FM channel: no file of these runs gives them.
  model::DataSet& d = model::Working();
  // The alarm channels are plain channel indexes here, so the last slot is the channel count less
  // 1.
  d.Header.Alert.AnaChan = model::kChannelCount - 1;
  d.Header.Alert.DigiChan = model::kChannelCount - 1;
  d.Header.Option.Work_FMCH = static_cast<int16_t>(d.FmChannels.size() - 1);
}

// Like ExpectOutcomeRuns, but each case starts from an initialized set without records of its own,
// and the whole-transfer setting is held for all the cases. The settings are first moved to
// records the files do not give, so what the closing message names comes from the files' cells and
// the case's setting lines.
void ListRunTest::ExpectFittingRuns(std::span<const FittingRun> runs) {
  const testsupport::ScopedWholeTransfer wholeTransfer;
  for (const FittingRun& run : runs) {
    SCOPED_TRACE(run.what);
    model::InitAllData();
    SettingsNameNoImportedRecord();
    ClearMessages();
    const QStringList paths = WriteFiles(run.files);
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
    EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths, run.named,
                                              run.settingLines)});
    EXPECT_TRUE(run.stored(model::Working()));
    testsupport::ExpectWriteImageBuilds(notifier_);
  }
}

// The list has 16 places, for kinds 0 to 15, and a kind without a file keeps an empty string. A
// kind of 16 or more would be out of range. If a kind is given twice, the later path wins, so two
// files of one kind need a list set.
QStringList ListRunTest::Paths(std::initializer_list<std::pair<int, QString>> files) {
  QStringList paths(16);
  for (const auto& [kind, path] : files) paths[kind] = path;
  return paths;
}

// Copies the bytes of the whole working set, so a value taken before a run does not change with
// it. The comparison covers padding too, which suits a check that nothing was written at all.
QByteArray ListRunTest::WorkingBytes() {
  const model::DataSet& set = model::Working();
  return QByteArray(reinterpret_cast<const char*>(&set), sizeof set);
}

// Runs the same list set twice from the same starting state, once with the merge's ties broken the
// other way, and expects the same end, failed files, messages and data. The reversed run goes
// first, so that the state left to the caller, and the result returned, are those of the normal
// order. Call it with no messages waiting.
lists::ListRunResult ListRunTest::ImportListSetBothWays(const QString& listSet,
                                                        const datafile::DcfDescription& forms) {
  const testsupport::DataSetPtr before = testsupport::CopyOfSet(Data());
  // The recorders are saved along with the data: the progress log, the grid notices and the report
  // count would otherwise hold both runs, and a caller checking them would see each event twice.
  const ProgressLog progressBefore = progress_;
  const std::vector<int16_t> gridsBefore = grids_.grids;
  const int reportsBefore = reports_;
  lists::ListRunResult reversed;
  {
    // The reversed order lasts for this block alone; leaving the block restores it before the
    // second run.
    const lists::ScopedMergeTies ties(lists::MergeTies::HighestKindFirst);
    reversed = lists::RunListSetImport(listSet);
  }
  const testsupport::DataSetPtr reversedData = testsupport::CopyOfSet(Data());
  // The messages are read before they are cleared below. Anything shown before this function was
  // called would be in this list and not in the second run's, and the comparison would fail.
  const QStringList reversedMessages = Messages();
  // The data are put back by value and the records of the first run removed, so the second run
  // starts where the first one did.
  Data() = *before;
  ClearMessages();
  progress_ = progressBefore;
  grids_.grids = gridsBefore;
  reports_ = reportsBefore;
  lists::ListRunResult result = lists::RunListSetImport(listSet);
  EXPECT_EQ(reversed.end, result.end) << "with the merge's ties broken the other way";
  EXPECT_EQ(reversed.failedFiles, result.failedFiles)
      << "with the merge's ties broken the other way";
  EXPECT_EQ(reversedMessages, Messages()) << "with the merge's ties broken the other way";
  // The audio part is left out of the comparison. For a difference elsewhere the forms are used to
  // find the name of the field, since a byte offset would tell a reader little; if no field covers
  // the byte, the text says that.
  if (!testsupport::SameBytesButAudio(Data(), *reversedData)) {
    std::string difference = testsupport::DataSetFieldDifference(forms, Data(), *reversedData);
    if (difference.empty()) difference = "a byte no field of the forms names";
    ADD_FAILURE() << "the working set differs with the merge's ties broken the other way: "
                  << difference;
  }
  return result;
}

// Gives the name a record shows, or an empty string if the record is not in use. An unused slot
// and a record with an empty name therefore look the same. A kind that is not among the cases
// fails the test instead of passing as an empty name.
QString ListRunTest::LiveName(int kind, int index) {
  const model::DataSet& d = model::Working();
  const auto i = static_cast<size_t>(index);
  switch (kind) {
    case 0:
      return d.Channels[i].Valid > 0 ? Name(d.Channels[i].Name) : QString();
    case 1:
      return d.RadioIds[i].Valid > 0 ? Name(d.RadioIds[i].Name) : QString();
    case 2:
      return d.Zones[i].Valid > 0 ? Name(d.Zones[i].ZoneName) : QString();
    case 5:
      return d.Contacts[i].Valid > 0 ? Name(d.Contacts[i].Name) : QString();
    case 15:
      return d.RX_Contacts[i].Valid > 0 ? Name(d.RX_Contacts[i].Name) : QString();
    default:
      ADD_FAILURE() << "no names in kind " << kind;
      return {};
  }
}

void ListRunTest::ExpectOutOfBandChannelsKeepTheirLists(bool sameName) {
  // The band is set before the data are initialized and stays until the function returns, so
  // export, import and the image check at the end work with the same limits.
  const ScopedBand band(4);
  const testsupport::ScopedWholeTransfer wholeTransfer;
  model::InitAllData();
  SettingsNameNoImportedRecord();
  SetSameName(sameName);
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3;
  UseChannel(0, QStringLiteral("Chan 1 UHF"), 438.5);
  UseChannel(1, QStringLiteral("Chan 2"), 450.0);
  // Here only the transmit frequency is out of range: 450.0 on receive is within the band and
  // stays, so a single cell of this row is expected in the message.
  UseChannel(3999, QStringLiteral("Chan 4000"), 450.0, 489.99375);
  UseZone(0, QStringLiteral("Zone A"), {0, 1});
  UseZone(1, QStringLiteral("Zone 2"), {3999, 0});
  model::ScanData& first = UseScanList(0, QStringLiteral("Scan 1"), {0, 1});
  model::ResetScanSettings(first.ScanSet);
  first.Zone_Index[0] = first.Zone_Index[1] = 0;
  first.ScanSet.Scn_PriorityCH1 = 0 + 2;
  // The second priority channel is the last ordinary channel, index 3999, stored as 4001; the
  // value must come back unchanged at the end.
  first.ScanSet.Scn_PriorityCH2 = 3999 + 2;
  // The last scan list slot is used, so that row 250 is covered as well as row 1.
  model::ScanData& last = UseScanList(249, QStringLiteral("Scan 250"), {0});
  model::ResetScanSettings(last.ScanSet);
  last.Zone_Index[0] = 0;
  // The three files are exported before the import starts, so each gives the frequencies as they
  // were. They are then imported in one run, which is the case where a list's cells and the new
  // channels disagree.
  const QStringList paths =
      Paths({{kChannels, Write(QStringLiteral("ch.csv"), Export(kChannels))},
             {kZones, Write(QStringLiteral("zones.csv"), Export(kZones))},
             {kScanLists, Write(QStringLiteral("scan.csv"), Export(kScanLists))}});
  ClearMessages();
  lists::RunListImport(paths);

  const model::DataSet& d = Data();
  // The receive frequency went up to the lower edge and, in the next line, the transmit frequency
  // down to the upper one.
  EXPECT_EQ(d.Channels[0].RX_Fre, 440.0);
  EXPECT_EQ(lists::ChannelTxMhz(d.Channels[3999]), 480.0);
  // The zones and scan lists keep their members, their order and the channels chosen in them,
  // which shows that the lookup did not fail over the moved frequencies.
  EXPECT_EQ(Members(d.Zones[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(d.Zones[0].CurWorkCH, 0);
  EXPECT_EQ(Members(d.Zones[1]), std::vector<int16_t>({3999, 0}));
  EXPECT_EQ(Members(d.ScanLists[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 2);
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, 3999 + 2);
  EXPECT_EQ(d.ScanLists[249].Valid, 1);
  EXPECT_EQ(Members(d.ScanLists[249]), std::vector<int16_t>({0}));
  // Channel 1 differs in RX and TX, columns 2 and 3, and channel 4000 in TX alone. Channel 2 lies
  // within the band and has no line.
  std::vector<NamedCell> named = {{kChannels, 1, 2, "438.50000", QStringLiteral("440.00000")},
                                  {kChannels, 1, 3, "438.50000", QStringLiteral("440.00000")},
                                  {kChannels, 4000, 3, "489.99375", QStringLiteral("480.00000")}};
  // In the name-uniqueness mode the lists' cells give the channels' frequencies
  // as they were, which the export now writes within the band.
  if (sameName) {
    // These lines follow the frequency cells beside the names. Zone 2 names channel 4000 first and
    // has lines for columns 8 and 10 but not 7 and 9, because that channel's receive frequency of
    // 450 did not change. For the same reason column 16 of scan list 1 is missing.
    const QString in = QStringLiteral("440.00000"), top = QStringLiteral("480.00000");
    const QString member = QStringLiteral("440.00000|450.00000");
    named.insert(named.end(),
                 {{kZones, 1, 5, "438.50000|450.00000", member},
                  {kZones, 1, 6, "438.50000|450.00000", member},
                  {kZones, 1, 7, "438.50000", in},
                  {kZones, 1, 8, "438.50000", in},
                  {kZones, 1, 9, "438.50000", in},
                  {kZones, 1, 10, "438.50000", in},
                  {kZones, 2, 5, "450.00000|438.50000", QStringLiteral("450.00000|440.00000")},
                  {kZones, 2, 6, "489.99375|438.50000", QStringLiteral("480.00000|440.00000")},
                  {kZones, 2, 8, "489.99375", top},
                  {kZones, 2, 10, "489.99375", top},
                  {kScanLists, 1, 12, "438.50000|450.00000", member},
                  {kScanLists, 1, 13, "438.50000|450.00000", member},
                  {kScanLists, 1, 14, "438.50000", in},
                  {kScanLists, 1, 15, "438.50000", in},
                  {kScanLists, 1, 17, "489.99375", top},
                  {kScanLists, 250, 12, "438.50000", in},
                  {kScanLists, 250, 13, "438.50000", in}});
  }
  EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths, named)});
  testsupport::ExpectWriteImageBuilds(notifier_);
}

// Makes references to records that are not there, writes them out as a list set and imports it
// again. The references are exported as empty cells, and the run names each one together with the
// first record in use that took its place.
void ListRunTest::ExpectReferencesToRecordsNotInUseNamed() {
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3;
  UseContact(0, QStringLiteral("C1"), 1, 1);
  UseRadioId(0, QStringLiteral("R1"));
  model::CHData& a = UseChannel(0, QStringLiteral("A"));
  // The contact and radio ID indexes point past the one record of each kind, so the channel names
  // neither.
  a.Call_ID = 5;
  a.Own_ID = 7;
  // A channel in use without a name: its row has an empty key cell, so it is left out on import
  // and the message gives the reason.
  UseChannel(1, QString());
  model::ZoneData& zone = UseZone(0, QStringLiteral("Z"), {0, 1});
  // Channel 3 is not in use, so the zone's first chosen channel refers to nothing while the
  // second, channel 0, is sound. The scan list's priority channel below refers to the same empty
  // slot, as 3 + 2.
  zone.CurWorkCH = 3;
  zone.CurWorkCH_Sub = 0;
  model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0});
  model::ResetScanSettings(scan.ScanSet);
  scan.Zone_Index[0] = 0;
  scan.ScanSet.Scn_PriorityCH1 = 3 + 2;
  // The set goes into a directory of its own, so the paths it is read from are worked out from the
  // set file's place. ASSERT is used because the later steps need the directory and the export.
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("set")));
  const QString listSet = dir_.filePath(QStringLiteral("set/all.LST"));
  ASSERT_EQ(lists::RunListSetExport(listSet).end, lists::ListRunEnd::Completed);
  ClearMessages();
  EXPECT_EQ(lists::RunListSetImport(listSet).end, lists::ListRunEnd::Completed);

  // The export chose the file names, so the expected paths are worked out by the same functions it
  // uses. Empty entries fill the gaps, because Closing looks a path up by its kind.
  QStringList paths;
  for (const int kind : {kChannels, kZones, kScanLists}) {
    while (paths.size() <= kind) paths << QString();
    paths[kind] =
        lists::ListSetEntryPath(listSet, lists::DefaultExportFileName(lists::CsvKindName(kind)));
  }
  EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths,
                                            {{kChannels, 1, 9, "", QStringLiteral("C1")},
                                             {kChannels, 1, 10, "", QStringLiteral("R1")},
                                             {kChannels, 2, 1, "", {}, false, kKeyNeeded},
                                             {kZones, 1, 3, "", QStringLiteral("A")},
                                             {kScanLists, 1, 5, "", QStringLiteral("A")}})});
  const model::DataSet& d = Data();
  // The references have become index 0, the first contact and the first radio ID, and the nameless
  // channel is out of use.
  EXPECT_EQ(std::tuple(d.Channels[0].Call_ID, d.Channels[0].Own_ID, d.Channels[1].Valid),
            std::tuple(0, int16_t{0}, int16_t{0}));
  EXPECT_EQ(Members(d.Zones[0]), std::vector<int16_t>({0}));
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 2);
}

// The lines of a closing message that name a setting of the general settings.
static QStringList GeneralSettingLinesOf(const QStringList& messages) {
  // Picks out the lines that begin with the general settings' window and hold the "is now"
  // wording. A power-on check can then ignore whatever else the run reports, such as renamed
  // channels in zones.
  QStringList lines;
  for (const QString& message : messages)
    for (const QString& line : message.split(QStringLiteral("\r\n")))
      if (line.startsWith(QStringLiteral("General Settings, ")) &&
          line.contains(QStringLiteral("\" is now \"")))
        lines << line;
  return lines;
}

// Checks that a power-on channel is reported by what its window shows and not by its stored
// number. Each of the three files is tried with each of four places, with both power-on channels
// set alike, so the two fields given must change together.
void ListRunTest::ExpectPowerOnChannelsNamedAsShown(const char* field1, const char* field2) {
  constexpr int kChannels = 0;
  const QByteArray names[] = {"Chan 1 UHF", "Sixteen chars 16", "Ch 3", "Ch 4"};
  struct File {
    const char* what;
    int changed;  // the channel (0 to 3) the file drops or renames
    bool renamed;
  };
  const File files[] = {{"the first dropped", 0, false},
                        {"the first renamed", 0, true},
                        {"the third dropped", 2, false}};
  // 0 "VFO", then the zone's channels by place.
  const int places[] = {0, 1, 2, 4};
  for (const File& file : files) {
    for (const int place : places) {
      SCOPED_TRACE(testing::Message() << file.what << ", place " << place);
      model::InitAllData();
      SettingsNameNoImportedRecord();
      for (int i = 0; i < 4; ++i) UseChannel(i, QString::fromLatin1(names[i]), 430.0 + i);
      UseZone(0, QStringLiteral("Zone A"), {0, 1, 2, 3});
      // This is a reference into the working set, so the checks after the import read the values
      // the run left.
      model::PowerOnChannel& p = model::Working().PowerOn;
      p.StartZone1 = p.StartZone2 = 0;
      // The place counts from 1 within the zone and 0 means "VFO". It does not follow a channel:
      // if the first of four channels goes, place 1 shows what was the second.
      p.StartCurChan1 = p.StartCurChan2 = static_cast<uint8_t>(place);
      RunFile channels{kChannels, {0, 1, 2}, {}};
      std::vector<QByteArray> after;  // the zone's channels after the run
      for (int i = 0; i < 4; ++i) {
        const bool changed = i == file.changed;
        // A dropped channel gets no row at all, while a renamed one gets a row but is missing from
        // `after`, since the zone names its channels and does not find the new name.
        if (changed && !file.renamed) continue;
        // The row number is the number of rows so far plus 1, so the channels after a dropped one
        // move up without a gap.
        channels.rows.push_back({QByteArray::number(static_cast<int>(channels.rows.size()) + 1),
                                 changed ? QByteArray("Renamed") : names[i],
                                 QByteArray::number(430 + i)});
        if (!changed) after.push_back(names[i]);
      }
      // Gives the text the window shows for a place: the channel at that place, or "VFO" for 0 and
      // for a place beyond the zone's last channel. With the first channel dropped, place 4 goes
      // from "Ch 4" to "VFO" because three channels are left.
      const auto shown = [](std::span<const QByteArray> zone, int at) {
        return at >= 1 && at <= static_cast<int>(zone.size()) ? QString::fromLatin1(zone[at - 1])
                                                              : QStringLiteral("VFO");
      };
      QStringList expected;
      // A line is expected only where the shown text differs. With the third channel dropped,
      // place 2 shows "Sixteen chars 16" both times and nothing is reported; with the first
      // dropped it changes to "Ch 3".
      const QString was = shown(names, place);
      const QString now = shown(after, place);
      if (was != now)
        for (const char* field : {field1, field2})
          expected << SettingLine("General Settings", field, was.toUtf8().constData(),
                                  now.toUtf8().constData());
      ClearMessages();
      EXPECT_EQ(lists::RunListImport(WriteFiles({channels})).end, lists::ListRunEnd::Completed);
      EXPECT_EQ(GeneralSettingLinesOf(Messages()), expected);
      // The place stays while the zone has it; beyond its channels it is
      // "VFO", which the window shows.
      const int kept = place <= static_cast<int>(after.size()) ? place : 0;
      // With one of the four channels gone, place 4 is stored as 0, and places 1 and 2 keep their
      // numbers even when another channel now stands there.
      EXPECT_EQ(p.StartCurChan1, kept);
      EXPECT_EQ(p.StartCurChan2, kept);
    }
  }
}

// Importing the program's own export of unchanged data must end with the plain ending, even when
// settings refer to the zones and channels in the files.
void ListRunTest::ExpectOwnExportNamesNoSetting() {
  constexpr int kChannels = 0, kZones = 2;
  model::InitAllData();
  for (int i = 0; i < 4; ++i) UseChannel(i, QStringLiteral("Ch %1").arg(i + 1), 430.0 + i);
  UseZone(0, QStringLiteral("Zone A"), {0, 1, 2});
  // The second zone lists its channels backwards, so place and channel index differ: place 2 is
  // channel 1 in the first zone and channel 2 in the second. A mix-up of the two would show as a
  // changed setting.
  UseZone(1, QStringLiteral("Zone B"), {3, 2, 1});
  model::DataSet& d = model::Working();
  d.PowerOn.StartZone1 = 0;
  d.PowerOn.StartZone2 = 1;
  d.PowerOn.StartCurChan1 = d.PowerOn.StartCurChan2 = 2;
  // The settings count in different ways: Work_Zone1 holds the zone's index, so 1 is "Zone B",
  // while PriZoneA is the index plus 1, so 2 is that same zone. DigiUpChan0 is also the index plus
  // 1, and its 4 means channel 3.
  d.Header.Option.Work_Zone1 = 1;
  d.Header.Option.PriZoneA = 2;
  d.Header.Alert.AnaChan = 2;
  d.APRS.DigiUpChan0 = 4;
  const QStringList paths = Paths({{kChannels, Write(QStringLiteral("ch.csv"), Export(kChannels))},
                                   {kZones, Write(QStringLiteral("zones.csv"), Export(kZones))}});
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
}

// Writes the group lists with the name mode off and reads them with it on, so the file lacks what
// the second mode would add. The members must still be found by their names, and the run must end
// without a remark.
void ListRunTest::ExpectGroupListsWithoutIdsKept() {
  constexpr int kGroupLists = 8;
  UseContact(0, QStringLiteral("Talk 1"), 100, 1);
  UseContact(1, QStringLiteral("Talk 2"), 200, 1);
  UseContact(2, QStringLiteral("Talk 3"), 300, 1);
  UseGroupList(0, QStringLiteral("First"), {0, 1});
  UseGroupList(1, QStringLiteral("Second"), {2});
  // The mode is switched between export and import; that is the whole point of the case. It is
  // left on when the function returns.
  SetSameName(false);
  const QString path = Write(QStringLiteral("groups.csv"), Export(kGroupLists));
  SetSameName(true);
  ClearMessages();
  lists::RunListImport(Paths({{kGroupLists, path}}));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
  // Only the first G_Count entries are members, the rest of the array is not looked at. A negative
  // count is taken as 0, since it would otherwise give a range that ends before it begins.
  const auto members = [](const model::GCallData& g) {
    return std::vector<int32_t>(g.ContactID.begin(),
                                g.ContactID.begin() + std::max<int>(g.G_Count, 0));
  };
  EXPECT_EQ(Data().GroupLists[0].Valid, 1);
  EXPECT_EQ(members(Data().GroupLists[0]), std::vector<int32_t>({0, 1}));
  EXPECT_EQ(Data().GroupLists[1].Valid, 1);
  EXPECT_EQ(members(Data().GroupLists[1]), std::vector<int32_t>({2}));
}

namespace {

// A closing message's line of a cell read as its column's word while the
// record of that name was not taken: the file, row and column, the word, and
// the record's list and row.
QString WordLine(const QString& file, int32_t row, const QString& column, const char* word,
                 const char* list, int32_t recordRow, bool fixedChoice) {
  // A word has one of two meanings: a choice of the column, like "Current channel", or no record
  // at all, like "None" and "Off".
  const QString how = fixedChoice ? QStringLiteral("this column's own choice")
                                  : QStringLiteral("no record, this column's word for none");
  // Each arg() call fills the lowest placeholders still open: the file takes %1, the row %2, the
  // next call %3 to %6 together and the last one %7. %4 appears twice, so the word is shown both
  // as the cell's text and as the record's name.
  return QStringLiteral(
             "%1, row %2, %3: \"%4\" was read as %5; the record named \"%4\" (%6, row "
             "%7) was not taken")
      .arg(file)
      .arg(row)
      .arg(column, QString::fromUtf8(word), how, QString::fromUtf8(list))
      .arg(recordRow);
}

}  // namespace

// A cell read as its column's own word while a record bears the word as its
// name: its row and column, the word, and the record's list and row.
struct ColumnWordRead {
  // Both row numbers count from 1: this one is the row in the file, and `recordRow` below is the
  // row of the record that bears the word in its own list.
  int32_t row;
  int16_t column;
  const char* word;
  const char* list;
  int32_t recordRow;
  // Chooses the wording in WordLine: true for a word that is a choice of its own, false for a word
  // that means no record.
  bool fixedChoice = false;
  // Given only in the mode without frequencies: with them the cell names
  // the channel (or contact) its companions designate.
  bool withoutFrequencies = false;
  // A companion cell given beside the word that the export now writes
  // empty, named after the word's line.
  int16_t companion = -1;
  // The text the companion cell had in the file; it is used only when `companion` is a column
  // number and not -1.
  const char* companionGiven = "";
};

// One case of ExpectColumnWordsReadAsWords: the data set it starts from, the
// files it imports, the words its closing message names, its other lines and
// what the data then hold.
struct ColumnWordCase {
  const char* what;
  // Runs after the reset and after the mode is set, and before any export, so what it writes is
  // what a case with a `kind` imports back.
  std::function<void()> setUp;
  // When this is -1 the case brings its own `files`; otherwise `files` is not used.
  int kind;                    // the list exported and imported back
  std::vector<RunFile> files;  // else these files
  std::vector<ColumnWordRead> words;
  QStringList lines;  // the other lines
  // Judges the working set after the import. Cases whose outcome depends on the mode carry the
  // mode inside this function.
  std::function<bool(const model::DataSet&)> stored;
  // Only where channels name one scan list in a column of their own (edition A).
  bool scanListColumn = false;
};

// The cases deal with records whose name is also a word of a column, such as a channel called
// "None". With frequencies beside the name, the cell designates one record and is taken as that;
// without them the word wins and the closing message says so. The mode is a parameter because
// expected data differ with it.
std::vector<ColumnWordCase> ListRunTest::ColumnWordCases(bool sameName) {
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3, kGroupLists = 8, kOneKeys = 14;
  constexpr int16_t kPriority1 = 5, kPriority2 = 6, kScanList = 20, kGroupList = 21, kTarget = 4,
                    kTargetCallType = 8;
  // Row, name and members, then the two columns of the members' frequencies, so that the same file
  // can be read in both modes.
  const std::vector<int16_t> scanColumns = {0, 1, 2, 12, 13};
  // Channel 1 "A" and channel 2 of the name given, both in zone "Z", and
  // scan list "S" of both.
  const auto channels = [](const char* second) {
    UseChannel(0, QStringLiteral("A"), 430.0);
    UseChannel(1, QString::fromUtf8(second), 431.0);
    UseZone(0, QStringLiteral("Z"), {0, 1});
    model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 1});
    model::ResetScanSettings(scan.ScanSet);
    scan.Zone_Index[0] = scan.Zone_Index[1] = 0;
    // Returns the scan list inside the working set, so a case can set a priority channel in the
    // same expression.
    return &scan;
  };
  // Returns both priority values at once, so a case also notices when the other one changed.
  const auto priorities = [](const model::DataSet& d) {
    const model::ScanSetData& set = d.ScanLists[0].ScanSet;
    return std::pair(set.Scn_PriorityCH1, set.Scn_PriorityCH2);
  };
  using Pair = std::pair<int16_t, int16_t>;
  // What the export's priority channel `value` reads back as: in the
  // name-and-frequency mode the channel, else the word.
  const auto readBack = [sameName](int16_t value, int16_t word) { return sameName ? value : word; };
  std::vector<ColumnWordCase> cases = {
      // Priority channel 2 names none, written "None" as the channel's name
      // is: the row named no record before, so no line.
      {"a priority channel named \"None\"",
       [=] { channels("None")->ScanSet.Scn_PriorityCH1 = 1 + 2; },
       kScanLists,
       {},
       {{1, kPriority1, "None", "Channels", 2, false, true}},
       {},
       [=](const model::DataSet& d) {
         // The channel is index 1, so its stored value is 3 when it is found by its frequencies,
         // and 0 for none otherwise. The member count stays 2 in both modes: among the members
         // "None" is still a name.
         return priorities(d) == Pair(readBack(3, 0), 0) && d.ScanLists[0].CHs == 2;
       }},
      {"a priority channel named \"Current channel\"",
       [=] { channels("Current channel")->ScanSet.Scn_PriorityCH2 = 1 + 2; },
       kScanLists,
       {},
       {{1, kPriority2, "Current channel", "Channels", 2, true, true}},
       {},
       [=](const model::DataSet& d) { return priorities(d) == Pair(0, readBack(3, 1)); }},
      {"the second of two channels named \"None\" as a priority channel",
       [=] {
         // Two channels share the name and only the frequency tells them apart. The priority
         // channel is the one at 432, index 2, stored as 4; taking the first match would give 3.
         channels("None");
         UseChannel(2, QStringLiteral("None"), 432.0);
         Data().ScanLists[0].ScanSet.Scn_PriorityCH1 = 2 + 2;
       },
       kScanLists,
       {},
       {{1, kPriority1, "None", "Channels", 3, false, true}},
       {},
       [=](const model::DataSet& d) { return priorities(d) == Pair(readBack(4, 0), 0); }},
      {"a priority channel named \"None\" given without its frequencies",
       [=] { channels("None")->ScanSet.Scn_PriorityCH1 = 1 + 2; },
       -1,
       {{kScanLists,
         {0, 1, 2, 12, 13, 5, 6},
         {{"1", "S", "A|None", "430|431", "430|431", "None", "None"}}}},
       {{1, kPriority1, "None", "Channels", 2}},
       {},
       [=](const model::DataSet& d) { return priorities(d) == Pair(0, 0); }},
      {"a priority channel named \"None\" whose channels are imported back",
       [=] { channels("None")->ScanSet.Scn_PriorityCH1 = 1 + 2; },
       kChannels,
       {},
       {},
       {},
       [=](const model::DataSet& d) { return priorities(d) == Pair(3, 0); }},
      {"a receive group list named \"None\" that one channel names and another does not",
       [] {
         // The group list column has no frequencies beside it, so the word wins in both modes and
         // the entry is not limited to one of them.
         UseContact(0, QStringLiteral("C"), 1, 1);
         UseGroupList(0, QStringLiteral("None"), {0});
         // GroupID counts from 1 with 0 for none, so this channel names group list 0 and the next
         // names none; in the file both cells read "None".
         UseChannel(0, QStringLiteral("A")).GroupID = 1;
         UseChannel(1, QStringLiteral("B"), 431.0).GroupID = 0;
       },
       kChannels,
       {},
       {{1, kGroupList, "None", "Receive group lists", 1}},
       {},
       [](const model::DataSet& d) {
         // Both channels end without a group list, but only the first had one, so the message
         // names row 1 alone.
         return d.Channels[0].GroupID == 0 && d.Channels[1].GroupID == 0;
       }},
      {"a contact named \"Off\" that one key calls and another key that calls none",
       [] {
         // The contact's name equals the key's word for no target. Both keys are exported with
         // "Off", and only the call type beside the name can show which of them has a target.
         UseContact(0, QStringLiteral("Off"), 5, 1);
         auto& keys = Data().Header.OneKey.OneKeys;
         keys[0].CallAttr = keys[1].CallAttr = 2;
         keys[0].CallList = 1;
         keys[1].CallList = 0;
       },
       kOneKeys,
       {},
       {{1, kTarget, "Off", "Digital contacts", 1, false, true, kTargetCallType, "Group Call"}},
       {},
       [=](const model::DataSet& d) {
         // With the mode on the first key finds its contact again, as value 1. With it off the key
         // loses its target, and the call type "Group Call" goes with it, which is why the case
         // names that companion cell too.
         const auto& keys = d.Header.OneKey.OneKeys;
         return keys[0].CallList == readBack(1, 0) && keys[1].CallList == 0;
       }},
      {"a channel named \"None\" as a zone's member and channel A",
       [=] {
         // In a zone's member list and channel A cells the name is taken as a channel in both
         // modes, so nothing is reported and the index 1 comes back.
         channels("None");
         Data().Zones[0].CurWorkCH = 1;
       },
       kZones,
       {},
       {},
       {},
       [](const model::DataSet& d) {
         return Members(d.Zones[0]) == std::vector<int16_t>({0, 1}) && d.Zones[0].CurWorkCH == 1;
       }},
      {"contacts named \"None\" and \"Off\" as a group list's members",
       [] {
         // Group list members are also read as names: contacts called by either word are kept as
         // members 0 and 1.
         UseContact(0, QStringLiteral("None"), 1, 1);
         UseContact(1, QStringLiteral("Off"), 2, 1);
         UseGroupList(0, QStringLiteral("G"), {0, 1});
       },
       kGroupLists,
       {},
       {},
       {},
       [](const model::DataSet& d) {
         return GroupMembers(d.GroupLists[0]) == std::vector<int32_t>({0, 1});
       }},
      // The scan lists' file read as a whole by its name and members, with
      // their frequencies for the name-and-frequency mode.
      {"a scan list named \"None\" that one channel names and another does not",
       [] {
         // ScanList is the scan list's index, with 255 for none, so 0 here is a real reference to
         // the list called "None".
         UseChannel(0, QStringLiteral("A")).ScanList = 0;
         UseChannel(1, QStringLiteral("B"), 431.0).ScanList = 255;
         UseZone(0, QStringLiteral("Z"), {0});
         UseScanList(0, QStringLiteral("None"), {0}).Zone_Index[0] = 0;
       },
       kChannels,
       {},
       {{1, kScanList, "None", "Scan lists", 1}},
       {},
       [](const model::DataSet& d) {
         // The channel that named the list ends with none, like the one that never named any. Only
         // the first is reported, as the second lost nothing.
         return d.Channels[0].ScanList == 255 && d.Channels[1].ScanList == 255;
       },
       true},
      {"a scan list named \"None\" that a file adds is not taken by a kept channel of none",
       [] {
         // The channel is not in the file and names no scan list. When a list called "None"
         // arrives, a lookup by the shown text would attach the channel to it; it has to stay at
         // 255.
         UseChannel(0, QStringLiteral("A")).ScanList = 255;
         UseZone(0, QStringLiteral("Z"), {0});
       },
       -1,
       {{kScanLists, scanColumns, {{"1", "None", "A", "430", "430"}}}},
       {},
       {},
       [](const model::DataSet& d) {
         return d.Channels[0].ScanList == 255 && d.ScanLists[0].Valid == 1;
       },
       true},
      {"a kept channel's scan list named \"None\" that a file drops",
       [] {
         // The channel is kept while the file replaces the scan lists. Its old and new cells both
         // show "None", so a plain "is now" line would tell nothing; the case expects the line
         // that says the record is gone.
         UseChannel(0, QStringLiteral("A")).ScanList = 0;
         UseZone(0, QStringLiteral("Z"), {0});
         UseScanList(0, QStringLiteral("None"), {0}).Zone_Index[0] = 0;
       },
       -1,
       {{kScanLists, scanColumns, {{"1", "Other", "A", "430", "430"}}}},
       {},
       {QStringLiteral("Channels, row 1, Scan List: the record named \"None\" is no longer "
                       "there; \"None\" now names no record")},
       [](const model::DataSet& d) { return d.Channels[0].ScanList == 255; },
       true},
      // The key's call type goes with its target: the line says the record
      // named "Off" is gone, not only that the call type changed.
      {"a kept key's contact named \"Off\" that a contact file drops",
       [] {
         // The file replaces the contacts by one named "Other", so the kept key's target has gone.
         // "Off" is both the old target's name and the word now shown.
         UseContact(0, QStringLiteral("Off"), 5, 1);
         auto& key = Data().Header.OneKey.OneKeys[0];
         key.CallAttr = 2;
         key.CallList = 1;
       },
       -1,
       {{5, {0, 1, 3, 8}, {{"1", "6", "Other", "@20551"}}}},
       {},
       {QStringLiteral("One Touch Operations, One Touch 1, Call Target: the record named \"Off\" "
                       "is no longer there; \"Off\" now names no record")},
       [](const model::DataSet& d) { return d.Header.OneKey.OneKeys[0].CallList == 0; }},
      // The contact file leaves group list "None" without a member, which
      // frees it after the channels took their lists again.
      {"a kept channel's group list named \"None\" that a contact file leaves empty",
       [] {
         // The channel's group list has contact 1 as its only member, and the file gives contact 0
         // alone. The list is freed as a result of the contact import, and the channel's reference
         // goes only after that.
         UseContact(0, QStringLiteral("Keep"), 5, 1);
         UseContact(1, QStringLiteral("C"), 1, 1);
         UseGroupList(0, QStringLiteral("None"), {1});
         model::CHData& ch = UseChannel(0, QStringLiteral("A"));
         ch.Call_ID = 0;
         ch.GroupID = 1;
       },
       -1,
       {{5, {0, 1, 3, 8}, {{"1", "5", "Keep", "@20551"}}}},
       {},
       {ListFreed(kGroupLists, QStringLiteral("None")),
        QStringLiteral("Channels, row 1, Receive Group List: the record named \"None\" is no "
                       "longer there; \"None\" now names no record")},
       [](const model::DataSet& d) { return d.Channels[0].GroupID == 0; }},
  };
  return cases;
}

// Runs the cases in one mode and puts the expected message together from each case's words and
// other lines. The words come first, in the order of the table, each followed by its companion
// cell if it has one.
void ListRunTest::ExpectColumnWordsReadAsWords(bool sameName) {
  // Edition A's channels name one scan list in a column of its own.
  const bool scanListColumn = lists::MergeParams().channelScanList;
  for (const ColumnWordCase& c : ColumnWordCases(sameName)) {
    if (c.scanListColumn && !scanListColumn) continue;
    SCOPED_TRACE(c.what);
    ResetWorking();
    SetSameName(sameName);
    SettingsNameNoImportedRecord();
    c.setUp();
    QStringList paths;
    // A case with a kind writes the working set's own export and reads it back, which shows
    // whether an export survives its own words. This has to follow setUp.
    if (c.kind >= 0)
      paths = Paths({{c.kind, Write(QStringLiteral("kind%1.csv").arg(c.kind), Export(c.kind))}});
    else
      paths = WriteFiles(c.files);
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
    QStringList lines;
    for (const ColumnWordRead& w : c.words) {
      // In the name-and-frequency mode this cell designates its record, so it has no line; the
      // same table serves both modes.
      if (sameName && w.withoutFrequencies) continue;
      // A case that brings its own files is taken to have its words in the first of them.
      const int kind = c.kind >= 0 ? c.kind : c.files.front().kind;
      const lists::CsvKindRow& row = *lists::CsvKinds().Row(kind);
      lines << WordLine(paths[kind], w.row, lists::WriterColumnCaption(row, kind, w.column), w.word,
                        w.list, w.recordRow, w.fixedChoice);
      // The companion cell is expected as changed to an empty value. The column number -1 marks a
      // word without a companion.
      if (w.companion >= 0)
        lines << ChangeIn(paths[kind], kind, w.row, w.companion, w.companionGiven, QString());
    }
    lines << c.lines;
    EXPECT_EQ(Messages(), QStringList{lines.isEmpty() ? QStringLiteral("Import Complete!")
                                                      : QStringLiteral("Import Complete!\r\n\r\n") +
                                                            Changes(lines)});
    EXPECT_TRUE(c.stored(Data()));
  }
}

// Puts words into the names of channels that several lists and settings refer to, and imports the
// whole export back. Zones, scan list members, the power-on channel and the report channel must
// return unchanged in both modes; the priority channels return only when frequencies are written
// beside the names.
void ListRunTest::ExpectWordNamedChannelsComeBack(bool sameName) {
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3;
  constexpr int16_t kPriority1 = 5, kPriority2 = 6;
  ResetWorking();
  SetSameName(sameName);
  SettingsNameNoImportedRecord();
  // Channels named as the columns' and windows' words, in one zone; scan
  // list "S" has "None" and "Current channel" as its priority channels, "T"
  // none and the fixed choice; the power-on channel is "VFO", the fifth of
  // its zone, and an APRS report channel is "Off".
  const char* const names[] = {"A", "None", "Current channel", "Off", "VFO"};
  for (int i = 0; i < 5; ++i) UseChannel(i, QString::fromUtf8(names[i]), 430.0 + i);
  UseZone(0, QStringLiteral("Z"), {0, 1, 2, 3, 4});
  const auto scanList = [](int index, const char* name, std::initializer_list<int16_t> members,
                           int16_t priority1, int16_t priority2) {
    model::ScanData& scan = UseScanList(index, QString::fromUtf8(name), members);
    model::ResetScanSettings(scan.ScanSet);
    // All five channels are in the one zone, so each member's zone is index 0.
    scan.Zone_Index.fill(0);
    scan.ScanSet.Scn_PriorityCh = 3;
    scan.ScanSet.Scn_PriorityCH1 = priority1;
    scan.ScanSet.Scn_PriorityCH2 = priority2;
  };
  // The first scan list's priority values 3 and 4 are the channels "None" and "Current channel";
  // the second has 0 and 1, the words themselves. The exported names look alike in both lists, so
  // the two must be told apart on the way back.
  scanList(0, "S", {0, 1, 2, 3, 4}, 1 + 2, 2 + 2);
  scanList(1, "T", {3, 4}, 0, 1);
  model::DataSet& d = Data();
  d.PowerOn.StartZone1 = 0;
  // Place 5 of the zone is the channel named "VFO", the text that place 0 also shows.
  d.PowerOn.StartCurChan1 = 5;
  // The report channel is stored as the index plus 1, so this is channel 3, named "Off".
  d.APRS.DigiUpChan0 = 3 + 1;
  const QStringList paths =
      Paths({{kChannels, Write(QStringLiteral("ch.csv"), Export(kChannels))},
             {kZones, Write(QStringLiteral("zones.csv"), Export(kZones))},
             {kScanLists, Write(QStringLiteral("scan.csv"), Export(kScanLists))}});
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
  // Without frequencies the export's names of "S" read as the words, and
  // each names the channel the row named; "T" named none.
  QStringList lines;
  // Without frequencies the first list's two cells are reported, the first as no record and the
  // second as the column's own choice. The second list has no line, since it meant the words.
  if (!sameName) {
    const lists::CsvKindRow& row = *lists::CsvKinds().Row(kScanLists);
    lines << WordLine(paths[kScanLists], 1, lists::WriterColumnCaption(row, kScanLists, kPriority1),
                      "None", "Channels", 2, false)
          << WordLine(paths[kScanLists], 1, lists::WriterColumnCaption(row, kScanLists, kPriority2),
                      "Current channel", "Channels", 3, true);
  }
  EXPECT_EQ(Messages(), QStringList{lines.isEmpty() ? QStringLiteral("Import Complete!")
                                                    : QStringLiteral("Import Complete!\r\n\r\n") +
                                                          Changes(lines)});
  using Pair = std::pair<int16_t, int16_t>;
  const auto priorities = [&](int list) {
    const model::ScanSetData& set = d.ScanLists[static_cast<size_t>(list)].ScanSet;
    return Pair(set.Scn_PriorityCH1, set.Scn_PriorityCH2);
  };
  // With frequencies the two channels come back; without them the values are those of the words, 0
  // for none and 1 for the current channel.
  EXPECT_EQ(priorities(0), sameName ? Pair(1 + 2, 2 + 2) : Pair(0, 1));
  // The list that meant the words must not be given the channels of those names, whichever mode is
  // on.
  EXPECT_EQ(priorities(1), Pair(0, 1));
  EXPECT_EQ(Members(d.Zones[0]), std::vector<int16_t>({0, 1, 2, 3, 4}));
  EXPECT_EQ(Members(d.ScanLists[0]), std::vector<int16_t>({0, 1, 2, 3, 4}));
  EXPECT_EQ(d.PowerOn.StartCurChan1, 5);
  EXPECT_EQ(d.APRS.DigiUpChan0, 3 + 1);
}

// Deals with records that no file gives but whose references change because the list they point
// into was imported. The closing line must make clear when a shown word is a column's word for
// none and when it is a record's name.
void ListRunTest::ExpectKeptWordsNotMisread(bool sameName) {
  constexpr int kChannels = 0, kRadioIds = 1, kZones = 2, kContacts = 5, kScanLists = 3;
  struct Case {
    const char* what;
    int kind;                      // the kind exported from the data `setUp` makes
    // The export is made between these two functions. `setUp` gives the state the file will carry,
    // and `before` then changes the working set into the state the import finds.
    std::function<void()> setUp;   // the data as the file gives them
    std::function<void()> before;  // the data before the import
    QStringList lines;
  };
  // Key 1 calls contact 1, which is "Bob" before the import.
  const auto keyCallsBob = [] {
    // Four bytes are written, the three letters and the zero byte, so the shorter name ends there
    // whatever the field held before.
    std::memcpy(Data().Contacts[0].Name, "Bob\0", 4);
    auto& key = Data().Header.OneKey.OneKeys[0];
    key.CallAttr = 2;
    key.CallList = 1;
  };
  std::vector<Case> cases = {
      {"a contact that a kept key calls renamed \"Off\"",
       kContacts,
       [] { UseContact(0, QStringLiteral("Off"), 5, 1); },
       keyCallsBob,
       {QStringLiteral("One Touch Operations, One Touch 1, Call Target: \"Bob\" is now \"Off\", "
                       "this column's word for none: it names no record")}},
      {"a contact that a kept key calls renamed other than \"Off\"",
       kContacts,
       [] { UseContact(0, QStringLiteral("Carl"), 5, 1); },
       keyCallsBob,
       {QStringLiteral("One Touch Operations, One Touch 1, Call Target: \"Bob\" is now \"Off\"")}},
      // Before the import: a reference that named no record while a record
      // bore the word its line shows for none.
      {"a kept key with no target while a contact bears \"Off\" (it stays without)",
       kContacts,
       [] {
         // Both contacts are in the file, but the second is out of use before the import, so the
         // run really adds a record. The key had no target and must not be given the contact
         // called "Off".
         UseContact(0, QStringLiteral("Off"), 5, 1);
         UseContact(1, QStringLiteral("Bob"), 6, 1);
       },
       [] {
         Data().Contacts[1].Valid = 0;
         auto& key = Data().Header.OneKey.OneKeys[0];
         key.CallAttr = 2;
         key.CallList = 0;
       },
       {}},
      {"a kept channel with no contact while a contact bears \"None\"",
       kContacts,
       [] {
         // Call_ID is set to -1 in `before`, which is a channel without a contact. After the
         // import it names the first contact, so a change from "None" to "Carl" is expected.
         UseChannel(0, QStringLiteral("A")).Call_ID = 0;
         UseContact(0, QStringLiteral("Carl"), 5, 1);
         UseContact(1, QStringLiteral("None"), 6, 1);
       },
       [] { Data().Channels[0].Call_ID = -1; },
       {QStringLiteral("Channels, row 1, Contact: \"None\" (this column's word for none: no "
                       "record) is now \"Carl\"")}},
      {"a kept channel with no contact given the contact \"None\"",
       kContacts,
       [] {
         // The line reads "None" on both sides. The remark in brackets shows that the first is the
         // word for none and the second is the contact's name.
         UseChannel(0, QStringLiteral("A")).Call_ID = 0;
         UseContact(0, QStringLiteral("None"), 5, 1);
       },
       [] { Data().Channels[0].Call_ID = -1; },
       {QStringLiteral("Channels, row 1, Contact: \"None\" (this column's word for none: no "
                       "record) is now \"None\"")}},
      {"a kept channel with no contact while no contact bears \"None\"",
       kContacts,
       [] {
         // The same change with no contact called "None" around: the word cannot be mistaken, so
         // the line is expected without the remark.
         UseChannel(0, QStringLiteral("A")).Call_ID = 0;
         UseContact(0, QStringLiteral("Carl"), 5, 1);
         UseContact(1, QStringLiteral("Nobody"), 6, 1);
       },
       [] { Data().Channels[0].Call_ID = -1; },
       {QStringLiteral("Channels, row 1, Contact: \"None\" is now \"Carl\"")}},
      {"a kept zone with no channel A while a channel bears \"None\"",
       kChannels,
       [] {
         // The zone's channel A is taken away in `before`, and the import of the channels gives it
         // the first one. The second channel bears the word, which calls for the remark.
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("None"), 431.0);
         UseZone(0, QStringLiteral("Z"), {0, 1});
       },
       [] { Data().Zones[0].CurWorkCH = -1; },
       {QStringLiteral("Zones, row 1, Channel A: \"None\" (this column's word for "
                       "none: no record) is now \"A\"")}},
      {"a kept zone with no channel A while no channel bears \"None\"",
       kChannels,
       [] {
         UseChannel(0, QStringLiteral("A"));
         UseChannel(1, QStringLiteral("B"), 431.0);
         UseZone(0, QStringLiteral("Z"), {0, 1});
       },
       [] { Data().Zones[0].CurWorkCH = -1; },
       {QStringLiteral("Zones, row 1, Channel A: \"None\" is now \"A\"")}},
  };
  cases.push_back({"a group list that a kept channel names freed while a list bears \"None\"",
                   kContacts,
                   [] {
                     // GroupID 2 is the list at index 1, which does not exist when the file is
                     // written; `before` creates it.
                     UseChannel(0, QStringLiteral("A")).GroupID = 2;
                     UseContact(0, QStringLiteral("C"), 5, 1);
                     UseGroupList(0, QStringLiteral("None"), {0});
                   },
                   // The file leaves out D, the one member of "G".
                   [] {
                     // The contact and the group list are made after the export, so the import of
                     // the contacts drops both: the contact is not in the file, and the list loses
                     // its only member. The other list, called "None", stays, so the channel's new
                     // "None" needs the remark.
                     UseContact(1, QStringLiteral("D"), 6, 1);
                     UseGroupList(1, QStringLiteral("G"), {1});
                   },
                   {QStringLiteral("RX Group Lists \"G\": none of its members is left, so it "
                                   "was deleted"),
                    QStringLiteral("Channels, row 1, Receive Group List: \"G\" is now \"None\", "
                                   "this column's word for none: it names no record")}});
  // Brenlow's import window offers no radio ID file.
  if (lists::CsvKinds().Row(kRadioIds)->shownOnImport)
    cases.push_back({"a kept channel with no radio ID while a radio ID bears \"None\"",
                     kRadioIds,
                     [] {
                       // The same pattern as for contacts: the channel has no radio ID before the
                       // import and takes the first one, while the second bears the word.
                       UseChannel(0, QStringLiteral("A")).Own_ID = 0;
                       UseRadioId(0, QStringLiteral("Own"));
                       UseRadioId(1, QStringLiteral("None"));
                     },
                     [] { Data().Channels[0].Own_ID = -1; },
                     {QStringLiteral("Channels, row 1, Radio ID: \"None\" (this column's word "
                                     "for none: no record) is now \"Own\"")}});
  // These cases need a scan list column in the channels, so they are added only where the merge
  // parameters say there is one.
  if (lists::MergeParams().channelScanList) {
    cases.push_back({"a scan list that a kept channel names renamed \"None\"",
                     kScanLists,
                     [] {
                       UseChannel(0, QStringLiteral("A")).ScanList = 255;
                       UseZone(0, QStringLiteral("Z"), {0});
                       model::ScanData& scan = UseScanList(0, QStringLiteral("None"), {0});
                       model::ResetScanSettings(scan.ScanSet);
                       scan.Zone_Index[0] = 0;
                     },
                     [] {
                       // Gives the list its earlier name, zero byte included, and points the
                       // channel at it. The import then renames the list under the channel's
                       // reference.
                       std::memcpy(Data().ScanLists[0].Name, "Scan 1\0", 7);
                       Data().Channels[0].ScanList = 0;
                     },
                     {QStringLiteral("Channels, row 1, Scan List: \"Scan 1\" is now \"None\", this "
                                     "column's word for none: it names no record")}});
    cases.push_back({"a scan list that a kept channel names freed while a list bears \"None\"",
                     kZones,
                     [] {
                       // The channel names the second scan list, whose only member is channel 1.
                       // The zone exported here holds channel 0 alone, which leaves that member
                       // without a zone once the file is imported.
                       UseChannel(0, QStringLiteral("A")).ScanList = 1;
                       UseChannel(1, QStringLiteral("B"), 431.0);
                       UseZone(0, QStringLiteral("Z"), {0});
                       for (const int16_t list : {0, 1}) {
                         model::ScanData& scan = UseScanList(
                             list, list == 0 ? QStringLiteral("None") : QStringLiteral("Scan 1"),
                             {list});
                         model::ResetScanSettings(scan.ScanSet);
                         scan.Zone_Index[0] = 0;
                       }
                     },
                     // The file leaves B, the one member of "Scan 1", in no zone.
                     [] {
                       // Before the import the zone still holds both channels, so the scan list
                       // loses its member through the run and not beforehand.
                       UseZone(0, QStringLiteral("Z"), {0, 1});
                     },
                     {QStringLiteral("Scan Lists \"Scan 1\": none of its members is left, so "
                                     "it was deleted"),
                      QStringLiteral("Channels, row 1, Scan List: \"Scan 1\" is now \"None\", this "
                                     "column's word for none: it names no record")}});
    cases.push_back({"a kept channel with no scan list while a list bears \"None\" (it stays "
                     "without)",
                     kScanLists,
                     [] {
                       // When the file is written the channel names "Scan 1"; `before` takes both
                       // that list and the reference away. The file brings the list back, yet the
                       // channel has to stay without one.
                       UseChannel(0, QStringLiteral("A")).ScanList = 1;
                       UseZone(0, QStringLiteral("Z"), {0});
                       for (const int list : {0, 1}) {
                         model::ScanData& scan = UseScanList(
                             list, list == 0 ? QStringLiteral("None") : QStringLiteral("Scan 1"),
                             {0});
                         model::ResetScanSettings(scan.ScanSet);
                         scan.Zone_Index[0] = 0;
                       }
                     },
                     [] {
                       Data().ScanLists[1].Valid = 0;
                       Data().Channels[0].ScanList = 255;
                     },
                     {}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SetSameName(sameName);
    SettingsNameNoImportedRecord();
    c.setUp();
    const QString path = Write(QStringLiteral("kind%1.csv").arg(c.kind), Export(c.kind));
    // This must come after the export and before the import: earlier it would change the file,
    // later it would hide what the import did.
    c.before();
    ClearMessages();
    EXPECT_EQ(lists::RunListImport(Paths({{c.kind, path}})).end, lists::ListRunEnd::Completed);
    const QString complete = QStringLiteral("Import Complete!");
    EXPECT_EQ(Messages(), QStringList{c.lines.isEmpty() ? complete
                                                        : complete + QStringLiteral("\r\n\r\n") +
                                                              Changes(c.lines)});
  }
}

// Builds lists whose members include records not in use, then imports a file of `kind` that the
// same data gave. The three lists and the priority channel are expected to be cleaned and named
// whichever kind is passed, so callers must choose a kind whose import leads to that same message.
void ListRunTest::ExpectKeptRecordsNotInUseNamed(bool sameName, int kind) {
  ResetWorking();
  SetSameName(sameName);
  SettingsNameNoImportedRecord();
  UseRadioId(0, QStringLiteral("R1"));
  UseChannel(0, QStringLiteral("Chan 1 UHF"), 430.0);
  UseChannel(1, QStringLiteral("Sixteen chars 16"), 431.0);
  // The slot keeps its name and frequency and only Valid is cleared, so the reference is to a
  // record that exists in memory but is not in use.
  UseChannel(2, QStringLiteral("Gone"), 432.0).Valid = 0;
  UseZone(0, QStringLiteral("Z"), {0, 1, 2});
  model::ScanData& scan = UseScanList(0, QStringLiteral("S"), {0, 1, 2});
  model::ResetScanSettings(scan.ScanSet);
  scan.Zone_Index[0] = scan.Zone_Index[1] = scan.Zone_Index[2] = 0;
  // The priority channel is index 2, the unused one, which the message calls row 3.
  scan.ScanSet.Scn_PriorityCH1 = 2 + 2;
  UseContact(0, QStringLiteral("C"), 1, 1);
  UseContact(1, QStringLiteral("Gone"), 2, 1).Valid = 0;
  UseGroupList(0, QStringLiteral("G"), {0, 1});
  const QString path = Write(QStringLiteral("own.csv"), Export(kind));
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(Paths({{kind, path}})).end, lists::ListRunEnd::Completed);
  // The member is given by its row and not by its name, counted from 1: index 2 is row 3 and
  // contact index 1 is row 2.
  const auto member = [](const char* list, const char* name, int32_t row, const char* of) {
    return QStringLiteral("%1 \"%2\": its member at row %3 of %4 was not in use and was left out")
        .arg(QString::fromUtf8(list), QString::fromUtf8(name))
        .arg(row)
        .arg(QString::fromUtf8(of));
  };
  EXPECT_EQ(Messages(),
            QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                        Changes({member("Zones", "Z", 3, "Channels"),
                                 member("Scan Lists", "S", 3, "Channels"),
                                 member("RX Group Lists", "G", 2, "Digital contacts"),
                                 QStringLiteral("Scan Lists, row 1, Priority Channel 1: the record "
                                                "at row 3 of Channels, which is not in use, is "
                                                "now \"None\"")})});
  const model::DataSet& d = Data();
  // The members in use stay in their order, and the reference that pointed at the unused channel
  // ends at 0, for none.
  EXPECT_EQ(Members(d.Zones[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(Members(d.ScanLists[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
  EXPECT_EQ(GroupMembers(d.GroupLists[0]), std::vector<int32_t>({0}));
}

// Zone names are stored as bytes of the program's code page, and not each sequence of bytes is
// valid text there. A name that ends in half a double-byte character changes when it is decoded,
// so settings that were matched by the decoded text could lose their zone. The import must keep
// the bytes and the settings.
void ListRunTest::ExpectZoneSettingsKeptByTheZonesStoredBytes() {
  constexpr int kZones = 2;
  struct Case {
    const char* what;
    QByteArray name;  // zone 2's stored bytes
  };
  const Case cases[] = {
      {"a lead byte last", "Caf\xE9"},
      {"a lead byte before a blank", "Caf\xE9 2"},
      {"a lead byte alone", "\xB0"},
      // A whole double-byte character reads back as it is stored.
      {"a double-byte character", platform::ToAnsi(QString::fromUtf8("区域"))},
  };
  // Both modes are run, as the zones are told apart in a different way in each.
  for (const bool sameName : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (sameName ? ", names need not be unique" : ""));
      ResetWorking();
      SetSameName(sameName);
      SettingsNameNoImportedRecord();
      UseChannel(0, QStringLiteral("A"));
      UseZone(0, QStringLiteral("Z1"), {0});
      model::ZoneData& zone = UseZone(1, QString(), {0});
      // The field is filled with blanks first and the bytes are then copied without a zero byte.
      // The blanks matter: after a lead byte the next blank may be taken as its second half.
      std::memset(zone.ZoneName, ' ', sizeof zone.ZoneName);
      std::memcpy(zone.ZoneName, c.name.constData(), static_cast<size_t>(c.name.size()));
      model::OptionData& o = Data().Header.Option;
      // The settings refer to the second zone in different forms: Work_Zone1 and StartZone1 by its
      // index 1, PriZoneA by the index plus 1. Work_Zone2 refers to the first zone, so a mix-up of
      // the two zones would also be seen.
      o.Work_Zone1 = 1;
      o.Work_Zone2 = 0;
      o.PriZoneA = 1 + 1;
      Data().PowerOn.StartZone1 = 1;
      const QString path = Write(QStringLiteral("zones.csv"), Export(kZones));
      // The list is just long enough for the zones' kind to be its last index.
      QStringList paths(kZones + 1);
      paths[kZones] = path;
      ClearMessages();
      EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
      EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
      // Only the bytes of the name are compared, not the padding behind them.
      EXPECT_EQ(QByteArray(Data().Zones[1].ZoneName, c.name.size()), c.name);
      EXPECT_EQ(o.Work_Zone1, 1);
      EXPECT_EQ(o.Work_Zone2, 0);
      EXPECT_EQ(o.PriZoneA, 2);
      EXPECT_EQ(Data().PowerOn.StartZone1, 1);
    }
  }
  // The loop ends with the mode on, so it is switched off again for whatever the test does next.
  SetSameName(false);
}

// In the name-and-frequency mode a channel is identified by both, and a setting's word must not
// have frequencies attached to it. The file gives a channel of the same name at other frequencies,
// so the report channel's reference cannot be found again.
void ListRunTest::ExpectWindowWordsTakeNoFrequencies() {
  constexpr int kChannels = 0;
  ResetWorking();
  SetSameName(true);
  SettingsNameNoImportedRecord();
  // Two analogue channels; the report channels list the digital ones.
  UseChannel(0, QStringLiteral("B"), 440.0);
  UseChannel(1, QStringLiteral("A"), 446.00625);
  // Stored as the index plus 1, so this is channel 1, "A".
  Data().APRS.DigiUpChan2 = 1 + 1;
  const QStringList paths = WriteFiles(
      {{kChannels, {0, 1, 2, 3}, {{"1", "B", "440", "440"}, {"2", "A", "440.5", "443.5"}}}});
  ClearMessages();
  EXPECT_EQ(lists::RunListImport(paths).end, lists::ListRunEnd::Completed);
  // The report channel's window shows "Current channel" before and after: no
  // line. Brenlow's channel file makes both channels digital: its alarm
  // windows name that, by the channels' names alone.
  ASSERT_EQ(Messages().size(), 1);
  // The size was asserted just before, so reading the first message is in range.
  EXPECT_EQ(Messages()[0],
            WithLines(QStringLiteral("Import Complete!"), DigitalTemplateAlarmLines("B")));
  // A word with frequencies would continue with an opening bracket after "Current channel"; this
  // looks for exactly that.
  EXPECT_FALSE(Messages()[0].contains(QStringLiteral("Current channel (")));
  // The report channel found no channel of its name and frequencies: the
  // current channel, which its window shows.
  EXPECT_EQ(Data().APRS.DigiUpChan2, 0);
}

namespace {

// The paths of an import run of one file, of the current kind table.
QStringList PathsOfOne(int kind, const QString& path) {
  // Makes one entry for each kind in the table, so the list fits the edition the test runs in;
  // `kind` must be one the table has.
  QStringList paths;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k) paths << QString();
  paths[kind] = path;
  return paths;
}

}  // namespace

// A quoted name that holds line breaks and is far longer than the field must neither end its row
// early nor stop the file. Each of three cases puts such a cell in another row, with another kind
// of line break, and counts the rows that arrived.
void ListRunTest::ExpectLongQuotedDmrIdCellsImportWhole() {
  constexpr int kDmrIds = 15;
  constexpr int kRows = 40;
  // A name of `chars` characters with `end` after every `every` of them.
  const auto lines = [](qsizetype chars, qsizetype every, const QByteArray& end) {
    // The break goes in before a character whose position is a multiple of `every`, but not before
    // the first. For 12000 characters and a break each 100 that makes 119 breaks; with CR LF the
    // cell is 12238 bytes long.
    QByteArray text;
    for (qsizetype i = 0; i < chars; ++i) {
      if (i > 0 && i % every == 0) text += end;
      text += static_cast<char>('a' + i % 26);
    }
    return text;
  };
  const struct {
    const char* what;
    int row;
    QByteArray cell;
  } cases[] = {
      {"its first row, just over the limit, one LF", 1, lines(10001, 5000, "\n")},
      {"a middle row, a CR LF every 100 characters", kRows / 2, lines(12000, 100, "\r\n")},
      {"its last row, beyond any other list's longest line, CRs alone", kRows,
       lines(40000, 9000, "\r")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    ClearMessages();
    // The file is put together by row, and only the row of the case gets the long cell; the other
    // 39 have short names.
    QByteArray file = Csv({{Header(kDmrIds, 0), Header(kDmrIds, 1), Header(kDmrIds, 3)}});
    for (int r = 1; r <= kRows; ++r)
      file += Csv({{QByteArray::number(r), QByteArray::number(3100000 + r),
                    r == c.row ? c.cell : "Name " + QByteArray::number(r)}});
    const QString path = Write(QStringLiteral("ids.csv"), file);
    const lists::ListRunResult result = lists::RunListImport(PathsOfOne(kDmrIds, path));
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_EQ(result.failedFiles, QStringList());
    int imported = 0;
    for (int r = 1; r <= kRows; ++r) {
      const model::ContactData& id = Data().RX_Contacts[static_cast<size_t>(r - 1)];
      // The code is compared with the row's own number, so a row that was split in two and pushed
      // the following ones down would lower the count.
      imported += id.Valid > 0 && id.Code == 3100000 + r ? 1 : 0;
    }
    EXPECT_EQ(imported, kRows);
    ASSERT_EQ(Messages().size(), 1);
    // Only the beginning is compared, because the message may go on to name the shortened cell. On
    // a failure the first 300 characters are printed, so that a cell of thousands does not fill
    // the log.
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Import Complete!")))
        << Messages()[0].left(300).toStdString();
  }
}

// A list set may give two files of one kind. The first file read for a kind replaces the list;
// here the second is refused for its header, and that refusal must not undo or empty what the
// first one brought.
void ListRunTest::ExpectARefusedLaterFileClearsNothing() {
  constexpr int kChannels = 0;
  constexpr int16_t kName = 1, kRx = 2;
  const struct {
    const char* what;
    QByteArray later;
    QString why;  // the refusal box's line
  } cases[] = {
      {"its header names no column", Csv({{"Nothing", "Here"}, {"2", "Later"}}),
       QStringLiteral("The header cell \"Nothing\" names no column of this list in the "
                      "program's current language.")},
      {"its header has no name column", File(kChannels, {0, kRx}, {{"2", "440"}}),
       QStringLiteral("The header has no \"%1\" column, which every row of this list needs.")
           .arg(lists::CellText(Header(kChannels, kName)))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    SettingsNameNoImportedRecord();
    // Three channels before the run and two in the first file, so a replaced list can be told from
    // an untouched one by the third.
    UseChannel(0, QStringLiteral("A"), 430.0);
    UseChannel(1, QStringLiteral("B"), 430.0);
    UseChannel(2, QStringLiteral("C"), 430.0);
    const QString first =
        Write(QStringLiteral("Channels1.CSV"),
              File(kChannels, {0, kName, kRx}, {{"1", "A", "430"}, {"2", "Renamed", "430"}}));
    const QString later = Write(QStringLiteral("Channels2.CSV"), c.later);
    // The set's first line is the number of entries, and each further line is a kind and a file
    // name. Both entries are of kind 0, and their order is the order of reading.
    const QString set =
        Write(QStringLiteral("set.LST"), "2\r\n0,\"Channels1.CSV\"\r\n0,\"Channels2.CSV\"\r\n");
    ClearMessages();
    const lists::ListRunResult result = lists::RunListSetImport(set);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_EQ(result.failedFiles, QStringList{later});
    // The refusal box comes first, with the reason on its own line. The closing message then names
    // the refused file as failed and the earlier one as imported whole.
    EXPECT_EQ(
        Messages(),
        QStringList({lists::ListFileMessage(lists::kImportFromFileError, kChannels, later) +
                         QStringLiteral("\r\n") + c.why,
                     WithLines(FailedImport({later}, {first}), DigitalTemplateAlarmLines("A"))}));
    EXPECT_EQ(LiveName(kChannels, 0), QStringLiteral("A"));
    EXPECT_EQ(LiveName(kChannels, 1), QStringLiteral("Renamed"));
    EXPECT_EQ(LiveName(kChannels, 2), QString()) << "the earlier file replaced the list";
  }
}

// Takes files whose reading stops before the first row is complete and checks two runs. Alone,
// such a file must leave the data byte for byte as they were; after a good file of the same kind,
// the run must leave the same data and the same lines as the good file alone. Callers can add
// cases of their own.
void ListRunTest::ExpectAFileThatReadsNoRowChangesNothing(std::span<const NoRowFile> more) {
  constexpr int kChannels = 0, kZones = 2, kContacts = 5, kGroupLists = 8, kDmrIds = 15;
  constexpr int16_t kTwoToneDecode = 33;
  const QString quote = QStringLiteral(
      "a quote opens a cell and is never closed, so the rest of the file would read as one cell");
  // The upper bound is the number of rows the list has; for channels that is 4002, as the two VFO
  // rows count.
  const auto rowZero = [](int rows) {
    return QStringLiteral("row 0: the row number names no row of this list, which has rows 1 to ") +
           QString::number(rows);
  };
  // These are the good files, one for each kind. Each differs from the data that setUp makes, and
  // some leave row numbers out, so their effect can be told from both the old data and an emptied
  // list.
  const QByteArray channels =
      File(kChannels, {0, 1, 2}, {{"1", "A", "440"}, {"2", "B", "441"}, {"4", "D", "443"}});
  const QByteArray zones = File(kZones, {0, 1, 2}, {{"1", "Z1", "A|C"}, {"2", "Z3", "B"}});
  const QByteArray contacts =
      File(kContacts, {0, 1, 3}, {{"1", "100", "Team"}, {"3", "300", "Bob"}});
  const QByteArray groupLists =
      File(kGroupLists, {0, 1, 2}, {{"1", "G1", "Team"}, {"2", "G2", ""}});
  const QByteArray dmrIds =
      File(kDmrIds, {0, 1, 3}, {{"1", "3100001", "One"}, {"2", "3100002", "Two"}});
  std::vector<NoRowFile> cases = {
      {"channels, row 0", kChannels,
       File(kChannels, {0, 1, 2}, {{"0", "X", "440"}, {"1", "Y", "441"}}), rowZero(4002), channels},
      {"channels, a quote never closed", kChannels,
       Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 2)}}) +
           "1,\"X,440\r\n2,Y,441\r\n",
       QStringLiteral("row 1: ") + quote, channels},
      {"channels, a 2-tone decode cell that is no number", kChannels,
       File(kChannels, {0, 1, 2, kTwoToneDecode}, {{"1", "X", "440", "x"}, {"2", "Y", "441", "0"}}),
       QStringLiteral("row 1: its %1 cell \"x\" holds no value this column can take")
           .arg(lists::CellText(Header(kChannels, kTwoToneDecode))),
       channels},
      {"channels, a line of 40,000 characters", kChannels,
       File(kChannels, {0, 1, 2}, {{"1", QByteArray(40000, 'X'), "440"}, {"2", "Y", "441"}}),
       QStringLiteral("row 1: the line is longer than 32767 characters"), channels},
      {"contacts, row 0", kContacts, File(kContacts, {0, 1, 3}, {{"0", "500", "X"}}),
       rowZero(10000), contacts},
      {"contacts, a quote never closed", kContacts,
       Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)}}) +
           "1,500,\"X\n2,600,Y\n",
       QStringLiteral("row 1: ") + quote, contacts},
      {"zones, row 0", kZones, File(kZones, {0, 1, 2}, {{"0", "ZX", "A"}, {"1", "ZY", "B"}}),
       rowZero(250), zones},
      {"zones, a quote never closed", kZones,
       Csv({{Header(kZones, 0), Header(kZones, 1), Header(kZones, 2)}}) + "1,ZX,\"A|B\r\n",
       QStringLiteral("row 1: ") + quote, zones},
      {"group lists, row 0", kGroupLists, File(kGroupLists, {0, 1, 2}, {{"0", "GX", "Team"}}),
       rowZero(250), groupLists},
      {"DMR IDs, row 0", kDmrIds, File(kDmrIds, {0, 1, 3}, {{"0", "3100009", "X"}}),
       rowZero(160000), dmrIds},
      {"DMR IDs without a header, a quote never closed in the first line", kDmrIds,
       "3100009,CALL,\"Name,City,State,Country,Remarks\r\n3100008,C,N,C,S,C,R\r\n",
       QStringLiteral("line 1: ") + quote, dmrIds},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  // Channels A, B, C in zones and a scan list, contacts, a group list, a DMR ID.
  const auto setUp = [] {
    // Called before each run, so that the runs start alike. The comparisons below cover the whole
    // set, which works only if this builds the same bytes each time.
    ResetWorking();
    SettingsNameNoImportedRecord();
    UseChannel(0, QStringLiteral("A"), 430.0);
    UseChannel(1, QStringLiteral("B"), 431.0);
    UseChannel(2, QStringLiteral("C"), 432.0);
    UseZone(0, QStringLiteral("Z1"), {0, 1});
    UseZone(1, QStringLiteral("Z2"), {2});
    UseScanList(0, QStringLiteral("S1"), {0, 2});
    UseContact(0, QStringLiteral("Team"), 100, 1);
    UseContact(1, QStringLiteral("Ann"), 200, 0);
    UseGroupList(0, QStringLiteral("G1"), {0});
    // The DMR ID is filled in by hand, field by field. It has to be in use, so that a list cleared
    // by mistake shows in the comparison.
    model::ContactData& id = Data().RX_Contacts[0];
    id.Valid = 1;
    id.Code = 3100001;
    platform::SetFixedText(id.Name, QStringLiteral("Dmr"));
  };
  const QString line = QStringLiteral("\r\n");
  for (const NoRowFile& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Write(QStringLiteral("stops.csv"), c.file);
    // The expected box and the closing line carry the same reason: the box on a line of its own,
    // the closing message behind the path.
    const QString box = lists::ListFileMessage(lists::kImportFromFileErrorr, c.kind, path) + line +
                        QStringLiteral("Reading stopped at ") + c.stop;
    const QString failed = path + QStringLiteral(", ") + c.stop;
    // Alone: nothing changes.
    setUp();
    const testsupport::DataSetPtr before = testsupport::CopyOfSet(Data());
    ClearMessages();
    QStringList paths(lists::CsvKinds().Count());
    paths[c.kind] = path;
    // The file is listed as failed, yet the run itself counts as completed.
    const lists::ListRunResult alone = lists::RunListImport(paths);
    EXPECT_EQ(alone.end, lists::ListRunEnd::Completed);
    EXPECT_EQ(alone.failedFiles, QStringList{path});
    EXPECT_EQ(Messages(), (QStringList{box, FailedImport({failed})}));
    // Compares the whole structure in memory, so a change in a list of another kind would be found
    // as well.
    EXPECT_EQ(std::memcmp(&Data(), before.get(), sizeof(model::DataSet)), 0)
        << "the run changed the data";

    // After a file of its kind read whole: the run ends as that file alone.
    const QString whole = Write(QStringLiteral("whole.csv"), c.whole);
    const QString kind = QString::number(c.kind);
    setUp();
    ClearMessages();
    // The good file is first imported by itself through a list set, the same way as in the later
    // run, so that the two results can be compared directly.
    ASSERT_EQ(lists::RunListSetImport(Write(QStringLiteral("whole.LST"),
                                            ("1\r\n" + kind + ",\"whole.csv\"\r\n").toLatin1()))
                  .end,
              lists::ListRunEnd::Completed);
    const testsupport::DataSetPtr wholeAlone = testsupport::CopyOfSet(Data());
    ASSERT_EQ(Messages().size(), 1);
    const QString complete = QStringLiteral("Import Complete!");
    ASSERT_TRUE(Messages()[0].startsWith(complete));
    // Keeps what follows the ending. The later run ends with another heading, but the lines about
    // changes have to be the same.
    const QString wholeLines = Messages()[0].mid(complete.size());
    // If the good file changed nothing, equal data later on would prove nothing, so this is
    // checked too.
    EXPECT_NE(std::memcmp(&Data(), before.get(), sizeof(model::DataSet)), 0)
        << "the file read whole changes the data";

    // Goes back to the starting data, since the good file has just been imported into them.
    setUp();
    ClearMessages();
    // The good file stands first and the one that stops second, so the second has something to
    // spoil.
    const QString set =
        Write(QStringLiteral("set.LST"),
              ("2\r\n" + kind + ",\"whole.csv\"\r\n" + kind + ",\"stops.csv\"\r\n").toLatin1());
    const lists::ListRunResult after = lists::RunListSetImport(set);
    EXPECT_EQ(after.end, lists::ListRunEnd::Completed);
    // The box for the second file, then a closing message that names it as failed and the first as
    // imported whole, followed by the first file's own change lines.
    EXPECT_EQ(Messages(), (QStringList{box, FailedImport({failed}, {whole}) + wholeLines}));
    EXPECT_EQ(std::memcmp(&Data(), wholeAlone.get(), sizeof(model::DataSet)), 0)
        << "the data differ from the earlier file's alone";
  }
}

// These lists read two columns, the row number and the text. An empty header cell pushes the
// text's caption out of reach, and the refusal has to explain both facts: which header cell is
// empty, and that the caption stands in a column that is not read.
void ListRunTest::ExpectAnEmptyHeaderCellBeforeTheTextNamed(std::initializer_list<int> kinds) {
  for (const int kind : kinds) {
    const QByteArray text = Header(kind, 1);
    const auto empty = [](int column) {
      return QStringLiteral(
                 "The header cell of column %1 is empty and names no column of this "
                 "list.")
          .arg(column);
    };
    // The caption is given by the file's own header text, converted from the file's bytes to the
    // text a message shows.
    const QString beyond = QStringLiteral(
                               "This list reads only the first 2 columns of a file: \"%1\" in "
                               "column 3 is not read.")
                               .arg(lists::CellText(text));
    // The first two cases have three columns, so the line about the unread column 3 is expected
    // besides the one about the empty cell. The last has two columns and gets the empty cell's
    // line alone.
    const struct {
      const char* what;
      std::vector<QByteArray> header;
      std::vector<QByteArray> row;
      QStringList why;
    } cases[] = {
        {"the text's caption after the empty cell",
         {Header(kind, 0), "", text},
         {"1", "x", "123"},
         {empty(2), beyond}},
        {"the empty cell first",
         {"", Header(kind, 0), text},
         {"x", "1", "123"},
         {empty(1), beyond}},
        {"no caption after the empty cell", {Header(kind, 0), ""}, {"1", "123"}, {empty(2)}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(kind) + ": " + c.what);
      ResetWorking();
      // Taken after the reset and before the run, so the last check covers the whole set.
      const QByteArray before = WorkingBytes();
      ClearMessages();
      QByteArray bytes = Csv({c.header});
      bytes += Csv({c.row});
      const QString path = Write(QStringLiteral("two.csv"), bytes);
      const lists::ListRunResult result = lists::RunListImport(PathsOfOne(kind, path));
      EXPECT_EQ(result.failedFiles, QStringList{path});
      EXPECT_EQ(Messages(),
                QStringList({lists::ListFileMessage(lists::kImportFromFileError, kind, path) +
                                 QStringLiteral("\r\n") + c.why.join(QStringLiteral("\r\n")),
                             FailedImport({path})}));
      // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both copies of the whole data set
      // when they differ.
      EXPECT_TRUE(WorkingBytes() == before) << "the list stays as it was";
    }
  }
}

}  // namespace liststest
