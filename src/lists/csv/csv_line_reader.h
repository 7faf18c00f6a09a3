#pragma once

// Reading a list file line by line.

#include <QByteArrayView>

namespace lists {

// Lines of a CSV file: a line ends at CR LF, CR or a lone LF, but a CR or LF
// inside a cell that began with a quote belongs to the cell (its quote count
// odd, counted as SplitCsvCells counts it), so a text of several lines reads
// back whole.
class CsvLineReader {
 public:
  explicit CsvLineReader(QByteArrayView data) : data_(data) {}
  bool AtEnd() const { return pos_ >= data_.size(); }
  qsizetype Position() const { return pos_; }
  // Whether the last line ran to the end of the file inside a quoted cell
  // that is still open and had taken a line break: a quote that was never
  // closed.
  bool Runaway() const { return runaway_; }
  QByteArrayView Next();
  // Whether anything but line ends is left.
  bool DataLeft() const;

 private:
  // Where the line from `start` ends (its first line end outside a quoted
  // cell), or the file's end.
  qsizetype QuotedLineEnd(qsizetype start);

  QByteArrayView data_;
  qsizetype pos_ = 0;
  bool runaway_ = false;
};

}  // namespace lists
