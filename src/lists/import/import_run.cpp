/*
 * Takes one import run from its files to its recorded changes: Compare measures the merged data
 * against what CaptureBeforeMerge stored, so the capture must come before the merge.
 */
#include "lists/import/import_run.h"

#include "lists/import/merge_run.h"

namespace lists {

void ImportRun::ShownNotices::Tell(const FileNotice& notice) { ShowFileNotice(notice); }

ImportRun::ImportRun(const CsvListKindTable& kinds, Checks checks)
    : reading(kinds), conflicts(reading) {
  // The reading holds addresses of this object's own members, so the run cannot be copied or
  // moved.
  reading.notices = &shown_;
  if (checks == Checks::On) reading.checks = &conflicts;
}

bool ImportRun::ImportListFile(int kind, const QString& path) {
  return ReadListFile(reading, kind, path);
}

void ImportRun::CaptureBeforeMerge() {
  kept = CaptureKeptLists(reading);
  // A run in which no file was accepted changes no setting: its windows are
  // not opened.
  bool accepted = false;
  for (int k = 0; k < reading.Kinds().Count(); ++k) accepted = accepted || reading.KindImported(k);
  settingWindows_.reset();
  settingsBefore.clear();
  if (!accepted) return;
  settingWindows_ = std::make_unique<SettingWindows>();
  settingsBefore = settingWindows_->Show();
}

bool ImportRun::Merge() { return ResolveImportReferences(reading, notes); }

void ImportRun::Compare(bool noZoneLeft) {
  CompareImportOutcome(reading, kept, notes, noZoneLeft, changes);
  // Null when no file was accepted; otherwise the windows that gave settingsBefore are shown again
  // after the merge.
  if (settingWindows_) CompareShownSettings(settingsBefore, settingWindows_->Show(), changes);
  settingWindows_.reset();
  kept.clear();
}

void ImportRun::Commit() {
  CaptureBeforeMerge();
  // Merge runs as the argument, so it finishes before Compare starts.
  Compare(Merge());
}

}  // namespace lists
