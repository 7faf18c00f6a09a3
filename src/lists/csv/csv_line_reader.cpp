#include "lists/csv/csv_line_reader.h"

#include <array>
#include <cstring>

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

namespace {

// The bytes that can end a cell or a line, or open or close quotes.
constexpr std::array<bool, 256> kLineBytes = [] {
  std::array<bool, 256> t{};
  t['"'] = t[','] = t['\r'] = t['\n'] = true;
  return t;
}();

}  // namespace

qsizetype CsvLineReader::QuotedLineEnd(qsizetype start) {
  // Cell by cell: only quotes, commas and line ends count, so the scan jumps
  // from one to the next. Inside an open quoted cell only a quote counts (a
  // comma or line break there is the cell's own), so memchr finds it.
  const char* const p = data_.data();
  const qsizetype size = data_.size();
  qsizetype i = start;
  for (;;) {
    // At the start of a cell.
    const bool quotedCell = i < size && p[i] == '"';
    qsizetype quotes = 0;
    if (quotedCell) {
      quotes = 1;
      ++i;
    }
    for (;;) {
      if (quotedCell && (quotes & 1)) {
        const auto* q =
            static_cast<const char*>(std::memchr(p + i, '"', static_cast<size_t>(size - i)));
        if (!q) {
          // The data ends inside the open quoted cell: the line ran away when
          // it took a line break on the way, all of which were inside quoted
          // cells (any other ends the line).
          runaway_ = std::memchr(p + start, '\n', static_cast<size_t>(size - start)) ||
                     std::memchr(p + start, '\r', static_cast<size_t>(size - start));
          return size;
        }
        i = q - p + 1;
        ++quotes;
        continue;
      }
      while (i < size && !kLineBytes[static_cast<unsigned char>(p[i])]) ++i;
      if (i == size) {
        // One closed before the end is whole, whether or not a line end
        // follows it.
        runaway_ = false;
        return size;
      }
      const char c = p[i];
      if (c == '"') {
        ++quotes;
        ++i;
      } else if (c == ',') {
        ++i;
        if (!(quotes & 1)) break;
      } else {
        // A line end outside an open quoted cell.
        return i;
      }
    }
  }
}

}  // namespace lists
