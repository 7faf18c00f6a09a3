// Brenlow's files of a full data set (every list full, 160000 DMR IDs in use
// with all six texts filled, 250 DTMF and 250 5-tone own IDs): the legacy
// file's export and load in the counted layout, and the V1244 file's save and
// open, each through the program's own path. Target: under 300 ms each.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/model_hooks.h"
#include "datafile/rdt_container.h"
#include "editionb_main.h"
#include "full_data_set.h"
#include "model/new_data.h"

namespace {

// The full set in the working set, saved once as "full.rdt" and exported
// once as "full.dcf".
struct FullFilesB {
  FullFilesB() {
    datafile::InstallModelHooks();
    benchdata::FillFullDataSetBForFiles();
    model::DataState().CurFileName = Rdt();
    saved = datafile::SaveData();
    datafile::ExportDcfFile(Dcf());
  }
  QString Rdt() const { return dir.filePath(QStringLiteral("full.rdt")); }
  QString Dcf() const { return dir.filePath(QStringLiteral("full.dcf")); }
  QTemporaryDir dir;
  bool saved = false;
};

FullFilesB& Files() {
  static FullFilesB files;
  return files;
}

void BM_ExportDcfFileB(benchmark::State& state) {
  const QString path = Files().Dcf();
  for (auto _ : state) datafile::ExportDcfFile(path);
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ExportDcfFileB)->Unit(benchmark::kMillisecond);

void BM_LoadDcfFileB(benchmark::State& state) {
  model::DataState().CurFileName = Files().Dcf();
  for (auto _ : state) {
    int16_t quiet = -1;
    if (datafile::LoadDcfFile(quiet) == 0) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadDcfFileB)->Unit(benchmark::kMillisecond);

void BM_SaveDataB(benchmark::State& state) {
  model::DataState().CurFileName = Files().Rdt();
  if (!Files().saved) state.SkipWithError("the save failed");
  for (auto _ : state) benchmark::DoNotOptimize(datafile::SaveData());
  state.counters["bytes"] = static_cast<double>(QFileInfo(Files().Rdt()).size());
}
BENCHMARK(BM_SaveDataB)->Unit(benchmark::kMillisecond);

void BM_OpenDataFileB(benchmark::State& state) {
  const QString path = Files().Rdt();
  for (auto _ : state) {
    int16_t quiet = -1;
    if (datafile::OpenDataFileAt(path, quiet) == 0) state.SkipWithError("open failed");
  }
}
BENCHMARK(BM_OpenDataFileB)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
