#pragma once

// The table of list kinds in force: edition A's 16 kinds until an edition's
// installer sets its own. The runs and dialogs take it from here and hand it
// to the reader, the writer and the import's stages.

#include <QString>
#include <cstdint>

#include "lists/kinds/kind_row.h"

namespace lists {

// The table in force: edition A's 16 kinds until another is set.
const CsvListKindTable& CsvKinds();
// Replaces the table in force (an edition's installer, tests).
void SetCsvKinds(CsvListKindTable table);
// Edition A's kinds 0 to 15 with their properties.
CsvListKindTable EditionACsvKinds();

// The rows of a kind's list, -1 for a kind outside the table in force.
int32_t GetCsvListCapacity(int kind);
// The kind's name (language text 29110 + kind for edition A), "" outside the table.
QString CsvKindName(int kind);

}  // namespace lists
