#pragma once

// Data sets for tests to hold beside the program's two: copies to compare
// against, blank sets, sets to fill. A set is some 35 MB; freshly allocated,
// each one costs its pages from the system again (under the address
// sanitizer every large block is new memory), which made copies a large part
// of many tests. These sets come from memory the test program allocated
// once: a set given back waits, its bytes out of reach (the address
// sanitizer reports any use of them), for the next set asked for.

#include <memory>

#include "model/data_set.h"

namespace testsupport {

struct DataSetRecycler {
  void operator()(model::DataSet* set) const;
};
using DataSetPtr = std::unique_ptr<model::DataSet, DataSetRecycler>;

// A set of which every byte is 0, as std::make_unique<model::DataSet>() gives.
DataSetPtr NewDataSet();
// A copy of a set.
DataSetPtr CopyOfSet(const model::DataSet& set);

// Every byte of the set 0, in place (the recordings' audio let go).
void ZeroSet(model::DataSet& set);

}  // namespace testsupport
