#pragma once

#include <cstdint>

namespace model {
struct DTMFCodeEntry;
}

namespace image {

// A DTMF code in the image: 16 bytes, one digit value (0 to 15) per byte for
// the code's digits, then 0xFF.

// Writes the entry's first Length digits. False, with nothing written, when
// one of them is not a hexadecimal digit.
bool SetCommDataByDTMFCode(int32_t address, const model::DTMFCodeEntry& entry);

// Reads up to 16 digit bytes, stopping at the first byte above 15, into the
// entry's Code (upper-case hex digits, blank-padded) and Length.
void GetDTMFCodeFromCommData(int32_t address, model::DTMFCodeEntry& entry);

}  // namespace image
