// The libFuzzer program of one harness; the build names it in VENDRA_FUZZ_TARGET.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Timers and queued calls of the link need an application object.
  static QCoreApplication app(*argc, *argv);
  fuzz::SetUpOnce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Target* target = fuzz::FindTarget(VENDRA_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", VENDRA_FUZZ_TARGET);
    std::abort();
  }
  const std::string failure = target->run(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: check failed: %s\n", target->name, failure.c_str());
    std::abort();
  }
  return 0;
}
