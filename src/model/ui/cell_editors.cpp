#include "model/ui/cell_editors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

#include "model/ui/enter_moves_on.h"

namespace model {

GridCellEditors::GridCellEditors(QTableView* grid)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
  grid_->installEventFilter(this);
  viewport_->installEventFilter(this);
  // Tab leaves the grid (and an editor over it) for the next control, as in
  // the dialog's other controls, instead of stepping through the cells.
  grid_->setTabKeyNavigation(false);
  connect(grid_, &QAbstractItemView::pressed, this, &GridCellEditors::CellPressed);
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &GridCellEditors::Reposition);
  connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &GridCellEditors::Reposition);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
          &GridCellEditors::Reposition);
  connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this,
          &GridCellEditors::Reposition);
}

GridCellEditors::~GridCellEditors() = default;

int GridCellEditors::Add(QWidget* editor, Fit fit) {
  editor->setParent(viewport_);
  editor->hide();
  editor->installEventFilter(this);
  QWidget::setTabOrder(grid_, editor);
  editors_.push_back({editor, fit});
  return static_cast<int>(editors_.size()) - 1;
}

void GridCellEditors::Open(int editor, int row, int column) {
  QWidget* widget = Editor(editor);
  if (shown_ >= 0 && shown_ != editor) Hide();
  row_ = row;
  column_ = column;
  shown_ = editor;
  quiet_ = true;
  Reposition();
  widget->show();
  widget->raise();
  widget->setFocus(Qt::OtherFocusReason);
  quiet_ = false;
}

void GridCellEditors::Hide() {
  if (shown_ < 0) return;
  QWidget* widget = Editor(shown_);
  shown_ = -1;
  quiet_ = true;
  // Hiding a focused widget would hand the focus to the next control of the
  // dialog, whose own focus rules would run; the grid takes it instead.
  if (widget->isAncestorOf(QApplication::focusWidget()) || widget->hasFocus())
    grid_->setFocus(Qt::OtherFocusReason);
  widget->hide();
  quiet_ = false;
}

void GridCellEditors::Reposition() {
  if (shown_ < 0 || !grid_->model()) return;
  const Entry& entry = editors_[static_cast<size_t>(shown_)];
  const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
  QRect place = cell;
  if (entry.fit == Fit::CellWidth) place.setHeight(entry.widget->sizeHint().height());
  entry.widget->setGeometry(place);
}

int GridCellEditors::EditorOf(const QObject* watched) const {
  for (size_t i = 0; i < editors_.size(); ++i)
    if (editors_[i].widget == watched) return static_cast<int>(i);
  return -1;
}

bool GridCellEditors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_) {
    if (event->type() == QEvent::Resize) Reposition();
    return false;
  }
  // A window that is not shown (one being closed or destroyed) reports nothing.
  if (watched == grid_) {
    if (event->type() == QEvent::FocusIn && !quiet_ && grid_->isVisible() &&
        IsFocusMoveWithinDialog(static_cast<QFocusEvent*>(event)->reason()))
      emit GridFocused();
    return false;
  }
  const int editor = EditorOf(watched);
  if (editor < 0) return false;
  if (IsEnterKey(event)) {
    if (!quiet_) emit EnterPressed(editor);
    return true;
  }
  // Opening a list's drop-down can take the focus twice, the second time for
  // a control of the drop-down's own window: the focus is still not with
  // another control of the dialog.
  const QWidget* now = QApplication::focusWidget();
  if (event->type() == QEvent::FocusOut && !quiet_ && grid_->isVisible() &&
      IsFocusMoveWithinDialog(static_cast<QFocusEvent*>(event)->reason()) &&
      (!now || now->window() == grid_->window()))
    emit EditorLeft(editor);
  return false;
}

}  // namespace model
