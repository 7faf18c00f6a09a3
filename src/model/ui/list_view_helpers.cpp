/*
 * Applies the list rules to a tree widget used as a flat list. Sorting and moving read the whole
 * view into a ListViewState, run the rule of the same name and refill the view, which replaces
 * every item object, so item pointers kept from before are no longer valid. Removing an item works
 * on the widget directly. Selections are numbered from 1 here, with 0 for none, while the widget
 * counts from 0.
 */
#include "model/ui/list_view_helpers.h"

#include <QTreeWidget>

#include "model/list_fillers.h"

namespace model {

namespace {

// The main cell and the three sub-items; column c above 0 is sub[c - 1].
constexpr int kColumns = 4;

QTreeWidgetItem* MakeItem(const ListViewItem& item) {
  auto* widgetItem = new QTreeWidgetItem;
  for (int column = 0; column < kColumns; ++column) {
    const ListViewCell& cell = column == 0 ? item.main : item.sub[column - 1];
    widgetItem->setText(column, cell.text);
    widgetItem->setData(column, Qt::UserRole, cell.key);
  }
  return widgetItem;
}

// The reverse of MakeItem: both must map columns and keys the same way, or a rewrite would alter
// the items.
ListViewItem ItemOf(const QTreeWidgetItem* widgetItem) {
  ListViewItem item;
  for (int column = 0; column < kColumns; ++column) {
    ListViewCell& cell = column == 0 ? item.main : item.sub[column - 1];
    cell = {widgetItem->text(column), widgetItem->data(column, Qt::UserRole).toString()};
  }
  return item;
}

// A number below 1 or past the last item finds no item and leaves nothing current or selected.
void SelectNumber(QTreeWidget* view, int number) {
  QTreeWidgetItem* item = number >= 1 ? view->topLevelItem(number - 1) : nullptr;
  view->setCurrentItem(item);
  if (!item) view->clearSelection();
}

// Applies a rule that reorders or rewrites the items.
template <typename Rule>
void Rewrite(QTreeWidget* view, Rule&& rule) {
  if (!view) return;
  ListViewState state = ReadListView(view);
  rule(state);
  WriteListView(view, state);
}

}  // namespace

ListViewState ReadListView(const QTreeWidget* view) {
  ListViewState state;
  if (!view) return state;
  const int count = view->topLevelItemCount();
  state.items.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) state.items.push_back(ItemOf(view->topLevelItem(i)));
  QTreeWidgetItem* current = view->currentItem();
  // A current item that is not at the top level has index -1, which becomes 0, no selection.
  state.selected = current ? view->indexOfTopLevelItem(current) + 1 : 0;
  return state;
}

void WriteListView(QTreeWidget* view, const ListViewState& state) {
  if (!view) return;
  view->clear();
  // Columns are only ever added, so a view with more than four keeps them.
  if (view->columnCount() < kColumns) view->setColumnCount(kColumns);
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(state.items.size()));
  for (const ListViewItem& item : state.items) items << MakeItem(item);
  view->addTopLevelItems(items);
  SelectNumber(view, state.selected);
}

void ListViewSortByColumn(QTreeWidget* view, int column) {
  Rewrite(view, [&](ListViewState& s) { ListViewSortByColumn(s, column); });
}

void ListViewMoveUp(QTreeWidget* view, int column, int row) {
  Rewrite(view, [&](ListViewState& s) { ListViewMoveUp(s, column, row); });
}

void ListViewMoveDown(QTreeWidget* view, int column, int row) {
  Rewrite(view, [&](ListViewState& s) { ListViewMoveDown(s, column, row); });
}

void ListViewRemoveSelected(QTreeWidget* view) {
  if (!view || !view->currentItem()) return;
  const int count = view->topLevelItemCount();
  const int selected = view->indexOfTopLevelItem(view->currentItem()) + 1;
  if (selected < 1) return;
  // When item 2 is removed and the answer is 2, that means today's item 3, which moves up to 2
  // afterwards; an answer of 1 is the same item before and after.
  const int next = SelectionAfterRemoval(count, selected);
  // The next selection is chosen before the item goes, counted as before the removal.
  SelectNumber(view, next == selected ? selected + 1 : next);
  // Taking the item out hands its ownership to the caller, so it is deleted here.
  delete view->takeTopLevelItem(selected - 1);
}

void ListViewMoveItemTo(QTreeWidget* source, QTreeWidget* destination, int count) {
  if (!source || !destination || !source->currentItem()) return;
  // The copy is made while the source still holds the item, since the removal below deletes it.
  const ListViewItem item = ItemWithSubItems(ItemOf(source->currentItem()), count);
  if (destination->columnCount() < kColumns) destination->setColumnCount(kColumns);
  destination->addTopLevelItem(MakeItem(item));
  ListViewRemoveSelected(source);
}

bool IsNotInListView(const QTreeWidget* view, const QString& name, const QString& numberText) {
  return IsNotInListView(ReadListView(view), name, numberText);
}

}  // namespace model
