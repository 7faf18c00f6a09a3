#pragma once

// A value of a record's field read from, or written to, its bytes, whatever
// their alignment.

#include <cstring>

namespace model {

template <typename T>
T LoadAs(const void* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void StoreAs(void* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace model
