#pragma once

// Writing a line of a list file: every cell in double quotes with inner
// quotes doubled, cells joined by commas. The line end is the writer's.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

#include "lists/csv/csv_cells.h"

namespace lists {

// One line being written into a buffer, matched against given bytes, or
// taken as its cells.
class CsvLine {
 public:
  explicit CsvLine(QByteArray& out) : out_(&out) {}
  // The rest of a line whose first `cellsBefore` cells are written elsewhere:
  // its first cell starts with the separator.
  CsvLine(QByteArray& out, int cellsBefore) : out_(&out), cells_(cellsBefore) {}
  // A line that writes nothing: it tells whether what a writer adds is
  // exactly the bytes `expected` (a whole line's cells, or the rest of a
  // line after its first cell and comma), without building them.
  static CsvLine Matching(QByteArrayView expected) { return CsvLine(expected); }
  // A line that writes nothing either: its cells go to `cells` as their
  // texts, as SplitCsvCells gives back the cells of the line written.
  static CsvLine IntoCells(CsvCellBuffer& cells) {
    cells.Clear();
    CsvLine line{QByteArrayView()};
    line.cellsOut_ = &cells;
    return line;
  }

  // A cell of ANSI bytes (a record's text field).
  void AddBytes(QByteArrayView ansi) {
    if (out_)
      Write(ansi);
    else if (cellsOut_)
      cellsOut_->Append(ansi);
    else if (matches_)
      Match(ansi);
  }
  // A cell of text, encoded into the ANSI code page.
  void AddText(QStringView text);
  void AddNumber(int64_t value);
  int CellCount() const { return cells_; }
  // Of a matching line: whether the cells added are the expected bytes, whole.
  bool Matches() const { return matches_ && at_ == expected_.size(); }

 private:
  explicit CsvLine(QByteArrayView expected) : expected_(expected) {}
  void Write(QByteArrayView ansi);
  void Match(QByteArrayView ansi);

  QByteArray* out_ = nullptr;
  CsvCellBuffer* cellsOut_ = nullptr;
  QByteArrayView expected_;
  qsizetype at_ = 0;
  bool matches_ = true;
  int cells_ = 0;
};

}  // namespace lists
