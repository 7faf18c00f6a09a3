// The last step of the merge: the names beside the staging lists become record
// numbers of the lists as they now are. Kinds resolve in order, so channels
// are settled before zones, and zones before the scan lists whose members name
// a zone. A name that is not found takes its reference's fallback.

#include <optional>

#include "lists/channel_finders.h"
#include "lists/import_merge.h"
#include "lists/import_notes.h"
#include "lists/signal_lookups.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/signal_code_refs.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

bool IsEmptyName(const QByteArray& name) {
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty();
}

bool SameText(const QByteArray& name, const QByteArray& text) {
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())) ==
         std::string_view(text.constData(), static_cast<size_t>(text.size()));
}

constexpr int kChannelKind = 0;
constexpr int kZoneKind = 2;
constexpr int kScanListKind = 3;
constexpr int kGroupListKind = 8;
constexpr int kOneKeyKind = 14;
// The channel file's cells that name a contact, a radio ID, a scan list and a
// group list, and the one-key file's target cell.
constexpr int16_t kChannelContactColumn = 9;
constexpr int16_t kChannelRadioIdColumn = 10;
constexpr int16_t kChannelScanListColumn = 20;
constexpr int16_t kChannelGroupListColumn = 21;
constexpr int16_t kOneKeyTargetColumn = 4;
// The name column of zone and scan-list files.
constexpr int16_t kListNameColumn = 1;

QString ListName(const auto& field) { return platform::FixedText(field).trimmed(); }
QString RefName(const ChannelRef& ref) { return platform::FromAnsi(ref.Name).trimmed(); }

// The members a list lost: in an imported list, the cells of its file row
// that name members (its row is left out when none is left); in a list the
// run kept, a line naming the list and each member lost, or the list freed.
void NoteMembersLost(const ImportMerge& run, int kind, size_t index, const QString& list,
                     std::initializer_list<int16_t> columns, const QStringList& lost, bool freed) {
  if (lost.isEmpty() && !freed) return;
  if (run.Imported(kind)) {
    const auto row = static_cast<int32_t>(index) + 1;
    if (freed) return NoteMergedRowLeftOut(kind, row, columns, kListNameColumn);
    return NoteMergedCells(kind, row, columns);
  }
  if (freed) return NoteListFreed(kind, list);
  for (const QString& member : lost) NoteListMemberLost(kind, list, member);
}

// An alarm channel; kind 1 (the digital one) takes only channels of odd Type.
// A reference to a channel not in use finds none by name.
int16_t SettingsChannel(const ImportMerge& run, const ChannelRef& ref, int16_t kind) {
  if (ref.Unused) return FirstUsedChannelOf(kind, 0);
  if (run.sameName) return FindSettingsChannel(ref.Name, ref.RX, ref.TX, 0, kind, ref.Slot, ref.CC);
  return FindChannelByNameOrFirst(ref.Name, 0, kind);
}

// Without the name-uniqueness mode a member is found by its name alone. With
// it, also by the RX, TX, slot and colour code its reference gives; a value
// the reference does not give is not compared, so a file without those
// columns still finds its members by name.
void ResolveZones(ImportMerge& run) {
  model::DataSet& w = model::Working();
  ImportLookups& find = run.lookups;
  for (size_t z = 0; z < w.Zones.size(); ++z) {
    model::ZoneData& zone = w.Zones[z];
    if (zone.Valid <= 0) continue;
    const ZoneMemberRefs& refs = Staging().ZoneRefs[z];
    int16_t count = 0;
    QStringList lost;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      const int16_t channel =
          run.sameName ? find.FindChannelMatch(ref) : find.ChannelIndexByName(ref.Name);
      if (channel >= 0)
        zone.CH_Index[static_cast<size_t>(count++)] = channel;
      else
        lost << RefName(ref);
    }
    NoteMembersLost(run, kZoneKind, z, ListName(zone.ZoneName), {2, 5, 6, 11, 12}, lost,
                    count == 0);
    // A zone left without members is free; its A and B stay as they were.
    if (count == 0) {
      zone.Valid = 0;
      continue;
    }
    zone.CHs = count;
    const auto index = static_cast<int16_t>(z);
    // Channel A and B: a channel not found is the first member.
    const auto member = [&](const ChannelRef& ref, std::initializer_list<int16_t> columns) {
      const int16_t found = ref.Unused     ? int16_t{-1}
                            : run.sameName ? find.FindZoneMember(index, ref, -1)
                                           : find.FindZoneMemberByName(index, ref.Name, -1);
      if (found < 0 && !IsEmptyName(ref.Name) && run.Imported(kZoneKind))
        NoteMergedCells(kZoneKind, static_cast<int32_t>(z) + 1, columns);
      return found < 0 ? int16_t{0} : found;
    };
    zone.CurWorkCH = member(refs.A, {3, 7, 8, 13, 14});
    zone.CurWorkCH_Sub = member(refs.B, {4, 9, 10, 15, 16});
  }
  find.Forget(ImportLookups::kZones);
  if (run.Imported(2)) {
    model::OptionData& o = w.Header.Option;
    o.Work_Zone1 = model::FindZoneByName(platform::FromAnsi(run.workZoneNames[0]), 0);
    o.Work_Zone2 = model::FindZoneByName(platform::FromAnsi(run.workZoneNames[1]), 0);
    // A priority zone not found is none; a power-on zone not found is zone 0.
    uint8_t* priority[] = {&o.PriZoneA, &o.PriZoneB};
    for (size_t k = 0; k < 2; ++k) {
      const std::optional<QByteArray>& name = run.priorityZoneNames[k];
      const int16_t zone = name ? model::FindZoneByName(platform::FromAnsi(*name), -1) : -1;
      *priority[k] = static_cast<uint8_t>(zone + 1);
    }
    w.PowerOn.StartZone1 =
        static_cast<uint8_t>(model::FindZoneByName(platform::FromAnsi(run.powerOnZoneNames[0]), 0));
    w.PowerOn.StartZone2 =
        static_cast<uint8_t>(model::FindZoneByName(platform::FromAnsi(run.powerOnZoneNames[1]), 0));
  }
}

