/*
 * Splits a list file's bytes first into lines and then into cells, and turns single cells into
 * rows, member numbers, parts or names. LinesOf and ListFileCells both run CellQuotes from a fresh
 * state, and the lines keep their quotes so that the second pass counts the same ones. HeaderCells
 * chains the steps: code page, lines, cells, then the tests on the first line that is not empty.
 * Filled and PlacesInLine work on language texts in opposite directions, one putting parts in and
 * the other taking them out of a finished line. Nothing is kept between calls.
 */
#include "fuzz/lists/list_file.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "fuzz/lists/list_column_rules.h"
#include "lists/csv/csv_cells.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace fuzz::listcheck {

QString KindName(int kind) { return model::LangText(29110 + kind); }

// Only one digit is read after a "%", so "%10" is place 1 followed by a "0". A place with no part,
// such as "%0" or "%3" with two parts, stays in the text as written.
QString Filled(int text, const QStringList& parts) {
  const QString pattern = model::LangText(text);
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int place = pattern[i + 1].digitValue();
      if (place >= 1 && place <= parts.size()) {
        out += parts[place - 1];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::optional<std::map<int, QString>> PlacesInLine(int text, const QString& list,
                                                   const QString& line) {
  const QString pattern = model::LangText(text);
  // The pattern as literal texts between places, %1 put in.
  QStringList literals{QString()};
  // There is one literal more than there are places: literals[p] stands before places[p] and
  // literals[p + 1] after it. For a pattern "%1: row %2, %3" and list "Zones" the literals are
  // "Zones: row ", ", " and "". The line "Zones: row 12, bad" then gives "12" for place 2 and
  // "bad" for place 3.
  std::vector<int> places;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int place = pattern[i + 1].digitValue();
      ++i;
      if (place == 1) {
        literals.back() += list;
      } else {
        places.push_back(place);
        literals << QString();
      }
      continue;
    }
    literals.back() += pattern[i];
  }
  if (!line.startsWith(literals.front())) return std::nullopt;
  qsizetype at = literals.front().size();
  std::map<int, QString> parts;
  for (size_t p = 0; p < places.size(); ++p) {
    const QString& next = literals[static_cast<qsizetype>(p + 1)];
    const bool last = p + 1 == places.size();
    qsizetype end = -1;
    if (last) {
      // The size test keeps the closing text from overlapping what is already consumed, which
      // would make the last part's length negative.
      if (!line.endsWith(next) || line.size() - next.size() < at) return std::nullopt;
      end = line.size() - next.size();
    } else {
      end = line.indexOf(next, at);
      // An empty text between two places leaves no border to split at, so such a pattern is
      // refused too.
      if (next.isEmpty() || end < 0 || line.indexOf(next, end + 1) >= 0) return std::nullopt;
    }
    parts[places[p]] = line.mid(at, end - at);
    at = end + next.size();
  }
  // Without places the loop never runs and only the start of the line has been compared, so the
  // lengths must agree as well.
  if (places.empty() && line.size() != at) return std::nullopt;
  return parts;
}

std::vector<QByteArray> WrittenCells(QByteArrayView line) { return ListFileCells(line); }

namespace {

// How a cell's quotes read, by the list files' rule, in this check's own
// words: every quote of a cell is counted; the first and each even one only
// open and close the quoted text, and the third, fifth, ... are a literal
// quote. While the count is odd the cell is within quotes: a comma there is
// text, and so is a line break in a cell whose first byte is a quote (a
// quoted cell); any other comma ends the cell and any other line break the line.
class CellQuotes {
 public:
  // A quote of the cell; whether it stands in the cell's text.
  bool Literal(bool firstByte) {
    // In "a""b" the quotes count 1 to 4 and only the third is literal, which leaves a"b as the
    // text.
    quoted_ = quoted_ || firstByte;
    ++count_;
    return count_ >= 3 && count_ % 2 == 1;
  }
  bool Within() const { return count_ % 2 == 1; }
  // A cell such as a"b has an odd count but did not start with a quote: a comma after it is still
  // text, while a line break ends the line.
  bool HoldsLineBreak() const { return quoted_ && Within(); }
  void NextCell() { *this = CellQuotes(); }

