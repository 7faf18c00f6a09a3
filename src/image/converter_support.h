#pragma once

// Small pieces that the list converters share besides those of field_codec.h.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/codec.h"

namespace image {

// Sets bit n of the used bitmap at `bitmap`.
void SetBitmapBit(int32_t bitmap, int32_t n);

// Settles a record name read from the image: cut at its first 0 and stripped
// of trailing blanks, or the list's default name for the row (defaultName of
// the row's index) when that leaves nothing. Returns the cut name as read.
template <size_t N>
QString SettleReadName(char (&field)[N], QString (*defaultName)(int32_t), int32_t index) {
  const QString cut = platform::FixedText(field);
  platform::SetFixedText(field, cut.isEmpty() ? defaultName(index) : cut);
  return cut;
}

}  // namespace image
