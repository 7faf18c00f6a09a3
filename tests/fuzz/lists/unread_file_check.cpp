// A list file of which no data row was read, as this check reads the file.
#include "fuzz/lists/unread_file_check.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "fuzz/common/differences.h"
#include "fuzz/lists/header_cells_check.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "model/data_set.h"
#include "model/model_globals.h"

namespace fuzz {

namespace {

using listcheck::Bare;
using listcheck::kDmrIdListKind;
using listcheck::kGroupListKind;
using listcheck::ListFileCells;

// The longest line a list file other than the DMR ID list may hold, in
// characters.
constexpr qsizetype kLongestLine = 32767;
constexpr size_t kMostCells = 100;

// Whether a line is longer than a line may be: certainly not up to 32767
// bytes, certainly beyond twice that, and in between when every byte is a
// character of its own; nullopt where a line in between holds bytes of
// double-byte characters. The DMR ID list takes lines of any length.
std::optional<bool> TooLong(int kind, const QByteArray& line) {
  if (kind == kDmrIdListKind || line.size() <= kLongestLine) return false;
  if (line.size() > 2 * kLongestLine) return true;
  if (std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; }))
    return std::nullopt;
  return true;
}

// A line of the file with where it starts: its physical line (1 up, each
// CR LF, CR or LF a line end, those within a quoted cell too).
struct Line {
  QByteArray text;
  int32_t physical = 0;
};

std::vector<Line> LinesOf(const QByteArray& bytes) {
  std::vector<Line> lines;
  qsizetype at = 0;
  int32_t physical = 1;
  for (QByteArray& text : listcheck::ListFileLines(bytes)) {
    const qsizetype start = at;
    at += text.size();
    if (at < bytes.size())
      at += bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
    lines.push_back({std::move(text), physical});
    for (qsizetype i = start; i < at && i < bytes.size(); ++i)
      if (bytes[i] == '\n' || (bytes[i] == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n')))
        ++physical;
  }
  return lines;
}

// The place the closing box gives for where the reading of the file at
// `path` stopped ("row 3", "line 2"); none where it names no stop there.
std::optional<QString> StopPlace(const QString& path, const QStringList& messages) {
  const QString heading =
      QStringLiteral("The import finished, but these files could not be read in full.");
  for (const QString& text : messages) {
    if (!text.startsWith(heading)) continue;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
      if (!line.startsWith(path + QStringLiteral(", "))) continue;
      const QString rest = line.mid(path.size() + 2);
      const qsizetype colon = rest.indexOf(QStringLiteral(": "));
      if (colon > 0) return rest.left(colon);
    }
  }
  return std::nullopt;
}

// Whether the header of a file of the kind is read, and where a DMR ID file
// without one has its first row: the header's cells, the column of the row
// number, whether the first line is a row; nullopt where this check leaves
// the header alone.
struct Header {
  bool taken = false;
  bool firstLineIsARow = false;
  std::optional<size_t> rowNumber;
};

std::optional<Header> HeaderOf(int kind, const QByteArray& line) {
  if (line.count('"') % 2 != 0 || line.contains('\r') || line.contains('\n')) return std::nullopt;
  const std::vector<QByteArray> cells = ListFileCells(line);
  const bool perMember = kind == kGroupListKind && listcheck::PerMemberHeader(line);
  const size_t entries = perMember ? 30 : listrules::MapEntries(kind);
  Header header;
  bool named = false;
  for (size_t i = 0; i < cells.size() && i < entries; ++i) {
    const int names =
        listrules::HeaderCellNames(kind, listrules::TrimmedAtNull(cells[i]), perMember);
    if (names == 0 && !header.rowNumber) header.rowNumber = i;
    named = named || names > 0;
  }
  if (kind == kDmrIdListKind && !named) {
    // Seven cells that name no column are the first row; a row number's
    // caption among them is left alone.
    if (cells.size() != 7) return header;
    if (header.rowNumber) return std::nullopt;
    return Header{.taken = true, .firstLineIsARow = true};
  }
  header.taken = HeaderTakenByRule(kind, cells, entries, perMember);
  return header;
}

}  // namespace

