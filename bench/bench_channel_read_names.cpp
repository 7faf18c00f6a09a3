// Reads 4002 channels back from the image, with names and without: a channel
// read without a name gets its row's default name, unique in the list.

#include <benchmark/benchmark.h>

#include <QString>

#include "image/channel_image.h"
#include "image/comm_data.h"
#include "model/data_set.h"
#include "platform/codec.h"

namespace {

using namespace image;

void BuildChannels(bool named) {
  model::DataSet& d = model::Working();
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& c = d.Channels[n];
    c = model::CHData{};
    c.Valid = 1;
    c.RX_Fre = 400.0 + 0.0125 * n;
    platform::SetFixedText(c.Name, named ? QStringLiteral("CH %1").arg(n) : QString());
  }
  ClearCommData();
  State().buildOk = true;
  SetCommDataByChannel();
}

void BM_ReadChannels(benchmark::State& bench) {
  const bool named = bench.range(0) != 0;
  BuildChannels(named);
  for (auto _ : bench) {
    State().readOk = true;
    GetFreFromCommData();
    benchmark::DoNotOptimize(model::Working().Channels[0].RX_Fre);
  }
  bench.SetLabel(named ? "named" : "unnamed");
}
BENCHMARK(BM_ReadChannels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
