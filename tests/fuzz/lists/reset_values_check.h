#pragma once

// The records of a list that an imported file does not address, judged by
// the staging reset's rule: the import empties the list's staging records
// before it reads the file and commits them all, so each record no row of
// the file addresses holds exactly the values an emptied record holds, in
// every field the reset sets, whatever an earlier run left in its place.

#include <cstdint>
#include <map>
#include <string>

#include "fuzz/lists/list_file.h"
#include "model/data_set.h"

namespace fuzz::listcheck {

// Every record of `kind` in `data` (after a run that committed a file of
// that kind) holds the reset values in the fields no row of the file set, by
// this check's own table of the fields each kind's reset sets and the
// columns whose cells set each: a record whose row the file does not
// address (and that is not in use) in every field, the record's number and
// in-use flag included; a record whose row the file gives by one line in
// each field none of whose columns that line gives a cell of. The values:
// counts 0, members -1, texts blanks (a contact's a 0 byte then blanks), and
// each kind's fixed values (a zone's channel B 1, a 5-tone code's tone
// length 70, the one-touch keys' defaults). The channels (a template per
// row) are left to other checks. Empty when so; else the first field that
// differs.
std::string FieldsNoCellSetHoldTheReset(int kind, const std::map<int32_t, FileRow>& rows,
                                        const model::DataSet& data);

}  // namespace fuzz::listcheck
