#pragma once

// The commands of the list grids: the list-edit operations from the keys and
// the context menu with its enabling rules, the row moves of the toolbar, and
// what a click on a tree node does. The operations themselves are the
// model's (list_edit.h); these decide when they run and which rows are drawn
// again afterwards.

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

namespace shell {

enum class ListEditOp { Copy, Cut, Paste, Insert, Delete };

// Which items of the list-edit menu are enabled for a row (1-based) of a kind.
struct ListEditMenuState {
  bool copy = false;
  bool cut = false;
  bool paste = false;
  bool del = false;
  bool insert = false;

  bool operator==(const ListEditMenuState&) const = default;
};
ListEditMenuState SetListEditMenuState(int16_t kind, int32_t row);
// The used word (Valid) of a grid row's record in the working set, for the
// kinds the menu looks at; nullptr for the others and for rows outside the table.
int16_t* RowValid(int16_t kind, int32_t row);

// The operation a key runs on a grid: exactly Ctrl with C, X, V or I; Delete
// with any other modifiers than Ctrl alone. Keypad state does not count.
std::optional<ListEditOp> GridKeyOperation(int key, Qt::KeyboardModifiers modifiers);

// Runs an operation on a row and draws again the rows it changed: Cut and
// Paste their row when they report success, Insert (channels 1 to 3999 only)
// every row from its row to the last, Delete its row, Copy none. An
// operation the kind or row does not support refuses by itself.
void RunListEdit(ListEditOp op, int16_t kind, int32_t row);

// The toolbar's row moves: the row's record trades places with the one
// above (below), both rows are drawn again and the current row follows the
// record. The row the record moved to, or nothing when the move is refused.
std::optional<int32_t> MoveRowUp(int16_t kind, int32_t row);
std::optional<int32_t> MoveRowDown(int16_t kind, int32_t row);

// The top row that shows `row` about half a page above the bottom of a page
// of `visibleRows` rows, within a grid of `rowCount` rows (header included).
int32_t ScrollRowIntoView(int visibleRows, int32_t row, int32_t rowCount);

// What a click on a tree node does.
struct TreeNodeAction {
  enum class Kind { Nothing, ShowGrid, ShowDmrIdPage, OpenDialog };
  Kind kind = Kind::Nothing;
  // The list kind, the DMR ID list page or the settings node's number.
  int value = 0;

  bool operator==(const TreeNodeAction&) const = default;
};
// Keys "N"k with k below 20 show grid k, "N20" to "N30" (not "N25") open
// their dialogs, "C17"p shows page p of the DMR ID list; anything else does nothing.
TreeNodeAction ParseTreeNodeKey(const QString& key);

// Page p of the DMR ID list becomes the one on show: the row labels count
// from p x 20000 + 1 and every row is drawn again.
void ShowDmrIdPage(int16_t page);

}  // namespace shell
