#pragma once

// The scan lists' CSV columns (kind 3): 12 columns, 24 in the
// name-uniqueness mode. Members and the two priority channels travel by
// channel name, and in that mode also with RX, TX, time slot and colour code
// (18 columns when a file carries RX and TX alone); the members' zones do not
// travel.

#include <QString>
#include <cstdint>

#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/kind_row.h"
#include "lists/kinds/reference_columns.h"

namespace lists {

// The columns that name a scan list's priority channels 1 and 2 are
// kScanPriority1Column and kScanPriority2Column (reference_columns.h).

// The kind's operations for the kind table.
CsvKindOps ScanListCsvOps(SameNameCells cells = SameNameCells::RxTxSlotCc);
// The scan lists' whole row (kind 3).
CsvKindRow ScanListKindRow();

// The cell text of an enumerated scan-list column: the scan mode (3), the
// priority-channel selection (4) and the revert channel (7); "" for any
// other column.
QString ScanListCsvEnumText(int kind, int16_t columnId, int32_t value, int32_t extra);

}  // namespace lists
