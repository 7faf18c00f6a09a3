/*
 * Decides for both editions' change tests whether two data sets hold the same lists, recordings
 * and settings. The list and settings functions go through the sets group by group and stop at the
 * first difference. Records are compared through the stored forms' tables; the plain MHz arrays
 * and the recording audio are compared by code of their own here.
 */
#include "datafile/record_compare.h"

#include <QByteArrayView>
#include <algorithm>

#include "model/data_set.h"

namespace datafile {

namespace {

// The audio of a used recording: the present words, then, unless both are
// below 1, the bytes up to the working entry's audio length.
bool AudioEqual(const model::RecordingAudio& a, const model::RecordingAudio& b, int32_t length) {
  if (a.Loaded != b.Loaded) return false;
  if (a.Loaded < 1) return true;
  // A negative length counts as 0, so no audio byte is compared then.
  const qsizetype n = std::max<qsizetype>(length, 0);
  const QByteArrayView va(a.Audio), vb(b.Audio);
  // The cut to each size keeps first() in range. With length 100, sizes 120 and 150 compare 100
  // bytes; sizes 80 and 90 are unequal.
  return va.first(std::min(n, va.size())) == vb.first(std::min(n, vb.size()));
}

}  // namespace

bool MHzEqual(std::span<const double> a, std::span<const double> b) {
  // The loop runs over a's size, so b must be at least as long.
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) && std::memcmp(&a[i], &b[i], sizeof(double)) != 0) return false;
  return true;
}

bool RecordingsEqual(const model::DataSet& a, const model::DataSet& b) {
  for (size_t i = 0; i < a.Recordings.size(); ++i) {
    const model::RecordingInfo& x = a.Recordings[i];
    const model::RecordingInfo& y = b.Recordings[i];
    if (x.Valid != y.Valid) return false;
    if (x.Valid < 1) continue;
    if (!RecordEqual(x, y)) return false;
    // x's length serves both sides, because RecordEqual has just found Rec_Bytes equal.
    if (!AudioEqual(a.RecordingAudios[i], b.RecordingAudios[i], x.Rec_Bytes)) return false;
  }
  return true;
}

bool SharedListsEqual(const model::DataSet& a, const model::DataSet& b) {
  if (!UsedRecordsEqual(All(a.RadioIds), All(b.RadioIds))) return false;
  if (!UsedRecordsEqual(All(a.Zones), All(b.Zones))) return false;
  if (!UsedRecordsEqual(All(a.ScanLists), All(b.ScanLists))) return false;
  if (!UsedRecordsEqual(All(a.AddressBook), All(b.AddressBook))) return false;
  if (!UsedRecordsEqual(All(a.Contacts), All(b.Contacts))) return false;
  // This context makes MyFriend count here, which the contact list above leaves out.
  if (!UsedRecordsEqual(All(a.RX_Contacts), All(b.RX_Contacts), kCompareDmrIdList)) return false;
  for (size_t k = 0; k < a.SpareLists.size(); ++k)
    if (!UsedRecordsEqual(All(a.SpareLists[k]), All(b.SpareLists[k]))) return false;
  for (size_t k = 0; k < a.SmsLists.size(); ++k)
    if (!UsedRecordsEqual(All(a.SmsLists[k]), All(b.SmsLists[k]))) return false;
  if (!UsedRecordsEqual(All(a.FmChannels), All(b.FmChannels))) return false;
  return RecordingsEqual(a, b);
}

bool SharedSettingsEqual(const model::DataSet& a, const model::DataSet& b) {
  return MHzEqual(a.AutoRepFreq, b.AutoRepFreq) && MHzEqual(a.AutoRepFreqs, b.AutoRepFreqs) &&
         EveryRecordEqual(All(a.Tone2Decode), All(b.Tone2Decode)) &&
         RecordEqual(a.ToneTip, b.ToneTip) &&
         model::TextFieldsEqual(a.GpsExampleText, b.GpsExampleText, sizeof a.GpsExampleText);
}

}  // namespace datafile
