#include "editionb/new_data_b.h"

#include <algorithm>

#include "model/list_init.h"
#include "model/settings_init.h"
#include "platform/codec.h"

namespace editionb {

namespace {

// Only Valid changes: an entry not in use keeps its code, name and the rest.
template <typename Table>
void FreeEveryEntry(Table& table) {
  for (auto& entry : table) entry.Valid = 0;
}

template <typename Table>
int32_t CountUsed(const Table& table) {
  return static_cast<int32_t>(
      std::count_if(table.begin(), table.end(), [](const auto& e) { return e.Valid > 0; }));
}

}  // namespace

void InitDTMFData() {
  model::InitDTMFDataEditionA();
  auto& ownIds = model::Working().DTMFOwnIds;
  FreeEveryEntry(ownIds);
  // UncodeAck of entry 0 keeps its value.
  model::DTMFOwnIdEntry& first = ownIds[0];
  first.Valid = 1;
  platform::SetFixedText(first.Code, u"000");
  platform::SetFixedText(first.Name, u"DTMF 0");
}

void Init5ToneData() {
  // Edition A's procedure also empties UncodeTones2, which edition B's forms
  // never carry.
  model::Init5ToneDataEditionA();
  FreeEveryEntry(model::Working().Tone5OwnIds);
}

void InitRadioIds() {
  model::InitRadioIdsEditionA();
  model::PCData& first = model::Working().RadioIds[0];
  first.Valid = 1;
  first.Code = 1;
  platform::SetFixedText(first.Name, u"Radio 1");
}

void InitOptionData() {
  model::InitOptionDataEditionA();
  model::DataSet& set = model::Working();
  model::OptionData& o = set.Header.Option;
  o.SimpRepter = 0;
  o.SimpRepterVoiceEn = 0;
  o.SimpRepterSlot = 0;
  o.LockBits = 0;
  o.MeasurePeriod = 5;
  set.PowerOn.BookOwnId = 0;
  set.PowerOn.RxBKLightDelay = 0;
}

void SetFactoryChannelFields(model::CHData& record) {
  record.DtmfOwnId = 0;
  record.R5toneOwnId = 0;
  record.ChannelScanListSet.fill(255);
}

int32_t CountFileDTMFOwnIds(const model::DataSet& set) { return CountUsed(set.DTMFOwnIds); }

int32_t CountFile5ToneOwnIds(const model::DataSet& set) { return CountUsed(set.Tone5OwnIds); }

}  // namespace editionb
