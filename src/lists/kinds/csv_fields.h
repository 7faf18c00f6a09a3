#pragma once

// What the list kinds share when they turn cells into record fields and back:
// texts compared as ANSI bytes, fixed-width text fields stored from cells and
// written into cells, and number cells read into whole-number fields. Cells
// and records both hold ANSI (GBK) bytes, so nothing is decoded on the way.

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/kinds/kind_row.h"
#include "lists/kinds/row_reading.h"
#include "platform/codec.h"

namespace lists {

// A language text (section OTHER unless given) in the ANSI code page.
QByteArray AnsiLangText(int id, const char* section = "OTHER");
// The header cell of a column in the ANSI code page: its text, or its text
// and joiner and joined text, of language section `section`.
QByteArray HeaderCellText(const CsvColumn& column, const char* section = "OTHER");
// The two header cells of a column that gives one part of a list (partOf),
// for part number `number` (1 up): its text and the number, without and with
// a blank between, then the joiner and the joined text.
std::array<QByteArray, 2> PartColumnCaptions(const CsvColumn& column, int number);

// Texts a column compares its cells with, each standing for a value, in the
// order they are tested: the first equal text gives its value.
class CellTexts {
 public:
  void Clear() { entries_.clear(); }
  void Add(QByteArray text, int16_t value) { entries_.push_back({std::move(text), value}); }
  // The value of the first text equal to the cell (whole and case-sensitive);
  // `none` when no text is equal. An empty text never matches.
  int16_t Find(QByteArrayView cell, int16_t none) const;

 private:
  struct Entry {
    QByteArray text;
    int16_t value;
  };
  std::vector<Entry> entries_;
};

// The header of a kind that writes every column of its table, in the table's
// order. Each kind has one, prepared per file.
class FixedHeader {
 public:
  void Prepare(std::span<const CsvColumn> columns, const char* section = "OTHER");
  int16_t ColumnId(QByteArrayView cell) const { return ids_.Find(TrimCell(cell), -1); }
  void Write(CsvLine& line) const;

 private:
  std::vector<QByteArray> cells_;
  CellTexts ids_;
};
// The header of a kind (one per kind number).
FixedHeader& KindHeader(int kind);
// GetHeaderColumnId and CsvHeaderLine of a kind with a FixedHeader.
int16_t FixedHeaderColumnId(int kind, QByteArrayView cell);
void FixedHeaderLine(int kind, CsvLine& line);
// The operations of such a kind: its columns, its own text preparation
// (which prepares its header from them), cells and rows; its row adds the
// staging reset (WithStaging).
CsvKindOps FixedHeaderOps(std::span<const CsvColumn> columns, void (*prepareTexts)(int kind),
                          decltype(CsvKindOps::ImportCell) importCell,
                          bool (*rowLine)(int kind, int32_t row, CsvLine& line));

// The bytes of a fixed-width record text as a cell shows them: trailing
// blanks removed, then cut before the first 0 byte.
template <size_t N>
QByteArrayView FieldCell(const char (&field)[N]) {
  return RTrimCell(QByteArrayView(field, static_cast<qsizetype>(N)));
}

// Stores a cell into a fixed-width record text: cut to the field's width
// without splitting a double-byte character, padded with blanks. With
// `terminator` a 0 byte follows the text when it fits, so that the text ends
// there. Returns the bytes stored.
qsizetype StoreCellText(char* field, size_t width, QByteArrayView cell, bool terminator);
template <size_t N>
qsizetype StoreCellText(char (&field)[N], QByteArrayView cell, bool terminator) {
  return StoreCellText(field, N, cell, terminator);
}
// The cell cut to at most `bytes` bytes without halving a double-byte
// character: the text a field of the radio that holds so many keeps.
QByteArrayView FitCell(QByteArrayView cell, qsizetype bytes);
// Of the `kept` bytes of a cell stored in a field, those a file shows: up to
// the first 0 byte.
qsizetype ShownLength(QByteArrayView cell, qsizetype kept);

// The leading `chars` characters of ANSI bytes (a double-byte character is one).
QByteArrayView AnsiLeft(QByteArrayView bytes, qsizetype chars);

// The record a row (1 up) addresses; nullptr for a row outside the list.
template <typename Table>
auto* RowRecord(Table&& table, int32_t row) {
  return row >= 1 && static_cast<size_t>(row) <= table.size() ? &table[static_cast<size_t>(row - 1)]
                                                              : nullptr;
}

// A number cell for a whole-number field: the value rounded to the nearest
// whole number, halves to the even one.
struct WholeCell {
  bool numeric = false;  // the cell reads as a number
  bool fits = false;     // and its rounded value lies within the field's range
  int64_t value = 0;
};
WholeCell ReadWholeCell(QByteArrayView cell, int64_t low, int64_t high);
inline WholeCell ReadInt16Cell(QByteArrayView cell) {
  return ReadWholeCell(cell, INT16_MIN, INT16_MAX);
}
inline WholeCell ReadInt32Cell(QByteArrayView cell) {
  return ReadWholeCell(cell, INT32_MIN, INT32_MAX);
}

// The DCS code a tone cell (cut at both ends) gives: for a text beginning
// with a capital "D", the one to three octal digits after it (0 when they are
// anything else), plus 512 when the text ends in "I"; nullopt for a text that
// is no DCS code. "D023N", "D023" and "D23" give 19, "D023I" 531, "D8" and
// "D9X" 0; "d023n" is no DCS code. `whole`: the text is the code and nothing
// else: "D", one to three octal digits, then "N" (or "n"), "I" or nothing.
struct DcsCell {
  int16_t code = 0;
  bool whole = false;
};
std::optional<DcsCell> DcsOfCell(QByteArrayView cell);

// The IDs the data file holds for radio IDs, digital contacts and DMR ID list
// entries: 24 bits. A save refuses any other.
constexpr int64_t kMaxRadioId = 16777215;
// A radio ID cell, which decides whether its record is in use: a number from
// 0 to kMaxRadioId gives the ID and puts the record in use, anything else ID
// 0 and out of use. A cell that is not empty and gives no ID leaves its row
// out, which `reading` is told.
void StoreRadioIdCell(RowReading& reading, QByteArrayView cell, int32_t& code, int16_t& valid);

}  // namespace lists
