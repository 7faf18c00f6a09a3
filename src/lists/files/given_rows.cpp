#include "lists/files/given_rows.h"

#include <QLatin1String>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line_reader.h"
#include "lists/csv/csv_split.h"
#include "lists/csv/item_stream.h"

namespace lists {

namespace {

// What closes a record of a downloaded contact list.
constexpr QByteArrayView kDownloadRecordEnd = "<br/>";

// The cells of a row in the file columns that the column takes.
class RowCells {
 public:
  RowCells(const GivenFile& file, int16_t columnId, const std::function<void(QByteArrayView)>& take)
      : take_(take) {
    for (const CsvColumnEntry& entry : file.columnMap)
      if (entry.columnId == columnId) positions_.push_back(entry.position);
  }
  bool None() const { return positions_.empty(); }
  void Take(const CsvCellBuffer& cells) const {
    for (const int16_t position : positions_)
      if (position < cells.Count()) take_(cells.Cell(position));
  }

 private:
  const std::function<void(QByteArrayView)>& take_;
  std::vector<int16_t> positions_;
};

// Lines: the first one that is not empty is the header.
void LineRows(const GivenFile& file, int32_t capacity, const RowCells& row) {
  CsvLineReader lines(file.bytes);
  CsvCellBuffer cells;
  bool header = true;
  int32_t rows = 0;
  while (!lines.AtEnd() && rows < capacity) {
    const QByteArrayView line = lines.Next();
    if (line.isEmpty()) continue;
    SplitCsvCells(line, cells);
    if (header) {
      header = false;
    } else {
      ++rows;
      row.Take(cells);
    }
    // The reading ends after a line of 100 cells or more.
    if (cells.Full()) return;
  }
}

// Records closed by "<br/>", the first the header; the text after a record's
// end opens the next one. A record of 100 cells ends the reading.
void DownloadRows(const GivenFile& file, int32_t capacity, const RowCells& row) {
  ItemStream items(file.bytes, 0, ItemStream::LineFeed::InItem);
  CsvCellBuffer cells;
  int32_t records = 0;
  while (!items.AtEnd() && records <= capacity) {
    QByteArrayView item;
    items.Next(item);
    const qsizetype end = item.indexOf(kDownloadRecordEnd);
    cells.Append(end < 0 ? item : item.first(end));
    if (end < 0) {
      if (cells.Full()) return;
      continue;
    }
    if (records > 0) row.Take(cells);
    QByteArrayView next = item.sliced(end + kDownloadRecordEnd.size());
    const qsizetype nextEnd = next.indexOf(kDownloadRecordEnd);
    if (nextEnd >= 0) next = next.first(nextEnd);
    cells.Clear();
    cells.Append(next);
    ++records;
  }
}

}  // namespace

void ForEachGivenCell(const GivenFile& file, int32_t capacity, int16_t columnId,
                      const std::function<void(QByteArrayView)>& take) {
  const RowCells row(file, columnId, take);
  if (row.None()) return;
  // Only a path ending in exactly ".cgi" is a downloaded contact list.
  if (file.path.endsWith(QLatin1String(".cgi")))
    DownloadRows(file, capacity, row);
  else
    LineRows(file, capacity, row);
}

}  // namespace lists
