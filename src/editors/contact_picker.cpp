/*
 * Collects the digital contacts into a list of copies and tracks three positions over it: the
 * current row, the current column and the entry shown in long form. Cells map to entries row by
 * row, so every lookup goes through EntryAt. The shared pick values must be filled before a picker
 * is constructed, since the constructor reads them once; Choose later overwrites them with the
 * entry of the current cell.
 */
#include "editors/contact_picker.h"

#include <algorithm>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "platform/codec.h"

namespace editors {

PickValues& Pick() {
  static PickValues values;
  return values;
}

std::vector<PickEntry> CollectPickEntries(bool withNone) {
  std::vector<PickEntry> entries;
  if (withNone) entries.push_back({model::LangText(30350), -1, QString()});
  // Sorting starts here, so the entry for no contact keeps its place at the front whatever the
  // names are.
  const size_t first = entries.size();
  for (const model::ContactData& contact : model::Working().Contacts) {
    if (contact.Valid <= 0) continue;
    QString name = platform::FixedText(contact.Name);
    if (name.isEmpty()) continue;
    entries.push_back({std::move(name), contact.Code, model::CallTypeText(contact.Call_Type)});
  }
  // QString's < compares the UTF-16 character codes.
  std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
                   [](const PickEntry& a, const PickEntry& b) { return a.name < b.name; });
  return entries;
}

QString PickLongForm(const PickEntry& entry) {
  return entry.name + u'(' + QString::number(entry.id) + QStringLiteral(")(") + entry.callTypeText +
         u')';
}

ContactPicker::ContactPicker() {
  PickValues& pick = Pick();
  pick.PickDone = false;
  entries_ = CollectPickEntries(pick.PickWithNone);
  if (entries_.empty()) return;
  row_ = 0;
  column_ = 0;
  const PickEntry current{pick.PickName, pick.PickId, pick.PickCallTypeText};
  // Searching from the end makes the last of several equal entries win. Entry 14 lands in row 2,
  // column 2.
  for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
    if (entries_[static_cast<size_t>(i)] != current) continue;
    row_ = i / kColumns;
    column_ = i % kColumns;
    longForm_ = i;
    break;
  }
}

int ContactPicker::Rows() const {
  // Rounds up to whole rows: 13 entries give 18 / 6 = 3 rows, and no entries give 0.
  return static_cast<int>((entries_.size() + kColumns - 1) / kColumns);
}

int ContactPicker::EntryAt(int row, int column) const {
  if (row < 0 || column < 0 || column >= kColumns) return -1;
  // Computed in 64 bits so that a very large row cannot overflow before the comparison with the
  // size.
  const int64_t index = static_cast<int64_t>(row) * kColumns + column;
  return index < static_cast<int64_t>(entries_.size()) ? static_cast<int>(index) : -1;
}

QString ContactPicker::CellText(int row, int column) const {
  const int entry = EntryAt(row, column);
  if (entry < 0) return {};
  const PickEntry& e = entries_[static_cast<size_t>(entry)];
  return entry == longForm_ ? PickLongForm(e) : e.name;
}

void ContactPicker::MoveTo(int row, int column) {
  // An empty cell at the end of the last row passes this test; EntryAt then gives -1 and no cell
  // shows the long form.
  if (row < 0 || row >= Rows() || column < 0 || column >= kColumns) return;
  row_ = row;
  column_ = column;
  longForm_ = EntryAt(row, column);
}

bool ContactPicker::Choose() {
  const int entry = EntryAt(row_, column_);
  if (entry < 0) return false;
  const PickEntry& e = entries_[static_cast<size_t>(entry)];
  PickValues& pick = Pick();
  pick.PickName = e.name;
  pick.PickId = e.id;
  pick.PickCallTypeText = e.callTypeText;
  pick.PickDone = true;
  return true;
}

}  // namespace editors
