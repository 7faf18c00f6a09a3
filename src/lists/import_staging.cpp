#include "lists/import_staging.h"

#include <cstring>
#include <memory>
#include <span>

#include "datafile/payload_tables.h"
#include "lists/csv_kind_table.h"
#include "model/unique_names.h"

namespace lists {

namespace {

// Number n and out of use, for every record that has them.
template <typename Table>
void NumberOutOfUse(Table& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    table[i].ID = static_cast<decltype(table[i].ID)>(i + 1);
    table[i].Valid = 0;
  }
}

template <typename Table>
void ResetAll(Table& table) {
  for (auto& entry : table) entry = {};
}

// Free channels made from the channel template, with no pending contact.
void ResetStagedChannels(std::span<model::CHData> channels) {
  model::NewChannelsFromTemplate(channels);
  for (model::CHData& ch : channels) ch.PendingContact = ch.Spare2 = -1;
}

// Free zones without members, channel A the first channel and B the second.
void ResetStagedZones(std::span<model::ZoneData> zones) {
  for (size_t i = 0; i < zones.size(); ++i) {
    model::ZoneData& zone = zones[i];
    zone = {};
    zone.ID = static_cast<int16_t>(i + 1);
    zone.CH_Index.fill(-1);
    zone.CurWorkCH_Sub = 1;
    std::memset(zone.ZoneName, ' ', sizeof zone.ZoneName);
  }
}

// Free scan lists without members. The scan settings and the members' zones
// go back to zero as well, so that a file without the settings columns reads
// the same whatever an earlier import of the run left here.
void ResetStagedScanLists(std::span<model::ScanData> lists) {
  for (size_t i = 0; i < lists.size(); ++i) {
    model::ScanData& scan = lists[i];
    scan = {};
    scan.ID = static_cast<int16_t>(i + 1);
    scan.CH_Index.fill(-1);
    std::memset(scan.Name, ' ', sizeof scan.Name);
  }
}

void ClearGroupMembers(GroupMemberRefs& refs) {
  for (QByteArray& name : refs.MemberName) name.clear();
  refs.MemberId.fill(-1);
}

}  // namespace

ImportStaging& Staging() {
  static const std::unique_ptr<ImportStaging> staging = std::make_unique<ImportStaging>();
  return *staging;
}

void ClearStagingList(int kind) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (row && row->ops.ClearStagingList) row->ops.ClearStagingList(kind);
}

void ClearEditionAStaging(int kind) {
  ClearStagedReferences(kind);
  ResetStagedRecords(kind);
}

void ClearStagedReferences(int kind) {
  ImportStaging& s = Staging();
  switch (kind) {
    case 0:
      ResetAll(s.ChannelRefs);
      break;
    case 2:
      ResetAll(s.ZoneRefs);
      break;
    case 3:
      ResetAll(s.ScanRefs);
      break;
    case 8:
      for (GroupMemberRefs& refs : s.GroupRefs) ClearGroupMembers(refs);
      break;
    case 14:
      ResetAll(s.OneKeyRefs);
      break;
    default:
      break;
  }
}

void ResetStagedRecords(int kind) {
  ImportStaging& s = Staging();
  switch (kind) {
    case 0:
      ResetStagedChannels(s.Channels);
      break;
    case 1:
      NumberOutOfUse(s.RadioIds);
      break;
    case 2:
      ResetStagedZones(s.Zones);
      break;
    case 3:
      ResetStagedScanLists(s.ScanLists);
      break;
    case 4:
      NumberOutOfUse(s.AddressBook);
      break;
    case 5:
      NumberOutOfUse(s.Contacts);
      break;
    case 6:
      NumberOutOfUse(s.PresetSms);
      break;
    case 7:
      NumberOutOfUse(s.FmChannels);
      break;
    case 8:
      NumberOutOfUse(s.GroupLists);
      break;
    case 9:
      NumberOutOfUse(s.FiveToneCodes);
      break;
    case 10:
      NumberOutOfUse(s.TwoToneCodes);
      break;
    case 11:
      for (model::DTMFCodeEntry& e : s.DtmfCodes) e.Length = 0;
      break;
    case 12:
      ResetAll(s.QuickCalls);
      break;
    case 13:
      NumberOutOfUse(s.StatusMessages);
      break;
    case 14:
      datafile::DefaultOneKeys(s.OneKeys);
      for (model::OneKeyEntry& e : s.OneKeys) e.Spare1 = e.Spare2 = -1;
      break;
    case 15:
      NumberOutOfUse(s.DmrIds);
      break;
    default:
      break;
  }
}

}  // namespace lists
