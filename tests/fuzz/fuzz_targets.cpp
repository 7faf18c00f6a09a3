#include "fuzz/fuzz_targets.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "fuzz/entries.h"
#include "fuzz/env/environment.h"

namespace fuzz {
// --- The list ---------------------------------------------------------------

namespace {

// A harness other than the radio reads may leave bytes anywhere in the image
// (a write image built, a transfer session): the next radio read then starts
// from a cleared image, not only from the ranges the last read placed.
template <Entry run>
std::string LeavesTheImageDirty(const uint8_t* data, size_t size) {
  ImageDirty() = true;
  return run(data, size);
}

}  // namespace

std::span<const Target> Targets() {
  static constexpr Target kTargets[] = {
#define VENDRA_FUZZ_TARGET(name, entry, shards) {#name, &entry},
#include "fuzz/fuzz_targets.def"
  };
  return kTargets;
}

const Target* FindTarget(const char* name) {
  for (const Target& t : Targets())
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

}  // namespace fuzz
