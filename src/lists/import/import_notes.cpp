/*
 * Words the changes an import run made, and splits written CSV lines into cells. Changes gather in
 * the one object RunChanges returns, and Text turns them into a message through ChangeLine. A
 * second shared state holds members in no zone and fitted values until ForgetImportNotes drops it;
 * it is emptied separately from the changes. CurrentCell places a cell from the reader's state and
 * can fall back on WriterColumnCaption, which splits the writer's own header line.
 */
#include "lists/import/import_notes.h"

#include <cstring>
#include <set>
#include <tuple>

#include "lists/csv/csv_cells.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/files/csv_reader.h"
#include "model/lang_text.h"

namespace lists {

namespace {

// Values longer than this are cut in a line: a member list can be thousands
// of characters long.
constexpr qsizetype kShownValueChars = 60;

// The value from `from` on, cut to kShownValueChars.
QString Shown(const QString& value, qsizetype from = 0) {
  if (value.size() <= kShownValueChars) return value;
  const QString dots = QStringLiteral("...");
  return (from > 0 ? dots : QString()) + value.mid(from, kShownValueChars) +
         (from + kShownValueChars < value.size() ? dots : QString());
}

// Where two long values are shown from: a little before their first
// difference, so that a change far into a list shows.
qsizetype ShownFrom(const QString& given, const QString& stored) {
  constexpr qsizetype kBefore = 10;
  qsizetype same = 0;
  while (same < given.size() && same < stored.size() && given[same] == stored[same]) ++same;
  // A first difference at 100 gives 90, so both values show characters 90 to 149; one at 50 or
  // less gives 0. The result never passes the end of either value, because `same` stops at the
  // shorter one.
  return same + kBefore > kShownValueChars ? same - kBefore : 0;
}

}  // namespace

// Empty for a kind without a table row or without either header function, and for a column the
// written header lacks.
QString WriterColumnCaption(int kind, int16_t columnId) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row || !row->ops.CsvHeaderLine || !row->ops.GetHeaderColumnId) return {};
  QByteArray header;
  {
    // The inner block ends the CsvLine's life before `header` is split.
    CsvLine line(header);
    row->ops.CsvHeaderLine(kind, line);
  }
  for (const QByteArray& cell : SplitWrittenLine(header))
    if (row->ops.GetHeaderColumnId(kind, cell) == columnId) return CellText(cell);
  return {};
}

void ImportChanges::Clear() {
  listLines_.clear();
  changes_.clear();
  more_ = 0;
}

void ImportChanges::AddListLine(const QString& line) { listLines_ << line; }

void ImportChanges::Add(ImportChange change) {
  if (Showing())
    changes_.push_back(std::move(change));
  else
    ++more_;
}

QString ImportChanges::Text() const {
  if (Count() == 0) return {};
  QString text = model::LangText(98910);
  for (const QString& line : listLines_) text += QStringLiteral("\r\n") + line;
  for (const ImportChange& change : changes_) text += QStringLiteral("\r\n") + ChangeLine(change);
  if (more_ > 0) text += QStringLiteral("\r\n") + model::LangText(98913).arg(more_);
  return text;
}

ImportChanges& RunChanges() {
  static ImportChanges changes;
  return changes;
}

QString ChangeLine(const ImportChange& change) {
  const CellPlace& p = change.place;
  const QString row = change.rowText.isEmpty() ? QString::number(p.row) : change.rowText;
  if (change.kind == ImportChange::LeftOut)
    return model::LangText(98912).arg(p.file, row, p.column, Shown(change.given));
  // Both values are cut from the same offset, so their difference stands at the same place in
  // each.
  const qsizetype from = ShownFrom(change.given, change.stored);
  const int text = change.kind == ImportChange::KeptChanged ? 98922 : 98911;
  return model::LangText(text).arg(p.file, row, p.column, Shown(change.given, from),
                                   Shown(change.stored, from));
}

CellPlace CurrentCell() {
  const CsvReadState& st = ImportRun().file;
  CellPlace place{st.path, st.currentRow, {}};
  const auto position = static_cast<size_t>(st.currentPosition);
  if (st.currentPosition >= 0 && position < st.headerCells.size())
    place.column = CellText(TrimCell(st.headerCells[position]));
  // A file without a header line: the column as the writer heads it.
  if (place.column.isEmpty()) place.column = WriterColumnCaption(st.kind, st.currentColumn);
  // Positions count from 0, so position 0 is worded as 1.
  if (place.column.isEmpty()) place.column = model::LangText(98914).arg(st.currentPosition + 1);
  return place;
}

