/*
 * Repairs the references between records after a record was freed, filled, changed or swapped in
 * place. The fix-ups work on the shared data set returned by Working() and are built from two
 * kinds of step: checks that map a stored reference to itself or to a fallback, and removals that
 * shorten a member list and free it once it is empty. A freed list can leave channels naming it,
 * so fix-ups that remove scan-list or group-list members go on to check the channels. The changed
 * record must be stored first, because the fix-ups read its new state and compare it with the old
 * values passed in.
 */
#include "model/integrity.h"

#include <algorithm>
#include <array>

#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/list_kind.h"
#include "model/seams.h"
#include "model/signal_code_refs.h"
#include "model/value_format.h"
#include "platform/codec.h"

namespace model {

namespace {

// The members a count says a record holds, within the member array.
int MemberCount(int16_t count, int size) { return std::clamp<int>(count, 0, size); }

// Lowest index whose entry passes the test, or -1. Callers keep count within the table's size.
template <typename Table, typename Used>
int32_t FirstWhere(const Table& table, size_t count, Used&& used) {
  for (size_t i = 0; i < count; ++i)
    if (used(table[i])) return static_cast<int32_t>(i);
  return -1;
}

// Keep-or-first over the first `count` entries of a table.
template <typename Table, typename Used>
int16_t KeepOrFirst(const Table& table, size_t count, int16_t ref, Used&& used) {
  // The sign is tested before the cast, since a negative ref would turn into a huge size_t. The
  // range tests also come before the subscript.
  if (ref >= 0 && static_cast<size_t>(ref) < count && used(table[ref])) return ref;
  const int32_t first = FirstWhere(table, count, used);
  // With no entry in use the result is 0, so a caller cannot take 0 as proof that entry 0 is in
  // use.
  return first >= 0 ? static_cast<int16_t>(first) : int16_t{0};
}

bool IsUsed(const auto& record) { return record.Valid > 0; }

// Moves the entries after `position` down one place; the last keeps its value.
template <typename Array>
void CloseUp(Array& entries, int position) {
  // Copying forwards is correct here because the target starts before the source. Position 0 of
  // {5, 7, 9} gives {7, 9, 9}; the caller lowers the count so that the repeated last value is no
  // longer a member.
  std::copy(entries.begin() + position + 1, entries.end(), entries.begin() + position);
}

// Position of the first of the `count` members equal to the value, -1 when none.
template <typename Array, typename Value>
int FindMember(const Array& members, int16_t count, Value value) {
  const auto end = members.begin() + MemberCount(count, static_cast<int>(members.size()));
  const auto found = std::find(members.begin(), end, value);
  return found != end ? static_cast<int>(found - members.begin()) : -1;
}

// For every channel, the lowest zone in use that holds it, -1 when none or
// when the channel is not in use: FindZoneOfChannel for all channels at once.
std::array<int16_t, kChannelCount> ChannelZones(const DataSet& data) {
  // One pass over the zones replaces a search of all zones for each channel.
  std::array<int16_t, kChannelCount> zoneOf;
  zoneOf.fill(-1);
  for (int16_t z = 0; z < kZoneCount; ++z) {
    const ZoneData& zone = data.Zones[z];
    if (!IsUsed(zone)) continue;
    const int count = MemberCount(zone.CHs, kZoneMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t c = zone.CH_Index[m];
      // Zones are visited in rising order and a channel already assigned is skipped, so the lowest
      // zone wins. The range test keeps a stray member value from writing outside the array.
      if (c >= 0 && c < kChannelCount && zoneOf[c] < 0) zoneOf[c] = z;
    }
  }
  // Done last, because a zone may still list a channel that has been freed. Such a channel must
  // count as being in no zone.
  for (int c = 0; c < kChannelCount; ++c)
    if (!IsUsed(data.Channels[c])) zoneOf[c] = -1;
  return zoneOf;
}

// An index outside the channel table counts as being in no zone, which makes UpdateZoneRefs drop
// that member.
int16_t ZoneOf(const std::array<int16_t, kChannelCount>& zoneOf, int16_t channel) {
  return channel >= 0 && channel < kChannelCount ? zoneOf[channel] : int16_t{-1};
}

// Contacts i and j of Contacts traded their contents: every reference to a
// contact by index follows it, as when a contact moves (RepointContact): the
// channels' contacts, the members of the receive group lists and the one-touch
// targets, so that none of them silently names the other contact.
void SwapContactRefs(int32_t i, int32_t j) {
  DataSet& data = Working();
  for (CHData& ch : data.Channels)
    if (IsUsed(ch)) ch.Call_ID = SwapIndexRef(ch.Call_ID, i, j);
  for (GCallData& group : data.GroupLists) {
    if (!IsUsed(group)) continue;
    const int count = MemberCount(group.G_Count, kGroupMemberCount);
    for (int m = 0; m < count; ++m) group.ContactID[m] = SwapIndexRef(group.ContactID[m], i, j);
  }
  // A one-touch call target holds the contact's index + 1 (0 none).
  for (OneKeyEntry& key : data.Header.OneKey.OneKeys)
    if (key.CallAttr == 2 && key.CallList >= 1)
      key.CallList = SwapIndexRef(key.CallList - 1, i, j) + 1;
}

// The number is 1-based, so 1 tests entry 0. The range is checked before the subscript.
bool TwoToneDecodeUsed(int16_t number) {
  const auto& decode = Working().Tone2Decode;
  return number >= 1 && number <= static_cast<int>(decode.size()) && IsUsed(decode[number - 1]);
}

int UsedScanListCount() {
  const auto& lists = Working().ScanLists;
  return static_cast<int>(
      std::count_if(lists.begin(), lists.end(), [](const ScanData& s) { return IsUsed(s); }));
}

// Runs a change that may remove scan-list members. A scan list left without
// members is no longer in use; channels must not keep naming it, or a scan
// list made later in its place would take them over.
template <class Change>
void KeepingChannelScanRefs(Change&& change) {
  // Only the number of lists in use is compared. That is enough because the change may free lists
  // but must not fill any: one freed and one filled would leave the count equal and skip the
  // repair.
  const int usedBefore = UsedScanListCount();
  change();
  if (UsedScanListCount() != usedBefore) UpdateChannelScanRefs();
}

}  // namespace

// A position of -1, which FindMember returns for no match, is ignored, so callers pass its result
// on unchecked.
void RemoveZoneMember(ZoneData& zone, int position) {
  if (!IsUsed(zone) || position < 0 || position >= kZoneMemberCount) return;
  CloseUp(zone.CH_Index, position);
  --zone.CHs;
  if (zone.CHs < 1) zone.Valid = 0;
}

// CH_Index and Zone_Index are parallel arrays: entry m of both describes member m. They must be
// closed up together, or the later members would be paired with the wrong zones.
void RemoveScanMember(ScanData& scan, int position) {
  if (!IsUsed(scan) || position < 0 || position >= kScanMemberCount) return;
  CloseUp(scan.CH_Index, position);
  CloseUp(scan.Zone_Index, position);
  --scan.CHs;
  if (scan.CHs < 1) scan.Valid = 0;
}

void RemoveGroupListMember(int32_t contact, GCallData& group) {
  if (!IsUsed(group)) return;
  const int position = FindMember(group.ContactID, group.G_Count, contact);
  if (position >= 0) {
    CloseUp(group.ContactID, position);
    --group.G_Count;
  }
  if (group.G_Count < 1) group.Valid = 0;
}

void RemoveContactFromGroupLists(int32_t contact) {
  for (GCallData& group : Working().GroupLists) RemoveGroupListMember(contact, group);
}

// A priority value of 2 or more is a channel index + 2, so 12 names channel 10; 0 and 1 name no
// member and stay in a list in use. Run this after members have been removed, since it looks the
// channel up among those left.
void PruneScanPriority() {
  for (ScanData& scan : Working().ScanLists) {
    ScanSetData& set = scan.ScanSet;
    if (!IsUsed(scan)) {
      set.Scn_PriorityCH1 = 0;
      set.Scn_PriorityCH2 = 0;
      continue;
    }
    for (int16_t* priority : {&set.Scn_PriorityCH1, &set.Scn_PriorityCH2}) {
      if (*priority >= 2 && FindMember(scan.CH_Index, scan.CHs, *priority - 2) < 0) *priority = 0;
    }
  }
}

// The search stops at the memory channels, so a VFO record is never chosen.
int16_t PickAlarmChannel(int16_t ref, int bit) {
  const auto& channels = Working().Channels;
  return KeepOrFirst(channels, kMemoryChannelCount, ref,
                     [bit](const CHData& ch) { return IsUsed(ch) && (ch.Type & 1) == bit; });
}

// A stored 255 comes back as 255 in either case, so "none" is stable under repeated checks.
int16_t CheckScanListRef(int16_t ref) {
  const auto& lists = Working().ScanLists;
  return ref >= 0 && ref < kScanListCount && IsUsed(lists[ref]) ? ref : int16_t{255};
}

// Refs are 1-based because 0 means none: ref 3 is tested against lists[2].
int16_t CheckGroupListRef(int16_t ref) {
  const auto& lists = Working().GroupLists;
  return ref >= 1 && ref <= kGroupListCount && IsUsed(lists[ref - 1]) ? ref : int16_t{0};
}

int16_t Check2ToneRef(int16_t ref) {
  const auto& codes = Working().Header.Tone2.Inf;
  return KeepOrFirst(codes, codes.size(), ref, [](const Tone2Entry& e) { return IsUsed(e); });
}

int16_t Check5ToneRef(int16_t ref) {
  const auto& codes = Working().Header.Tone5.Info;
  return KeepOrFirst(codes, codes.size(), ref, [](const Tone5Entry& e) { return IsUsed(e); });
}

int16_t CheckDTMFRef(int16_t ref) {
  const auto& codes = Working().Header.DTMF.EncInfo;
  return KeepOrFirst(codes, codes.size(), ref, [](const DTMFCodeEntry& e) { return e.Length > 0; });
}

int16_t CheckWorkZoneRef(int16_t ref) {
  return KeepOrFirst(Working().Zones, kZoneCount, ref, [](const ZoneData& z) { return IsUsed(z); });
}

int16_t CheckWorkFmRef(int16_t ref) {
  return KeepOrFirst(Working().FmChannels, kFmMemoryCount, ref,
                     [](const FMData& f) { return IsUsed(f); });
}

// The -1 of an empty search becomes 0, the number for none, by the same + 1 that turns index 4
// into number 5.
int16_t First2ToneDecode() {
  const auto& decode = Working().Tone2Decode;
  const int32_t first =
      FirstWhere(decode, decode.size(), [](const Tone2DecodeData& d) { return IsUsed(d); });
  return static_cast<int16_t>(first + 1);
}

int16_t Check2ToneDecodeRef(int16_t number) {
  // A number beyond the 16 entries names no entry and is moved as well.
  return number > 0 && !TwoToneDecodeUsed(number) ? First2ToneDecode() : number;
}

int32_t CountUsedContacts() {
  const auto& contacts = Working().Contacts;
  return static_cast<int32_t>(std::count_if(contacts.begin(), contacts.end(),
                                            [](const ContactData& c) { return IsUsed(c); }));
}

int32_t FirstUsedContact() {
  const auto& contacts = Working().Contacts;
  return FirstWhere(contacts, contacts.size(), [](const ContactData& c) { return IsUsed(c); });
}

int32_t CountUsedRadioIds() {
  const auto& ids = Working().RadioIds;
  return static_cast<int32_t>(
      std::count_if(ids.begin(), ids.end(), [](const PCData& r) { return IsUsed(r); }));
}

int32_t FirstUsedRadioId() {
  const auto& ids = Working().RadioIds;
  return FirstWhere(ids, ids.size(), [](const PCData& r) { return IsUsed(r); });
}

// Applying the swap twice restores the old value, so each reference must pass through it exactly
// once per trade.
int32_t SwapIndexRef(int32_t ref, int32_t i, int32_t j) {
  if (ref == i) return j;
  if (ref == j) return i;
  return ref;
}

int16_t OneKeyCallType(int16_t callType) {
  if (callType == 1) return 0;
  if (callType == 2) return 2;
  return 1;
}

// The alarm channels are picked before the early return because a stored channel can change its
// Type while Valid stays the same. The rest matters only when Valid has changed. Members are
// removed first and the scan priorities checked afterwards, so that a priority naming the removed
// channel is cleared.
void UpdateChannelRefs(int32_t row, int16_t oldValid) {
  DataSet& data = Working();
  AlertData& alert = data.Header.Alert;
  alert.AnaChan = PickAlarmChannel(alert.AnaChan, 0);
  alert.DigiChan = PickAlarmChannel(alert.DigiChan, 1);

  const int32_t c = row - 1;
  if (c < 0 || c >= kChannelCount || data.Channels[c].Valid == oldValid) return;
  if (!IsUsed(data.Channels[c]) && c < kMemoryChannelCount) {
    for (ZoneData& zone : data.Zones) {
      if (!IsUsed(zone)) continue;
      RemoveZoneMember(zone, FindMember(zone.CH_Index, zone.CHs, c));
      // The A and B channels move on to the members that are left.
      const auto begin = zone.CH_Index.begin();
      // Taken after the removal, so the range leaves out the old last slot, which still holds a
      // value.
      const auto left = begin + MemberCount(zone.CHs, kZoneMemberCount);
      if (zone.CurWorkCH == c && zone.CHs >= 1) zone.CurWorkCH = *begin;
      // The A channel must already be settled here, since B prefers a member different from A. If
      // channel 5 was both A and B in a zone of {5, 8, 9}, {8, 9} is left, A becomes 8 and B
      // becomes 9. With only 8 left, both become 8.
      if (zone.CurWorkCH_Sub == c) {
        const auto other =
            std::find_if(begin, left, [&](int16_t m) { return m != zone.CurWorkCH; });
        zone.CurWorkCH_Sub = other != left ? *other : zone.CurWorkCH;
      }
    }
    KeepingChannelScanRefs([&] {
      for (ScanData& scan : data.ScanLists)
        if (IsUsed(scan)) RemoveScanMember(scan, FindMember(scan.CH_Index, scan.CHs, c));
    });
  }
  PruneScanPriority();
  ReShowGrid(kListZones);
}

// A freed radio ID and a newly filled one are handled in opposite ways: the first moves only the
// channels that named it, the second moves all channels in use, and only when no other ID is in
// use.
void UpdateRadioIdRefs(int32_t row, int16_t oldValid) {
  DataSet& data = Working();
  const int32_t r = row - 1;
  if (r < 0 || r >= kRadioIdCount || data.RadioIds[r].Valid == oldValid) return;
  if (!IsUsed(data.RadioIds[r])) {
    const int32_t first = FirstUsedRadioId();
    // With no radio ID left there is nothing to move to, so the channels keep their index until
    // one is stored again. The branch below then gives them the new one.
    if (first < 0) return;
    for (CHData& ch : data.Channels)
      if (IsUsed(ch) && ch.Own_ID == r) ch.Own_ID = static_cast<int16_t>(first);
  } else {
    // The count already includes record r, so a count of 1 means that r is the only one.
    if (CountUsedRadioIds() > 1) return;
    for (CHData& ch : data.Channels)
      if (IsUsed(ch)) ch.Own_ID = static_cast<int16_t>(r);
  }
  ReShowGrid(kListChannels);
}

// A change of call type alone leaves Valid as it was, so the group lists and one-touch keys are
// handled before the early return on an unchanged Valid. Only the channels' contact references
// depend on Valid alone.
void UpdateContactRefs(int32_t row, int16_t oldValid, int16_t oldCallType) {
  DataSet& data = Working();
  const int32_t k = row - 1;
  if (k < 0 || k >= kContactCount) return;
  const ContactData& contact = data.Contacts[k];
  const bool wasUsed = oldValid > 0;
  const bool used = IsUsed(contact);

  // Group lists hold contacts of call type 1 only, so the contact leaves them when it is freed and
  // also when it becomes another type.
  if (wasUsed && oldCallType == 1 && (!used || contact.Call_Type != 1)) {
    RemoveContactFromGroupLists(k);
    // Removing the contact may have emptied and freed a group list, so channels naming that list
    // are set to none. The 1 asks for a redraw of the channel grid.
    UpdateChannelGroupRefs(1);
    ReShowGrid(kListGroupLists);
  }
  if (wasUsed) {
    // CallList is the contact's index + 1, the same form as row, so the two compare directly.
    // CallKind 1 to 3 is the one-touch call type + 1: a contact changed from call type 1 to 2
    // gives OneKeyCallType 2 and CallKind 3. Other kinds are left as they are.
    for (OneKeyEntry& key : data.Header.OneKey.OneKeys) {
      if (key.CallAttr != 2 || key.CallList != row) continue;
      if (!used)
        key.CallList = 0;
      else if (contact.Call_Type != oldCallType && key.CallKind >= 1 && key.CallKind <= 3)
        key.CallKind = static_cast<int16_t>(OneKeyCallType(contact.Call_Type) + 1);
    }
  }
  if (contact.Valid == oldValid) return;
  if (!used) {
    const int32_t first = FirstUsedContact();
    if (first < 0) return;
    for (CHData& ch : data.Channels)
      if (IsUsed(ch) && ch.Call_ID == k) ch.Call_ID = first;
  } else {
    // The contact just stored is included in the count. If others are in use, the channels already
    // have contacts to name and stay as they are.
    if (CountUsedContacts() > 1) return;
    for (CHData& ch : data.Channels)
      if (IsUsed(ch)) ch.Call_ID = k;
  }
  ReShowGrid(kListChannels);
}

// Work zones are 0-based and fall back to the first zone in use, while priority zones are 1-based
// and fall back to 0, none.
void UpdateZoneRefs() {
  DataSet& data = Working();
  OptionData& option = data.Header.Option;
  option.Work_Zone1 = CheckWorkZoneRef(option.Work_Zone1);
  option.Work_Zone2 = CheckWorkZoneRef(option.Work_Zone2);
  for (uint8_t* priority : {&option.PriZoneA, &option.PriZoneB}) {
    // Values above the table's size name no zone either.
    if (*priority != 0 && (*priority > kZoneCount || !IsUsed(data.Zones[*priority - 1])))
      *priority = 0;
  }
  // Each channel's zone is found once, not once per scan-list member.
  const std::array<int16_t, kChannelCount> zoneOf = ChannelZones(data);
  KeepingChannelScanRefs([&] {
    for (ScanData& scan : data.ScanLists) {
      const int count = MemberCount(scan.CHs, kScanMemberCount);
      // Every member's zone is refreshed before any member is removed, so the loop below decides
      // on current values.
      for (int m = 0; m < count; ++m) scan.Zone_Index[m] = ZoneOf(zoneOf, scan.CH_Index[m]);
      // Runs backwards because a removal moves the later members down one place. Those have been
      // checked already; going forwards, the member that moves into place m would be skipped.
      for (int m = count - 1; m >= 0; --m)
        if (scan.Zone_Index[m] < 0) RemoveScanMember(scan, m);
    }
  });
}

void UpdateChannelScanRefs() { Seams().UpdateChannelScanRefs(); }

void UpdateChannelScanRefsEditionA() {
  for (CHData& ch : Working().Channels)
    if (IsUsed(ch)) ch.ScanList = CheckScanListRef(ch.ScanList);
}

// Channels not in use are passed over and keep their stored number.
void UpdateChannelGroupRefs(int16_t redraw) {
  for (CHData& ch : Working().Channels)
    if (IsUsed(ch)) ch.GroupID = CheckGroupListRef(ch.GroupID);
  if (redraw != 0) ReShowGrid(kListChannels);
}

void UpdateFMRefs() {
  OptionData& option = Working().Header.Option;
  option.Work_FMCH = CheckWorkFmRef(option.Work_FMCH);
}

void UpdateAutoRepRefs() {
  DataSet& data = Working();
  OptionData& option = data.Header.Option;
  for (uint8_t* offset : {&option.UhfAutoRep, &option.VhfAutoRep}) {
    // 0 is "off"; a number names entry number - 1, which must hold an offset.
    if (*offset != 0 && AutoRepOffsetText(*offset).isEmpty()) *offset = 0;
  }
}

void UpdateChannelSignalRefs() { Seams().UpdateChannelSignalRefs(); }

void UpdateChannelSignalRefsEditionA() { UpdateChannelSignalRefsWithStep(nullptr); }

// The optional step runs last for each channel, so it sees code references that are already
// corrected.
void UpdateChannelSignalRefsWithStep(void (*channelStep)(CHData& channel)) {
  DataSet& data = Working();
  for (CHData& ch : data.Channels) {
    if (!IsUsed(ch)) continue;
    ch.DTMFCode = CheckDTMFRef(ch.DTMFCode);
    ch.RPGRCODE_2T = Check2ToneRef(ch.RPGRCODE_2T);
    ch.RPGRCODE_5T = Check5ToneRef(ch.RPGRCODE_5T);
    ch.R2ToneDecGroup = Check2ToneDecodeRef(ch.R2ToneDecGroup);
    if (channelStep != nullptr) channelStep(ch);
  }
  AlertData& alert = data.Header.Alert;
  // Tone_ID indexes the DTMF codes for ToneType 1 and the 5-tone codes for 2. With other types it
  // is left alone.
  if (alert.ToneType == 1)
    alert.Tone_ID = CheckDTMFRef(alert.Tone_ID);
  else if (alert.ToneType == 2)
    alert.Tone_ID = Check5ToneRef(alert.Tone_ID);
  // The quick calls use the lists:: checks, not the keep-or-first ones above. A DTMF call whose
  // code is gone is set to 0 and does not move on to another code.
  for (QuickCallEntry& call : data.Header.OneKey.Q_Call) {
    switch (call.Kind) {
      case 1:
        call.Call_ID = lists::CheckDtmfRef(call.Call_ID);
        break;
      case 2:
        call.Call_ID = lists::CheckTwoToneRef(call.Call_ID);
        break;
      case 3:
        call.Call_ID = lists::CheckFiveToneRef(call.Call_ID);
        break;
      default:
        break;
    }
  }
  ReShowGrid(kListChannels);
}

// Each stored reference is mapped exactly once; a second pass would move it again, and under a
// swap put it back. The alarm, zone and member values are passed on without a range check, so
// newIndexOf must cope with whatever is stored.
void RemapChannelRefs(const std::function<int16_t(int16_t)>& newIndexOf) {
  DataSet& data = Working();
  AlertData& alert = data.Header.Alert;
  alert.AnaChan = newIndexOf(alert.AnaChan);
  alert.DigiChan = newIndexOf(alert.DigiChan);
  for (ZoneData& zone : data.Zones) {
    if (!IsUsed(zone)) continue;
    zone.CurWorkCH = newIndexOf(zone.CurWorkCH);
    zone.CurWorkCH_Sub = newIndexOf(zone.CurWorkCH_Sub);
    const int count = MemberCount(zone.CHs, kZoneMemberCount);
    for (int m = 0; m < count; ++m) zone.CH_Index[m] = newIndexOf(zone.CH_Index[m]);
  }
  for (ScanData& scan : data.ScanLists) {
    if (!IsUsed(scan)) continue;
    for (int16_t* priority : {&scan.ScanSet.Scn_PriorityCH1, &scan.ScanSet.Scn_PriorityCH2}) {
      // The offset of 2 is taken off for the mapping and put back: when channel 5 moves to 9,
      // priority 7 becomes 11. The values 0 and 1 name no member and stay.
      if (*priority >= 2) *priority = static_cast<int16_t>(newIndexOf(*priority - 2) + 2);
    }
    const int count = MemberCount(scan.CHs, kScanMemberCount);
    for (int m = 0; m < count; ++m) scan.CH_Index[m] = newIndexOf(scan.CH_Index[m]);
  }
  // The APRS report channels hold channel numbers (0 the current channel,
  // 4001 and 4002 the VFOs); memory channels follow their records too.
  for (int16_t* number : AprsReportChannels(data.APRS)) {
    // Numbers are the index + 1: when record 11 moves to 20, number 12 becomes 21.
    if (*number >= 1 && *number <= kMemoryChannelCount)
      *number = static_cast<int16_t>(newIndexOf(*number - 1) + 1);
  }
}

// The pointers lead into the caller's record, so writing through them changes it. They must not
// outlive it.
std::array<int16_t*, 8> AprsReportChannels(APRSData& aprs) {
  return {&aprs.DigiUpChan0, &aprs.DigiUpChan1, &aprs.DigiUpChan2, &aprs.DigiUpChan3,
          &aprs.DigiUpChan4, &aprs.DigiUpChan5, &aprs.DigiUpChan6, &aprs.DigiUpChan7};
}

// Takes a channel number, not an index: for record c pass c + 1.
void ClearAprsReportChannel(int16_t number) {
  for (int16_t* reported : AprsReportChannels(Working().APRS))
    if (*reported == number) *reported = 0;
}

void UpdateRefsAfterSwap(int32_t i, int32_t j, int16_t kind) {
  Seams().UpdateRefsAfterSwap(i, j, kind);
}

// Call this once per trade, after the records have changed places; a second call would undo the
// first.
void UpdateRefsAfterSwapEditionA(int32_t i, int32_t j, int16_t kind) {
  const auto swap = [i, j](int16_t ref) { return static_cast<int16_t>(SwapIndexRef(ref, i, j)); };
  DataSet& data = Working();
  if (kind == kListChannels) {
    RemapChannelRefs(swap);
  } else if (kind == kListZones) {
    OptionData& option = data.Header.Option;
    option.Work_Zone1 = swap(option.Work_Zone1);
    option.Work_Zone2 = swap(option.Work_Zone2);
    // Lists not in use are included. A zone index of -1 matches neither record and stays.
    for (ScanData& scan : data.ScanLists) {
      const int count = MemberCount(scan.CHs, kScanMemberCount);
      for (int m = 0; m < count; ++m) scan.Zone_Index[m] = swap(scan.Zone_Index[m]);
    }
    // The priority zones (1-based, 0 none) and the power-on zones (0-based)
    // follow their zones as well.
    for (uint8_t* priority : {&option.PriZoneA, &option.PriZoneB}) {
      // Shifted to 0-based for the swap and back again: when zones 3 and 7 trade, priority 4
      // becomes 8.
      if (*priority != 0) *priority = static_cast<uint8_t>(swap(*priority - 1) + 1);
    }
    for (uint8_t* start : {&data.PowerOn.StartZone1, &data.PowerOn.StartZone2})
      *start = static_cast<uint8_t>(swap(*start));
  } else if (kind == kListContacts) {
    SwapContactRefs(i, j);
  }
}

// Channels are matched by PendingContact, not by Call_ID, which may already name a final contact.
void RepointContact(int32_t oldSlot, int32_t newIndex) {
  DataSet& data = Working();
  for (CHData& ch : data.Channels) {
    if (IsUsed(ch) && ch.PendingContact == oldSlot) {
      // Clearing the mark settles the channel, so a later call for another slot leaves it alone.
      ch.PendingContact = -1;
      ch.Call_ID = newIndex;
    }
  }
  for (OneKeyEntry& key : data.Header.OneKey.OneKeys)
    if (key.CallAttr == 2 && key.CallList == oldSlot + 1) key.CallList = newIndex + 1;
  for (GCallData& group : data.GroupLists) {
    if (!IsUsed(group)) continue;
    const int count = MemberCount(group.G_Count, kGroupMemberCount);
    // Only the counted members are replaced; slots behind them may hold leftover values.
    std::replace(group.ContactID.begin(), group.ContactID.begin() + count, oldSlot, newIndex);
  }
}

void FillChannelCombo(ComboBoxState& box, int16_t typeFilter, const QString& firstText,
                      int16_t vfoFlag) {
  box.Clear();
  if (!firstText.isEmpty()) box.Add(firstText, 0);
  // Remembers whether the first entry was added, so that the sort below starts behind it and it
  // stays on top.
  const size_t fixed = box.entries.size();
  // The VFO records follow the memory channels in the table, so a longer range is enough to
  // include them.
  const int last = vfoFlag > 0 ? kChannelCount : kMemoryChannelCount;
  const auto& channels = Working().Channels;
  for (int c = 0; c < last; ++c) {
    const CHData& ch = channels[c];
    if (!IsUsed(ch) || (typeFilter >= 0 && (ch.Type & 1) != typeFilter)) continue;
    // The entry's value is the channel's ID, not its table index.
    box.Add(platform::FixedText(ch.Name), ch.ID);
  }
  // The sort is stable, so channels with equal IDs keep their table order.
  std::stable_sort(box.entries.begin() + static_cast<std::ptrdiff_t>(fixed), box.entries.end(),
                   [](const ComboEntry& a, const ComboEntry& b) { return a.value < b.value; });
}

}  // namespace model
