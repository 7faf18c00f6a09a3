#pragma once

#include <cstring>

#include "model/data_set.h"

namespace testsupport {

// Whether two sets hold the same bytes, the recordings' audio arrays aside:
// each read of a file makes arrays of its own.
inline bool SameBytesButAudio(const model::DataSet& a, const model::DataSet& b) {
  const auto* pa = reinterpret_cast<const char*>(&a);
  const auto* pb = reinterpret_cast<const char*>(&b);
  const size_t audio = static_cast<size_t>(reinterpret_cast<const char*>(&a.RecordingAudios) - pa);
  const size_t after = audio + sizeof a.RecordingAudios;
  return std::memcmp(pa, pb, audio) == 0 &&
         std::memcmp(pa + after, pb + after, sizeof a - after) == 0;
}

}  // namespace testsupport
