// The DMR ID file's long lines, as this check reads them.
#include "fuzz/lists/dmr_id_long_lines.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/lists/list_column_rules.h"
#include "model/data_set.h"

namespace fuzz {

namespace {

constexpr int kDmrIds = 15;
constexpr qsizetype kLongestLine = 10000;
constexpr int kFields = 7;
constexpr qsizetype kMostCells = 100;

// A radio ID field: digits alone, at most nine of them.
std::optional<int32_t> PlainNumber(const QByteArray& field) {
  if (field.isEmpty() || field.size() > 9 ||
      !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return field.toInt();
}

// Blanks at both ends dropped, as the reader trims a cell (tabs stay).
QByteArray Blanks(const QByteArray& cell) {
  qsizetype begin = 0, end = cell.size();
  while (end > begin && cell[end - 1] == ' ') --end;
  while (begin < end && cell[begin] == ' ') ++begin;
  return cell.sliced(begin, end - begin);
}

// Whether a physical line holds more than 10000 characters, a character being
// one byte or a double-byte pair: certainly not up to 10000 bytes, certainly
// beyond 20000, and in between when every byte is one of its own. nullopt
// where a line in between holds bytes of double-byte characters.
std::optional<bool> Long(const QByteArray& line) {
  if (line.size() <= kLongestLine) return false;
  if (line.size() > 2 * kLongestLine) return true;
  if (std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; }))
    return std::nullopt;
  return true;
}

std::string NotRead(int32_t row, const model::ContactData& stored, int32_t id, const char* where) {
  return "the DMR ID list's row " + std::to_string(row) + " holds " +
         (stored.Valid > 0 ? std::to_string(stored.Code) : std::string("no record")) +
         ", not the radio ID " + std::to_string(id) + " of " + where;
}

// A file whose first line is long, read record by record from its start:
// seven fields split at commas, the seventh ending at its first LF, where the
// next record's first field begins; a seventh field without one drops the
// fields up to the next LF.
std::string RecordsFromTheStart(const QByteArray& text, const model::DataSet& imported) {
  const QList<QByteArray> items = text.split(',');
  qsizetype i = 0;
  QByteArray carry;
  bool carried = false;
  for (int32_t r = 1; r <= static_cast<int32_t>(imported.RX_Contacts.size()); ++r) {
    QList<QByteArray> fields;
    if (carried) fields << carry;
    while (fields.size() < kFields && i < items.size()) fields << items[i++];
    if (fields.size() < kFields) return {};
    qsizetype lf = fields.back().indexOf('\n');
    if (lf >= 0) {
      carry = fields.back().sliced(lf + 1);
      fields.back().truncate(lf);
    } else {
      while (i < items.size() && (lf = items[i].indexOf('\n')) < 0) ++i;
      if (i >= items.size()) return {};
      carry = items[i++].sliced(lf + 1);
    }
    carried = true;
    const std::optional<int32_t> id = PlainNumber(fields[0]);
    if (!id) return {};
    const model::ContactData& stored = imported.RX_Contacts[static_cast<size_t>(r - 1)];
    if (stored.Valid <= 0 || stored.Code != *id)
      return NotRead(r, stored, *id,
                     "the record read field by field from the file's first line on");
  }
  return {};
}

}  // namespace

std::string LongLineRecordsRead(const QByteArray& file, const model::DataSet& imported) {
  const QByteArray text = file.startsWith("\xEF\xBB\xBF") ? file.sliced(3) : file;
  if (text.contains('"') || text.contains('\0')) return {};
  // Lines end at CR LF, CR or LF; empty lines take no row.
  QList<QByteArray> lines;
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines << text.sliced(at, end - at);
    at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
  }
  lines.removeAll(QByteArray());
  if (lines.isEmpty()) return {};
  bool anyLong = false;
  for (const QByteArray& line : lines) {
    const std::optional<bool> isLong = Long(line);
    if (!isLong) return {};
    anyLong = anyLong || *isLong;
  }
  if (!anyLong) return {};
  // Only the first line can make the file one without a header.
  if (*Long(lines.front()))
    return text.contains('\r') ? std::string() : RecordsFromTheStart(text, imported);

  // The first line: a header naming the radio ID's column, or seven cells
  // naming none, which are the first row with the fixed columns (the radio ID
  // first). A header's row-number column must number the rows as they stand.
  const QList<QByteArray> first = lines.front().split(',');
  // A line of 100 cells ends the reading of the file.
  if (first.size() >= kMostCells) return {};
  qsizetype radioIdField = -1, rowField = -1;
  bool named = false;
  const auto read = std::min(first.size(), static_cast<qsizetype>(listrules::MapEntries(kDmrIds)));
  for (qsizetype c = 0; c < read; ++c) {
    const QByteArray cell = Blanks(first[c]);
    if (cell == listrules::CaptionText({10500})) {
      if (rowField < 0) rowField = c;
      continue;
    }
    const listrules::ColumnRule* rule = listrules::RuleNamed(kDmrIds, cell);
    if (!rule) continue;
    named = true;
    if ((rule->caption.text == 10501 || rule->alsoRead.text == 10501) && radioIdField < 0)
      radioIdField = c;
  }
  int32_t row = 0;
  if (!named && first.size() == kFields) {
    radioIdField = 0;
    rowField = -1;
  } else if (radioIdField >= 0) {
    lines.removeFirst();
  } else {
    // Neither a header this check knows nor a line of data it judges.
    return {};
  }
  // Every line after the first is a row like any other, the long ones
  // included: its radio ID in its row, none read twice, none after it lost.
  bool fromLong = false;
  for (const QByteArray& line : lines) {
    ++row;
    if (row > static_cast<int32_t>(imported.RX_Contacts.size())) return {};
    const QList<QByteArray> cells = line.split(',');
    // A line of 100 cells ends the reading of the file.
    if (cells.size() >= kMostCells) return {};
    const bool empty =
        std::all_of(cells.begin(), cells.end(), [](const QByteArray& c) { return c.isEmpty(); });
    if (!empty && rowField >= 0 &&
        (rowField >= cells.size() || Blanks(cells[rowField]) != QByteArray::number(row)))
      return {};
    // A radio ID that is no plain number may end the file's reading (one
    // beyond 32 bits): the rest is left to other checks.
    const std::optional<int32_t> id =
        radioIdField < cells.size() ? PlainNumber(Blanks(cells[radioIdField])) : std::nullopt;
    if (!empty && !id) return {};
    fromLong = fromLong || *Long(line);
    if (!fromLong) continue;
    const model::ContactData& stored = imported.RX_Contacts[static_cast<size_t>(row - 1)];
    if (empty) {
      if (stored.Valid > 0)
        return "the DMR ID list's row " + std::to_string(row) +
               " is in use, though its line of the file holds empty cells alone";
      continue;
    }
    if (stored.Valid <= 0 || stored.Code != *id)
      return NotRead(row, stored, *id,
                     "its line, read as a row from the line of more than 10000 characters on");
  }
  // No row read twice: none beyond the file's last one is in use.
  if (fromLong && row < static_cast<int32_t>(imported.RX_Contacts.size()) &&
      imported.RX_Contacts[static_cast<size_t>(row)].Valid > 0)
    return "the DMR ID list's row " + std::to_string(row + 1) + " is in use, though the file has " +
           std::to_string(row) + " rows";
  return {};
}

}  // namespace fuzz