void NoteRowLeftOut() { NoteLeftOutAt(ImportRun().file.currentPosition); }

void NoteKeyLeftOut() { NoteKeyLeftOut(ImportRun().file.currentColumn); }

void NoteKeyLeftOut(int16_t keyColumn) {
  // Nothing is noted when the file's column map lacks the key column.
  for (const CsvColumnEntry& entry : ImportRun().file.columnMap)
    if (entry.columnId == keyColumn) return NoteLeftOutAt(entry.position);
}

namespace {

struct MergeNotes {
  // A set, so a member noted twice for the same list is held once; `hiddenFits` keeps repeats.
  std::set<std::tuple<int, int32_t, QString>> inNoZone;
  std::vector<HiddenFit> hiddenFits;
};

MergeNotes& MergeNoteState() {
  static MergeNotes notes;
  return notes;
}

}  // namespace

void NoteMemberInNoZone(int kind, int32_t list, const QString& member) {
  MergeNoteState().inNoZone.emplace(kind, list, member);
}

bool MemberInNoZone(int kind, int32_t list, const QString& member) {
  return MergeNoteState().inNoZone.count({kind, list, member}) > 0;
}

void NoteHiddenFit(int kind, int32_t row, const char* field, const QString& value) {
  MergeNoteState().hiddenFits.push_back({kind, row, field, value});
}

const std::vector<HiddenFit>& HiddenFits() { return MergeNoteState().hiddenFits; }

void ForgetImportNotes() { MergeNoteState() = {}; }

// Accepts a line whose cells are all quoted and parted by single commas; an empty line passes with
// no cells. The views point into `line` and keep doubled quotes. After false, `cells` may hold a
// partial result.
bool WriterFormCells(QByteArrayView line, std::vector<QByteArrayView>& cells) {
  cells.clear();
  const char* p = line.data();
  const char* const end = p + line.size();
  while (p < end && *p == '"') {
    const char* q = p + 1;
    for (;;) {
      q = q == end ? nullptr
                   : static_cast<const char*>(std::memchr(q, '"', static_cast<size_t>(end - q)));
      // A doubled quote belongs to the cell, so the search goes on behind it: "a""b" is one cell.
      if (!q || q + 1 == end || q[1] != '"') break;
      q += 2;
    }
    if (!q || (q + 1 != end && q[1] != ',')) return false;
    cells.emplace_back(p + 1, q - p - 1);
    if (q + 1 == end) return true;
    p = q + 2;
    // A comma at the very end opens one more, empty cell.
    if (p == end) {
      cells.emplace_back();
      return true;
    }
  }
  return p == end;
}

void WrittenCellViews(QByteArrayView line, std::vector<QByteArrayView>& cells) {
  if (WriterFormCells(line, cells)) return;
  // A line in another form, byte by byte.
  cells.clear();
  qsizetype start = 0;
  bool quoted = false;
  // Runs one step past the last byte, so that the end of the line closes the last cell as a comma
  // would.
  for (qsizetype i = 0; i <= line.size(); ++i) {
    if (i < line.size() && (line[i] != ',' || quoted)) {
      // A doubled quote inside a cell leaves it quoted.
      if (line[i] == '"') quoted = !quoted;
      continue;
    }
    QByteArrayView cell = line.sliced(start, i - start);
    // Outer quotes go only as a pair, so a lone quote character stays.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
      cell = cell.sliced(1, cell.size() - 2);
    cells.push_back(cell);
    start = i + 1;
  }
  if (line.isEmpty()) cells.clear();
}

QByteArray WrittenCellText(QByteArrayView cell) {
  QByteArray text = cell.toByteArray();
  return text.replace("\"\"", "\"");
}

// Returns copies with doubled quotes made single, so the cells may outlive `line`, unlike the
// views.
std::vector<QByteArray> SplitWrittenLine(QByteArrayView line) {
  std::vector<QByteArrayView> views;
  WrittenCellViews(line, views);
  std::vector<QByteArray> cells;
  cells.reserve(views.size());
  for (const QByteArrayView cell : views) cells.push_back(WrittenCellText(cell));
  return cells;
}

}  // namespace lists
