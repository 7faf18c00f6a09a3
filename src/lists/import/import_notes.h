#pragma once

// What a list import changed, as its closing message names it. The lines are
// worked out once the run's data are final (import_outcome.h), by comparing
// every cell of the files read with what the export of its row now writes,
// and the lists the run kept with their exports before the run. The reading
// and the merge note only what that comparison cannot see: the cell that left
// a row out, and why a scan list lost a member.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace lists {

// Where a cell of a list file stands.
struct CellPlace {
  QString file;
  int32_t row = 0;
  QString column;  // the column's caption
};

struct ImportChange {
  enum Kind : uint8_t {
    Changed,      // a cell of a file read was stored otherwise
    LeftOut,      // a row of a file read is not in use: named by one cell
    KeptChanged,  // a record of a list the run kept: its list's name is `place.file`
  };
  CellPlace place;
  QString given;   // as the file gives it; of a kept list, the cell before the run
  QString stored;  // as the export now writes it
  Kind kind = Changed;
  QString rowText{};  // of a kept list, the row as the export numbers it
};

// The lines of one import run's closing message. The lines that say a list
// lost members or was freed, or that no zone is left, stand first and are all
// shown. Of the other lines the first kShownLines are shown and the rest are
// counted: only their count is worked out.
class ImportChanges {
 public:
  static constexpr int kShownLines = 50;

  void Clear();
  // A line about the lists: shown first, never cut.
  void AddListLine(const QString& line);
  // Whether another change line would still be shown; when not, Count() is
  // all that Add does.
  bool Showing() const { return changes_.size() < static_cast<size_t>(kShownLines); }
  void Add(ImportChange change);
  // A change beyond those shown.
  void CountMore(int lines = 1) { more_ += lines; }
  // Every line: those about the lists, those shown and those counted.
  int Count() const { return static_cast<int>(listLines_.size() + changes_.size()) + more_; }
  std::span<const ImportChange> Shown() const { return changes_; }
  const QStringList& ListLines() const { return listLines_; }
  // The part of the run's closing message: a heading, the lines about the
  // lists, one line per change shown and a line counting the rest; empty when
  // nothing changed.
  QString Text() const;

 private:
  QStringList listLines_;
  std::vector<ImportChange> changes_;
  int more_ = 0;
};

// The changes of the run going on (or of the last one).
ImportChanges& RunChanges();

// One change as its line shows it: long values are cut.
QString ChangeLine(const ImportChange& change);

// The caption the writer gives a column of the kind in the current language;
// empty when the writer writes none.
QString WriterColumnCaption(int kind, int16_t columnId);

// The place of the cell the reader is storing (its file, row and column).
CellPlace CurrentCell();
// The cell being stored leaves its row out of use: it is the row's key (an
// ID, a code, a frequency) and gives no value the list takes.
void NoteRowLeftOut();
// The row being stored stays out of use because its key cell (the cell being
// stored, or the cell of `keyColumn`) is empty or missing: the row is named
// by that cell when it gives any other value.
void NoteKeyLeftOut();
void NoteKeyLeftOut(int16_t keyColumn);
// The merge dropped a member of a scan list (its 0-based index) because no
// zone holds the channel the member names: the line naming the member says so.
void NoteMemberInNoZone(int kind, int32_t list, const QString& member);
bool MemberInNoZone(int kind, int32_t list, const QString& member);
// The merge fitted a value of an imported row that no column of its file
// shows (the field's name and the value as it was).
void NoteHiddenFit(int kind, int32_t row, const char* field, const QString& value);
struct HiddenFit {
  int kind;
  int32_t row;
  const char* field;
  QString value;
};
const std::vector<HiddenFit>& HiddenFits();
// Forgets what the reading and the merge noted (the start of a run).
void ForgetImportNotes();

// The cells of a line as the writer writes them (each in double quotes, inner
// quotes doubled, joined by commas).
std::vector<QByteArray> SplitWrittenLine(QByteArrayView line);
// The same cells as they stand in the line, between their quotes (inner
// quotes still doubled), into `cells`; and the text of a cell so given.
void WrittenCellViews(QByteArrayView line, std::vector<QByteArrayView>& cells);
// WrittenCellViews of a line wholly in the writer's form; false (and `cells`
// not to be used) for a line in any other form.
bool WriterFormCells(QByteArrayView line, std::vector<QByteArrayView>& cells);
QByteArray WrittenCellText(QByteArrayView cell);

}  // namespace lists
