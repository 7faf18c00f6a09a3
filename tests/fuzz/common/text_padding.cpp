/*
 * Finds the first byte that breaks a text field's blank padding and words the failure.
 */
#include "fuzz/common/text_padding.h"

#include <QByteArrayView>
#include <cstdio>

#include "fuzz/common/shown_bytes.h"

namespace fuzz {

size_t PaddingBreak(std::string_view field) {
  const size_t zero = field.find('\0');
  if (zero == std::string_view::npos) return std::string_view::npos;
  // In "AB\0 \0" the search starts at 3 and gives 4; a 0 byte in last place leaves nothing to
  // search, hence npos.
  return field.find_first_not_of(' ', zero + 1);
}

std::string PaddingDifference(std::string_view where, std::string_view field) {
  const size_t at = PaddingBreak(field);
  if (at == std::string_view::npos) return {};
  char byte[8];
  // The cast keeps 0xFF from widening to a negative int.
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(field[at]));
  return std::string(where) + " " + QuotedBytes(QByteArrayView(field.data(), field.size())) +
         " holds " + byte + " at " + std::to_string(at) +
         " after its text's 0 byte, where blanks fill the field";
}

}  // namespace fuzz
