// The libFuzzer program of one harness; the build names it in VENDRA_FUZZ_TARGET.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_targets.h"

// The deepest place on the stack that the input's run reached, which libFuzzer
// counts among an input's features (clang's stack-depth coverage, on Linux).
extern "C" __attribute__((tls_model("initial-exec"))) thread_local uintptr_t __sancov_lowest_stack;

namespace {

// The harness's run starts at the same place within a stretch of this size
// for every input and on every run of the program.
constexpr uintptr_t kStackStretch = 4096;

// Not inlined: its frame starts where the caller's padding ends.
__attribute__((noinline)) std::string RunTarget(const fuzz::Target& target, const uint8_t* data,
                                                size_t size) {
  return target.run(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Timers and queued calls of the link need an application object.
  static QCoreApplication app(*argc, *argv);
  fuzz::SetUpOnce();
  return 0;
}

// Under the address sanitizer the program's frames are aligned to 32 bytes,
// so how far below libFuzzer's frame an input's run reaches depends on where
// the stack starts, which the system picks at random for every run of the
// program: an input's stack-depth feature, and with it what the fuzzer keeps
// and the inputs it makes next, would differ from run to run of the same seed.
// The run is moved down to a fixed place within kStackStretch and the depth it
// reached counted without the move, so that the depth libFuzzer sees is the
// same on every run. Not address-sanitized: the padding is a plain stack
// allocation of the size asked for.
extern "C" __attribute__((no_sanitize("address"))) int LLVMFuzzerTestOneInput(const uint8_t* data,
                                                                              size_t size) {
  static const fuzz::Target* target = fuzz::FindTarget(VENDRA_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", VENDRA_FUZZ_TARGET);
    std::abort();
  }
  const uintptr_t move = reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) % kStackStretch;
  volatile char* padding = static_cast<char*>(__builtin_alloca(move + 1));
  padding[0] = 0;
  const std::string failure = RunTarget(*target, data, size);
  __sancov_lowest_stack += move;
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: check failed: %s\n", target->name, failure.c_str());
    std::abort();
  }
  return 0;
}
