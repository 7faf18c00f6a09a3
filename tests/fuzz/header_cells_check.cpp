/*
 * Takes the lines about header cells that name no column out of an import's changes and checks
 * them both ways: each line must fit the file, the list and a column not yet named, and empty
 * cells with values under them must have lines.
 */
#include "fuzz/header_cells_check.h"

#include <algorithm>
#include <set>

#include "lists/runs/csv_kind_table.h"
#include "model/lang_text.h"

namespace fuzz {

std::string HeaderCellLinesFollowTheRule(int kind, const QString& path,
                                         std::vector<lists::ImportChange>& changes,
                                         const EmptyHeaderCells& empty) {
  std::vector<lists::ImportChange> unread;
  const auto isUnread = [](const lists::ImportChange& c) {
    return c.kind == lists::ImportChange::NotAColumn;
  };
  // Copied before the erase, as remove_if leaves unspecified values in the tail.
  std::copy_if(changes.begin(), changes.end(), std::back_inserter(unread), isUnread);
  changes.erase(std::remove_if(changes.begin(), changes.end(), isUnread), changes.end());
  std::set<int> named;
  const auto emptyNotNamed = [&]() -> std::string {
    if (!empty.whole) return {};
    for (const int number : empty.withValues)
      if (!named.count(number))
        return "the empty header cell of column " + std::to_string(number) +
               " has a value under it and is not named";
    return {};
  };
  // Nothing is named here, so one number in `withValues` fails if `whole` is set.
  if (unread.empty()) return emptyNotNamed();
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  if (!row) return "a header cell is named for a kind without a row";
  for (const lists::ImportChange& change : unread) {
    const std::string line = lists::ChangeLine(change).toStdString();
    if (change.place.file != path) return "a header line names another file: " + line;
    if (change.stored != row->Name()) return "a header line names another list: " + line;
    // Found by building the column text for 1, 2, 3 and on until one equals the line's; 0 means no
    // match.
    int number = 0;
    // A line holds at most 100 cells.
    for (int n = 1; n <= 100 && number == 0; ++n)
      if (change.place.column == model::LangText(98914).arg(n)) number = n;
    if (number == 0) return "a header line names no column number: " + line;
    if (!named.insert(number).second) return "a header cell is named twice: " + line;
    if (change.given.isEmpty() && !empty.withValues.count(number))
      return "a header line names an empty cell with no value under it: " + line;
  }
  // Needs `named` complete: with 2 and 5 in `withValues` and only 2 named, 5 fails.
  return emptyNotNamed();
}

}  // namespace fuzz
