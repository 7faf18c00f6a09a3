#pragma once

// The closing message of an import run, worked out once its data are final
// by comparison: every cell of each file read against what the export of its
// row now writes, compared as a value of its column (CsvColumnRole), and the
// lists the run kept against their exports before it. What differs becomes a
// line of RunChanges(): a cell stored otherwise, a row no longer written
// ("left out"), a record of a kept list that now names another record, a kept
// list that lost members or was freed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

#include "lists/runs/csv_kind_table.h"

namespace lists {

// Before the merge: the export of every list the run does not import whose
// records name other records (its column roles hold a reference).
void CaptureKeptLists();
// After the merge: the lines of the run's closing message, into RunChanges().
// The merge noted that no zone is left with `noZoneLeft`.
void CompareImportOutcome(bool noZoneLeft);
// Forgets what CaptureKeptLists kept.
void ForgetKeptLists();

// Whether a cell a file gives (cut at both ends) and a cell the export writes
// (its text) give the same value of a column of that role (nullptr: plain).
bool SameCellValue(QByteArrayView given, QByteArrayView written, const CsvColumnRole* role);

// The columns of a kind's export header after the row number: each cell's
// column id and caption.
struct WrittenColumn {
  int16_t id;
  QString caption;
};
std::vector<WrittenColumn> WrittenColumns(int kind);

}  // namespace lists
