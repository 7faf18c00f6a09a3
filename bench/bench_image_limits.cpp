// The walk over what the write image takes (image_limits.h) on a full data
// set (see full_data_set.h): every open fits the opened data with it, and a
// write that cannot build its image looks for the first value at fault. On
// data the image takes whole, both walk everything and change nothing.

#include <benchmark/benchmark.h>

#include "full_data_set.h"
#include "image/image_limits.h"
#include "model/data_set.h"

namespace {

void BM_FitImageLimits(benchmark::State& state) {
  benchdata::FillFullDataSet();
  int misfits = 0;
  for (auto _ : state)
    image::FitImageLimits(model::Working(), [&misfits](const image::ImageMisfit&) { ++misfits; });
  if (misfits != 0) state.SkipWithError("the full data set holds values the image cannot take");
}
BENCHMARK(BM_FitImageLimits)->Unit(benchmark::kMillisecond);

void BM_FirstImageMisfit(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state)
    if (image::FirstImageMisfit()) state.SkipWithError("a value the image cannot take");
}
BENCHMARK(BM_FirstImageMisfit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
