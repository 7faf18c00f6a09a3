#pragma once

// The contact picker's rules, without a widget: the user chooses one digital
// contact in use from a grid of names, six to a row, sorted by name. A caller
// sets the shared pick values to its current contact, shows the picker, and
// takes the values back as the new choice when PickDone is set. The channel
// editor and the one-touch key dialog use it; only the latter offers an entry
// for no contact.

#include <QString>
#include <cstdint>
#include <vector>

namespace editors {

// What a caller hands the picker and gets back from it: one set for the whole
// program. The picker clears PickDone when it opens and writes the others only
// when the user chooses.
struct PickValues {
  // In: put the entry for no contact (text 30350, ID -1) first.
  bool PickWithNone = false;
  // In: the caller's current contact; out: the chosen one.
  QString PickName;
  int32_t PickId = -1;
  QString PickCallTypeText;
  // Out: the user chose an entry.
  bool PickDone = false;
};
PickValues& Pick();

struct PickEntry {
  QString name;
  int32_t id = -1;
  QString callTypeText;
  bool operator==(const PickEntry&) const = default;
};

// The picker's entries: the entry for no contact when asked, then every
// contact in use whose trimmed name is not empty, in index order and then
// sorted by name (character codes, letter case counting; a stable sort, so
// equal names keep their index order).
std::vector<PickEntry> CollectPickEntries(bool withNone);

// A contact as the current cell shows it: the name, its ID and its call-type
// text in parentheses: "Base(1234)(Group Call)".
QString PickLongForm(const PickEntry& entry);

class ContactPicker {
 public:
  static constexpr int kColumns = 6;

  // Opens the picker: PickDone cleared, the entries collected, and the cell of
  // the caller's contact (the last entry equal to it in name, ID and call
  // type) made the current cell, showing the long form. Without such an entry
  // the current cell is the first one and no cell shows the long form.
  ContactPicker();

  const std::vector<PickEntry>& Entries() const { return entries_; }
  int Rows() const;
  // The entry of a cell, -1 for an empty cell or a cell outside the grid.
  int EntryAt(int row, int column) const;
  // What a cell shows: the long form on the cell that holds it, else the name.
  QString CellText(int row, int column) const;
  // The current cell (-1, -1 while the grid is empty) and the entry shown in
  // the long form (-1 none).
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return column_; }
  int LongFormEntry() const { return longForm_; }

  // The current cell moves: the long form leaves the cell that had it and
  // goes to the new one when that holds an entry.
  void MoveTo(int row, int column);
  // Enter or a double click on the current cell: an entry there becomes the
  // pick (PickDone set) and the result is true, the picker closing; an empty
  // cell does nothing.
  bool Choose();

 private:
  std::vector<PickEntry> entries_;
  int row_ = -1;
  int column_ = -1;
  int longForm_ = -1;
};

}  // namespace editors
