#include "image/transfer_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "image/comm_data.h"
#include "image/seams.h"
#include "platform/notifier.h"

namespace image {

namespace {

constexpr uint8_t kPass3 = 3;

void SetProgressValue(int32_t percent) {
  if (platform::ProgressSink* window = State().progressWindow)
    window->SetProgress(percent, QString());
}

// Number of map entries equal to value (not 0), eight entries at a time:
// most of the map is 0.
int32_t CountMapEntries(const uint8_t* map, uint8_t value) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t pattern = 0x0101010101010101ULL * value;
  int32_t count = 0;
  for (int32_t i = 0; i < kBlockCount; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, map + i, sizeof word);
    if (word == 0) continue;
    // Bytes equal to value become 0; then the top bit of each 0 byte is set.
    const uint64_t x = word ^ pattern;
    const uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
    count += std::popcount(zeros);
  }
  return count;
}

}  // namespace

void MarkTransferBlocks(int32_t address, int32_t length, uint8_t value) {
  FillBlocks(State().TransferBlockMap.get(), address, length, value);
}

void StartTransferMap(int16_t kind) {
  ImageState& s = State();
  s.TransferBlockMap.Clear();
  s.dmrIdHeaderCorrupt = false;
  s.buildFailure.clear();
  MarkTransferBlocks(kPasswordBlock, kBlockSize, kPass3);
  if (kind == kSessionRead) {
    if (IsOtherDataChosen()) MarkTransferBlocks(kContactBitmap, kContactBitmapSize, kPass3);
    if (IsDigitalContactListChosen()) MarkTransferBlocks(kDmrIdHeader, kDmrIdHeaderSize, kPass3);
  }
  s.currentPass = kPass3;
  s.CurrentBlockAddress = -kBlockSize;
}

int32_t NextMarkedBlock(int32_t address) {
  const ImageState& s = State();
  // After the last pass nothing is left; an entry of 0 is never a block to move.
  if (s.currentPass < 1) return -kBlockSize;
  const int32_t first = std::max<int32_t>(address / kBlockSize, 0);
  if (first >= kBlockCount) return -kBlockSize;
  const uint8_t* map = s.TransferBlockMap.get();
  const void* hit =
      std::memchr(map + first, s.currentPass, static_cast<size_t>(kBlockCount - first));
  if (!hit) return -kBlockSize;
  return static_cast<int32_t>(static_cast<const uint8_t*>(hit) - map) * kBlockSize;
}

bool NextTransferPass(int16_t kind) {
  ImageState& s = State();
  --s.currentPass;
  if (s.currentPass < 1) return false;
  if (s.currentPass == 1 && kind == kSessionWrite) {
    if (Seams().BuildCommData)
      Seams().BuildCommData();
    else
      s.buildOk = false;
  }
  if (s.currentPass == 2) MarkFixedBlocks(kind);
  if (s.currentPass == 1 && kind == kSessionRead) MarkUsedRecordBlocks();
  if (IsPassCounted(kind)) StartPassProgress();
  return true;
}

bool IsPassCounted(int16_t kind) {
  const int16_t pass = State().currentPass;
  if (pass == 1) return kind == kSessionRead || kind == kSessionWrite;
  if (pass == 2) return kind == kSessionRead;
  return false;
}

void StartPassProgress() {
  ImageState& s = State();
  s.passTotal = CountMapEntries(s.TransferBlockMap.get(), static_cast<uint8_t>(s.currentPass));
  s.blocksDone = 0;
  s.lastShownPercent = 0;
  SetProgressValue(0);
}

void ShowTransferProgress() {
  ImageState& s = State();
  ++s.blocksDone;
  if (s.passTotal < 1) return;
  // done / total * 100 to the nearest integer, an exact half to the even one;
  // in whole numbers, so that a half is exact (done * 100 stays below 2^32).
  const auto total = static_cast<uint32_t>(s.passTotal);
  const uint32_t scaled = static_cast<uint32_t>(s.blocksDone) * 100u;
  uint32_t percent = scaled / total;
  const uint32_t twiceRest = 2 * (scaled - percent * total);
  if (twiceRest > total || (twiceRest == total && percent % 2 == 1)) ++percent;
  percent = std::min(percent, 100u);
  if (static_cast<int16_t>(percent) == s.lastShownPercent) return;
  s.lastShownPercent = static_cast<int16_t>(percent);
  SetProgressValue(static_cast<int32_t>(percent));
}

void MarkFixedBlocks(int16_t kind) { Seams().MarkFixedBlocks(kind); }

bool MarkUsedRecordBlocks() { return Seams().MarkUsedRecordBlocks(); }

}  // namespace image
