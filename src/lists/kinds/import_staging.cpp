/*
 * Keeps the one staging store of a list import and puts its rows back to empty records before a
 * file is read into them. A reset takes a row range, cuts it to its table and rewrites the records
 * in it; where a kind has reference texts beside its records, the reset clears the same rows of
 * those first. Row numbers are made from a record's position in its table, so resetting one row
 * gives it the same number as resetting the whole list.
 */
#include "lists/kinds/import_staging.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "datafile/payload_read_helpers.h"
#include "datafile/payload_tables.h"
#include "model/list_init.h"
#include "model/record_text.h"
#include "model/unique_names.h"

namespace lists {

namespace {

// The rows of a table, cut to the table.
template <typename Table>
auto Of(Table& table, StagedRows rows) {
  // Cutting the start first keeps the subtraction from wrapping, and comparing counts avoids
  // adding first to a count of SIZE_MAX. On the 100 five-tone codes, first 98 and count 5 give
  // rows 98 and 99; first 200 gives an empty span.
  std::span<typename Table::value_type> all(table);
  const size_t from = std::min(rows.first, all.size());
  return all.subspan(from, std::min(rows.count, all.size() - from));
}
// Hands on the index within the table, not within the range, because callers make record numbers
// from it: the range {4, 1} calls each once with i = 4, which becomes number 5.
template <typename Table, typename Each>
void ForEach(Table& table, StagedRows rows, Each each) {
  const size_t size = std::size(table);
  const size_t from = std::min(rows.first, size);
  const size_t end = from + std::min(rows.count, size - from);
  for (size_t i = from; i < end; ++i) each(table[i], i);
}

// Number n and out of use, for every record that has them.
template <typename Table>
void NumberOutOfUse(Table& table, StagedRows rows) {
  ForEach(table, rows, [](auto& record, size_t i) {
    record.ID = static_cast<decltype(record.ID)>(i + 1);
    record.Valid = 0;
  });
}

// Suits entry types whose default state already means empty, such as ChannelRef with its -1
// values. Records that need a number or blank text take ForEach instead.
template <typename Table>
void ResetAll(Table& table, StagedRows rows) {
  for (auto& entry : Of(table, rows)) entry = {};
}

// Free channels made from the channel template, with no pending contact.
void MakeFreeChannels(std::span<model::CHData> all, StagedRows rows) {
  // The default StagedRows (first 0, count SIZE_MAX) takes this branch; a single row takes the
  // other and passes its own 1-based number.
  if (rows.first == 0 && rows.count >= all.size()) {
    model::NewChannelsFromTemplate(all);
  } else {
    ForEach(all, rows, [](model::CHData& ch, size_t i) {
      ch = model::NewChannelFromTemplate(static_cast<int16_t>(i + 1));
    });
  }
  // Runs after both branches, since the assignment above replaces the whole record and would undo
  // it.
  for (model::CHData& ch : Of(all, rows)) ch.PendingContact = ch.Spare2 = -1;
}

// Number n doubles as the radio ID; the friend mark stays.
void ResetStagedContact(model::ContactData& c, size_t i) {
  datafile::ResetContact(c, static_cast<int>(i));
}

// Free zones without members, channel A the first channel and B the second.
void ResetStagedZone(model::ZoneData& zone, size_t i) {
  zone = {};
  zone.ID = static_cast<int16_t>(i + 1);
  // Channel indexes count from 0, so a zeroed slot would name the first channel; -1 names none.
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

// GroupMemberRefs gives MemberId no initial value, so assigning {} would leave 0 instead of the -1
// that stands for none. ResetAll therefore doesn't fit here.
void ClearGroupMembers(GroupMemberRefs& refs) {
  for (QByteArray& name : refs.MemberName) name.clear();
  refs.MemberId.fill(-1);
}

}  // namespace

// A new store is value-initialised, not reset: group MemberId values are 0 until
// ClearGroupListRefs has run.
ImportStaging& Staging() {
  static const std::unique_ptr<ImportStaging> staging = std::make_unique<ImportStaging>();
  return *staging;
}

void ClearChannelRefs(StagedRows rows) { ResetAll(Staging().ChannelRefs, rows); }
void ClearZoneRefs(StagedRows rows) { ResetAll(Staging().ZoneRefs, rows); }
void ClearScanListRefs(StagedRows rows) { ResetAll(Staging().ScanRefs, rows); }
void ClearOneKeyRefs(StagedRows rows) { ResetAll(Staging().OneKeyRefs, rows); }
void ClearGroupListRefs(StagedRows rows) {
  for (GroupMemberRefs& refs : Of(Staging().GroupRefs, rows)) ClearGroupMembers(refs);
}

void ResetStagedChannels(StagedRows rows) {
  ClearChannelRefs(rows);
  MakeFreeChannels(Staging().Channels, rows);
}

void ResetStagedRadioIds(StagedRows rows) { NumberOutOfUse(Staging().RadioIds, rows); }

void ResetStagedZones(StagedRows rows) {
  ClearZoneRefs(rows);
  ForEach(Staging().Zones, rows, ResetStagedZone);
}

void ResetStagedScanLists(StagedRows rows) {
  ClearScanListRefs(rows);
  ForEach(Staging().ScanLists, rows, ResetStagedScanList);
}

void ResetStagedAddressBook(StagedRows rows) {
  auto& book = Staging().AddressBook;
  NumberOutOfUse(book, rows);
  for (model::CBData& e : Of(book, rows)) {
    model::SetBlankText(e.CallID);
    e.Num = 0;
    model::SetBlankText(e.CBName);
  }
}

void ResetStagedContacts(StagedRows rows) { ForEach(Staging().Contacts, rows, ResetStagedContact); }

// ID counts from 1 and SlotIndex from 0: the fifth message gets ID 5 and slot 4.
void ResetStagedPresetMessages(StagedRows rows) {
  auto& messages = Staging().PresetSms;
  NumberOutOfUse(messages, rows);
  ForEach(messages, rows,
          [](model::PreSMSData& m, size_t i) { m.SlotIndex = static_cast<int16_t>(i); });
}

void ResetStagedFmChannels(StagedRows rows) {
  auto& channels = Staging().FmChannels;
  NumberOutOfUse(channels, rows);
  for (model::FMData& f : Of(channels, rows)) f.Scan = 0;
}

void ResetStagedGroupLists(StagedRows rows) {
  ClearGroupListRefs(rows);
  auto& lists = Staging().GroupLists;
  NumberOutOfUse(lists, rows);
  for (model::GCallData& g : Of(lists, rows)) {
    g.G_Count = 0;
    model::SetBlankText(g.G_Name);
    g.ContactID.fill(-1);
  }
}

void ResetStagedFiveToneCodes(StagedRows rows) {
  auto& codes = Staging().FiveToneCodes;
  NumberOutOfUse(codes, rows);
  for (model::Tone5Entry& e : Of(codes, rows)) {
    e.CodeType = e.ToneSet = e.ToneCount = 0;
    // Starts at 70, unlike the counters zeroed above.
    e.ToneLong = 70;
    model::SetBlankText(e.Tones);
    model::SetBlankText(e.ToneShow);
  }
}

void ResetStagedTwoToneCodes(StagedRows rows) {
  auto& codes = Staging().TwoToneCodes;
  NumberOutOfUse(codes, rows);
  for (model::Tone2Entry& e : Of(codes, rows)) {
    e.FirstTone = e.SecondTone = 0.0;
    model::SetBlankText(e.ToneShow);
  }
}

// These entries get no number or Valid mark; a length of 0 marks an empty code.
void ResetStagedDtmfCodes(StagedRows rows) {
  for (model::DTMFCodeEntry& e : Of(Staging().DtmfCodes, rows)) {
    model::SetBlankText(e.Code);
    e.Length = 0;
  }
}

void ResetStagedQuickCalls(StagedRows rows) { ResetAll(Staging().QuickCalls, rows); }

void ResetStagedStatusMessages(StagedRows rows) {
  ForEach(Staging().StatusMessages, rows, [](model::StatusMessageEntry& e, size_t i) {
    e.Valid = 0;
    e.ID = static_cast<int16_t>(i + 1);
    model::SetBlankText(e.Content);
  });
}

void ResetStagedOneKeys(StagedRows rows) {
  ClearOneKeyRefs(rows);
  ForEach(Staging().OneKeys, rows, [](model::OneKeyEntry& e, size_t i) {
    // The default replaces the whole record, so the two spares must be set after it.
    e = datafile::DefaultOneKey(static_cast<int>(i));
    e.Spare1 = e.Spare2 = -1;
  });
}

// Shares the contacts' reset but works on its own table, so its numbering starts again at the
// first row.
void ResetStagedDmrIds(StagedRows rows) { ForEach(Staging().DmrIds, rows, ResetStagedContact); }

}  // namespace lists
