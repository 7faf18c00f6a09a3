#include "lists/import/cell_comparison.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "image/image_limits.h"
#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_split.h"
#include "lists/csv/list_parts.h"
#include "lists/import/import_message.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_notes.h"
#include "model/lang_text.h"

namespace lists {

namespace {

// A code's characters in their stored form, as every reader stores a code.
QByteArray StoredCode(QByteArrayView cell) {
  QByteArray code = cell.toByteArray();
  image::DtmfStoredForm(code.data(), static_cast<size_t>(code.size()),
                        static_cast<int>(code.size()));
  return code;
}

// A 5-tone code's stored form: the text cut at its first character that is no
// hexadecimal digit, in capitals, as the reader stores the code.
QByteArray StoredFiveToneCode(QByteArrayView cell) {
  return cell.first(image::LeadingHexDigits(cell)).toByteArray().toUpper();
}

// A 5-tone code as a file gives it, without the blanks and tabs around it, in
// capitals: a letter's case is no change, but every other character counts,
// so a code whose stored form the cut shortened ("12G45" held as "12") reads
// otherwise than its stored form.
QByteArray GivenFiveToneCode(QByteArrayView cell) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!cell.isEmpty() && blank(cell.front())) cell = cell.sliced(1);
  while (!cell.isEmpty() && blank(cell.back())) cell.chop(1);
  return cell.toByteArray().toUpper();
}

// Member lists member by member, by the parts' one rule (list_parts.h):
// "A||B" is "A|B".
bool SameParts(QByteArrayView given, QByteArrayView written, const CsvColumn* role) {
  const std::vector<QByteArrayView> a = ListParts(given);
  const std::vector<QByteArrayView> b = ListParts(written);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameCellValue(a[i], b[i], role)) return false;
  return true;
}

// Whether the reference of column `column` named a record that was not found,
// so that the export writes the column's word for none, while a record of its
// list bears that word as its name: the cell's line says that no record is
// meant (the merge notes it).
bool NoneStored(const ComparedFile& f, const GivenLine& line, const FileColumn& column) {
  if (!column.role || !column.role->reference || column.id < 1) return false;
  const MergeNotes::UntoldRecord* record = f.notes.Untold(f.kind, line.row, column.id);
  return record && record->noneMeant;
}

// A cell of a file stored otherwise: its line, with the later file of its
// kind that replaced the file where one did.
void NameChangedCell(const ComparedFile& f, const GivenLine& line, const FileColumn& column,
                     QByteArrayView given, QByteArrayView written) {
  if (!f.out.Showing()) return f.out.CountMore();
  ImportChange change{{f.file.path, line.row, column.caption},
                      CellText(given),
                      CellText(written),
                      ImportChange::Changed};
  change.noRecordMeant = NoneStored(f, line, column);
  if (!f.laterFile.isEmpty()) {
    change.why = ImportChange::LaterFile;
    change.laterFile = f.laterFile;
  }
  f.out.Add(std::move(change));
}

// A reference read as its column's own word while the record the row named
// before bears the word as its name: one line names the cell, the record it
// did not take and how it was read. The ids of the columns so named.
std::vector<int16_t> NameWordsRead(const ComparedFile& f, const GivenLine& line) {
  std::vector<int16_t> told;
  for (const FileColumn& c : f.columns) {
    if (c.written < 0 || !c.role || !c.role->reference) continue;
    const MergeNotes::UntoldRecord* record = f.notes.Untold(f.kind, line.row, c.id);
    if (!record || !record->word) continue;
    told.push_back(c.id);
    if (!f.out.Showing()) {
      f.out.CountMore();
      continue;
    }
    ImportChange change{{f.file.path, line.row, c.caption},
                        CellText(f.Given(c.position)),
                        CellText(f.Written(c.written)),
                        ImportChange::WordRead};
    change.recordList = model::LangText(record->targetPart);
    change.recordRow = record->targetRow;
    change.fixedChoice = record->fixedChoice;
    f.out.Add(std::move(change));
  }
  return told;
}

// Whether the cell `given` of column `c` gives what the export writes,
// `written`, which differs from it as a text.
bool GivesWrittenValue(const ComparedFile& f, const GivenLine& line, const FileColumn& c,
                       QByteArrayView given, QByteArrayView written) {
  QByteArrayView value = TrimCell(given);
  // A cell of blanks and tabs gives no number, as an empty cell does: where
  // the export does not write its tabs back, it was read as empty.
  if (BlankCell(value) && written.indexOf('\t') < 0) value = {};
  // A radio ID of -1 names no record, as an empty cell does.
  if (c.role && c.role->value == CellValue::NoneMinusOne && CellNumber(value) == -1.0) value = {};
  // An empty cell takes what a new record holds, unless the merge put
  // another record into a reference that it leaves empty.
  if (value.isEmpty())
    return !c.role || !c.role->reference || written.isEmpty() ||
           !f.notes.Filled(f.kind, line.row, c.id);
  return c.role && c.role->parts ? SameParts(value, written, c.role)
                                 : SameCellValue(value, written, c.role);
}

