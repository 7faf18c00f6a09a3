#pragma once

// The list-import check of the members of the lists a run keeps, by this
// check's own rule: each member is found again by its record's name (in the
// name-and-frequency mode with the record's frequencies, time slot and
// colour code, or a contact's radio ID) among the records after the run, in
// its order, a record found twice taken once; a member whose record is not
// found is dropped, and a list left without members is freed.

#include <string>

#include "model/data_set.h"

namespace fuzz::listcheck {

// The zones, scan lists and receive group lists of `before` that a run of
// one file of kind `imported` kept, against the working data after the run:
// their members, the last place of a full list included, are those the rule
// finds. A channel member is a memory channel (a VFO is no member), a scan
// list's one that a zone in use holds; a group list's a group contact. Left
// to the change lines: a list with a member that names a record not in use,
// one whose name is empty, has a blank in front or is borne by two records
// in use, or one whose record is not found exactly while a channel of its
// name is there (the band rule may find that one).
std::string KeptMembersByTheirRecords(int imported, const model::DataSet& before);

}  // namespace fuzz::listcheck
