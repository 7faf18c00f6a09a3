#pragma once

// The import checks' own reading of the value texts another program's data
// travel in, written from the tree's rules and not from the program's
// conversions, so that a fault in those (a rounding, a range bound, a
// double-byte character cut in half) shows as a difference:
//   - a number: optional blanks, an optional sign, digits with an optional
//     "." (a digit on at least one side), an optional exponent (E or e, an
//     optional sign, digits), optional blanks; nothing else;
//   - a whole-number form: the number rounded to the nearest integer, a half
//     to the even neighbour, then within the form's range;
//   - a real: the number (a single-precision one rounded to single
//     precision), unread when beyond the form's range;
//   - a text of n bytes: the value's first bytes up to n, a double-byte
//     character (a lead byte 0x81-0xFE followed by a trail byte 0x40-0x7E or
//     0x80-0xFE) that does not fit whole left out, then blanks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz::valuetexts {

// The value of a number text; nullopt for anything else (an empty text
// included) and for a value beyond the double range.
std::optional<double> ReadNumber(std::string_view text);

// A whole-number form's value: the number rounded half to even, nullopt when
// the text is not a number or the rounded value lies outside low to high.
std::optional<int64_t> ReadWhole(std::string_view text, int64_t low, int64_t high);

// A real's value, rounded to single precision for `single`; nullopt when the
// text is not a number or its value lies beyond the form's range.
std::optional<double> ReadReal(std::string_view text, bool single);

// A text field of `width` bytes filled from the value.
std::string FitText(std::string_view value, size_t width);
// How many of the value's bytes that field takes: whole characters only.
size_t FitLength(std::string_view value, size_t width);

// A real as a text of at most `digits` significant digits, for comparing two
// values at the precision the tree carries them ("438.5", "1E+20"); a value
// that is not finite as "nan" or "inf", which no read value equals.
std::string NumberText(double value, int digits);

}  // namespace fuzz::valuetexts
