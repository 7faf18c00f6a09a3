#pragma once

// The rules of the friends list dialog: the user searches the DMR ID list
// for private-call entries and keeps a list of friends, whose marks
// (MyFriend) OK writes into the working DMR ID list. Cancel changes nothing.
//
// The list shows at most 1000 friends. Friends of the DMR ID list beyond
// those are said once when the dialog loads and keep their marks: OK changes
// only the marks of the friends the user added or removed.

#include <QString>
#include <cstdint>
#include <vector>

#include "editors/friend_search.h"

namespace editors {

class FriendListEditor {
 public:
  // The most characters of the three search boxes.
  static constexpr int kIdLength = 8;
  static constexpr int kNameLength = 16;
  static constexpr int kCallSignLength = 16;

  // Lists the friends of the working DMR ID list; nothing found yet.
  void Load();

  // The search boxes, as the user typed them.
  QString idText;
  QString nameText;
  QString callSignText;

  // Searches with the boxes' criteria; a found entry is shown in the result
  // and may be added.
  void Search();
  // Adds the entry the last successful search found.
  void Add();
  // The user selects a row of the friend list (1-based, 0 none).
  void SelectRow(int row);
  // Removes the selected friend.
  void Delete();
  // Writes the marks: every entry of the DMR ID list loses its mark, the
  // listed friends and those the list could not show get one.
  void Ok();

  const FriendList& List() const { return list_; }
  // The result box: four lines (position, ID, name, call sign), as the
  // edition's FriendResultText writes them.
  const QString& ResultText() const { return result_; }
  bool AddEnabled() const { return addEnabled_; }

 private:
  FriendList list_;
  // Indexes of the friends the full list could not show.
  std::vector<int32_t> unshown_;
  QString result_;
  bool addEnabled_ = false;
};

}  // namespace editors
