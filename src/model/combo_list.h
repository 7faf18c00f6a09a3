#pragma once

// The entries and selection of a choice box, held without a widget, and the
// selection rules the dialogs use on them. The widget helpers of model/ui
// apply the same rules to a QComboBox; headless dialog classes use these
// directly.

#include <QString>
#include <cstdint>
#include <vector>

namespace model {

struct ListViewState;

// A remembered selection: a text and an item value. ("", -1) picks nothing.
struct ComboPick {
  QString text;
  int32_t value = -1;
  bool operator==(const ComboPick&) const = default;
};

struct ComboEntry {
  QString text;
  int32_t value = 0;  // the entry's item value
  bool operator==(const ComboEntry&) const = default;
};

struct ComboBoxState {
  std::vector<ComboEntry> entries;
  int selected = -1;  // position of the selected entry, -1 none

  void Clear() {
    entries.clear();
    selected = -1;
  }
  void Add(const QString& text, int32_t value = 0) { entries.push_back({text, value}); }
  // The text of the selected entry, "" when none is selected.
  QString Text() const;
};

// The pick of the selected entry; nothing selected gives ("", -1).
ComboPick GetComboPick(const ComboBoxState& box);
// Selects by a remembered pick while keeping clear of the other box's pick
// (`avoid`): the pick itself unless it equals a real avoid, else the first
// entry unlike avoid; a box of one entry selects it in any case. An empty box
// selects nothing; when no entry qualifies the selection stays.
void SelectComboPick(ComboBoxState& box, const ComboPick& pick, const ComboPick& avoid);
// Refills the box from a list view: one entry per item, text = sub-item 1,
// value = the item's text as a number; then SelectComboPick.
void FillComboFromListView(const ListViewState& view, ComboBoxState& box, const ComboPick& pick,
                           const ComboPick& avoid);
// The destination's entries := the source's; nothing selected.
void CopyComboList(const ComboBoxState& source, ComboBoxState& destination);
// The target's entries := the source's texts, in order, without their item
// values; nothing selected.
void CopyComboItems(const ComboBoxState& source, ComboBoxState& target);
// Text of entry `index`, or of entry `def` when index is out of range ("" when
// that is out of range too).
QString ComboItemOrDefault(int index, const ComboBoxState& box, int def);
// The position when it names an entry, else 0, the first entry (-1 for an
// empty box): a stored value that does not fit its list shows the first entry.
int PositionOrFirst(const ComboBoxState& box, int position);
// Selects the entry at PositionOrFirst (nothing in an empty box).
void SelectPositionSafe(ComboBoxState& box, int position);
// Text of entry `index`, or of entry 0 when out of range; "" for an empty box.
QString ComboItemSafe(const ComboBoxState& box, int index);
// Item value of the selected entry as a 16-bit value; the default when none is selected.
int16_t ComboItemDataOrDefault(const ComboBoxState& box, int16_t def);
// Selects the first entry with this text and value (by value only); when none
// matches entry 0, and nothing in an empty box.
void SelectComboByTextAndData(ComboBoxState& box, const QString& text, int32_t value);
void SelectComboByData(ComboBoxState& box, int32_t value);
// The first entry text equal to `text`, or, when `text` equals a non-empty
// `exclude`, the first entry text that differs from it. Not found: the default
// when it is not empty, else entry 0's text. An empty box gives "".
QString FindComboText(const ComboBoxState& box, const QString& text, const QString& defaultText,
                      const QString& exclude);
// Selects the entry FindComboText finds (no exclusion); nothing when that is
// empty or names no entry.
void SetComboTextMatch(ComboBoxState& box, const QString& text, const QString& defaultText);
// Position of the first entry equal to the text; an empty box or text gives
// the default, a text not found gives 0.
int FindComboIndex(const ComboBoxState& box, const QString& text, int def);

}  // namespace model
