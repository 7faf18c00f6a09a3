#pragma once

// What a duplicate check of a list import finds, which the checks
// (import_conflicts.h) record and the message module words.

#include <cstdint>

namespace lists {

// What a check found: nothing, a duplicate radio ID, a duplicate name. The
// third value names the follow-up question (rename or keep), never a result.
enum ImportConflictKind : int16_t {
  kNoConflict = 0,
  kDuplicateRadioId = 1,
  kDuplicateName = 2,
  kRenameOrKeep = 3,
};

}  // namespace lists
