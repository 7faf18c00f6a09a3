#pragma once

// The channel list's CSV columns (kind 0): 38 columns, 39 in the
// name-uniqueness mode, rows 1 to 4000 the memory channels and rows 4001 and
// 4002 VFO A and B. References to other lists travel as names.

#include <QString>
#include <cstdint>

#include "lists/csv_kind_table.h"

namespace lists {

// The kind's operations for the kind table.
CsvKindOps ChannelCsvOps();

// The cell text of an enumerated channel column (type, power, band width, busy
// lock, squelch mode, optional signalling, PTT ID, the on/off switches and
// the encryption type); the busy-lock texts depend on the parity of `type`.
// "" for a column without enumeration.
QString ChannelCsvEnumText(int kind, int16_t columnId, int32_t value, int32_t type);

}  // namespace lists
