#pragma once

// Small list kinds that drive the CSV engine in tests. Each stores its cells
// as bytes into a staging list of plain records and writes its rows from a
// "live" list, so a test sees exactly what the engine handed over.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lists/files/csv_reader.h"
#include "lists/import/import_run.h"
#include "lists/runs/csv_kind_table.h"
#include "platform/notifier.h"
#include "support/test_env.h"

namespace liststest {

// Kind numbers of the test table.
enum TestKind {
  kPlain = 0,       // "No.", "Name", "Value" (0-100); with SameName also "Extra", "Extra2"
  kIdList = 1,      // the DMR ID list: "No.", "Radio ID", "Callsign", ... "Remarks"
  kKeyed = 2,       // rows named by key: "Key", "Action"
  kGroupTable = 3,  // "No.", "Group", "Members"; newer layout "Contact1" to "Contact5"
  kTestKindCount = 4
};

constexpr int kPlainCapacity = 5;
constexpr int kDmrIdCapacity = 20;
constexpr int kColumns = 8;

struct TestRecord {
  bool used = false;
  std::array<std::string, kColumns> cells;
};

// Staging and live lists of every test kind, and what the engine asked of them.
struct TestLists {
  std::array<std::vector<TestRecord>, kTestKindCount> staging;
  std::array<std::vector<TestRecord>, kTestKindCount> live;
  std::array<int, kTestKindCount> clears{};
};
TestLists& Lists();

// The test table with every row's properties and operations.
lists::CsvListKindTable TestKindTable();

// A staged cell of a row (1-based) as text; "" for a record not in use.
std::string Staged(int kind, int row, int column);
bool StagedUsed(int kind, int row);
int StagedCount(int kind);
// A live record with the given cells (column 1 up).
void SetLive(int kind, int row, std::vector<std::string> cells);

// Installs the test table, empties the lists, records messages and gives a
// temporary folder; puts edition A's table back at the end.
class CsvEngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes to a file of the temporary folder and returns its path.
  QString WriteFile(const QString& name, const QByteArray& bytes);
  QByteArray ReadFile(const QString& path) const;
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The run of the test (over the test table, without duplicate checks);
  // NewRun starts another.
  lists::ImportRun& Run() { return *run_; }
  lists::ListReading& Reading() { return run_->reading; }
  void NewRun();
  // Reads a file of a kind in the run, as its first file; the result of
  // ImportListFile.
  bool Import(int kind, const QString& path);
  QStringList Messages() const { return notifier_.Texts(); }

  testsupport::ScopedProgramFolders folders_;
  platform::RecordingNotifier notifier_;
  QTemporaryDir dir_;

 private:
  platform::ScopedNotifier scoped_{&notifier_};
  std::optional<lists::ImportRun> run_;
};

}  // namespace liststest
