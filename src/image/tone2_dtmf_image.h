#pragma once

// The 2-tone settings, their 24 encode entries and 16 decode entries, and the
// DTMF settings with the own ID, the four special codes and 16 memory codes.

#include <span>

#include "image/settings_rows.h"

namespace image {

// Write the areas from the working records and mark them when the 2-tone or
// DTMF category is marked. On failure clear the build-ok flag, show
// "SetCommDataBy2ToneError" or "SetCommDataByDTMFError" and return false.
bool SetCommDataBy2Tone();
bool SetCommDataByDTMF();
// Read the working records from the image; nothing while the read-ok flag is
// clear. Every byte pattern reads as some value, so neither can fail.
bool Get2ToneFromCommData();
bool GetDTMFFromCommData();

// Edition A's DTMF converters, which the DTMF pair above reaches through the seams.
bool SetCommDataByDTMFEditionA();
bool GetDTMFFromCommDataEditionA();

// The rows of the 2-tone and the DTMF settings blocks.
std::span<const Row> Tone2Rows();
std::span<const Row> DtmfRows();

}  // namespace image
