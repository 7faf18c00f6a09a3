// Brenlow's whole image: the full data set of bench_whole_image.cpp with 250
// DTMF and 250 5-tone own IDs in use and every channel naming both lists,
// built and parsed back through edition B's converters.

#include <benchmark/benchmark.h>

#include "editionb_main.h"
#include "full_data_set.h"

namespace {

void BM_BuildCommDataB(benchmark::State& bench) {
  benchdata::BenchBuildCommData(bench, &benchdata::FillFullDataSetB);
}
BENCHMARK(BM_BuildCommDataB)->Unit(benchmark::kMillisecond);

void BM_ParseCommDataB(benchmark::State& bench) {
  benchdata::BenchParseCommData(bench, &benchdata::FillFullDataSetB);
}
BENCHMARK(BM_ParseCommDataB)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
