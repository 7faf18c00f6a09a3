#include "lists/kinds/list_merge.h"

#include <algorithm>
#include <utility>

#include "datafile/friend_marks.h"
#include "lists/kinds/kind_row.h"
#include "lists/kinds/reference_columns.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/member_tidy.h"
#include "model/name_key.h"
#include "model/record_parts.h"
#include "platform/codec.h"

namespace lists {

namespace {

// The cleaned name of a record's text field.
template <size_t N>
QByteArray NameOf(const char (&field)[N]) {
  const std::string_view name = model::CleanedField(field);
  return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

// The record at an index when it lies in the table and is in use.
template <typename Table>
const typename Table::value_type* Used(const Table& table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
  const auto& record = table[static_cast<size_t>(index)];
  return record.Valid > 0 ? &record : nullptr;
}

int MemberCount(int16_t count, int size) { return std::clamp<int>(count, 0, size); }

// Whether an index names a record of the table that is not in use: a kept
// reference to it is written as an empty cell or part, which does not tell
// the record; the merge notes it by its row.
template <typename Table>
bool NotInUse(const Table& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) &&
         table[static_cast<size_t>(index)].Valid <= 0;
}

// A live channel's references (kind 0), by value: the names of the records
// it names, empty for none; nothing for a channel not in use.
void CaptureChannelNames(ImportMerge& run, int kind, int index, ChannelRefNames& refs) {
  const model::DataSet& w = model::Working();
  refs = {};
  const model::CHData& ch = w.Channels[static_cast<size_t>(index)];
  if (ch.Valid <= 0) return;
  refs.Captured = true;
  const int32_t row = index + 1;
  if (const model::ContactData* c = Used(w.Contacts, ch.Call_ID)) {
    refs.ContactName = NameOf(c->Name);
    refs.ContactCallType = c->Call_Type;
    refs.ContactId = c->Code;
  } else if (NotInUse(w.Contacts, ch.Call_ID)) {
    run.notes.NoteUntoldRecord(kind, row, kChannelContactColumn,
                               {.targetPart = model::kPartContacts, .targetRow = ch.Call_ID + 1});
  }
  if (const model::PCData* id = Used(w.RadioIds, ch.Own_ID))
    refs.RadioIdName = NameOf(id->Name);
  else if (NotInUse(w.RadioIds, ch.Own_ID))
    run.notes.NoteUntoldRecord(kind, row, kChannelRadioIdColumn,
                               {.targetPart = model::kPartRadioIds, .targetRow = ch.Own_ID + 1});
  if (MergeParams().channelScanList) {
    const model::ScanData* scan = Used(w.ScanLists, ch.ScanList);
    if (scan) refs.ScanListName = NameOf(scan->Name);
  }
  if (const model::GCallData* group = Used(w.GroupLists, ch.GroupID - 1))
    refs.GroupListName = NameOf(group->G_Name);
}

void CaptureChannelList(ImportMerge& run, int kind) {
  ImportStaging& s = Staging();
  for (int i = 0; i < model::kChannelCount; ++i)
    CaptureChannelNames(run, kind, i, s.ChannelRefs[static_cast<size_t>(i)]);
}

// Only the members within the count are captured: a slot beyond it may still
// hold a channel of an earlier, longer member list.
void CaptureZones(ImportMerge& run, int kind) {
  const auto& zones = model::Working().Zones;
  const auto& channels = model::Working().Channels;
  ImportStaging& s = Staging();
  for (size_t z = 0; z < zones.size(); ++z) {
    ZoneMemberRefs& refs = s.ZoneRefs[z];
    refs = {};
    const model::ZoneData& zone = zones[z];
    if (zone.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(z + 1);
    refs.A = run.CaptureChannel(zone.CurWorkCH);
    refs.B = run.CaptureChannel(zone.CurWorkCH_Sub);
    for (const auto& [channel, column] : {std::pair(zone.CurWorkCH, kZoneChannelAColumn),
                                          std::pair(zone.CurWorkCH_Sub, kZoneChannelBColumn)})
      if (NotInUse(channels, channel))
        run.notes.NoteUntoldRecord(kind, row, column,
                                   {.targetPart = model::kPartChannels, .targetRow = channel + 1});
    const int count = MemberCount(zone.CHs, model::kZoneMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t channel = zone.CH_Index[static_cast<size_t>(m)];
      refs.Members[static_cast<size_t>(m)] = run.CaptureChannel(channel);
      if (NotInUse(channels, channel))
        run.notes.NoteMemberNotInUse(kind, row - 1, model::kPartChannels, channel + 1);
    }
  }
}

// A priority channel: none as a record not in use, the fixed choice by its
// word (as a file gives it), a channel by its name and values (captured: a
// channel named like a word stays that channel). A channel not in use stays none; the
// merge notes it by its row, which the export's empty cell does not tell.
ChannelRef CapturePriority(ImportMerge& run, int kind, int32_t row, int16_t column, int16_t value) {
  ChannelRef none;
  none.Unused = true;
  if (value == 0) return none;
  if (value == 1) {
    ChannelRef fixed;
    fixed.Name = run.fixedPriorityText;
    return fixed;
  }
  const ChannelRef& channel = run.CaptureChannel(value - 2);
  if (!channel.Unused) return channel;
  if (NotInUse(model::Working().Channels, value - 2))
    run.notes.NoteUntoldRecord(kind, row, column,
                               {.targetPart = model::kPartChannels, .targetRow = value - 1});
  return none;
}

void CaptureScanLists(ImportMerge& run, int kind) {
  const auto& lists = model::Working().ScanLists;
  const auto& channels = model::Working().Channels;
  ImportStaging& s = Staging();
  for (size_t i = 0; i < lists.size(); ++i) {
    ScanMemberRefs& refs = s.ScanRefs[i];
    refs = {};
    const model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(i + 1);
    refs.Priority1 =
        CapturePriority(run, kind, row, kScanPriority1Column, scan.ScanSet.Scn_PriorityCH1);
    refs.Priority2 =
        CapturePriority(run, kind, row, kScanPriority2Column, scan.ScanSet.Scn_PriorityCH2);
    const int count = MemberCount(scan.CHs, model::kScanMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t channel = scan.CH_Index[static_cast<size_t>(m)];
      refs.Members[static_cast<size_t>(m)] = run.CaptureChannel(channel);
      if (NotInUse(channels, channel))
        run.notes.NoteMemberNotInUse(kind, row - 1, model::kPartChannels, channel + 1);
    }
  }
}

void CaptureGroupLists(ImportMerge& run, int kind) {
  const model::DataSet& w = model::Working();
  ImportStaging& s = Staging();
  ClearGroupListRefs({});
  for (size_t i = 0; i < w.GroupLists.size(); ++i) {
    const model::GCallData& group = w.GroupLists[i];
    if (group.Valid <= 0) continue;
    GroupMemberRefs& refs = s.GroupRefs[i];
    const int count = MemberCount(group.G_Count, model::kGroupMemberCount);
    for (int m = 0; m < count; ++m) {
      const int32_t contact = group.ContactID[static_cast<size_t>(m)];
      const model::ContactData* c = Used(w.Contacts, contact);
      if (NotInUse(w.Contacts, contact))
        run.notes.NoteMemberNotInUse(kind, static_cast<int32_t>(i), model::kPartContacts,
                                     contact + 1);
      if (!c) continue;
      refs.MemberName[static_cast<size_t>(m)] = NameOf(c->Name);
      refs.MemberId[static_cast<size_t>(m)] = c->Code;
    }
  }
}

void CaptureOneKeys(ImportMerge& run, int kind) {
  const model::DataSet& w = model::Working();
  const model::OneKeyData& keys = w.Header.OneKey;
  ImportStaging& s = Staging();
  for (size_t i = 0; i < keys.OneKeys.size(); ++i) {
    const model::OneKeyEntry& e = keys.OneKeys[i];
    OneKeyTargetRefs& refs = s.OneKeyRefs[i];
    // No target: an empty name captured, which names no contact.
    refs = {};
    refs.Captured = true;
    const int32_t n = e.CallList;
    if (n <= 0) continue;
    if (e.CallAttr == 1 && n <= static_cast<int32_t>(keys.Q_Call.size()) &&
        keys.Q_Call[static_cast<size_t>(n - 1)].Kind > 0) {
      refs.TargetName = QByteArrayLiteral("QuickCall ") + QByteArray::number(n);
    } else if (e.CallAttr == 2) {
      const model::ContactData* c = Used(w.Contacts, static_cast<int64_t>(n) - 1);
      refs.TargetName = c ? NameOf(c->Name) : QByteArray();
      refs.TargetCallType = c ? c->Call_Type : int16_t{-1};
      refs.TargetId = c ? c->Code : -1;
      if (NotInUse(w.Contacts, static_cast<int64_t>(n) - 1))
        run.notes.NoteUntoldRecord(kind, static_cast<int32_t>(i + 1), kOneKeyTargetColumn,
                                   {.targetPart = model::kPartContacts, .targetRow = n});
    }
  }
}

// The settings that name channels are kept by name, and a VFO that the file does not
// replace keeps its references: its reference names are captured now, while
// the lists they name are still the old ones.
void CommitChannelList(ImportMerge& run, int kind) {
  model::DataSet& w = model::Working();
  ImportStaging& s = Staging();
  for (const int vfo : {model::kVfoAIndex, model::kVfoBIndex}) {
    const auto row = static_cast<size_t>(vfo);
    if (s.Channels[row].Valid > 0)
      w.Channels[row] = s.Channels[row];
    else
      CaptureChannelNames(run, kind, vfo, s.ChannelRefs[row]);
  }
  std::copy_n(s.Channels.begin(), model::kMemoryChannelCount, w.Channels.begin());
}

}  // namespace

ImportMergeParams& MergeParams() {
  static ImportMergeParams params;
  return params;
}

ImportMerge::ImportMerge()
    : noPriorityText(platform::ToAnsi(model::LangText(2430))),
      fixedPriorityText(platform::ToAnsi(model::LangText(10320))),
      noListText(platform::ToAnsi(model::LangText(20089))),
      noTargetText(platform::ToAnsi(model::LangText(30350))) {}

bool ImportMerge::Imported(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < imported.size() &&
         imported[static_cast<size_t>(kind)] != 0;
}

const ChannelRef& ImportMerge::CaptureChannel(int32_t index) {
  static const ChannelRef kNone = [] {
    ChannelRef none;
    none.Unused = true;
    return none;
  }();
  if (index < 0 || index >= model::kChannelCount) return kNone;
  if (captured_.empty()) {
    captured_.resize(model::kChannelCount);
    isCaptured_.assign(model::kChannelCount, 0);
  }
  const auto i = static_cast<size_t>(index);
  ChannelRef& ref = captured_[i];
  if (!isCaptured_[i]) {
    isCaptured_[i] = 1;
    const model::CHData& ch = model::Working().Channels[i];
    ref.Unused = ch.Valid <= 0;
    ref.Captured = ch.Valid > 0;
    if (ch.Valid > 0) {
      const auto channel = static_cast<int16_t>(index);
      ref.Name = NameOf(ch.Name);
      ref.RX = model::ChannelRxFre(channel);
      ref.TX = model::ChannelTxFre(channel);
      if (MergeParams().matchSlotAndColourCode) {
        ref.Slot = model::ChannelSlot(channel);
        ref.CC = model::ChannelCC(channel);
      }
    }
  }
  return ref;
}

bool RebuildGroupMembers(ImportMerge& run, model::GCallData& group, const GroupMemberRefs& refs,
                         QStringList* lostNames) {
  int16_t count = 0;
  bool lost = false;
  for (size_t m = 0; m < refs.MemberName.size(); ++m) {
    const QByteArray& name = refs.MemberName[m];
    if (model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty()) continue;
    // A member whose radio ID was not given (no column, no number) is found
    // by its name among the group contacts, as without the mode.
    const int32_t id = refs.MemberId[m];
    const int32_t contact = run.sameName && id >= 0 ? run.lookups.FindGroupContactByNameId(name, id)
                                                    : run.lookups.FindGroupContactByName(name);
    if (contact < 0) {
      lost = true;
      if (lostNames) *lostNames << platform::FromAnsi(name).trimmed();
    }
    const auto members = group.ContactID.begin();
    if (contact < 0 || std::find(members, members + count, contact) != members + count) continue;
    group.ContactID[static_cast<size_t>(count++)] = contact;
  }
  group.G_Count = count;
  return !lost;
}

void CaptureChannels(int kind, ImportMerge& run) { CaptureChannelList(run, kind); }

void CommitChannels(int kind, ImportMerge& run) { CommitChannelList(run, kind); }

ImportMergeOps ChannelMerge() {
  return {.ReferencesToNames = &CaptureChannels,
          .CommitImportedList = &CommitChannels,
          .NamesToReferences = &ResolveChannels};
}

ImportMergeOps ZoneMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run) { CaptureZones(run, kind); },
          .CommitImportedList = [](int, ImportMerge&) { model::Working().Zones = Staging().Zones; },
          .NamesToReferences = &ResolveZones};
}

