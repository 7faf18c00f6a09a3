/*
 * Numbers the current data set with one process-wide counter.
 */
#include "model/data_generation.h"

namespace model {

namespace {

uint32_t generation = 1;

}  // namespace

uint32_t DataGeneration() { return generation; }

// Wraps from the highest value to 1, skipping 0.
void NextDataGeneration() { generation = generation == UINT32_MAX ? 1 : generation + 1; }

}  // namespace model
