// Import and export runs at full size, with the duplicate checks.
//
// ReadContactsWithChecks: a file of 10000 contacts, every one in use with its
// own name and radio ID, read into the staging list with the duplicate checks
// of every cell. Target: under 100 ms.
// ReadContactsOneName: the same file with one name for all 10000 contacts,
// the duplicates kept: every row finds its earlier record and adds a report
// line. For comparison.
// ReadContactsOneNameRenamed: the same file with one name for all 10000
// contacts, answered "give each duplicate name a name of its own": each row
// after the first is given a unique variant. Target: a fraction of a second.
// ReadContactsCutGroupsRenamed: names of 18 characters that share their
// 16-byte cut in groups of ten, renamed likewise. Target: the same.
// ReadContactsFamilyRenamed: names of one family, "CH1" to "CH5000", each
// given twice, renamed likewise: the variants of every name of the family
// are one sequence ("CH5001", "CH5002", ...). Target: within a few times
// ReadContactsOneNameRenamed.
// ImportContactsRun: the whole import run of that file from the import
// dialog's paths: staging reset, reading with the checks, the merge.
// ExportListSet: a list-set export of a full data set: all sixteen lists,
// 4002 channels, 10000 contacts, 160000 DMR IDs. Target: under 600 ms.
// ImportListSet: that list set imported back, with the checks, the commit
// and the resolution of every reference. Target: under 1 s. Each iteration
// starts from the same working set; restoring it is not timed.
// ImportDmrIds/unchanged and /everyRowChanged: the whole import run of the
// 160000-row DMR ID file as exported, and of the same file with every call
// sign given 17 characters longer than its field holds (cut, so each row has
// a cell the closing message names). Target: the second at most 1.5 times the first, its peak
// memory (peakMB, the resident high-water mark of the runs, the file made before them) at most 20
// MB above the first's.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "lists/files/csv_reader.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_run.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "support/resolvable_data_set.h"
#include "support/test_env.h"

namespace {

constexpr int kContacts = 5;

// The language files of the source tree, a full working set whose
// references an import finds again, and a folder for the files.
struct Setup {
  testsupport::ScopedProgramFolders folders;
  QTemporaryDir dir;
  std::unique_ptr<model::DataSet> full;

