#include "lists/csv/csv_line_reader.h"

#include <algorithm>
#include <cstring>

namespace lists {

CsvLineReader::CsvLineReader(QByteArrayView data, bool quotedBreaks)
    : data_(data), quotedBreaks_(quotedBreaks) {}

QByteArrayView CsvLineReader::Next() {
  const qsizetype start = pos_;
  const char* p = data_.data();
  const qsizetype size = data_.size();
  const qsizetype end = quotedBreaks_ ? QuotedLineEnd(start) : NextBreak(start);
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

qsizetype CsvLineReader::NextBreak(qsizetype from) {
  if (nextLf_ < from) nextLf_ = Find('\n', from);
  if (nextCr_ < from) nextCr_ = Find('\r', from);
  return std::min(nextLf_, nextCr_);
}

qsizetype CsvLineReader::Find(char c, qsizetype from) const {
  const qsizetype size = data_.size();
  if (from >= size) return size;
  const void* at = std::memchr(data_.data() + from, c, static_cast<size_t>(size - from));
  return at ? static_cast<const char*>(at) - data_.data() : size;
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
  runaway_ = broken;
  return size;
}

}  // namespace lists
