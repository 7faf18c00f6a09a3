/*
 * Keeps the one shared procedure table, created on first use with edition A's entries.
 */
#include "image/seams.h"

#include "image/read_passes.h"
#include "image/whole_image.h"

namespace image {

ImageSeams& Seams() {
  static ImageSeams seams{&MarkFixedBlocksEditionA, &MarkUsedRecordBlocksEditionA,
                          &BuildCommDataEditionA};
  return seams;
}

}  // namespace image
