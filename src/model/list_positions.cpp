/*
 * Holds the one set of list positions and turns grid rows into record indexes and labels.
 */
#include "model/list_positions.h"

#include "model/grid_layout.h"
#include "model/list_kind.h"
#include "model/new_data.h"

namespace model {

ListPositions& Positions() {
  static ListPositions positions;
  return positions;
}

void ResetListPositions() { Positions() = ListPositions{}; }

// Row 1 of page 2 gives 2 x 20000 + 1 - 1 = 40000. Row 0, the header, is no record.
int32_t RecordIndexOfRow(int kind, int32_t row, int16_t page) {
  if (kind == kListDmrIds) return page * kDmrIdPageSize + row - 1;
  return row - 1;
}

QStringList FillRowNumbers(int16_t kind, int16_t page) {
  const int rows = GridRowCount(kind);
  QStringList labels;
  labels.reserve(rows);
  // The header's empty label keeps each label's index equal to its row.
  if (rows > 0) labels.append(QString());
  for (int r = 1; r < rows; ++r)
    labels.append(RowLabelText(kind, r, kind == kListDmrIds ? page : 0));
  return labels;
}

}  // namespace model