 private:
  int count_ = 0;
  bool quoted_ = false;
};

}  // namespace

namespace {

// The lines of a list file (ListFileLines), and whether it ends within a
// quoted cell.
std::vector<QByteArray> LinesOf(const QByteArray& bytes, bool& quoteLeftOpen) {
  std::vector<QByteArray> lines;
  QByteArray line;
  CellQuotes quotes;
  bool cellStart = true;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool lineBreak = c == '\r' || c == '\n';
    if (lineBreak && !quotes.HoldsLineBreak()) {
      lines.push_back(std::exchange(line, QByteArray()));
      // CR LF is taken as one break; without the skip each such line end would add an empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      quotes.NextCell();
      cellStart = true;
      continue;
    }
    line += c;
    if (c == '"') {
      quotes.Literal(cellStart);
    } else if (c == ',' && !quotes.Within()) {
      quotes.NextCell();
      cellStart = true;
      continue;
    }
    cellStart = false;
  }
  // A file that ends with a line break gets no extra empty line here.
  if (!line.isEmpty()) lines.push_back(line);
  quoteLeftOpen = quotes.HoldsLineBreak();
  return lines;
}

}  // namespace

std::vector<QByteArray> ListFileLines(const QByteArray& bytes) {
  bool quoteLeftOpen = false;
  return LinesOf(bytes, quoteLeftOpen);
}

bool QuoteLeftOpen(const QByteArray& bytes) {
  bool quoteLeftOpen = false;
  LinesOf(bytes, quoteLeftOpen);
  return quoteLeftOpen;
}

std::vector<QByteArray> ListFileCells(QByteArrayView line) {
  // Starting with one cell means that an empty line gives one empty cell, and a comma at the end
  // gives an empty last cell.
  std::vector<QByteArray> cells(1);
  CellQuotes quotes;
  bool cellStart = true;
  for (const char c : line) {
    QByteArray& cell = cells.back();
    if (c == '"') {
      if (quotes.Literal(cellStart)) cell += c;
    } else if (c == ',' && !quotes.Within()) {
      cells.emplace_back();
      quotes.NextCell();
      cellStart = true;
      continue;
    } else {
      cell += c;
    }
    cellStart = false;
  }
  QByteArray& last = cells.back();
  while (last.endsWith(' ')) last.chop(1);
  // Blanks in front of the 0 byte stay, because the trimming has already run: "ab", a blank, a 0
  // byte and a blank become "ab" and one blank.
  if (const qsizetype nul = last.indexOf('\0'); nul >= 0) last.truncate(nul);
  return cells;
}

std::optional<int32_t> RowOfCell(QByteArrayView cell, int32_t capacity) {
  const std::optional<double> n = NumberOf(cell);
  // The capacity is compared before rounding, so 250.4 is refused for a capacity of 250. Below
  // that, 2.5 gives row 2, 3.5 gives row 4 and -0.4 gives row 0.
  if (!n || *n > capacity) return std::nullopt;
  const double whole = std::nearbyint(*n);
  if (whole < 0) return std::nullopt;
  return static_cast<int32_t>(whole);
}

bool PerMemberHeader(QByteArrayView line) {
  const QByteArray marker = listrules::CaptionText({11515});
  // An empty marker would be found in every line, hence the first test.
  return !marker.isEmpty() && line.indexOf(marker) >= 0;
}

