#pragma once

// The grid row renderer: the cell texts of one row of a list kind's grid, made
// from the row's record of the working set. It keeps no state, so a grid model
// can ask for any row at any time; a row always shows its record's current
// contents.

#include <QStringList>
#include <cstdint>
#include <vector>

namespace model {

// Renders row `row` (1 to the grid's row count - 1) of list kind `kind`. On
// success `cells` holds one text per grid column (GridColumnCount): column 0,
// the row label, and the last, the filler, stay empty; a record not in use
// gives an empty row. A row outside the grid, the header row or an unknown
// kind returns false and leaves `cells` as it was. DMR ID list rows belong to
// the page on show (Positions().CurDmrIdPage). Goes through the model's seam.
bool RenderListRow(int16_t kind, int32_t row, QStringList& cells);
bool RenderListRowEditionA(int16_t kind, int32_t row, QStringList& cells);

// What one grid column can show, so that a grid can be made as wide as the
// widest text of each column without rendering a row: the texts it shows as
// they are (a list's value texts; fixed formats once with each digit, the
// widest among them standing for every number of that form), and the longest
// free text, a text field of `fieldBytes` bytes in the program's code page
// (one byte a single-byte character, two a double-byte one). A column of
// long texts (a message, a list of member names) names neither: it keeps its
// set width and its cells show their whole text some other way.
struct ColumnTexts {
  QStringList texts;
  int fieldBytes = 0;
};

// One entry per column of the grid (GridColumnCount; none for an unknown
// kind) in the current language, in the order RenderListRow fills the cells;
// the label column and the filler show nothing. Goes through the model's seam.
std::vector<ColumnTexts> GridColumnTexts(int16_t kind);
std::vector<ColumnTexts> GridColumnTextsEditionA(int16_t kind);

}  // namespace model