  Setup() {
    lists::SetCsvKinds(lists::EditionACsvKinds());
    model::ListOpts() = {};
    for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
    full = testsupport::FullResolvableDataSet(11, false);
    model::Working() = *full;
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
};

Setup& TheSetup() {
  static const std::unique_ptr<Setup> setup = std::make_unique<Setup>();
  return *setup;
}

double MegaBytes(const QString& path) { return static_cast<double>(QFile(path).size()) / 1e6; }

// The resident high-water mark of the process: reset (to what is resident
// now), and read in MB.
void ResetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

double PeakMemoryMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// The names of a contact file: each its own, one for all, names longer
// than the field whose cut to it is shared by ten contacts at a time, or
// "CH1" to "CH5000" twice over.
enum class Names { Own, OneName, CutGroups, Family };

// The contact file of the working set, its contacts named as `names` says.
QString ContactFile(Names names) {
  Setup& s = TheSetup();
  model::Working() = *s.full;
  auto& contacts = model::Working().Contacts;
  if (names == Names::OneName)
    for (model::ContactData& c : contacts) platform::SetFixedText(c.Name, u"Same");
  constexpr size_t kFamily = 5000;
  if (names == Names::Family)
    for (size_t i = 0; i < contacts.size(); ++i)
      platform::SetFixedText(contacts[i].Name,
                             QStringLiteral("CH") + QString::number(i % kFamily + 1));
  const QString path = s.Path(names == Names::Own       ? QStringLiteral("contacts.csv")
                              : names == Names::OneName ? QStringLiteral("one.csv")
                              : names == Names::Family  ? QStringLiteral("family.csv")
                                                        : QStringLiteral("groups.csv"));
  if (!lists::ExportListFile(kContacts, path)) return {};
  if (names != Names::CutGroups) return path;
  // The file made anew under the export's first four captions (number,
  // radio ID, call sign, name): each row's name "Group ABC member 7" (18
  // characters), whose first 16 are its group's.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> header = file.readLine().trimmed().split(',');
  file.close();
  if (header.size() < 4 || header[3] != "\"Name\"") return {};
  QByteArray out = header.mid(0, 4).join(',') + "\r\n";
  for (int row = 0; row < static_cast<int>(contacts.size()); ++row) {
    const int group = row / 10;
    QByteArray letters;
    for (const int place : {676, 26, 1}) letters += static_cast<char>('A' + group / place % 26);
    out += QByteArray::number(row + 1) + ',' + QByteArray::number(3100000 + row) + ",,Group " +
           letters + " member " + QByteArray::number(row % 10) + "\r\n";
  }
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
    return {};
  return path;
}

// `rename`: duplicate names are given names of their own, else kept; either
// without a question.
void ReadWithChecks(benchmark::State& state, Names names, bool rename) {
  const QString path = ContactFile(names);
  if (path.isEmpty()) state.SkipWithError("the file was not written");
  lists::ImportRun run(lists::CsvKinds(), lists::ImportRun::Checks::On);
  int lines = 0;
  for (auto _ : state) {
    run.conflicts.state = {};
    run.conflicts.state.DuplicateNameAsked = true;
    run.conflicts.state.ImportConflictMode = rename ? 1 : 2;
    model::Progress().ResetProgress();
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(kContacts));
    run.reading.ClearImportedKindFlags();
    if (!run.ImportListFile(kContacts, path)) state.SkipWithError("a row was refused");
    lines = static_cast<int>(run.conflicts.state.ImportConflictList.size());
  }
  if (run.reading.file.failed) state.SkipWithError("the file was not read in full");
  state.counters["MB"] = MegaBytes(path);
  state.counters["reportLines"] = lines;
}

void ReadContactsWithChecks(benchmark::State& state) { ReadWithChecks(state, Names::Own, false); }
void ReadContactsOneName(benchmark::State& state) { ReadWithChecks(state, Names::OneName, false); }
void ReadContactsOneNameRenamed(benchmark::State& state) {
  ReadWithChecks(state, Names::OneName, true);
}
void ReadContactsCutGroupsRenamed(benchmark::State& state) {
  ReadWithChecks(state, Names::CutGroups, true);
}
void ReadContactsFamilyRenamed(benchmark::State& state) {
  ReadWithChecks(state, Names::Family, true);
}

// Whole import runs of one file of a kind, each over the full working set.
void TimeImportRuns(benchmark::State& state, int kind, const QString& path) {
  if (path.isEmpty()) state.SkipWithError("the file was not written");
  QStringList paths(16);
  paths[kind] = path;
  for (auto _ : state) {
    state.PauseTiming();
    model::Working() = *TheSetup().full;
    state.ResumeTiming();
    const lists::ListRunResult result = lists::RunListImport(paths);
    if (result.end != lists::ListRunEnd::Completed || !result.failedFiles.isEmpty())
      state.SkipWithError("the run did not complete");
  }
}

void ImportContactsRun(benchmark::State& state) {
  TimeImportRuns(state, kContacts, ContactFile(Names::Own));
}

QString ListSetPath() { return TheSetup().Path(QStringLiteral("all.LST")); }

constexpr int kDmrIds = 15;

// The DMR ID file of the full set; with `changed`, each row's call sign cell
// (the cell after the radio ID) given with 17 more characters.
QString DmrIdFile(bool changed) {
  Setup& s = TheSetup();
  model::Working() = *s.full;
  // Every one of the 160000 rows in use: an empty row takes the contact of a
  // row in use, with a radio ID of its own.
  auto& ids = model::Working().RX_Contacts;
  const auto used =
      std::find_if(ids.begin(), ids.end(), [](const model::ContactData& c) { return c.Valid > 0; });
  if (used == ids.end()) return {};
  const model::ContactData sample = *used;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].Valid > 0) continue;
    ids[i] = sample;
    ids[i].Code = static_cast<int32_t>(1000000 + i);
  }
  const QString path =
      s.Path(changed ? QStringLiteral("ids_changed.csv") : QStringLiteral("ids.csv"));
  if (!lists::ExportListFile(kDmrIds, path)) return {};
  if (!changed) return path;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  file.close();
  QByteArray out;
  out.reserve(bytes.size() + bytes.size() / 20);
  qsizetype at = bytes.indexOf('\n') + 1;  // the header line as it is
  out += bytes.first(at);
  while (at > 0 && at < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', at);
    if (end < 0) end = bytes.size() - 1;
    const QByteArrayView line = QByteArrayView(bytes).sliced(at, end + 1 - at);
    const qsizetype id = line.indexOf("\",\"");
    const qsizetype sign = id > 0 ? line.indexOf("\",\"", id + 3) : -1;
    const qsizetype close = sign > 0 ? line.indexOf('"', sign + 3) : -1;
    if (close > 0) {
      out += line.first(close);
      out += "XXXXXXXXXXXXXXXXX";
      out += line.sliced(close);
    } else {
      out += line;
    }
    at = end + 1;
  }
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
    return {};
  return path;
}

