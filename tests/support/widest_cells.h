#pragma once

// Data whose grid cells show the widest texts they can, for the tests that
// every grid shows its cells whole.

#include "model/data_set.h"

namespace testsupport {

// Rows of each list that FillWidestCells fills: fewer than a grid shows at
// once in a window of 1280 x 800 px.
inline constexpr int kWidestCellRows = 24;

// Fills the first kWidestCellRows records of every list with records whose
// cells show the widest texts they can: every value of each value list
// (channel type, power, bandwidth, tone kinds, optional signalling, call
// type, ring, scan mode and priority channel, message status and send type,
// FM scan), numbers with as many digits as their fields hold, and texts of
// the widest characters, single-byte and double-byte, as long as their
// fields allow. Row r shows value r modulo the count of a list's values;
// the references (contacts, radio IDs, channels) name other such rows.
void FillWidestCells(model::DataSet& set);

}  // namespace testsupport
