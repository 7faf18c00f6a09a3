#pragma once

// Small pieces that the list converters share besides those of field_codec.h.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "image/field_codec.h"
#include "platform/codec.h"

namespace image {

// Sets bit n of the used bitmap at `bitmap`.
void SetBitmapBit(int32_t bitmap, int32_t n);

// Settles a record name read from the image: cut at its first 0 and stripped
// of trailing blanks, blanks after it, or the list's default name for the row
// (defaultName of the row's index) when that leaves nothing. The name keeps
// the radio's bytes, also those that are no character of the code page.
// Returns the cut name as read.
template <size_t N>
QString SettleReadName(char (&field)[N], QString (*defaultName)(int32_t), int32_t index) {
  const QByteArray bytes = FieldBytes(field, static_cast<qsizetype>(N)).toByteArray();
  const QString cut = platform::FromAnsi(bytes.constData(), bytes.size());
  if (bytes.isEmpty()) {
    platform::SetFixedText(field, defaultName(index));
    return cut;
  }
  for (size_t i = 0; i < N; ++i)
    field[i] = static_cast<qsizetype>(i) < bytes.size() ? bytes[static_cast<qsizetype>(i)] : ' ';
  return cut;
}

}  // namespace image
