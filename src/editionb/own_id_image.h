#pragma once

// What edition B's two own-ID lists (DTMF and 5-tone) share in the memory
// image: a 32-byte used bitmap, 250 entries of 32 bytes, and codes kept as one
// decimal digit value per byte.

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "editionb/memory_map_b.h"
#include "image/comm_data.h"
#include "image/converter_support.h"

namespace editionb {

// Where a list lives, and the category whose marking it follows.
struct OwnIdArea {
  int32_t bitmap;
  int32_t base;
  image::EpmCategory category;
};

constexpr int32_t OwnIdAddress(const OwnIdArea& area, int32_t i) {
  return area.base + kOwnIdEntrySize * i;
}

// Writes `count` digit bytes at address: the value of the code's character
// k + 1 while the code lasts, then 0. False at a character that is not a
// decimal digit; the bytes before it stay written.
bool PutCodeDigits(int32_t address, std::span<const char> code, int count);
// The decimal texts of `count` bytes at address, one character each: a byte
// above 9 reads as "0".
QByteArray GetCodeDigits(int32_t address, int count);

// An entry's name: 16 bytes, 0-padded, then a 0 byte.
inline constexpr int32_t kOwnIdNameSize = 16;
void PutOwnIdName(uint8_t* at, const char (&name)[kOwnIdNameSize]);
// Reads the name back with a limit of 17 bytes, ending at the first 0x00 or 0xFF.
void GetOwnIdName(const uint8_t* at, char (&name)[kOwnIdNameSize]);

// Writes a field of an entry as one byte; false when it is outside 0 to 255,
// since the radio would get another value.
bool PutEntryByte(uint8_t* p, int32_t value);

// Clears the bitmap, then sets the bit of each entry in use (Valid above 0)
// and writes the entry through `put` at its address, marking its 32 bytes and
// at the end the bitmap when the category is marked. Stops with false when
// `put` fails.
template <typename Entry, size_t N>
bool PutOwnIdList(const std::array<Entry, N>& list, const OwnIdArea& area,
                  bool (*put)(const Entry& entry, int32_t address)) {
  std::fill_n(image::CommData() + area.bitmap, kOwnIdBitmapSize, uint8_t{0});
  const bool mark = image::IsCategoryToMark(area.category);
  for (size_t i = 0; i < N; ++i) {
    if (list[i].Valid <= 0) continue;
    const int32_t n = static_cast<int32_t>(i);
    image::SetBitmapBit(area.bitmap, n);
    if (!put(list[i], OwnIdAddress(area, n))) return false;
    if (mark) image::MarkWrittenBlocks(OwnIdAddress(area, n), kOwnIdEntrySize);
  }
  if (mark) image::MarkWrittenBlocks(area.bitmap, kOwnIdBitmapSize);
  return true;
}

// Reads each entry's bit: an entry whose bit is clear gets Valid 0 and keeps
// its other fields; one whose bit is set gets Valid 1 and is read through
// `get`. Every byte pattern reads as some value.
template <typename Entry, size_t N>
void GetOwnIdList(std::array<Entry, N>& list, const OwnIdArea& area,
                  void (*get)(Entry& entry, int32_t address)) {
  for (size_t i = 0; i < N; ++i) {
    const int32_t n = static_cast<int32_t>(i);
    const bool used = image::BitmapBit(area.bitmap, n);
    list[i].Valid = used ? 1 : 0;
    if (used) get(list[i], OwnIdAddress(area, n));
  }
}

}  // namespace editionb
