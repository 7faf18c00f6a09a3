#pragma once

// The areas of an edition's memory image that a radio-read input places its
// bytes in, with the edition's change test: the fixed areas and the record
// walks of its read passes.

#include <span>
#include <string>

#include "image/read_passes.h"
#include "model/data_set.h"

namespace fuzz {

// An edition's memory image areas, read passes and change test, over which
// the radio read of a memory image assembled from an input runs (see
// RadioReadInput).
struct ImageAreaTables {
  std::span<const image::MarkArea> fixed;
  std::span<const image::RecordWalk> walks;
  // The edition's change test (Difference or DifferenceB) and the part of it
  // over the lists (ListsDifference or ListsDifferenceB).
  std::string (*difference)(const model::DataSet&, const model::DataSet&);
  std::string (*listsDifference)(const model::DataSet&, const model::DataSet&);
};

}  // namespace fuzz
