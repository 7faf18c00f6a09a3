// The last step of the merge: the names beside the staging lists become record
// numbers of the lists as they now are. Kinds resolve in order, so channels
// are settled before zones, and zones before the scan lists whose members name
// a zone. A name that is not found takes its reference's fallback.

#include <algorithm>
#include <optional>

#include "lists/kinds/channel_finders.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/kinds/list_merge.h"
#include "lists/kinds/reference_words.h"
#include "lists/kinds/signal_lookups.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/record_parts.h"
#include "model/signal_code_refs.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

bool IsEmptyName(const QByteArray& name) {
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty();
}

// Without the name-uniqueness mode a member is found by its name alone. With
// it, also by the RX, TX, slot and colour code its reference gives; a value
// the reference does not give is not compared, so a file without those
// columns still finds its members by name.
void ResolveZoneList(int kind, ImportMerge& run) {
  model::DataSet& w = model::Working();
  ImportLookups& find = run.lookups;
  for (size_t z = 0; z < w.Zones.size(); ++z) {
    model::ZoneData& zone = w.Zones[z];
    if (zone.Valid <= 0) continue;
    const ZoneMemberRefs& refs = Staging().ZoneRefs[z];
    int16_t count = 0;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      const int16_t channel =
          run.sameName ? find.FindChannelMatch(ref) : find.ChannelIndexByName(ref.Name);
      if (channel >= 0) zone.CH_Index[static_cast<size_t>(count++)] = channel;
    }
    // A zone left without members is free; its A and B stay as they were.
    if (count == 0) {
      zone.Valid = 0;
      const bool named = std::any_of(refs.Members.begin(), refs.Members.end(),
                                     [](const ChannelRef& ref) { return !IsEmptyName(ref.Name); });
      run.notes.NoteFreed(
          kind, static_cast<int32_t>(z + 1),
          named ? MergeNotes::NoMember::NoChannel : MergeNotes::NoMember::NoneNamed);
      continue;
    }
    zone.CHs = count;
    const auto index = static_cast<int16_t>(z);
    // Channel A and B among the members; one not found moves on as the
    // channel editor moves it when its channel goes: A to the first member,
    // B to the first member other than A (A when there is none). The radio
    // holds both as positions among the members.
    const auto member = [&](const ChannelRef& ref) {
      return ref.Unused     ? int16_t{-1}
             : run.sameName ? find.FindZoneMember(index, ref, -1)
                            : find.FindZoneMemberByName(index, ref.Name, -1);
    };
    const auto row = static_cast<int32_t>(z + 1);
    const int16_t a = member(refs.A);
    zone.CurWorkCH = a >= 0 ? a : zone.CH_Index[0];
    if (a < 0) run.notes.NoteFill(kind, row, kZoneChannelAColumn, zone.CurWorkCH);
    const int16_t b = member(refs.B);
    if (b >= 0) {
      zone.CurWorkCH_Sub = b;
    } else {
      const auto members = zone.CH_Index.begin();
      const auto other =
          std::find_if(members, members + count, [&](int16_t m) { return m != zone.CurWorkCH; });
      zone.CurWorkCH_Sub = other != members + count ? *other : zone.CurWorkCH;
      run.notes.NoteFill(kind, row, kZoneChannelBColumn, zone.CurWorkCH_Sub);
    }
  }
  find.Forget(ImportLookups::kZones);
}

// A priority channel of scan list `row` (1 up), given in `column`: the
// words for none (0) and for the fixed choice (1) read as those, a channel
// that bears the word as its name noted; a name not found takes the first
// channel in use, a fill.
int16_t PriorityChannel(ImportMerge& run, const ChannelRef& ref, int kind, int32_t row,
                        int16_t column) {
  if (ref.Unused) return 0;
  for (const int16_t value : {0, 1}) {
    const QByteArray& word = value == 0 ? run.noPriorityText : run.fixedPriorityText;
    if (!IsColumnWord(ref.Name, word, ref.Captured)) continue;
    NoteWordOverRecord(run, kind, row, column, model::kPartChannels,
                       run.lookups.ChannelIndexByName(word), value == 1);
    return value;
  }
  if (run.sameName) {
    const int16_t channel = run.lookups.FindPriorityChannel(ref);
    if (channel == 0 && ref.Captured)
      NoteWordRecordGone(run, kind, row, column, ref.Name, run.noPriorityText,
                         model::kPartChannels);
    return channel;
  }
  bool matched = false;
  const auto channel =
      static_cast<int16_t>(run.lookups.FindChannelByNameOrFirst(ref.Name, 0, &matched) + 2);
  if (!matched) run.notes.NoteFill(kind, row, column, channel);
  return channel;
}

