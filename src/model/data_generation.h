#pragma once

// Counts the data sets the program has held: new data, a file opened and a
// radio read each start the next, so that what was said about one data set
// is not said again for it.

#include <cstdint>

namespace model {

// The current data set's number (never 0).
uint32_t DataGeneration();
void NextDataGeneration();

}  // namespace model
