// The DMR ID file's rows, whatever the length of its lines, as this check
// reads them.
#include "fuzz/lists/dmr_id_long_lines.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "model/data_set.h"

namespace fuzz {

namespace {

constexpr int kDmrIds = 15;
// The cells of a line without a header: radio ID, call sign, name, city,
// state, country and remarks.
constexpr size_t kFields = 7;
constexpr size_t kMostCells = 100;

// A radio ID cell: digits alone, at most nine of them, blanks around them
// dropped.
std::optional<int32_t> PlainNumber(QByteArrayView cell) {
  const QByteArrayView field = listcheck::Bare(cell);
  if (field.isEmpty() || field.size() > 9 ||
      !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return field.toByteArray().toInt();
}

// Where a DMR ID file's lines put the radio ID: its column, the row-number
// column (none without one), and whether the first line is the first row.
struct Layout {
  size_t radioId = 0;
  std::optional<size_t> rowNumber;
  bool firstLineIsARow = false;
};

// The layout the first line gives, by this check's table of captions;
// nullopt where this check does not judge the file (a header without the
// radio ID's column, which is refused; a line neither a header nor seven
// cells; seven cells of which one is the row number's caption).
std::optional<Layout> LayoutOf(const std::vector<QByteArray>& first) {
  Layout layout;
  bool named = false, rowCaption = false;
  std::optional<size_t> radioId;
  const size_t read = std::min(first.size(), listrules::MapEntries(kDmrIds));
  for (size_t c = 0; c < read; ++c) {
    const QByteArrayView cell = listrules::TrimmedAtNull(first[c]);
    const int names = listrules::HeaderCellNames(kDmrIds, cell);
    if (names == 0) {
      rowCaption = true;
      if (!layout.rowNumber) layout.rowNumber = c;
      continue;
    }
    if (names < 0) continue;
    named = true;
    const listrules::ColumnRule* rule = listrules::RuleNamed(kDmrIds, cell);
    if (rule && (rule->caption.text == 10501 || rule->alsoRead.text == 10501) && !radioId)
      radioId = c;
  }
  if (named) {
    if (!radioId) return std::nullopt;
    layout.radioId = *radioId;
    return layout;
  }
  // Seven cells that name no column: the first row, in the fixed columns.
  if (first.size() != kFields || rowCaption) return std::nullopt;
  return Layout{.radioId = 0, .rowNumber = std::nullopt, .firstLineIsARow = true};
}

std::string NotRead(int32_t row, const model::ContactData* stored, int32_t id) {
  return "the DMR ID list's row " + std::to_string(row) + " holds " +
         (stored && stored->Valid > 0 ? std::to_string(stored->Code) : std::string("no record")) +
         ", not the radio ID " + std::to_string(id) + " its line of the file gives";
}

}  // namespace

std::string DmrIdRowsRead(const QByteArray& file, const model::DataSet& imported) {
  using listcheck::ListFileCells;
  // Exempt: a 0 byte cuts the cell it stands in, as the reader cuts it,
  // which this reading does not model; the cell rules judge those rows.
  if (file.contains('\0')) return {};
  std::vector<QByteArray> lines = listcheck::ListFileLines(file);
  std::erase_if(lines, [](const QByteArray& line) { return line.isEmpty(); });
  if (lines.empty()) return {};
  // A quote a line leaves open ends the reading there (at the file's end) or
  // is a stray quote the reader may read otherwise: exempt, the stop line's
  // rule (StopLineFollowsTheRule) and the cell rules judge such files.
  if (std::any_of(lines.begin(), lines.end(),
                  [](const QByteArray& line) { return line.count('"') % 2 != 0; }))
    return {};
  const std::vector<QByteArray> first = ListFileCells(lines.front());
  if (first.size() >= kMostCells) return {};
  const std::optional<Layout> layout = LayoutOf(first);
  if (!layout) return {};
  if (!layout->firstLineIsARow) lines.erase(lines.begin());

  const int32_t capacity = listrules::Capacity(kDmrIds);
  const auto storedAt = [&imported](int32_t row) -> const model::ContactData* {
    return row >= 1 && static_cast<size_t>(row) <= imported.RX_Contacts.size()
               ? &imported.RX_Contacts[static_cast<size_t>(row - 1)]
               : nullptr;
  };
  // Every line takes the next row, the long ones included: its radio ID in
  // its row, a line of empty cells none (0).
  std::vector<int32_t> ids;
  for (const QByteArray& line : lines) {
    const auto row = static_cast<int32_t>(ids.size()) + 1;
    if (row > capacity) return {};
    const std::vector<QByteArray> cells = ListFileCells(line);
    // A line of 100 cells ends the reading of the file.
    if (cells.size() >= kMostCells) return {};
    if (std::all_of(cells.begin(), cells.end(),
                    [](const QByteArray& c) { return listcheck::Bare(c).isEmpty(); })) {
      ids.push_back(0);
      continue;
    }
    // A row-number column that numbers the rows otherwise than they stand
    // moves them: exempt, the cell rules judge the rows by their numbers.
    if (layout->rowNumber &&
        (*layout->rowNumber >= cells.size() ||
         listcheck::Bare(cells[*layout->rowNumber]) != QByteArray::number(row)))
      return {};
    // A radio ID that is no plain number may end the file's reading (one
    // beyond 32 bits): exempt, its value rule (ValuesByTheirRule) and the
    // stop line's rule judge it.
    const std::optional<int32_t> id =
        layout->radioId < cells.size() ? PlainNumber(cells[layout->radioId]) : std::nullopt;
    if (!id || *id == 0) return {};
    ids.push_back(*id);
  }
  const auto row = static_cast<int32_t>(ids.size());
  for (int32_t r = 1; r <= row; ++r) {
    const model::ContactData* stored = storedAt(r);
    const int32_t id = ids[static_cast<size_t>(r - 1)];
    if (id == 0) {
      if (stored && stored->Valid > 0)
        return "the DMR ID list's row " + std::to_string(r) +
               " is in use, though its line of the file holds empty cells alone";
      continue;
    }
    if (!stored || stored->Valid <= 0 || stored->Code != id) return NotRead(r, stored, id);
  }
  // No row read twice: none beyond the file's last one is in use.
  for (int32_t beyond = row + 1; beyond <= capacity; ++beyond)
    if (const model::ContactData* stored = storedAt(beyond); stored && stored->Valid > 0)
      return "the DMR ID list's row " + std::to_string(beyond) +
             " is in use, though the file has " + std::to_string(row) + " rows";
  return {};
}

}  // namespace fuzz
