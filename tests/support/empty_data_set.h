#pragma once

#include <cstring>

#include "model/data_set.h"

namespace testsupport {

// Every byte of a plain record or table 0.
template <typename T>
void ZeroFill(T& value) {
  std::memset(static_cast<void*>(&value), 0, sizeof value);
}

// Every table and settings record of the set zero-filled and every list record
// numbered index + 1: nothing in use. The edition B own-ID lists stay as they are.
void EmptyDataSet(model::DataSet& set);

}  // namespace testsupport
