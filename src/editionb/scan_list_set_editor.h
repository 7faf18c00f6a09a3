#pragma once

// The rules of the scan-list set dialog, without a widget: the user picks up
// to eight scan lists for the channel the channel dialog shows and puts them
// in order. It works on the channel dialog's working list of members: the
// load shows the members in their order and, as available, every scan list
// in use with a name that is not blank and not a member (a blank-named list
// could not stay a member: showing the channel drops it). OK stores the
// members in their shown order and says so (ScanListSetChanged); Cancel and
// the close box store nothing.
//
// A row: the 1-based scan-list number as three digits (key "N" + number),
// the name (key "C" + number) and a hidden column Up and Down renumber. In
// and Out carry the number and the name; an In beyond eight members is
// ignored without a message.

#include <QString>

#include "editionb/channel_scan_lists.h"
#include "editors/member_lists.h"

namespace editionb {

class ScanListSetEditor {
 public:
  static constexpr int kNumberColumn = 0;
  static constexpr int kNameColumn = 1;
  static constexpr int kOrderColumn = 2;

  // `channel` names the channel being edited (ChannelEditor::ChannelLabel).
  ScanListSetEditor(ChannelScanLists& work, const QString& channel);

  // The caption: text 31000, "---", the channel's name.
  QString Title() const;
  // Clears ScanListSetChanged and shows the members and the available lists.
  void Load();
  editors::MemberLists& Lists() { return lists_; }
  const editors::MemberLists& Lists() const { return lists_; }
  // OK: the members in their shown order become the working list.
  void Ok();

 private:
  ChannelScanLists& work_;
  QString channel_;
  editors::MemberLists lists_;
};

}  // namespace editionb
