/*
 * Moves items between an available view and a member view and puts either in order, with messages
 * and columns taken from the form. The order of the member rows matters, since MemberChannels
 * returns the channels in that order. MemberListEditor passes moves on and calls MembersMoved only
 * when one took place. The free functions read stored slots and item keys.
 */
#include "editors/member_lists.h"

#include <algorithm>

#include "model/conversions.h"
#include "model/lang_text.h"
#include "model/list_records.h"
#include "platform/notifier.h"

namespace editors {

namespace {

void Select(model::ListViewState& view, int number) {
  view.selected = number >= 1 && number <= static_cast<int>(view.items.size()) ? number : 0;
}

// The selection is checked against the current size, so an old number past the end counts as none.
bool HasSelection(const model::ListViewState& view) {
  return view.selected >= 1 && view.selected <= static_cast<int>(view.items.size());
}

}  // namespace

void MemberLists::Clear() {
  available_.Clear();
  members_.Clear();
}

void MemberLists::SelectAvailable(int number) { Select(available_, number); }

void MemberLists::SelectMember(int number) { Select(members_, number); }

bool MemberLists::In() {
  if (!HasSelection(available_)) {
    platform::MsgBox(form_.inMessage);
    return false;
  }
  // At the limit nothing moves and no message appears; the caller sees only the false result.
  if (static_cast<int>(members_.items.size()) >= limit_) return false;
  model::ListViewMoveItemTo(available_, members_, form_.movedSubItems);
  return true;
}

bool MemberLists::Out() {
  if (!HasSelection(members_)) {
    platform::MsgBox(form_.outMessage);
    return false;
  }
  model::ListViewMoveItemTo(members_, available_, form_.movedSubItems);
  return true;
}

bool MemberLists::Order(MemberOrder order) {
  switch (order) {
    case MemberOrder::MembersById:
      model::ListViewSortByColumn(members_, form_.idColumn);
      return true;
    case MemberOrder::MembersByName:
      model::ListViewSortByColumn(members_, kChannelName);
      return true;
    case MemberOrder::AvailableById:
      model::ListViewSortByColumn(available_, form_.idColumn);
      return true;
    case MemberOrder::AvailableByName:
      model::ListViewSortByColumn(available_, kChannelName);
      return true;
    case MemberOrder::Up:
    case MemberOrder::Down:
      // Only Up and Down leave the switch. They act on one member and need a selection, which the
      // sorts do not.
      break;
  }
  if (!HasSelection(members_)) {
    platform::MsgBox(form_.orderMessage);
    return false;
  }
  const int row = members_.selected;
  if (order == MemberOrder::Up) {
    // Rows count from 1, so row 1 has nothing above it. At either end the result is false, without
    // a message.
    if (row <= 1) return false;
    model::ListViewMoveUp(members_, form_.upDownColumn, row);
  } else {
    if (row >= static_cast<int>(members_.items.size())) return false;
    model::ListViewMoveDown(members_, form_.upDownColumn, row);
  }
  return true;
}

std::vector<int16_t> MemberLists::MemberChannels() const {
  std::vector<int16_t> channels;
  channels.reserve(members_.items.size());
  // The first cell holds a 1-based channel number: "5" gives index 4. Text that is no number gives
  // -1.
  for (const model::ListViewItem& item : members_.items)
    channels.push_back(static_cast<int16_t>(model::ParseIntOrDefault(item.main.text, 0) - 1));
  return channels;
}

// Skips the key's first character and reads the rest: "M12" gives 12. A key shorter than two
// characters, or one without a number, gives -1.
int32_t KeyNumber(const model::ListViewCell& cell) {
  if (cell.key.size() < 2) return -1;
  return model::ParseIntOrDefault(cell.key.mid(1), -1);
}

std::vector<int16_t> MemberSlots(int16_t count, std::span<const int16_t> stored) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // number and take in every stored slot.
  const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(count, 0)), stored.size());
  std::vector<int16_t> shown(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(n));
  // Slots out of range become -1 rather than being removed, so the others keep their places: a
  // count of 2 over 4, -7, 9 gives 4, -1.
  for (int16_t& slot : shown)
    if (slot < 0 || slot >= model::kMemoryChannelCount) slot = -1;
  return shown;
}

bool MemberListEditor::In() {
  if (!lists_.In()) return false;
  MembersMoved();
  return true;
}

bool MemberListEditor::Out() {
  if (!lists_.Out()) return false;
  MembersMoved();
  return true;
}

}  // namespace editors