std::optional<bool> NoRowRead(int kind, const QString& path, const QByteArray& bytes,
                              const QStringList& messages) {
  const int32_t capacity = listrules::Capacity(kind);
  if (capacity <= 0) return std::nullopt;
  std::vector<Line> lines = LinesOf(bytes);
  std::erase_if(lines, [](const Line& line) { return line.text.isEmpty(); });
  // A file without a line is refused like a header that names no column.
  if (lines.empty()) return true;
  const bool quoteLeftOpen = listcheck::QuoteLeftOpen(bytes);
  // A line the reading stops at before it reads it: a quote it leaves open
  // that takes a line break on the way (one that takes none only runs to the
  // line's end, which is the file's: the line is read), too long.
  const auto stopsAt = [&](size_t l) -> std::optional<bool> {
    const QByteArray& text = lines[l].text;
    if (quoteLeftOpen && l + 1 == lines.size() && (text.contains('\r') || text.contains('\n')))
      return true;
    return TooLong(kind, lines[l].text);
  };
  const std::optional<bool> headerStops = stopsAt(0);
  if (!headerStops) return std::nullopt;
  if (*headerStops) return true;
  const std::optional<Header> header = HeaderOf(kind, lines.front().text);
  if (!header) return std::nullopt;
  if (!header->taken) return true;
  // The data lines: the first with a cell that is not empty is the first row
  // read, unless the reading stops before it or at it.
  const size_t firstData = header->firstLineIsARow ? 0 : 1;
  std::optional<size_t> first;
  for (size_t l = firstData; l < lines.size() && !first; ++l) {
    // The list holds no more rows.
    if (static_cast<int32_t>(l - firstData) >= capacity) return true;
    const std::optional<bool> stops = stopsAt(l);
    if (!stops) return std::nullopt;
    if (*stops) return true;
    const std::vector<QByteArray> cells = ListFileCells(lines[l].text);
    // A data line of 100 cells gives its row from its first 100 cells, and
    // the reading stops after it (a header's cells are cut to the columns
    // read, and the reading goes on).
    if (cells.size() >= kMostCells) return std::nullopt;
    if (std::any_of(cells.begin(), cells.end(),
                    [](const QByteArray& cell) { return !Bare(cell).isEmpty(); }))
      first = l;
  }
  if (!first) return std::nullopt;
  // A stop the box places at that line, by its row or by its line: the rows
  // are read by the keys' names in the one-key operations, left alone.
  if (kind == listcheck::kCsvKeyOperations || model::Globals().LanguageIndex != 1)
    return std::nullopt;
  const std::optional<QString> place = StopPlace(path, messages);
  if (!place) return false;
  const auto rowOf = [&](size_t l) -> int64_t {
    const int64_t running = static_cast<int64_t>(l - firstData) + 1;
    if (!header->rowNumber) return running;
    const std::vector<QByteArray> cells = ListFileCells(lines[l].text);
    if (*header->rowNumber >= cells.size()) return running;
    return listcheck::RowOfCell(cells[*header->rowNumber], capacity).value_or(running);
  };
  const int64_t row = rowOf(*first);
  int rowsGiven = 0;
  for (size_t l = firstData; l < lines.size(); ++l) rowsGiven += rowOf(l) == row ? 1 : 0;
  if (*place == QStringLiteral("row %1").arg(row)) {
    if (rowsGiven != 1) return std::nullopt;
    return true;
  }
  if (*place == QStringLiteral("line %1").arg(lines[*first].physical)) return true;
  return false;
}

std::string UnreadFileChangesNothing(int kind, const QString& path, const QByteArray& bytes,
                                     const QStringList& messages, const model::DataSet& before,
                                     const model::DataSet& after) {
  if (NoRowRead(kind, path, bytes, messages) != true) return {};
  if (std::memcmp(&before, &after, sizeof before) == 0) return {};
  std::string where = Difference(before, after);
  if (where.empty()) where = DifferenceB(before, after);
  if (where.empty()) {
    const auto* a = reinterpret_cast<const char*>(&before);
    const auto* b = reinterpret_cast<const char*>(&after);
    where = "byte " + std::to_string(std::mismatch(a, a + sizeof before, b).first - a) +
            " of the data differs";
  }
  return "a file of which no row was read changed the data: " + where;
}

}  // namespace fuzz
