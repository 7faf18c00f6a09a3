#pragma once

// The table of the fuzz harnesses: each harness's name and entry point
// (entries.h), in the order of their list (fuzz_targets.def).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

using Entry = std::string (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the folder of its corpus: tests/fuzz/corpus/<name>
  Entry run;
};

// Every harness, in the order of their list (fuzz_targets.def).
std::span<const Target> Targets();
// The harness of that name; nullptr when there is none.
const Target* FindTarget(const char* name);

}  // namespace fuzz
