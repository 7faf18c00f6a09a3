#pragma once

// The legacy file holds records as they were in memory, so any field can hold
// any value of its type. After a legacy read, every value that the data file
// cannot hold (and that Save would therefore refuse or change) is brought into
// range, and each correction is noted for the one message of the file:
//   - in-use words below 0 become 0 and above 1 become 1 (Brenlow's own-ID
//     entries too), and each record is numbered by its row, as the data file
//     numbers it;
//   - numbers of the forms I2, Ln and D(n,k) outside what the form holds take
//     the record's default, and a record whose key value (a channel's or an FM
//     channel's frequency, a radio ID's or a contact's DMR ID) cannot be held
//     is not in use;
//   - member counts beyond their list's capacity are cut to it, negative ones
//     are 0; members the form cannot hold become empty (-1);
//   - a digital contact's call type or ring above 3 becomes 0, and a friend
//     mark other than 0 becomes 1 (0 on an entry that is no private call);
//     texts stay as they are (a save keeps them where a form holds them and
//     says what it could not keep);
//   - auto-repeater offsets that are not numbers or lie below 0.001 MHz or
//     beyond the form are empty.
// Numbers stored as one byte or in the I2 form keep what they hold: the data
// file's conversions of those forms apply to them, and a save trims receive
// group lists at their first empty member, as it does for any data.
// Last, whatever the radio image cannot take is fitted too (FitWriteImage).

#include "model/data_set.h"

namespace datafile {

void FitLegacyData(model::DataSet& set);

}  // namespace datafile
