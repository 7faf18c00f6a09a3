/*
 * Builds list files as CSV bytes, writes them to a temporary folder, lets an import run read them
 * and compares what is staged, merged, reported or exported with what a test expects. Read stages
 * one file in a new run, and the merge waits until ChangeLines asks for its lines; ImportFiles
 * stages several files and merges them at once. The committed_ flag joins both paths, so
 * ChangeLines does not merge the same run twice. The free functions at the end bring a data set to
 * values that can be compared after an export and import.
 */
#include "channel_list_files.h"

#include <algorithm>

#include "image/image_limits.h"
#include "lists/csv/csv_cells.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_comparison.h"
#include "lists/import/import_message.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/progress.h"
#include "model/text_helpers.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "support/test_env.h"

namespace liststest {

namespace {

// A tone the file carries: a type of 0 to 2, a list entry or the user tone for
// CTCSS, a code of ten bits for DCS.
void CarriableTone(int16_t& type, int16_t& ctcss, int16_t& dcs) {
  // The type is reduced first because the next two lines choose by the reduced value: a type of 4
  // becomes 1, so the channel keeps a CTCSS index and its DCS code is cleared.
  type = static_cast<int16_t>(type % 3);
  // The remainder is taken by the count plus one, so the index just past the last list entry
  // survives; it stands for the user tone.
  ctcss = type == 1 ? static_cast<int16_t>(ctcss % (model::kCtcssToneCount + 1)) : int16_t{0};
  dcs = type == 2 ? static_cast<int16_t>(dcs & 1023) : int16_t{0};
}

// The progress counts one stage per file, as an import run announces it.
void StartProgress(std::initializer_list<int> kinds) {
  model::Progress().ResetProgress();
  for (const int kind : kinds) model::Progress().AddProgressStage(lists::GetCsvListCapacity(kind));
}

}  // namespace

void ChannelListFileTest::SetUp() {
  ImportMergeTest::SetUp();
  // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
  // folder.
  ASSERT_TRUE(dir_.isValid());
}

QByteArray ChannelListFileTest::Text(int id) { return platform::ToAnsi(model::LangText(id)); }

// Finds a header cell by writing the kind's whole header line and asking its reader which column
// each cell names, so tests hold column ids and not texts that change with the language.
QByteArray ChannelListFileTest::Header(int kind, int16_t columnId) {
  // Every header the kind writes in the name-uniqueness mode, named by the
  // kind's own reader.
  const int16_t saved = model::ListOpts().SameName;
  // SameName is a shared option and PrepareTexts works from it, so the texts are prepared again
  // after each change: here for the full header, and below once the caller's mode is back.
  model::ListOpts().SameName = 1;
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  row->ops.PrepareTexts(kind);
  QByteArray line;
  {
    lists::CsvLine header(line);
    row->ops.CsvHeaderLine(kind, header);
  }
  model::ListOpts().SameName = saved;
  row->ops.PrepareTexts(kind);
  // Splitting at each comma relies on header texts that contain none. The cell still has its
  // quotes, and mid drops one byte at either end.
  for (QByteArray cell : line.split(',')) {
    cell = cell.mid(1, cell.size() - 2);
    if (row->ops.GetHeaderColumnId(kind, cell) == columnId) return cell;
  }
  // A fatal assertion cannot be used in a function that returns a value, so the test is marked
  // failed and goes on with an empty cell.
  ADD_FAILURE() << "kind " << kind << " has no column " << columnId;
  return {};
}

QByteArray ChannelListFileTest::Csv(std::initializer_list<std::vector<QByteArray>> lines) {
  QByteArray out;
  for (const std::vector<QByteArray>& cells : lines) {
    // Each line gets its own CsvLine over the same buffer, so the cells are appended directly to
    // the bytes of the lines before.
    lists::CsvLine line(out);
    for (const QByteArray& cell : cells) line.AddBytes(cell);
    out += "\r\n";
  }
  return out;
}

// The order of the column ids sets the order of the cells. Rows are written as given, with no
// check of their length against the header.
QByteArray ChannelListFileTest::File(int kind, const std::vector<int16_t>& columns,
                                     std::initializer_list<std::vector<QByteArray>> rows) {
  std::vector<QByteArray> header;
  for (const int16_t id : columns) header.push_back(Header(kind, id));
  QByteArray out = Csv({header});
  for (const std::vector<QByteArray>& row : rows) out += Csv({row});
  return out;
}

// The name depends on the kind alone, so within a test an export and a later read of the same kind
// use one path, and the later write replaces the earlier file.
QString ChannelListFileTest::PathOf(int kind) const {
  return dir_.filePath(QStringLiteral("kind%1.csv").arg(kind));
}

QString ChannelListFileTest::ReadFailure(int kind) const {
  return lists::ListFileMessage(lists::kImportFromFileErrorr, kind, PathOf(kind));
}

QString ChannelListFileTest::RowFailure(int kind, int32_t row, int16_t column,
                                        const QByteArray& given) const {
  // A row-number cell that names no row, or a cell its column cannot take.
  const QString why = column == 0
                          ? model::LangText(98937).arg(lists::GetCsvListCapacity(kind))
                          : model::LangText(98939).arg(lists::CellText(Header(kind, column)),
                                                       lists::CellText(given));
  // Both texts go into a single arg call, so a percent sign followed by a digit in the given cell
  // is not taken for another place to fill.
  return ReadFailure(kind) + QStringLiteral("\r\n") +
         model::LangText(98932).arg(model::LangText(98930).arg(row), why);
}

void ChannelListFileTest::CommitFilesAndCompare() {
  Run().Commit();
  committed_ = true;
}

// Asking for the lines merges the staged rows into the working set if that has not happened yet.
// Later calls list the same run again without another merge.
QStringList ChannelListFileTest::ChangeLines() {
  if (!committed_) CommitFilesAndCompare();
  QStringList lines;
  for (const lists::ImportChange& change : Run().changes.Shown())
    lines << lists::ChangeLine(change);
  return lines;
}

QString ChannelListFileTest::ChangeOf(int kind, int32_t row, int16_t column,
                                      const QByteArray& given, const QString& stored) const {
  return ChangeIn(PathOf(kind), kind, row, column, given, stored);
}

QString ChannelListFileTest::LeftOutOf(int kind, int32_t row, int16_t column,
                                       const QByteArray& given) const {
  return LeftOutIn(PathOf(kind), kind, row, column, given);
}

// Formats the expected line with the same function ChangeLines uses, so a comparison tests the
// place and the values, not the wording.
QString ChannelListFileTest::ChangeIn(const QString& file, int kind, int32_t row, int16_t column,
                                      const QByteArray& given, const QString& stored) {
  const lists::CellPlace place{file, row, lists::CellText(Header(kind, column))};
  return lists::ChangeLine({place, lists::CellText(given), stored, lists::ImportChange::Changed});
}

QString ChannelListFileTest::LeftOutIn(const QString& file, int kind, int32_t row, int16_t column,
                                       const QByteArray& given) {
  const lists::CellPlace place{file, row, lists::CellText(Header(kind, column))};
  return lists::ChangeLine({place, lists::CellText(given), {}, lists::ImportChange::LeftOut});
}

QString ChannelListFileTest::Changes(const QStringList& lines) {
  return model::LangText(98910) + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}

QByteArray ChannelListFileTest::Export(int kind) {
  EXPECT_TRUE(lists::ExportListFile(kind, PathOf(kind)));
  return testsupport::ReadFileBytes(PathOf(kind));
}

// Returns the import's result unchecked, so a test can also expect a refusal. Nothing is merged
// here.
bool ChannelListFileTest::Read(int kind, const QByteArray& bytes) {
  EXPECT_TRUE(testsupport::WriteFileBytes(PathOf(kind), bytes));
  NewRun();
  // Left at true from an earlier run, the flag would make ChangeLines skip the merge of this one.
  committed_ = false;
  StartProgress({kind});
  return Run().ImportListFile(kind, PathOf(kind));
}

void ChannelListFileTest::ImportFiles(std::initializer_list<std::pair<int, QByteArray>> files) {
  NewRun();
  // Every kind is cleared, not just those with a file here, so that rows staged by an earlier Read
  // do not take part in this merge.
  for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) Run().reading.ClearStagingList(kind);
  model::Progress().ResetProgress();
  for (const auto& file : files)
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(file.first));
  // All files are staged in the order given before the one commit below, so the merge sees them
  // together.
  for (const auto& [kind, bytes] : files) {
    EXPECT_TRUE(testsupport::WriteFileBytes(PathOf(kind), bytes));
    EXPECT_TRUE(Run().ImportListFile(kind, PathOf(kind)));
  }
  CommitFilesAndCompare();
}

