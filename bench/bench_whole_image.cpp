// Builds the whole image from a full data set and parses it back (see
// full_data_set.h), with both transfer choices made.

#include <benchmark/benchmark.h>

#include "full_data_set.h"
#include "image/comm_data.h"
#include "image/whole_image.h"

namespace {

using benchdata::FillFullDataSet;

void BM_BuildCommData(benchmark::State& bench) {
  benchdata::BenchBuildCommData(bench, &FillFullDataSet);
}
BENCHMARK(BM_BuildCommData)->Unit(benchmark::kMillisecond);

void BM_ParseCommData(benchmark::State& bench) {
  benchdata::BenchParseCommData(bench, &FillFullDataSet);
}
BENCHMARK(BM_ParseCommData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
