#include "lists/import/left_out_rows.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "lists/csv/csv_cells.h"
#include "lists/import/import_message.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"

namespace lists {

namespace {

// Why a row is left out, as its line says it.
struct LeftOutWhy {
  ImportChange::Why why = ImportChange::Unsaid;
  MergeNotes::NoMember noMember = MergeNotes::NoMember::NoneNamed;

  bool NamedNoMember() const {
    return why == ImportChange::WithoutMember && noMember == MergeNotes::NoMember::NoneNamed;
  }
};

// The position of the first column of the file that passes `test`; -1 for none.
template <typename Test>
int16_t FirstColumnWhere(const ComparedFile& f, Test test) {
  for (const FileColumn& c : f.columns)
    if (test(c)) return c.position;
  return -1;
}

int16_t KeyCell(const ComparedFile& f) {
  if (f.row.keyColumn <= 0) return -1;
  return FirstColumnWhere(f, [&](const FileColumn& c) { return c.id == f.row.keyColumn; });
}

int16_t FirstValueCell(const ComparedFile& f) {
  return FirstColumnWhere(
      f, [&](const FileColumn& c) { return !BlankCell(TrimCell(f.Given(c.position))); });
}

// Whether the row of a list that its members alone put in use (no key
// column) names no member, in its member column or in the columns of one
// member each. A cell under a header that names no column was not read: a
// member's name there names nothing.
bool NamesNoMember(const ComparedFile& f) {
  const auto& roles = f.row.ops.columns;
  const auto members = std::find_if(roles.begin(), roles.end(),
                                    [](const CsvColumn& c) { return c.parts && c.reference; });
  if (members == roles.end()) return false;
  const auto named = [&](const FileColumn& c) {
    return c.id > 0 && (c.id == members->id || (c.role && c.role->partOf == members->id)) &&
           !TrimCell(f.Given(c.position)).isEmpty();
  };
  return std::none_of(f.columns.begin(), f.columns.end(), named);
}

// Why, where the run knows it: a later file replaced this one, or the merge
// freed the row's list because it was left without a member, or the row of
// a list without a key column names no member.
LeftOutWhy WhyLeftOut(const ComparedFile& f, const GivenLine& line) {
  if (!f.laterFile.isEmpty()) return {ImportChange::LaterFile};
  if (line.leftOutAt >= 0) return {};
  if (const MergeNotes::NoMember* freed = f.notes.Freed(f.kind, line.row))
    return {ImportChange::WithoutMember, *freed};
  if (f.row.keyColumn <= 0 && NamesNoMember(f))
    return {ImportChange::WithoutMember, MergeNotes::NoMember::NoneNamed};
  return {};
}

// An empty or blank key cell (a channel without a name, a contact without a
// radio ID) gives nothing that puts the row in use; a tab is a blank. A cell
// whose text a zero byte ends early shows what it holds.
bool Blank(QByteArrayView cell) {
  return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The cell that tells why the row is left out: the cell the reading found
// leaves it out; else, for a row that names no member, its first value; else
// an empty key. -1 for none.
int16_t TellingCell(const ComparedFile& f, const GivenLine& line, const LeftOutWhy& why,
                    int16_t key) {
  int16_t position = line.leftOutAt;
  if (position < 0 && why.NamedNoMember()) position = FirstValueCell(f);
  if (position < 0 && key >= 0 && BlankCell(TrimCell(f.Given(key)))) position = key;
  return position;
}

// Without a telling cell, the row is named by its list of members none of
// which is left; else by its key or its first value.
int16_t NamingCell(const ComparedFile& f, int16_t key) {
  int16_t position = FirstColumnWhere(
      f, [](const FileColumn& c) { return c.role && c.role->parts && c.role->reference; });
  if (position < 0) position = key;
  if (position < 0) position = FirstValueCell(f);
  return position;
}

// The caption of the file's column at `position`: the comparison's own,
// else the one the column map or header gives.
QString CaptionOfCell(const ComparedFile& f, int16_t position) {
  const FileColumn* column = nullptr;
  for (const FileColumn& c : f.columns)
    if (c.position == position) column = &c;
  if (column) return column->caption;
  int16_t id = -1;
  for (const CsvColumnEntry& entry : f.file.columnMap)
    if (entry.position == position) id = entry.columnId;
  return f.CaptionAt(position, id);
}

}  // namespace

void NameLeftOutRow(const ComparedFile& f, const GivenLine& line) {
  if (!f.out.Showing()) return f.out.CountMore();
  LeftOutWhy why = WhyLeftOut(f, line);
  const int16_t key = KeyCell(f);
  int16_t position = TellingCell(f, line, why, key);
  if (why.why == ImportChange::Unsaid && position >= 0 && position == key && Blank(f.Given(key)))
    why.why = ImportChange::NoKeyValue;
  if (position < 0) position = NamingCell(f, key);
  ImportChange change{{f.file.path, line.row, CaptionOfCell(f, position)},
                      CellText(f.Given(position)),
                      {},
                      ImportChange::LeftOut};
  change.why = why.why;
  change.noMember = why.noMember;
  if (why.why == ImportChange::LaterFile) change.laterFile = f.laterFile;
  f.out.Add(std::move(change));
}

}  // namespace lists
