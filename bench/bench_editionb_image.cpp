// Brenlow's whole image: the full data set of bench_whole_image.cpp with 250
// DTMF and 250 5-tone own IDs in use and every channel naming both lists,
// built and parsed back through edition B's converters.

#include <benchmark/benchmark.h>

#include "editionb/install.h"
#include "full_data_set.h"

namespace {

void FillFullDataSetB() {
  benchdata::FillFullDataSet();
  model::DataSet& d = model::Working();
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    model::DTMFOwnIdEntry& dtmf = d.DTMFOwnIds[i];
    dtmf.Valid = 1;
    dtmf.UncodeAck = static_cast<int16_t>(i % 3);
    platform::SetFixedText(dtmf.Code, QString::number(i).rightJustified(3, u'0'));
    platform::SetFixedText(dtmf.Name, QStringLiteral("DTMF %1").arg(i));
    model::Tone5OwnIdEntry& tone5 = d.Tone5OwnIds[i];
    tone5.Valid = 1;
    tone5.ToneLong = 70;
    platform::SetFixedText(tone5.Code, QString::number(1000000 + i));
    platform::SetFixedText(tone5.Name, QStringLiteral("5-tone %1").arg(i));
  }
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& c = d.Channels[n];
    c.DtmfOwnId = static_cast<uint8_t>(n % model::kOwnIdCount);
    c.R5toneOwnId = static_cast<uint8_t>(n % model::kOwnIdCount);
    c.ChannelScanListSet = {static_cast<uint8_t>(n % 250), 255, 255, 255, 255, 255, 255, 255};
  }
}

void BM_BuildCommDataB(benchmark::State& bench) {
  benchdata::BenchBuildCommData(bench, &FillFullDataSetB);
}
BENCHMARK(BM_BuildCommDataB)->Unit(benchmark::kMillisecond);

void BM_ParseCommDataB(benchmark::State& bench) {
  benchdata::BenchParseCommData(bench, &FillFullDataSetB);
}
BENCHMARK(BM_ParseCommDataB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  editionb::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
