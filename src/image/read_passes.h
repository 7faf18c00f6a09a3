#pragma once

#include <cstdint>
#include <span>

// Edition A's marking of a read's passes 2 and 1, and the steps it is made
// of, so that another edition's marking can reuse them.

namespace image {

// A byte range of the image.
struct MarkArea {
  int32_t address;
  int32_t length;
};

// The bitmap of a list whose every record counts as in use.
inline constexpr int32_t kEveryRecordUsed = -1;

// A list whose used records a bitmap names (set bit = in use): for each used
// record j, `length` bytes at base + j * stride, or, when the list is banked,
// at record j of perBank records per 256 KiB bank. With the bitmap
// kEveryRecordUsed all `count` records are taken.
struct RecordWalk {
  int32_t bitmap;
  int32_t count;
  int32_t base;
  int32_t stride;
  int32_t length;
  int32_t perBank = 0;  // 0: not banked
};

// Fixed directory and settings areas that a read with "Other Data" takes in
// pass 2 (the contact directory entries come on top, see MarkUsedContactDirectory).
std::span<const MarkArea> ReadFixedAreas();
// Bitmap-driven lists of pass 1, in the order they are marked.
std::span<const RecordWalk> UsedRecordWalks();

void MarkAreas(std::span<const MarkArea> areas, uint8_t value);
void MarkRecordWalk(const RecordWalk& walk, uint8_t value);

// Pass 2: the directory entry of every contact position whose bitmap bit is clear.
void MarkUsedContactDirectory();
// Pass 1: the address-book records whose slot is in use.
void MarkUsedAddressBookRecords();
// Pass 1: the record of every contact position in use (bitmap bit clear and a
// directory entry whose top byte is at most 0x7F), so that every contact the
// image is read back into has been read; also the record a directory entry
// names when that is another valid contact number.
void MarkUsedContactRecords();
// Pass 1: the text of every preset message in use.
void MarkUsedPresetMessages();
// Pass 1: the DMR ID list stream up to and including the end address in its
// header. An end address beyond the list's area is a corrupt header: nothing is
// marked, the state notes it for the end of the read, and the result is false.
bool MarkDmrIdListBlocks();

// Edition A's procedures behind MarkFixedBlocks and MarkUsedRecordBlocks.
void MarkFixedBlocksEditionA(int16_t kind);
bool MarkUsedRecordBlocksEditionA();

// Edition A's sequences over other tables: the fixed areas of pass 2 and the
// bitmap walks of pass 1. Everything else they mark is edition A's.
void MarkFixedBlocksWith(int16_t kind, std::span<const MarkArea> fixedAreas);
bool MarkUsedRecordBlocksWith(std::span<const RecordWalk> walks);

}  // namespace image
