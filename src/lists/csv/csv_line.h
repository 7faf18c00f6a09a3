#pragma once

// Writing a line of a list file: every cell in double quotes with inner
// quotes doubled, cells joined by commas. The line end is the writer's. And
// whether a cell of a given line is a text as the writer writes it.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

#include "lists/csv/csv_cells.h"

namespace lists {

// One line being written into a buffer, or taken as its cells.
class CsvLine {
 public:
  explicit CsvLine(QByteArray& out) : out_(&out) {}
  // The rest of a line whose first `cellsBefore` cells are written elsewhere:
  // its first cell starts with the separator.
  CsvLine(QByteArray& out, int cellsBefore) : out_(&out), cells_(cellsBefore) {}
  // A line that writes nothing: its cells go to `cells` as their texts, as
  // SplitCsvCells gives back the cells of the line written.
  static CsvLine IntoCells(CsvCellBuffer& cells) {
    cells.Clear();
    CsvLine line;
    line.cellsOut_ = &cells;
    return line;
  }

  // A cell of ANSI bytes (a record's text field).
  void AddBytes(QByteArrayView ansi) {
    if (out_)
      Write(ansi);
    else if (cellsOut_)
      cellsOut_->Append(ansi);
  }
  // A cell of text, encoded into the ANSI code page.
  void AddText(QStringView text);
  void AddNumber(int64_t value);
  int CellCount() const { return cells_; }

 private:
  CsvLine() = default;
  void Write(QByteArrayView ansi);

  QByteArray* out_ = nullptr;
  CsvCellBuffer* cellsOut_ = nullptr;
  int cells_ = 0;
};

// Whether the cell that starts at `from` in `line` is `text` as the writer
// writes it (in quotes, inner quotes doubled) with a comma or the line's end
// after it: the position of that comma or end; -1 when it is not.
qsizetype WrittenCellEnd(QByteArrayView line, qsizetype from, QByteArrayView text);

}  // namespace lists
