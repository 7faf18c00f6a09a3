#include "editors/friend_search.h"

#include "model/conversions.h"
#include "model/data_set.h"
#include "platform/codec.h"

namespace editors {

namespace {

// The typed criteria, prepared once for a whole search.
struct Criteria {
  Criteria(const QString& typedId, const QString& typedName, const QString& typedCallSign)
      : name(typedName.toUpper()), callSign(typedCallSign.toUpper()) {
    id = model::TextToInt32(typedId, &byId);
  }
  bool Matches(int32_t recordId, const QString& recordName, const QString& recordCallSign) const {
    if (byId && recordId != id) return false;
    if (!name.isEmpty() && recordName.toUpper() != name) return false;
    return callSign.isEmpty() || recordCallSign.toUpper() == callSign;
  }

  bool byId = false;
  int32_t id = 0;
  QString name;
  QString callSign;
};

}  // namespace

bool FriendMatches(int32_t recordId, const QString& recordName, const QString& recordCallSign,
                   const QString& typedId, const QString& typedName, const QString& typedCallSign) {
  return Criteria(typedId, typedName, typedCallSign).Matches(recordId, recordName, recordCallSign);
}

bool IsListedFriend(int32_t index, const FriendList& list) { return list.listed.contains(index); }

datafile::FriendEntry& FoundFriend() {
  static datafile::FriendEntry found;
  return found;
}

int FindFriendCandidate(const QString& typedId, const QString& typedName,
                        const QString& typedCallSign, const FriendList& list) {
  datafile::FriendEntry& found = FoundFriend();
  found.used = false;
  const Criteria criteria(typedId, typedName, typedCallSign);
  const auto& entries = model::Working().RX_Contacts;
  for (size_t i = 0; i < entries.size(); ++i) {
    const model::ContactData& c = entries[i];
    // The cheap tests first: the texts are decoded only for the entries left.
    if (c.Valid <= 0 || c.Call_Type != 0 || (criteria.byId && c.Code != criteria.id)) continue;
    const auto index = static_cast<int32_t>(i);
    if (IsListedFriend(index, list)) continue;
    const QString name = platform::FixedText(c.Name);
    const QString callSign = platform::FixedText(c.CallSign);
    if (!criteria.Matches(c.Code, name, callSign)) continue;
    found = {true, index, name, c.Code, callSign};
    return 1;
  }
  return 0;
}

AddFriendResult AddFriendRow(FriendList& list, const datafile::FriendEntry& entry) {
  if (list.rows.items.size() >= kMostFriends) return AddFriendResult::Full;
  if (!list.listed.insert(entry.index).second) return AddFriendResult::Failed;
  const QString position = QString::number(static_cast<int64_t>(entry.index) + 1);
  model::ListViewItem row;
  row.main = {position, u'N' + position};
  row.sub[0] = {entry.name, u'C' + position};
  row.sub[1] = {QString::number(entry.id), u'S' + position};
  row.sub[2] = {entry.callSign, u'G' + position};
  list.rows.items.push_back(std::move(row));
  return AddFriendResult::Added;
}

void RemoveSelectedFriend(FriendList& list) {
  const int selected = list.rows.selected;
  if (selected < 1 || selected > static_cast<int>(list.rows.items.size())) return;
  const QString position = list.rows.items[static_cast<size_t>(selected - 1)].main.text;
  list.listed.erase(position.toInt() - 1);
  model::ListViewRemoveSelected(list.rows);
}

}  // namespace editors
