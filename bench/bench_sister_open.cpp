// The sister-model import at full size: a full image (every table full,
// 160000 DMR IDs) into its standard tree (target: under 250 ms), and a full
// Corvel file opened end to end through the data file's open flow: container
// read, decode, tree, apply, the data-set copies and the tidy (target: under
// 800 ms). Each reports the process's peak memory; run one at a time
// (--benchmark_filter) to see the peak of that one alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "datafile/model_hooks.h"
#include "datafile/rdt_container.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "sistermodels/sister_load.h"
#include "sistermodels/sister_to_std.h"
#include "support/sister_payload_builder.h"

namespace {

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A full image whose contact references fit this model's 16-bit fields, so
// that the whole of it imports.
template <typename Image, typename Fill>
std::unique_ptr<Image> FullImage(Fill fill) {
  auto im = std::unique_ptr<Image>(new Image());
  fill(*im, testsupport::SisterRichFill{.seed = 3, .full = true, .dmrIdRows = 160000});
  for (auto& ch : im->CH) ch.Call_ID %= 10000;
  for (model::OneKeyEntry& k : im->OneKey.OneKeys) k.CallList %= 10000;
  return im;
}

template <typename Image, typename Fill, typename Convert>
void ConvertFull(benchmark::State& state, Fill fill, Convert convert) {
  const auto image = FullImage<Image>(fill);
  sistermodels::StdTree& tree = sistermodels::TheStdTree();
  for (auto _ : state) {
    if (!convert(*image, tree).ok) state.SkipWithError("the conversion failed");
    benchmark::DoNotOptimize(tree.Count());
  }
  state.counters["nodes"] = tree.Count();
  state.counters["tree_MiB"] = static_cast<double>(tree.MemoryBytes()) / (1 << 20);
  state.counters["peak_MiB"] = PeakMiB();
}

void BM_CorvelImageToTree(benchmark::State& state) {
  ConvertFull<sistermodels::CorvelImage>(state, &testsupport::FillRichCorvelImage,
                                         &sistermodels::CorvelImageToStdTree);
}
BENCHMARK(BM_CorvelImageToTree)->Unit(benchmark::kMillisecond);

void BM_PallaxImageToTree(benchmark::State& state) {
  ConvertFull<sistermodels::PallaxImage>(state, &testsupport::FillRichPallaxImage,
                                         &sistermodels::PallaxImageToStdTree);
}
BENCHMARK(BM_PallaxImageToTree)->Unit(benchmark::kMillisecond);

void BM_OpenFullCorvelFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("full.rdt"));
  {
    const auto image = FullImage<sistermodels::CorvelImage>(&testsupport::FillRichCorvelImage);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(datafile::RdtContainer::Frame(
            "V1255", testsupport::BuildCorvelPayload(*image, 1255))) < 0) {
      state.SkipWithError("the file could not be written");
      return;
    }
  }
  datafile::InstallModelHooks();
  sistermodels::InstallSisterModelImport();
  model::InitAllData();
  platform::RecordingNotifier boxes;
  platform::ScopedNotifier scope(&boxes);
  for (auto _ : state) {
    int16_t quiet = -1;
    if (datafile::OpenDataFileAt(path, quiet) == 0) state.SkipWithError("the open failed");
    benchmark::DoNotOptimize(model::Working().RX_Contacts[159999].Code);
  }
  state.counters["file_MiB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
  state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenFullCorvelFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
