#pragma once

// The list-import check of the header cells that name no column of their
// list: each is named once for its file, by its column number,
// with its text and the list's name.

#include <QString>
#include <string>
#include <vector>

#include "lists/import/import_message.h"

namespace fuzz {

// Checks the lines of `changes` about header cells of the file at `path`
// (of list kind `kind`) that name no column, and takes them out of
// `changes`. Empty when they follow the rule; else what is wrong.
std::string HeaderCellLinesFollowTheRule(int kind, const QString& path,
                                         std::vector<lists::ImportChange>& changes);

}  // namespace fuzz
