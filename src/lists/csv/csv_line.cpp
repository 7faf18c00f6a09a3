/*
 * Turns values into quoted, comma-joined cells and tests whether a line already holds a text in
 * that form. Text and numbers become ANSI bytes first and go through AddBytes, which passes them
 * to Write or to a cell buffer.
 */
#include "lists/csv/csv_line.h"

#include <charconv>
#include <cstring>

#include "platform/codec.h"

namespace lists {

qsizetype WrittenCellEnd(QByteArrayView line, qsizetype from, QByteArrayView text) {
  const char* e = line.data() + from;
  const char* const end = line.data() + line.size();
  const char* a = text.data();
  const qsizetype n = text.size();
  // Checking for n bytes and two quotes first keeps e[n] inside the line; doubled quotes need
  // more, so the loop checks bounds itself.
  if (line.size() - from < n + 2 || *e++ != '"') return -1;
  const auto un = static_cast<size_t>(n);
  if (n == 0 || !std::memchr(a, '"', un)) {
    // The common cell: its bytes as they are, then the closing quote.
    if (e[n] != '"' || (n > 0 && std::memcmp(e, a, un) != 0)) return -1;
    e += n + 1;
  } else {
    // A quote inside the text is doubled.
    for (qsizetype k = 0; k < n; ++k) {
      if (e == end || *e++ != a[k]) return -1;
      if (a[k] == '"' && (e == end || *e++ != '"')) return -1;
    }
    if (e == end || *e++ != '"') return -1;
  }
  if (e != end && *e != ',') return -1;
  return e - line.data();
}

void CsvLine::Write(QByteArrayView ansi) {
  // A quote inside the text is doubled, so the cell reads back whole.
  qsizetype quotes = 0;
  for (const char *q = ansi.data(), *end = q + ansi.size();
       q != end &&
       (q = static_cast<const char*>(std::memchr(q, '"', static_cast<size_t>(end - q))));
       ++q)
    ++quotes;
  QByteArray& out = *out_;
  const qsizetype start = out.size();
  // The exact size: a"b as a second cell takes 1 + 2 + 3 + 1 = 7 bytes. Resizing may move the
  // buffer, so `ansi` must not view it.
  out.resize(start + (cells_ > 0 ? 1 : 0) + 2 + ansi.size() + quotes);
  char* p = out.data() + start;
  if (cells_++ > 0) *p++ = ',';
  *p++ = '"';
  if (quotes == 0) {
    if (!ansi.isEmpty()) std::memcpy(p, ansi.data(), static_cast<size_t>(ansi.size()));
    p += ansi.size();
  } else {
    for (const char c : ansi) {
      *p++ = c;
      if (c == '"') *p++ = '"';
    }
  }
  *p = '"';
}

void CsvLine::AddText(QStringView text) {
  if (out_ || cellsOut_) AddBytes(platform::ToAnsi(text));
}

void CsvLine::AddNumber(int64_t value) {
  if (!out_ && !cellsOut_) return;
  // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
  // room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AddBytes(QByteArrayView(digits, end - digits));
}

}  // namespace lists
