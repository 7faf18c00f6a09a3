/*
 * Carries the choice-box rules over to real widgets by working on a snapshot. A box is read into a
 * ComboBoxState, the rule overload of the same name runs on that state, and the result is
 * returned, applied as a new current index, or written back as a whole list. A null box reads as
 * an empty list, so the queries still run their rule and the writers do nothing.
 */
#include "model/ui/combo_helpers.h"

#include <QComboBox>

#include "model/ui/list_view_helpers.h"

namespace model {

namespace {

// Applies a rule that only moves the selection.
template <typename Rule>
void Reselect(QComboBox* box, Rule&& rule) {
  if (!box) return;
  ComboBoxState state = ReadCombo(box);
  rule(state);
  // Only the index goes back to the widget, so the rule must leave the entries alone: any change
  // to them would be lost.
  box->setCurrentIndex(state.selected);
}

}  // namespace

ComboBoxState ReadCombo(const QComboBox* box) {
  ComboBoxState state;
  if (!box) return state;
  state.entries.reserve(static_cast<size_t>(box->count()));
  // An entry without item data, or with data that is no number, reads as value 0.
  for (int i = 0; i < box->count(); ++i)
    state.entries.push_back({box->itemText(i), box->itemData(i).toInt()});
  state.selected = box->currentIndex();
  return state;
}

void WriteCombo(QComboBox* box, const ComboBoxState& state) {
  if (!box) return;
  box->clear();
  for (const ComboEntry& entry : state.entries) box->addItem(entry.text, entry.value);
  // Set last because adding to an empty box can make its first entry current; a state with -1 must
  // end with no selection.
  box->setCurrentIndex(state.selected);
}

ComboPick GetComboPick(const QComboBox* box) { return GetComboPick(ReadCombo(box)); }

void SelectComboPick(QComboBox* box, const ComboPick& pick, const ComboPick& avoid) {
  Reselect(box, [&](ComboBoxState& s) { SelectComboPick(s, pick, avoid); });
}

void FillComboFromListView(const QTreeWidget* view, QComboBox* box, const ComboPick& pick,
                           const ComboPick& avoid) {
  // Starts empty, so the box's former entries and selection play no part in the result.
  ComboBoxState state;
  FillComboFromListView(ReadListView(view), state, pick, avoid);
  WriteCombo(box, state);
}

void CopyComboList(const QComboBox* source, QComboBox* destination) {
  ComboBoxState state;
  CopyComboList(ReadCombo(source), state);
  WriteCombo(destination, state);
}

void CopyComboItems(const QComboBox* source, QComboBox* target) {
  if (!target) return;
  // Read before the target is cleared, so a box copied onto itself keeps its texts. A null source
  // leaves the target empty.
  const ComboBoxState items = ReadCombo(source);
  target->clear();
  for (const ComboEntry& entry : items.entries) target->addItem(entry.text);
  target->setCurrentIndex(-1);
}

QString ComboItemOrDefault(int index, const QComboBox* box, int def) {
  return ComboItemOrDefault(index, ReadCombo(box), def);
}

QString ComboItemSafe(const QComboBox* box, int index) {
  return ComboItemSafe(ReadCombo(box), index);
}

int16_t ComboItemDataOrDefault(const QComboBox* box, int16_t def) {
  return ComboItemDataOrDefault(ReadCombo(box), def);
}

void SelectComboByTextAndData(QComboBox* box, const QString& text, int32_t value) {
  Reselect(box, [&](ComboBoxState& s) { SelectComboByTextAndData(s, text, value); });
}

void SelectComboByData(QComboBox* box, int32_t value) {
  Reselect(box, [&](ComboBoxState& s) { SelectComboByData(s, value); });
}

QString FindComboText(const QComboBox* box, const QString& text, const QString& defaultText,
                      const QString& exclude) {
  return FindComboText(ReadCombo(box), text, defaultText, exclude);
}

void SetComboTextMatch(QComboBox* box, const QString& text, const QString& defaultText) {
  Reselect(box, [&](ComboBoxState& s) { SetComboTextMatch(s, text, defaultText); });
}

int FindComboIndex(const QComboBox* box, const QString& text, int def) {
  return FindComboIndex(ReadCombo(box), text, def);
}

}  // namespace model
