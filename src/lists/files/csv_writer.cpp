#include "lists/files/csv_writer.h"

#include <QByteArray>

#include "lists/csv/csv_cells.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/files/list_messages.h"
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

bool ExportListFile(int kind, const QString& path) {
  SafeFileWriter writer;
  return ExportListFile(kind, path, writer);
}

bool ExportListFile(int kind, const QString& path, SafeFileWriter& writer) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (row && row->capacity >= 0) {
    if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    if (writer.Open(path) && WriteRows(kind, *row, writer) && writer.Commit()) return true;
    writer.Discard();
  }
  ShowListFileMessage(kExportToFileError, kind, path);
  return false;
}

}  // namespace lists
