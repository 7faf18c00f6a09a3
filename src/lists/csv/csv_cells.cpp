/*
 * Holds cells back to back in one text buffer, each known by its start and length, and turns
 * single cells into numbers or text. Clear starts afresh and Append adds at the end. Separate
 * functions settle whether a list's bytes are UTF-8 and convert them to ANSI.
 */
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

// Growth at least doubles the buffer: at size 100 with 90 used, 20 more bytes need 110 and give
// 200.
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

// The new text goes to the end, so a longer one moves no other cell; the old bytes stay unused
// until Clear.
void CsvCellBuffer::Replace(int i, QByteArrayView cell) {
  if (i < 0 || i >= count_) return;
  Reserve(cell.size());
  if (!cell.isEmpty())
    std::memcpy(text_.data() + used_, cell.data(), static_cast<size_t>(cell.size()));
  cells_[i] = {used_, cell.size()};
  used_ += cell.size();
  cellStart_ = used_;
}

std::optional<double> CellNumber(QByteArrayView cell) {
  return platform::ParseNumber(std::string_view(cell.data(), static_cast<size_t>(cell.size())));
}

QString CellText(QByteArrayView cell) { return platform::FromAnsi(cell.data(), cell.size()); }

// A byte order mark is removed even when the result is false. Without one, the bytes must be both
// valid and wide to count.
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

}  // namespace lists
