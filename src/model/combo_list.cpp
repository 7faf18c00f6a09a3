/*
 * Applies selection rules to a choice box held as plain entries and a 0-based position, with -1
 * for none. Lookups go through one linear search, so the first of several equal entries wins. The
 * functions differ mainly in what they fall back to when nothing matches: entry 0, a given
 * default, no selection, or the selection already there. Refilling from a list view clears the box
 * first and then applies the remembered pick.
 */
#include "model/combo_list.h"

#include "model/conversions.h"
#include "model/list_view_items.h"

namespace model {

namespace {

// Gives -1 when no entry matches, also for an empty box; callers must test for it before using the
// result as a position.
int FirstWhere(const ComboBoxState& box, auto&& match) {
  for (size_t i = 0; i < box.entries.size(); ++i)
    if (match(box.entries[i])) return static_cast<int>(i);
  return -1;
}

// An unselected box holds -1, which fails here, so callers need no separate test for "nothing
// selected".
bool InRange(const ComboBoxState& box, int index) {
  return index >= 0 && index < static_cast<int>(box.entries.size());
}

// Selects the first match, else entry 0 (nothing in an empty box).
void SelectFirstOrZero(ComboBoxState& box, auto&& match) {
  if (box.entries.empty()) {
    box.selected = -1;
    return;
  }
  const int found = FirstWhere(box, match);
  box.selected = found >= 0 ? found : 0;
}

}  // namespace

QString ComboBoxState::Text() const {
  return selected >= 0 && selected < static_cast<int>(entries.size()) ? entries[selected].text
                                                                      : QString();
}

ComboPick GetComboPick(const ComboBoxState& box) {
  if (!InRange(box, box.selected)) return {};
  const ComboEntry& e = box.entries[box.selected];
  return {e.text, e.value};
}

void SelectComboPick(ComboBoxState& box, const ComboPick& pick, const ComboPick& avoid) {
  if (box.entries.empty()) {
    box.selected = -1;
    return;
  }
  // Both text and value must differ. With avoid ("A", 3), the entries ("B", 3) and ("A", 5) are
  // passed over and ("B", 5) qualifies.
  const auto unlikeAvoid = [&](const ComboEntry& e) {
    return e.text != avoid.text && e.value != avoid.value;
  };
  // An avoid with an empty text or the value -1 does not block the pick: a pick equal to it is
  // still looked up as itself.
  const bool avoidIsReal = !avoid.text.isEmpty() && avoid.value != -1;
  const int found = avoidIsReal && pick == avoid
                        ? FirstWhere(box, unlikeAvoid)
                        : FirstWhere(box, [&](const ComboEntry& e) {
                            return e.text == pick.text && e.value == pick.value;
                          });
  if (found >= 0) {
    box.selected = found;
    return;
  }
  // With one entry there is no alternative, so it is taken even when it is the avoided one.
  if (box.entries.size() == 1) {
    box.selected = 0;
    return;
  }
  // Reached when the pick is not in the box. If this search fails too, selected is left untouched,
  // so the caller's earlier selection survives.
  const int other = FirstWhere(box, unlikeAvoid);
  if (other >= 0) box.selected = other;
}

void FillComboFromListView(const ListViewState& view, ComboBoxState& box, const ComboPick& pick,
                           const ComboPick& avoid) {
  box.Clear();
  // An item text that is not a number gives the value 0, so several such entries can be told apart
  // only by their text.
  for (const ListViewItem& item : view.items)
    box.Add(item.sub[0].text, ParseIntOrDefault(item.main.text, 0));
  // Clear has already set the selection to -1, so a pick that finds no entry leaves nothing
  // selected here.
  SelectComboPick(box, pick, avoid);
}

void CopyComboList(const ComboBoxState& source, ComboBoxState& destination) {
  destination.entries = source.entries;
  destination.selected = -1;
}

// Source and target must be different boxes, because the target is emptied before the source is
// read. Each copied entry gets the value 0.
void CopyComboItems(const ComboBoxState& source, ComboBoxState& target) {
  target.Clear();
  for (const ComboEntry& entry : source.entries) target.Add(entry.text);
}

// The default is a position and is range-checked as well: with 3 entries, index 5 and def 1 give
// the text of entry 1, while def 7 gives "".
QString ComboItemOrDefault(int index, const ComboBoxState& box, int def) {
  if (InRange(box, index)) return box.entries[index].text;
  return InRange(box, def) ? box.entries[def].text : QString();
}

int PositionOrFirst(const ComboBoxState& box, int position) {
  if (box.entries.empty()) return -1;
  return InRange(box, position) ? position : 0;
}

void SelectPositionSafe(ComboBoxState& box, int position) {
  box.selected = PositionOrFirst(box, position);
}

QString ComboItemSafe(const ComboBoxState& box, int index) {
  if (box.entries.empty()) return {};
  return box.entries[InRange(box, index) ? index : 0].text;
}

int16_t ComboItemDataOrDefault(const ComboBoxState& box, int16_t def) {
  return InRange(box, box.selected) ? static_cast<int16_t>(box.entries[box.selected].value) : def;
}

void SelectComboByTextAndData(ComboBoxState& box, const QString& text, int32_t value) {
  SelectFirstOrZero(box, [&](const ComboEntry& e) { return e.text == text && e.value == value; });
}

void SelectComboByData(ComboBoxState& box, int32_t value) {
  SelectFirstOrZero(box, [&](const ComboEntry& e) { return e.value == value; });
}

QString FindComboText(const ComboBoxState& box, const QString& text, const QString& defaultText,
                      const QString& exclude) {
  if (box.entries.empty()) return {};
  // In the exclusion case text equals exclude, so differing from text also means differing from
  // exclude.
  const int found = !exclude.isEmpty() && text == exclude
                        ? FirstWhere(box, [&](const ComboEntry& e) { return e.text != text; })
                        : FirstWhere(box, [&](const ComboEntry& e) { return e.text == text; });
  if (found >= 0) return box.entries[found].text;
  // The default is returned without checking that the box contains it.
  return defaultText.isEmpty() ? box.entries[0].text : defaultText;
}

void SetComboTextMatch(ComboBoxState& box, const QString& text, const QString& defaultText) {
  const QString found = FindComboText(box, text, defaultText, {});
  // The second search is needed because the text found may be a default that names no entry, which
  // gives -1.
  box.selected =
      found.isEmpty() ? -1 : FirstWhere(box, [&](const ComboEntry& e) { return e.text == found; });
}

int FindComboIndex(const ComboBoxState& box, const QString& text, int def) {
  if (box.entries.empty() || text.isEmpty()) return def;
  const int found = FirstWhere(box, [&](const ComboEntry& e) { return e.text == text; });
  return found >= 0 ? found : 0;
}

}  // namespace model
