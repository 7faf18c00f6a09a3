#include "image/seams.h"

#include "image/read_passes.h"

namespace image {

ImageSeams& Seams() {
  static ImageSeams seams{&MarkFixedBlocksEditionA, &MarkUsedRecordBlocksEditionA, nullptr};
  return seams;
}

}  // namespace image
