#pragma once

// The main of a benchmark that runs the link's sessions or reads the language
// files: an application object for the event loop, the shipped files from the
// source tree and a user folder of its own.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/program_paths.h"
#include "support/test_env.h"

namespace benchdata {

inline int RunWithProgramFolders(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir userFolder;
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  platform::ProgramPaths::SetUserFolder(userFolder.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchdata
