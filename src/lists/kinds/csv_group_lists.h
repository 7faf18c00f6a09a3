#pragma once

// The columns of the RX group lists (kind 8). Files are written in the joined
// layout: row number, list name, the members' names joined by "|" and, in the
// name-uniqueness mode, their radio IDs joined the same way. The reader also
// takes the per-column layout, whose header holds language text 11515: one
// column per member (14 at most) and, in the mode, one per member's radio ID.
// Members travel as names and radio IDs; the merge finds their contacts.

#include "lists/kinds/kind_row.h"

namespace lists {

CsvKindOps GroupListCsvOps();
// Their whole row (kind 8).
CsvKindRow GroupListKindRow();

}  // namespace lists
