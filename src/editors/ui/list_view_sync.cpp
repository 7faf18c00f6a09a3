/*
 * Keeps a tree widget in step with the list state held by the rules, reports the user's selection
 * back to them, and sizes columns to their text.
 */
#include "editors/ui/list_view_sync.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include "model/ui/list_view_helpers.h"

namespace editors::ui {

void ShowListView(QTreeWidget* view, const model::ListViewState& state,
                  model::ListViewState& shown) {
  const QSignalBlocker block(view);
  if (state.items != shown.items) {
    model::WriteListView(view, state);
  } else if (state.selected != shown.selected) {
    // The state counts from 1 and the widget from 0, so 3 is top-level item 2 and 0 means no item.
    QTreeWidgetItem* item = state.selected >= 1 ? view->topLevelItem(state.selected - 1) : nullptr;
    view->setCurrentItem(item);
    if (!item) view->clearSelection();
  }
  shown = state;
}

void OnUserSelection(QTreeWidget* view, std::function<void(int item)> select) {
  // The view is the context object, so the connection ends with it; whatever `select` captures
  // must live as long as the view.
  QObject::connect(view, &QTreeWidget::itemSelectionChanged, view, [view, select] {
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    select(selected.isEmpty() ? 0 : view->indexOfTopLevelItem(selected.front()) + 1);
  });
}

void FitColumn(QTreeWidget* view, int column, const QString& widestValue) {
  QHeaderView* header = view->header();
  // Heading and values can use different fonts, so each is measured with its own.
  const int heading = header->fontMetrics().horizontalAdvance(view->headerItem()->text(column));
  const int value = view->fontMetrics().horizontalAdvance(widestValue);
  const int margins = 4 * view->style()->pixelMetric(QStyle::PM_HeaderMargin);
  header->resizeSection(column, std::max(heading, value) + margins);
}

}  // namespace editors::ui
