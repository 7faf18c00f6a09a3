#pragma once

// Value texts of the standard tree: how numbers and fixed-width texts are
// written as node values, and how a value is read back in its form.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sistermodels {

// The form in which a node's value is written and read.
//   Byte, Int16, Int32: whole numbers of that range; Index: a record index, as Int32.
//   Double, Single: reals; Text: a fixed text of n characters.
//   Block: a node with an empty value whose children are a sub-record's fields.
//   Count: a member count whose children are the members.
enum class StdForm : uint8_t { Byte, Int16, Int32, Index, Double, Single, Text, Block, Count };

// Significant digits of the number text of a Double and of a Single.
inline constexpr int kStdDoubleDigits = 15;
inline constexpr int kStdSingleDigits = 7;

// The number text: at most `digits` significant digits, "." as the decimal
// point, no trailing zeros and no point for a whole value ("0", "-1",
// "438.5"); far from 1 the exponent form ("1E+20", "1.5E-07"). A value that is
// not a finite number is written "0": the tree carries numbers only.
std::string StdNumberText(double value, int digits = kStdDoubleDigits);
// A whole number in decimal, "-" before a negative one.
std::string StdIntegerText(int64_t value);

// A whole-number form's value: the text read as a number, rounded to the
// nearest integer with a half going to the even neighbour, and within the
// form's range. nullopt for an empty text, a text that is not a number and a
// value outside the range.
std::optional<int64_t> ReadStdInteger(std::string_view text, StdForm form);
// A Double's or a Single's value (a Single rounded to single precision);
// nullopt when the text is not a number or the value is beyond the form's range.
std::optional<double> ReadStdReal(std::string_view text, StdForm form);
// Fills a fixed text of `width` bytes: the value's first bytes up to the
// width, a double-byte character that does not fit whole left out, then blanks.
void ReadStdText(std::string_view value, char* field, size_t width);

}  // namespace sistermodels
