#pragma once

// What the kinds' indexes by name share: a name from a file as a record's
// text field stores it, and the first record in use of each name of a list.

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "model/name_key.h"

namespace lists {

// A name as a record's field of `width` bytes stores it: cut to the width
// without halving a double-byte character, then cleaned by RTrimAtNull, so
// that a longer name finds the record it was stored in.
std::string_view StoredName(QByteArrayView name, size_t width);

// Mixes a value into a hash of a key.
inline void HashMix(size_t& h, uint64_t v) {
  h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

// The first record in use (Valid above 0) of each name of a table, by the
// cleaned name of its field `field`, and the first record in use of all.
class NameIndex {
 public:
  template <typename Table, typename Record, size_t N>
  NameIndex(const Table& table, char (Record::*field)[N]) : width_(N) {
    byName_.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].Valid <= 0) continue;
      byName_.try_emplace(model::CleanedField(table[i].*field), static_cast<int32_t>(i));
      if (firstUsed_ < 0) firstUsed_ = static_cast<int32_t>(i);
    }
  }
  // The record of a name from a file; -1 for none.
  int32_t Find(QByteArrayView name) const;
  // The first record in use; -1 for none.
  int32_t FirstUsed() const { return firstUsed_; }

 private:
  std::unordered_map<std::string_view, int32_t> byName_;
  size_t width_ = 0;
  int32_t firstUsed_ = -1;
};

}  // namespace lists
