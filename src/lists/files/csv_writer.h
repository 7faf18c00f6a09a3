#pragma once

// Writing list files, and the writer's view of a kind that the reading and
// the import's comparison share: the captions of its columns and the cells of
// one row as the export writes them.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/kind_row.h"

namespace lists {

class SafeFileWriter;

// Writes one list file of a kind from the working set: the header line, then
// one line per row in use, first cell the row number; every cell quoted, CR LF
// after every line. The file replaces an older one only when every line was
// written; on failure an older file of that name stays as it was. True when
// the file was written; a failure the caller shows (ShowListFileNotWritten).
// A kind outside the table (`row` null) fails.
bool WriteListFile(const CsvKindRow* row, int kind, const QString& path, SafeFileWriter& writer);

// A row's cells after the row number as the kind's writer writes them, into
// `out` as a line or into `cells` as their texts; false for a row it does not
// write (its record is not in use).
bool WriteRowCells(const CsvKindRow& row, int kind, int32_t number, QByteArray& out);
bool WriteRowCells(const CsvKindRow& row, int kind, int32_t number, CsvCellBuffer& cells);

// The cells of a kind's export header: each cell's column id (of the joined
// layout) and caption, the row-number cell first. Call after the kind's texts
// were prepared.
struct WrittenColumn {
  int16_t id;
  QString caption;
};
std::vector<WrittenColumn> WrittenColumns(const CsvKindRow& row, int kind);
// The caption the writer gives a column of the kind; empty when it writes none.
QString WriterColumnCaption(const CsvKindRow& row, int kind, int16_t columnId);
// The caption of a file's column: its header cell, else the writer's caption
// of its column id; empty when neither names it (a message then names the
// column by its position: ColumnCaption).
QString FileColumnCaption(const std::vector<QByteArray>& headerCells, int16_t position,
                          const CsvKindRow& row, int kind, int16_t columnId);

}  // namespace lists
