#pragma once

// Runs a call with the process's file-size limit lowered to `bytes`, so that
// a write beyond it fails part-way as on a full disk. The limit signal is
// ignored meanwhile (the write reports the failure instead), and both are put
// back afterwards. Returns false, without running the call, when the limit
// cannot be set.

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

template <typename F>
bool WithFileSizeLimit(rlim_t bytes, F&& call) {
  rlimit previous{};
  if (getrlimit(RLIMIT_FSIZE, &previous) != 0) return false;
  rlimit small = previous;
  small.rlim_cur = bytes;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
    std::signal(SIGXFSZ, previousHandler);
    return false;
  }
  call();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  return true;
}

}  // namespace testsupport
