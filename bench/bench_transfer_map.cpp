// Walks the transfer block map of a read of a full radio through every pass,
// as the link does block by block: 4000 channels, 250 zones, scan lists, radio
// IDs and group lists, 10000 contacts, 128 address-book entries, 100 preset
// messages and FM channels, every signalling list, and a DMR ID list as long
// as the header allows (160000 records of the largest size).

#include <benchmark/benchmark.h>

#include <cstring>

#include "image/comm_data.h"
#include "image/transfer_map.h"

namespace {

using namespace image;

void FillBitmap(int32_t bitmap, int32_t count) {
  for (int32_t n = 0; n < count; ++n) CommData()[bitmap + n / 8] |= 1 << (n % 8);
}

// The image as passes 3 and 2 leave it when every list of the radio is full.
void LoadFullRadio() {
  ClearCommData();
  for (int32_t i = 0; i < kContactCount; ++i)
    WriteLE32(kContactDirectory + 4 * i, static_cast<uint32_t>(i));
  std::memset(CommData() + kContactBitmap, 0, kContactBitmapSize);
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    CommData()[kAddressBookSlots + i] = static_cast<uint8_t>(i);
    CommData()[kAddressBookSlotFree + i] = 0;
  }
  for (int32_t j = 0; j < kPresetMessageCount; ++j) {
    CommData()[kPresetUsedFlags + j] = 0;
    CommData()[kPresetIndexBase + 16 * j + 3] = static_cast<uint8_t>(j);
  }
  FillBitmap(kFmBitmap, kFmChannelCount);
  FillBitmap(kTone5EncodeBitmap, kTone5EncodeCount);
  FillBitmap(kTone2EncodeBitmap, kTone2EncodeCount);
  FillBitmap(kTone2DecodeBitmap, kTone2DecodeCount);
  FillBitmap(kZoneBitmap, kZoneCount);
  FillBitmap(kRadioIdBitmap, kRadioIdCount);
  FillBitmap(kScanListBitmap, kScanListCount);
  FillBitmap(kChannelBitmap, kChannelCount);
  FillBitmap(kGroupListBitmap, kGroupListCount);
  WriteLE32(kDmrIdHeader, static_cast<uint32_t>(kDmrIdCount));
  WriteLE32(kDmrIdEndAddress, static_cast<uint32_t>(kDmrIdEndAddressMax));
}

void BM_ReadTransferMapWalk(benchmark::State& bench) {
  ImageState& s = State();
  s.WriteMarking = true;
  s.TransferSelection[kSelDigitalContactList] = 1;
  s.TransferSelection[kSelOtherData] = 1;
  LoadFullRadio();
  int64_t blocks = 0;
  for (auto _ : bench) {
    blocks = 0;
    StartTransferMap(kSessionRead);
    for (;;) {
      s.CurrentBlockAddress = NextMarkedBlock(s.CurrentBlockAddress + 16);
      if (s.CurrentBlockAddress == -16) {
        if (!NextTransferPass(kSessionRead)) break;
        continue;
      }
      if (IsPassCounted(kSessionRead)) ShowTransferProgress();
      ++blocks;
    }
    benchmark::DoNotOptimize(blocks);
  }
  bench.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ReadTransferMapWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