QList<QByteArray> ChannelListFileTest::ExportedRows(int kind) {
  // The bytes "h\r\na\r\n" split into "h\r", "a\r" and an empty part. Dropping the first, the
  // empty ones and the last byte of the rest leaves "a". A line break inside a cell would split
  // its row.
  QList<QByteArray> lines = Export(kind).split('\n');
  lines.removeFirst();
  lines.removeAll(QByteArray());
  for (QByteArray& line : lines) line.chop(1);  // the CR
  return lines;
}

bool ChannelListFileTest::ReadChannelCell(int16_t column, const QByteArray& cell) {
  return Read(0, File(0, {0, 1, column}, {{"1", "Ch", cell}}));
}

void ChannelListFileTest::ExpectCellEndsTheFile(int kind, int16_t column, const QByteArray& cell,
                                                const QByteArray& other) {
  SCOPED_TRACE(testing::Message() << "kind " << kind << " column " << column << " cell "
                                  << cell.left(40).constData());
  // The messages are compared as a whole list below, so those of earlier cases must go first.
  ClearMessages();
  // ImportListFile still returns true when it stops at row 2; the stop shows only in the message
  // and in the rows left unstaged.
  EXPECT_TRUE(Read(kind, File(kind, {0, 1, column},
                              {{"1", "One", other}, {"2", "Two", cell}, {"3", "Three", other}})));
  EXPECT_EQ(Messages(), QStringList{RowFailure(kind, 2, column, cell)});
  // This call also commits the run, so the Valid words below are read from the staging lists after
  // the merge.
  EXPECT_EQ(ChangeLines(), QStringList{});
  EXPECT_EQ(StagedValid(kind, 1), 1);
  EXPECT_EQ(StagedValid(kind, 2), 0);
  EXPECT_EQ(StagedValid(kind, 3), 0);
}

