#pragma once

// The list-import check's own reading of a list file: its lines and cells by
// the list files' quoting rule, the header and the rows its lines address, a
// cell as the file means it; and the end message's texts with their places
// filled.

#include <QByteArray>
#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/lists/list_column_rules.h"
#include "lists/csv/csv_cells.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"

namespace fuzz::listcheck {

// The list files a run reads: the input under both reading modes' names, and
// the list-set file, which may name either of them or itself.
constexpr const char* kListCsv = "list.csv";

constexpr const char* kListCgi = "list.cgi";

constexpr const char* kListSet = "set.LST";

// A stored name as the duplicate check compares it: blanks at the end
// dropped, cut before a 0 byte.
template <size_t N>
std::string_view StoredName(const char (&field)[N]) {
  std::string_view name(field, N);
  name = name.substr(0, std::min(name.find('\0'), name.size()));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// A list kind's name as the end message gives it: language text 29110 + kind.
QString KindName(int kind);

// A language text with its places %1, %2, ... filled by `parts`, each place
// once, in one pass (a part's own "%1" stays as it is).
QString Filled(int text, const QStringList& parts);

// The parts a line of language text `text` gives at its places %2, %3, ...
// (by place number), when the line is that text for list `list` (place %1);
// nullopt for a line of another text, or one whose parts cannot be told
// apart (a text between two places that stands twice in the rest).
std::optional<std::map<int, QString>> PlacesInLine(int text, const QString& list,
                                                   const QString& line);

// A data row of a list file as the reader reads it: the line's cells by column
// id with their captions, and how many lines addressed the row.
struct FileCell {
  QByteArray cell;
  QString caption;
  size_t position = 0;  // the column's place in the file
  // false: the line ends before the column. Exempt from the cell rules: the
  // reader stores nothing there, so the field keeps what the row held (a new
  // row its reset's value, which the staging-reset check judges).
  bool inLine = true;
};

struct FileRow {
  std::map<int16_t, FileCell> cells;
  // The cells of columns whose caption the export does not write (another
  // header layout, a column of the user's). Exempt: no rule of this check
  // knows what they store; the header-cell lines name the columns the reader
  // skips (header_cells_check), and a change line may name them.
  std::vector<FileCell> unplaced;
  // The cells of columns the export does not write now whose rule this check
  // knows (a contact's hidden text columns).
  std::vector<std::pair<const listrules::ColumnRule*, FileCell>> hidden;
  // A receive group list's members in the layout of one column per member:
  // each member's name and radio-ID cell, by member number.
  std::map<int, std::pair<QByteArray, QByteArray>> memberColumns;
  // How many lines addressed the row. Exempt from the cell rules when above
  // 1: each line stores its cells over the earlier ones and finishes the row
  // again, so what stands depends on every line and the finishing's fills in
  // between, which the cell rules do not model; such rows are judged by the
  // checks of the whole run (the data through their files again, lists
  // without members, the kept references, the settings, the change lines'
  // count of rows left out).
  int lines = 0;
};

// The cells of a line the writer wrote, read by this check's own rule.
std::vector<QByteArray> WrittenCells(QByteArrayView line);

// The lines of a list file: a line ends at CR LF, CR or a lone LF, except
// where a quoted cell holds the break (CellQuotes); a quote never closed
// runs to the file's end. Empty lines are kept as empty; the last line needs
// no line end.
std::vector<QByteArray> ListFileLines(const QByteArray& bytes);

// Whether the file ends within a quoted cell (CellQuotes): a quote that opens
// a cell and is never closed, so that the rest of the file is that cell.
bool QuoteLeftOpen(const QByteArray& bytes);

// The cells of a line by the same rule (CellQuotes): a quote that only opens
// or closes the quoted text is dropped, a comma within quotes is text. Cells
// are stored as they stand, blanks and all; only the last is cut as
// RTrimAtNull cuts a text (blanks at its end removed, then cut before its
// first 0 byte).
std::vector<QByteArray> ListFileCells(QByteArrayView line);

constexpr int kGroupListKind = 8;

constexpr int kDmrIdListKind = 15;

using listrules::NumberOf;

// The row a row-number cell names by the reader's rule: a number up to the
// list's capacity, to the nearest whole number (halves to even); nullopt
// where the line takes the running row instead (no number, one above the
// capacity, one below zero).
std::optional<int32_t> RowOfCell(QByteArrayView cell, int32_t capacity);

// The data rows of a CSV file of the kind, read by the list-file rules with
// this check's own splitter: the first line that is not empty is the header,
// whose captions place each column as the export's caption of the same text
// (a caption the export does not write is no column); a data line addresses
// the row its row-number cell gives (a number up to the capacity, halves to
// even), else the running row; a line of empty cells takes a row and stores
// nothing. nullopt for a file this check does not take: no caption the
// export writes, a caption twice, a line of 100 cells. The one-key operations'
// rows are found by the keys' names instead of numbers.
constexpr int kCsvKeyOperations = 14;

// A list file's bytes in the program's code page: without a UTF-8 byte order
// mark, and converted when the run read the file as UTF-8.
QByteArray InCodePage(const QByteArray& bytes, bool utf8);

// The cells of a list file's header: its first line that is not empty (no
// cells for a file without one); nullopt for a line of 100 cells or more, and
// for a DMR ID file's first line of seven cells none of which names a column
// (nor the row number), whatever its length: the first row of a file without
// a header.
// `perMember`: the header is of a receive group list's layout of one column
// per member.
std::optional<std::vector<QByteArray>> HeaderCells(int kind, const QByteArray& bytes, bool utf8,
                                                   bool& perMember);

// The CSV kinds these checks know, by their numbers in both editions' tables.
enum CsvKind : int {
  kCsvChannels = 0,
  kCsvZones = 2,
  kCsvScanLists = 3,
  kCsvContacts = 5,
  kCsvFmChannels = 7,
  kCsvGroupLists = 8,
  kCsvFiveToneCodes = 9,
  kCsvQuickCalls = 12
};

// How a given cell's stored form compares with what the export writes of it.
enum class StoredForm { Same, Changed, Unknown };

// Whether the reader reads a cell: its column is within the column map. A
// cell it does not read stores nothing and is exempt from the cell rules; the
// header-cell lines judge the column it skips (header_cells_check).
bool Read(int kind, const FileCell& cell);

// A cell's text without the blanks around it, cut before a 0 byte: what a
// list file means by the cell.
QByteArrayView Bare(QByteArrayView cell);

// A member list's parts: the cell as a list file means it (cut before its
// first 0 byte, so that nothing after a 0 byte is a member), split at each
// "|", blanks around each part dropped.
std::vector<QByteArrayView> Parts(QByteArrayView cell);

// A stored name as a list file writes it: up to its first 0 byte, blanks at
// the end dropped. Empty for a name a member list cannot carry: blank, with
// a blank in front (a file's member loses it) or with the separator in it.
template <size_t N>
QByteArrayView CarriedName(const char (&field)[N]) {
  const QByteArrayView name = Bare(QByteArrayView(field, N));
  return name.size() > 0 && field[0] != ' ' && !name.contains('|') ? name : QByteArrayView();
}

// The name of channel `c` of `d` up to its first NUL, without trailing
// blanks; none for a channel not in use or beyond the channels.
std::optional<QByteArray> ChannelNameIn(const model::DataSet& d, int64_t c);

// The cells of a row in the order of the file's columns.
std::vector<std::pair<int16_t, const FileCell*>> InFileOrder(const FileRow& row);

// Whether a receive group list's header is of the layout of one column per
// member: it holds language text 11515.
bool PerMemberHeader(QByteArrayView line);

// The member a column of that layout gives: its caption is text 11516 and
// the member's number 1 to 14, with or without a blank between, and for the
// member's radio ID then a blank and text 20510. The number and whether the
// column gives the radio ID.
std::optional<std::pair<int, bool>> MemberColumnOf(QByteArrayView caption);

// A line about a list the run kept, which names the list rather than a file.
bool IsKeptLine(const lists::ImportChange& change);

}  // namespace fuzz::listcheck
