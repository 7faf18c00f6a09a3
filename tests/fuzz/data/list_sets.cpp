// The data the list-import harness starts its runs from besides new data:
// lists that name records, records out of place, kept references whose cells
// do not tell their records and kept references at their bounds.
#include "fuzz/data/list_sets.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "fuzz/lists/list_column_rules.h"
#include "lists/import/import_message.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "platform/codec.h"

namespace fuzz {

// Puts both power-on channels on zone 0's channels (its first and second,
// "VFO" where it has none), so that their places name records.
void PowerOnOnZoneChannels(model::DataSet& data) {
  data.PowerOn.StartZone1 = data.PowerOn.StartZone2 = 0;
  data.PowerOn.StartCurChan1 = 1;
  data.PowerOn.StartCurChan2 = 2;
}

// New data with lists that name its records, so that a file that changes
// those records changes lists the run keeps: a zone of channels 1 and 2, a
// scan list of channel 1 with channel 2 its priority channel, a receive
// group list of the first contact, which channel 1 and key 1 call too; the
// power-on channels on the zone's channels. The first contact's radio ID is
// not its record's number, so that a lookup by radio ID that takes the one
// for the other fails.
const model::DataSet& WithListsNamingRecords(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(base);
  model::DataSet& d = *data;
  model::ZoneData& zone = d.Zones[0];
  zone.Valid = 1;
  platform::SetFixedText(zone.ZoneName, u"Zone 1");
  zone.CHs = 2;
  zone.CH_Index[0] = 0;
  zone.CH_Index[1] = 1;
  zone.CurWorkCH = 0;
  zone.CurWorkCH_Sub = 1;
  model::ScanData& scan = d.ScanLists[0];
  scan.Valid = 1;
  platform::SetFixedText(scan.Name, u"Scan 1");
  model::ResetScanSettings(scan.ScanSet);
  scan.CHs = 1;
  scan.CH_Index[0] = 0;
  scan.Zone_Index[0] = 0;
  scan.ScanSet.Scn_PriorityCH1 = 1 + 2;
  model::GCallData& group = d.GroupLists[0];
  group.Valid = 1;
  platform::SetFixedText(group.G_Name, u"Group 1");
  group.G_Count = 1;
  group.ContactID[0] = 0;
  d.Contacts[0].Code = 3100001;
  d.Channels[0].GroupID = 1;
  model::OneKeyEntry& key = d.Header.OneKey.OneKeys[0];
  key.Kind = 0;
  key.CallAttr = 2;
  key.CallList = 1;
  PowerOnOnZoneChannels(d);
  return d;
}

// New data with lists that name its records (WithListsNamingRecords) and
// records whose references the import's upkeep must move with care: channel 2
// analogue, so that each alarm (the analogue one on channel 1, the digital one
// on channel 2) stores a channel its window does not list; channel 3, and
// channel 4 a second "Channel 1" of another frequency, which APRS report
// channel 1 names; zone 1 of channels 3, 1 and 2 with channel A 1 and B 2, so
// that its first member is not A; group contacts 2 and 3, 3 a second
// "Contact 1" of another radio ID.
const model::DataSet& WithRecordsOutOfPlace(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(WithListsNamingRecords(base));
  model::DataSet& d = *data;
  d.Channels[1].Type = 0;
  for (const int c : {2, 3}) {
    model::CHData& ch = d.Channels[static_cast<size_t>(c)];
    const int16_t id = ch.ID;
    ch = d.Channels[0];
    ch.ID = id;
    ch.RX_Fre += c;
    platform::SetFixedText(ch.Name, c == 2 ? u"Channel 3" : u"Channel 1");
  }
  d.Header.Alert.AnaChan = 0;
  d.Header.Alert.DigiChan = 1;
  d.APRS.DigiUpChan0 = 4;
  model::ZoneData& zone = d.Zones[0];
  zone.CHs = 3;
  zone.CH_Index[0] = 2;
  zone.CH_Index[1] = 0;
  zone.CH_Index[2] = 1;
  zone.CurWorkCH = 0;
  zone.CurWorkCH_Sub = 1;
  for (const int c : {1, 2}) {
    model::ContactData& contact = d.Contacts[static_cast<size_t>(c)];
    const int16_t id = contact.ID;
    contact = d.Contacts[0];
    contact.ID = id;
    contact.Code = 3100001 + c;
    platform::SetFixedText(contact.Name, c == 1 ? u"Contact 2" : u"Contact 1");
  }
  return d;
}

namespace {

// Copies record `from` of a table into record `to`, keeping the record's own
// number, under another name.
template <typename Table, size_t N>
void CopyRecord(Table& table, size_t from, size_t to, char (Table::value_type::*name)[N],
                QStringView newName) {
  const int16_t id = table[to].ID;
  table[to] = table[from];
  table[to].ID = id;
  platform::SetFixedText(table[to].*name, newName);
}

}  // namespace

// Records (0-based): contacts 1 "Off" and 2 "None" beside contact 0, radio ID
// 1 "None"; channel 2 "Astray 3" whose contact (6) and radio ID (5) are not
// in use and whose scan and group lists are those named "None"; channel 3
// "None", whose contact and radio ID are those named "None" and which names
// no scan or group list; channel 4 "Current channel"; zone 1 of channels 3,
// 2, 4 and 6 (not in use), channel A the one named "None", B the one not in
// use; scan list 1 "None" of channels 2 and 4, its priority channels the one
// named "Current channel" and the fixed choice of that name; group list 1
// "None"; keys 2 to 4 calling contact "Off", contact 7 (not in use) and no
// contact.
const model::DataSet& WithReferencesUntold(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(WithListsNamingRecords(base));
  model::DataSet& d = *data;
  CopyRecord(d.Contacts, 0, 1, &model::ContactData::Name, u"Off");
  CopyRecord(d.Contacts, 0, 2, &model::ContactData::Name, u"None");
  d.Contacts[1].Code = 3100011;
  d.Contacts[2].Code = 3100012;
  // Edition A's new data hold no radio ID in use.
  if (d.RadioIds[0].Valid <= 0) {
    d.RadioIds[0].Valid = 1;
    d.RadioIds[0].Code = 3100100;
    platform::SetFixedText(d.RadioIds[0].Name, u"Radio 1");
  }
  CopyRecord(d.RadioIds, 0, 1, &model::PCData::Name, u"None");
  d.RadioIds[1].Code = d.RadioIds[0].Code + 1;
  // Channels 2 to 4: name, contact, radio ID, scan list (255 none) and
  // group list (1 up, 0 none).
  struct ChannelRefs {
    const char16_t* name;
    int32_t contact;
    int16_t radioId, scanList, groupList;
  };
  const ChannelRefs refs[] = {
      {u"Astray 3", 6, 5, 1, 2}, {u"None", 2, 1, 255, 0}, {u"Current channel", 1, 0, 0, 1}};
  for (size_t c = 2; c <= 4; ++c) {
    const ChannelRefs& r = refs[c - 2];
    CopyRecord(d.Channels, 0, c, &model::CHData::Name, r.name);
    model::CHData& ch = d.Channels[c];
    ch.RX_Fre += static_cast<double>(c);
    ch.Call_ID = r.contact;
    ch.Own_ID = r.radioId;
    ch.ScanList = r.scanList;
    ch.GroupID = r.groupList;
  }

  CopyRecord(d.Zones, 0, 1, &model::ZoneData::ZoneName, u"Zone 2");
  model::ZoneData& zone = d.Zones[1];
  zone.CHs = 4;
  zone.CH_Index[0] = 3;
  zone.CH_Index[1] = 2;
  zone.CH_Index[2] = 4;
  zone.CH_Index[3] = 6;
  zone.CurWorkCH = 3;
  zone.CurWorkCH_Sub = 6;

  CopyRecord(d.ScanLists, 0, 1, &model::ScanData::Name, u"None");
  model::ScanData& scan = d.ScanLists[1];
  scan.CHs = 2;
  scan.CH_Index[0] = 2;
  scan.Zone_Index[0] = 1;
  scan.CH_Index[1] = 4;
  scan.Zone_Index[1] = 1;
  scan.ScanSet.Scn_PriorityCH1 = 4 + 2;
  scan.ScanSet.Scn_PriorityCH2 = 1;

  CopyRecord(d.GroupLists, 0, 1, &model::GCallData::G_Name, u"None");

  auto& keys = d.Header.OneKey.OneKeys;
  for (const auto& [key, target] : {std::pair{1, 1 + 1}, {2, 7 + 1}, {3, 0}}) {
    keys[static_cast<size_t>(key)] = keys[0];
    keys[static_cast<size_t>(key)].CallList = target;
  }
  return d;
}

// Records (0-based): channel 3999 (the last memory channel) and contact
// 9999 (the last contact) in use; channels 4 to 7 "Bound 5" to "Bound 8",
// whose contacts are the first, the last, and two not in use (20 and the one
// before the last), and whose radio IDs are the first, the last (249, in
// use), and two not in use likewise; zone 1 of the last channel and channel 8 (not in
// use), A the last, B the one not in use; scan list 1 with both priorities,
// its priority channels the fixed word and the last channel; scan list 2
// with priority channel 1 channel 9 (not in use); group list 1 of the last
// contact and contact 20 (not in use); keys 5 to 8 calling quick calls 1, 4,
// 5 and 0, the quick calls each calling DTMF code 1; zone 3 and scan list
// 4 of 50 channels (the scan list full), group list 3 full of 64 contacts,
// each with the last record at its last place, and the last key calling the
// last contact.
const model::DataSet& WithReferencesAtTheirBounds(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(WithListsNamingRecords(base));
  model::DataSet& d = *data;
  const size_t lastChannel = model::kMemoryChannelCount - 1;
  const size_t lastContact = d.Contacts.size() - 1;
  const size_t lastRadioId = d.RadioIds.size() - 1;
  CopyRecord(d.Channels, 0, lastChannel, &model::CHData::Name, u"Channel last");
  d.Channels[lastChannel].RX_Fre += 1;
  CopyRecord(d.Contacts, 0, lastContact, &model::ContactData::Name, u"Contact last");
  d.Contacts[lastContact].Code = 3100099;
  if (d.RadioIds[0].Valid <= 0) {
    d.RadioIds[0].Valid = 1;
    d.RadioIds[0].Code = 3100100;
    platform::SetFixedText(d.RadioIds[0].Name, u"Radio 1");
  }
  CopyRecord(d.RadioIds, 0, lastRadioId, &model::PCData::Name, u"Radio last");
  d.RadioIds[lastRadioId].Code = 3100199;
  // A reference beyond its list is no value the data hold (an open brings it
  // into range): the one before the last record, not in use, stands beside
  // the last.
  const int32_t contacts[] = {0, static_cast<int32_t>(lastContact), 20,
                              static_cast<int32_t>(lastContact - 1)};
  const int16_t radioIds[] = {0, static_cast<int16_t>(lastRadioId), 20,
                              static_cast<int16_t>(lastRadioId - 1)};
  const char16_t* names[] = {u"Bound 5", u"Bound 6", u"Bound 7", u"Bound 8"};
  for (size_t i = 0; i < 4; ++i) {
    CopyRecord(d.Channels, 0, 4 + i, &model::CHData::Name, names[i]);
    model::CHData& ch = d.Channels[4 + i];
    ch.RX_Fre += 0.0125 * static_cast<double>(i + 1);
    ch.Call_ID = contacts[i];
    ch.Own_ID = radioIds[i];
  }
  CopyRecord(d.Zones, 0, 1, &model::ZoneData::ZoneName, u"Zone bounds");
  model::ZoneData& zone = d.Zones[1];
  zone.CHs = 2;
  zone.CH_Index[0] = static_cast<int16_t>(lastChannel);
  zone.CH_Index[1] = 8;
  zone.CurWorkCH = static_cast<int16_t>(lastChannel);
  zone.CurWorkCH_Sub = 8;
  for (const size_t l : {size_t{1}, size_t{2}}) {
    CopyRecord(d.ScanLists, 0, l, &model::ScanData::Name, l == 1 ? u"Scan bounds" : u"Scan unused");
    model::ScanSetData& set = d.ScanLists[l].ScanSet;
    set.Scn_PriorityCh = l == 1 ? 3 : 1;
    set.Scn_PriorityCH1 = l == 1 ? 1 : 9 + 2;
    set.Scn_PriorityCH2 = l == 1 ? static_cast<int16_t>(lastChannel + 2) : 0;
  }
  CopyRecord(d.GroupLists, 0, 1, &model::GCallData::G_Name, u"Group bounds");
  d.GroupLists[1].G_Count = 2;
  d.GroupLists[1].ContactID[0] = static_cast<int32_t>(lastContact);
  d.GroupLists[1].ContactID[1] = 20;
  d.Header.DTMF.EncInfo[0] = {};
  std::memcpy(d.Header.DTMF.EncInfo[0].Code, "123", 3);
  d.Header.DTMF.EncInfo[0].Length = 3;
  for (auto& call : d.Header.OneKey.Q_Call) {
    call.Kind = 1;
    call.Call_ID = 1;
  }
  auto& keys = d.Header.OneKey.OneKeys;
  const int32_t quickCalls[] = {1, 4, 5, 0};
  for (size_t k = 0; k < 4; ++k) {
    keys[4 + k] = keys[0];
    keys[4 + k].CallAttr = 1;
    keys[4 + k].CallList = quickCalls[k];
  }
  // Kept references at the last place of their lists: zone 3 and scan list
  // 4 of 50 channels (100 to 148 "Member 1" to "Member 49", then the last
  // channel), the scan list full; group list 3 full of 64 group contacts
  // (200 to 262, then the last contact); the last key calling the last
  // contact.
  constexpr size_t kScanMembers = 50, kGroupMembers = 64;
  model::ZoneData& full = d.Zones[2];
  CopyRecord(d.Zones, 0, 2, &model::ZoneData::ZoneName, u"Zone of 50");
  model::ScanData& scan = d.ScanLists[3];
  CopyRecord(d.ScanLists, 0, 3, &model::ScanData::Name, u"Scan full");
  scan.ScanSet.Scn_PriorityCh = 0;
  scan.ScanSet.Scn_PriorityCH1 = 0;
  scan.ScanSet.Scn_PriorityCH2 = 0;
  full.CHs = scan.CHs = static_cast<int16_t>(kScanMembers);
  for (size_t m = 0; m < kScanMembers; ++m) {
    size_t channel = lastChannel;
    if (m + 1 < kScanMembers) {
      channel = 100 + m;
      CopyRecord(d.Channels, 0, channel, &model::CHData::Name,
                 QStringLiteral("Member %1").arg(m + 1));
      d.Channels[channel].RX_Fre += 0.025 * static_cast<double>(m + 1);
    }
    full.CH_Index[m] = scan.CH_Index[m] = static_cast<int16_t>(channel);
    scan.Zone_Index[m] = 2;
  }
  full.CurWorkCH = full.CH_Index[0];
  full.CurWorkCH_Sub = full.CH_Index[1];
  model::GCallData& group = d.GroupLists[2];
  CopyRecord(d.GroupLists, 0, 2, &model::GCallData::G_Name, u"Group full");
  group.G_Count = static_cast<int16_t>(kGroupMembers);
  for (size_t m = 0; m < kGroupMembers; ++m) {
    size_t contact = lastContact;
    if (m + 1 < kGroupMembers) {
      contact = 200 + m;
      CopyRecord(d.Contacts, 0, contact, &model::ContactData::Name,
                 QStringLiteral("Member %1").arg(m + 1));
      d.Contacts[contact].Code = 3100200 + static_cast<int32_t>(m);
    }
    group.ContactID[m] = static_cast<int32_t>(contact);
  }
  // Zone 4 full: 250 channels (300 to 548 "Zone member 1" to "Zone member
  // 249", then the last channel).
  constexpr size_t kZoneMembers = 250;
  model::ZoneData& fullZone = d.Zones[3];
  CopyRecord(d.Zones, 0, 3, &model::ZoneData::ZoneName, u"Zone full");
  fullZone.CHs = static_cast<int16_t>(kZoneMembers);
  for (size_t m = 0; m < kZoneMembers; ++m) {
    size_t channel = lastChannel;
    if (m + 1 < kZoneMembers) {
      channel = 300 + m;
      CopyRecord(d.Channels, 0, channel, &model::CHData::Name,
                 QStringLiteral("Zone member %1").arg(m + 1));
      d.Channels[channel].RX_Fre += 0.0125 * static_cast<double>(m + 1);
    }
    fullZone.CH_Index[m] = static_cast<int16_t>(channel);
  }
  fullZone.CurWorkCH = fullZone.CH_Index[0];
  fullZone.CurWorkCH_Sub = fullZone.CH_Index[1];
  keys.back() = keys[0];
  keys.back().CallAttr = 2;
  keys.back().CallList = static_cast<int32_t>(lastContact + 1);
  return d;
}

}  // namespace fuzz
