#include "editionb/csv_channels_b.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

#include "editionb/reference_upkeep.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/staging_store.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/name_key.h"
#include "platform/numbers.h"

namespace editionb {

namespace {

using ChannelA = lists::ChannelColumn;

// Edition B's column ids beside edition A's (ChannelColumn): its 2-tone
// decode column keeps edition A's id; its own IDs and the eight positions of
// the scan-list set take the ids of edition A's ranging, through-mode and
// APRS columns, which come after them under ids of their own. The merge fills
// the references of the own IDs and of the scan-list positions
// (lists::MergeNotes).
enum ChannelColumnB : int16_t {
  kDecodeB = ChannelA::kTwoToneDecode,
  kDtmfOwnIdB = 35,
  kFiveToneOwnIdB = 36,
  kScanListB1 = 37,
  kScanListB8 = kScanListB1 + kScanSetPositions - 1,
  kRangingB = 45,
  kThroughModeB = 46,
  kAprsReportB = 47,
  kAprsChannelB = 48,
};

// A column after edition A's custom tone: its declaration, and the column of
// edition A whose cell and role it carries under its own id and header (-1
// for a cell of edition B's own).
struct OwnColumn {
  lists::CsvColumn column;
  int16_t shared = -1;
};

// The caption of the channel window's frame that lists the channel's scan
// lists, which names a change of the set.
constexpr int kScanListSetText = 20036;

constexpr OwnColumn ScanPosition(int position, int text) {
  return {{.id = static_cast<int16_t>(kScanListB1 + position - 1),
           .text = text,
           .reference = true,
           .emptyShown = true,
           .setText = kScanListSetText}};
}

// In the writer's order.
constexpr OwnColumn kOwnColumns[] = {
    {{kDecodeB, 20120}, ChannelA::kTwoToneDecode},
    {{.id = kDtmfOwnIdB, .text = 20121, .reference = true}},
    {{.id = kFiveToneOwnIdB, .text = 20122, .reference = true}},
    ScanPosition(1, 20123),
    ScanPosition(2, 20124),
    ScanPosition(3, 20125),
    ScanPosition(4, 20126),
    ScanPosition(5, 20127),
    ScanPosition(6, 20128),
    ScanPosition(7, 20129),
    ScanPosition(8, 20130),
    {{kRangingB, 20049}, ChannelA::kRanging},
    {{kThroughModeB, 19900}, ChannelA::kThroughMode},
    {{kAprsReportB, 20133}, ChannelA::kAprsReport},
    {{kAprsChannelB, 20134}, ChannelA::kAprsChannel},
};

// The format's column map of the channel file: 48 entries, 49 in the
// name-uniqueness mode.
constexpr lists::ColumnMapSize kColumnMapB = {48, 49};

// The file's columns: edition A's up to its custom tone without its single
// scan list, then edition B's own; and the column of edition A's file whose
// cell each column shares, by id (-1 for none).
struct ColumnsB {
  std::vector<lists::CsvColumn> columns;
  std::array<int16_t, kAprsChannelB + 1> shared{};

  ColumnsB() {
    shared.fill(-1);
    for (const lists::CsvColumn& c : lists::ChannelCsvColumns()) {
      if (c.id == ChannelA::kTwoToneDecode) break;
      if (c.id == ChannelA::kScanList) continue;
      columns.push_back(c);
      shared[static_cast<size_t>(c.id)] = c.id;
    }
    for (const OwnColumn& own : kOwnColumns) {
      lists::CsvColumn c = own.column;
      if (own.shared >= 0) {
        // Edition A's role under edition B's id and header.
        c = *lists::FindColumn(lists::ChannelCsvColumns(), own.shared);
        c.id = own.column.id;
        c.text = own.column.text;
      }
      columns.push_back(c);
      shared[static_cast<size_t>(c.id)] = own.shared;
    }
  }
};

const ColumnsB& Columns() {
  static const ColumnsB columns;
  return columns;
}

// The column of edition A's file whose cell a column shares; -1 for a column
// of edition B's own.
int16_t SharedColumn(int16_t id) {
  const auto& shared = Columns().shared;
  return id >= 0 && static_cast<size_t>(id) < shared.size() ? shared[static_cast<size_t>(id)]
                                                            : int16_t{-1};
}

// The header texts of the file being read or written.
struct ChannelFileB {
  lists::CsvColumnTexts columns{Columns().columns};
  // The English words some files head the busy-lock column with.
  QByteArray busyLockWords;
  bool loaded = false;

