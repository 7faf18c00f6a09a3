#pragma once

// The DTMF own-ID list as Brenlow's DTMF dialog edits it, without a widget: a
// grid of 250 rows (code, decode response, name) over a working copy of the
// list, and the three editors a double click opens over a cell. Every edit
// goes into the working copy (OwnIdWork); Store() copies it to the list on
// OK, and a dialog that is cancelled simply drops it.
//
// Grid rows are 1 to 250 (row 0 holds the titles), entry index = row - 1;
// column 0 holds the row numbers.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "editors/key_filter.h"
#include "model/combo_list.h"
#include "model/list_kind.h"
#include "model/list_records.h"

namespace editionb {

// The code an own ID stores for a text of the code editor: the number the
// text reads as, rounded to a whole number (halves to even) and written with
// at least three digits ("7" gives "007"). A text that is no number, a
// negative number and one beyond 32 bits give "" (the entry not in use).
QString FormatDTMFOwnIdCode(const QString& text);

class DtmfOwnIdGrid {
 public:
  static constexpr int kRows = model::kOwnIdCount + 1;
  static constexpr int kCols = 4;
  // The designed width of the grid, in twips.
  static constexpr int kDesignWidthTwips = 6855;

  // The in-cell editors: the code box Text1(0), the decode-response list
  // Combo2 and the name box Text1(1).
  enum Editor { kNoEditor = -1, kCodeEditor, kResponseEditor, kNameEditor };

  struct TextEditor {
    QString text;
    int maxLength = 0;
    editors::KeyClass keys = editors::KeyClass::Free;
    bool visible = false;
  };

  DtmfOwnIdGrid();

  // Titles, widths and row numbers for a grid `gridWidthTwips` wide; the
  // frame's caption.
  void InitDTMFOwnIdGrid(int gridWidthTwips = kDesignWidthTwips);
  // The list into the working copy and the grid.
  void Load();
  // The working copy into the list.
  void Store() const;

  // Writes grid row index + 1 from entry `index` of the working copy. A used
  // entry's decode response outside the list becomes the list's first item in
  // the copy: the row shows it and OK stores it.
  void ShowDTMFOwnIdRow(int index);

  // A double click on cell (row, col): opens the editor of the column over
  // it; a used entry's code only for a row not in use.
  void DoubleClick(int row, int col);
  // The text of an editor box changed, however it came in: the code box keeps
  // digits (3), the name box is cut to 16 bytes when it is too long.
  void EditorTextChanged(Editor editor, const QString& text);
  // The user chose entry `index` of the decode-response list: stored at once.
  void ResponseChosen(int index);
  // Commits and hides whichever editor is open.
  void CloseDTMFOwnIdEditors();

  // The editor that is open, kNoEditor none; the cell it stands on.
  Editor Shown() const;
  int EditorRow() const { return OwnIdEditRow + 1; }
  int EditorCol() const { return editorCol_; }

  QString Cell(int row, int col) const { return cells_.at(row).at(col); }

  // Form state.
  std::array<model::DTMFOwnIdEntry, model::kOwnIdCount> OwnIdWork{};
  int16_t OwnIdEditRow = 0;
  bool OwnIdEditorOpening = false;

  // Controls.
  QString FrameCaption;
  std::array<TextEditor, 2> Text1;  // 0 code, 1 name
  model::ComboBoxState Combo2;
  bool Combo2Visible = false;
  // Column widths in twips, the title row's height; the grid's current cell.
  std::array<int, kCols> WidthsTwips{};
  int HeaderTwips = 0;
  int Row = 1;
  int Col = 1;

 private:
  std::vector<std::array<QString, kCols>> cells_;
  int editorCol_ = 1;
};

}  // namespace editionb
