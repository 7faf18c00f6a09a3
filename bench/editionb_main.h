#pragma once

// The main function of an edition B benchmark program: edition B's procedures
// are installed before the first benchmark, as the Brenlow program installs
// them at start-up.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>

#include "editionb/install.h"
#include "platform/program_paths.h"

namespace benchdata {

// The language files of the source tree, for a benchmark whose work reads
// texts (no QCoreApplication tells the program folder here).
inline void UseSourceLanguageFiles() {
  platform::ProgramPaths::SetProgramFolder(
      QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../resources")));
}

}  // namespace benchdata

#define EDITIONB_BENCHMARK_MAIN()                                     \
  int main(int argc, char** argv) {                                   \
    editionb::Install();                                              \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
