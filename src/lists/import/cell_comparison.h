#pragma once

// The closing message's lines of one line of a file read whose row the
// export still writes: each cell whose value differs from what the export now
// writes, compared as a value of its column (SameCellValue); each part of a
// list given one part per column that the list no longer holds; and a
// reference read as its column's own word ("None", "Off") while the record
// the row named before bears that word as its name, with the record it did
// not take.

#include <QByteArrayView>
#include <span>

#include "lists/files/given_files.h"
#include "lists/import/compared_file.h"
#include "lists/kinds/kind_row.h"

namespace lists {

// The lines of `line`'s cells, from its cells in `file.given` and the
// export's of its row in `file.written`.
void CompareLineCells(const ComparedFile& file, const GivenLine& line);

// The same of a line of a file in the export's layout, `text`, whose cells
// are the export's as they stand but those of `differing` (in order), which
// are taken from the line one by one (into `file.given`).
void CompareDifferingCells(ComparedFile& file, const GivenLine& line, QByteArrayView text,
                           std::span<const CellSpan> differing);

// Whether a cell a file gives (cut at both ends) and a cell the export writes
// give the same value of a column of that role (nullptr: plain).
bool SameCellValue(QByteArrayView given, QByteArrayView written, const CsvColumn* role);

}  // namespace lists
