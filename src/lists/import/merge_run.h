#pragma once

// The run of an import's merge: the steps each kind's row hands over, in the
// merge's order (merge/merge_steps.h), with the settings that name records
// captured before the commits and put back once the list they name is
// resolved, then the upkeep and the fitting to the radio image.

#include <array>
#include <cstdint>
#include <vector>

#include "lists/files/csv_reader.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/merge_notes.h"

namespace lists {

// Commits the staging lists of the kinds the reading imported into the
// working set, then fits what the radio image cannot take of them
// (FitImportedLists). A run in which no kind was imported changes nothing.
// What the merge noted goes to `notes`. True when the run took the last zone
// in use (a write to the radio needs one).
bool ResolveImportReferences(const ListReading& reading, MergeNotes& notes);

// The settings step (setting_merge.cpp): captures the settings of the
// table that name a record of `list` (a model::ListKind: channels or zones),
// while every list is still the old one; ResolveSettingRefs puts them back on
// their records after the commit.
void CaptureSettingRefs(int list, ImportMerge& run, ChannelCapture& channels);
void ResolveSettingRefs(int list, ImportMerge& run);
// Which of the settings KeepSettingsShown keeps their windows showed before
// the merge: the FM memory channel and the places of the power-on channels.
struct SettingsShown {
  bool fmChannel = false;
  std::array<bool, 2> powerOnPlace{};
};
SettingsShown SettingsShownBeforeMerge();
// After the merge and the upkeep of the references: each setting that names a
// record of a list committed (`committed`: model::ListKind values) but
// follows none across the merge is brought to a value its window shows: the
// power-on zones the first zone in use (as the memory zones); the FM memory
// channel and the places of the power-on channels, where their window showed
// them before, the first FM channel in use and "VFO".
void KeepSettingsShown(const std::vector<int16_t>& committed, const SettingsShown& before);

}  // namespace lists
