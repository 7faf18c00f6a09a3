#pragma once

// Edition B's marking of a read's passes 2 and 1: edition A's sequences over
// edition B's tables, which add the two own-ID lists, read the longer
// general-settings block and take the one radio ID record.

#include <cstdint>
#include <span>

#include "image/read_passes.h"

namespace editionb {

// Pass 2 of a read with "Other Data": edition A's areas, with the 5-tone
// own-ID bitmap after the 5-tone settings area, the DTMF own-ID bitmap after
// the DTMF code texts, and 224 bytes at 0x2500000.
std::span<const image::MarkArea> ReadFixedAreasB();
// Pass 1: edition A's walks, with the 5-tone own IDs after the 5-tone encode
// entries, the DTMF own IDs after the 2-tone decode entries, and the radio ID
// record at 0x2580000 always, in place of the walk over the radio ID bitmap.
std::span<const image::RecordWalk> UsedRecordWalksB();

// Edition B's procedures behind image::MarkFixedBlocks and
// image::MarkUsedRecordBlocks.
void MarkFixedBlocks(int16_t kind);
bool MarkUsedRecordBlocks();

}  // namespace editionb
