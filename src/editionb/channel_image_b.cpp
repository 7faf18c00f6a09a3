#include "editionb/channel_image_b.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/list_records.h"

namespace editionb {

namespace {

using image::ChannelStep;
using image::Step;
using image::U8;
using model::CHData;

// Byte 27: ranging, simplex and the APRS report switch as bits 0 to 2. The sum
// is one byte; bits 3 to 7 are not read back.
constexpr uint8_t kFlagsOffset = 27;
constexpr ChannelStep kFlags = {
    Step::kPacked,
    kFlagsOffset,
    nullptr,
    0,
    {U8(CHANNEL_FIELD(link_measure), 0, 1), U8(CHANNEL_FIELD(simplex), 1, 1),
     U8(CHANNEL_FIELD(DigiAprsUpDate), 2, 1)},
    3};

// A byte field taken as it is, with no range test.
constexpr ChannelStep WholeByte(uint8_t offset, size_t member, const char* name) {
  return {Step::kPacked, offset, nullptr, 0, {U8(member, name)}, 1};
}

constexpr uint8_t kDtmfOwnIdOffset = 52;
constexpr uint8_t kTone5OwnIdOffset = 53;
constexpr uint8_t kScanSetOffset = 54;
constexpr uint8_t kAprsReportOffset = 62;
constexpr size_t kScanSetSize = std::tuple_size_v<decltype(CHData::ChannelScanListSet)>;

// The bytes after the name: the own-ID references, the scan-list positions
// and the APRS report number.
constexpr std::array<ChannelStep, 3 + kScanSetSize> TailSteps() {
  std::array<ChannelStep, 3 + kScanSetSize> steps{};
  size_t n = 0;
  steps[n++] = WholeByte(kDtmfOwnIdOffset, CHANNEL_FIELD(DtmfOwnId));
  steps[n++] = WholeByte(kTone5OwnIdOffset, CHANNEL_FIELD(R5toneOwnId));
  for (size_t k = 0; k < kScanSetSize; ++k)
    steps[n++] = WholeByte(static_cast<uint8_t>(kScanSetOffset + k),
                           offsetof(CHData, ChannelScanListSet) + k, "ChannelScanListSet");
  steps[n++] = WholeByte(kAprsReportOffset, CHANNEL_FIELD(DigiAprsUpNum));
  return steps;
}

}  // namespace

std::span<const ChannelStep> ChannelLayout() {
  // Edition A's steps up to the name, byte 27 replaced, then edition B's tail.
  static const std::vector<ChannelStep> layout = [] {
    std::vector<ChannelStep> steps;
    for (const ChannelStep& s : image::ChannelLayoutEditionA()) {
      if (s.offset > image::kChannelNameOffset) continue;
      steps.push_back(s.offset == kFlagsOffset ? kFlags : s);
    }
    constexpr auto tail = TailSteps();
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
  }();
  return layout;
}

bool EncodeChannel(const CHData& record, int32_t address) {
  return image::EncodeChannelSteps(ChannelLayout(), record, address);
}

image::ChannelDecode DecodeChannel(CHData& record, int32_t address, const image::TraceLog& trace) {
  return image::DecodeChannelSteps(ChannelLayout(), record, address, trace);
}

}  // namespace editionb
