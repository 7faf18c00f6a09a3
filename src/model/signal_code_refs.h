#pragma once

// The one-touch quick calls name a signalling code by its 1-based number. The
// list import checks such numbers the same way, so these belong to its
// namespace; the model's fix-ups call them.

#include <cstdint>

namespace lists {

// Unlike model::CheckDTMFRef (0-based, falls back to the first code in use),
// these keep a 1-based number whose code is in use and give 0 otherwise.
// DTMF codes 1 to 16 (in use: Length > 0).
int16_t CheckDtmfRef(int16_t number);
// 2-tone codes 1 to 24 (in use: Valid > 0).
int16_t CheckTwoToneRef(int16_t number);
// 5-tone codes 1 to 100 (in use: Valid > 0).
int16_t CheckFiveToneRef(int16_t number);

}  // namespace lists
