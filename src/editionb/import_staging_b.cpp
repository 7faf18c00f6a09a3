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

namespace {

// Every record of the range empty and out of use, as ClearStagingListB says.
void ClearSlots(int kind, Slots range) {
  lists::ImportStaging& s = lists::Staging();
  ImportStagingB& b = StagingB();
  lists::ClearStagedReferences(kind, range.first, range.count);
  switch (kind) {
    case 0:
      ResetChannels(range);
      break;
    case 1:
    case 12:
    case 14:
      // As edition A empties them.
      lists::ResetStagedRecords(kind, range.first, range.count);
      break;
    case 2:
      Renew(s.Zones, range, model::ResetZoneRecord);
      break;
    case 3:
      // The members' zones start at 0 and the scan settings as a new scan
      // list's, not from an earlier import: a time the file does not give is
      // one the scan-list editor offers.
      Renew(s.ScanLists, range, [](model::ScanData& scan, int k) {
        scan.ID = static_cast<int16_t>(k + 1);
        model::ResetScanSettings(scan.ScanSet);
        scan.CH_Index.fill(-1);
        model::SetBlankText(scan.Name);
      });
      break;
    case 4:
      Renew(s.AddressBook, range, model::ResetAddressBookRecord);
      break;
    case 5:
      ResetContacts(s.Contacts, range);
      break;
    case 6:
      Renew(s.PresetSms, range, [](model::PreSMSData& m, int k) {
        m.ID = static_cast<int16_t>(k + 1);
        m.SlotIndex = static_cast<int16_t>(k);
      });
      break;
    case 7:
      RenewNumbered(s.FmChannels, range);
      break;
    case 8:
      Renew(s.GroupLists, range, model::ResetGroupListRecord);
      break;
    case 9:
      Renew(s.FiveToneCodes, range, [](model::Tone5Entry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        e.ToneLong = 70;
        model::SetBlankText(e.Tones);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 10:
      Renew(s.TwoToneCodes, range, [](model::Tone2Entry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 11:
      Renew(s.DtmfCodes, range, [](model::DTMFCodeEntry& e, int) { model::SetBlankText(e.Code); });
      break;
    case 13:
      Renew(s.StatusMessages, range, [](model::StatusMessageEntry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        model::SetBlankText(e.Content);
      });
      break;
    case 15:
      ResetContacts(s.DmrIds, range);
      break;
    case 16:
      Renew(b.Tone5OwnIds, range, [](model::Tone5OwnIdEntry&, int) {});
      break;
    case 17:
      Renew(b.Tone2Decode, range, [](model::Tone2DecodeData& e, int k) {
        e.ID = static_cast<int16_t>(k);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 18:
      Renew(b.DTMFOwnIds, range, [](model::DTMFOwnIdEntry&, int) {});
      break;
    default:
      break;
  }
}

}  // namespace

void ClearStagingListB(int kind) { ClearSlots(kind, {}); }

void ClearStagingRowB(int kind, int32_t row) {
  if (row >= 1) ClearSlots(kind, {static_cast<size_t>(row - 1), 1});
}

}  // namespace editionb