// A cell given, `given`, of column `c`, against what the export writes,
// `written`. A reference whose record was not found and that is now the
// column's word for none, which a record bears, is named even where the cell
// read the same (the word given with the values of a record of that name).
void CompareCell(const ComparedFile& f, const GivenLine& line, const FileColumn& c,
                 QByteArrayView given, QByteArrayView written) {
  if (NoneStored(f, line, c) ||
      (given != written && !GivesWrittenValue(f, line, c, given, written)))
    NameChangedCell(f, line, c, given, written);
}

// A list the file gives one part per column: each part given that the list
// the export writes no longer holds (in order) is named by its own cell. A
// part that names no record (a member's radio ID) is named with the part the
// export writes in its place.
void CompareParts(const ComparedFile& f, const GivenLine& line, int16_t partOf, int index) {
  std::vector<const FileColumn*> parts;
  for (const FileColumn& c : f.columns)
    if (c.role && c.role->partOf == partOf) parts.push_back(&c);
  std::sort(parts.begin(), parts.end(),
            [](const FileColumn* a, const FileColumn* b) { return a->role->part < b->role->part; });
  const std::vector<QByteArrayView> stored = ListParts(f.Written(index));
  size_t next = 0;
  for (const FileColumn* c : parts) {
    const QByteArrayView value = TrimCell(f.Given(c->position));
    if (value.isEmpty()) continue;
    if (next < stored.size() && SameCellValue(value, stored[next], c->role)) {
      ++next;
      continue;
    }
    const bool inPlace = !c->role->reference && next < stored.size();
    NameChangedCell(f, line, *c, f.Given(c->position), inPlace ? stored[next++] : QByteArrayView());
  }
}

}  // namespace

void CompareLineCells(const ComparedFile& f, const GivenLine& line) {
  // The cells beside a word read that gave its record's values are compared
  // as any cell: a word names no record, and the export writes them empty.
  const std::vector<int16_t> told = NameWordsRead(f, line);
  for (const FileColumn& c : f.columns) {
    if (c.written < 0) continue;
    if (c.id > 0 && std::find(told.begin(), told.end(), c.id) != told.end()) continue;
    CompareCell(f, line, c, f.Given(c.position), f.Written(c.written));
  }
  for (const auto& [target, index] : f.partTargets) CompareParts(f, line, target, index);
}

void CompareDifferingCells(ComparedFile& f, const GivenLine& line, QByteArrayView text,
                           std::span<const CellSpan> differing) {
  // A file in the export's layout has no column of parts, and its line, with
  // no record noted for it, names no word read: only its cells are compared,
  // each with the export's cell of its place, as the split of the whole line
  // gives it.
  for (const CellSpan& cell : differing) {
    const FileColumn& column = f.columns[static_cast<size_t>(cell.index)];
    CompareCell(f, line, column, CsvCellAt(text, cell.start, cell.end, f.given),
                f.Written(column.written));
  }
}

bool SameCellValue(QByteArrayView given, QByteArrayView written, const CsvColumn* role) {
  if (given == written) return true;
  const CellValue value = role ? role->value : CellValue::Plain;
  // A code of digits is no number: "012" and "12" are two codes.
  if (value == CellValue::FiveToneCode)
    return GivenFiveToneCode(given) == StoredFiveToneCode(written);
  const std::optional<double> a = CellNumber(given);
  // The written cell's number matters only beside a number, or to a zero word.
  const std::optional<double> b =
      a || value == CellValue::ZeroWord ? CellNumber(written) : std::nullopt;
  if (a && b && *a == *b) return true;
  if (value == CellValue::ZeroWord) return (a == 0.0 && !b) || (b == 0.0 && !a);
  if (value == CellValue::Code) return StoredCode(given) == StoredCode(written);
  if (value == CellValue::Tone) {
    // Two DCS codes, each written whole, as the reader takes them.
    const std::optional<DcsCell> a = DcsOfCell(given);
    const std::optional<DcsCell> b = DcsOfCell(written);
    return a && b && a->whole && b->whole && a->code == b->code;
  }
  return false;
}

}  // namespace lists
