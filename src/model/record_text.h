#pragma once

#include <cstddef>
#include <cstring>

namespace model {

// Fixed-width texts of the records hold ANSI (GBK) bytes padded with blanks.
// Texts with a value are set with platform::SetFixedText; these two give the
// two empty forms that the initialisers use.

// Every byte a blank: the empty text as an assignment of "" leaves it.
template <size_t N>
void SetBlankText(char (&field)[N]) {
  std::memset(field, ' ', N);
}

// A 0 byte followed by blanks ("NUL then blanks"): reads as empty, since every
// reader cuts a text at its first 0 byte.
template <size_t N>
void SetNulThenBlanks(char (&field)[N]) {
  std::memset(field, ' ', N);
  field[0] = '\0';
}

}  // namespace model
