#include "editionb/import_staging_b.h"

#include <memory>

#include "lists/import_staging.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/record_text.h"
#include "model/unique_names.h"

namespace editionb {

namespace {

// Every record of a table emptied (zero), then numbered and set by `reset`.
template <typename Table, typename Reset>
void Renew(Table& table, Reset reset) {
  for (int k = 0; k < static_cast<int>(table.size()); ++k) {
    table[static_cast<size_t>(k)] = {};
    reset(table[static_cast<size_t>(k)], k);
  }
}

// Number n = k + 1, as most lists number their records.
template <typename Table>
void RenewNumbered(Table& table) {
  Renew(table, [](auto& record, int k) { record.ID = static_cast<int16_t>(k + 1); });
}

// A free channel made from the template in every slot. The names are made
// unique among the working channels in one batch, as calls one by one would.
void ResetChannels() {
  auto& channels = lists::Staging().Channels;
  const model::UniqueNameBatch batch(model::kListChannels);
  for (int k = 0; k < model::kChannelCount; ++k) {
    model::CHData& ch = channels[static_cast<size_t>(k)];
    ch = model::NewChannelFromTemplate(static_cast<int16_t>(k + 1));
    ch.PendingContact = -1;
    ch.Spare2 = -1;
  }
  for (auto& names : StagingB().ChannelScanListNames)
    for (QByteArray& name : names) name.clear();
}

// Contacts and DMR IDs keep their friend marks.
template <typename Table>
void ResetContacts(Table& table) {
  for (int k = 0; k < static_cast<int>(table.size()); ++k) {
    model::ContactData& c = table[static_cast<size_t>(k)];
    const uint8_t friendMark = c.MyFriend;
    c = {};
    model::ResetContactRecord(c, k);
    c.MyFriend = friendMark;
  }
}

}  // namespace

ImportStagingB& StagingB() {
  static const std::unique_ptr<ImportStagingB> staging = std::make_unique<ImportStagingB>();
  return *staging;
}

void ClearStagingListB(int kind) {
  lists::ImportStaging& s = lists::Staging();
  ImportStagingB& b = StagingB();
  lists::ClearStagedReferences(kind);
  switch (kind) {
    case 0:
      ResetChannels();
      break;
    case 1:
    case 12:
    case 14:
      // As edition A empties them.
      lists::ResetStagedRecords(kind);
      break;
    case 2:
      Renew(s.Zones, model::ResetZoneRecord);
      break;
    case 3:
      // The scan settings and the members' zones start at 0, as at program
      // start, not from an earlier import.
      Renew(s.ScanLists, [](model::ScanData& scan, int k) {
        scan.ID = static_cast<int16_t>(k + 1);
        scan.CH_Index.fill(-1);
        model::SetBlankText(scan.Name);
      });
      break;
    case 4:
      Renew(s.AddressBook, model::ResetAddressBookRecord);
      break;
    case 5:
      ResetContacts(s.Contacts);
      break;
    case 6:
      Renew(s.PresetSms, [](model::PreSMSData& m, int k) {
        m.ID = static_cast<int16_t>(k + 1);
        m.SlotIndex = static_cast<int16_t>(k);
      });
      break;
    case 7:
      RenewNumbered(s.FmChannels);
      break;
    case 8:
      Renew(s.GroupLists, model::ResetGroupListRecord);
      break;
    case 9:
      Renew(s.FiveToneCodes, [](model::Tone5Entry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        e.ToneLong = 70;
        model::SetBlankText(e.Tones);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 10:
      Renew(s.TwoToneCodes, [](model::Tone2Entry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 11:
      Renew(s.DtmfCodes, [](model::DTMFCodeEntry& e, int) { model::SetBlankText(e.Code); });
      break;
    case 13:
      Renew(s.StatusMessages, [](model::StatusMessageEntry& e, int k) {
        e.ID = static_cast<int16_t>(k + 1);
        model::SetBlankText(e.Content);
      });
      break;
    case 15:
      ResetContacts(s.DmrIds);
      break;
    case 16:
      Renew(b.Tone5OwnIds, [](model::Tone5OwnIdEntry&, int) {});
      break;
    case 17:
      Renew(b.Tone2Decode, [](model::Tone2DecodeData& e, int k) {
        e.ID = static_cast<int16_t>(k);
        model::SetBlankText(e.ToneShow);
      });
      break;
    case 18:
      Renew(b.DTMFOwnIds, [](model::DTMFOwnIdEntry&, int) {});
      break;
    default:
      break;
  }
}

}  // namespace editionb
