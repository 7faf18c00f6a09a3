#include "editionb/csv_channels_b.h"

#include <QByteArray>
#include <iterator>
#include <optional>
#include <vector>

#include "editionb/import_staging_b.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/import_staging.h"
#include "model/data_set.h"
#include "platform/numbers.h"

namespace editionb {

namespace {

constexpr int16_t kBusyLockColumn = 11;
constexpr int16_t kScanListColumnA = 20;  // edition A's single scan list: not in this file
constexpr int16_t kDecodeColumn = 33;
constexpr int16_t kDtmfOwnIdColumn = 35;
constexpr int16_t kFiveToneOwnIdColumn = 36;
// Positions 1 to 8 of the scan-list set.
constexpr int16_t kFirstScanListColumn = 37;
constexpr int16_t kLastScanListColumn = kFirstScanListColumn + kScanSetPositions - 1;
// Ranging, through mode, APRS report and its channel: edition A's 35 to 38.
constexpr int16_t kFirstMovedColumn = 45;
constexpr int16_t kLastMovedColumn = 48;
constexpr int16_t kMovedBy = 10;

// The columns after edition A's custom tone, in the writer's order.
constexpr lists::CsvColumn kOwnColumns[] = {
    {kDecodeColumn, 20120},
    {kDtmfOwnIdColumn, 20121},
    {kFiveToneOwnIdColumn, 20122},
    {37, 20123},
    {38, 20124},
    {39, 20125},
    {40, 20126},
    {41, 20127},
    {42, 20128},
    {43, 20129},
    {44, 20130},
    {45, 20049},
    {46, 19900},
    {47, 20133},
    {48, 20134},
};

// Edition A's columns up to the custom tone without its scan-list column,
// then edition B's.
std::vector<lists::CsvColumn> Columns() {
  std::vector<lists::CsvColumn> columns;
  for (const lists::CsvColumn& c : lists::ChannelCsvColumns()) {
    if (c.id == kDecodeColumn) break;
    if (c.id != kScanListColumnA) columns.push_back(c);
  }
  columns.insert(columns.end(), std::begin(kOwnColumns), std::end(kOwnColumns));
  return columns;
}

// The column of edition A's file whose cell a column shares; -1 for a column
// of edition B's own.
int16_t SharedColumn(int16_t id) {
  if (id >= kFirstMovedColumn && id <= kLastMovedColumn) return static_cast<int16_t>(id - kMovedBy);
  if (id == kScanListColumnA || (id >= kDtmfOwnIdColumn && id <= kLastScanListColumn)) return -1;
  return id;
}

// The header texts of the file being read or written.
struct ChannelFileB {
  std::vector<lists::CsvColumn> list = Columns();
  lists::CsvColumnTexts columns{list};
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
  if ((id < 0 || id > kBusyLockColumn) && lists::TrimCell(cell) == f.busyLockWords)
    return kBusyLockColumn;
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
    if (id == kDtmfOwnIdColumn)
      line.AddNumber(ch.DtmfOwnId + 1);
    else if (id == kFiveToneOwnIdColumn)
      line.AddNumber(ch.R5toneOwnId + 1);
    else if (id >= kFirstScanListColumn && id <= kLastScanListColumn)
      line.AddBytes(
          ScanListCell(w, ch.ChannelScanListSet[static_cast<size_t>(id - kFirstScanListColumn)]));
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

bool ImportCell(lists::RowReading& reading, int, int32_t row, int16_t columnId, QByteArrayView cell) {
  lists::ImportStaging& s = lists::Staging();
  if (row < 1 || row > static_cast<int32_t>(s.Channels.size())) return false;
  const auto index = static_cast<size_t>(row - 1);
  model::CHData& ch = s.Channels[index];
  const QByteArrayView t = lists::TrimCell(cell);
  if (columnId == kDtmfOwnIdColumn || columnId == kFiveToneOwnIdColumn) {
    ReadOwnId(t, columnId == kDtmfOwnIdColumn ? ch.DtmfOwnId : ch.R5toneOwnId);
    return true;
  }
  if (columnId >= kFirstScanListColumn && columnId <= kLastScanListColumn) {
    // Held as given, empty positions included; the merge finds the lists.
    StagingB().ChannelScanListNames[index][static_cast<size_t>(columnId - kFirstScanListColumn)] =
        t.toByteArray();
    return true;
  }
  const int16_t shared = SharedColumn(columnId);
  return shared < 0 || lists::ImportChannelCell(reading, row, shared, t);
}

void FinishRow(lists::RowReading& reading, int, int32_t row) {
  lists::FinishChannelRow(reading, row);
}

bool FilledByMerge(int kind, int32_t row, int16_t columnId) {
  const auto& channels = model::Working().Channels;
  if (row < 1 || row > static_cast<int32_t>(channels.size())) return false;
  const model::CHData& ch = channels[static_cast<size_t>(row - 1)];
  const model::CHData& read = lists::Staging().Channels[static_cast<size_t>(row - 1)];
  if (columnId == kDtmfOwnIdColumn) return ch.DtmfOwnId != read.DtmfOwnId;
  if (columnId == kFiveToneOwnIdColumn) return ch.R5toneOwnId != read.R5toneOwnId;
  // A scan list in a position the file left empty moved up from a later one.
  if (columnId >= kFirstScanListColumn && columnId <= kLastScanListColumn) return true;
  const int16_t shared = SharedColumn(columnId);
  return shared >= 0 && lists::ChannelFilledByMerge(kind, row, shared);
}

// Edition A's roles of the shared columns, and the own IDs and scan lists.
std::vector<lists::CsvColumnRole> Roles() {
  std::vector<lists::CsvColumnRole> roles;
  for (const lists::CsvColumnRole& role : lists::ChannelColumnRoles())
    if (role.column != kScanListColumnA) roles.push_back(role);
  for (int16_t id = kDtmfOwnIdColumn; id <= kLastScanListColumn; ++id)
    roles.push_back({.column = id, .reference = true});
  return roles;
}

}  // namespace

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
          .ClearStagingList = &ClearStagingListB,
          .FinishRow = &FinishRow,
          .FilledByMerge = &FilledByMerge,
          .columnRoles = [] {
            static const std::vector<lists::CsvColumnRole> roles = Roles();
            return std::span<const lists::CsvColumnRole>(roles);
          }()};
}

}  // namespace editionb
