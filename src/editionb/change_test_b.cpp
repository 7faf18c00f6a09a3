/*
 * Reports whether the working set differs from the file image by comparing them in two halves,
 * records first and then settings. What the editions share goes through the datafile helpers,
 * while the header, own IDs, channels and power-on record are compared along edition B's own field
 * tables.
 */
#include "editionb/change_test_b.h"

#include <span>

#include "datafile/record_compare.h"
#include "editionb/stored_forms_b.h"
#include "model/data_set.h"

namespace editionb {

namespace {

using datafile::All;
using datafile::RecordEqual;
using datafile::UsedRecordsEqual;

// The span owns nothing, so the table behind Layout() has to outlive the call.
template <typename T>
std::span<const model::StoredField> FormB() {
  return StoredFormB<T>::Layout().fields;
}

}  // namespace

bool IsDataChanged() {
  const model::DataSet& working = model::Working();
  const model::DataSet& image = model::FileImage();
  // The settings half runs only when the records half found no difference.
  return !RecordsEqual(working, image) || !SettingsEqual(working, image);
}

bool RecordsEqual(const model::DataSet& a, const model::DataSet& b) {
  if (!datafile::SharedListsEqual(a, b)) return false;
  // Its model word, band code and version are not compared.
  if (!RecordEqual(a.Header, b.Header, FormB<model::FileHeader>())) return false;
  return datafile::EveryRecordEqual(All(a.GroupLists), All(b.GroupLists));
}

// The chain stops at the first unequal part. The encryption keys and APRS are compared without an
// edition B table.
bool SettingsEqual(const model::DataSet& a, const model::DataSet& b) {
  return datafile::SharedSettingsEqual(a, b) &&
         datafile::EveryRecordEqual(All(a.EncryptionKeys), All(b.EncryptionKeys)) &&
         UsedRecordsEqual(All(a.DTMFOwnIds), All(b.DTMFOwnIds), FormB<model::DTMFOwnIdEntry>()) &&
         UsedRecordsEqual(All(a.Tone5OwnIds), All(b.Tone5OwnIds),
                          FormB<model::Tone5OwnIdEntry>()) &&
         UsedRecordsEqual(All(a.Channels), All(b.Channels), FormB<model::CHData>()) &&
         RecordEqual(a.PowerOn, b.PowerOn, FormB<model::PowerOnChannel>()) &&
         RecordEqual(a.APRS, b.APRS);
}

}  // namespace editionb
