/*
 * Runs the friends dialog on a list of its own: loading fills it from the kept friends, a search
 * offers one contact at a time, and accepting rebuilds the marks from the rows. The entry on offer
 * is FoundFriend, shared with the search code, so Add depends on the search before it. No mark is
 * written here until Ok.
 */
#include "editors/friend_list_editor.h"

#include "editors/seams.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/text_trim.h"
#include "platform/notifier.h"

namespace editors {

void FriendListEditor::Load() {
  datafile::SaveFriendList();
  list_ = {};
  unshown_.clear();
  for (const datafile::FriendEntry& kept : datafile::KeptFriends()) {
    if (!kept.used) continue;
    switch (AddFriendRow(list_, kept)) {
      case AddFriendResult::Added:
        break;
      case AddFriendResult::Full:
        // Ok clears every mark before it sets any, so a friend without a row keeps its mark only
        // through this index.
        unshown_.push_back(kept.index);
        break;
      case AddFriendResult::Failed:
        platform::MsgBox(model::LangText(99128));
        break;
    }
  }
  if (!unshown_.empty()) platform::MsgBox(model::LangText(99129));
  // FoundFriend is static and outlives the dialog, so a result from an earlier session is dropped
  // here.
  FoundFriend().used = false;
  result_.clear();
  addEnabled_ = false;
}

void FriendListEditor::Search() {
  result_.clear();
  const QString id = model::RTrimAtNull(idText);
  const QString name = model::RTrimAtNull(nameText);
  const QString callSign = model::RTrimAtNull(callSignText);
  // An ID counts as a criterion only when it is a number (of 32 bits).
  bool byId = false;
  model::TextToInt32(id, &byId);
  if (name.isEmpty() && !byId && callSign.isEmpty()) {
    platform::MsgBox(model::LangText(99126));
    return;
  }
  // Passing the list makes the search skip friends already in it: the same criteria searched again
  // after Add give the next match.
  if (FindFriendCandidate(id, name, callSign, list_) == 0) {
    platform::MsgBox(model::LangText(99127));
    return;
  }
  result_ = Seams().FriendResultText(FoundFriend());
  addEnabled_ = true;
}

void FriendListEditor::Add() {
  switch (AddFriendRow(list_, FoundFriend())) {
    case AddFriendResult::Added:
      result_.clear();
      addEnabled_ = false;
      break;
    case AddFriendResult::Full:
      platform::MsgBox(model::LangText(99129));
      break;
    case AddFriendResult::Failed:
      platform::MsgBox(model::LangText(99128));
      break;
  }
}

void FriendListEditor::SelectRow(int row) {
  list_.rows.selected = row >= 1 && row <= static_cast<int>(list_.rows.items.size()) ? row : 0;
}

void FriendListEditor::Delete() {
  if (list_.rows.selected < 1) {
    platform::MsgBox(model::LangText(99026));
    return;
  }
  RemoveSelectedFriend(list_);
}

void FriendListEditor::Ok() {
  auto& entries = model::Working().RX_Contacts;
  for (model::ContactData& c : entries) c.MyFriend = 0;
  const auto mark = [&entries](int64_t index) {
    // Row positions are 1-based, so "12" marks index 11. Text that is no number reads as 0 and
    // becomes -1, which this check passes over.
    if (index >= 0 && index < static_cast<int64_t>(entries.size()))
      entries[static_cast<size_t>(index)].MyFriend = 1;
  };
  for (const model::ListViewItem& row : list_.rows.items) mark(row.main.text.toLongLong() - 1);
  for (int32_t index : unshown_) mark(index);
  // The grid shows a friend's ring choice as a friend alert.
  model::ReShowGrid(model::kListDmrIds);
}

}  // namespace editors
