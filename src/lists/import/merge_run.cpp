#include "lists/import/merge_run.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lists/import/import_fit.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_steps.h"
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
  const SettingsShown shown = SettingsShownBeforeMerge();
  ImportMerge run;
  run.imported = std::move(imported);
  run.sameName = model::SameNameMode();
  RunMergeSteps(kinds.Merges(), run, {&CaptureSettingRefs, &ResolveSettingRefs});
  model::TidyZoneScanMembers();
  // No reference is left naming an entry the run freed (a scan list, a work
  // zone, a code entry); references to entries in use stay. The kept lists
  // noted what that leaves them naming as the merge's last step. The run
  // announces every grid afterwards.
  const model::ScopedGridObserver quiet(nullptr);
  model::UpdateZoneRefs();
  model::UpdateChannelScanRefs();
  model::UpdateChannelGroupRefs(0);
  model::UpdateChannelSignalRefs();
  // Last, what the radio cannot take of the lists committed.
  FitImportedLists(kinds, run.imported, run.notes);
  std::vector<int16_t> committed;
  for (int k = 0; k < kinds.Count(); ++k)
    if (run.Imported(k)) committed.push_back(kinds.Row(k)->gridKind);
  KeepSettingsShown(committed, shown);
  run.notes.SortFills();
  notes = std::move(run.notes);
  return hadZone && !anyZone();
}

}  // namespace lists
