#pragma once

// What a list import changed of the values its files gave, and the rows it
// left out. A cell whose value its field or the radio cannot take is brought
// into range (or its row left out of use) where it is read; each such cell
// becomes one line naming the file, the row, the column, the value given and
// the value stored, and the run shows the lines once, at its end.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace lists {

// Where a cell of a list file stands.
struct CellPlace {
  QString file;
  int32_t row = 0;
  QString column;  // the column's caption
};

struct ImportChange {
  CellPlace place;
  QString given;
  QString stored;        // as a file shows the value stored
  bool leftOut = false;  // the row was left out of use instead
};

// The changes of one import run: the first kShownLines in full, and how many more.
class ImportChanges {
 public:
  static constexpr int kShownLines = 50;

  void Clear();
  void Add(ImportChange change);
  // Whether the lines shown are all taken: a further change is only counted.
  bool Full() const { return static_cast<int>(shown_.size()) >= kShownLines; }
  void CountMore() { ++more_; }
  int Count() const { return static_cast<int>(shown_.size()) + more_; }
  const std::vector<ImportChange>& Shown() const { return shown_; }
  // The part of the run's closing message: a heading, one line per change
  // shown and a line counting the rest; empty when nothing changed.
  QString Text() const;

 private:
  std::vector<ImportChange> shown_;
  int more_ = 0;
};

// The changes of the run going on (or of the last one).
ImportChanges& RunChanges();

// One change as its line shows it: long values are cut.
QString ChangeLine(const ImportChange& change);

// The place of the cell the reader is storing (its file, row and column).
CellPlace CurrentCell();
// The cell being stored was given as `given` and stored as `stored`.
void NoteCellStored(QByteArrayView given, const QString& stored);
void NoteCellStored(const CellPlace& place, QByteArrayView given, const QString& stored);
// The cell being stored leaves its row out of use: it is the row's key (an
// ID, a code, a frequency) and gives no value the list takes.
void NoteRowLeftOut(QByteArrayView given);
void NoteRowLeftOut(const CellPlace& place, QByteArrayView given);

// The cells of a line as the writer writes them (each in double quotes, inner
// quotes doubled, joined by commas).
std::vector<QByteArray> SplitWrittenLine(QByteArrayView line);
// The same cells as they stand in the line, between their quotes (inner
// quotes still doubled), into `cells`; and the text of a cell so given.
void WrittenCellViews(QByteArrayView line, std::vector<QByteArrayView>& cells);
QByteArray WrittenCellText(QByteArrayView cell);

}  // namespace lists
