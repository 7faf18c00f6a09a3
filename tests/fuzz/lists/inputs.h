#pragma once

// The list-import harness's inputs (byte 0 the edition and the file's road,
// byte 1 the kind, byte 2 the answers, then the file) that the seed writer
// writes.

#include <string>
#include <utility>
#include <vector>

namespace fuzz {

// Inputs of the list import: every kind of both editions as the export writes
// the working data now, and a list-set file.
std::vector<std::string> ListImportSeeds();

// Named inputs of the list import that reach the rules its check states: every
// option of each option column with a text no option has and an empty cell,
// texts at and beyond their width, contact files with every optional column,
// channel and zone files with columns beyond the column map, and files of two
// records of one name in both name modes; in both editions.
std::vector<std::pair<std::string, std::string>> ListRuleSeeds();

}  // namespace fuzz
