/*
 * Describes as lists of fields the parts of the Brenlow payload that differ from edition A's.
 * Reader and writer walk the same runs, so a change here alters both directions together. The
 * order in a run is the byte order in the file, and a field's addedIn and default tell from which
 * version it is present and what an older file gives. Two runs are copied from edition A's and
 * adapted on first use; the others are constant tables.
 */
#include "editionb/payload_runs_b.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/list_records.h"
#include "model/settings_records.h"

namespace editionb {

using datafile::PayloadField;
using namespace payload_version;

datafile::PayloadVersion PayloadVersionB(int number, bool isV1230) {
  datafile::PayloadVersion v;
  v.number = number;
  v.isV1230 = isV1230;
  // AutoRepFreq and APRS are handled by edition A's section functions, which learn from these two
  // members that the sections begin at 1240 and 1243 here.
  v.autoRepFreqAddedIn = kAddedAutoRepFreq;
  v.aprsAddedIn = kAddedAprs;
  return v;
}

namespace payload_runs_b {

namespace {

using model::CHData;
using model::OptionData;
using Run = std::vector<PayloadField>;

// The entry of the member at `offset` in a run derived from edition A's.
// Every offset asked for is in the run it is asked of.
Run::iterator EntryAt(Run& run, size_t offset) {
  // Callers erase, change or insert at the result without a test, and a miss gives run.end(), so
  // the rule above must hold whenever edition A's run changes.
  return std::find_if(run.begin(), run.end(),
                      [offset](const PayloadField& f) { return f.offset == offset; });
}

// Position k of a channel's scan-list set; a file older than the set leaves
// the position empty.
PayloadField ScanListSetPosition(int k) {
  constexpr uint8_t kEmptyPosition = 255;
  return PayloadField{PayloadField::Form::B,
                      PayloadField::Member::U8,
                      1,
                      0,
                      static_cast<uint32_t>(offsetof(CHData, ChannelScanListSet) + k),
                      1,
                      kAddedOwnIds,
                      kEmptyPosition,
                      "ChannelScanListSet"};
}

}  // namespace

std::span<const PayloadField> OptionFirstBlock() {
  // Built once, on the first call. The vector must be static because the returned span points into
  // it.
  static const Run run = [] {
    const std::span<const PayloadField> a = datafile::payload_runs::OptionFirstBlock();
    Run r(a.begin(), a.end());
    // BookOwnId stands in the PowerOnChannel run; left here as well, it would shift the fields
    // after it.
    r.erase(EntryAt(r, offsetof(OptionData, BookOwnId)));
    // Only the version changes; the default for files before 1241 stays edition A's.
    EntryAt(r, offsetof(OptionData, AutoRepeaterB))->addedIn = kAddedAutoRepeaterB;
    return r;
  }();
  return run;
}

std::span<const PayloadField> ChannelEntry() {
  static const Run run = [] {
    const std::span<const PayloadField> a = datafile::payload_runs::ChannelEntry();
    Run r(a.begin(), a.end());
    for (size_t offset : {offsetof(CHData, DigiAprsUpDate), offsetof(CHData, DigiAprsUpNum)})
      EntryAt(r, offset)->addedIn = kAddedChannelAprs;
    // These fields and the set's positions all begin at 1233, so an older channel entry has none
    // of their bytes.
    Run added = {PAYLOAD_B_SINCE(CHData, DtmfOwnId, kAddedOwnIds, 0),
                 PAYLOAD_B_SINCE(CHData, R5toneOwnId, kAddedOwnIds, 0)};
    for (int k = 0; k < static_cast<int>(sizeof(CHData::ChannelScanListSet)); ++k)
      added.push_back(ScanListSetPosition(k));
    // The place is found by the field that follows, so the added fields end directly before
    // link_measure in the order they were listed.
    r.insert(EntryAt(r, offsetof(CHData, link_measure)), added.begin(), added.end());
    return r;
  }();
  return run;
}

std::span<const PayloadField> OptionSecondHead() {
  // A 1233 file has SimpRepter and MeasurePeriod but none of the three fields after them.
  // MeasurePeriod is the one whose default is not 0: an older file gives 5.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(OptionData, CallSignRedDis, datafile::kAddedCallSignRedDis, 0),
      PAYLOAD_B_SINCE(OptionData, SimpRepter, kAddedSimpRepter, 0),
      PAYLOAD_B_SINCE(OptionData, MeasurePeriod, kAddedSimpRepter, 5),
      PAYLOAD_B_SINCE(OptionData, SimpRepterVoiceEn, kAddedSimpRepterVoiceEn, 0),
      PAYLOAD_B_SINCE(OptionData, MenuDisWorkContact, kAddedSimpRepterVoiceEn, 0),
      PAYLOAD_B_SINCE(OptionData, KeyVoiceSet, kAddedKeyVoiceSet, 0),
  };
  return kRun;
}

std::span<const PayloadField> OptionLockBytes() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(OptionData, LockBits, kAddedLockBits, 0),
      PAYLOAD_B_SINCE(OptionData, TxLastCallDis, kAddedLockBits, 0),
      PAYLOAD_B_SINCE(OptionData, SmsFormat, kAddedLockBits, 0),
  };
  return kRun;
}

std::span<const PayloadField> OptionSecondTail() {
  // Kept apart from the head so that the lock bytes can come between them. Files 1236 and 1237
  // have SimpRepterSlot after the three separate bytes; in 1235 nothing follows them.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(OptionData, SimpRepterSlot, kAddedSimpRepterSlot, 0),
      PAYLOAD_B_SINCE(OptionData, DisUnitSet, kAddedDisUnitSet, 0),
  };
  return kRun;
}

std::span<const PayloadField> DtmfOwnIdEntry() {
  using model::DTMFOwnIdEntry;
  // No versions are given, since the section functions reach this run only from 1233 on.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_Z(DTMFOwnIdEntry, Code, 3),
      PAYLOAD_B(DTMFOwnIdEntry, UncodeAck),
      PAYLOAD_Z(DTMFOwnIdEntry, Name, 16),
  };
  return kRun;
}

std::span<const PayloadField> Tone5OwnIdAfterCode() {
  using model::Tone5OwnIdEntry;
  // Code is left out because its width changes from 6 to 7 at 1235.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(Tone5OwnIdEntry, ToneSet),
      PAYLOAD_B(Tone5OwnIdEntry, ToneLong),
      PAYLOAD_B(Tone5OwnIdEntry, UncodeAck),
      PAYLOAD_Z(Tone5OwnIdEntry, Name, 16),
  };
  return kRun;
}

std::span<const PayloadField> PowerOnChannel() {
  using R = model::PowerOnChannel;
  // The section grows with the version: no bytes up to 1241, six in 1242, seven in 1243 and eight
  // in 1244.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B_SINCE(R, BookOwnId, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, StartChUse, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, StartZone1, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, StartZone2, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, StartCurChan1, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, StartCurChan2, kAddedPowerOn, 0),
      PAYLOAD_B_SINCE(R, LastHeardChanSet, kAddedLastHeardChanSet, 0),
      PAYLOAD_B_SINCE(R, RxBKLightDelay, kAddedRxBKLightDelay, 0),
  };
  return kRun;
}

}  // namespace payload_runs_b

}  // namespace editionb