void ChannelListFileTest::ExpectCellNamed(int kind, int16_t column, const QByteArray& cell,
                                          const QByteArray& other, const QString& stored) {
  SCOPED_TRACE(testing::Message() << "kind " << kind << " column " << column << " cell "
                                  << cell.left(40).constData());
  ClearMessages();
  EXPECT_TRUE(Read(kind, File(kind, {0, 1, column},
                              {{"1", "One", other}, {"2", "Two", cell}, {"3", "Three", other}})));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  // Exactly one line is expected, so `other` must be a value that is stored unchanged; otherwise
  // rows 1 and 3 would add lines of their own.
  EXPECT_EQ(ChangeLines(), QStringList{ChangeOf(kind, 2, column, cell, stored)});
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(StagedValid(kind, row), 1) << row;
}

std::vector<ChannelListFileTest::NamedCellCase>
ChannelListFileTest::ChannelNumbersBeyondTheirField() {
  const model::CHData& tpl = model::ChannelTemplate();
  const auto number = [](int64_t value) { return QString::number(value); };
  // The user tone is kept in tenths. A tone cell whose number does not fit is expected to show the
  // template's user tone, in the tone columns 7 and 8 as well as in column 31.
  const QString userTone = lists::CellText(lists::NumberText::Tenths(tpl.Define_CTCSS).View());
  // The cells lie outside a signed 16-bit field, some by just one: 3276.8 is 32768 tenths, and
  // -3276.9 is -32769. In column 14 the cell shows the stored value plus one, so -32768 would have
  // to be stored as -32769.
  return {
      {18, "40000", number(tpl.CC)},
      {18, "-32769", number(tpl.CC)},
      {27, "32768", tpl.EMG_Key != 0 ? number(tpl.EMG_Key) : model::LangText(20050)},
      {14, "-32768", number(tpl.DTMFCode + 1)},
      {15, "70000", number(tpl.RPGRCODE_2T + 1)},
      {31, "3276.8", userTone},
      {7, "5000", userTone},
      {8, "-3276.9", userTone},
      // No decode entry is in use: the rows around it name none.
      {33, "1e9", number(tpl.R2ToneDecGroup), "0"},
  };
}

