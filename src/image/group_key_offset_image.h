#pragma once

#include "model/list_records.h"

// The receive group lists, the encryption keys and the auto-repeater offsets
// in the memory image.

namespace image {


// Trims every working group list (the trim stays in the working set) and
// writes the used ones.
void SetCommDataByGCall();
void GetGCallFromCommData();
// Enhanced key values travel masked with the key mask.
void SetCommDataByEMG_Code();
void GetEMG_CodeFromCommData();
void SetCommDataByAutoRepFreqs();
void GetAutoRepFreqsFromCommData();

}  // namespace image
