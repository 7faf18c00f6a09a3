#pragma once

// The 5-tone own-ID list as Brenlow's 5-tone dialog edits it: a grid of 250
// rows, one per entry, over a working copy of the list, edited in place by
// small editors that a double-click opens over a cell. A list stores its
// choice at once; a text box stores when it closes (it loses the focus, the
// grid takes the focus, another cell opens, OK). Row r shows entry r - 1.
//
// Columns: 0 the row number, 1 the code (a box of up to 7 digits), 2 the
// standard, 3 the decode response, 4 the tone length (three lists), 5 the
// name (a box of up to 16 ANSI bytes). A free entry shows empty cells and
// opens its code box from any column.

#include <QString>
#include <array>
#include <functional>

#include "model/combo_list.h"
#include "model/data_set.h"
#include "model/list_records.h"

namespace editionb {

class Tone5OwnIdGrid {
 public:
  static constexpr int kRows = model::kOwnIdCount + 1;
  static constexpr int kCols = 6;
  // The grid's columns; an editor is known by the column it edits.
  static constexpr int kNoEditor = 0;
  static constexpr int kCodeCol = 1;
  static constexpr int kStandardCol = 2;
  static constexpr int kResponseCol = 3;
  static constexpr int kToneLengthCol = 4;
  static constexpr int kNameCol = 5;
  static constexpr int kCodeLength = 7;
  static constexpr int kNameBytes = 16;

  using Entries = std::array<model::Tone5OwnIdEntry, model::kOwnIdCount>;

  Tone5OwnIdGrid();

  // Row 0's titles, the widths in twips (the last column takes the rest of a
  // grid `gridTwips` wide) and the row numbers; no entry is current.
  void SetUp(int gridTwips);
  // The working list := the list, every row shown.
  void Load(const Entries& list);
  // Closes the editors and copies the working list, every entry, into the list.
  void Store(Entries& list);

  // Writes the cells of entry `entry` (row entry + 1) from the working list.
  // A used entry's standard, decode response or tone length outside its list
  // becomes the list's first item in the working list: the row shows it and
  // OK stores it (the user-defined standard stays).
  void Show5ToneOwnIdRow(int entry);
  // A double-click on a cell: closes an open editor, then opens the cell's
  // editor (a free row's code box from columns 2 to 5).
  void DblClick(int row, int col);
  // The user chose entry `index` of the list over column `col`.
  void Combo8Chosen(int col, int index);
  // The list's rule: the standard's tone table, then (not while an editor
  // opens) the choice into the current entry.
  void Combo8Click(int col);
  // Stores what the open text box holds into the current entry and hides
  // every editor.
  void Close5ToneOwnIdEditors();
  // A text box's whole new text, however it came in: the code box keeps its
  // digits, the name box is cut to 16 bytes.
  void TextChanged(int col, const QString& text);

  // The column whose editor is open, kNoEditor none; the row it stands on.
  int ShownEditor() const { return shown_; }
  int EditorRow() const { return CurrentEntry + 1; }

  QString& Cell(int r, int c) {
    return cells_.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
  const QString& Cell(int r, int c) const {
    return cells_.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
  // The list over a column (2, 3, 4) and the text box over one (1, 5).
  model::ComboBoxState& List(int col) { return Combo8.at(static_cast<size_t>(col - kStandardCol)); }
  QString& BoxText(int col) { return Text8.at(col == kCodeCol ? 0 : 1); }

  // The working list.
  Entries Work{};
  // The entry whose cell was opened last; -1 until the first opening.
  int CurrentEntry = -1;
  // On while an editor opens: the selection made by the opening is no choice.
  bool SettingUp = false;
  // The lists: standard, decode response, tone length (the last two are
  // filled by the dialog), and the texts of the code and the name box.
  std::array<model::ComboBoxState, 3> Combo8;
  std::array<QString, 2> Text8;
  // Column widths in twips and row 0's height.
  std::array<int, kCols> widthsTwips{};
  int headerTwips = 0;
  // Shows a standard's tone table in the dialog's information box.
  std::function<void(const QString&)> showToneTable;

 private:
  model::Tone5OwnIdEntry& Current() { return Work.at(static_cast<size_t>(CurrentEntry)); }

  std::array<std::array<QString, kCols>, kRows> cells_{};
  int shown_ = kNoEditor;
};

}  // namespace editionb
