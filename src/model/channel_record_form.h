#pragma once

// The stored form of one channel record: 214 bytes, the fields back to back.
// "Default.ini" holds the channel template in this form, and the legacy data
// file holds its channels in it. The form differs per edition (edition B
// stores DtmfOwnId, R5toneOwnId and ChannelScanListSet after R2ToneDecGroup),
// so callers go through StoreChannelRecord and LoadChannelRecord, which use
// the edition's form.

#include <cstdint>
#include <span>

#include "model/list_records.h"
#include "model/record_layout.h"

namespace model {

inline constexpr int kStoredChannelSize = 214;

// Writes the channel in the edition's stored form into out (214 bytes).
void StoreChannelRecord(const CHData& channel, uint8_t* out);
// Reads the channel from its stored form (214 bytes). Fields the form does not
// carry keep their values.
void LoadChannelRecord(const uint8_t* bytes, CHData& channel);

// Edition A's form, field by field.
std::span<const StoredField> ChannelLayoutEditionA();
void StoreChannelRecordEditionA(const CHData& channel, uint8_t* out);
void LoadChannelRecordEditionA(const uint8_t* bytes, CHData& channel);

}  // namespace model