  void Load() {
    columns.Load();
    busyLockWords = QByteArray("Busy Lock/") + lists::LangBytes(20081);
    loaded = true;
  }
};

ChannelFileB& File() {
  static ChannelFileB file;
  if (!file.loaded) file.Load();
  return file;
}

void PrepareTexts(int) {
  lists::PrepareChannelCells();
  File().Load();
}

int16_t HeaderColumnId(int, QByteArrayView cell) {
  const ChannelFileB& f = File();
  const int16_t id = f.columns.ColumnId(cell);
  // The English words count after the texts of the lower column ids.
  if ((id < 0 || id > ChannelA::kBusyLock) && lists::TrimCell(cell) == f.busyLockWords)
    return ChannelA::kBusyLock;
  return id;
}

void HeaderLine(int, lists::CsvLine& line) { File().columns.AddHeader(line); }

// ScanListNameByIndex in the record's bytes: the name of a scan list in use,
// "" for an empty position or a list not in use.
QByteArrayView ScanListCell(const model::DataSet& w, uint8_t index) {
  if (index >= w.ScanLists.size()) return {};
  const model::ScanData& scan = w.ScanLists[index];
  return scan.Valid > 0 ? lists::FieldText(scan.Name) : QByteArrayView();
}

bool RowLine(int, int32_t row, lists::CsvLine& line) {
  const model::DataSet& w = model::Working();
  if (row < 1 || row > static_cast<int32_t>(w.Channels.size())) return false;
  const model::CHData& ch = w.Channels[static_cast<size_t>(row - 1)];
  if (ch.Valid < 1) return false;
  for (const int16_t id : File().columns.Written()) {
    if (id == kDtmfOwnIdB)
      line.AddNumber(ch.DtmfOwnId + 1);
    else if (id == kFiveToneOwnIdB)
      line.AddNumber(ch.R5toneOwnId + 1);
    else if (id >= kScanListB1 && id <= kScanListB8)
      line.AddBytes(ScanListCell(w, ch.ChannelScanListSet[static_cast<size_t>(id - kScanListB1)]));
    else if (id > 0)
      lists::AddChannelCell(line, ch, SharedColumn(id));
  }
  return true;
}

// An own-ID cell: the number shown is the entry's index + 1. A cell that is no
// number gives entry 0; a whole number outside 1 to 256 names no entry the
// field holds: the field stays as the row has it.
void ReadOwnId(QByteArrayView t, uint8_t& field) {
  const std::optional<double> value = lists::CellNumber(t);
  if (!value) {
    field = 0;
    return;
  }
  const int64_t number = platform::RoundHalfEven(*value);
  if (number >= 1 && number <= 256) field = static_cast<uint8_t>(number - 1);
}

bool ImportCell(lists::RowReading& reading, int, int32_t row, int16_t columnId,
                QByteArrayView cell) {
  const auto staging = lists::StagedChannels();
  lists::ChannelStaging& s = *staging;
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return false;
  const auto index = static_cast<size_t>(row - 1);
  model::CHData& ch = s.Channels[index];
  const QByteArrayView t = lists::TrimCell(cell);
  if (columnId == kDtmfOwnIdB || columnId == kFiveToneOwnIdB) {
    ReadOwnId(t, columnId == kDtmfOwnIdB ? ch.DtmfOwnId : ch.R5toneOwnId);
    return true;
  }
  if (columnId >= kScanListB1 && columnId <= kScanListB8) {
    // Held as given, empty positions included; the merge finds the lists.
    StagedChannelsB()->ChannelScanListNames[index][static_cast<size_t>(columnId - kScanListB1)] =
        t.toByteArray();
    return true;
  }
  const int16_t shared = SharedColumn(columnId);
  return shared < 0 || lists::ImportChannelCell(reading, row, shared, t);
}

void FinishRow(lists::RowReading& reading, int, int32_t row) {
  lists::FinishChannelRow(reading, row);
}

using ScanListNames = std::array<QByteArray, model::kScanListCount>;

// What ScanListNameByIndex gives for every scan list, in the records' bytes:
// the cleaned name of a list in use, "" for any other.
ScanListNames CurrentScanListNames() {
  ScanListNames names;
  const auto& lists = model::Working().ScanLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (lists[i].Valid <= 0) continue;
    const std::string_view name = model::CleanedField(lists[i].Name);
    names[i] = QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

// A live channel's scan-list set as names; all empty for a channel not in use.
void CaptureScanSet(const ScanListNames& names, size_t index) {
  const model::CHData& ch = model::Working().Channels[index];
  const auto staging = StagedChannelsB();
  auto& staged = staging->ChannelScanListNames[index];
  for (size_t p = 0; p < staged.size(); ++p) {
    const uint8_t list = ch.ChannelScanListSet[p];
    staged[p] = ch.Valid > 0 && list < names.size() ? names[list] : QByteArray();
  }
}

// Channels also capture their scan-list sets as names.
void CaptureChannelsB(int kind, lists::ImportMerge& run, lists::ChannelCapture& channels) {
  lists::CaptureChannels(kind, run, channels);
  const ScanListNames names = CurrentScanListNames();
  for (size_t i = 0; i < model::Working().Channels.size(); ++i) CaptureScanSet(names, i);
}

// A VFO that the file does not replace keeps its scan lists, so its set is
// captured now, while the scan lists are still the old ones.
void CommitChannelsB(int kind, lists::ImportMerge& run) {
  const ScanListNames names = CurrentScanListNames();
  for (const int vfo : {model::kVfoAIndex, model::kVfoBIndex})
    if (lists::StagingRead<lists::ChannelStaging>().Channels[static_cast<size_t>(vfo)].Valid <= 0)
      CaptureScanSet(names, static_cast<size_t>(vfo));
  lists::CommitChannels(kind, run);
}

// Keep-or-first over an own-ID list; with no entry in use, `def`.
template <typename Validate, typename Table>
int16_t FixOwnIdRef(Validate validate, const Table& table, int16_t ref, int16_t def) {
  const int16_t index = validate(ref, model::Working());
  return table[static_cast<size_t>(index)].Valid > 0 ? index : def;
}

}  // namespace

lists::StagingWrite<ChannelStagingB> StagedChannelsB() {
  return lists::StagingForWrite<ChannelStagingB>();
}

void ResetChannelsB(lists::StagedRows rows) {
  lists::ResetStagedChannels(rows);
  lists::ForEach(StagedChannelsB()->ChannelScanListNames, rows, [](auto& names, size_t) {
    for (QByteArray& name : names) name.clear();
  });
}

int16_t FixDtmfOwnIdRef(int16_t ref, int16_t def) {
  return FixOwnIdRef(&ValidDTMFOwnIdIndex, model::Working().DTMFOwnIds, ref, def);
}

int16_t FixFiveToneOwnIdRef(int16_t ref, int16_t def) {
  return FixOwnIdRef(&Valid5ToneOwnIdIndex, model::Working().Tone5OwnIds, ref, def);
}

void ResolveChannelReferencesB(int kind, lists::ImportMerge& run, int16_t index,
                               model::CHData& channel) {
  const int32_t row = index + 1;
  // An own-ID reference to an entry not in use moves to the first in use.
  const auto ownId = [&](uint8_t& field, int16_t value, int16_t column) {
    if (value != field) run.notes.NoteFill(kind, row, column, value);
    field = static_cast<uint8_t>(value);
  };
  ownId(channel.DtmfOwnId, FixDtmfOwnIdRef(channel.DtmfOwnId, 0), kDtmfOwnIdB);
  ownId(channel.R5toneOwnId, FixFiveToneOwnIdRef(channel.R5toneOwnId, 0), kFiveToneOwnIdB);
  // The set is rebuilt from its names in order; a name no scan list in use
  // has is dropped. An empty name (an empty position) names no scan list,
  // not one whose name is blank. A list moved up from a later position fills
  // the one it takes.
  auto& set = channel.ChannelScanListSet;
  const auto& names =
      lists::StagingRead<ChannelStagingB>().ChannelScanListNames[static_cast<size_t>(index)];
  size_t kept = 0;
  for (size_t position = 0; position < names.size(); ++position) {
    const QByteArray& name = names[position];
    if (model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty()) continue;
    const int16_t list = lists::FindScanListByName(run, name, 255);
    if (list == 255) continue;
    if (position != kept)
      run.notes.NoteFill(kind, row, static_cast<int16_t>(kScanListB1 + kept), list);
    set[kept++] = static_cast<uint8_t>(list);
  }
  std::fill(set.begin() + static_cast<std::ptrdiff_t>(kept), set.end(), uint8_t{255});
}

lists::ImportMergeOps ChannelMergeB() {
  return {.ReferencesToNames = &CaptureChannelsB,
          .CommitImportedList = &CommitChannelsB,
          .NamesToReferences =
              [](int kind, lists::ImportMerge& run) {
                lists::ResolveChannelReferences(kind, run, &ResolveChannelReferencesB);
              },
          .KeptListsFreed = &lists::NoteWordListsFreed,
          .self = &lists::kChannelList};
}

QString ChannelCsvEnumTextB(int kind, int16_t columnId, int32_t value, int32_t type) {
  const int16_t shared = SharedColumn(columnId);
  return shared < 0 ? QString() : lists::ChannelCsvEnumText(kind, shared, value, type);
}

lists::CsvKindOps ChannelCsvOpsB() {
  return {.PrepareTexts = &PrepareTexts,
          .GetHeaderColumnId = &HeaderColumnId,
          .ImportCell = &ImportCell,
          .CsvHeaderLine = &HeaderLine,
          .CsvRowLine = &RowLine,
          .CsvEnumText = &ChannelCsvEnumTextB,
          .FinishRow = &FinishRow,
          .StagedKeys = &lists::StagedChannelKeys,
          .columns = Columns().columns};
}

// Eight scan-list columns more than edition A's.
lists::CsvKindRow ChannelKindRowB() {
  lists::CsvKindRow row = lists::ChannelKindRow();
  row.mapEntries = kColumnMapB.entries;
  row.mapEntriesSameName = kColumnMapB.entriesSameName;
  row.ops = lists::WithStaging<&ResetChannelsB>(ChannelCsvOpsB());
  row.merge = ChannelMergeB();
  return row;
}

}  // namespace editionb
