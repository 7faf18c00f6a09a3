#pragma once

// The closing message of an import run, worked out once its data are final
// by comparison: every cell of each file read against what the export of its
// row now writes, compared as a value of its column (CsvColumn), and the
// lists the run kept against their exports before it. What differs becomes a
// change of the run (import_message.h): a cell stored otherwise, a row no
// longer written ("left out"), a record of a kept list that now names another
// record, a kept list that lost members or was freed.

#include <QByteArray>
#include <QByteArrayView>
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

// After the merge: the changes of the run, into `out`. The merge found that
// no zone is left with `noZoneLeft`.
void CompareImportOutcome(const ListReading& reading, const KeptLists& kept,
                          const MergeNotes& notes, bool noZoneLeft, ImportChanges& out);

// Whether a cell a file gives (cut at both ends) and a cell the export writes
// give the same value of a column of that role (nullptr: plain).
bool SameCellValue(QByteArrayView given, QByteArrayView written, const CsvColumn* role);

}  // namespace lists
