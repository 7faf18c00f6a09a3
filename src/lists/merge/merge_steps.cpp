#include "lists/merge/merge_steps.h"

#include <cassert>

#include "lists/merge/import_merge.h"

namespace lists {

std::vector<int> MergeOrder(std::span<const KindMerge> kinds) {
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
  // Each time the lowest kind number whose kinds before it have all been placed.
  std::vector<int> order;
  std::vector<uint8_t> placed(count, 0);
  while (order.size() < count) {
    size_t next = count;
    for (size_t k = 0; k < count && next == count; ++k)
      if (!placed[k] && waiting[k] == 0) next = k;
    if (next == count) return {};  // a cycle
    placed[next] = 1;
    order.push_back(static_cast<int>(next));
    for (size_t k = 0; k < count; ++k)
      if (after[k][next]) --waiting[k];
  }
  return order;
}

void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings) {
  std::vector<int> order = MergeOrder(kinds);
  assert(order.size() == kinds.size() && "the kinds' resolvesAfter declarations form a cycle");
  // Without the assertion, a cycle falls back to kind order.
  if (order.size() != kinds.size()) {
    order.clear();
    for (size_t k = 0; k < kinds.size(); ++k) order.push_back(static_cast<int>(k));
  }
  using Step = void (*)(int, ImportMerge&);
  // A step of a kind, after which the indexes over its list are dropped.
  const auto step = [&](int k, Step ImportMergeOps::*which) {
    const ImportMergeOps& ops = kinds[static_cast<size_t>(k)].steps;
    if (!(ops.*which)) return;
    (ops.*which)(k, run);
    run.StepDone(ops.self, which == &ImportMergeOps::CommitImportedList);
  };
  const auto each = [&](Step ImportMergeOps::*which, bool imported) {
    for (const int k : order)
      if (run.Imported(k) == imported) step(k, which);
  };
  // The kept lists capture their references before the first commit. The
  // settings that name a record of a kind's list are captured just before
  // that list's commit (which may capture more of its own, such as a VFO its
  // file leaves) and resolved once its names are references again.
  each(&ImportMergeOps::ReferencesToNames, false);
  for (const int k : order) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    if (!run.Imported(k)) continue;
    if (kind.settingsList >= 0) settings.Capture(kind.settingsList, run);
    step(k, &ImportMergeOps::CommitImportedList);
  }
  each(&ImportMergeOps::ResolveImportedMembers, true);
  for (const int k : order) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    step(k, &ImportMergeOps::NamesToReferences);
    if (run.Imported(k) && kind.settingsList >= 0) settings.Resolve(kind.settingsList, run);
  }
}

}  // namespace lists
