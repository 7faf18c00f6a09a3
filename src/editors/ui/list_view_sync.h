#pragma once

// The list views of the editors: the rules' state shown in the widget, and
// the widths of the columns.

#include <QString>
#include <functional>

#include "model/list_view_items.h"

class QTreeWidget;

namespace editors::ui {

// Shows the rules' state of a list view in its widget: the items are written
// again only when they changed, so that a change of selection or an event of
// another control costs nothing on a long list. `shown` is what the widget
// shows; it becomes `state`. No signal of the widget fires.
void ShowListView(QTreeWidget* view, const model::ListViewState& state,
                  model::ListViewState& shown);

// Calls `select` with the 1-based number of the item the user selects, 0
// when none is selected. An item that only has the focus is not selected.
void OnUserSelection(QTreeWidget* view, std::function<void(int item)> select);

// Makes a column as wide as its heading or the widest value it shows,
// whichever needs more.
void FitColumn(QTreeWidget* view, int column, const QString& widestValue);

}  // namespace editors::ui
