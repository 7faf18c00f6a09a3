#pragma once

// The order of an import's merge. Each kind hands over its steps
// (ImportMergeOps); the run takes them in this order. First the references of
// every list that is kept are captured as names (ReferencesToNames), while the
// lists they point to are still the old ones; then the imported lists are
// committed (CommitImportedList) and their own member lists rebuilt
// (ResolveImportedMembers); then every name becomes a record number of the
// lists as they now are (NamesToReferences). Within each phase the kinds take
// their turn in one order that their own declarations give (MergeOrder): a
// kind that must resolve after another says so in its steps (resolvesAfter),
// such as a list whose members are found through another list's resolved
// records; the kind number (the place in the table that files and windows go
// by) only breaks ties.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lists/merge/merge_kind.h"

namespace lists {

struct ImportMerge;

// A kind's part in the merge; each step may be null when the kind has nothing
// to do in it:
// - ReferencesToNames: a kind not imported puts its live references to other
//   lists as names beside its staging list, before anything is committed.
// - CommitImportedList: an imported kind's staging list replaces its live list.
// - ResolveImportedMembers: an imported kind rebuilds what its commit needs rebuilt.
// - NamesToReferences: every kind turns the names beside its staging list into
//   record numbers of the lists as they now are.
// - KeptListsFreed: after every step, before the references to lists the
//   upkeep freed (a list left without a member) are cleared, a kind not
//   imported notes what that leaves its references naming.
// After each step of a kind the indexes over its list are dropped: a step may
// change its records, and the next lookup sees them as they now are.
struct ImportMergeOps {
  void (*ReferencesToNames)(int kind, ImportMerge& run) = nullptr;
  void (*CommitImportedList)(int kind, ImportMerge& run) = nullptr;
  void (*ResolveImportedMembers)(int kind, ImportMerge& run) = nullptr;
  void (*NamesToReferences)(int kind, ImportMerge& run) = nullptr;
  void (*KeptListsFreed)(int kind, ImportMerge& run) = nullptr;
  // The kind itself (null: no kind names it and no index is built over its list).
  const MergeKind* self = nullptr;
  // The kinds whose steps run before this kind's in every phase: those whose
  // resolved lists this kind's resolve reads, or whose resolve must see this
  // kind's list as committed. A kind missing from a table is skipped.
  std::array<const MergeKind*, 4> resolvesAfter{};
};

// A kind as the merge takes it: its steps, and the list (a model::ListKind)
// whose records the settings that name records are kept on, -1 for none.
struct KindMerge {
  ImportMergeOps steps;
  int16_t settingsList = -1;
};

// The step of the settings that name records: captured just before the
// commit of the list they name, put back on their records just after its
// NamesToReferences.
struct SettingSteps {
  void (*Capture)(int list, ImportMerge& run) = nullptr;
  void (*Resolve)(int list, ImportMerge& run) = nullptr;
};

// The order of the kinds' steps: each kind after every kind it resolves after,
// otherwise by kind number (a stable topological order). Empty when the
// declarations form a cycle.
std::vector<int> MergeOrder(std::span<const KindMerge> kinds);

// Runs every kind's steps in their order (MergeOrder; run.imported tells which
// were imported).
void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings);

}  // namespace lists
