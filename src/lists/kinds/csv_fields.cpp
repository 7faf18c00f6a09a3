/*
 * Provides the shared steps of reading and writing CSV cells: looking up texts and headers,
 * fitting bytes into fixed-width fields, and parsing numbers, radio IDs and DCS codes. Language
 * texts are converted to ANSI before they are stored, so cells are compared and written as bytes.
 * A kind with a fixed header must prepare its KindHeader before that header is read or written.
 */
#include "lists/kinds/csv_fields.h"

#include <algorithm>
#include <map>

#include "lists/csv/csv_line.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

QByteArray AnsiLangText(int id, const char* section) {
  return platform::ToAnsi(model::LangText(id, QString::fromLatin1(section)));
}

// Compares bytes exactly and takes the first match, so the order of adding settles equal texts. An
// empty cell gives `none` even if an empty text was added.
int16_t CellTexts::Find(QByteArrayView cell, int16_t none) const {
  if (cell.isEmpty()) return none;
  for (const Entry& e : entries_)
    if (e.text == cell) return e.value;
  return none;
}

QByteArray HeaderCellText(const CsvColumn& column, const char* section) {
  const QString s = QString::fromLatin1(section);
  QString text = model::LangText(column.text, s);
  if (column.joined) text += QLatin1Char(column.joiner) + model::LangText(column.joined, s);
  return platform::ToAnsi(text);
}

// Gives the caption without and with a space before the number: text "Tone" and number 2 give
// "Tone2" and "Tone 2", followed by any joined part.
std::array<QByteArray, 2> PartColumnCaptions(const CsvColumn& column, int number) {
  const QByteArray text = AnsiLangText(column.text);
  const QByteArray digits = QByteArray::number(number);
  const QByteArray joined =
      column.joined ? column.joiner + AnsiLangText(column.joined) : QByteArray();
  return {text + digits + joined, text + ' ' + digits + joined};
}

void FixedHeader::Prepare(std::span<const CsvColumn> columns, const char* section) {
  cells_.clear();
  ids_.Clear();
  for (const CsvColumn& column : columns) {
    cells_.push_back(HeaderCellText(column, section));
    ids_.Add(cells_.back(), column.id);
  }
}

void FixedHeader::Write(CsvLine& line) const {
  for (const QByteArray& cell : cells_) line.AddBytes(cell);
}

// An unknown kind gets an empty header on first access. Map nodes do not move, so a returned
// reference stays valid as other kinds are added.
FixedHeader& KindHeader(int kind) {
  static std::map<int, FixedHeader> headers;
  return headers[kind];
}

int16_t FixedHeaderColumnId(int kind, QByteArrayView cell) {
  return KindHeader(kind).ColumnId(cell);
}

void FixedHeaderLine(int kind, CsvLine& line) { KindHeader(kind).Write(line); }

CsvKindOps FixedHeaderOps(std::span<const CsvColumn> columns, void (*prepareTexts)(int),
                          decltype(CsvKindOps::ImportCell) importCell,
                          bool (*rowLine)(int, int32_t, CsvLine&)) {
  return {.PrepareTexts = prepareTexts,
          .GetHeaderColumnId = &FixedHeaderColumnId,
          .ImportCell = importCell,
          .CsvHeaderLine = &FixedHeaderLine,
          .CsvRowLine = rowLine,
          .CsvEnumText = nullptr,
          .columns = columns};
}

// Fills the whole field: text, then spaces. With width 16, a 5-byte cell leaves 11 spaces, the
// first then replaced by the 0 byte if `terminator` is set. A text that fills the field exactly
// gets no 0 byte.
qsizetype StoreCellText(char* field, size_t width, QByteArrayView cell, bool terminator) {
  const auto w = static_cast<qsizetype>(width);
  const qsizetype n = platform::AnsiFitLength(cell.data(), cell.size(), w);
  if (n > 0) std::memcpy(field, cell.data(), static_cast<size_t>(n));
  std::memset(field + n, ' ', width - static_cast<size_t>(n));
  // The 0 byte follows the text itself: a text cut short has none.
  if (terminator && n == cell.size() && n < w) field[n] = '\0';
  return n;
}

QByteArrayView FitCell(QByteArrayView cell, qsizetype bytes) {
  return cell.first(platform::AnsiFitLength(cell.data(), cell.size(), bytes));
}

// `kept` must not exceed the cell's size; a 0 byte within those bytes ends the shown text early.
qsizetype ShownLength(QByteArrayView cell, qsizetype kept) {
  const qsizetype nul = cell.first(kept).indexOf('\0');
  return nul >= 0 ? nul : kept;
}

QByteArrayView AnsiLeft(QByteArrayView bytes, qsizetype chars) {
  qsizetype end = 0;
  for (qsizetype c = 0; c < chars && end < bytes.size(); ++c)
    end += platform::AnsiCharSize(bytes, end);
  return bytes.first(end);
}

// Rounds before testing the range: with a high of 10, 10.5 becomes 10 and fits, while 11.5 becomes
// 12 and does not.
WholeCell ReadWholeCell(QByteArrayView cell, int64_t low, int64_t high) {
  WholeCell result;
  const std::optional<double> number = CellNumber(cell);
  if (!number) return result;
  result.numeric = true;
  result.value = platform::RoundHalfEven(*number);
  result.fits = result.value >= low && result.value <= high;
  return result;
}

// An ID of 0 is taken as valid. An empty cell and an unusable one both leave code and valid at 0,
// but are reported differently: a missing key against a row to leave out.
void StoreRadioIdCell(RowReading& reading, QByteArrayView cell, int32_t& code, int16_t& valid) {
  // A number beyond the IDs is no ID at all, as an open takes it.
  const WholeCell id = ReadWholeCell(cell, 0, kMaxRadioId);
  const bool taken = id.numeric && id.fits;
  code = taken ? static_cast<int32_t>(id.value) : 0;
  valid = taken ? 1 : 0;
  if (!taken && !cell.isEmpty()) reading.LeavesRowOut();
  if (cell.isEmpty()) reading.KeyLeftOut();
}

// No value means the cell is not a DCS code; a default DcsCell means it starts with D but lacks
// octal digits.
std::optional<DcsCell> DcsOfCell(QByteArrayView t) {
  if (t.isEmpty() || t.front() != 'D') return std::nullopt;
  const QByteArrayView digits = t.sliced(1).first(std::min<qsizetype>(3, t.size() - 1));
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), octal)) return DcsCell{};
  DcsCell dcs;
  for (const char c : digits) dcs.code = static_cast<int16_t>(dcs.code * 8 + (c - '0'));
  if (t.back() == 'I') dcs.code = static_cast<int16_t>(dcs.code + 512);
  // The digits may be fewer than three: the code ends at the first other character.
  qsizetype end = 1;
  while (end < t.size() && end <= 3 && octal(t[end])) ++end;
  const QByteArrayView rest = t.sliced(end);
  // "n" reads as "N" does; "i" is no inversion.
  dcs.whole = rest.isEmpty() || rest == "N" || rest == "n" || rest == "I";
  return dcs;
}

}  // namespace lists
