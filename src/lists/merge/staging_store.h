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

// The rows [first, first + count) of a staging list (0-based, cut to the list).
struct StagedRows {
  size_t first = 0;
  size_t count = SIZE_MAX;
};

// A reset of rows of a staging list (each kind's file has its own).
using StagingReset = void (*)(StagedRows);

// A staging list, and the reset of the whole list whose records it still
// holds (none once the list was taken for writing since).
template <typename Staged>
struct StagingSlot {
  std::unique_ptr<Staged> list = std::make_unique<Staged>();
  StagingReset heldReset = nullptr;
};
template <typename Staged>
StagingSlot<Staged>& SlotOf() {
  static StagingSlot<Staged> slot;
  return slot;
}

// The staging list of type Staged, allocated on first use, to write: it no
// longer counts as reset. Take it anew for each use, not across a reset.
template <typename Staged>
Staged& StagingOf() {
  StagingSlot<Staged>& slot = SlotOf<Staged>();
  slot.heldReset = nullptr;
  return *slot.list;
}
// The same list to read, which leaves it as it counts.
template <typename Staged>
const Staged& StagingRead() {
  return *SlotOf<Staged>().list;
}

// Resets the whole staging list of type Staged with `reset`, unless that
// reset is what it holds, untaken since. For a reset that depends on the row
// alone (the contacts' and the DMR IDs'): a run that reads no file of the kind
// then leaves the list as it is instead of writing all of its records again
// (160,000 DMR IDs at every run's start).
template <typename Staged>
void ResetWholeOnce(StagingReset reset) {
  if (SlotOf<Staged>().heldReset == reset) return;
  reset({});
  SlotOf<Staged>().heldReset = reset;
}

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
