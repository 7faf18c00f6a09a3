#pragma once

#include <cstdint>

// The transfer block map: which 16-byte blocks of the image a read, a write
// or an identity read moves, and in which pass. Every transfer walks the
// passes 3, 2, 1; within a pass the blocks go in ascending address order.
//
// A read takes the password block and the headers that size the contact areas
// (pass 3), then the directories and settings areas (pass 2), then the records
// those directories name as used (pass 1). A write reads the password block
// (pass 3) and sends every block the image build wrote (pass 1).

namespace image {

// Sets the map entry of every block that [address, address + length) touches
// to `value`. Blocks outside the image are left alone.
void MarkTransferBlocks(int32_t address, int32_t length, uint8_t value);

// Clears the map, marks pass 3 for the session kind and the transfer choice,
// and puts the transfer at pass 3 before its first block.
void StartTransferMap(int16_t kind);

// The address of the first block at or after `address` that belongs to the
// current pass, or -16 when the pass has no block left.
int32_t NextMarkedBlock(int32_t address);

// Moves on to the next pass and prepares it (builds the image for a write's
// pass 1, marks a read's pass 2 and pass 1). False when the last pass has ended.
bool NextTransferPass(int16_t kind);

// Whether the current pass shows its progress: pass 1 of a read or a write,
// pass 2 of a read.
bool IsPassCounted(int16_t kind);

// Starts the progress of a pass: its block count, and 0 %.
void StartPassProgress();
// One more block of the pass is done; shows the percentage when it changed.
void ShowTransferProgress();

// The read-pass marking, through the image seams.
void MarkFixedBlocks(int16_t kind);
bool MarkUsedRecordBlocks();

}  // namespace image