int16_t ChannelListFileTest::StagedValid(int kind, int row) {
  switch (kind) {
    case 0:
      return StagedChannel(row).Valid;
    case 2:
      return StagedZone(row).Valid;
    case 3:
      return StagedScan(row).Valid;
    // Any kind not named above is looked up among the RX group lists, so a kind staged elsewhere
    // needs its own case.
    default:
      return StagedGroup(row).Valid;
  }
}

// A part of "Ch" and a count of 3 give "Ch0|Ch1|Ch2"; a count of 0 gives an empty cell.
QByteArray ChannelListFileTest::Repeated(const char* part, int count) {
  QByteArrayList parts;
  for (int i = 0; i < count; ++i) parts << QByteArray(part) + QByteArray::number(i);
  return parts.join('|');
}

// Wraps a member pointer as a getter and ignores the reference names. A case that checks a
// reference supplies its own function instead.
ChannelListFileTest::ChannelField ChannelListFileTest::FieldOf(int16_t model::CHData::*field) {
  return [field](const model::CHData& ch, const lists::ChannelRefNames&) { return ch.*field; };
}

// The byte widens without a sign, so 200 is compared as 200 and not as -56.
ChannelListFileTest::ChannelField ChannelListFileTest::FieldOf(uint8_t model::CHData::*field) {
  return [field](const model::CHData& ch, const lists::ChannelRefNames&) { return ch.*field; };
}

void ChannelListFileTest::ExpectChannelCells(std::span<const ChannelCellCase> cases) {
  for (const ChannelCellCase& c : cases) {
    // A failed read ends the helper, as the checks after it would look at a record this cell did
    // not produce. It does not end the calling test.
    ASSERT_TRUE(ReadChannelCell(c.column, c.cell)) << c.column << " " << c.cell.constData();
    EXPECT_EQ(c.field(StagedChannel(1), StagedRefs(1)), c.expected)
        << "column " << c.column << " cell " << c.cell.constData();
  }
}

void ChannelListFileTest::ExpectToneCells(std::span<const ToneCellCase> cases) {
  // Each cell runs through both columns, since decode and encode tones have separate type, CTCSS
  // and DCS fields.
  for (const int16_t column : {7, 8}) {
    for (const ToneCellCase& c : cases) {
      ASSERT_TRUE(ReadChannelCell(column, c.cell)) << c.cell;
      const model::CHData& ch = StagedChannel(1);
      const bool decode = column == 7;
      EXPECT_EQ(decode ? ch.Dec_Type : ch.Enc_Type, c.type) << c.cell;
      EXPECT_EQ(decode ? ch.Dec_CTCSS : ch.Enc_CTCSS, c.ctcss) << c.cell;
      EXPECT_EQ(decode ? ch.Dec_DCS : ch.Enc_DCS, c.dcs) << c.cell;
      // Both columns share this one user tone field, so it is checked whichever column was read.
      EXPECT_EQ(ch.Define_CTCSS, c.userTone) << c.cell;
    }
  }
}

