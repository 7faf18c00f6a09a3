#include "lists/csv/csv_line_reader.h"

namespace lists {

QByteArrayView CsvLineReader::Next() {
  const qsizetype start = pos_;
  const char* p = data_.data();
  const qsizetype size = data_.size();
  const qsizetype end = QuotedLineEnd(start);
  pos_ = end;
  if (pos_ < size) ++pos_;
  if (pos_ < size && p[end] == '\r' && p[pos_] == '\n') ++pos_;
  return data_.sliced(start, end - start);
}

bool CsvLineReader::DataLeft() const {
  for (qsizetype i = pos_; i < data_.size(); ++i)
    if (data_[i] != '\r' && data_[i] != '\n') return true;
  return false;
}

qsizetype CsvLineReader::QuotedLineEnd(qsizetype start) {
  const char* p = data_.data();
  const qsizetype size = data_.size();
  qsizetype quotes = 0;
  bool cellStart = true;
  bool quotedCell = false;
  bool broken = false;
  for (qsizetype i = start; i < size; ++i) {
    const char c = p[i];
    if (c == '"') {
      if (cellStart) quotedCell = true;
      ++quotes;
    } else if (c == ',' && !(quotes & 1)) {
      quotes = 0;
      quotedCell = false;
      cellStart = true;
      continue;
    } else if (c == '\r' || c == '\n') {
      if (!quotedCell || !(quotes & 1)) return i;
      broken = true;
    }
    cellStart = false;
  }
  // At the end of the data the line runs away only while a quoted cell that
  // took a line break is still open; one closed before the end is whole,
  // whether or not a line end follows it.
  runaway_ = broken && quotedCell && (quotes & 1);
  return size;
}

}  // namespace lists
