#pragma once

// What a list file of each kind holds of the data by the list-import check's
// own reading of the stored records, and a file imported alone over new data
// to see how the import stores it.

#include <QByteArray>
#include <map>
#include <optional>
#include <vector>

#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz::listcheck {

// The answers to a run's questions, as the bits of `answers` say (1 = Yes).
void QueueAnswers(uint8_t answers);

// The answers "import the duplicates" and "keep their names", then No.
constexpr uint8_t kKeepDuplicates = 0x01;

// What a file of a kind holds of the data by the check's own reading of the
// stored records (stored_cells.h): its header's captions, and each row in
// use with its cells after the row number, with the cell index of each
// column id (the column's place in the header, 1 up). Never the program's
// export: the column order is the check's table's.
struct StoredList {
  std::vector<QByteArray> captions;  // the header's cells, the row number's first
  std::map<int16_t, size_t> indexOf;
  std::map<int32_t, std::vector<QByteArray>> rows;

  StoredList() = default;
  explicit StoredList(int kind, const model::DataSet& data = model::Working());
  // The cell of a row and column; nullopt when the row or the column is not
  // in the file.
  std::optional<QByteArray> Cell(int32_t row, int16_t columnId) const {
    const auto r = rows.find(row);
    const auto at = indexOf.find(columnId);
    if (r == rows.end() || at == indexOf.end() || at->second >= r->second.size())
      return std::nullopt;
    return r->second[at->second];
  }
  // The file as the list files are written (each cell quoted as it is), with
  // the cells at (row, index) of `put` given as they are there.
  QByteArray File(const std::map<std::pair<int32_t, size_t>, QByteArray>& put = {}) const;
  bool operator==(const StoredList& other) const {
    return captions == other.captions && rows == other.rows;
  }
};

// The kind's file imported over new data as the only file of a run, the
// duplicates kept: what the check then reads of the kind; nullopt when the
// run failed the file or renamed. The run depends on nothing but the kind,
// the file's bytes, the new data and globals it starts from (the edition's),
// the name mode and the optional columns: a file met before in the same
// terms gives what it gave then, and leaves the working and file-image sets
// as they were. The inputs of a replay export many of the same files.
std::optional<StoredList> ImportedAs(int kind, const QByteArray& file,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals);

// How the column's cells are values (a code, a tone), by this check's rule of
// the column of that caption.
listrules::Form FormOf(int kind, const StoredList& exported, int16_t id);

// What the check reads of every kind of the running edition (nullopt for a
// kind the edition has not).
using StoredLists = std::vector<std::optional<StoredList>>;

StoredLists ListsOfEveryKind();

// The name a list's lines give a row of it: its key column's cell, or its first.
QString ListRowName(int kind, const StoredList& exported, const std::vector<QByteArray>& cells);

// The column index of the file's column with this caption, and its id.
std::optional<std::pair<size_t, int16_t>> ExportColumn(const StoredList& exported,
                                                       QStringView caption);

std::optional<std::map<int32_t, FileRow>> FileRows(int kind, const QByteArray& bytes,
                                                   const StoredList& exported, bool utf8);

}  // namespace fuzz::listcheck
