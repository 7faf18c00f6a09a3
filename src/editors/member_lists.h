#pragma once

// The two channel lists of the zone and scan-list editors, without a widget:
// the channels that can be taken ("available") and the members in their
// order. In moves the selected available row to the end of the members, Out
// moves the selected member to the end of the available rows; six order
// buttons sort either list or move a member one place. The editor gives the
// most members a record holds; an In beyond it is ignored without a message.
//
// A row is a channel row of model::ChannelListItem: the channel number (the
// row's own text, key "N" + number), the name and the number as four digits
// (keys "C" and "S" followed by the channel number, or by the zone the
// scan-list editor took the channel from), and for members the position text
// that Up and Down write. A moved row keeps its texts and keys, not the
// position text.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "editors/record_editor.h"
#include "model/lang_text.h"
#include "model/list_view_items.h"

namespace editors {

// Columns of a channel row.
inline constexpr int kChannelId = 0;
inline constexpr int kChannelName = 1;
inline constexpr int kChannelSort = 2;
inline constexpr int kChannelUpDown = 3;

// The order buttons, in the order of their indexes 0 to 5: "&ID", "&Name",
// "&Up", "&Down" of the member list, then "&ID" and "&Name" of the available list.
enum class MemberOrder { MembersById, MembersByName, Up, Down, AvailableById, AvailableByName };

// What a pair of lists says (in the language of the moment it is made) and
// where its rows keep their keys: the zone and scan-list editors' channel
// rows by default. A row of another form names its
// ID sort column and the column Up and Down renumber, and how many sub-items
// a move carries.
struct MemberListsForm {
  QString inMessage = model::LangText(99002);     // In with nothing selected
  QString outMessage = model::LangText(99003);    // Out with nothing selected
  QString orderMessage = model::LangText(99002);  // Up or Down with no member selected
  int movedSubItems = 2;
  int idColumn = kChannelSort;
  int upDownColumn = kChannelUpDown;
};

class MemberLists {
 public:
  explicit MemberLists(int limit, MemberListsForm form = {})
      : limit_(limit), form_(std::move(form)) {}

  int Limit() const { return limit_; }
  const MemberListsForm& Form() const { return form_; }
  const model::ListViewState& Available() const { return available_; }
  const model::ListViewState& Members() const { return members_; }
  model::ListViewState& Available() { return available_; }
  model::ListViewState& Members() { return members_; }
  void Clear();

  // The row the user selected, 1-based (0: none); a number outside the list
  // selects none.
  void SelectAvailable(int number);
  void SelectMember(int number);

  // In: nothing selected shows the form's message (text 99002); a full
  // member list ignores it. True when a row moved.
  bool In();
  // Out: nothing selected shows the form's message (text 99003). True when a
  // row moved.
  bool Out();
  // An order button. Up and Down with no member selected show the form's
  // message (text 99002); Up on the first member and Down on the last do
  // nothing. True when the button reordered a list (a sort, or a member
  // moved one place).
  bool Order(MemberOrder order);

  // The channel index of each member row (its number - 1), in list order.
  std::vector<int16_t> MemberChannels() const;

 private:
  int limit_;
  MemberListsForm form_;
  model::ListViewState available_;
  model::ListViewState members_;
};

// The number in a row's key after its first character ("C12" gives 12), -1
// when there is none.
int32_t KeyNumber(const model::ListViewCell& cell);

// The member slots an editor shows of a stored record: the first `count`
// slots (no more than the array holds, none for a negative count), each a
// memory channel index or -1. A slot naming no memory channel (a VFO row, a
// number beyond the table) becomes -1, so the fillers pass over it.
std::vector<int16_t> MemberSlots(int16_t count, std::span<const int16_t> stored);

// The rules of an editor with the two lists: In and Out, whose moves the
// editor follows with its own lists (MembersMoved), and the order buttons.
class MemberListEditor : public RecordEditor {
 public:
  const MemberLists& Lists() const { return lists_; }
  // The lists for a view that moves rows itself and then calls MembersMoved.
  MemberLists& Lists() { return lists_; }
  void SelectAvailable(int number) { lists_.SelectAvailable(number); }
  void SelectMember(int number) { lists_.SelectMember(number); }
  bool In();
  bool Out();
  bool Order(MemberOrder order) { return lists_.Order(order); }

 protected:
  MemberListEditor(int16_t kind, int titleId, int limit)
      : RecordEditor(kind, titleId), lists_(limit) {}
  MemberLists& ListsAt() { return lists_; }

 public:
  // After a row moved between the lists.
  virtual void MembersMoved() = 0;

 private:
  MemberLists lists_;
};

}  // namespace editors
