#include "datafile/change_test.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>
#include <span>

#include "datafile/file_version.h"
#include "datafile/stored_records.h"
#include "model/data_set.h"

namespace datafile {

namespace {

// Equal bytes are equal under every rule, so most pairs of an unchanged data
// set need no field-by-field look.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool RecordEqual(const T& a, const T& b, uint8_t context = kCompareRecord) {
  return SameBytes(a, b) ||
         model::StoredFieldsEqual(&a, &b, StoredForm<T>::Layout().fields, context);
}

// A list under the used-record rule: the used words first; a pair not in use
// is equal whatever else it holds.
template <typename T>
bool UsedRecordsEqual(std::span<const T> a, std::span<const T> b,
                      uint8_t context = kCompareRecord) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (SameBytes(a[i], b[i])) continue;
    if (a[i].Valid != b[i].Valid) return false;
    if (a[i].Valid < 1) continue;
    if (!model::StoredFieldsEqual(&a[i], &b[i], StoredForm<T>::Layout().fields, context))
      return false;
  }
  return true;
}

// A list whose every record is compared, used or not.
template <typename T>
bool EveryRecordEqual(std::span<const T> a, std::span<const T> b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!RecordEqual(a[i], b[i])) return false;
  return true;
}

bool MHzEqual(std::span<const double> a, std::span<const double> b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) && std::memcmp(&a[i], &b[i], sizeof(double)) != 0) return false;
  return true;
}

// The audio of a used recording: the present words, then, unless both are
// below 1, the bytes up to the working entry's audio length.
bool AudioEqual(const model::RecordingAudio& a, const model::RecordingAudio& b, int32_t length) {
  if (a.Loaded != b.Loaded) return false;
  if (a.Loaded < 1) return true;
  const qsizetype n = std::max<qsizetype>(length, 0);
  const QByteArrayView va(a.Audio), vb(b.Audio);
  return va.first(std::min(n, va.size())) == vb.first(std::min(n, vb.size()));
}

bool RecordingsEqual(const model::DataSet& a, const model::DataSet& b) {
  for (size_t i = 0; i < a.Recordings.size(); ++i) {
    const model::RecordingInfo& x = a.Recordings[i];
    const model::RecordingInfo& y = b.Recordings[i];
    if (x.Valid != y.Valid) return false;
    if (x.Valid < 1) continue;
    if (!RecordEqual(x, y)) return false;
    if (!AudioEqual(a.RecordingAudios[i], b.RecordingAudios[i], x.Rec_Bytes)) return false;
  }
  return true;
}

template <typename T, size_t N>
std::span<const T> All(const std::array<T, N>& table) {
  return table;
}

}  // namespace

bool IsDataChanged() { return Seams().IsDataChanged(); }

bool IsDataChangedEditionA() {
  const model::DataSet& working = model::Working();
  const model::DataSet& image = model::FileImage();
  return !RecordsEqualEditionA(working, image) || !SettingsEqualEditionA(working, image);
}

bool RecordsEqualEditionA(const model::DataSet& a, const model::DataSet& b) {
  if (!UsedRecordsEqual(All(a.Channels), All(b.Channels))) return false;
  if (!EveryRecordEqual(All(a.EncryptionKeys), All(b.EncryptionKeys))) return false;
  if (!UsedRecordsEqual(All(a.RadioIds), All(b.RadioIds))) return false;
  if (!UsedRecordsEqual(All(a.Zones), All(b.Zones))) return false;
  if (!UsedRecordsEqual(All(a.ScanLists), All(b.ScanLists))) return false;
  if (!UsedRecordsEqual(All(a.AddressBook), All(b.AddressBook))) return false;
  if (!UsedRecordsEqual(All(a.Contacts), All(b.Contacts))) return false;
  if (!UsedRecordsEqual(All(a.RX_Contacts), All(b.RX_Contacts), kCompareDmrIdList)) return false;
  for (size_t k = 0; k < a.SpareLists.size(); ++k)
    if (!UsedRecordsEqual(All(a.SpareLists[k]), All(b.SpareLists[k]))) return false;
  for (size_t k = 0; k < a.SmsLists.size(); ++k)
    if (!UsedRecordsEqual(All(a.SmsLists[k]), All(b.SmsLists[k]))) return false;
  if (!UsedRecordsEqual(All(a.FmChannels), All(b.FmChannels))) return false;
  if (!RecordingsEqual(a, b)) return false;
  // The header's settings records; its model word, band code and version are not compared.
  if (!RecordEqual(a.Header, b.Header)) return false;
  return EveryRecordEqual(All(a.GroupLists), All(b.GroupLists));
}

bool SettingsEqualEditionA(const model::DataSet& a, const model::DataSet& b) {
  return MHzEqual(a.AutoRepFreq, b.AutoRepFreq) && MHzEqual(a.AutoRepFreqs, b.AutoRepFreqs) &&
         EveryRecordEqual(All(a.Tone2Decode), All(b.Tone2Decode)) &&
         RecordEqual(a.ToneTip, b.ToneTip) &&
         model::TextFieldsEqual(a.GpsExampleText, b.GpsExampleText, sizeof a.GpsExampleText) &&
         RecordEqual(a.PowerOn, b.PowerOn) && RecordEqual(a.APRS, b.APRS);
}

}  // namespace datafile
