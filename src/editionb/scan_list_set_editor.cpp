/*
 * Carries a channel's scan-list choice from the channel dialog's working list into a pair of
 * member and available lists, and back. Load fills both sides, the user's moves change lists_
 * alone, and Ok writes the member side to the working list. A row is tied to its scan list by the
 * number in its main column, so that text must stay parseable. The working list is held by
 * reference and must outlive the editor.
 */
#include "editionb/scan_list_set_editor.h"

#include "editionb/reference_upkeep.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_kind.h"

namespace editionb {

namespace {

model::ListViewItem ScanListRow(int16_t index) {
  // Index 6 gives "007", with the keys "N007" and "C007".
  const QString number = QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0'));
  model::ListViewItem row;
  row.main = {number, u'N' + number};
  row.sub[0] = {ScanListNameByIndex(index), u'C' + number};
  return row;
}

}  // namespace

ScanListSetEditor::ScanListSetEditor(ChannelScanLists& work, const QString& channel)
    : work_(work),
      channel_(channel),
      lists_(kChannelScanListSlots, {.inMessage = model::LangText(99130),
                                     .outMessage = model::LangText(99130),
                                     .orderMessage = model::LangText(99131),
                                     .movedSubItems = 1,
                                     .idColumn = kNumberColumn,
                                     .upDownColumn = kOrderColumn}) {}

QString ScanListSetEditor::Title() const {
  return model::LangText(31000) + QStringLiteral("---") + channel_;
}

void ScanListSetEditor::Load() {
  // Ok sets the flag again, so a dialog closed without Ok leaves it false.
  work_.ScanListSetChanged = false;
  lists_.Clear();
  // Members are shown without a test of their names; the blank-name test below applies to the
  // available side.
  for (int i = 0; i < work_.ScanListMemberCount; ++i)
    lists_.Members().items.push_back(ScanListRow(work_.ScanListMembers[static_cast<size_t>(i)]));
  for (int16_t index = 0; index < model::kScanListCount; ++index)
    if (!ScanListNameByIndex(index).isEmpty() && !work_.IsChannelScanListMember(index))
      lists_.Available().items.push_back(ScanListRow(index));
}

void ScanListSetEditor::Ok() {
  const auto& members = lists_.Members().items;
  work_.ScanListMemberCount = static_cast<int16_t>(members.size());
  // Turns the shown 1-based number back into an index, so "007" is stored as 6. The second bound
  // keeps the writes inside the fixed array.
  for (size_t r = 0; r < members.size() && r < work_.ScanListMembers.size(); ++r)
    work_.ScanListMembers[r] =
        static_cast<int16_t>(model::ParseIntOrDefault(members[r].main.text, 0) - 1);
  work_.ScanListSetChanged = true;
}

}  // namespace editionb
