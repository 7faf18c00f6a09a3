#pragma once

// The items of a list view, held without a widget, and the ordering rules the
// zone and scan-list dialogs use on their member lists. The widget helpers of
// model/ui apply the same rules to a QTreeWidget.

#include <QString>
#include <array>
#include <vector>

namespace model {

struct ListViewCell {
  QString text;
  QString key;
  bool operator==(const ListViewCell&) const = default;
};

// One item: its own text and key (column 0) and up to three sub-items
// (columns 1 to 3).
struct ListViewItem {
  ListViewCell main;
  std::array<ListViewCell, 3> sub;
  bool operator==(const ListViewItem&) const = default;
};

// The text an item shows in a column (0 = the item's own text).
const QString& ColumnText(const ListViewItem& item, int column);
void SetColumnText(ListViewItem& item, int column, const QString& text);
// The order of a column sort: ascending by text.
bool ListViewTextLess(const QString& a, const QString& b);

struct ListViewState {
  std::vector<ListViewItem> items;
  int selected = 0;  // 1-based number of the selected item, 0 none

  void Clear() {
    items.clear();
    selected = 0;
  }
};

// Sorts the items once, ascending by a column's text (equal texts keep their
// order); the selected item stays selected.
void ListViewSortByColumn(ListViewState& view, int column);
// Renumbers the sort column as every item's position ("0001", "0002", ...),
// exchanges the sort texts of items `row` and `row - 1` (`row + 1` for down)
// and sorts by that column: the item moves one place. Rows without such a
// neighbour change nothing.
void ListViewMoveUp(ListViewState& view, int column, int row);
void ListViewMoveDown(ListViewState& view, int column, int row);
// The item selected after the selected one of `count` items is removed: the
// next one, item 1 when the last of two or more is removed, 0 when the only
// one is. `selected` is the 1-based number before the removal.
int SelectionAfterRemoval(int count, int selected);
// Removes the selected item and selects as SelectionAfterRemoval says (the
// number counted after the removal). Nothing selected: nothing happens.
void ListViewRemoveSelected(ListViewState& view);
// The item's text and key and its first `count` sub-items (0 to 3); the
// other sub-items empty.
ListViewItem ItemWithSubItems(const ListViewItem& item, int count);
// Appends the source's selected item (its text and key and its first `count`
// sub-items, 0 to 3) to the destination, then removes it from the source as
// above.
void ListViewMoveItemTo(ListViewState& source, ListViewState& destination, int count);

}  // namespace model
