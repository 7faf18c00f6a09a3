#include "lists/csv/csv_cells.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

bool CsvCellBuffer::AnyNonEmpty() const {
  for (int i = 0; i < count_; ++i)
    if (cells_[i].length > 0) return true;
  return false;
}

void CsvCellBuffer::Reserve(qsizetype extra) {
  const auto needed = static_cast<size_t>(used_ + extra);
  if (text_.size() < needed) text_.resize(std::max(needed, text_.size() * 2));
}

void CsvCellBuffer::Clear(qsizetype bytes) {
  used_ = 0;
  cellStart_ = 0;
  count_ = 0;
  Reserve(bytes);
}

void CsvCellBuffer::Truncate(int count) {
  if (count >= 0 && count < count_) count_ = count;
}

bool CsvCellBuffer::Append(QByteArrayView cell) {
  if (Full()) return false;
  Reserve(cell.size());
  if (!cell.isEmpty())
    std::memcpy(text_.data() + used_, cell.data(), static_cast<size_t>(cell.size()));
  cells_[count_++] = {used_, cell.size()};
  used_ += cell.size();
  cellStart_ = used_;
  return true;
}

void CsvCellBuffer::Replace(int i, QByteArrayView cell) {
  if (i < 0 || i >= count_) return;
  Reserve(cell.size());
  if (!cell.isEmpty())
    std::memcpy(text_.data() + used_, cell.data(), static_cast<size_t>(cell.size()));
  cells_[i] = {used_, cell.size()};
  used_ += cell.size();
  cellStart_ = used_;
}

void CsvLine::Match(QByteArrayView ansi) {
  const char* e = expected_.data() + at_;
  const qsizetype left = expected_.size() - at_;
  const char* a = ansi.data();
  const qsizetype n = ansi.size();
  const qsizetype lead = cells_++ > 0 ? 1 : 0;
  if (left < lead + n + 2 || (lead && e[0] != ',') || e[lead] != '"') return void(matches_ = false);
  e += lead + 1;
  const auto un = static_cast<size_t>(n);
  if (n == 0 || !std::memchr(a, '"', un)) {
    // The common cell: its bytes as they are, then the closing quote.
    if (e[n] != '"' || (n > 0 && std::memcmp(e, a, un) != 0)) return void(matches_ = false);
    at_ += lead + n + 2;
    return;
  }
  // A quote inside the text is doubled.
  const char* const end = expected_.data() + expected_.size();
  for (qsizetype k = 0; k < n; ++k) {
    if (e == end || *e++ != a[k]) return void(matches_ = false);
    if (a[k] == '"' && (e == end || *e++ != '"')) return void(matches_ = false);
  }
  if (e == end || *e++ != '"') return void(matches_ = false);
  at_ = e - expected_.data();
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
  out.resize(start + (cells_ > 0 ? 1 : 0) + 2 + ansi.size() + quotes);
  char* p = out.data() + start;
  if (cells_++ > 0) *p++ = ',';
  *p++ = '"';
  if (cellTexts_) cellTexts_->emplace_back(p - out.data(), ansi.size() + quotes);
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
  if (out_ || matches_) AddBytes(platform::ToAnsi(text));
}

void CsvLine::AddNumber(int64_t value) {
  if (!out_ && !matches_) return;
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AddBytes(QByteArrayView(digits, end - digits));
}

std::optional<double> CellNumber(QByteArrayView cell) {
  return platform::ParseNumber(std::string_view(cell.data(), static_cast<size_t>(cell.size())));
}

QString CellText(QByteArrayView cell) { return platform::FromAnsi(cell.data(), cell.size()); }

void DropUtf8Bom(QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
}

bool TakeUtf8ListText(QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes.remove(0, 3);
    return platform::ScanUtf8(bytes).nonAscii;
  }
  const platform::Utf8Scan scan = platform::ScanUtf8(bytes);
  return scan.valid && scan.wide;
}

bool ListFileAsAnsi(QByteArray& bytes) {
  if (!TakeUtf8ListText(bytes)) return false;
  bytes = platform::Utf8ToAnsi(bytes);
  return true;
}

qsizetype AnsiCharCount(QByteArrayView bytes) {
  qsizetype chars = 0;
  for (qsizetype i = 0; i < bytes.size(); ++chars)
    i += static_cast<unsigned char>(bytes[i]) >= 0x81 && i + 1 < bytes.size() ? 2 : 1;
  return chars;
}

}  // namespace lists
