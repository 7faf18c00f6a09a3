#pragma once

// The data the list-import harness starts its runs from besides new data
// (input byte 0 chooses): each made once from the new data given, and kept
// for the process.

#include "model/data_set.h"

namespace fuzz {

// New data with a zone, a scan list and a receive group list naming its
// records (the list-import harness's data of input bit 3).
const model::DataSet& WithListsNamingRecords(const model::DataSet& base);
// Those data with records whose references the import must move with care
// (the list-import harness's data of input bit 5).
const model::DataSet& WithRecordsOutOfPlace(const model::DataSet& base);

// New data with lists that name its records (WithListsNamingRecords) and kept
// references whose cells do not tell their records: a channel whose contact
// and radio ID are records not in use, a zone whose channel B is one, a
// one-key operation whose target is one; records named like a column's word
// ("None" of a contact, a radio ID, a scan list, a group list and a channel,
// "Off" of a contact, "Current channel" of a channel) that kept references
// name; and references naming no record while such a record is there.
const model::DataSet& WithReferencesUntold(const model::DataSet& base);

// New data with lists that name its records (WithListsNamingRecords) and kept
// references at the ends of what they can name: the first and the last
// record of a list, and records not in use beside them; a scan list's
// priority choice at its last value ("P1 + P2"), its priority channels at
// the fixed word (the last of its words), at the last channel and at a
// channel not in use; one-key operations calling quick call 1, 4 (the last),
// 5 and 0 while all four quick calls are in use; a full scan list, a full
// receive group list and the last one-key operation naming the last record
// at their last place.
const model::DataSet& WithReferencesAtTheirBounds(const model::DataSet& base);

// Puts both power-on channels on zone 0's channels (its first and second,
// "VFO" where it has none), so that their places name records.
void PowerOnOnZoneChannels(model::DataSet& data);

}  // namespace fuzz
