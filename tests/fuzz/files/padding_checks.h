#pragma once

// The texts of data opened from a file, judged by how a reader stores a text
// in its field (common/text_padding.h): every text the check's key tables
// know (import_keys.h), of every setting and of every row of every list, that
// the open changed; a field of 0 bytes alone is one the reader cleared and
// no text filled.

#include <string>

#include "model/data_set.h"

namespace fuzz {

// The first text field of `opened` that differs from `before` and breaks the
// rule, named with its list, row and key; empty when none does.
std::string OpenedTextPadding(const model::DataSet& opened, const model::DataSet& before);

}  // namespace fuzz
