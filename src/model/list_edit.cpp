#include "model/list_edit.h"

#include <algorithm>
#include <bitset>

#include "model/data_set.h"
#include "model/edition.h"
#include "model/grid_layout.h"
#include "model/integrity.h"
#include "model/list_positions.h"
#include "model/unique_names.h"
#include "platform/codec.h"

namespace model {

namespace {

bool IsUsed(const auto& record) { return record.Valid > 0; }

// Record index of a row, or -1 when the row lies outside the kind's table.
int32_t IndexOfRow(int16_t kind, int32_t row) {
  if (row < 1 || (kind == kListDmrIds && row > kDmrIdPageSize)) return -1;
  const int32_t index = RecordIndexOfRow(kind, row, Positions().CurDmrIdPage);
  return index >= 0 && index < ListRecordCount(kind) ? index : -1;
}

PreSMSData& Message(int16_t kind, int32_t index) {
  return Working().SmsLists[kind - kListSms1][index];
}

// Stores the name made unique in its list (skipping the record's own index).
template <size_t N>
void MakeFieldUnique(char (&field)[N], int16_t kind, int32_t index) {
  QString name = platform::FixedText(field);
  platform::SetFixedText(field, MakeUniqueName(kind, name, index, static_cast<int>(N)));
}

// Copies a buffer over a record; the record keeps the row's number.
template <typename Record>
void PasteRecord(Record& record, const Record& buffer, int32_t row) {
  record = buffer;
  record.ID = static_cast<decltype(record.ID)>(row);
}

// Copies a record into its buffer and sets the kind's flag. Messages share
// one buffer, so the other message flags are cleared first.
void CopyRecord(int16_t kind, int32_t index) {
  ListClipboard& clip = Clipboard();
  DataSet& data = Working();
  switch (kind) {
    case kListChannels:
      clip.channel = data.Channels[index];
      break;
    case kListRadioIds:
      clip.radioId = data.RadioIds[index];
      break;
    case kListZones:
      clip.zone = data.Zones[index];
      break;
    case kListScanLists:
      clip.scanList = data.ScanLists[index];
      break;
    case kListAddressBook:
      clip.addressBookEntry = data.AddressBook[index];
      break;
    case kListContacts:
      clip.contact = data.Contacts[index];
      break;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms:
      ClearSmsClipFlags();
      clip.message = Message(kind, index);
      break;
    case kListFmChannels:
      clip.fmChannel = data.FmChannels[index];
      break;
    case kListGroupLists:
      clip.groupList = data.GroupLists[index];
      break;
    case kListDmrIds:
      clip.dmrId = data.RX_Contacts[index];
      break;
    default:  // spare lists, recordings, keys and offsets have no buffer
      return;
  }
  clip.filled[kind] = true;
}

// Frees a record and runs its kind's fix-ups; false when the kind or row
// refuses (VFO rows, the only group-call contact, lists without a use flag).
bool FreeRecord(int16_t kind, int32_t index) {
  DataSet& data = Working();
  const int32_t row = index + 1;
  switch (kind) {
    case kListChannels: {
      if (index >= kMemoryChannelCount) return false;
      const int16_t old = data.Channels[index].Valid;
      data.Channels[index].Valid = 0;
      UpdateChannelRefs(row, old);
      return true;
    }
    case kListRadioIds: {
      const int16_t old = data.RadioIds[index].Valid;
      data.RadioIds[index].Valid = 0;
      UpdateRadioIdRefs(row, old);
      return true;
    }
    case kListZones:
      data.Zones[index].Valid = 0;
      UpdateZoneRefs();
      return true;
    case kListScanLists:
      data.ScanLists[index].Valid = 0;
      UpdateChannelScanRefs();
      return true;
    case kListAddressBook:
      data.AddressBook[index].Valid = 0;
      return true;
    case kListContacts: {
      if (IsOnlyGroupCallContact(index)) return false;
      ContactData& contact = data.Contacts[index];
      const int16_t old = contact.Valid;
      contact.Valid = 0;
      UpdateContactRefs(row, old, contact.Call_Type);
      return true;
    }
    case kListSpare1:
    case kListSpare2:
    case kListSpare3:
      data.SpareLists[kind - kListSpare1][index].Valid = 0;
      return true;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms:
      Message(kind, index).Valid = 0;
      return true;
    case kListFmChannels:
      if (index >= kFmMemoryCount) return false;
      data.FmChannels[index].Valid = 0;
      UpdateFMRefs();
      return true;
    case kListRecordings:
      data.Recordings[index].Valid = 0;
      return true;
    case kListGroupLists: {
      const bool wasUsed = IsUsed(data.GroupLists[index]);
      data.GroupLists[index].Valid = 0;
      if (wasUsed) UpdateChannelGroupRefs(1);
      return true;
    }
    case kListDmrIds:
      data.RX_Contacts[index].Valid = 0;
      return true;
    default:  // encryption keys and offsets cannot be freed
      return false;
  }
}

}  // namespace

ListClipboard& Clipboard() {
  static ListClipboard clipboard{};
  return clipboard;
}

void ClearListClipboardFlags() { Clipboard().filled.fill(false); }

void ClearSmsClipFlags() {
  for (int16_t kind = kListSms1; kind <= kListPresetSms; ++kind) Clipboard().filled[kind] = false;
}

bool IsOnlyGroupCallContact(int32_t contact) {
  const auto& contacts = Working().Contacts;
  if (contact < 0 || contact >= kContactCount) return false;
  if (!IsUsed(contacts[contact]) || contacts[contact].Call_Type != 1) return false;
  for (int32_t i = 0; i < kContactCount; ++i)
    if (i != contact && IsUsed(contacts[i]) && contacts[i].Call_Type == 1) return false;
  return true;
}

void ListCopy(int16_t kind, int32_t row) {
  const int32_t index = IndexOfRow(kind, row);
  if (index >= 0) CopyRecord(kind, index);
}

bool ListCut(int16_t kind, int32_t row) {
  const int32_t index = IndexOfRow(kind, row);
  if (index < 0) return false;
  CopyRecord(kind, index);
  const bool freed = FreeRecord(kind, index);
  switch (kind) {
    case kListChannels:
    case kListFmChannels:
      return freed;  // a VFO row is copied only
    case kListContacts:
    case kListEncryptionKeys:
    case kListAutoRepeaterOffsets:
      return true;  // the only group-call contact stays; keys and offsets stay
    default:
      return freed;
  }
}

void ListDelete(int16_t kind, int32_t row) {
  const int32_t index = IndexOfRow(kind, row);
  if (index >= 0) FreeRecord(kind, index);
}

bool ListPaste(int16_t kind, int32_t row) {
  ListClipboard& clip = Clipboard();
  const int32_t index = IndexOfRow(kind, row);
  if (index < 0) return false;
  const bool anyMessage =
      std::any_of(clip.filled.begin() + kListSms1, clip.filled.begin() + kListPresetSms + 1,
                  [](bool f) { return f; });
  DataSet& data = Working();
  switch (kind) {
    case kListChannels: {
      if (!clip.filled[kind]) return false;
      CHData& channel = data.Channels[index];
      const bool vfo = index >= kMemoryChannelCount;
      // A VFO takes only a channel in use, and keeps its own name.
      if (vfo && !IsUsed(clip.channel)) return false;
      char vfoName[sizeof channel.Name];
      std::copy(std::begin(channel.Name), std::end(channel.Name), vfoName);
      const int16_t old = channel.Valid;
      PasteRecord(channel, clip.channel, row);
      UpdateChannelRefs(row, old);
      if (vfo)
        std::copy(std::begin(vfoName), std::end(vfoName), channel.Name);
      else
        MakeFieldUnique(channel.Name, kListChannels, index);
      return true;
    }
    case kListZones:
      if (!clip.filled[kind]) return false;
      PasteRecord(data.Zones[index], clip.zone, row);
      UpdateZoneRefs();
      MakeFieldUnique(data.Zones[index].ZoneName, kListZones, index);
      return true;
    case kListScanLists:
      if (!clip.filled[kind]) return false;
      PasteRecord(data.ScanLists[index], clip.scanList, row);
      UpdateChannelScanRefs();
      MakeFieldUnique(data.ScanLists[index].Name, kListScanLists, index);
      return true;
    case kListPresetSms:
      if (!anyMessage) return false;
      PasteRecord(Message(kind, index), clip.message, row);
      return true;
    case kListFmChannels:
      if (!clip.filled[kind]) return false;
      if (index >= kFmMemoryCount && !IsUsed(clip.fmChannel)) return false;
      PasteRecord(data.FmChannels[index], clip.fmChannel, row);
      UpdateFMRefs();
      return true;
    case kListGroupLists:
      if (!clip.filled[kind]) return false;
      PasteRecord(data.GroupLists[index], clip.groupList, row);
      UpdateChannelGroupRefs(1);
      MakeFieldUnique(data.GroupLists[index].G_Name, kListGroupLists, index);
      return true;
    default:
      return false;
  }
}

int16_t BumpChannelRef(int16_t ref, int16_t from) {
  return ref == from ? static_cast<int16_t>(ref + 1) : ref;
}

void ShiftChannelRefs(int16_t i) {
  const int16_t from = static_cast<int16_t>(i - 1);
  RemapChannelRefs([from](int16_t ref) { return BumpChannelRef(ref, from); });
}

bool ListInsert(int16_t kind, int32_t row) {
  if (kind != kListChannels || row < 1 || row > kMemoryChannelCount) return false;
  DataSet& data = Working();
  auto& channels = data.Channels;
  constexpr int32_t kLast = kMemoryChannelCount - 1;
  // Channel 4000 drops out of the table: delete it first, so that zones,
  // scan lists, the alarm and the APRS report channels stop naming its slot,
  // which the channel above is about to take.
  if (IsUsed(channels[kLast])) {
    const int16_t old = channels[kLast].Valid;
    channels[kLast].Valid = 0;
    UpdateChannelRefs(kMemoryChannelCount, old);
  }
  ClearAprsReportChannel(kMemoryChannelCount);
  // Every record from the row on moves one place down, keeping the slot's
  // number. Its references move with it: a reference moves once, from the
  // slot the record left to the one it took, so one pass does what the
  // record-by-record shift from the top down does.
  std::bitset<kMemoryChannelCount> moved;
  for (int32_t i = kLast; i >= row; --i) {
    const int16_t id = channels[i].ID;
    channels[i] = channels[i - 1];
    channels[i].ID = id;
    if (IsUsed(channels[i])) moved.set(i - 1);
  }
  if (moved.any()) {
    RemapChannelRefs([&moved](int16_t ref) {
      return ref >= 0 && ref < kMemoryChannelCount && moved.test(ref) ? int16_t(ref + 1) : ref;
    });
  }
  channels[row - 1].Valid = 0;
  ListPaste(kListChannels, row);
  return true;
}

void SwapListRows(int32_t i, int32_t j, int16_t kind) {
  const auto& movable = Edition().movableListKinds;
  if (std::find(movable.begin(), movable.end(), kind) == movable.end()) return;
  const int32_t count = ListRecordCount(kind);
  if (i < 0 || j < 0 || i >= count || j >= count) return;
  const auto swap = [i, j](auto& table) {
    auto& a = table[i];
    auto& b = table[j];
    const auto idA = a.ID;
    const auto idB = b.ID;
    std::swap(a, b);
    a.ID = idA;
    b.ID = idB;
  };
  DataSet& data = Working();
  switch (kind) {
    case kListChannels:
      swap(data.Channels);
      break;
    case kListZones:
      swap(data.Zones);
      break;
    case kListContacts:
      swap(data.Contacts);
      break;
    default:
      return;
  }
  UpdateRefsAfterSwap(i, j, kind);
}

namespace {

// The last row a record can move to: channels stay among the memory
// channels, everything else within its grid.
int32_t LastMovableRow(int16_t kind) {
  return kind == kListChannels ? kMemoryChannelCount : GridRowCount(kind) - 1;
}

bool IsMovable(int16_t kind) {
  const auto& movable = Edition().movableListKinds;
  return std::find(movable.begin(), movable.end(), kind) != movable.end();
}

}  // namespace

std::optional<int32_t> MoveListRowUp(int16_t kind, int32_t row) {
  if (!IsMovable(kind) || row < 2 || row > LastMovableRow(kind)) return std::nullopt;
  SwapListRows(row - 2, row - 1, kind);
  return row - 1;
}

std::optional<int32_t> MoveListRowDown(int16_t kind, int32_t row) {
  if (!IsMovable(kind) || row < 1 || row >= LastMovableRow(kind)) return std::nullopt;
  SwapListRows(row - 1, row, kind);
  return row + 1;
}

}  // namespace model
