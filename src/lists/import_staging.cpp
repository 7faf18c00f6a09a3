#include "lists/import_staging.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "datafile/payload_read_helpers.h"
#include "datafile/payload_tables.h"
#include "lists/csv_kind_table.h"
#include "lists/csv_reader.h"
#include "model/record_text.h"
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

namespace {
uint64_t stagingClears = 0;

// By kind: the staging list is as the run's start left it, nothing stored
// into it since.
std::vector<uint8_t>& UntouchedKinds() {
  static std::vector<uint8_t> untouched;
  return untouched;
}

bool Untouched(int kind) {
  const std::vector<uint8_t>& untouched = UntouchedKinds();
  return kind >= 0 && static_cast<size_t>(kind) < untouched.size() &&
         untouched[static_cast<size_t>(kind)] != 0;
}
}  // namespace

void ClearStagingList(int kind) {
  ++stagingClears;
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (row && row->ops.ClearStagingList) row->ops.ClearStagingList(kind);
}

void ClearStagingListForFile(int kind) {
  if (!Untouched(kind)) return ClearStagingList(kind);
  // Cleared at the run's start and not stored into since: emptying it again
  // would give the same records.
  ++stagingClears;
}

void NoteStagingStore(int kind) {
  if (Untouched(kind)) UntouchedKinds()[static_cast<size_t>(kind)] = 0;
}

void EndStagingRun() { UntouchedKinds().clear(); }

uint64_t StagingClearCount() { return stagingClears; }

void ClearImportStaging() {
  ImportRun().ClearImportedKindFlags();
  for (int kind = 0; kind < CsvKinds().Count(); ++kind) ClearStagingList(kind);
  UntouchedKinds().assign(static_cast<size_t>(CsvKinds().Count()), 1);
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
      for (model::CBData& e : s.AddressBook) {
        model::SetBlankText(e.CallID);
        e.Num = 0;
        model::SetBlankText(e.CBName);
      }
      break;
    case 5:
      // Number n doubles as the radio ID; the friend marks stay.
      datafile::ResetContacts(s.Contacts);
      break;
    case 6:
      NumberOutOfUse(s.PresetSms);
      for (size_t i = 0; i < s.PresetSms.size(); ++i)
        s.PresetSms[i].SlotIndex = static_cast<int16_t>(i);
      break;
    case 7:
      NumberOutOfUse(s.FmChannels);
      for (model::FMData& f : s.FmChannels) f.Scan = 0;
      break;
    case 8:
      NumberOutOfUse(s.GroupLists);
      for (model::GCallData& g : s.GroupLists) {
        g.G_Count = 0;
        model::SetBlankText(g.G_Name);
        g.ContactID.fill(-1);
      }
      break;
    case 9:
      NumberOutOfUse(s.FiveToneCodes);
      for (model::Tone5Entry& e : s.FiveToneCodes) {
        e.CodeType = e.ToneSet = e.ToneCount = 0;
        e.ToneLong = 70;
        model::SetBlankText(e.Tones);
        model::SetBlankText(e.ToneShow);
      }
      break;
    case 10:
      NumberOutOfUse(s.TwoToneCodes);
      for (model::Tone2Entry& e : s.TwoToneCodes) {
        e.FirstTone = e.SecondTone = 0.0;
        model::SetBlankText(e.ToneShow);
      }
      break;
    case 11:
      for (model::DTMFCodeEntry& e : s.DtmfCodes) {
        model::SetBlankText(e.Code);
        e.Length = 0;
      }
      break;
    case 12:
      ResetAll(s.QuickCalls);
      break;
    case 13:
      for (size_t i = 0; i < s.StatusMessages.size(); ++i) {
        model::StatusMessageEntry& e = s.StatusMessages[i];
        e.Valid = 0;
        e.ID = static_cast<int16_t>(i + 1);
        model::SetBlankText(e.Content);
      }
      break;
    case 14:
      datafile::DefaultOneKeys(s.OneKeys);
      for (model::OneKeyEntry& e : s.OneKeys) e.Spare1 = e.Spare2 = -1;
      break;
    case 15:
      datafile::ResetContacts(s.DmrIds);
      break;
    default:
      break;
  }
}

}  // namespace lists
