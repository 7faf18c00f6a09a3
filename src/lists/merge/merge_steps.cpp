#include "lists/merge/merge_steps.h"

#include <algorithm>
#include <utility>

#include "lists/merge/import_merge.h"

namespace lists {

namespace {

// The kinds in order, each after the kinds it resolves after, and the kinds
// that could not be placed (those on a cycle and those after them).
struct Placement {
  std::vector<int> order;
  std::vector<int> unplaced;
};

Placement Place(std::span<const KindMerge> kinds, MergeTies ties) {
  const size_t count = kinds.size();
  // after[k][j]: kind k declares that it resolves after kind j.
  std::vector<std::vector<uint8_t>> after(count, std::vector<uint8_t>(count, 0));
  std::vector<int> waiting(count, 0);
  for (size_t k = 0; k < count; ++k)
    for (const MergeKind* other : kinds[k].steps.resolvesAfter)
      for (size_t j = 0; other && j < count; ++j)
        if (j != k && kinds[j].steps.self == other && !after[k][j]) {
          after[k][j] = 1;
          ++waiting[k];
        }
  // Each time the lowest (or highest) kind number whose kinds before it have
  // all been placed.
  Placement placement;
  std::vector<uint8_t> placed(count, 0);
  const bool highestFirst = ties == MergeTies::HighestKindFirst;
  while (placement.order.size() < count) {
    size_t next = count;
    for (size_t i = 0; i < count && next == count; ++i) {
      const size_t k = highestFirst ? count - 1 - i : i;
      if (!placed[k] && waiting[k] == 0) next = k;
    }
    if (next == count) break;  // a cycle
    placed[next] = 1;
    placement.order.push_back(static_cast<int>(next));
    for (size_t k = 0; k < count; ++k)
      if (after[k][next]) --waiting[k];
  }
  for (size_t k = 0; k < count; ++k)
    if (!placed[k]) placement.unplaced.push_back(static_cast<int>(k));
  return placement;
}

bool HasStep(const ImportMergeOps& ops) {
  return ops.ReferencesToNames || ops.CommitImportedList || ops.ResolveImportedMembers ||
         ops.NamesToReferences || ops.KeptListsFreed;
}

// A kind as a developer's message names it: its number, and its MergeKind's
// name where it has one.
std::string KindText(std::span<const KindMerge> kinds, int k) {
  std::string text = "kind ";
  text += std::to_string(k);
  if (const MergeKind* self = kinds[static_cast<size_t>(k)].steps.self) {
    text += " (";
    text += self->name;
    text += ')';
  }
  return text;
}

// The ties of the runs' merges (ScopedMergeTies).
MergeTies& TiesInForce() {
  static MergeTies ties = MergeTies::LowestKindFirst;
  return ties;
}

// The order with the ties in force, refused when the declarations form a cycle.
std::vector<int> CheckedOrder(std::span<const KindMerge> kinds) {
  std::vector<int> order = MergeOrder(kinds, TiesInForce());
  if (order.size() != kinds.size()) RefuseFaultyMergeDeclarations(kinds);
  return order;
}

}  // namespace

std::vector<int> MergeOrder(std::span<const KindMerge> kinds, MergeTies ties) {
  Placement placement = Place(kinds, ties);
  if (!placement.unplaced.empty()) return {};
  return std::move(placement.order);
}

ScopedMergeTies::ScopedMergeTies(MergeTies ties) : previous_(TiesInForce()) {
  TiesInForce() = ties;
}

ScopedMergeTies::~ScopedMergeTies() { TiesInForce() = previous_; }

std::vector<std::string> MergeDeclarationFaults(std::span<const KindMerge> kinds) {
  std::vector<std::string> faults;
  const auto isSelf = [&](const MergeKind* kind) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const KindMerge& other) { return other.steps.self == kind; });
  };
  for (size_t k = 0; k < kinds.size(); ++k) {
    const ImportMergeOps& ops = kinds[k].steps;
    const int number = static_cast<int>(k);
    if (!ops.self && HasStep(ops))
      faults.push_back(KindText(kinds, number) +
                       " has merge steps but names no MergeKind as itself (ImportMergeOps::self)");
    for (const MergeKind* before : ops.resolvesAfter)
      if (before && !isSelf(before))
        faults.push_back(KindText(kinds, number) + " resolves after \"" + before->name +
                         "\", which no kind of the table hands over as itself");
  }
  const std::vector<int> unplaced = Place(kinds, MergeTies::LowestKindFirst).unplaced;
  if (!unplaced.empty()) {
    std::string text = "the resolvesAfter declarations form a cycle; not placed:";
    for (size_t i = 0; i < unplaced.size(); ++i) {
      text += i == 0 ? " " : ", ";
      text += KindText(kinds, unplaced[i]);
    }
    faults.push_back(text);
  }
  return faults;
}

void RefuseFaultyMergeDeclarations(std::span<const KindMerge> kinds) {
  const std::vector<std::string> faults = MergeDeclarationFaults(kinds);
  if (faults.empty()) return;
  std::string text;
  for (const std::string& fault : faults) {
    if (!text.empty()) text += "; ";
    text += fault;
  }
  MergeTableFault(text);
}

void CaptureReferences(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings) {
  const std::vector<int> order = CheckedOrder(kinds);
  ChannelCapture channels;
  for (const int k : order) {
    const ImportMergeOps& ops = kinds[static_cast<size_t>(k)].steps;
    if (run.Imported(k) || !ops.ReferencesToNames) continue;
    ops.ReferencesToNames(k, run, channels);
    run.StepDone(ops.self);
  }
  if (!settings.Capture) return;
  for (const int k : order) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    if (run.Imported(k) && kind.settingsList >= 0)
      settings.Capture(kind.settingsList, run, channels);
  }
}

void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings) {
  RefuseFaultyMergeDeclarations(kinds);
  const std::vector<int> order = MergeOrder(kinds, TiesInForce());
  std::vector<const MergeKind*> lists;
  for (const KindMerge& kind : kinds)
    if (kind.steps.self) lists.push_back(kind.steps.self);
  run.indexes.SetKnownLists(std::move(lists));
  using Step = void (*)(int, ImportMerge&);
  // A step of a kind, after which the indexes over its list are dropped.
  const auto each = [&](Step ImportMergeOps::*which, bool imported) {
    for (const int k : order) {
      const ImportMergeOps& ops = kinds[static_cast<size_t>(k)].steps;
      if (run.Imported(k) != imported || !(ops.*which)) continue;
      (ops.*which)(k, run);
      run.StepDone(ops.self);
    }
  };
  // The channel captures end with CaptureReferences: no step after it is
  // handed one, so every capture sees the lists as the import found them.
  CaptureReferences(kinds, run, settings);
  each(&ImportMergeOps::CommitImportedList, true);
  each(&ImportMergeOps::ResolveImportedMembers, true);
  // The settings of an imported kind's list are resolved once its names are
  // references again.
  for (const int k : order) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    if (kind.steps.NamesToReferences) {
      kind.steps.NamesToReferences(k, run);
      run.StepDone(kind.steps.self);
    }
    if (run.Imported(k) && kind.settingsList >= 0) settings.Resolve(kind.settingsList, run);
  }
  each(&ImportMergeOps::KeptListsFreed, false);
}

}  // namespace lists
