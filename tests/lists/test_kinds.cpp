/*
 * Gives the CSV list engine four small in-memory list kinds to work on, so imports and exports can
 * be tested against plain arrays. TestKindTable binds each kind to the callbacks here: an import
 * resolves header texts to column ids and stores cells in the staging records, while an export
 * builds its lines from the live records. Both sets of records sit in the one object returned by
 * Lists(), which the fixture resets before each test. The kind table has to be installed before
 * those records are sized, because the capacities are read back from it.
 */
#include "test_kinds.h"

#include <QDir>
#include <QFile>
#include <optional>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "model/lang_text.h"
#include "model/list_options.h"

namespace liststest {

namespace {

using Headers = std::vector<std::string>;

// Header texts by column id, per kind.
const Headers& HeaderTexts(int kind) {
  static const std::array<Headers, kTestKindCount> texts = {
      Headers{"No.", "Name", "Value", "Extra", "Extra2"},
      Headers{"No.", "Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"},
      Headers{"Key", "Action"},
      Headers{"No.", "Group", "Members", "Contact1", "Contact2", "Contact3", "Contact4",
              "Contact5"}};
  return texts[static_cast<size_t>(kind)];
}

// The position of the matching text is the column id, so "Callsign" in kind 1 gives 2. The match
// is byte for byte after trimming, and an unknown header gives -1.
int16_t HeaderColumnId(int kind, QByteArrayView cell) {
  const QByteArrayView text = lists::TrimCell(cell);
  const Headers& headers = HeaderTexts(kind);
  for (size_t id = 0; id < headers.size(); ++id)
    if (text == QByteArrayView(headers[id].data(), static_cast<qsizetype>(headers[id].size())))
      return static_cast<int16_t>(id);
  return -1;
}

bool StoreCell(lists::RowReading&, int kind, int32_t row, int16_t columnId, QByteArrayView cell) {
  auto& staging = Lists().staging[static_cast<size_t>(kind)];
  if (row < 1 || static_cast<size_t>(row) > staging.size() || columnId >= kColumns) return false;
  // The plain kind's value column holds 0 to 100.
  if (kind == kPlain && columnId == 2) {
    // Trimming serves only this check. Both bounds are accepted, and a cell that gives no number
    // is refused before the record is touched.
    const std::optional<double> value = lists::CellNumber(lists::TrimCell(cell));
    if (!value || *value < 0 || *value > 100) return false;
  }
  TestRecord& record = staging[static_cast<size_t>(row - 1)];
  record.used = true;
  // The cell is copied untrimmed, so tests see the exact bytes the engine passed in.
  record.cells[static_cast<size_t>(columnId)] =
      std::string(cell.data(), static_cast<size_t>(cell.size()));
  return true;
}

// Columns a kind writes after the row number: 1 and 2, and 3 and 4 in the
// name-uniqueness mode for the plain kind.
int WrittenColumns(int kind) {
  if (kind == kPlain) return model::SameNameMode() ? 4 : 2;
  return static_cast<int>(HeaderTexts(kind).size()) - 1;
}

// Starts at id 0, so the first column is included: the plain kind gets 3 headers, or 5 in the
// name-uniqueness mode, matching its map entries in TestKindTable.
void HeaderLine(int kind, lists::CsvLine& line) {
  const Headers& headers = HeaderTexts(kind);
  for (int id = 0; id <= WrittenColumns(kind); ++id)
    line.AddBytes(QByteArrayView(headers[static_cast<size_t>(id)].data(),
                                 static_cast<qsizetype>(headers[static_cast<size_t>(id)].size())));
}

// Adds cells from column 1 on, leaving column 0 out. A row out of range or unused returns false
// before anything is added to the line; empty cells are still added, which keeps later columns in
// place.
bool RowLine(int kind, int32_t row, lists::CsvLine& line) {
  const auto& live = Lists().live[static_cast<size_t>(kind)];
  if (row < 1 || static_cast<size_t>(row) > live.size()) return false;
  const TestRecord& record = live[static_cast<size_t>(row - 1)];
  if (!record.used) return false;
  for (int id = 1; id <= WrittenColumns(kind); ++id) {
    const std::string& cell = record.cells[static_cast<size_t>(id)];
    line.AddBytes(QByteArrayView(cell.data(), static_cast<qsizetype>(cell.size())));
  }
  return true;
}

void ClearStaging(int kind) {
  auto& staging = Lists().staging[static_cast<size_t>(kind)];
  // Overwrites the records instead of emptying the vector, since its size is the capacity that row
  // checks rely on.
  std::fill(staging.begin(), staging.end(), TestRecord{});
  ++Lists().clears[static_cast<size_t>(kind)];
}

void ClearStagingRow(int kind, int32_t row) {
  auto& staging = Lists().staging[static_cast<size_t>(kind)];
  if (row >= 1 && static_cast<size_t>(row) <= staging.size())
    staging[static_cast<size_t>(row - 1)] = TestRecord{};
}

lists::CsvKindRow Row(int32_t capacity, int16_t entries, int16_t entriesSameName) {
  lists::CsvKindRow row;
  row.capacity = capacity;
  row.mapEntries = entries;
  row.mapEntriesSameName = entriesSameName;
  row.ops.GetHeaderColumnId = &HeaderColumnId;
  row.ops.GetNewerHeaderColumnId = &HeaderColumnId;
  row.ops.ImportCell = &StoreCell;
  row.ops.CsvHeaderLine = &HeaderLine;
  row.ops.CsvRowLine = &RowLine;
  row.ops.ClearStagingList = &ClearStaging;
  row.ops.ClearStagingRow = &ClearStagingRow;
  return row;
}

}  // namespace

TestLists& Lists() {
  static TestLists lists;
  return lists;
}

// Push order sets the kind number, which also indexes the header texts and the record arrays. Each
// rows.back() setting must directly follow the push it belongs to.
lists::CsvListKindTable TestKindTable() {
  std::vector<lists::CsvKindRow> rows;
  rows.push_back(Row(kPlainCapacity, 3, 5));
  rows.push_back(Row(kDmrIdCapacity, 10, 10));
  rows.back().dmrIdList = true;
  rows.push_back(Row(18, 2, 2));
  rows.back().rowNumbering = lists::RowNumbering::KeyName;
  rows.push_back(Row(5, 3, 4));
  rows.back().newerLayoutEntries = 4;
  rows.back().newerLayoutEntriesSameName = 6;
  for (size_t k = 0; k < rows.size(); ++k) rows[k].nameTextId = 29110 + static_cast<int>(k);
  return lists::CsvListKindTable(std::move(rows));
}

// An unused row and an empty cell both give an empty string; StagedUsed tells them apart.
std::string Staged(int kind, int row, int column) {
  const auto& staging = Lists().staging[static_cast<size_t>(kind)];
  const TestRecord& record = staging.at(static_cast<size_t>(row - 1));
  return record.used ? record.cells.at(static_cast<size_t>(column)) : std::string();
}

bool StagedUsed(int kind, int row) {
  return Lists().staging[static_cast<size_t>(kind)].at(static_cast<size_t>(row - 1)).used;
}

int StagedCount(int kind) {
  int n = 0;
  for (const TestRecord& record : Lists().staging[static_cast<size_t>(kind)]) n += record.used;
  return n;
}

// The first entry of cells goes to column 1. Columns past the end of cells keep their earlier
// content.
void SetLive(int kind, int row, std::vector<std::string> cells) {
  TestRecord& record = Lists().live[static_cast<size_t>(kind)].at(static_cast<size_t>(row - 1));
  record.used = true;
  for (size_t i = 0; i < cells.size(); ++i) record.cells.at(i + 1) = std::move(cells[i]);
}

void CsvEngineTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  lists::SetCsvKinds(TestKindTable());
  model::ListOpts() = {};
  TestLists& l = Lists();
  for (int k = 0; k < kTestKindCount; ++k) {
    const size_t capacity = static_cast<size_t>(lists::GetCsvListCapacity(k));
    l.staging[static_cast<size_t>(k)].assign(capacity, TestRecord{});
    l.live[static_cast<size_t>(k)].assign(capacity, TestRecord{});
  }
  l.clears = {};
  // Comes last because the run is built from the table installed above.
  NewRun();
}

void CsvEngineTest::TearDown() {
  // The run was built from the test table, so it is destroyed before that table is replaced.
  run_.reset();
  lists::SetCsvKinds(lists::EditionACsvKinds());
  model::ListOpts() = {};
}

// Leaves staging and live records alone, so a second run can start on what the first one left.
void CsvEngineTest::NewRun() {
  run_.reset();
  run_.emplace(lists::CsvKinds());
}

QString CsvEngineTest::WriteFile(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  QFile f(path);
  // A failed open is recorded without stopping the test, as gtest's ASSERT macros need a void
  // function. The file is closed when f goes out of scope, so the bytes are written out before the
  // caller uses the path.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

QByteArray CsvEngineTest::ReadFile(const QString& path) const {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool CsvEngineTest::Import(int kind, const QString& path) {
  // Flags left by an earlier import in the same run would otherwise carry over into this one.
  Reading().ClearImportedKindFlags();
  return Run().ImportListFile(kind, path);
}

}  // namespace liststest
