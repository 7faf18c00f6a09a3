// Decodes a full Corvel payload (every table full, 160000 packed DMR IDs with
// about 40000 friends) into the Corvel image. Target: under 150 ms.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <memory>

#include "datafile/file_data.h"
#include "platform/notifier.h"
#include "sistermodels/corvel_reader.h"
#include "support/sister_payload_builder.h"

namespace {

// Fills one image, encodes it to bytes and decodes those bytes repeatedly into the shared image, a
// separate object from the source. Filling and encoding happen before the loop, so the time covers
// the decoding alone.
void BM_DecodeFullCorvelPayload(benchmark::State& state) {
  auto rich = std::unique_ptr<sistermodels::CorvelImage>(new sistermodels::CorvelImage());
  testsupport::FillRichCorvelImage(*rich, {.seed = 1, .full = true, .dmrIdRows = 160000});
  const QByteArray bytes = testsupport::BuildCorvelPayload(*rich, 1255);
  datafile::FileData payload(bytes);
  sistermodels::CorvelImage& image = sistermodels::SharedCorvelImage();
  platform::RecordingNotifier rec;
  // Declared after rec and so destroyed before it, which keeps the pointer valid for the whole
  // scope.
  platform::ScopedNotifier scope(&rec);
  for (auto _ : state) {
    const bool ok = sistermodels::GetCorvelFileDataOf(payload, QStringLiteral("V1255"), image);
    if (!ok) state.SkipWithError("the payload did not decode");
    // Index 159999 is the last of the 160000 rows.
    benchmark::DoNotOptimize(image.RX_Contact[159999].Code);
  }
  state.counters["payload_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeFullCorvelPayload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
