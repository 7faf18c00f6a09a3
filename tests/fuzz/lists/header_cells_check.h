#pragma once

// The list-import check of the header cells that name no column of their
// list: each is named once for its file, by its column number,
// with its text and the list's name; an empty one when a row gives a value
// under it, and only then.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lists/import/import_message.h"

namespace fuzz {

// The empty header cells of a list file, as this check reads the file: their
// column numbers (1 up), those under which a data line gives a value, and
// whether every data line was read, so that each of those must be named.
struct EmptyHeaderCells {
  std::set<int> columns;  // the empty header cells, by column number from 1
  std::set<int> withValues;
  bool whole = false;
  // The header cells that are not empty and name no column of the list, by
  // column number: their text, blanks around it dropped and cut at a 0 byte;
  // `unknownAll` when this holds every such cell the reader leaves unread (a
  // receive group list's layout of one column per member reads numbered
  // member columns this check does not count).
  std::map<int, QByteArray> unknown;
  bool unknownAll = false;
};

// Checks the lines of `changes` about header cells of the file at `path`
// (of list kind `kind`) that name no column, and takes them out of
// `changes`: an empty header cell is named exactly when a data line gives a
// value under it, any other cell that names no column always, each by its
// column number and its text. Empty when they follow the rule; else what is
// wrong.
std::string HeaderCellLinesFollowTheRule(int kind, const QString& path,
                                         std::vector<lists::ImportChange>& changes,
                                         const EmptyHeaderCells& empty);

// Whether the reader takes a header of a file of list kind `kind` (its cells
// `header`, in the code page), by this check's table of header texts: one of
// its first `entries` cells names a column of the kind, the column that puts
// a row in use among them. `perMember`: a receive group list's header of one
// column per member.
bool HeaderTakenByRule(int kind, const std::vector<QByteArray>& header, size_t entries,
                       bool perMember);

// The message of a file of list kind `kind` at `path` whose header the
// reader refused names the first of the header's cells (`header`, in the code
// page) within the reader's `entries` columns that names no column by this
// check's table of header texts, and names none when every cell names a
// column or is empty; a header none of whose cells names a column of the
// kind is refused. `perMember`: a receive group list's header of one column
// per member. `messages`: what the run showed. Empty when so; else what is
// wrong.
std::string RefusalNamesTheFirstUnknownCell(int kind, const QString& path,
                                            const std::vector<QByteArray>& header, size_t entries,
                                            bool perMember, const QStringList& messages);

// The empty header cells of a list file under which a data line gives a
// value, by this check's own splitter: the first line that is not empty is
// the header. Whether every data line was read too: a file of the DMR ID list
// may have no header line, and neither rows beyond the list's capacity nor
// those after a line of 100 cells are read.
EmptyHeaderCells EmptyHeaderCellsOf(int kind, const QByteArray& bytes);

}  // namespace fuzz
