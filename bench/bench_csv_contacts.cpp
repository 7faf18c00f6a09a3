// Contact and DMR ID list files at full size: 10000 contacts and 160000 DMR
// IDs, every one in use, texts with quotes and commas, every optional column
// shown.
//
// WriteDmrIdList: the DMR ID list written from the working set. Target: under 300 ms.
// ReadDmrIdList: that file read into the staging list. Target: under 300 ms.
// WriteContacts, ReadContacts: the same for the 10000 contacts. Target: under 50 ms each way.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "list_file_runs.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "support/rich_data_set.h"
#include "support/test_env.h"

namespace {

constexpr int kContacts = 5;
constexpr int kDmrIds = 15;

// The language files of the source tree, a full working set and a folder for the files.
struct Setup {
  testsupport::ScopedProgramFolders folders;
  QTemporaryDir dir;

  Setup() {
    lists::SetCsvKinds(lists::EditionACsvKinds());
    testsupport::FillRichDataSet(model::Working(), 7);
    for (model::ContactData& c : model::Working().Contacts) c.Valid = 1;
    for (model::ContactData& c : model::Working().RX_Contacts) c.Valid = 1;
    model::ListOpts().ExtendedColumnFlags.fill(0);
    for (int i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[static_cast<size_t>(i)] = 1;
  }
  QString Path(int kind) const { return dir.filePath(QStringLiteral("kind%1.csv").arg(kind)); }
};

Setup& TheSetup() {
  static const std::unique_ptr<Setup> setup = std::make_unique<Setup>();
  return *setup;
}

void Write(benchmark::State& state, int kind) {
  const QString path = TheSetup().Path(kind);
  benchdata::TimeListExport(state, kind, path);
  state.counters["MB"] = static_cast<double>(QFile(path).size()) / 1e6;
}

void Read(benchmark::State& state, int kind) {
  const QString path = TheSetup().Path(kind);
  benchdata::TimeListImport(state, kind, path);
  state.counters["MB"] = static_cast<double>(QFile(path).size()) / 1e6;
}

void WriteDmrIdList(benchmark::State& state) { Write(state, kDmrIds); }
void ReadDmrIdList(benchmark::State& state) { Read(state, kDmrIds); }
void WriteContacts(benchmark::State& state) { Write(state, kContacts); }
void ReadContacts(benchmark::State& state) { Read(state, kContacts); }

BENCHMARK(WriteDmrIdList)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDmrIdList)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadContacts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
