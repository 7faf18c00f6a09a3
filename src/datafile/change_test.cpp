/*
 * Answers whether the working set and the file-image set differ. The public question goes through
 * Seams() to the edition's procedure; edition A's joins a records half and a settings half, and a
 * difference in the first makes the second unnecessary.
 */
#include "datafile/change_test.h"

#include "datafile/file_version.h"
#include "datafile/record_compare.h"
#include "model/data_set.h"

namespace datafile {

bool IsDataChanged() { return Seams().IsDataChanged(); }

bool IsDataChangedEditionA() {
  const model::DataSet& working = model::Working();
  const model::DataSet& image = model::FileImage();
  return !RecordsEqualEditionA(working, image) || !SettingsEqualEditionA(working, image);
}

bool RecordsEqualEditionA(const model::DataSet& a, const model::DataSet& b) {
  // Each test returns at the first difference, so the full cost falls on sets that are equal.
  if (!UsedRecordsEqual(All(a.Channels), All(b.Channels))) return false;
  if (!EveryRecordEqual(All(a.EncryptionKeys), All(b.EncryptionKeys))) return false;
  if (!SharedListsEqual(a, b)) return false;
  // The header's settings records; its model word, band code and version are not compared.
  if (!RecordEqual(a.Header, b.Header)) return false;
  return EveryRecordEqual(All(a.GroupLists), All(b.GroupLists));
}

bool SettingsEqualEditionA(const model::DataSet& a, const model::DataSet& b) {
  return SharedSettingsEqual(a, b) && RecordEqual(a.PowerOn, b.PowerOn) &&
         RecordEqual(a.APRS, b.APRS);
}

}  // namespace datafile
