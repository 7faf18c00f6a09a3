#pragma once

// Brenlow's channel CSV columns (kind 0): 47 columns, 48 in the
// name-uniqueness mode. Edition A's columns as far as the custom tone, less
// its single scan-list column, then the 2-tone decode entry, the DTMF and
// 5-tone own IDs, the eight positions of the channel's scan-list set by name,
// and edition A's last four columns under ids of their own (45 to 48).

#include <QString>
#include <cstdint>

#include "lists/kinds/kind_row.h"

namespace editionb {

// The columns of the channels' own IDs and the first of the eight scan-list
// positions, whose references the merge fills (lists::MergeNotes).
inline constexpr int16_t kDtmfOwnIdColumnB = 35;
inline constexpr int16_t kFiveToneOwnIdColumnB = 36;
inline constexpr int16_t kScanListColumnB1 = 37;

// The kind's operations for edition B's kind table.
lists::CsvKindOps ChannelCsvOpsB();
// The channels' whole row (kind 0).
lists::CsvKindRow ChannelKindRowB();

// The cell text of an enumerated channel column, by edition B's column ids;
// "" for a column without enumeration.
QString ChannelCsvEnumTextB(int kind, int16_t columnId, int32_t value, int32_t type);

}  // namespace editionb
