#pragma once

// The closing message of an import run, worked out once its data are final
// by comparison: every cell of each file read against what the export of its
// row now writes, compared as a value of its column (CsvColumn), and the
// lists the run kept against their exports before it. What differs becomes a
// change of the run (import_message.h): a cell stored otherwise
// (cell_comparison.h), a row no longer written ("left out", left_out_rows.h),
// a record of a kept list that now names another record, a kept list that
// lost members or was freed (kept_lists.h).

#include "lists/files/csv_reader.h"
#include "lists/import/import_message.h"
#include "lists/import/kept_lists.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"

namespace lists {

// After the merge: the changes of the run, into `out`. The merge found that
// no zone is left with `noZoneLeft`.
void CompareImportOutcome(const ListReading& reading, const KeptLists& kept,
                          const MergeNotes& notes, bool noZoneLeft, ImportChanges& out);

}  // namespace lists
