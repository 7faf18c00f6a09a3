#pragma once

// Splitting a line of a list file into cells: the one rule every reader and
// every comparison of lines uses. A cell that begins with a quote runs to the
// comma after an even number of quotes; the first quote and every second
// quote after it are dropped, so two quotes in a row inside quotes give one.
// A line in the writer's form (every cell in quotes, inner quotes doubled)
// thus gives back the texts the writer was given.

#include <QByteArrayView>

#include "lists/csv/csv_cells.h"

namespace lists {

// The cells of a line into `cells`; the last cell loses its trailing blanks.
// False when the line holds more than 100 cells: `cells` then holds the first
// 100.
bool SplitCsvCells(QByteArrayView line, CsvCellBuffer& cells);

// Where the cell that starts at `from` ends by the same rule: the position of
// the comma after it, or the line's size.
qsizetype CsvCellEnd(QByteArrayView line, qsizetype from);

// The cell of `line` from `from` to `end` (CsvCellEnd) as SplitCsvCells gives
// it among the line's cells: a view into the line where the cell is its bytes
// in quotes, else its text in `scratch`.
QByteArrayView CsvCellAt(QByteArrayView line, qsizetype from, qsizetype end,
                         CsvCellBuffer& scratch);

}  // namespace lists
