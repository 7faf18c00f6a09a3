#include "datafile/legacy_fit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "datafile/friend_marks.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_tables.h"
#include "datafile/payload_writer.h"
#include "datafile/range_corrections.h"
#include "model/list_init.h"
#include "model/settings_defaults.h"

namespace datafile {

namespace {

RangeCorrections& Notes() { return Corrections(); }

// In-use words of 0 or 1, since a save keeps only whether a record is in use;
// and each record numbered by its row (from `first`), as every data file
// numbers it.
// An in-use word below 0 becomes 0, above 1 becomes 1.
void FitInUseWord(int16_t& valid, CorrectedPart part) {
  if (valid >= 0 && valid <= 1) return;
  valid = valid < 0 ? 0 : 1;
  Notes().Note(part, "Valid");
}

template <typename Table>
void FitInUseWordsAndNumbers(Table& table, CorrectedPart part, int first = 1) {
  for (size_t i = 0; i < table.size(); ++i) {
    auto& r = table[i];
    FitInUseWord(r.Valid, part);
    const auto number = static_cast<decltype(r.ID)>(static_cast<int>(i) + first);
    if (r.ID == number) continue;
    r.ID = number;
    if (r.Valid > 0) Notes().Note(part, "ID");
  }
}

// Each record in use: the run's fields brought into range from `defaults`;
// a record whose key cannot be held is not in use.
template <typename Table, typename Record>
void FitUsedRecords(Table& table, const Record& defaults, std::span<const PayloadField> run,
                    CorrectedPart part, const char* key) {
  for (auto& r : table)
    if (r.Valid > 0 && !FitPayloadRun(&r, &defaults, run, part, key)) r.Valid = 0;
}

// A member count within 0 and the list's capacity.
template <typename Count>
void FitCount(Count& count, int capacity, CorrectedPart part, const char* field) {
  if (count >= 0 && count <= capacity) return;
  count = static_cast<Count>(count < 0 ? 0 : capacity);
  Notes().Note(part, field);
}

// A member of the I2 form: one it cannot hold names no member (-1).
void FitMember(int16_t& member, CorrectedPart part, const char* field) {
  if (member >= -255) return;
  member = -1;
  Notes().Note(part, field);
}

void FitContacts(std::span<model::ContactData> table, CorrectedPart part, bool dmrIds) {
  model::ContactData defaults{};
  const std::span<const PayloadField> run = payload_runs::CountedContactEntry();
  for (model::ContactData& c : table) {
    if (c.Valid <= 0) continue;
    if (!FitPayloadRun(&c, &defaults, run, part, "Code") || c.Code > kMaxDmrId) {
      if (c.Code > kMaxDmrId) Notes().Note(part, "Code");
      c.Valid = 0;
      continue;
    }
    FitContactCallTypeAndRing(c, part);
    // A friend mark holds 0 or 1, and only a private call is a friend.
    if (dmrIds && (c.MyFriend > 1 || (c.MyFriend != 0 && c.Call_Type != 0))) {
      c.MyFriend = c.Call_Type == 0 ? 1 : 0;
      Notes().Note(part, "MyFriend");
    }
  }
}

void FitZones(model::DataSet& set) {
  model::ZoneData defaults{};
  model::ResetZoneRecord(defaults, 0);
  for (model::ZoneData& z : set.Zones) {
    if (z.Valid <= 0) continue;
    FitCount(z.CHs, model::kZoneMemberCount, kCorrectedZones, "CHs");
    for (int i = 0; i < z.CHs; ++i) FitMember(z.CH_Index[i], kCorrectedZones, "CH_Index");
    for (int16_t* channel : {&z.CurWorkCH, &z.CurWorkCH_Sub}) {
      if (*channel >= -255) continue;
      *channel = channel == &z.CurWorkCH ? defaults.CurWorkCH : defaults.CurWorkCH_Sub;
      Notes().Note(kCorrectedZones, channel == &z.CurWorkCH ? "CurWorkCH" : "CurWorkCH_Sub");
    }
  }
}

void FitScanLists(model::DataSet& set) {
  model::ScanData defaults{};
  model::ResetScanRecord(defaults, 0);
  for (model::ScanData& l : set.ScanLists) {
    if (l.Valid <= 0) continue;
    FitPayloadRun(&l, &defaults, payload_runs::ScanListHead(), kCorrectedScanLists);
    FitCount(l.CHs, model::kScanMemberCount, kCorrectedScanLists, "CHs");
    for (int i = 0; i < l.CHs; ++i) FitMember(l.CH_Index[i], kCorrectedScanLists, "CH_Index");
  }
}

void FitGroupLists(model::DataSet& set) {
  for (model::GCallData& g : set.GroupLists) {
    if (g.Valid <= 0) continue;
    FitCount(g.G_Count, model::kGroupMemberCount, kCorrectedGroupLists, "G_Count");
    // Members are contact positions of two bytes; any other names no contact.
    for (int i = 0; i < g.G_Count; ++i) {
      if (g.ContactID[i] < 0 || g.ContactID[i] <= 65535) continue;
      g.ContactID[i] = -1;
      Notes().Note(kCorrectedGroupLists, "ContactID");
    }
  }
}

void FitAutoRepOffsets(model::DataSet& set) {
  // An offset is a D(3,5) value of its own.
  constexpr PayloadField kOffset{
      PayloadField::Form::D, PayloadField::Member::F64, 3, 5, 0, sizeof(double), 0, 0,
      "AutoRepFreqs"};
  for (double& f : set.AutoRepFreqs) {
    if (f == 0) continue;
    if (PayloadFieldFits(&f, kOffset) && IsAutoRepFreqStored(f)) continue;
    f = 0;
    Notes().Note(kCorrectedAutoRepOffsets, "AutoRepFreqs");
  }
}

using model::MakeSettingsDefaults;
using model::SettingsDefaults;

void FitSettings(model::DataSet& set) {
  // The defaults are made only when a setting needs one.
  std::unique_ptr<SettingsDefaults> defaults;
  auto fit = [&defaults](void* record, auto member, std::span<const PayloadField> run,
                         CorrectedPart part) {
    for (const PayloadField& f : run) {
      if (PayloadFieldFits(record, f)) continue;
      if (!defaults) defaults = MakeSettingsDefaults();
      CopyPayloadMember(record, member(*defaults), f);
      Corrections().Note(part, f.name);
    }
  };
  model::FileHeader& h = set.Header;
  fit(
      &h.Option, [](SettingsDefaults& d) { return &d.header.Option; },
      payload_runs::OptionFirstBlock(), kCorrectedOptions);
  fit(
      &h.Alert, [](SettingsDefaults& d) { return &d.header.Alert; }, payload_runs::Alert(),
      kCorrectedAlarm);
  for (size_t i = 0; i < h.OneKey.OneKeys.size(); ++i)
    fit(
        &h.OneKey.OneKeys[i], [i](SettingsDefaults& d) { return &d.header.OneKey.OneKeys[i]; },
        payload_runs::OneKeyEntry(), kCorrectedOneTouch);
  for (model::QuickCallEntry& q : h.OneKey.Q_Call) {
    if (q.Kind <= 0 || (q.Call_ID >= -255)) continue;
    q.Call_ID = 0;
    Notes().Note(kCorrectedOneTouch, "Call_ID");
  }
  for (model::Tone2Entry& e : h.Tone2.Inf) {
    if (e.Valid <= 0) continue;
    model::Tone2Entry zero{};
    FitPayloadRun(&e, &zero, payload_runs::Tone2Entry(), kCorrectedTone2);
  }
  for (auto* group : {&set.ToneTip.S, &set.ToneTip.E, &set.ToneTip.O}) {
    for (size_t i = 0; i < group->size(); ++i) {
      const size_t g = group == &set.ToneTip.S ? 0 : group == &set.ToneTip.E ? 1 : 2;
      fit(
          &(*group)[i],
          [g, i](SettingsDefaults& d) {
            return &(g == 0 ? d.toneTip.S : g == 1 ? d.toneTip.E : d.toneTip.O)[i];
          },
          payload_runs::ToneTipEntry(), kCorrectedPromptTones);
    }
  }
  fit(
      &set.APRS, [](SettingsDefaults& d) { return &d.aprs; }, payload_runs::Aprs(), kCorrectedAprs);
  for (size_t i = 0; i < set.AutoRepFreq.size(); ++i) {
    double& f = set.AutoRepFreq[i];
    const double scaled = f * 100000;
    if (std::isfinite(scaled) && scaled >= 0 && scaled <= 2147483647.0) continue;
    if (!defaults) defaults = MakeSettingsDefaults();
    f = defaults->autoRepFreq[i];
    Notes().Note(kCorrectedAutoRepRange, "AutoRepFreq");
  }
}

// A data file lists at most kMaxFileFriends friends; marks beyond them go.
void FitFriendCount(model::DataSet& set) {
  int32_t friends = 0;
  for (model::ContactData& c : set.RX_Contacts) {
    if (!IsFriend(c)) continue;
    if (++friends <= kMaxFileFriends) continue;
    c.MyFriend = 0;
    Notes().Note(kCorrectedDmrIds, "MyFriend");
  }
}

}  // namespace

void FitLegacyData(model::DataSet& set) {
  FitInUseWordsAndNumbers(set.Channels, kCorrectedChannels);
  FitInUseWordsAndNumbers(set.RadioIds, kCorrectedRadioIds);
  FitInUseWordsAndNumbers(set.Zones, kCorrectedZones);
  FitInUseWordsAndNumbers(set.ScanLists, kCorrectedScanLists);
  FitInUseWordsAndNumbers(set.AddressBook, kCorrectedAddressBook);
  FitInUseWordsAndNumbers(set.Contacts, kCorrectedContacts);
  FitInUseWordsAndNumbers(set.RX_Contacts, kCorrectedDmrIds);
  FitInUseWordsAndNumbers(set.PresetSms(), kCorrectedPresetMessages);
  FitInUseWordsAndNumbers(set.FmChannels, kCorrectedFmChannels);
  FitInUseWordsAndNumbers(set.GroupLists, kCorrectedGroupLists);
  // The 2-tone decode entries count from 0.
  FitInUseWordsAndNumbers(set.Tone2Decode, kCorrectedTone2Decodes, 0);
  // Brenlow's counted file holds both own-ID lists whole; its data file keeps
  // only whether an entry is in use. The entries carry no number.
  for (model::DTMFOwnIdEntry& e : set.DTMFOwnIds) FitInUseWord(e.Valid, kCorrectedDtmfOwnIds);
  for (model::Tone5OwnIdEntry& e : set.Tone5OwnIds) FitInUseWord(e.Valid, kCorrectedTone5OwnIds);

  model::CHData channel{};
  model::ResetChannelRecord(channel, 0);
  FitUsedRecords(set.Channels, channel, payload_runs::ChannelEntry(), kCorrectedChannels, "RX_Fre");
  const model::PCData radioId{};
  FitUsedRecords(set.RadioIds, radioId, payload_runs::RadioIdEntry(), kCorrectedRadioIds, "Code");
  FitZones(set);
  FitScanLists(set);
  for (model::CBData& e : set.AddressBook)
    if (e.Valid > 0) FitCount(e.Num, 14, kCorrectedAddressBook, "Num");
  FitContacts(set.Contacts, kCorrectedContacts, false);
  FitContacts(set.RX_Contacts, kCorrectedDmrIds, true);
  const model::FMData fm{};
  FitUsedRecords(set.FmChannels, fm, payload_runs::FmEntry(), kCorrectedFmChannels, "RxFre");
  FitGroupLists(set);
  model::EMGCodeData emptyKey{};
  emptyKey.Code_N = emptyKey.Code_E = 0xFFFF;
  for (model::EMGCodeData& key : set.EncryptionKeys)
    FitPayloadRun(&key, &emptyKey, payload_runs::EncryptionKeyEntry(), kCorrectedEncryptionKeys);
  FitAutoRepOffsets(set);
  const model::Tone2DecodeData decode{};
  FitUsedRecords(set.Tone2Decode, decode, payload_runs::Tone2DecodeEntry(), kCorrectedTone2Decodes,
                 nullptr);
  FitSettings(set);
  FitFriendCount(set);
  // And what the radio image cannot take, so that the data can be written too.
  FitWriteImage(set);
}

}  // namespace datafile
