#include "lists/kinds/import_staging.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "datafile/payload_read_helpers.h"
#include "datafile/payload_tables.h"
#include "lists/files/kind_row.h"
#include "model/list_init.h"
#include "model/record_text.h"
#include "model/unique_names.h"

namespace lists {

namespace {

// The rows [first, first + count) of a table, cut to the table.
struct RowSpan {
  size_t first;
  size_t count;
  template <typename Table>
  auto Of(Table& table) const {
    std::span<typename Table::value_type> all(table);
    const size_t from = std::min(first, all.size());
    return all.subspan(from, std::min(count, all.size() - from));
  }
  template <typename Table, typename Each>
  void ForEach(Table& table, Each each) const {
    const size_t size = std::size(table);
    const size_t from = std::min(first, size);
    const size_t end = from + std::min(count, size - from);
    for (size_t i = from; i < end; ++i) each(table[i], i);
  }
};

// Number n and out of use, for every record that has them.
template <typename Table>
void NumberOutOfUse(Table& table, RowSpan rows) {
  rows.ForEach(table, [](auto& record, size_t i) {
    record.ID = static_cast<decltype(record.ID)>(i + 1);
    record.Valid = 0;
  });
}

template <typename Table>
void ResetAll(Table& table, RowSpan rows) {
  for (auto& entry : rows.Of(table)) entry = {};
}

// Free channels made from the channel template, with no pending contact.
void ResetStagedChannels(std::span<model::CHData> all, RowSpan rows) {
  if (rows.first == 0 && rows.count >= all.size()) {
    model::NewChannelsFromTemplate(all);
  } else {
    rows.ForEach(all, [](model::CHData& ch, size_t i) {
      ch = model::NewChannelFromTemplate(static_cast<int16_t>(i + 1));
    });
  }
  for (model::CHData& ch : rows.Of(all)) ch.PendingContact = ch.Spare2 = -1;
}

// Number n doubles as the radio ID; the friend mark stays.
void ResetStagedContact(model::ContactData& c, size_t i) {
  datafile::ResetContact(c, static_cast<int>(i));
}

// Free zones without members, channel A the first channel and B the second.
void ResetStagedZone(model::ZoneData& zone, size_t i) {
  zone = {};
  zone.ID = static_cast<int16_t>(i + 1);
  zone.CH_Index.fill(-1);
  zone.CurWorkCH_Sub = 1;
  std::memset(zone.ZoneName, ' ', sizeof zone.ZoneName);
}

// Free scan lists without members. The members' zones go back to zero and
// the scan settings to a new scan list's, so that a file without the settings
// columns reads the same whatever an earlier import of the run left here, and
// a time it does not give is one the scan-list editor offers.
void ResetStagedScanList(model::ScanData& scan, size_t i) {
  scan = {};
  scan.ID = static_cast<int16_t>(i + 1);
  model::ResetScanSettings(scan.ScanSet);
  scan.CH_Index.fill(-1);
  std::memset(scan.Name, ' ', sizeof scan.Name);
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

void ClearEditionAStaging(int kind) {
  ClearStagedReferences(kind);
  ResetStagedRecords(kind);
}

void ClearEditionAStagingRow(int kind, int32_t row) {
  if (row < 1) return;
  const auto index = static_cast<size_t>(row - 1);
  ClearStagedReferences(kind, index, 1);
  ResetStagedRecords(kind, index, 1);
}

void ClearStagedReferences(int kind) { ClearStagedReferences(kind, 0, SIZE_MAX); }

void ClearStagedReferences(int kind, size_t first, size_t count) {
  ImportStaging& s = Staging();
  const RowSpan rows{first, count};
  switch (kind) {
    case 0:
      ResetAll(s.ChannelRefs, rows);
      break;
    case 2:
      ResetAll(s.ZoneRefs, rows);
      break;
    case 3:
      ResetAll(s.ScanRefs, rows);
      break;
    case 8:
      for (GroupMemberRefs& refs : rows.Of(s.GroupRefs)) ClearGroupMembers(refs);
      break;
    case 14:
      ResetAll(s.OneKeyRefs, rows);
      break;
    default:
      break;
  }
}

void ResetStagedRecords(int kind) { ResetStagedRecords(kind, 0, SIZE_MAX); }

void ResetStagedRecords(int kind, size_t first, size_t count) {
  ImportStaging& s = Staging();
  const RowSpan rows{first, count};
  switch (kind) {
    case 0:
      ResetStagedChannels(s.Channels, rows);
      break;
    case 1:
      NumberOutOfUse(s.RadioIds, rows);
      break;
    case 2:
      rows.ForEach(s.Zones, ResetStagedZone);
      break;
    case 3:
      rows.ForEach(s.ScanLists, ResetStagedScanList);
      break;
    case 4:
      NumberOutOfUse(s.AddressBook, rows);
      for (model::CBData& e : rows.Of(s.AddressBook)) {
        model::SetBlankText(e.CallID);
        e.Num = 0;
        model::SetBlankText(e.CBName);
      }
      break;
    case 5:
      rows.ForEach(s.Contacts, ResetStagedContact);
      break;
    case 6:
      NumberOutOfUse(s.PresetSms, rows);
      rows.ForEach(s.PresetSms,
                   [](model::PreSMSData& m, size_t i) { m.SlotIndex = static_cast<int16_t>(i); });
      break;
    case 7:
      NumberOutOfUse(s.FmChannels, rows);
      for (model::FMData& f : rows.Of(s.FmChannels)) f.Scan = 0;
      break;
    case 8:
      NumberOutOfUse(s.GroupLists, rows);
      for (model::GCallData& g : rows.Of(s.GroupLists)) {
        g.G_Count = 0;
        model::SetBlankText(g.G_Name);
        g.ContactID.fill(-1);
      }
      break;
    case 9:
      NumberOutOfUse(s.FiveToneCodes, rows);
      for (model::Tone5Entry& e : rows.Of(s.FiveToneCodes)) {
        e.CodeType = e.ToneSet = e.ToneCount = 0;
        e.ToneLong = 70;
        model::SetBlankText(e.Tones);
        model::SetBlankText(e.ToneShow);
      }
      break;
    case 10:
      NumberOutOfUse(s.TwoToneCodes, rows);
      for (model::Tone2Entry& e : rows.Of(s.TwoToneCodes)) {
        e.FirstTone = e.SecondTone = 0.0;
        model::SetBlankText(e.ToneShow);
      }
      break;
    case 11:
      for (model::DTMFCodeEntry& e : rows.Of(s.DtmfCodes)) {
        model::SetBlankText(e.Code);
        e.Length = 0;
      }
      break;
    case 12:
      ResetAll(s.QuickCalls, rows);
      break;
    case 13:
      rows.ForEach(s.StatusMessages, [](model::StatusMessageEntry& e, size_t i) {
        e.Valid = 0;
        e.ID = static_cast<int16_t>(i + 1);
        model::SetBlankText(e.Content);
      });
      break;
    case 14:
      rows.ForEach(s.OneKeys, [](model::OneKeyEntry& e, size_t i) {
        e = datafile::DefaultOneKey(static_cast<int>(i));
        e.Spare1 = e.Spare2 = -1;
      });
      break;
    case 15:
      rows.ForEach(s.DmrIds, ResetStagedContact);
      break;
    default:
      break;
  }
}

}  // namespace lists
