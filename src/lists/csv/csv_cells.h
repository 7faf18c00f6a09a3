#pragma once

// Cells of list files as bytes. List files and records both hold texts in the
// ANSI code page (GBK), and no GBK trail byte is a quote, comma, CR or LF, so
// cells go from file bytes to record bytes without being decoded. Lines are
// split into cells by csv_split.h and written by csv_line.h.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lists {

// The cells of the current line or record: at most 100, kept in one byte
// buffer that is reused from line to line.
class CsvCellBuffer {
 public:
  static constexpr int kMaxCells = 100;

  int Count() const { return count_; }
  bool Full() const { return count_ >= kMaxCells; }
  QByteArrayView Cell(int i) const {
    return QByteArrayView(text_.data() + cells_[i].start, cells_[i].length);
  }
  // True when any cell holds a character.
  bool AnyNonEmpty() const;

  // Empties the buffer and makes room for `bytes` bytes of cell text.
  void Clear(qsizetype bytes = 0);
  // Cuts the count (cells beyond it are dropped).
  void Truncate(int count);
  // Appends a cell; false when 100 cells are already stored.
  bool Append(QByteArrayView cell);
  void Replace(int i, QByteArrayView cell);

  // Building cells byte by byte: Room is where the next byte goes, in room
  // made by Clear; StorePut stores the bytes from the end of the last stored
  // cell up to `end` as the next cell; false when 100 are stored.
  char* Room() { return text_.data() + used_; }
  inline bool StorePut(const char* end, bool trimEnd);

 private:
  struct Span {
    qsizetype start;
    qsizetype length;
  };
  void Reserve(qsizetype extra);

  std::string text_;
  qsizetype used_ = 0;
  qsizetype cellStart_ = 0;
  std::array<Span, kMaxCells> cells_{};
  int count_ = 0;
};

// Blanks at both ends removed, then cut before the first 0 byte.
// Inline: the reader trims every cell it stores.
inline QByteArrayView TrimCell(QByteArrayView cell) {
  const char* begin = cell.data();
  const char* end = begin + cell.size();
  while (end > begin && end[-1] == ' ') --end;
  while (begin < end && *begin == ' ') ++begin;
  if (begin != end)
    if (const void* nul = std::memchr(begin, '\0', static_cast<size_t>(end - begin)))
      end = static_cast<const char*>(nul);
  return QByteArrayView(begin, end - begin);
}
// Whether a cell holds nothing but blanks and tabs before its first 0 byte (an
// empty cell included): where a number is read a tab is a blank, so such a
// cell gives no number, as an empty one does.
inline bool BlankCell(QByteArrayView cell) {
  for (const char c : cell) {
    if (c == '\0') return true;
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}
// Blanks at the end removed, then cut before the first 0 byte. A 0 byte is no
// blank: when the text holds one, it ends before it, blanks or not; else it
// ends before its trailing blanks. Inline: every fixed field written goes
// through it.
inline QByteArrayView RTrimCell(QByteArrayView cell) {
  if (cell.isEmpty()) return cell;
  const char* begin = cell.data();
  if (const void* nul = std::memchr(begin, '\0', static_cast<size_t>(cell.size())))
    return cell.first(static_cast<const char*>(nul) - begin);
  qsizetype end = cell.size();
  while (end > 0 && begin[end - 1] == ' ') --end;
  return cell.first(end);
}
// Inline: the reader stores every cell through it.
bool CsvCellBuffer::StorePut(const char* end, bool trimEnd) {
  used_ = end - text_.data();
  if (Full()) return false;
  qsizetype length = used_ - cellStart_;
  if (trimEnd) length = RTrimCell(QByteArrayView(text_.data() + cellStart_, length)).size();
  cells_[count_++] = {cellStart_, length};
  cellStart_ = used_;
  return true;
}

// The value of a cell that reads as a number, nullopt otherwise.
std::optional<double> CellNumber(QByteArrayView cell);
// The cell decoded from the ANSI code page.
QString CellText(QByteArrayView cell);
// Whether a list file's bytes are UTF-8 text beyond ASCII rather than ANSI:
// they begin with the byte order mark and hold a byte above 0x7F, or they are
// valid UTF-8 throughout and hold a character of three or more bytes (every
// Chinese character is one; GBK text practically never forms such a file).
// The mark is dropped either way.
bool TakeUtf8ListText(QByteArray& bytes);
// A list file's bytes in the ANSI code page its readers take: UTF-8 text
// (TakeUtf8ListText) is converted, a character the code page cannot hold
// becoming "?". True when it was converted; the run names such a file at its
// end, so that a misreading shows.
bool ListFileAsAnsi(QByteArray& bytes);

}  // namespace lists
