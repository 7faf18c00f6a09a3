#pragma once

// The zone list's CSV columns (kind 2): 5 columns, 17 in the name-uniqueness
// mode. Members, channel A and channel B travel by channel name, and in that
// mode also with RX, TX, time slot and colour code (11 columns when a file
// carries RX and TX alone).

#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/kind_row.h"
#include "lists/kinds/reference_columns.h"

namespace lists {

// The columns that name a zone's channel A and B (kZoneChannelAColumn and
// kZoneChannelBColumn, reference_columns.h) the merge fills with a member when
// the channel named is none of them (MergeNotes).

// The kind's operations for the kind table.
CsvKindOps ZoneCsvOps(SameNameCells cells = SameNameCells::RxTxSlotCc);
// The zones' whole row (kind 2).
CsvKindRow ZoneKindRow();

}  // namespace lists