void ImportDmrIds(benchmark::State& state, bool changed) {
  // Both files are made whichever is imported, so that both runs start alike.
  const QString files[] = {DmrIdFile(false), DmrIdFile(true)};
  const QString& path = files[changed ? 1 : 0];
  ResetPeakMemory();
  TimeImportRuns(state, kDmrIds, path);
  state.counters["rows"] = static_cast<double>(
      std::count_if(model::Working().RX_Contacts.begin(), model::Working().RX_Contacts.end(),
                    [](const model::ContactData& c) { return c.Valid > 0; }));
  state.counters["MB"] = MegaBytes(path);
  state.counters["peakMB"] = PeakMemoryMb();
}

void ImportDmrIdsUnchanged(benchmark::State& state) { ImportDmrIds(state, false); }
void ImportDmrIdsEveryRowChanged(benchmark::State& state) { ImportDmrIds(state, true); }

void ExportListSet(benchmark::State& state) {
  model::Working() = *TheSetup().full;
  for (auto _ : state) {
    if (!lists::RunListSetExport(ListSetPath()).failedFiles.isEmpty())
      state.SkipWithError("a file was not written");
  }
  double bytes = 0;
  for (const lists::ListSetEntry& e : lists::BuildExportFileList())
    bytes += MegaBytes(TheSetup().Path(e.fileName));
  state.counters["MB"] = bytes;
}

void ImportListSet(benchmark::State& state) {
  model::Working() = *TheSetup().full;
  if (!lists::RunListSetExport(ListSetPath()).failedFiles.isEmpty())
    state.SkipWithError("a file was not written");
  int reportLines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model::Working() = *TheSetup().full;
    state.ResumeTiming();
    const lists::ListRunResult result = lists::RunListSetImport(ListSetPath());
    if (result.end != lists::ListRunEnd::Completed || !result.failedFiles.isEmpty())
      state.SkipWithError("the run did not complete");
    reportLines = static_cast<int>(result.conflicts.ImportConflictList.size());
  }
  int64_t members = 0;
  for (const model::ZoneData& z : model::Working().Zones) members += z.Valid > 0 ? z.CHs : 0;
  for (const model::GCallData& g : model::Working().GroupLists)
    members += g.Valid > 0 ? g.G_Count : 0;
  state.counters["members"] = static_cast<double>(members);
  state.counters["reportLines"] = reportLines;
}

BENCHMARK(ReadContactsWithChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadContactsOneName)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadContactsOneNameRenamed)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadContactsCutGroupsRenamed)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadContactsFamilyRenamed)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportContactsRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportListSet)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportListSet)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportDmrIdsUnchanged)->Name("ImportDmrIds/unchanged")->Unit(benchmark::kMillisecond);
BENCHMARK(ImportDmrIdsEveryRowChanged)
    ->Name("ImportDmrIds/everyRowChanged")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
