#include "editionb/import_staging_b.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "lists/kinds/import_staging.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/record_text.h"
#include "model/unique_names.h"

namespace editionb {

namespace {

// The range [first, first + count) of a list, cut to its size.
struct Slots {
  size_t first = 0;
  size_t count = SIZE_MAX;
  template <typename Table, typename Each>
  void ForEach(Table& table, Each each) const {
    const size_t from = std::min(first, table.size());
    const size_t end = from + std::min(count, table.size() - from);
    for (size_t k = from; k < end; ++k) each(table[k], static_cast<int>(k));
  }
};

// Every record of the range emptied (zero), then numbered and set by `reset`.
template <typename Table, typename Reset>
void Renew(Table& table, Slots range, Reset reset) {
  range.ForEach(table, [&reset](auto& record, int k) {
    record = {};
    reset(record, k);
  });
}

// Number n = k + 1, as most lists number their records.
template <typename Table>
void RenewNumbered(Table& table, Slots range) {
  Renew(table, range, [](auto& record, int k) { record.ID = static_cast<int16_t>(k + 1); });
}

// A free channel made from the template in every slot. The names are made
// unique among the working channels in one batch, as calls one by one would.
void ResetChannels(Slots range) {
  auto& channels = lists::Staging().Channels;
  const model::UniqueNameBatch batch(model::kListChannels);
  range.ForEach(channels, [](model::CHData& ch, int k) {
    ch = model::NewChannelFromTemplate(static_cast<int16_t>(k + 1));
    ch.PendingContact = -1;
    ch.Spare2 = -1;
  });
  range.ForEach(StagingB().ChannelScanListNames, [](auto& names, int) {
    for (QByteArray& name : names) name.clear();
  });
}

// Contacts and DMR IDs keep their friend marks.
template <typename Table>
void ResetContacts(Table& table, Slots range) {
  range.ForEach(table, [](model::ContactData& c, int k) {
    const uint8_t friendMark = c.MyFriend;
    c = {};
    model::ResetContactRecord(c, k);
    c.MyFriend = friendMark;
  });
}

}  // namespace

ImportStagingB& StagingB() {
  static const std::unique_ptr<ImportStagingB> staging = std::make_unique<ImportStagingB>();
  return *staging;
}

void ResetChannelsB(lists::StagedRows rows) {
  lists::ClearChannelRefs(rows);
  ResetChannels({rows.first, rows.count});
}

void ResetZonesB(lists::StagedRows rows) {
  lists::ClearZoneRefs(rows);
  Renew(lists::Staging().Zones, {rows.first, rows.count}, model::ResetZoneRecord);
}

// The members' zones start at 0 and the scan settings as a new scan list's,
// not from an earlier import: a time the file does not give is one the
// scan-list editor offers.
void ResetScanListsB(lists::StagedRows rows) {
  lists::ClearScanListRefs(rows);
  Renew(lists::Staging().ScanLists, {rows.first, rows.count}, [](model::ScanData& scan, int k) {
    scan.ID = static_cast<int16_t>(k + 1);
    model::ResetScanSettings(scan.ScanSet);
    scan.CH_Index.fill(-1);
    model::SetBlankText(scan.Name);
  });
}

void ResetAddressBookB(lists::StagedRows rows) {
  Renew(lists::Staging().AddressBook, {rows.first, rows.count}, model::ResetAddressBookRecord);
}

void ResetContactsB(lists::StagedRows rows) {
  ResetContacts(lists::Staging().Contacts, {rows.first, rows.count});
}

void ResetPresetMessagesB(lists::StagedRows rows) {
  Renew(lists::Staging().PresetSms, {rows.first, rows.count}, [](model::PreSMSData& m, int k) {
    m.ID = static_cast<int16_t>(k + 1);
    m.SlotIndex = static_cast<int16_t>(k);
  });
}

void ResetFmChannelsB(lists::StagedRows rows) {
  RenewNumbered(lists::Staging().FmChannels, {rows.first, rows.count});
}

void ResetGroupListsB(lists::StagedRows rows) {
  lists::ClearGroupListRefs(rows);
  Renew(lists::Staging().GroupLists, {rows.first, rows.count}, model::ResetGroupListRecord);
}

void ResetFiveToneCodesB(lists::StagedRows rows) {
  Renew(lists::Staging().FiveToneCodes, {rows.first, rows.count}, [](model::Tone5Entry& e, int k) {
    e.ID = static_cast<int16_t>(k + 1);
    e.ToneLong = 70;
    model::SetBlankText(e.Tones);
    model::SetBlankText(e.ToneShow);
  });
}

void ResetTwoToneCodesB(lists::StagedRows rows) {
  Renew(lists::Staging().TwoToneCodes, {rows.first, rows.count}, [](model::Tone2Entry& e, int k) {
    e.ID = static_cast<int16_t>(k + 1);
    model::SetBlankText(e.ToneShow);
  });
}

void ResetDtmfCodesB(lists::StagedRows rows) {
  Renew(lists::Staging().DtmfCodes, {rows.first, rows.count},
        [](model::DTMFCodeEntry& e, int) { model::SetBlankText(e.Code); });
}

void ResetStatusMessagesB(lists::StagedRows rows) {
  Renew(lists::Staging().StatusMessages, {rows.first, rows.count},
        [](model::StatusMessageEntry& e, int k) {
          e.ID = static_cast<int16_t>(k + 1);
          model::SetBlankText(e.Content);
        });
}

void ResetDmrIdsB(lists::StagedRows rows) {
  ResetContacts(lists::Staging().DmrIds, {rows.first, rows.count});
}

void ResetTone5OwnIdsB(lists::StagedRows rows) {
  Renew(StagingB().Tone5OwnIds, {rows.first, rows.count}, [](model::Tone5OwnIdEntry&, int) {});
}

void ResetTone2DecodesB(lists::StagedRows rows) {
  Renew(StagingB().Tone2Decode, {rows.first, rows.count}, [](model::Tone2DecodeData& e, int k) {
    e.ID = static_cast<int16_t>(k);
    model::SetBlankText(e.ToneShow);
  });
}

void ResetDtmfOwnIdsB(lists::StagedRows rows) {
  Renew(StagingB().DTMFOwnIds, {rows.first, rows.count}, [](model::DTMFOwnIdEntry&, int) {});
}

}  // namespace editionb
