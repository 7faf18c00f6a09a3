#pragma once

// Finding friends in the DMR ID list: the search of the friends list dialog
// and the rows of its friend list. A search looks for private-call entries in
// use by their DMR ID, name or call sign and passes over the entries the
// friend list already holds.

#include <QString>
#include <cstdint>
#include <unordered_set>

#include "datafile/friend_marks.h"
#include "model/list_view_items.h"

namespace editors {

// The most friends the friend list holds.
inline constexpr int kMostFriends = 1000;

// The friend list of the dialog: one row per friend with four cells, the
// entry's position in the DMR ID list (index + 1), its name, its DMR ID and
// its call sign, keyed "N", "C", "S" and "G" followed by the position.
struct FriendList {
  model::ListViewState rows;
  // The record indexes of the rows.
  std::unordered_set<int32_t> listed;
};

// Whether a record matches the typed criteria: a typed ID counts only when it
// is a number and then equals the record's ID; a typed name or call sign that
// is not empty equals the record's whole text, letter case aside.
bool FriendMatches(int32_t recordId, const QString& recordName, const QString& recordCallSign,
                   const QString& typedId, const QString& typedName, const QString& typedCallSign);

// Whether the friend list holds a row for the record index.
bool IsListedFriend(int32_t index, const FriendList& list);

// The result of the last search; its used flag says whether it found one.
datafile::FriendEntry& FoundFriend();

// Searches the working DMR ID list from its first entry for a private call in
// use that matches and is not listed. 1: found, and FoundFriend holds it; 0:
// none, and FoundFriend's used flag is cleared (its other fields keep the
// last entry found).
int FindFriendCandidate(const QString& typedId, const QString& typedName,
                        const QString& typedCallSign, const FriendList& list);

// Appends a row for a friend. Full: the list holds kMostFriends rows already;
// Failed: a row with the entry's key is already there.
enum class AddFriendResult { Added = 0, Full = 1, Failed = 2 };
AddFriendResult AddFriendRow(FriendList& list, const datafile::FriendEntry& entry);

// Removes the selected row; the row after it is selected, or the first when
// it was the last. Nothing selected: nothing happens.
void RemoveSelectedFriend(FriendList& list);

}  // namespace editors
