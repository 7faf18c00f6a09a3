#pragma once

// The store of an import's staging lists. Files are never read into the
// working set: each kind's file fills a staging list of the live record type,
// and only the merge commits it. Each kind declares its staging list (a
// struct of its records and the reference names beside them) in its own file
// and takes it from here by its type, to write through a short-lived handle
// (StagingForWrite) or to read (StagingRead): one store per type, allocated
// (zero-filled) on first use, like the working set. An import run holds them
// from its start to its end (ListReading::StartStaging empties them through
// each kind's row); one run at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace lists {

// The rows [first, first + count) of a staging list (0-based, cut to the list).
struct StagedRows {
  size_t first = 0;
  size_t count = SIZE_MAX;
};

// A reset of rows of a staging list (each kind's file has its own).
using StagingReset = void (*)(StagedRows);

// A staging list; the reset of the whole list whose records it still holds
// (none once it was taken for writing since, and none while it is taken); and
// the number of write handles on it alive.
template <typename Staged>
struct StagingSlot {
  std::unique_ptr<Staged> list = std::make_unique<Staged>();
  StagingReset heldReset = nullptr;
  int writers = 0;
};
template <typename Staged>
StagingSlot<Staged>& SlotOf() {
  static StagingSlot<Staged> slot;
  return slot;
}

// A point the staging lists can be put back to: while a checkpoint is open,
// the first write handle taken on a list keeps a copy of the list as it was
// (and of the reset it held), and Restore puts every list so kept back. A
// reading that may still have to be undone opens one for its span; lists not
// written meanwhile cost nothing. One is open at a time; closing it (its end)
// drops the copies.
class StagingCheckpoint {
 public:
  StagingCheckpoint() : outer_(std::exchange(Open(), this)) {}
  StagingCheckpoint(const StagingCheckpoint&) = delete;
  StagingCheckpoint& operator=(const StagingCheckpoint&) = delete;
  ~StagingCheckpoint() { Open() = outer_; }

  // Every list written since the checkpoint opened as it was then.
  void Restore() {
    for (const std::unique_ptr<Saved>& saved : saved_) saved->Restore();
    saved_.clear();
  }

  // Keeps the list of a slot about to be written, once per checkpoint.
  template <typename Staged>
  static void BeforeWrite(StagingSlot<Staged>& slot) {
    StagingCheckpoint* open = Open();
    if (!open) return;
    for (const std::unique_ptr<Saved>& saved : open->saved_)
      if (saved->slot == &slot) return;
    open->saved_.push_back(std::make_unique<SavedList<Staged>>(slot));
  }

 private:
  struct Saved {
    explicit Saved(const void* s) : slot(s) {}
    virtual ~Saved() = default;
    virtual void Restore() = 0;
    const void* slot;  // the slot kept, by its address
  };
  template <typename Staged>
  struct SavedList final : Saved {
    explicit SavedList(StagingSlot<Staged>& s)
        : Saved(&s), of(s), list(std::make_unique<Staged>(*s.list)), heldReset(s.heldReset) {}
    void Restore() override {
      std::swap(of.list, list);
      of.heldReset = of.writers == 0 ? heldReset : nullptr;
    }
    StagingSlot<Staged>& of;
    std::unique_ptr<Staged> list;
    StagingReset heldReset;
  };
  static StagingCheckpoint*& Open() {
    static StagingCheckpoint* open = nullptr;
    return open;
  }

  StagingCheckpoint* outer_;
  std::vector<std::unique_ptr<Saved>> saved_;
};

// Write access to the staging list of type Staged (StagingForWrite). The list
// counts as written from the handle's taking to its end: a whole reset while
// a handle lives is made but not counted, so what the handle writes, before or
// after that reset, is emptied by the next one. A record or span taken through
// it serves the use at hand; keep the handle, not them. Move-only; take one
// for each use and let it go with the use.
template <typename Staged>
class StagingWrite {
 public:
  StagingWrite(StagingWrite&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)) {}
  StagingWrite& operator=(StagingWrite&& other) noexcept {
    if (this != &other) {
      Release();
      slot_ = std::exchange(other.slot_, nullptr);
    }
    return *this;
  }
  StagingWrite(const StagingWrite&) = delete;
  StagingWrite& operator=(const StagingWrite&) = delete;
  ~StagingWrite() { Release(); }

  Staged& operator*() const { return *slot_->list; }
  Staged* operator->() const { return slot_->list.get(); }

 private:
  template <typename List>
  friend StagingWrite<List> StagingForWrite();
  StagingWrite() : slot_(&SlotOf<Staged>()) {
    StagingCheckpoint::BeforeWrite(*slot_);
    ++slot_->writers;
    slot_->heldReset = nullptr;
  }
  void Release() {
    if (!slot_) return;
    --slot_->writers;
    slot_ = nullptr;
  }
  StagingSlot<Staged>* slot_;
};

// Takes the staging list of type Staged for writing (allocated on first use).
template <typename Staged>
StagingWrite<Staged> StagingForWrite() {
  return StagingWrite<Staged>();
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
// (160,000 DMR IDs at every run's start). A list with a write handle alive
// still counts as written after the reset.
template <typename Staged>
void ResetWholeOnce(StagingReset reset) {
  StagingSlot<Staged>& slot = SlotOf<Staged>();
  if (slot.heldReset == reset) return;
  reset({});
  if (slot.writers == 0) slot.heldReset = reset;
}

// What the kinds' resets share: the rows of a table, cut to the table; each
// of them with its index; number n and out of use; emptied.
template <typename Table>
auto SpanOfRows(Table& table, StagedRows rows) {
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
  for (auto& entry : SpanOfRows(table, rows)) entry = {};
}

}  // namespace lists
