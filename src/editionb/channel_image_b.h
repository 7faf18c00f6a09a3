#pragma once

// Edition B's channel record in the memory image. The record keeps edition
// A's 64 bytes up to the name; byte 27 carries the three flag bits in place of
// the scan list, and bytes 52 to 62 the two own-ID references, the eight
// scan-list positions and the whole APRS report number.

#include <cstdint>
#include <span>

#include "image/channel_layout.h"

namespace editionb {

// Edition B's record, in the order a read traces it.
std::span<const image::ChannelStep> ChannelLayout();

// One record to its 64 bytes at address; false when a value does not fit.
// ScanList is not written, byte 63 neither.
bool EncodeChannel(const model::CHData& record, int32_t address);
// The 64 bytes at address into the record. ScanList keeps its value.
image::ChannelDecode DecodeChannel(model::CHData& record, int32_t address,
                                   const image::TraceLog& trace);

}  // namespace editionb