void ChannelListFileTest::ExpectTxCells(std::span<const TxCellCase> cases) {
  for (const TxCellCase& c : cases) {
    // The row number and name come first in both vectors, so the case's columns and cells must
    // match each other in order and count.
    std::vector<int16_t> columns = {0, 1};
    columns.insert(columns.end(), c.columns.begin(), c.columns.end());
    std::vector<QByteArray> row = {"1", "Ch"};
    row.insert(row.end(), c.cells.begin(), c.cells.end());
    ASSERT_TRUE(Read(0, File(0, columns, {row}))) << c.what;
    EXPECT_EQ(StagedChannel(1).Dup, c.dup) << c.what;
    // Frequencies are binary fractions, so an offset worked out from them may differ from the
    // decimal in its last digits.
    EXPECT_NEAR(StagedChannel(1).Offset_Fre, c.offset, 1e-9) << c.what;
  }
}

void ChannelListFileTest::RoundTripAlignedMembers(
    bool sameName, const std::function<void(model::CHData&)>& adapt) {
  ResetWorking();
  SetSameName(sameName);
  const struct {
    double rx;
    int16_t slot, cc;
  } channels[] = {{438.5, 0, 0},    {438.6, 1, 15}, {438.7, -1, -1},
                  {438.8, 102, 15}, {438.9, 0, -1}, {0, 1, 1}};
  // Channels 0-4 share one name in the name-uniqueness mode; RX, slot and
  // colour code tell them apart. Channel 5 has no RX, channel 6 a blank name.
  for (int i = 0; i < 6; ++i) {
    const auto& c = channels[i];
    const QString name = i == 5     ? QStringLiteral("Zero RX")
                         : sameName ? QStringLiteral("Chan 1 UHF")
                                    : QStringLiteral("Chan %1").arg(i);
    model::CHData& ch = UseChannel(i, name, c.rx, c.rx, c.slot, c.cc);
    if (adapt) adapt(ch);
  }
  model::CHData& blank = UseChannel(6, "  ", 145.0);
  if (adapt) adapt(blank);
  // The members are out of numeric order, so a result sorted by channel would fail.
  model::ZoneData& zone = UseZone(3, "Z", {6, 5, 2, 3, 0, 1, 4});
  // CurWorkCH and CurWorkCH_Sub hold channel indexes, not positions in the zone. When channel 6
  // drops out, channel 3 moves from position 3 to 2, yet the value must stay 3.
  zone.CurWorkCH = 3;
  zone.CurWorkCH_Sub = 2;
  model::ScanData& scan = UseScanList(1, "S", {6, 2, 3});
  scan.ScanSet.Scn_PriorityCh = 3;
  // These two fields hold the channel index plus 2, so channel 3 is stored as 5 and channel 2 as
  // 4.
  scan.ScanSet.Scn_PriorityCH1 = 3 + 2;
  scan.ScanSet.Scn_PriorityCH2 = 2 + 2;
  const QByteArray zones = Export(2);
  const QByteArray scans = Export(3);

  // Both lists are overwritten after the export, so the checks below can pass only if the import
  // restores them. The channels stay as they are, because the files name members that must be
  // found among them.
  model::ZoneData& changed = UseZone(3, "Other", {1});
  changed.CurWorkCH = changed.CurWorkCH_Sub = 1;
  UseScanList(1, "Other", {1}).ScanSet.Scn_PriorityCH1 = 0;
  ImportFiles({{2, zones}, {3, scans}});

  // The blank name drops out alone.
  EXPECT_EQ(Members(Data().Zones[3]), (std::vector<int16_t>{5, 2, 3, 0, 1, 4}));
  EXPECT_EQ(Data().Zones[3].CurWorkCH, 3);
  EXPECT_EQ(Data().Zones[3].CurWorkCH_Sub, 2);
  EXPECT_EQ(Members(Data().ScanLists[1]), (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(Data().ScanLists[1].ScanSet.Scn_PriorityCH1, 3 + 2);
  EXPECT_EQ(Data().ScanLists[1].ScanSet.Scn_PriorityCH2, 2 + 2);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
}

void ReplaceChannelLists(model::DataSet& set, const model::DataSet& other) {
  const model::FileHeader& h = set.Header;
  // The settings count from different bases. These two are used as indexes as they stand, while
  // the APRS channels and PriZoneA and PriZoneB count from 1 and are lowered by one. A value of 0
  // there becomes -1, which matches no index.
  std::vector<int> channels = {h.Alert.AnaChan, h.Alert.DigiChan};
  for (int16_t* reported : model::AprsReportChannels(set.APRS)) channels.push_back(*reported - 1);
  const std::vector<int> zones = {h.Option.Work_Zone1,    h.Option.Work_Zone2,
                                  h.Option.PriZoneA - 1,  h.Option.PriZoneB - 1,
                                  set.PowerOn.StartZone1, set.PowerOn.StartZone2};
  const auto kept = [](const std::vector<int>& named, size_t i) {
    return std::find(named.begin(), named.end(), static_cast<int>(i)) != named.end();
  };
  // The loop runs over the size of `set`, so `other` must hold at least as many records.
  for (size_t i = 0; i < set.Channels.size(); ++i)
    if (!kept(channels, i)) set.Channels[i] = other.Channels[i];
  for (size_t i = 0; i < set.Zones.size(); ++i)
    if (!kept(zones, i)) set.Zones[i] = other.Zones[i];
  set.ScanLists = other.ScanLists;
}

void MakeChannelListsCarriable(model::DataSet& set) {
  for (model::CHData& ch : set.Channels) {
    if (ch.Valid <= 0) continue;
    // Frequencies within the bands, as the channel editor keeps them: a
    // receive frequency outside them moves into UHF, a transmit frequency
    // outside them is the receive frequency.
    if (model::OutOfBandFreq(ch.RX_Fre, 0, true)) {
      // Works in units of a hundred thousandth and wraps into 400 up to just under 480: 500.0 is
      // 50000000 units, the remainder by 8000000 is 2000000, and the result is 420.0.
      const int64_t units = platform::RoundHalfEven(ch.RX_Fre * 100000);
      ch.RX_Fre = static_cast<double>(40000000 + units % 8000000) / 100000;
    }
    // Must follow the receive step, since the transmit frequency is worked out from the receive
    // frequency that may just have moved.
    const double tx = model::TxFreByOffset(ch.RX_Fre, ch.Dup, ch.Offset_Fre).toDouble();
    if ((ch.Dup != 1 && ch.Dup != 2) || ch.Offset_Fre <= 0 || model::OutOfBandFreq(tx, 0, false)) {
      // Direction and offset are cleared together; one without the other would not come back from
      // a file the same.
      ch.Dup = 0;
      ch.Offset_Fre = 0;
    }
    ch.Type &= 3;
    ch.Power &= 3;
    ch.WN &= 1;
    // The lock has four choices when the low bit of Type is set and three otherwise, so Type must
    // be masked first. A lock of 3 stays 3 for type 1 and becomes 0 for type 0.
    ch.RepLock = static_cast<int16_t>((ch.Type & 1) ? ch.RepLock & 3 : ch.RepLock % 3);
    ch.SQLCON %= 5;
    ch.RPGA &= 3;
    ch.Ptt_ID &= 3;
    ch.Slot &= 1;
    // Only the lowest bit counts, so a switch holding 2 becomes 0, not 1.
    for (int16_t* on : {&ch.OVIE, &ch.Invert, &ch.TDMA, &ch.TRUNK, &ch.OacsuSet, &ch.TalkAround,
                        &ch.Alone, &ch.EMG_Kind})
      *on &= 1;
    for (uint8_t* on : {&ch.link_measure, &ch.simplex, &ch.DigiAprsUpDate}) *on &= 1;
    ch.DigiAprsUpNum &= 7;
    CarriableTone(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS);
    CarriableTone(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS);
    // A user tone with the text of a list entry would be read back as that entry. It rises by a
    // tenth until its text is not in the list: if 67.0 is an entry, 670 becomes 671.
    while (
        model::CtcssToneTexts().contains(platform::FormatNumber(ch.Define_CTCSS / 10.0, u"#0.0")))
      ++ch.Define_CTCSS;
  }
  for (model::ScanData& scan : set.ScanLists) {
    model::ScanSetData& s = scan.ScanSet;
    s.Scn_Mode &= 1;
    s.Scn_PriorityCh &= 3;
    s.Scn_RevertCh &= 7;
    // Times the scan-list editor offers: look-back 0.5 to 5.0 s, the others
    // 0.1 to 5.0 s.
    s.Scn_LookBackTimeA = static_cast<uint8_t>(5 + s.Scn_LookBackTimeA % 46);
    // The remainder by 46 plus 5 gives 5 to 50 tenths. Values already in range move too, 5
    // becoming 10, so a second call on the same set changes the times again.
    s.Scn_LookBackTimeB = static_cast<uint8_t>(5 + s.Scn_LookBackTimeB % 46);
    s.Scn_DropoutDelay = static_cast<uint8_t>(1 + s.Scn_DropoutDelay % 50);
    s.Scn_DwellTime = static_cast<uint8_t>(1 + s.Scn_DwellTime % 50);
  }
  // And as the radio takes them, as an import leaves them: the members of
  // zones and scan lists memory channels.
  static constexpr model::RecordPart kLists[] = {model::kPartChannels, model::kPartZones,
                                                 model::kPartScanLists};
  // Runs last, so the limits apply to the values settled above, and it is asked to treat only the
  // channels, zones and scan lists.
  image::FitImageLimitsOf(set, kLists, nullptr);
}

// Meant for the expected side of a comparison: it overwrites what the files cannot carry with what
// an import leaves there, so that the remaining fields can be compared in full.
void TakeUncarriedFields(model::DataSet& set, ChannelScanLists scanLists) {
  const model::CHData& tpl = model::ChannelTemplate();
  for (size_t i = 0; i < set.Channels.size(); ++i) {
    model::CHData& ch = set.Channels[i];
    if (ch.Valid <= 0) {
      // The template is copied first because it would overwrite the ID and the Valid word set
      // after it. The ID counts from 1, so index 0 gets 1.
      ch = tpl;
      ch.ID = static_cast<int16_t>(i + 1);
      ch.Valid = 0;
    }
    ch.BS_Mode = tpl.BS_Mode;
    ch.Spare1 = tpl.Spare1;
    // These two become -1 in used and unused channels alike, whatever the template holds.
    ch.PendingContact = -1;
    ch.Spare2 = -1;
    // Each edition's file carries only its own form of scan lists, so the fields of the other form
    // take the template's values.
    if (scanLists == ChannelScanLists::Single) {
      ch.DtmfOwnId = tpl.DtmfOwnId;
      ch.R5toneOwnId = tpl.R5toneOwnId;
      ch.ChannelScanListSet = tpl.ChannelScanListSet;
    } else {
      ch.ScanList = tpl.ScanList;
    }
    std::copy(std::begin(tpl.Reserve), std::end(tpl.Reserve), std::begin(ch.Reserve));
  }
  for (size_t i = 0; i < set.Zones.size(); ++i) {
    model::ZoneData& zone = set.Zones[i];
    if (zone.Valid <= 0) {
      zone = {};
      zone.ID = static_cast<int16_t>(i + 1);
      // An empty zone is not all zero: its CurWorkCH_Sub is 1.
      zone.CurWorkCH_Sub = 1;
    }
    std::fill(std::begin(zone.Spare), std::end(zone.Spare), 0);
    std::fill(std::begin(zone.Reserve1), std::end(zone.Reserve1), 0);
    std::fill(std::begin(zone.Reserve2), std::end(zone.Reserve2), 0);
  }
  for (size_t i = 0; i < set.ScanLists.size(); ++i) {
    model::ScanData& scan = set.ScanLists[i];
    if (scan.Valid <= 0) {
      scan = {};
      scan.ID = static_cast<int16_t>(i + 1);
    }
    // Only the first element of NameEnd is reset, while Reserve is zeroed throughout; both apply
    // to used lists too.
    scan.NameEnd[0] = 0;
    std::fill(std::begin(scan.Reserve), std::end(scan.Reserve), 0);
  }
}

}  // namespace liststest