// A priority channel; `found` is false for a channel named and not found.
int16_t PriorityChannel(ImportMerge& run, const ChannelRef& ref, bool& found) {
  found = true;
  if (ref.Unused || SameText(ref.Name, run.noPriorityText)) return 0;
  if (SameText(ref.Name, run.fixedPriorityText)) return 1;
  if (run.sameName) {
    const int16_t channel = run.lookups.FindPriorityChannel(ref);
    found = channel != 0 || IsEmptyName(ref.Name);
    return channel;
  }
  found = IsEmptyName(ref.Name) || run.lookups.ChannelIndexByName(ref.Name) >= 0;
  return static_cast<int16_t>(run.lookups.FindChannelByNameOrFirst(ref.Name, 0) + 2);
}

// A member's zone is the first zone in use that holds its channel; a member
// whose channel no zone holds is dropped.
void ResolveScanLists(ImportMerge& run) {
  auto& lists = model::Working().ScanLists;
  ImportLookups& find = run.lookups;
  for (size_t i = 0; i < lists.size(); ++i) {
    model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const ScanMemberRefs& refs = Staging().ScanRefs[i];
    int16_t count = 0;
    QStringList lost;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      int16_t zone = -1;
      const int16_t channel =
          run.sameName ? find.FindChannelMember(ref, zone) : find.FindChannelByName(ref.Name, zone);
      if (channel < 0) {
        lost << RefName(ref);
        continue;
      }
      scan.CH_Index[static_cast<size_t>(count)] = channel;
      scan.Zone_Index[static_cast<size_t>(count)] = zone;
      ++count;
    }
    NoteMembersLost(run, kScanListKind, i, ListName(scan.Name), {2, 12, 13, 18, 19}, lost,
                    count == 0);
    if (count == 0) {
      scan.Valid = 0;
      continue;
    }
    scan.CHs = count;
    bool found1 = true, found2 = true;
    scan.ScanSet.Scn_PriorityCH1 = PriorityChannel(run, refs.Priority1, found1);
    scan.ScanSet.Scn_PriorityCH2 = PriorityChannel(run, refs.Priority2, found2);
    const auto row = static_cast<int32_t>(i) + 1;
    if (!found1 && run.Imported(kScanListKind))
      NoteMergedCells(kScanListKind, row, {5, 14, 15, 20, 21});
    if (!found2 && run.Imported(kScanListKind))
      NoteMergedCells(kScanListKind, row, {6, 16, 17, 22, 23});
  }
  find.Forget(ImportLookups::kScanLists);
}

void ResolveGroupLists(ImportMerge& run) {
  auto& lists = model::Working().GroupLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    model::GCallData& list = lists[i];
    if (list.Valid <= 0) continue;
    QStringList lost;
    const bool whole = RebuildGroupMembers(run, list, Staging().GroupRefs[i], &lost);
    // An imported list is named once its members are first rebuilt.
    if (run.Imported(kGroupListKind) || whole) continue;
    const QString name = ListName(list.G_Name);
    for (const QString& member : lost) NoteListMemberLost(kGroupListKind, name, member);
  }
}

