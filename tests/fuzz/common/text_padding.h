#pragma once

// How a reader stores a text it took from a file or from the radio in a
// fixed-width field: the text's bytes, then, when the text is shorter than
// the field, one 0 byte and blanks to the field's end ("AB\0     "). A text
// that fills the field has no 0 byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// The position of the first byte after the text's 0 byte that is no blank,
// or npos when the field keeps the rule.
size_t PaddingBreak(std::string_view field);

// The failure for a field that breaks the rule ("Channels[3].Name \"AB\\x00\\x00 \"
// holds 0x00 at 3 after its text's 0 byte"), or empty.
std::string PaddingDifference(std::string_view where, std::string_view field);

}  // namespace fuzz
