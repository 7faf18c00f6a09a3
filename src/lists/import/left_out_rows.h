#pragma once

// The closing message's line of a row of a file read that the export no
// longer writes ("left out"): named by one cell, with why where the run knows
// it (a later file of its kind replaced the file, the merge freed the row's
// list because it was left without a member, the row names no member or its
// key cell is blank).

#include "lists/files/given_files.h"
#include "lists/import/compared_file.h"

namespace lists {

// The line of `line`'s row, left out, from the line's cells in `file.given`.
void NameLeftOutRow(const ComparedFile& file, const GivenLine& line);

}  // namespace lists
