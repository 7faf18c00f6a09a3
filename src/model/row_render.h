#pragma once

// The grid row renderer: the cell texts of one row of a list kind's grid, made
// from the row's record of the working set. It keeps no state, so a grid model
// can ask for any row at any time; a row always shows its record's current
// contents.

#include <QStringList>
#include <cstdint>

namespace model {

// Renders row `row` (1 to the grid's row count - 1) of list kind `kind`. On
// success `cells` holds one text per grid column (GridColumnCount): column 0,
// the row label, and the last, the filler, stay empty; a record not in use
// gives an empty row. A row outside the grid, the header row or an unknown
// kind returns false and leaves `cells` as it was. DMR ID list rows belong to
// the page on show (Positions().CurDmrIdPage). Goes through the model's seam.
bool RenderListRow(int16_t kind, int32_t row, QStringList& cells);
bool RenderListRowEditionA(int16_t kind, int32_t row, QStringList& cells);

}  // namespace model
