#include "datafile/friend_marks.h"

#include <QSet>
#include <algorithm>

#include "model/data_set.h"
#include "model/text_trim.h"
#include "platform/codec.h"

namespace datafile {

std::vector<FriendEntry>& KeptFriends() {
  static std::vector<FriendEntry> kept;
  return kept;
}

bool IsFriend(const model::ContactData& entry) {
  return entry.Valid > 0 && entry.Call_Type == 0 && entry.MyFriend != 0;
}

int32_t CountFileFriends() {
  const auto& list = model::FileImage().RX_Contacts;
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), IsFriend));
}

void SaveFriendList() {
  std::vector<FriendEntry>& kept = KeptFriends();
  kept.clear();
  const auto& list = model::Working().RX_Contacts;
  for (size_t i = 0; i < list.size(); ++i) {
    const model::ContactData& c = list[i];
    if (!IsFriend(c)) continue;
    kept.push_back(FriendEntry{true, static_cast<int32_t>(i), platform::FixedText(c.Name), c.Code,
                               platform::FixedText(c.CallSign)});
  }
}

namespace {

// A friend's identity; cleaned texts hold no 0 character, so it separates them.
// Name and call sign are cut at both ends on either side: a list import stores
// its cells so, and " Bob" must still find "Bob".
QString FriendKey(int32_t id, const QString& name, const QString& callSign) {
  return QString::number(id) + QChar(0) + model::TrimAtNull(name) + QChar(0) +
         model::TrimAtNull(callSign);
}

}  // namespace

void RestoreFriendFlags() {
  auto& list = model::Working().RX_Contacts;
  for (model::ContactData& c : list) c.MyFriend = 0;
  const std::vector<FriendEntry>& kept = KeptFriends();
  if (kept.empty()) return;

  QSet<int32_t> ids;
  QSet<QString> keys;
  for (const FriendEntry& f : kept) {
    if (!f.used) continue;
    ids.insert(f.id);
    keys.insert(FriendKey(f.id, f.name, f.callSign));
  }
  // Only entries whose ID some friend has need their texts decoded.
  for (model::ContactData& c : list) {
    if (c.Valid <= 0 || c.Call_Type != 0 || !ids.contains(c.Code)) continue;
    if (keys.contains(
            FriendKey(c.Code, platform::FixedText(c.Name), platform::FixedText(c.CallSign))))
      c.MyFriend = 1;
  }
}

}  // namespace datafile
