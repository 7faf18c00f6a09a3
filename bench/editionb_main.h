#pragma once

// The main function of an edition B benchmark program: edition B's procedures
// are installed before the first benchmark, as the Brenlow program installs
// them at start-up.

#include <benchmark/benchmark.h>

#include "editionb/install.h"

#define EDITIONB_BENCHMARK_MAIN()                                     \
  int main(int argc, char** argv) {                                   \
    editionb::Install();                                              \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