// A member's zone is the first zone in use that holds its channel; a member
// whose channel no zone holds is dropped, and noted so: the closing message
// says why it went.
void ResolveScanListList(int kind, ImportMerge& run) {
  auto& lists = model::Working().ScanLists;
  ImportLookups& find = run.lookups;
  for (size_t i = 0; i < lists.size(); ++i) {
    model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const ScanMemberRefs& refs = Staging().ScanRefs[i];
    int16_t count = 0;
    // Why a list left without members is free: none named, or of those named
    // none found, or some found in no zone.
    auto why = MergeNotes::NoMember::NoneNamed;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      if (why == MergeNotes::NoMember::NoneNamed) why = MergeNotes::NoMember::NoChannel;
      int16_t zone = -1;
      const int16_t channel =
          run.sameName ? find.FindChannelMember(ref, zone) : find.FindChannelByName(ref.Name, zone);
      if (channel < 0) {
        const bool exists =
            (run.sameName ? find.FindChannelMatch(ref) : find.ChannelIndexByName(ref.Name)) >= 0;
        if (exists) {
          run.notes.NoteMemberInNoZone(kind, static_cast<int32_t>(i),
                                       platform::FromAnsi(ref.Name).trimmed());
          why = MergeNotes::NoMember::NoChannelInZone;
        }
        continue;
      }
      scan.CH_Index[static_cast<size_t>(count)] = channel;
      scan.Zone_Index[static_cast<size_t>(count)] = zone;
      ++count;
    }
    if (count == 0) {
      scan.Valid = 0;
      run.notes.NoteFreed(kind, static_cast<int32_t>(i + 1), why);
      continue;
    }
    scan.CHs = count;
    const auto row = static_cast<int32_t>(i + 1);
    scan.ScanSet.Scn_PriorityCH1 =
        PriorityChannel(run, refs.Priority1, kind, row, kScanPriority1Column);
    scan.ScanSet.Scn_PriorityCH2 =
        PriorityChannel(run, refs.Priority2, kind, row, kScanPriority2Column);
  }
  find.Forget(ImportLookups::kScanLists);
}

// A list left without a member is free, as zones and scan lists are.
void ResolveGroupListList(ImportMerge& run) {
  auto& lists = model::Working().GroupLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    model::GCallData& list = lists[i];
    if (list.Valid <= 0) continue;
    const bool hadMembers = list.G_Count > 0;
    RebuildGroupMembers(run, list, Staging().GroupRefs[i]);
    if (hadMembers && list.G_Count < 1) list.Valid = 0;
  }
  run.lookups.Forget(ImportLookups::kGroupLists);
}

// A quick call's code number naming a code not in use becomes 0.
void ResolveQuickCallList(int kind, ImportMerge& run) {
  auto& calls = model::Working().Header.OneKey.Q_Call;
  for (size_t i = 0; i < calls.size(); ++i) {
    model::QuickCallEntry& call = calls[i];
    const int16_t given = call.Call_ID;
    switch (call.Kind) {
      case 1:
        call.Call_ID = CheckDtmfRef(call.Call_ID);
        break;
      case 2:
        call.Call_ID = CheckTwoToneRef(call.Call_ID);
        break;
      case 3:
        call.Call_ID = CheckFiveToneRef(call.Call_ID);
        break;
      default:
        break;
    }
    if (call.Call_ID != given)
      run.notes.NoteFill(kind, static_cast<int32_t>(i + 1), kQuickCallCodeColumn, call.Call_ID);
  }
}

// "QuickCall " and a number: the quick call of that number. A number outside
// 1 to 4 names none and gives 0.
int32_t QuickCallNumber(const QByteArray& target) {
  const QString text = platform::FromAnsi(target);
  if (text.size() <= 10 || !text.startsWith(QLatin1String("QuickCall"))) return 0;
  const std::optional<double> value = platform::ParseNumber(QStringView(text).mid(10));
  if (!value || *value > 4) return 0;
  const int64_t number = platform::RoundHalfEven(*value);
  return number >= 1 ? static_cast<int32_t>(number) : 0;
}

