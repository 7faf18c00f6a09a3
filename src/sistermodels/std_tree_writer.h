#pragma once

// Writing records into a standard tree by the vocabulary tables: each field a
// child node in record order, blocks and count nodes with their children.

#include <cstdint>
#include <string_view>

#include "model/data_set.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_vocabulary.h"

namespace sistermodels {

// Appends the record's fields to the children of parent, in table order.
// Aliases are not written. A count node carries the count and, in slot
// order, the members within it (limited to the capacity); with two member
// lists each slot gives a pair, the first list's member first.
void AddStdFields(StdTree& tree, int32_t parent, const void* record, const StdVocabulary& fields);

// The whole data set as a tree, in the order of the dispatch table: "Model",
// "Band", "Version", the settings groups, every record in use of every list
// (every encryption key and auto-repeater offset), the prompt tones, the GPS
// text, "APRS" and "AutoRepFreq". Empties the tree first.
void StdTreeFromDataSet(StdTree& tree, const model::DataSet& set);

}  // namespace sistermodels
