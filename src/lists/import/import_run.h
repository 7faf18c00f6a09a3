#pragma once

// One import run as an object: what it read and found, from its first file to
// its closing message. The run is handed through its stages as they come:
// its reading (files/csv_reader.h) reads each file into the staging lists,
// asking its duplicate checks about every cell and showing its notices as
// they come; before the merge it keeps the exports of the lists it does not
// import; the merge commits the staging lists and notes what the comparison
// cannot see; the comparison then records its changes, which the message
// module words. The working set and the staging lists are the program's
// stores; one run at a time fills the staging lists.

#include <QString>
#include <memory>

#include "lists/files/csv_reader.h"
#include "lists/import/import_comparison.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/import/setting_refs.h"
#include "lists/merge/merge_notes.h"

namespace lists {

class ImportRun {
 public:
  // Whether the reading asks the duplicate checks about every cell.
  enum class Checks { Off, On };
  explicit ImportRun(const CsvListKindTable& kinds, Checks checks = Checks::Off);
  ImportRun(const ImportRun&) = delete;
  ImportRun& operator=(const ImportRun&) = delete;

  // The stages' parts, in the order they are filled.
  ListReading reading;
  ImportConflicts conflicts;
  KeptLists kept;
  ShownSettings settingsBefore;
  MergeNotes notes;
  ImportChanges changes;

  // Reads one file of a kind into its staging list. False only when a row
  // was refused by the duplicate checks (the run must stop).
  bool ImportListFile(int kind, const QString& path);
  // The stages after the reading: the exports of the lists kept and the names
  // the settings name, the merge (true when it took the last zone), the
  // comparison.
  void CaptureBeforeMerge();
  bool Merge();
  void Compare(bool noZoneLeft);
  // All three.
  void Commit();

 private:
  // Shows each notice of the reading as it comes.
  class ShownNotices : public FileNotices {
   public:
    void Tell(const FileNotice& notice) override;
  };
  ShownNotices shown_;
  // The settings windows of the run, made only when a file was accepted.
  std::unique_ptr<SettingWindows> settingWindows_;
};

}  // namespace lists