void ResolveOneKeyList(int kind, ImportMerge& run) {
  model::OneKeyData& data = model::Working().Header.OneKey;
  auto& keys = data.OneKeys;
  for (size_t i = 0; i < keys.size(); ++i) {
    model::OneKeyEntry& key = keys[i];
    const OneKeyTargetRefs& refs = Staging().OneKeyRefs[i];
    key.CallList = 0;
    if (key.CallAttr == 1) {
      key.CallList = QuickCallNumber(refs.TargetName);
    } else if (key.CallAttr == 2) {
      const auto row = static_cast<int32_t>(i + 1);
      // "Off" names no target, also while a contact bears it as its name.
      if (IsColumnWord(refs.TargetName, run.noTargetText, refs.Captured)) {
        NoteWordOverRecord(run, kind, row, kOneKeyTargetColumn, model::kPartContacts,
                           run.lookups.FindContactByName(run.noTargetText, -1, false, -1, -1));
        continue;
      }
      if (refs.Captured && IsEmptyName(refs.TargetName)) continue;
      const int32_t id = run.sameName ? refs.TargetId : -1;
      key.CallList =
          run.lookups.FindContactByName(refs.TargetName, -1, false, id, refs.TargetCallType) + 1;
      if (key.CallList == 0 && refs.Captured)
        NoteWordRecordGone(run, kind, row, kOneKeyTargetColumn, refs.TargetName, run.noTargetText,
                           model::kPartContacts);
    }
  }
}

}  // namespace

void ResolveZones(int kind, ImportMerge& run) { ResolveZoneList(kind, run); }
void ResolveScanLists(int kind, ImportMerge& run) { ResolveScanListList(kind, run); }
void ResolveGroupLists(int, ImportMerge& run) { ResolveGroupListList(run); }
void ResolveQuickCalls(int kind, ImportMerge& run) { ResolveQuickCallList(kind, run); }
void ResolveOneKeys(int kind, ImportMerge& run) { ResolveOneKeyList(kind, run); }

void ResolveChannelReferences(int kind, ImportMerge& run,
                              void (*channelStep)(int kind, ImportMerge& run, int16_t index,
                                                  model::CHData& channel)) {
  model::DataSet& w = model::Working();
  ImportLookups& find = run.lookups;
  using Column = ChannelColumn;
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const ChannelRefNames& refs = Staging().ChannelRefs[i];
    const auto row = static_cast<int32_t>(i + 1);
    // A value the merge puts in place of the one the row gave is a fill.
    const auto fill = [&](auto& field, auto value, int16_t column) {
      if (value != field) run.notes.NoteFill(kind, row, column, value);
      field = value;
    };
    const int32_t contactId = run.sameName ? refs.ContactId : -1;
    // A name not found takes the first in use (or none).
    bool matched = false;
    ch.Call_ID = find.FindContactByName(refs.ContactName, 0, true, contactId, refs.ContactCallType,
                                        &matched);
    if (!matched) run.notes.NoteFill(kind, row, Column::kContact, ch.Call_ID);
    ch.Own_ID = find.FindRadioIdByName(refs.RadioIdName, 0, &matched);
    if (!matched) run.notes.NoteFill(kind, row, Column::kRadioId, ch.Own_ID);
    fill(ch.DTMFCode, FixDtmfRef(ch.DTMFCode, 0), Column::kDtmfId);
    fill(ch.RPGRCODE_2T, FixTwoToneRef(ch.RPGRCODE_2T, 0), Column::kTwoToneId);
    fill(ch.RPGRCODE_5T, FixFiveToneRef(ch.RPGRCODE_5T, 0), Column::kFiveToneId);
    fill(ch.R2ToneDecGroup, model::Check2ToneDecodeRef(ch.R2ToneDecGroup), Column::kTwoToneDecode);
    // A list named by its name (`offset` 1 for a list held by its number):
    // the word for no list ("None") names none, also while a list bears it as
    // its name (noted); a name captured is that list's, noted when it is gone.
    const auto namedList = [&](const QByteArray& name, int16_t column, int part,
                               int16_t (ImportLookups::*findList)(QByteArrayView, int16_t),
                               int16_t none, int16_t offset) {
      if (IsColumnWord(name, run.noListText, refs.Captured)) {
        const int16_t bearer = (find.*findList)(run.noListText, none);
        NoteWordOverRecord(run, kind, row, column, part, bearer == none ? -1 : bearer - offset);
        return none;
      }
      if (refs.Captured && IsEmptyName(name)) return none;
      const int16_t found = (find.*findList)(name, none);
      if (refs.Captured && found == none)
        NoteWordRecordGone(run, kind, row, column, name, run.noListText, part);
      return found;
    };
    if (MergeParams().channelScanList)
      ch.ScanList = namedList(refs.ScanListName, Column::kScanList, model::kPartScanLists,
                              &ImportLookups::FindScanListByName, 255, 0);
    ch.GroupID = namedList(refs.GroupListName, Column::kGroupList, model::kPartGroupLists,
                           &ImportLookups::FindGroupListByName, 0, 1);
    if (channelStep) channelStep(kind, run, static_cast<int16_t>(i), ch);
  }
}

void ResolveChannels(int kind, ImportMerge& run) { ResolveChannelReferences(kind, run, nullptr); }

}  // namespace lists
