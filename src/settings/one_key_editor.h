#pragma once

// The rules of the one-touch keys dialog, without a widget. The editor works
// on a private copy of the one-touch record: three read-only grids (the four
// analogue quick calls, the 32 status messages, the 18 keys) show it, and a
// double click on a cell that applies opens one editor over that cell: a
// choice list, the status-message text box or the contact button. Choosing in
// a list only selects; the open editor's value goes into the copy when it is
// committed (the focus moving to a grid, the tab bar, OK or Cancel), and then
// the editor is hidden and its row drawn again. OK commits and writes the
// whole copy back; Cancel leaves the working set alone.
//
// Cells of the key grid that do not apply to a key's settings are greyed and
// open nothing. A voice call to a contact always takes the call kind that
// matches the contact (group, private or all call, none without a contact);
// drawing a key's row corrects the copy so.

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "model/combo_list.h"
#include "model/settings_records.h"

namespace settings {

// One grid: row 0 holds the headers, column 0 the row labels.
struct OneKeyGrid {
  int rows = 0;
  int cols = 0;
  std::vector<QString> texts;
  // Whether a cell opens an editor; a cell that does not is drawn greyed.
  std::vector<bool> editable;
  // Designed column widths in twips, 0 for the grid's default width.
  std::vector<int> widthsTwips;
  int headerTwips = 500;

  void Resize(int rowCount, int colCount);
  const QString& Cell(int row, int col) const { return texts[Index(row, col)]; }
  bool Editable(int row, int col) const { return editable[Index(row, col)]; }
  void Set(int row, int col, const QString& text) { texts[Index(row, col)] = text; }
  void SetEditable(int row, int col, bool on) { editable[Index(row, col)] = on; }

 private:
  size_t Index(int row, int col) const { return static_cast<size_t>(row * cols + col); }
};

class OneKeyEditor {
 public:
  static constexpr int kQuickCallGrid = 0;
  static constexpr int kStatusGrid = 1;
  static constexpr int kKeyGrid = 2;
  // The editors: Combo1(0) to Combo1(7) are editors 0 to 7 (Combo1(6), the
  // full call-kind list, is never shown), then the call-kind list, the
  // status-message box and the contact button.
  static constexpr int kCombo2 = 8;
  static constexpr int kText1 = 9;
  static constexpr int kCommandContact = 10;
  static constexpr int kNoEditor = -1;
  // The radio keeps a status message in 31 bytes and a 0.
  static constexpr int kStatusTextBytes = 31;

  // Opens on the working set's record.
  OneKeyEditor();

  // The opening, in its order; the constructor runs it.
  void Load();

  // Fills the lists that do not depend on the data.
  void FillOneKeyLists();
  // Draws row `row` of grid `grid` from the copy, the key grid's greying and
  // call-kind correction included.
  void ShowOneKeyRow(int grid, int row);
  void ShowAllOneKeyRows();
  QString OneKeyTargetText(int key);
  QString OneKeyContentText(int key) const;
  void FillQuickCallCodeList(model::ComboBoxState& list, int kind) const;
  void ShowCBL_QCall(model::ComboBoxState& list) const;
  void FillTargetList(model::ComboBoxState& list, int callAttr) const;
  void InitCBList_Content(model::ComboBoxState& list, int callKind) const;
  void FillCallKindList(int contactType);

  // A double click on cell (row, col) of a grid: opens the cell's editor when
  // the cell applies (never on the header row, the label column or a greyed
  // cell); false when nothing opened. An editor still open is committed first.
  bool OpenEditor(int grid, int row, int col);
  // A choice in the shown list editor: it selects, nothing is stored.
  void Choose(int editor, int position);
  // The status-message box's text changed (typed, pasted): cut to the
  // radio's bytes, never splitting a double-byte character.
  void TextChanged(const QString& text);
  // The contact button: hands the current contact to the picker, runs
  // `showPicker` and takes the picker's choice as the button's contact.
  void ContactClick(const std::function<void()>& showPicker);
  // The open editor's value into the copy, then the editors hidden and the
  // row drawn again. Nothing is stored when no editor is shown.
  void CommitOneKeyCell();
  void HideOneKeyEditors() { shown_ = kNoEditor; }
  // Commits the open editor and writes the whole copy into the working set.
  void Ok();

  // The shown editor (kNoEditor when none) and the cell it stands over: row
  // CurRow and column CurCol of grid EditGrid.
  int Shown() const { return shown_; }
  // The one-touch call type of a key's contact (0 group, 1 private, 2 all
  // call), -1 when the key names no contact in use.
  int KeyContactType(int key) const;

  model::OneKeyData OneKeyCopy{};
  int16_t EditGrid = -1;
  std::array<int16_t, 3> CurRow{};
  std::array<int16_t, 3> CurCol{};
  std::array<int32_t, 18> RowContactCode{};
  std::array<QString, 18> RowContactType;
  bool Loading = false;

  std::array<OneKeyGrid, 3> Grids;
  std::array<model::ComboBoxState, 8> Combo1;
  model::ComboBoxState Combo2;
  QString Text1;
  // The contact button: its caption (the contact's name) and its reference
  // (the DMR ID, one blank, the call-type text).
  QString ContactCaption;
  QString ContactRef;

  QString Caption;
  std::array<QString, 3> TabCaptions;

 private:
  void SetupOneKeyGrids();
  void ShowOneKeyTexts();
  void ShowKeyCellStates(int key);
  void CommitQuickCallKind(int entry);

  int shown_ = kNoEditor;
};

}  // namespace settings
