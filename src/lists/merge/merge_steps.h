#pragma once

// The order of an import's merge. Each kind hands over its steps
// (ImportMergeOps); the run takes them in this order. First the references of
// every list that is kept are captured as names (ReferencesToNames), while the
// lists they point to are still the old ones, and so are the settings that
// name a record of an imported list; then the imported lists are committed
// (CommitImportedList) and their own member lists rebuilt
// (ResolveImportedMembers); then every name becomes a record number of the
// lists as they now are (NamesToReferences); last, the kept lists note what
// the lists the merge freed leave them naming (KeptListsFreed). Within each
// phase the kinds take their turn in one order that their own declarations
// give (MergeOrder): a kind that must resolve after another says so in its
// steps (resolvesAfter), such as a list whose members are found through
// another list's resolved records; the kind number (the place in the table
// that files and windows go by) only breaks ties, lowest first. A test can
// have the ties broken the other way (ScopedMergeTies): a merge whose data
// then differ leans on a tie where it needs a declaration.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lists/merge/merge_kind.h"

namespace lists {

class ChannelCapture;
struct ImportMerge;

// A kind's part in the merge; each step may be null when the kind has nothing
// to do in it:
// - ReferencesToNames: a kind not imported puts its live references to other
//   lists as names beside its staging list, before anything is committed. It
//   alone is handed the channel captures (ChannelCapture).
// - CommitImportedList: an imported kind's staging list replaces its live list.
// - ResolveImportedMembers: an imported kind rebuilds what its commit needs rebuilt.
// - NamesToReferences: every kind turns the names beside its staging list into
//   record numbers of the lists as they now are.
// - KeptListsFreed: once every kind has resolved (a list left without a member
//   is then free), and before the upkeep after the merge clears the
//   references to the lists freed, a kind not imported notes what that leaves
//   its references naming.
// After each step of a kind the indexes over its list are dropped: a step may
// change its records, and the next lookup sees them as they now are.
struct ImportMergeOps {
  void (*ReferencesToNames)(int kind, ImportMerge& run, ChannelCapture& channels) = nullptr;
  void (*CommitImportedList)(int kind, ImportMerge& run) = nullptr;
  void (*ResolveImportedMembers)(int kind, ImportMerge& run) = nullptr;
  void (*NamesToReferences)(int kind, ImportMerge& run) = nullptr;
  void (*KeptListsFreed)(int kind, ImportMerge& run) = nullptr;
  // The kind itself; required of a kind with any step (MergeDeclarationFaults).
  const MergeKind* self = nullptr;
  // The kinds whose steps run before this kind's in every phase: those whose
  // resolved lists this kind's resolve reads, or whose resolve must see this
  // kind's list as committed. Each must be a kind of the table.
  std::array<const MergeKind*, 4> resolvesAfter{};
};

// A kind as the merge takes it: its steps, and the list (a model::ListKind)
// whose records the settings that name records are kept on, -1 for none.
struct KindMerge {
  ImportMergeOps steps;
  int16_t settingsList = -1;
};

// The step of the settings that name records: those naming a record of an
// imported kind's list are captured with the kept lists' references, before
// anything is committed, and put back on their records just after that
// kind's NamesToReferences.
struct SettingSteps {
  void (*Capture)(int list, ImportMerge& run, ChannelCapture& channels) = nullptr;
  void (*Resolve)(int list, ImportMerge& run) = nullptr;
};

// How the merge's order breaks ties: of the kinds whose declarations let any
// of them come next, the lowest kind number first (every run's order) or the
// highest first.
enum class MergeTies { LowestKindFirst, HighestKindFirst };

// The order of the kinds' steps: each kind after every kind it resolves after,
// otherwise by kind number as `ties` says (a stable topological order); a
// declaration that names no kind of the table, or the kind itself, does not
// count. Empty when the declarations form a cycle.
std::vector<int> MergeOrder(std::span<const KindMerge> kinds,
                            MergeTies ties = MergeTies::LowestKindFirst);

// Breaks the ties of every merge run while the object lives as `ties` says
// (RunMergeSteps, CaptureReferences), then puts back the rule before it. For
// tests: a run with the ties broken the other way must give the same data.
class ScopedMergeTies {
 public:
  explicit ScopedMergeTies(MergeTies ties);
  ~ScopedMergeTies();
  ScopedMergeTies(const ScopedMergeTies&) = delete;
  ScopedMergeTies& operator=(const ScopedMergeTies&) = delete;

 private:
  MergeTies previous_;
};

// What is wrong with the kinds' declarations to the merge, one line each for
// the developer; empty when the merge can keep them: a kind with a step that
// names no MergeKind as itself (it would keep its place in no declared order
// and the indexes over its list across its own commit), a resolvesAfter
// naming a MergeKind that no kind hands over as itself, and a cycle.
std::vector<std::string> MergeDeclarationFaults(std::span<const KindMerge> kinds);
// Ends the program (MergeTableFault) when there is any. A table of kinds is
// checked so where it is built and where a merge runs over it.
void RefuseFaultyMergeDeclarations(std::span<const KindMerge> kinds);

// The captures alone, before anything is committed: each kind not imported
// (run.imported) puts its references as names, and, when `settings` is given,
// the settings naming a record of an imported kind's list are captured; in
// the merge's order (with the ties in force). The one place where channel captures exist. Also for
// those that stage lists as the working set holds them, without a merge.
void CaptureReferences(std::span<const KindMerge> kinds, ImportMerge& run,
                       SettingSteps settings = {});

// Runs every kind's steps in their order (MergeOrder with the ties in force;
// run.imported tells which were imported): the captures (CaptureReferences), the commits, the
// resolves and the kept lists' notes of lists freed.
void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings);

}  // namespace lists
