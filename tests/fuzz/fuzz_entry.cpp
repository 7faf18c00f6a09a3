// The libFuzzer program of every harness. The build links it once and names
// it after each harness (bin/fuzz_<target> is a link to bin/fuzz_harness): the
// name the program is started by picks the harness it runs.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/env/environment.h"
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

// The harness this run feeds, picked at start.
const fuzz::Target* g_target = nullptr;

// The harness a program name stands for: "fuzz_<target>", in any folder.
const fuzz::Target* TargetOfProgram(const char* program) {
  const char* name = std::strrchr(program, '/');
  name = name ? name + 1 : program;
  constexpr char kPrefix[] = "fuzz_";
  if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) return nullptr;
  return fuzz::FindTarget(name + sizeof kPrefix - 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_target = TargetOfProgram((*argv)[0]);
  if (!g_target) {
    std::fprintf(stderr,
                 "%s: start this program as fuzz_<target> (the links beside it), not by "
                 "its own name\n",
                 (*argv)[0]);
    std::exit(2);
  }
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
  // Taken once: LLVMFuzzerInitialize has picked it before the first input.
  static const fuzz::Target* target = g_target;
  if (!target) {
    std::fprintf(stderr, "no fuzz target\n");
    std::abort();
  }
  const uintptr_t move = reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) % kStackStretch;
  volatile char* padding = static_cast<char*>(__builtin_alloca(move + 1));
  padding[0] = 0;
  const std::string failure = RunTarget(*target, data, size);
  __sancov_lowest_stack += move;
  if (!failure.empty()) {
    // The whole message: a 0 byte in it cuts nothing, and no control byte
    // of an input's text reaches the terminal.
    const std::string shown =
        std::string(target->name) + ": check failed: " + fuzz::ControlBytesEscaped(failure) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::abort();
  }
  return 0;
}
