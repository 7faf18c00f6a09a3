#pragma once

// List-view helpers on QTreeWidget: column 0 is the item's text, columns 1 to
// 3 its sub-items; each cell's key is its Qt::UserRole data. The selected item
// is the current item. The ordering rules are those of model/list_view_items.h.

#include <QString>

#include "model/list_view_items.h"

class QTreeWidget;

namespace model {

// The widget's items and selection, and back (WriteListView refills the view).
ListViewState ReadListView(const QTreeWidget* view);
void WriteListView(QTreeWidget* view, const ListViewState& state);

void ListViewSortByColumn(QTreeWidget* view, int column);
void ListViewMoveUp(QTreeWidget* view, int column, int row);
void ListViewMoveDown(QTreeWidget* view, int column, int row);
void ListViewRemoveSelected(QTreeWidget* view);
void ListViewMoveItemTo(QTreeWidget* source, QTreeWidget* destination, int count);
bool IsNotInListView(const QTreeWidget* view, const QString& name, const QString& numberText);

}  // namespace model
