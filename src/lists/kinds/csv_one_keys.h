#pragma once

// The columns of the one-touch lists: the 4 quick calls (kind 12: signalling,
// code number), the 32 status messages (kind 13: text) and the 18 one-key
// operations (kind 14: kind, menu entry, call attribute, call target with its
// call type and, in the name-uniqueness mode, radio ID, call kind, content).
// Quick calls and one-key operations have no in-use flag: every row is
// written, and an imported file replaces them all. A one-key file's rows are
// named by key; the call target travels as a name that the merge resolves.

#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/kinds/reference_columns.h"

namespace lists {

// The column of a quick call's code number, which the merge empties when the
// entry it names is not in use (MergeNotes).
inline constexpr int16_t kQuickCallCodeColumn = 2;
// The column of a one-key operation's call target, whose "Off" names no
// target, is kOneKeyTargetColumn (reference_columns.h).

CsvKindOps QuickCallCsvOps();
CsvKindOps StatusMessageCsvOps();
CsvKindOps OneKeyCsvOps();
// Their whole rows: kinds 12 to 14.
CsvKindRow QuickCallKindRow();
CsvKindRow StatusMessageKindRow();
CsvKindRow OneKeyKindRow();

}  // namespace lists
