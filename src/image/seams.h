#pragma once

#include <cstdint>

namespace image {

// Procedures of the memory image that edition B replaces. Callers use the
// procedures of the same name, which forward through this table; it holds
// edition A's procedures until editionb::Install() repoints it.
struct ImageSeams {
  // Marks the blocks of a read's pass 2 (and an identity read's pass 1).
  void (*MarkFixedBlocks)(int16_t kind);
  // Marks the records of a read's pass 1 from the directories read so far;
  // false when the DMR ID list header was corrupt.
  bool (*MarkUsedRecordBlocks)();
  // Builds the image from the working tables at the start of a write's pass 1.
  // Until the whole-image conversion is installed here it is nullptr, and a
  // write fails its build instead of sending an empty image.
  void (*BuildCommData)();
};

ImageSeams& Seams();

}  // namespace image
