/*
 * Fills the staging lists by plain copies from the working set, then captures the references
 * between entries as names.
 */
#include "support/staged_lists.h"

#include <algorithm>

#include "lists/merge/import_merge.h"
#include "lists/merge/merge_steps.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"

namespace testsupport {

void StageWorkingLists() {
  StagedLists s;
  const model::DataSet& w = model::Working();
  const model::FileHeader& h = w.Header;
  s.Channels = w.Channels;
  s.RadioIds = w.RadioIds;
  s.Zones = w.Zones;
  s.ScanLists = w.ScanLists;
  s.AddressBook = w.AddressBook;
  s.Contacts = w.Contacts;
  s.PresetSms = w.PresetSms();
  // The staging list's size sets the count, so the working list must hold at least that many
  // channels.
  std::copy_n(w.FmChannels.begin(), s.FmChannels.size(), s.FmChannels.begin());
  s.GroupLists = w.GroupLists;
  s.FiveToneCodes = h.Tone5.Info;
  s.TwoToneCodes = h.Tone2.Inf;
  s.DtmfCodes = h.DTMF.EncInfo;
  s.QuickCalls = h.OneKey.Q_Call;
  s.StatusMessages = h.OneKey.S_Content;
  s.OneKeys = h.OneKey.OneKeys;
  s.DmrIds = w.RX_Contacts;
  // `s` is still alive here, so the lists count as written throughout the capture.
  lists::ImportMerge capture;
  lists::CaptureReferences(lists::EditionACsvKinds().Merges(), capture);
}

}  // namespace testsupport
