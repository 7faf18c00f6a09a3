#pragma once

// The lists a run does not import whose records name other records, compared
// across the run for its closing message: each cell of a kept record whose
// export now differs (the reference and the cells that tell its record as one
// line), each member a kept list lost (not found, in no zone, a record not in
// use), and each kept list freed.

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "lists/files/csv_reader.h"
#include "lists/import/import_message.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"

namespace lists {

// A list the run does not import whose records name other records (its
// column roles hold a reference), as its export wrote it before the merge:
// the rows written and their cells after the row number.
struct KeptList {
  int kind;
  std::vector<int32_t> rows;
  std::vector<QByteArray> lines;
};
using KeptLists = std::vector<KeptList>;

// Before the merge: the exports of the lists the reading did not import.
KeptLists CaptureKeptLists(const ListReading& reading);

// After the merge: the changes of kept list `list` of kind row `row`, into `out`.
void CompareKeptList(const KeptList& list, const CsvKindRow& row, const MergeNotes& notes,
                     ImportChanges& out);

}  // namespace lists
