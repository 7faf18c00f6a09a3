#pragma once

// The list views of the editors: the rules' state shown in the widget, and
// the widths of the columns.

#include <QString>

#include "model/list_view_items.h"

class QTreeWidget;

namespace editors::ui {

// Shows the rules' state of a list view in its widget: the items are written
// again only when they changed, so that a change of selection or an event of
// another control costs nothing on a long list. `shown` is what the widget
// shows; it becomes `state`. No signal of the widget fires.
void ShowListView(QTreeWidget* view, const model::ListViewState& state,
                  model::ListViewState& shown);

// Makes a column as wide as its heading or the widest value it shows,
// whichever needs more.
void FitColumn(QTreeWidget* view, int column, const QString& widestValue);

}  // namespace editors::ui
