/*
 * Carries list files through a round trip for the tests: the working set is exported to a
 * temporary folder, or bytes are written there by hand, and the file is then read into staging
 * lists and merged. File helpers report failure as an empty path or empty bytes. Reading starts a
 * new run each time, and the merge or commit acts on that same run, so the read must come first.
 */
#include "csv_kind_fixture.h"

#include <QFile>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_split.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/progress.h"
#include "platform/codec.h"

namespace liststest {

// The language is set through free functions rather than fixture members, so index 1 is put back
// before the base class cleans up.
void CsvKindTest::TearDown() {
  UseLanguage(1);
  ImportMergeTest::TearDown();
}

QByteArray CsvKindTest::ExportBytes(int kind) {
  const QString path = Export(kind);
  QFile f(path);
  // A failed export gives an empty path, which cannot be opened, so it ends as empty bytes too.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString CsvKindTest::Export(int kind) {
  const QString path = dir_.filePath(QStringLiteral("kind%1.csv").arg(kind));
  return lists::ExportListFile(kind, path) ? path : QString();
}

QString CsvKindTest::WriteFile(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  QFile f(path);
  // A short write counts as failure, so no path to a truncated file is returned.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
  return path;
}

QString CsvKindTest::WriteLines(const QString& name, const std::vector<QByteArray>& lines) {
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + "\r\n";
  return WriteFile(name, bytes);
}

bool CsvKindTest::ImportFile(int kind, const QString& path) {
  NewRun();
  // Only this kind's staging list is emptied; ImportAndCommit empties them all.
  Run().reading.ClearStagingList(kind);
  return Run().ImportListFile(kind, path);
}

QStringList CsvKindTest::Named() {
  Run().Commit();
  QStringList named;
  for (const lists::ImportChange& c : Run().changes.Shown())
    named << (c.kind == lists::ImportChange::LeftOut
                  ? QStringLiteral("%1: %2 left out").arg(c.place.row).arg(c.given)
                  : QStringLiteral("%1: %2 -> %3").arg(c.place.row).arg(c.given, c.stored));
  return named;
}

void CsvKindTest::ImportAndCommit(const std::vector<std::pair<int, QString>>& files) {
  NewRun();
  for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) Run().reading.ClearStagingList(kind);
  for (const auto& [kind, path] : files) {
    model::Progress().ResetProgress();
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(kind));
    // A failed assertion returns from this function only: the merge is skipped, but the calling
    // test goes on.
    ASSERT_TRUE(Run().ImportListFile(kind, path)) << kind;
  }
  Run().Merge();
}

void CsvKindTest::UseLanguage(int index) {
  model::SetLanguageIndex(static_cast<int16_t>(index));
  model::ClearLanguageCache();
}

void CsvKindTest::SetExtendedFlags(bool on) {
  for (int i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[static_cast<size_t>(i)] = on;
}

QByteArray CsvKindTest::Text(int id, const char* section) {
  return platform::ToAnsi(model::LangText(id, QString::fromLatin1(section)));
}

QByteArray QuotedLine(const QByteArrayList& cells) {
  QByteArray line;
  // Even an empty first cell adds its quotes, so an empty line reliably means no comma is due yet.
  for (const QByteArray& cell : cells) line += (line.isEmpty() ? "\"" : ",\"") + cell + '"';
  return line;
}

std::vector<QByteArrayList> CsvCells(const QByteArray& file) {
  std::vector<QByteArrayList> lines;
  lists::CsvCellBuffer cells;
  for (const QByteArray& line : file.split('\n')) {
    // The split leaves an empty piece after the last line end, which is no row.
    if (line.isEmpty()) continue;
    lists::SplitCsvCells(line.chopped(line.endsWith('\r') ? 1 : 0), cells);
    QByteArrayList row;
    // The cell buffer is reused for the next line, so each row keeps its own byte arrays.
    for (int i = 0; i < cells.Count(); ++i) row << cells.Cell(i).toByteArray();
    lines.push_back(row);
  }
  return lines;
}

}  // namespace liststest
