#pragma once

// The order of an import's merge. Each kind hands over its steps
// (ImportMergeOps); the run takes them in this order. First the references of
// every list that is kept are captured as names (ReferencesToNames), while the
// lists they point to are still the old ones; then the imported lists are
// committed (CommitImportedList) and their own member lists rebuilt
// (ResolveImportedMembers); then every name becomes a record number of the
// lists as they now are (NamesToReferences). Kinds resolve in kind order, so
// channels are settled before zones, and zones before the scan lists whose
// members name a zone.

#include <cstdint>
#include <span>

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
struct ImportMergeOps {
  void (*ReferencesToNames)(int kind, ImportMerge& run) = nullptr;
  void (*CommitImportedList)(int kind, ImportMerge& run) = nullptr;
  void (*ResolveImportedMembers)(int kind, ImportMerge& run) = nullptr;
  void (*NamesToReferences)(int kind, ImportMerge& run) = nullptr;
  void (*KeptListsFreed)(int kind, ImportMerge& run) = nullptr;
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

// Runs every kind's steps in their order (kinds by kind number; run.imported
// tells which were imported).
void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings);

}  // namespace lists
