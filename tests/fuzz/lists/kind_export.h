#pragma once

// What the export of the working data writes of each kind, read by the
// list-import check's own splitter, and a file imported alone over new data
// to see how the import stores it.

#include <QByteArray>
#include <map>
#include <optional>
#include <vector>

#include "fuzz/lists/dmr_id_long_lines.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/settings_check.h"
#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz::listcheck {

// The answers to a run's questions, as the bits of `answers` say (1 = Yes).
void QueueAnswers(uint8_t answers);

// The answers "import the duplicates" and "keep their names", then No.
constexpr uint8_t kKeepDuplicates = 0x01;

// What the export of the working data writes of a kind: its header, and each
// row's cells after the row number, with the cell index of each column id.
struct KindExport {
  QByteArray header;
  std::vector<QByteArray> captions;  // the header's cells, the row number's first
  std::map<int16_t, size_t> indexOf;
  std::map<int32_t, std::vector<QByteArray>> rows;

  KindExport(int kind) {
    const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
    if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    {
      lists::CsvLine line(header);
      row->ops.CsvHeaderLine(kind, line);
    }
    captions = WrittenCells(header);
    // A column goes by its place in the header (1 up; 0 the row number).
    for (size_t j = 1; j < captions.size(); ++j) indexOf.emplace(static_cast<int16_t>(j), j - 1);
    for (int32_t r = 1; r <= listrules::Capacity(kind); ++r) {
      QByteArray out;
      bool written = false;
      {
        lists::CsvLine line(out);
        written = row->ops.CsvRowLine(kind, r, line);
      }
      if (written) rows.emplace(r, WrittenCells(out));
    }
  }
  // The written cell of a row and column; nullopt when the row or the column
  // is not written.
  std::optional<QByteArray> Cell(int32_t row, int16_t columnId) const {
    const auto r = rows.find(row);
    const auto at = indexOf.find(columnId);
    if (r == rows.end() || at == indexOf.end() || at->second >= r->second.size())
      return std::nullopt;
    return r->second[at->second];
  }
  // The file the writer writes, with the cells at (row, index) of `put` given
  // as they are there.
  QByteArray File(const std::map<std::pair<int32_t, size_t>, QByteArray>& put = {}) const {
    QByteArray out = header + "\r\n";
    for (const auto& [r, cells] : rows) {
      {
        lists::CsvLine line(out);
        line.AddNumber(r);
        for (size_t j = 0; j < cells.size(); ++j) {
          const auto at = put.find({r, j});
          line.AddBytes(at == put.end() ? QByteArrayView(cells[j]) : QByteArrayView(at->second));
        }
      }
      out += "\r\n";
    }
    return out;
  }
  bool operator==(const KindExport& other) const {
    return header == other.header && rows == other.rows;
  }
};

// The kind's file imported over new data as the only file of a run, the
// duplicates kept: what the export then writes of the kind; nullopt when the
// run failed the file or renamed. The run depends on nothing but the kind,
// the file's bytes, the new data and globals it starts from (the edition's),
// the name mode and the optional columns: a file met before in the same
// terms gives what it gave then, and leaves the working and file-image sets
// as they were. The inputs of a replay export many of the same files.
std::optional<KindExport> ImportedAs(int kind, const QByteArray& file,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals);

// How the column's cells are values (a code, a tone), by this check's rule of
// the export's column of that caption.
listrules::Form FormOf(int kind, const KindExport& exported, int16_t id);

// The exports of every kind of new data, before a run (nullopt for a kind
// that writes no rows).
using KindExports = std::vector<std::optional<KindExport>>;

KindExports ExportsOfEveryKind();

// The name a list's lines give a row of it: its key column's cell, or its first.
QString ListRowName(int kind, const KindExport& exported, const std::vector<QByteArray>& cells);

// The column index of the export's column with this caption, and its id.
std::optional<std::pair<size_t, int16_t>> ExportColumn(const KindExport& exported,
                                                       QStringView caption);

std::optional<std::map<int32_t, FileRow>> FileRows(int kind, const QByteArray& bytes,
                                                   const KindExport& exported, bool utf8);

}  // namespace fuzz::listcheck
