#pragma once

// The last step of an import's merge: the records of every list the run
// imported are brought within what the radio image takes, by the fitting an
// open applies (image_limits.h), so that nothing an import stores can make a
// later write fail. Settings records and the lists not imported are left as
// they are. Each row changed so is named (import_notes.h) by the cells of the
// row that changed, as a file of the list would show them before and after.

#include <cstdint>
#include <vector>

namespace lists {

// `imported` holds a flag per kind of the kind table in force.
void FitImportedLists(const std::vector<uint8_t>& imported);

}  // namespace lists