// A quick call's code number naming a code not in use becomes 0.
void ResolveQuickCalls() {
  for (model::QuickCallEntry& call : model::Working().Header.OneKey.Q_Call) {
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

// A cell of an imported file that names something (its text `name`, as read)
// which the merge did not find: named with what the export now writes, unless
// it is empty or the text the export writes for none.
void NoteNameNotFound(const ImportMerge& run, int kind, size_t index, int16_t column,
                      const QByteArray& name, const QByteArray& noneText) {
  if (run.Imported(kind) && !IsEmptyName(name) && !SameText(name, noneText))
    NoteMergedCells(kind, static_cast<int32_t>(index) + 1, {column});
}

void ResolveOneKeys(ImportMerge& run) {
  model::OneKeyData& data = model::Working().Header.OneKey;
  auto& keys = data.OneKeys;
  for (size_t i = 0; i < keys.size(); ++i) {
    model::OneKeyEntry& key = keys[i];
    const OneKeyTargetRefs& refs = Staging().OneKeyRefs[i];
    key.CallList = 0;
    bool found = false;
    if (key.CallAttr == 1) {
      key.CallList = QuickCallNumber(refs.TargetName);
      // A quick call not in use is no target either: the export writes none.
      found = key.CallList > 0 && data.Q_Call[static_cast<size_t>(key.CallList - 1)].Kind > 0;
    } else if (key.CallAttr == 2) {
      const int32_t id = run.sameName ? refs.TargetId : -1;
      key.CallList =
          run.lookups.FindContactByName(refs.TargetName, -1, false, id, refs.TargetCallType) + 1;
      found = key.CallList > 0;
    }
    if (!found)
      NoteNameNotFound(run, kOneKeyKind, i, kOneKeyTargetColumn, refs.TargetName, run.noTargetText);
  }
}

}  // namespace

void ResolveChannelReferences(ImportMerge& run, void (*channelStep)(ImportMerge& run, int16_t index,
                                                                    model::CHData& channel)) {
  model::DataSet& w = model::Working();
  ImportLookups& find = run.lookups;
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const ChannelRefNames& refs = Staging().ChannelRefs[i];
    const int32_t contactId = run.sameName ? refs.ContactId : -1;
    // A name not found takes the first in use (or none); the cell is named.
    bool found = true;
    ch.Call_ID =
        find.FindContactByName(refs.ContactName, 0, true, contactId, refs.ContactCallType, &found);
    if (!found) NoteNameNotFound(run, kChannelKind, i, kChannelContactColumn, refs.ContactName, {});
    ch.Own_ID = find.FindRadioIdByName(refs.RadioIdName, 0, &found);
    if (!found) NoteNameNotFound(run, kChannelKind, i, kChannelRadioIdColumn, refs.RadioIdName, {});
    ch.DTMFCode = FixDtmfRef(ch.DTMFCode, 0);
    ch.RPGRCODE_2T = FixTwoToneRef(ch.RPGRCODE_2T, 0);
    ch.RPGRCODE_5T = FixFiveToneRef(ch.RPGRCODE_5T, 0);
    if (MergeParams().channelScanList) {
      ch.ScanList = find.FindScanListByName(refs.ScanListName, 255);
      if (ch.ScanList == 255)
        NoteNameNotFound(run, kChannelKind, i, kChannelScanListColumn, refs.ScanListName,
                         run.noListText);
    }
    ch.GroupID = find.FindGroupListByName(refs.GroupListName, 0);
    if (ch.GroupID == 0)
      NoteNameNotFound(run, kChannelKind, i, kChannelGroupListColumn, refs.GroupListName,
                       run.noListText);
    if (channelStep) channelStep(run, static_cast<int16_t>(i), ch);
  }
  if (run.Imported(0)) {
    model::AlertData& alert = w.Header.Alert;
    alert.AnaChan = SettingsChannel(run, run.settingsChannelRefs[0], 0);
    alert.DigiChan = SettingsChannel(run, run.settingsChannelRefs[1], 1);
    // The APRS report channels that named memory channels follow them as the
    // alarm channels do; without any channel in use, the current channel.
    const std::array<int16_t*, 8> aprs = model::AprsReportChannels(w.APRS);
    for (size_t i = 0; i < aprs.size(); ++i) {
      if (!run.aprsChannelRefs[i]) continue;
      const int16_t channel = SettingsChannel(run, *run.aprsChannelRefs[i], 0);
      const bool used = channel >= 0 && channel < model::kChannelCount &&
                        w.Channels[static_cast<size_t>(channel)].Valid > 0;
      *aprs[i] = used ? static_cast<int16_t>(channel + 1) : int16_t{0};
    }
  }
}

void NamesToReferences(int kind, ImportMerge& run) {
  switch (kind) {
    case 0:
      ResolveChannelReferences(run, nullptr);
      break;
    case 2:
      ResolveZones(run);
      break;
    case 3:
      ResolveScanLists(run);
      break;
    case 8:
      ResolveGroupLists(run);
      break;
    case 12:
      ResolveQuickCalls();
      break;
    case 14:
      ResolveOneKeys(run);
      break;
    default:
      break;
  }
}

}  // namespace lists
