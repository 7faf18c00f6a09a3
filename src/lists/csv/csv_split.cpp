#include "lists/csv/csv_split.h"

#include <cstring>

namespace lists {

bool SplitCsvCells(QByteArrayView line, CsvCellBuffer& cells) {
  cells.Clear(line.size());
  char* out = cells.Room();
  const char* p = line.data();
  const char* const end = p + line.size();
  for (;;) {
    // A cell as the writer writes it, in quotes without one inside, is its
    // bytes between them.
    if (p < end && *p == '"') {
      const auto* q =
          static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
      if (q && (q + 1 == end || q[1] == ',')) {
        std::memcpy(out, p + 1, static_cast<size_t>(q - p - 1));
        out += q - p - 1;
        if (q + 1 == end) return cells.StorePut(out, true);
        if (!cells.StorePut(out, false)) return false;
        p = q + 2;
        continue;
      }
    }
    // Any other cell, byte by byte.
    qsizetype quotes = 0;
    for (; p < end; ++p) {
      const char c = *p;
      if (c == '"') {
        if (++quotes >= 3 && (quotes & 1)) *out++ = c;
      } else if (c == ',' && !(quotes & 1)) {
        break;
      } else {
        *out++ = c;
      }
    }
    if (p == end) return cells.StorePut(out, true);
    if (!cells.StorePut(out, false)) return false;
    ++p;
  }
}

qsizetype CsvCellEnd(QByteArrayView line, qsizetype from) {
  // A cell in quotes without one inside ends at its closing quote.
  if (from < line.size() && line[from] == '"') {
    const char* const end = line.data() + line.size();
    const auto* q = static_cast<const char*>(
        std::memchr(line.data() + from + 1, '"', static_cast<size_t>(line.size() - from - 1)));
    if (q && (q + 1 == end || q[1] == ',')) return q + 1 - line.data();
  }
  qsizetype quotes = 0;
  for (qsizetype i = from; i < line.size(); ++i) {
    if (line[i] == '"')
      ++quotes;
    else if (line[i] == ',' && !(quotes & 1))
      return i;
  }
  return line.size();
}

QByteArrayView CsvCellAt(QByteArrayView line, qsizetype from, qsizetype end,
                         CsvCellBuffer& scratch) {
  const bool last = end == line.size();
  const QByteArrayView cell = line.sliced(from, end - from);
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
    const QByteArrayView inner = cell.sliced(1, cell.size() - 2);
    if (!std::memchr(inner.data(), '"', static_cast<size_t>(inner.size())))
      return last ? RTrimCell(inner) : inner;
  }
  // Split by the one rule; a cell before the last with its comma, so that it
  // keeps its trailing blanks.
  SplitCsvCells(line.sliced(from, end - from + (last ? 0 : 1)), scratch);
  return scratch.Cell(0);
}

}  // namespace lists
