#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/data_set.h"

namespace sistermodelstest {

// Fills every member the tree's vocabulary names, in every settings record
// and in every list record in use, with random values that its form carries
// exactly: numbers over the whole range of the form, reals of up to 15 (7 for
// a Single) significant digits from tiny to huge, texts of any length with
// double-byte characters, member counts up to the capacity. List records are
// in use with the chance `inUse` (the first and the last always); of the DMR
// ID list only `dmrIdsInUse` rows (the last among them). Records not in use
// get Valid 0 and keep their other fields.
void FillRichStdData(model::DataSet& set, uint32_t seed, double inUse, int dmrIdsInUse);

// Where `actual` differs from `expected` in a field the vocabulary names: in
// every settings record, in every record in use of `expected` (members within
// the count), and in Valid 0 for every record not in use. Texts are compared
// as the tree carries them (trailing blanks and what follows a NUL do not
// count). Each difference is named "Channels[12].RX_Fre".
std::vector<std::string> StdFieldDifferences(const model::DataSet& expected,
                                             const model::DataSet& actual);

}  // namespace sistermodelstest
