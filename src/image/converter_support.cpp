/*
 * Sets bitmap bits, lowest first: n = 10 is 0x04 of byte 1.
 */
#include "image/converter_support.h"

#include "image/comm_data.h"

namespace image {

void SetBitmapBit(int32_t bitmap, int32_t n) {
  CommData()[bitmap + n / 8] |= static_cast<uint8_t>(1 << (n % 8));
}

}  // namespace image
