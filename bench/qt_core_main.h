#pragma once

// The main function of a benchmark program that reads the language files:
// they are found next to the program, as the program finds them, once a
// QCoreApplication exists. A benchmark that runs radio sessions takes a
// temporary user folder, since a session writes the port's handle there.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <optional>

#include "platform/program_paths.h"

namespace benchdata {

inline int RunQtCoreBenchmarks(int argc, char** argv, bool temporaryUserFolder) {
  QCoreApplication app(argc, argv);
  std::optional<QTemporaryDir> userFolder;
  if (temporaryUserFolder) {
    userFolder.emplace();
    platform::ProgramPaths::SetUserFolder(userFolder->path());
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchdata

#define QT_CORE_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return benchdata::RunQtCoreBenchmarks(argc, argv, false); }
#define QT_CORE_BENCHMARK_MAIN_WITH_TEMPORARY_USER_FOLDER() \
  int main(int argc, char** argv) { return benchdata::RunQtCoreBenchmarks(argc, argv, true); }
