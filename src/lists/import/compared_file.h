#pragma once

// One file of an import run as the closing message's comparison takes it
// (import_comparison.cpp): its columns, the cells of the line being compared
// and the cells the export now writes of that line's row. The lines of rows
// left out (left_out_rows.h) and of cells stored otherwise
// (cell_comparison.h) read it.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/files/csv_writer.h"
#include "lists/files/given_files.h"
#include "lists/import/import_message.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"

namespace lists {

// The cell `index` of cells split from a line; empty beyond them.
inline QByteArrayView CellAt(const CsvCellBuffer& cells, int index) {
  return index >= 0 && index < cells.Count() ? cells.Cell(index) : QByteArrayView();
}

// One column of a file read, as the comparison takes it.
struct FileColumn {
  int16_t position;
  int16_t id;
  int written;  // the export's cell after the row number, -1 for none
  const CsvColumn* role;
  QString caption;
};

// A cell of a line, by its place among the export's cells (after the row
// number) and the bytes of the line it spans.
struct CellSpan {
  int index;
  qsizetype start;
  qsizetype end;
};

struct ComparedFile {
  ComparedFile(const GivenFile& file, const CsvKindRow& row, const MergeNotes& notes,
               QString laterFile, ImportChanges& out)
      : file(file),
        row(row),
        kind(file.kind),
        notes(notes),
        laterFile(std::move(laterFile)),
        out(out) {}

  // A cell of the line being compared, and of the export of its row.
  QByteArrayView Given(int16_t position) const { return CellAt(given, position); }
  QByteArrayView Written(int index) const { return CellAt(written, index); }
  // The caption of the file's column at `position`, which reads as column `id`.
  QString CaptionAt(int16_t position, int16_t id) const {
    return ColumnCaption(FileColumnCaption(file.headerCells, position, row, kind, id), position);
  }

  const GivenFile& file;
  const CsvKindRow& row;
  const int kind;
  const MergeNotes& notes;
  // The later file of the kind that replaced this one, whose rows the list
  // holds; empty for the file whose rows the list holds.
  const QString laterFile;
  ImportChanges& out;
  // The columns the comparison reads, in file order.
  std::vector<FileColumn> columns;
  // The export columns the file gives part by part, with their cells after
  // the row number.
  std::vector<std::pair<int16_t, int>> partTargets;
  CsvCellBuffer written;  // the cells the export writes of the row
  CsvCellBuffer given;    // the cells of the line being compared (all, or one)
};

}  // namespace lists
