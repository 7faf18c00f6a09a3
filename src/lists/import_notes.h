#pragma once

// What a list import changed of the values its files gave, and the rows it
// left out. A cell whose value its field or the radio cannot take is brought
// into range (or its row left out of use) where it is read; each such cell
// becomes one line naming the file, the row, the column, the value given and
// the value stored, and the run shows the lines once, at its end.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace lists {

// Where a cell of a list file stands.
struct CellPlace {
  QString file;
  int32_t row = 0;
  QString column;  // the column's caption
  // The file's kind, the column id and the file column, for the cell as
  // given and the value the export writes at the run's end; -1 when the
  // line is not tied to a column of a kind.
  int kind = -1;
  int16_t columnId = -1;
  int16_t position = -1;
};

struct ImportChange {
  CellPlace place;
  QString given;
  QString stored;        // as a file shows the value stored
  bool leftOut = false;  // the row was left out of use instead
};

// The changes of one import run. They are gathered as the files are read and
// merged, and finished once at the run's end: each line then shows what the
// export of the row now writes, a row left out has that line alone, and one
// file's lines stand in row order. The text shows the first kShownLines and
// counts the rest (as they were noted: the rows beyond are not worked out).
class ImportChanges {
 public:
  static constexpr int kShownLines = 50;

  void Clear();
  void Add(ImportChange change);
  // A line of the run that names no cell (a list freed, what a write needs).
  void AddRunLine(const QString& line);
  int Count() const { return static_cast<int>(changes_.size() + runLines_.size()) + more_; }
  // The first kShownLines changes.
  std::span<const ImportChange> Shown() const;
  // Brings every line to the row's final value, drops the lines that no
  // longer show a change, and orders them; called once the data are final.
  void Finish();
  // The part of the run's closing message: a heading, one line per change
  // shown and a line counting the rest; empty when nothing changed.
  QString Text() const;

 private:
  std::vector<ImportChange> changes_;
  QStringList runLines_;
  int more_ = 0;  // the finished lines beyond those shown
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
// The cell being stored was given as `given` and stored as `stored`.
void NoteCellStored(QByteArrayView given, const QString& stored);
void NoteCellStored(const CellPlace& place, QByteArrayView given, const QString& stored);
// The cell being stored leaves its row out of use: it is the row's key (an
// ID, a code, a frequency) and gives no value the list takes.
void NoteRowLeftOut(QByteArrayView given);
void NoteRowLeftOut(const CellPlace& place, QByteArrayView given);
// The row being stored stays out of use because its key cell (the cell being
// stored, or the cell of `keyColumn`) is empty or missing: named as left out
// by that cell when the row gives any other value. A row of empty cells is
// no row and is not named.
void NoteKeyLeftOut();
void NoteKeyLeftOut(int16_t keyColumn);
// A cell of an imported file whose value the merge changed (a reference not
// found, a value fitted): named with the cell as the file gave it (else
// `fallbackGiven`) and, at the run's end, the value the export writes.
void NoteMergedCell(int kind, int32_t row, int16_t columnId, const QString& fallbackGiven = {});
// NoteMergedCell for each of the columns that the kind's file has.
void NoteMergedCells(int kind, int32_t row, std::initializer_list<int16_t> columnIds);
// The same for a row the merge left out: when the row gives none of those
// cells (a file without a member column), it is named by its `fallback` cell.
void NoteMergedRowLeftOut(int kind, int32_t row, std::initializer_list<int16_t> columnIds,
                          int16_t fallback);
// A list the run did not import lost a member, or every member and was freed:
// a line naming the list (of the kind's file) and the member's name.
void NoteListMemberLost(int kind, const QString& list, const QString& member);
void NoteListFreed(int kind, const QString& list);

// The cells of a line as the writer writes them (each in double quotes, inner
// quotes doubled, joined by commas).
std::vector<QByteArray> SplitWrittenLine(QByteArrayView line);
// The same cells as they stand in the line, between their quotes (inner
// quotes still doubled), into `cells`; and the text of a cell so given.
void WrittenCellViews(QByteArrayView line, std::vector<QByteArrayView>& cells);
QByteArray WrittenCellText(QByteArrayView cell);

}  // namespace lists
