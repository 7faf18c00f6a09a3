#include "model/member_tidy.h"

#include <QStringList>
#include <algorithm>
#include <bitset>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/notifier.h"

namespace model {

namespace {

// Member entries are 16-bit; every non-negative value has a bit here.
using SeenSet = std::bitset<32768>;

// Keeps the first occurrence of each non-negative key among the first `count`
// entries, in their order, and empties the rest. With companions, each moves
// with its key.
void Compact(int16_t& count, std::span<int16_t> keys, std::span<int16_t> companions) {
  const int size = static_cast<int>(keys.size());
  const int n = std::clamp<int>(count, 0, size);
  const bool paired = !companions.empty();
  SeenSet seen;
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const int16_t key = keys[i];
    if (key < 0 || seen.test(static_cast<size_t>(key))) continue;
    seen.set(static_cast<size_t>(key));
    keys[kept] = key;
    if (paired) companions[kept] = companions[i];
    ++kept;
  }
  for (int i = kept; i < n; ++i) {
    keys[i] = -1;
    if (paired) companions[i] = -1;
  }
  count = static_cast<int16_t>(kept);
}

}  // namespace

void CompactMemberList(int16_t& count, std::span<int16_t> members) { Compact(count, members, {}); }

void CompactMemberPairs(int16_t& count, std::span<int16_t> keys, std::span<int16_t> companions) {
  // The companion array must cover every key position that can move.
  if (companions.size() < keys.size()) keys = keys.first(companions.size());
  Compact(count, keys, companions);
}

void TidyZoneScanMembers() {
  DataSet& set = Working();
  for (ZoneData& z : set.Zones) {
    if (z.Valid > 0) CompactMemberList(z.CHs, z.CH_Index);
  }
  for (ScanData& s : set.ScanLists) {
    if (s.Valid > 0) CompactMemberPairs(s.CHs, s.CH_Index, s.Zone_Index);
  }
}

bool IsRadioIdListEmpty() {
  const auto& ids = Working().RadioIds;
  return std::none_of(ids.begin(), ids.end(), [](const PCData& r) { return r.Valid > 0; });
}

bool IsContactListEmpty() {
  const auto& contacts = Working().Contacts;
  return std::none_of(contacts.begin(), contacts.end(),
                      [](const ContactData& c) { return c.Valid > 0; });
}

bool IsZoneListEmpty() {
  const auto& zones = Working().Zones;
  return std::none_of(zones.begin(), zones.end(), [](const ZoneData& z) { return z.Valid > 0; });
}

std::vector<int> EmptyListsBeforeWrite() {
  std::vector<int> names;
  if (IsRadioIdListEmpty()) names.push_back(12001);
  if (IsContactListEmpty()) names.push_back(12005);
  if (IsZoneListEmpty()) names.push_back(12002);
  return names;
}

namespace {

// The name of a list that a pre-write test found empty.
QString EmptyListName(int nameId) {
  switch (nameId) {
    case 12001:
      return LangText(12001, QStringLiteral("OTHER"));
    case 12005:
      return LangText(12005, QStringLiteral("OTHER"));
    case 12002:
      return LangText(12002, QStringLiteral("OTHER"));
    default:
      return {};
  }
}

}  // namespace

bool CheckListsBeforeWrite() {
  const std::vector<int> names = EmptyListsBeforeWrite();
  if (names.empty()) return true;
  // One line per empty list, each the list's name, a blank and text 99125,
  // so that one box names every list the write still needs.
  QStringList lines;
  for (const int id : names)
    lines << EmptyListName(id) + u' ' + LangText(99125, QStringLiteral("OTHER"));
  platform::MsgBox(lines.join(QStringLiteral("\r\n")));
  return false;
}

}  // namespace model

namespace model {

void TrimGroupListMembers(GCallData& record) {
  if (record.G_Count > 0) {
    const int limit = std::min<int>(record.G_Count, kGroupMemberCount);
    int16_t count = 0;
    while (count < limit && record.ContactID[count] >= 0) ++count;
    record.G_Count = count;
  }
  if (record.G_Count <= 0) record.Valid = 0;
}

}  // namespace model
