#pragma once

// The last step of an import's merge: the records of every list the run
// imported are brought within what the radio image takes, by the fitting an
// open applies (image_limits.h), so that nothing an import stores can make a
// later write fail. Settings records and the lists not imported are left as
// they are. A change the row's export shows is named by the closing message's
// comparison; one it does not show is noted with the field's name.

#include <cstdint>
#include <vector>

#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"

namespace lists {

// `imported` holds a flag per kind of `kinds`.
void FitImportedLists(const CsvListKindTable& kinds, const std::vector<uint8_t>& imported,
                      MergeNotes& notes);

}  // namespace lists
