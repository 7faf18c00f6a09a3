#pragma once

// What the list files of edition B carry of its own lists, for round trips of
// a rich data set through the files: the own-ID lists and the 2-tone decode
// entries brought into the form an import of their files gives.

#include <QStringList>
#include <cstdint>

#include "model/data_set.h"

namespace editionbtest {

// Entries in use keep their use: a code written with three digits at least
// (its digits as a number, or the entry's number when it has none), cut to
// its field; enumerations within their texts; names without blanks at their
// ends, blank-filled. Entries out of use are what a staging reset leaves.
void MakeListsBCarriable(model::DataSet& set);

// A rich edition B data set whose every list file round trips: its
// references resolvable as an import finds them (in the name mode given), its
// values within what the cells say, its own-ID lists holding codes and names.
void FillCarriableDataSetB(model::DataSet& set, uint32_t seed, bool sameName, int dmrIdRows);

// What an import gives for what the RX group list file does not carry: lists
// no row names empty, member slots beyond the count empty.
void TakeUncarriedGroupListFields(model::DataSet& set);

// The lists the files of every kind but the channel lists carry, from
// another set: edition A's thirteen and the three of edition B.
void CopyCarriedListsB(const model::DataSet& from, model::DataSet& to);

// Friends of the DMR ID list are found again after an import by name, ID and
// call sign: `to` takes `from`'s entries that are friends, in their places.
void KeepDmrIdFriends(const model::DataSet& from, model::DataSet& to);

// What differs, one line each, between an expected set and the data an import
// of its list files gave: the fields the files of the kinds beyond the channel
// lists carry (the optional contact columns when shown), every reference, and
// the channels, zones and scan lists record for record.
QStringList ImportedDiffsB(const model::DataSet& expected, const model::DataSet& data,
                           bool optionalColumns);

}  // namespace editionbtest