ImportMergeOps ScanListMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run) { CaptureScanLists(run, kind); },
          .CommitImportedList =
              [](int, ImportMerge&) { model::Working().ScanLists = Staging().ScanLists; },
          .NamesToReferences = &ResolveScanLists};
}

namespace {

// An imported list of which no member was found is free; the merge notes
// why: it named none, or none it named is a group contact.
void ResolveImportedGroupLists(int kind, ImportMerge& run) {
  auto& lists = model::Working().GroupLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    const bool inUse = lists[i].Valid > 0;
    const GroupMemberRefs& refs = Staging().GroupRefs[i];
    RebuildGroupMembers(run, lists[i], refs);
    lists[i].Valid = lists[i].G_Count >= 1 ? 1 : 0;
    if (!inUse || lists[i].Valid > 0) continue;
    const bool named =
        std::any_of(refs.MemberName.begin(), refs.MemberName.end(), [](const QByteArray& name) {
          return !model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty();
        });
    run.notes.NoteFreed(
        kind, static_cast<int32_t>(i + 1),
        named ? MergeNotes::NoMember::NoGroupContact : MergeNotes::NoMember::NoneNamed);
  }
  run.lookups.Forget(ImportLookups::kGroupLists);
}

}  // namespace

ImportMergeOps GroupListMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run) { CaptureGroupLists(run, kind); },
          .CommitImportedList =
              [](int, ImportMerge&) { model::Working().GroupLists = Staging().GroupLists; },
          .ResolveImportedMembers = &ResolveImportedGroupLists,
          .NamesToReferences = &ResolveGroupLists};
}

ImportMergeOps QuickCallMerge() {
  return {
      .CommitImportedList =
          [](int, ImportMerge&) { model::Working().Header.OneKey.Q_Call = Staging().QuickCalls; },
      .NamesToReferences = &ResolveQuickCalls};
}

ImportMergeOps OneKeyMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run) { CaptureOneKeys(run, kind); },
          .CommitImportedList =
              [](int, ImportMerge&) { model::Working().Header.OneKey.OneKeys = Staging().OneKeys; },
          .NamesToReferences = &ResolveOneKeys};
}

// The friend marks of the DMR IDs outlive the commit of their list.
ImportMergeOps DmrIdMerge() {
  return {.CommitImportedList =
              [](int, ImportMerge&) {
                datafile::SaveFriendList();
                model::Working().RX_Contacts = Staging().DmrIds;
              },
          .ResolveImportedMembers = [](int, ImportMerge&) { datafile::RestoreFriendFlags(); }};
}

}  // namespace lists
