#pragma once

// Which list the main window shows, which page of the DMR ID list, and which
// row and column of each list kind were chosen last (the record dialogs edit
// that row).

#include <QStringList>
#include <array>
#include <cstdint>

namespace model {

struct ListPositions {
  // The list kind whose grid is on show.
  int16_t CurListKind = 0;
  // Page 0 to 7 of the DMR ID list on show: page p holds records p x 20000 on.
  int16_t CurDmrIdPage = 0;
  // The grid row (1-based) chosen last, per list kind.
  std::array<int32_t, 20> CurListRow{};
  // The grid column chosen last, per list kind; the main window sets it with
  // the row before it opens a record editor.
  std::array<int32_t, 20> CurListCol{};
};

// The positions live for the whole run; only start-up resets them, so a data
// file opened later keeps the chosen rows.
ListPositions& Positions();
void ResetListPositions();

// The record index of grid row `row` of a list kind: row - 1, and for the DMR
// ID list page x 20000 + row - 1.
int32_t RecordIndexOfRow(int kind, int32_t row, int16_t page);

// The row labels of a list kind's grid, index = row (index 0, the header row,
// is empty): "VFO A"/"VFO B" and "VFO1" on the channel and FM rows past the
// memories, the record number on DMR ID list page `page`, else the row number.
QStringList FillRowNumbers(int16_t kind, int16_t page);

}  // namespace model
