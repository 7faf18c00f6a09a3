#pragma once

// The check's own table of what the boundary seeds of the list files reach:
// every column a file of each kind can carry, in both editions and both name
// modes, in the order a list file lays them out, and the members a member
// column takes. Written from the list files' rules, never from the program's
// writer or its record sizes, so that a column the program stops writing or a
// member list it shortens still gets its boundary cells.

#include <vector>

#include "fuzz/lists/column_rule.h"

namespace fuzz::listrules {

// The captions of every column of a file of `kind` in the running edition,
// the row number's first; with `sameName` also the columns only the
// name-and-frequency mode writes. The contacts' optional columns (call sign,
// city, state, country, remarks) stand whether shown or not: the reader takes
// them either way. Empty for a kind the running edition has not.
std::vector<Caption> ColumnsToBound(int kind, bool sameName);

// How many members a member column of `kind` takes before its file fails: a
// zone's 250 channels, a scan list's 50, a receive group list's 64 contacts;
// 0 for a kind without members.
int MemberCapacity(int kind);

}  // namespace fuzz::listrules
