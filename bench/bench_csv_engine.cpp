// The CSV engine on full-size files, through kinds that do nothing but take
// the cells, so the figures are the engine's own.
//
// ReadLines: 160000 lines of 10 quoted cells split, mapped and handed to a
// kind that stores nothing. Target: under 150 ms.
// WriteLines: 160000 such lines written. Target: under 150 ms.
// LongFirstLine: a 12 MB DMR ID file without a header whose first line is
// longer than 10000 characters: every line, the long one included, is read
// by the line reader and its seven cells stored into fixed-width fields.
// Target: under 200 ms.
// OneLongLine: 12 MB with no line end at all is one line: its first 100
// cells are split and the rest passed over, and the file is refused as one
// whose header names no column.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_run.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/progress.h"

namespace {

constexpr int kRows = 160000;
constexpr int kCells = 10;
constexpr int kLineKind = 0;
constexpr int kDmrKind = 1;

// Fixed-width fields the DMR ID kind stores into, as a staging list would.
using Record = std::array<std::array<char, 16>, 8>;
std::vector<Record>& Staging() {
  static std::vector<Record> staging(kRows);
  return staging;
}

int16_t HeaderId(int, QByteArrayView cell) {
  // "C0" to "C9" name columns 0 to 9.
  const QByteArrayView text = lists::TrimCell(cell);
  return text.size() == 2 && text[0] == 'C' ? static_cast<int16_t>(text[1] - '0') : -1;
}

bool TakeCell(lists::RowReading&, int, int32_t, int16_t, QByteArrayView) { return true; }

bool StoreField(lists::RowReading&, int, int32_t row, int16_t columnId, QByteArrayView cell) {
  auto& field = Staging()[static_cast<size_t>(row - 1)][static_cast<size_t>(columnId)];
  const size_t n = std::min(field.size(), static_cast<size_t>(cell.size()));
  std::memcpy(field.data(), cell.data(), n);
  std::memset(field.data() + n, 0, field.size() - n);
  return true;
}

void Header(int, lists::CsvLine& line) {
  for (char c = '0'; c < '0' + kCells; ++c) line.AddBytes(QByteArray("C") + c);
}

bool Row(int, int32_t, lists::CsvLine& line) {
  for (int c = 1; c < kCells; ++c) line.AddBytes("Cell text");
  return true;
}

void InstallKinds() {
  lists::CsvKindRow lines;
  lines.capacity = kRows;
  lines.mapEntries = lines.mapEntriesSameName = kCells;
  lines.ops.GetHeaderColumnId = &HeaderId;
  lines.ops.ImportCell = &TakeCell;
  lines.ops.CsvHeaderLine = &Header;
  lines.ops.CsvRowLine = &Row;
  lists::CsvKindRow ids = lines;
  ids.dmrIdList = true;
  ids.ops.ImportCell = &StoreField;
  lists::SetCsvKinds(lists::CsvListKindTable({lines, ids}));
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

void ImportOnce(lists::ImportRun& run, int kind, const QString& path) {
  model::Progress().ResetProgress();
  model::Progress().AddProgressStage(kRows);
  run.reading.ClearImportedKindFlags();
  benchmark::DoNotOptimize(run.ImportListFile(kind, path));
}

// Imports the file of a kind at every iteration.
void ImportBench(benchmark::State& state, int kind, const QByteArray& file) {
  InstallKinds();
  QTemporaryDir dir;
  const QString path = WriteFile(dir, QStringLiteral("list.csv"), file);
  lists::ImportRun run(lists::CsvKinds());
  for (auto _ : state) ImportOnce(run, kind, path);
  state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}

void ReadLines(benchmark::State& state) {
  QByteArray file = "\"C0\",\"C1\",\"C2\",\"C3\",\"C4\",\"C5\",\"C6\",\"C7\",\"C8\",\"C9\"\r\n";
  for (int r = 1; r <= kRows; ++r) {
    file += '"' + QByteArray::number(r) + '"';
    for (int c = 1; c < kCells; ++c) file += ",\"Name " + QByteArray::number(c) + "\"";
    file += "\r\n";
  }
  ImportBench(state, kLineKind, file);
}

void WriteLines(benchmark::State& state) {
  InstallKinds();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.csv"));
  for (auto _ : state) benchmark::DoNotOptimize(lists::ExportListFile(kLineKind, path));
  state.counters["MB"] = static_cast<double>(QFile(path).size()) / 1e6;
}

QByteArray DmrRecord(int i) {
  return QByteArray::number(1000000 + i) + ",AB" + QByteArray::number(i % 10000) +
         "CD,Firstname Lastname,Some City,Some State,Some Country,Remarks text\n";
}

void LongFirstLine(benchmark::State& state) {
  QByteArray file = "1000000,AB0CD,Name,City,State,Country," + QByteArray(10010, 'r') + "\n";
  for (int i = 1; i < kRows && file.size() < 12'000'000; ++i) file += DmrRecord(i);
  ImportBench(state, kDmrKind, file);
}

void OneLongLine(benchmark::State& state) {
  QByteArray file;
  for (int i = 0; file.size() < 12'000'000; ++i) file += DmrRecord(i).chopped(1) + ",";
  ImportBench(state, kDmrKind, file);
}

BENCHMARK(ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LongFirstLine)->Unit(benchmark::kMillisecond);
BENCHMARK(OneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
