#pragma once

// The texts of data opened from a file, judged by how a reader stores a text
// in its field (common/text_padding.h): every text the check's key tables
// know (import_keys.h), of every setting and of every row of every list, that
// the open changed; a field of 0 bytes alone is one the reader cleared and
// no text filled.

#include <functional>
#include <set>
#include <string>

#include "model/data_set.h"

namespace fuzz {

// Texts by the names the failures give them: "Channels[3].Name", "Tone5.UncodeTones2".
using TextNames = std::set<std::string, std::less<>>;

// The first text field of `opened` that differs from `before` and breaks the
// rule, named with its list, row and key ("GCall_List[3].G_Name"); of the
// fields `only` names alone, when given; empty when none does.
std::string OpenedTextPadding(const model::DataSet& opened, const model::DataSet& before,
                              const TextNames* only = nullptr);

}  // namespace fuzz
