#pragma once

// Reading a list file line by line.

#include <QByteArrayView>

namespace lists {

// Lines of a CSV file: a line ends at CR LF, CR or a lone LF. With
// `quotedBreaks`, a CR or LF inside a cell that began with a quote belongs to
// the cell (its quote count odd, counted as SplitCsvCells counts it), so a
// text of several lines reads back whole.
class CsvLineReader {
 public:
  CsvLineReader(QByteArrayView data, bool quotedBreaks);
  bool AtEnd() const { return pos_ >= data_.size(); }
  qsizetype Position() const { return pos_; }
  // Whether the last line ran to the end of the file inside a quoted cell
  // that had taken a line break: a quote that was never closed.
  bool Runaway() const { return runaway_; }
  QByteArrayView Next();
  // Whether anything but line ends is left.
  bool DataLeft() const;

 private:
  // Where the first CR or LF from `from` is, or the file's end. Each is
  // searched for again only once the reading has passed it.
  qsizetype NextBreak(qsizetype from);
  qsizetype Find(char c, qsizetype from) const;
  // Where the line from `start` ends (its first line end outside a quoted
  // cell), or the file's end.
  qsizetype QuotedLineEnd(qsizetype start);

  QByteArrayView data_;
  bool quotedBreaks_;
  qsizetype pos_ = 0;
  qsizetype nextLf_ = -1;
  qsizetype nextCr_ = -1;
  bool runaway_ = false;
};

}  // namespace lists
