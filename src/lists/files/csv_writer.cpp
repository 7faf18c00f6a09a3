#include "lists/files/csv_writer.h"

#include <QByteArray>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/csv/safe_file_writer.h"

namespace lists {

namespace {

// Lines are handed to the file in chunks of about this size.
constexpr qsizetype kChunk = 64 * 1024;

bool WriteRows(int kind, const CsvKindRow& row, SafeFileWriter& writer) {
  QByteArray out;
  out.reserve(kChunk + 4096);
  {
    CsvLine header(out);
    if (row.ops.CsvHeaderLine) row.ops.CsvHeaderLine(kind, header);
  }
  out.append("\r\n");
  if (!writer.Write(out)) return false;
  out.resize(0);
  if (!row.ops.CsvRowLine) return writer.Write(out);
  // A row's cells after its number; the number is written only for a row
  // that is written, since most rows of the long lists are empty.
  QByteArray cells;
  for (int32_t r = 1; r <= row.capacity; ++r) {
    cells.resize(0);
    {
      CsvLine rest(cells, 1);
      if (!row.ops.CsvRowLine(kind, r, rest)) continue;
    }
    {
      CsvLine number(out);
      number.AddNumber(r);
    }
    out.append(cells);
    out.append("\r\n");
    if (out.size() >= kChunk) {
      if (!writer.Write(out)) return false;
      out.resize(0);
    }
  }
  return writer.Write(out);
}

}  // namespace

bool WriteListFile(const CsvKindRow* row, int kind, const QString& path, SafeFileWriter& writer) {
  if (row && row->capacity >= 0) {
    if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    if (writer.Open(path) && WriteRows(kind, *row, writer) && writer.Commit()) return true;
    writer.Discard();
  }
  return false;
}

bool WriteRowCells(const CsvKindRow& row, int kind, int32_t number, QByteArray& out) {
  out.resize(0);  // keeps its room for the next row
  if (!row.ops.CsvRowLine) return false;
  CsvLine line(out);
  return row.ops.CsvRowLine(kind, number, line);
}

bool WriteRowCells(const CsvKindRow& row, int kind, int32_t number, CsvCellBuffer& cells) {
  CsvLine line = CsvLine::IntoCells(cells);
  return row.ops.CsvRowLine && row.ops.CsvRowLine(kind, number, line);
}

std::vector<WrittenColumn> WrittenColumns(const CsvKindRow& row, int kind) {
  std::vector<WrittenColumn> columns;
  if (!row.ops.CsvHeaderLine || !row.ops.GetHeaderColumnId) return columns;
  CsvCellBuffer cells;
  CsvLine line = CsvLine::IntoCells(cells);
  row.ops.CsvHeaderLine(kind, line);
  for (int i = 0; i < cells.Count(); ++i)
    columns.push_back({row.ops.GetHeaderColumnId(kind, cells.Cell(i)), CellText(cells.Cell(i))});
  return columns;
}

QString WriterColumnCaption(const CsvKindRow& row, int kind, int16_t columnId) {
  for (const WrittenColumn& column : WrittenColumns(row, kind))
    if (column.id == columnId) return column.caption;
  return {};
}

QString FileColumnCaption(const std::vector<QByteArray>& headerCells, int16_t position,
                          const CsvKindRow& row, int kind, int16_t columnId) {
  QString caption;
  const auto at = static_cast<size_t>(position);
  if (position >= 0 && at < headerCells.size()) caption = CellText(TrimCell(headerCells[at]));
  // A file without a header line: the column as the writer heads it.
  if (caption.isEmpty()) caption = WriterColumnCaption(row, kind, columnId);
  return caption;
}

}  // namespace lists