std::optional<std::pair<int, bool>> MemberColumnOf(QByteArrayView caption) {
  const QByteArray member = listrules::CaptionText({11516});
  const QByteArray id = ' ' + listrules::CaptionText({20510});
  for (int m = 1; m <= 14; ++m)
    for (const bool blank : {false, true}) {
      // The whole caption is compared, so member 1 is not taken for member 12.
      const QByteArray name = member + (blank ? " " : "") + QByteArray::number(m);
      if (caption == name) return std::make_pair(m, false);
      if (caption == name + id) return std::make_pair(m, true);
    }
  return std::nullopt;
}

QByteArray InCodePage(const QByteArray& bytes, bool utf8) {
  QByteArray ansi = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
  return utf8 ? platform::Utf8ToAnsi(ansi) : ansi;
}

// `perMember` is set only when a header line is returned; on nullopt or a file of empty lines it
// keeps the caller's value.
std::optional<std::vector<QByteArray>> HeaderCells(int kind, const QByteArray& bytes, bool utf8,
                                                   bool& perMember) {
  for (const QByteArray& line : ListFileLines(InCodePage(bytes, utf8))) {
    if (line.isEmpty()) continue;
    std::vector<QByteArray> cells = ListFileCells(line);
    if (cells.size() >= 100) return std::nullopt;
    // Seven DMR ID cells none of which names a column: the file's first row.
    if (kind == kDmrIdListKind && cells.size() == 7 &&
        std::none_of(cells.begin(), cells.end(), [](const QByteArray& cell) {
          return listrules::HeaderCellNames(kDmrIdListKind, listrules::TrimmedAtNull(cell)) >= 0;
        }))
      return std::nullopt;
    perMember = PerMemberHeader(line);
    return cells;
  }
  return std::vector<QByteArray>{};
}

bool Read(int kind, const FileCell& cell) { return cell.position < listrules::MapEntries(kind); }

QByteArrayView Bare(QByteArrayView cell) {
  // Cutting before trimming also drops blanks that stood in front of the 0 byte. The result is a
  // view into the caller's bytes, which must outlive it.
  if (const qsizetype nul = cell.indexOf('\0'); nul >= 0) cell = cell.first(nul);
  while (!cell.isEmpty() && cell.front() == ' ') cell = cell.sliced(1);
  while (!cell.isEmpty() && cell.back() == ' ') cell.chop(1);
  return cell;
}

// An empty cell gives one empty part, and "A| B |" gives "A", "B" and an empty part, so callers
// must expect empty ones.
std::vector<QByteArrayView> Parts(QByteArrayView cell) {
  cell = Bare(cell);
  std::vector<QByteArrayView> parts;
  for (qsizetype start = 0;;) {
    const qsizetype bar = cell.indexOf('|', start);
    parts.push_back(Bare(cell.sliced(start, (bar < 0 ? cell.size() : bar) - start)));
    if (bar < 0) return parts;
    start = bar + 1;
  }
}

std::optional<QByteArray> ChannelNameIn(const model::DataSet& d, int64_t c) {
  if (c < 0 || c >= static_cast<int64_t>(d.Channels.size())) return std::nullopt;
  const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
  if (ch.Valid <= 0) return std::nullopt;
  QByteArrayView name(ch.Name, sizeof ch.Name);
  if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
  while (name.endsWith(' ')) name.chop(1);
  return name.toByteArray();
}

// The map is ordered by column id, so the cells are sorted again by position. The pointers lead
// into `row`, which must outlive the result unchanged.
std::vector<std::pair<int16_t, const FileCell*>> InFileOrder(const FileRow& row) {
  std::vector<std::pair<int16_t, const FileCell*>> cells;
  for (const auto& [id, cell] : row.cells) cells.emplace_back(id, &cell);
  std::sort(cells.begin(), cells.end(),
            [](const auto& a, const auto& b) { return a.second->position < b.second->position; });
  return cells;
}

bool IsKeptLine(const lists::ImportChange& change) {
  return change.kind == lists::ImportChange::KeptChanged ||
         change.kind == lists::ImportChange::KeptUnused ||
         change.kind == lists::ImportChange::KeptWordGone;
}

}  // namespace fuzz::listcheck
