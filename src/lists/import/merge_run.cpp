#include "lists/import/merge_run.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lists/import/import_fit.h"
#include "lists/kinds/kind_row.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/integrity.h"
#include "model/list_options.h"
#include "model/member_tidy.h"

namespace lists {

bool ResolveImportReferences(const ListReading& reading, MergeNotes& notes) {
  const CsvListKindTable& kinds = reading.Kinds();
  std::vector<uint8_t> imported(static_cast<size_t>(kinds.Count()), 0);
  for (int k = 0; k < kinds.Count(); ++k)
    imported[static_cast<size_t>(k)] = reading.KindImported(k) ? 1 : 0;
  // A run in which no file was accepted changes nothing.
  if (std::none_of(imported.begin(), imported.end(), [](uint8_t f) { return f != 0; }))
    return false;

  const auto anyZone = [] {
    const auto& zones = model::Working().Zones;
    return std::any_of(zones.begin(), zones.end(), [](const auto& z) { return z.Valid > 0; });
  };
  const bool hadZone = anyZone();
  ImportMerge run;
  run.imported = std::move(imported);
  run.sameName = model::SameNameMode();
  using Step = void (*)(int, ImportMerge&);
  const auto each = [&](Step ImportMergeOps::*step, bool imported) {
    for (int k = 0; k < kinds.Count(); ++k) {
      const Step op = kinds.Row(k)->merge.*step;
      if (op && run.Imported(k) == imported) op(k, run);
    }
  };
  // Every capture ends before the first commit. The settings that name a
  // record of a kind's list are captured just before its commit and resolved
  // once its names are references again.
  each(&ImportMergeOps::ReferencesToNames, false);
  for (int k = 0; k < kinds.Count(); ++k) {
    const CsvKindRow& row = *kinds.Row(k);
    if (!run.Imported(k)) continue;
    if (row.gridKind >= 0) CaptureSettingRefs(row.gridKind, run);
    if (row.merge.CommitImportedList) row.merge.CommitImportedList(k, run);
  }
  each(&ImportMergeOps::ResolveImportedMembers, true);
  for (int k = 0; k < kinds.Count(); ++k) {
    const CsvKindRow& row = *kinds.Row(k);
    if (row.merge.NamesToReferences) row.merge.NamesToReferences(k, run);
    if (run.Imported(k) && row.gridKind >= 0) ResolveSettingRefs(row.gridKind, run);
  }
  model::TidyZoneScanMembers();
  // No reference is left naming an entry the run freed (a scan list, a work
  // zone, a code entry); references to entries in use stay. The run announces
  // every grid afterwards.
  const model::ScopedGridObserver quiet(nullptr);
  model::UpdateZoneRefs();
  model::UpdateChannelScanRefs();
  model::UpdateChannelGroupRefs(0);
  model::UpdateChannelSignalRefs();
  // Last, what the radio cannot take of the lists committed.
  FitImportedLists(kinds, run.imported, run.notes);
  run.notes.SortFills();
  notes = std::move(run.notes);
  return hadZone && !anyZone();
}

}  // namespace lists
