#pragma once

// The main function of a benchmark program that reads the language files:
// they are found next to the program, as the program finds them, once a
// QCoreApplication exists.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#define QT_CORE_BENCHMARK_MAIN()                                      \
  int main(int argc, char** argv) {                                   \
    QCoreApplication app(argc, argv);                                 \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
