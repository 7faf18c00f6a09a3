#pragma once

// The rules of the 2-tone dialog, without a widget. The dialog edits private
// copies of the 2-tone record and of the 16 decode entries: the timing lists
// and the side tone, the 24 encode entries in one grid and the 16 decode
// entries in another, both edited through editors placed over their cells,
// and a single decode setting on a tab that stays hidden. OK copies both back
// and repairs the references to freed entries; Cancel drops them.
//
// Grid rows and columns count as the form counts them: row 0 is the header
// row and column 0 the number column; encode rows 1 to 24 are entries 1 to
// 24, decode rows 1 to 16 are entries 0 to 15. After every store the whole
// row is drawn again from the copy, so a row always shows what its entry
// holds. Events reach the rules only from the user; the rules that move the
// current cell run the cell-entry rule themselves.

#include <QString>
#include <array>
#include <map>
#include <vector>

#include "editors/key_filter.h"
#include "model/combo_list.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace signalling {

// An editor or box of the dialog: its text, class, length and whether it is shown.
struct ToneBox {
  QString text;
  int maxLength = 0;
  editors::KeyClass keys = editors::KeyClass::Frequency;
  bool visible = false;
};

// One grid: the cells' texts, row 0 and column 0 included, and the current cell.
struct ToneGrid {
  std::vector<std::vector<QString>> cells;
  int row = 1;
  int col = 1;
  // Column widths in twips, the header row's height.
  std::vector<int> widthsTwips;
  int headerTwips = 0;

  QString Cell(int r, int c) const { return cells.at(r).at(c); }
  int Rows() const { return static_cast<int>(cells.size()); }
  int Cols() const { return cells.empty() ? 0 : static_cast<int>(cells[0].size()); }
};

class TwoToneDialog {
 public:
  // The encode editors and the boxes and editors of the decode side.
  enum Box {
    kText1,    // encode tone editor (columns 1 and 2)
    kText3,    // encode name editor (column 3)
    kText2_0,  // hidden tab: decode first tone
    kText2_1,  // hidden tab: decode second tone
    kText2_2,  // decode tone A editor (column 1)
    kText2_3,  // decode tone B editor (column 2)
    kText4,    // decode name editor (column 4)
    kBoxCount,
  };
  static constexpr int kEncodeRows = 24;
  static constexpr int kDecodeRows = 16;
  // Designed grid widths in twips.
  static constexpr int kEncodeGridTwips = 6600;
  static constexpr int kDecodeGridTwips = 7600;

  TwoToneDialog();

  // Opening: texts, lists, grids, the copies and what they show.
  void Load();

  // Controls.
  std::array<ToneBox, kBoxCount> Boxes;
  std::array<model::ComboBoxState, 5> Combo1;  // tone 1, tone 2, long tone, interval, reset
  std::array<model::ComboBoxState, 2> Combo2;  // hidden-tab response, decode response editor
  bool Combo2EditorVisible = false;            // Combo2(1) over its cell
  bool Check1 = false;
  ToneGrid EncodeGrid;  // MSHFlexGrid1
  ToneGrid DecodeGrid;  // MSHFlexGrid2
  std::map<QString, QString> Captions;
  QString Title;
  QString TabCaptions[3];

  int16_t CurTone2Row = 0;
  int16_t CurTone2Col = 0;
  int16_t CurDecodeRow = 0;
  int16_t CurDecodeCol = 0;
  bool Loaded() const { return loaded_; }

  // The dialog's copies.
  const model::Tone2Data& Tone2Copy() const { return tone2_; }
  const std::array<model::Tone2DecodeData, kDecodeRows>& DecodeCopies() const { return decodes_; }

  // Events of the boxes and editors: the box's whole new text, however it
  // came in, kept to its class and length.
  void TextChanged(Box box, const QString& text);
  void BoxLeft(Box box);
  void ComboChosen(int list, int index);  // Combo1(0..4)
  void Combo2Chosen(int list, int index);
  void SetCheck(bool on);

  // Encode grid: the user made a cell current, or clicked the grid; Enter in
  // a tone or name editor.
  void EncodeEnterCell(int row, int col);
  void EncodeGridClick();
  void EncodeEditorEnter(Box box);

  // Decode grid: a double click or Enter on the current cell opens its
  // editor; a click on the grid, the grid or the tab control gaining the
  // focus, a change of tab store it; Enter in an editor stores it and hands
  // the focus back to the grid.
  void DecodeOpenEditor(int row, int col);
  void DecodeEditorEnter();
  // Whether the rules handed the focus to the decode grid (once).
  bool TakeDecodeGridFocus();

  // The form's procedures.
  void Show2ToneDialogTexts();
  void Fill2ToneTimeLists();
  void Init2ToneGrids();
  void Show2ToneGrids();
  void Read2ToneSettings();
  static QString Clamp2ToneDecodeTone(const QString& text);
  void Commit2ToneEncodeCell(int row, int col);
  void Commit2ToneDecodeRow();

  // OK: reads and stores the editors, copies both lists back and repairs the
  // references.
  void Ok();

 private:
  void ShowEncodeRow(int row);
  void ShowDecodeRow(int row);

  model::Tone2Data tone2_{};
  std::array<model::Tone2DecodeData, kDecodeRows> decodes_{};
  bool loaded_ = false;
  bool decodeGridFocus_ = false;
};

// A tone as a plain number (288, 321.7), as the hidden tab's boxes show it.
QString PlainToneText(double value);

}  // namespace signalling
