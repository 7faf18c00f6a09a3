/*
 * Gives image tests a known starting point and short ways to read and write image bytes. The
 * fixture resets the shared image state before and after each test, so neither marks nor replaced
 * seams pass from one test to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "image/comm_data.h"
#include "image/seams.h"

namespace imagetest {

// Puts the image, both block maps, the switches and the seams back to their
// start-up state.
inline void ResetImageState() {
  // Copied on the first call only, so that call must come before any test replaces a seam; SetUp
  // sees to it.
  static const image::ImageSeams defaults = image::Seams();
  image::ImageState& s = image::State();
  s.FactoryExportMode = false;
  image::ClearCommData();
  s.TransferBlockMap.Clear();
  s.FactoryBlockMap.Clear();
  s.WriteMarking = true;
  image::InitEpmExportFlags();
  s.buildOk = false;
  s.readOk = false;
  s.TransferSelection[image::kSelDigitalContactList] = 0;
  s.TransferSelection[image::kSelOtherData] = 1;
  s.currentPass = 0;
  s.CurrentBlockAddress = -16;
  s.dmrIdHeaderCorrupt = false;
  s.passTotal = 0;
  s.blocksDone = 0;
  s.lastShownPercent = 0;
  s.progressWindow = nullptr;
  image::Seams() = defaults;
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetImageState(); }
  void TearDown() override { ResetImageState(); }
};

// Numbers of the blocks whose entry in a block map is not 0, ascending.
inline std::vector<int32_t> MarkedBlocks(const uint8_t* map) {
  std::vector<int32_t> blocks;
  // Looks at eight entries at a time and skips empty groups; the block count must be a multiple of
  // 8.
  for (int32_t i = 0; i < image::kBlockCount; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, map + i, sizeof word);
    if (word == 0) continue;
    for (int32_t j = i; j < i + 8; ++j)
      if (map[j]) blocks.push_back(j);
  }
  return blocks;
}

// The address is not checked against the image's size.
inline void PutBytes(int32_t address, std::initializer_list<uint8_t> bytes) {
  std::memcpy(image::CommData() + address, bytes.begin(), bytes.size());
}

inline std::vector<uint8_t> Bytes(int32_t address, int32_t count) {
  const uint8_t* p = image::CommData() + address;
  return std::vector<uint8_t>(p, p + count);
}

}  // namespace imagetest
