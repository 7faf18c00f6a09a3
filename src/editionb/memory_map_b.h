#pragma once

// Where edition B's memory differs from edition A's map (image/memory_map.h):
// the two own-ID lists and the longer general-settings block.

#include <cstdint>

namespace editionb {

// DTMF own IDs: a 32-byte used bitmap and model::kOwnIdCount entries of 32
// bytes.
inline constexpr int32_t kDtmfOwnIdBitmap = 0x24C2610;
inline constexpr int32_t kDtmfOwnIdBase = 0x24C3000;
// 5-tone own IDs, the same way.
inline constexpr int32_t kTone5OwnIdBitmap = 0x24C2630;
inline constexpr int32_t kTone5OwnIdBase = 0x24C5000;
inline constexpr int32_t kOwnIdBitmapSize = 32;
inline constexpr int32_t kOwnIdEntrySize = 32;

// The general-settings block at 0x2500000 (edition A: 208 bytes).
inline constexpr int32_t kGeneralSettingsSizeB = 224;

}  // namespace editionb
