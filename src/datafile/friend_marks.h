#pragma once

// Friends: entries of the DMR ID list that are in use, private calls and
// marked with MyFriend. The data-file writers count them in the file-image
// set; a list import keeps them across a replacement of the working list.

#include <QString>
#include <cstdint>
#include <vector>

namespace model {
struct ContactData;
struct DataSet;
}

namespace datafile {

// One kept friend.
struct FriendEntry {
  bool used = false;
  int32_t index = 0;  // 0-based, in the DMR ID list
  QString name;       // Name, cleaned
  int32_t id = 0;     // Code
  QString callSign;   // CallSign, cleaned
};

// The kept friends, in the order of the DMR ID list.
std::vector<FriendEntry>& KeptFriends();

// Whether a DMR ID list entry is a friend.
bool IsFriend(const model::ContactData& entry);

// The 0-based indexes of the friends in the set's DMR ID list, in its order.
std::vector<int32_t> FriendIndexes(const model::DataSet& set);
// Keeps the friends of the working DMR ID list in KeptFriends.
void SaveFriendList();
// Clears every mark of the working DMR ID list, then marks each private-call
// entry in use whose name, ID and call sign equal a kept friend's exactly.
void RestoreFriendFlags();

}  // namespace datafile
