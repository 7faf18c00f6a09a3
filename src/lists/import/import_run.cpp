#include "lists/import/import_run.h"

#include "lists/import/merge_run.h"

namespace lists {

void ImportRun::ShownNotices::Tell(const FileNotice& notice) { ShowFileNotice(notice); }

ImportRun::ImportRun(const CsvListKindTable& kinds, Checks checks)
    : reading(kinds), conflicts(reading) {
  reading.notices = &shown_;
  if (checks == Checks::On) reading.checks = &conflicts;
}

bool ImportRun::ImportListFile(int kind, const QString& path) {
  return ReadListFile(reading, kind, path);
}

void ImportRun::CaptureBeforeMerge() {
  kept = CaptureKeptLists(reading);
  settingsBefore = ShowSettings();
}

bool ImportRun::Merge() { return ResolveImportReferences(reading, notes); }

void ImportRun::Compare(bool noZoneLeft) {
  CompareImportOutcome(reading, kept, notes, noZoneLeft, changes);
  CompareShownSettings(settingsBefore, changes);
  kept.clear();
}

void ImportRun::Commit() {
  CaptureBeforeMerge();
  Compare(Merge());
}

}  // namespace lists
