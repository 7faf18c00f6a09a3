#pragma once

// The store of an import's staging lists. Files are never read into the
// working set: each kind's file fills a staging list of the live record type,
// and only the merge commits it. Each kind declares its staging list (a
// struct of its records and the reference names beside them) in its own file
// and takes it from here by its type: one store per type, allocated
// (zero-filled) on first use, like the working set. An import run holds them
// from its start to its end (ListReading::StartStaging empties them through
// each kind's row); one run at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

namespace lists {

// The staging list of type Staged, allocated on first use.
template <typename Staged>
Staged& StagingOf() {
  static const std::unique_ptr<Staged> staging = std::make_unique<Staged>();
  return *staging;
}

// The rows [first, first + count) of a staging list (0-based, cut to the list).
struct StagedRows {
  size_t first = 0;
  size_t count = SIZE_MAX;
};

// What the kinds' resets share: the rows of a table, cut to the table; each
// of them with its index; number n and out of use; emptied.
template <typename Table>
auto Of(Table& table, StagedRows rows) {
  std::span<typename Table::value_type> all(table);
  const size_t from = std::min(rows.first, all.size());
  return all.subspan(from, std::min(rows.count, all.size() - from));
}
template <typename Table, typename Each>
void ForEach(Table& table, StagedRows rows, Each each) {
  const size_t size = std::size(table);
  const size_t from = std::min(rows.first, size);
  const size_t end = from + std::min(rows.count, size - from);
  for (size_t i = from; i < end; ++i) each(table[i], i);
}
template <typename Table>
void NumberOutOfUse(Table& table, StagedRows rows) {
  ForEach(table, rows, [](auto& record, size_t i) {
    record.ID = static_cast<decltype(record.ID)>(i + 1);
    record.Valid = 0;
  });
}
template <typename Table>
void ResetAll(Table& table, StagedRows rows) {
  for (auto& entry : Of(table, rows)) entry = {};
}

}  // namespace lists
