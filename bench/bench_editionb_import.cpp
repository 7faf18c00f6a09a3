// Brenlow's import of edition A's files at full size (every list full, 160000
// DMR IDs in use with all six texts filled): a V1243 payload read into the
// import set, a counted legacy file read into it, and the import set turned
// into the standard tree (some 2.5 million nodes). Targets: under 200 ms,
// 300 ms and 250 ms. The counters report the tree's memory.
// Then both files opened end to end through File/Open's OpenDataFileAt:
// container or legacy read, the import set, the tree, Brenlow's readers, the
// own-ID mend, the data-set copies and the tidy. Target: under 800 ms for
// the V1243 file; the process's peak memory is reported (run one benchmark
// alone, with --benchmark_filter, to see the peak of that one).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/model_hooks.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "editionb/vendra_import_set.h"
#include "editionb/vendra_readers.h"
#include "editionb/vendra_to_std.h"
#include "editionb_main.h"
#include "full_data_set.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "sistermodels/std_tree.h"
#include "std_tree_counters.h"

namespace {

// The full set under edition A's model word, as edition A's writers store it:
// its V1243 payload and its counted legacy file.
struct FullEditionAFiles {
  FullEditionAFiles() {
    datafile::InstallModelHooks();
    benchdata::FillFullDataSetBForFiles();
    datafile::GetCurAllData();
    model::FileHeader& header = model::FileImage().Header;
    platform::SetFixedText(header.Model, u"VendraE", '\0');
    platform::SetFixedText(header.Version, u"V102", '\0');
    built = datafile::BuildFileDataEditionA(model::FileImage(), payload);
    QByteArray legacy;
    built = built && datafile::BuildDcfFile(datafile::DcfDescriptionEditionA(), legacy);
    QFile file(Dcf());
    built = built && file.open(QIODevice::WriteOnly) && file.write(legacy) == legacy.size();
    const QByteArray rdt = datafile::RdtContainer::Frame("V1243", payload.Bytes());
    QFile versioned(Rdt());
    built = built && versioned.open(QIODevice::WriteOnly) && versioned.write(rdt) == rdt.size();
  }
  QString Dcf() const { return dir.filePath(QStringLiteral("full.dcf")); }
  QString Rdt() const { return dir.filePath(QStringLiteral("full.rdt")); }
  QTemporaryDir dir;
  datafile::FileData payload;
  bool built = false;
};

FullEditionAFiles& Files() {
  static FullEditionAFiles files;
  return files;
}

void BM_GetVendraFileData(benchmark::State& state) {
  if (!Files().built) state.SkipWithError("the files could not be made");
  datafile::SharedPayload() = Files().payload;
  datafile::FileVersion() = QStringLiteral("V1243");
  for (auto _ : state)
    if (!editionb::GetVendraFileData()) state.SkipWithError("the read failed");
  state.counters["bytes"] = Files().payload.Size();
}
BENCHMARK(BM_GetVendraFileData)->Unit(benchmark::kMillisecond);

void BM_ReadVendraImageFile(benchmark::State& state) {
  if (!Files().built) state.SkipWithError("the files could not be made");
  const QString path = Files().Dcf();
  for (auto _ : state)
    if (!editionb::ReadVendraImageFile(path)) state.SkipWithError("the read failed");
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_ReadVendraImageFile)->Unit(benchmark::kMillisecond);

// The reset every read starts with, of a set a read has filled.
void BM_ResetVendraImportSet(benchmark::State& state) {
  model::DataSet& set = editionb::VendraImportSet();
  for (auto _ : state) {
    state.PauseTiming();
    set.RX_Contacts[0].Valid = 1;  // as a read leaves it: handed out and written
    editionb::VendraImportSet();
    state.ResumeTiming();
    editionb::ResetVendraImportSet();
  }
}
BENCHMARK(BM_ResetVendraImportSet)->Unit(benchmark::kMillisecond);

void BM_VendraDataToStandard(benchmark::State& state) {
  if (!Files().built) state.SkipWithError("the files could not be made");
  datafile::SharedPayload() = Files().payload;
  datafile::FileVersion() = QStringLiteral("V1243");
  if (!editionb::GetVendraFileData()) state.SkipWithError("the read failed");
  sistermodels::StdTree& tree = sistermodels::TheStdTree();
  for (auto _ : state)
    if (!editionb::VendraDataToStandard().ok) state.SkipWithError("the conversion failed");
  benchdata::TreeCounters(state, tree);
}
BENCHMARK(BM_VendraDataToStandard)->Unit(benchmark::kMillisecond);

// One file opened through File/Open, again and again over the data it opened.
void OpenFull(benchmark::State& state, const QString& path) {
  if (!Files().built) state.SkipWithError("the files could not be made");
  model::InitAllData();
  platform::RecordingNotifier boxes;
  platform::ScopedNotifier scope(&boxes);
  for (auto _ : state) {
    int16_t quiet = -1;
    if (datafile::OpenDataFileAt(path, quiet) == 0) {
      const std::string why = ("the open failed: " + boxes.Texts().join(u'|')).toStdString();
      state.SkipWithError(why.c_str());
      break;
    }
    benchmark::DoNotOptimize(model::Working().RX_Contacts[159999].Code);
  }
  state.counters["file_MiB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
  benchdata::TreeCounters(state, sistermodels::TheStdTree());
}

void BM_OpenFullVendraFile(benchmark::State& state) { OpenFull(state, Files().Rdt()); }
BENCHMARK(BM_OpenFullVendraFile)->Unit(benchmark::kMillisecond);

void BM_OpenFullVendraDcfFile(benchmark::State& state) { OpenFull(state, Files().Dcf()); }
BENCHMARK(BM_OpenFullVendraDcfFile)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
