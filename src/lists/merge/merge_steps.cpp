#include "lists/merge/merge_steps.h"

#include "lists/merge/import_merge.h"

namespace lists {

void RunMergeSteps(std::span<const KindMerge> kinds, ImportMerge& run, SettingSteps settings) {
  const int count = static_cast<int>(kinds.size());
  using Step = void (*)(int, ImportMerge&);
  const auto each = [&](Step ImportMergeOps::*step, bool imported) {
    for (int k = 0; k < count; ++k) {
      const Step op = kinds[static_cast<size_t>(k)].steps.*step;
      if (op && run.Imported(k) == imported) op(k, run);
    }
  };
  // The kept lists capture their references before the first commit. The
  // settings that name a record of a kind's list are captured just before
  // that list's commit (which may capture more of its own, such as a VFO its
  // file leaves) and resolved once its names are references again.
  each(&ImportMergeOps::ReferencesToNames, false);
  for (int k = 0; k < count; ++k) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    if (!run.Imported(k)) continue;
    if (kind.settingsList >= 0) settings.Capture(kind.settingsList, run);
    if (kind.steps.CommitImportedList) kind.steps.CommitImportedList(k, run);
  }
  each(&ImportMergeOps::ResolveImportedMembers, true);
  for (int k = 0; k < count; ++k) {
    const KindMerge& kind = kinds[static_cast<size_t>(k)];
    if (kind.steps.NamesToReferences) kind.steps.NamesToReferences(k, run);
    if (run.Imported(k) && kind.settingsList >= 0) settings.Resolve(kind.settingsList, run);
  }
}

}  // namespace lists
