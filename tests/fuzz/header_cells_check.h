#pragma once

// The list-import check of the header cells that name no column of their
// list: each is named once for its file, by its column number,
// with its text and the list's name.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "lists/import/import_message.h"

namespace fuzz {

// Checks the lines of `changes` about header cells of the file at `path`
// (of list kind `kind`) that name no column, and takes them out of
// `changes`. Empty when they follow the rule; else what is wrong.
std::string HeaderCellLinesFollowTheRule(int kind, const QString& path,
                                         std::vector<lists::ImportChange>& changes);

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

}  // namespace fuzz
