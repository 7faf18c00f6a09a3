#pragma once

#include <cstdint>
#include <span>

#include "model/settings_records.h"

// The one-touch keys (quick calls, status messages, one-touch operations) and
// the alarm settings with the alarm call contact, in the memory image.

namespace image {

// One-touch operation kinds (CallKind) whose Content_ID names a preset
// message (1..100) or a status message (1..32).
inline constexpr int16_t kCallKindPresetMessage = 4;
inline constexpr int16_t kCallKindStatusMessage = 6;

// The writers leave the working records unchanged; the readers replace a
// record only when it was read whole.
void SetCommDataByOneKey();
void GetOneKeyFromCommData();
void SetCommDataByAlarm();
void GetAlarmFromCommData();

// A field of the alarm settings block and where it sits.
struct AlarmField {
  int32_t offset;
  int16_t model::AlertData::*field;
  const char* name;
};
// The one-byte fields, and the two alarm channels (16-bit little-endian).
std::span<const AlarmField> AlarmBytes();
std::span<const AlarmField> AlarmChannels();

}  // namespace image
