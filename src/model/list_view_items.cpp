/*
 * Reorders, sorts, removes and transfers items of a ListViewState while keeping its 1-based
 * selection in step with the vector. A move up or down only rewrites texts in the sort column;
 * ListViewSortByColumn then does the actual reordering and carries the selection along. A transfer
 * copies the selected item first and then uses the ordinary removal.
 */
#include "model/list_view_items.h"

#include <algorithm>
#include <numeric>

namespace model {

namespace {

bool ValidColumn(int column) { return column >= 0 && column <= 3; }

void SwapSortTexts(ListViewState& view, int column, int a, int b) {
  const int count = static_cast<int>(view.items.size());
  // Row 1 moved up gives b = 0 and the last row moved down gives count + 1. Both leave here,
  // before the renumbering touches any text.
  if (!ValidColumn(column) || a < 1 || a > count || b < 1 || b > count) return;
  // The numbers must match the present order, so that the sort moves just the exchanged pair.
  // Moving row 3 up puts 0003 on item 2 and 0002 on item 3. Zero padding makes text order follow
  // number order: 0009 sorts before 0010.
  for (int i = 0; i < count; ++i)
    SetColumnText(view.items[i], column, QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
  ListViewItem& first = view.items[a - 1];
  ListViewItem& second = view.items[b - 1];
  // Needs to be a copy: ColumnText returns a reference into the item that the next line
  // overwrites.
  const QString text = ColumnText(first, column);
  SetColumnText(first, column, ColumnText(second, column));
  SetColumnText(second, column, text);
  ListViewSortByColumn(view, column);
}

}  // namespace

const QString& ColumnText(const ListViewItem& item, int column) {
  // Static, because the function returns a reference that must outlive the call.
  static const QString kNone;
  if (column == 0) return item.main.text;
  return ValidColumn(column) ? item.sub[column - 1].text : kNone;
}

void SetColumnText(ListViewItem& item, int column, const QString& text) {
  if (column == 0)
    item.main.text = text;
  else if (ValidColumn(column))
    item.sub[column - 1].text = text;
}

bool ListViewTextLess(const QString& a, const QString& b) { return a < b; }

void ListViewSortByColumn(ListViewState& view, int column) {
  if (!ValidColumn(column)) return;
  std::vector<size_t> order(view.items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorting positions instead of items keeps each old position known, which the selection update
  // below relies on.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return ListViewTextLess(ColumnText(view.items[a], column), ColumnText(view.items[b], column));
  });
  std::vector<ListViewItem> sorted;
  sorted.reserve(order.size());
  int selected = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(std::move(view.items[order[i]]));
    // With selected 3 and order {2, 0, 1}, the first pass finds 2 + 1 == 3 and selects item 1. No
    // match leaves 0.
    if (static_cast<int>(order[i]) + 1 == view.selected) selected = static_cast<int>(i) + 1;
  }
  view.items = std::move(sorted);
  view.selected = selected;
}

void ListViewMoveUp(ListViewState& view, int column, int row) {
  SwapSortTexts(view, column, row, row - 1);
}

void ListViewMoveDown(ListViewState& view, int column, int row) {
  SwapSortTexts(view, column, row, row + 1);
}

int SelectionAfterRemoval(int count, int selected) {
  // Here count still includes the item being removed, so a count of 1 means the list ends up
  // empty.
  if (count <= 1 || selected < 1) return 0;
  // The next item keeps the number of the removed one; after removing the
  // last, item 1 is selected.
  return selected < count ? selected : 1;
}

void ListViewRemoveSelected(ListViewState& view) {
  const int count = static_cast<int>(view.items.size());
  if (view.selected < 1 || view.selected > count) return;
  const int removed = view.selected;
  view.items.erase(view.items.begin() + (removed - 1));
  view.selected = SelectionAfterRemoval(count, removed);
}

ListViewItem ItemWithSubItems(const ListViewItem& item, int count) {
  ListViewItem copy;
  copy.main = item.main;
  const int carried = std::clamp(count, 0, static_cast<int>(copy.sub.size()));
  for (int k = 0; k < carried; ++k) copy.sub[k] = item.sub[k];
  return copy;
}

void ListViewMoveItemTo(ListViewState& source, ListViewState& destination, int count) {
  const int items = static_cast<int>(source.items.size());
  if (source.selected < 1 || source.selected > items) return;
  destination.items.push_back(ItemWithSubItems(source.items[source.selected - 1], count));
  ListViewRemoveSelected(source);
}

}  // namespace model
