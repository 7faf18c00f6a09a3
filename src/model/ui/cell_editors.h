#pragma once

// Editors over the cells of a read-only grid. A grid dialog edits a cell by
// putting an editor widget (a text box, a choice list, a button) over it: the
// editor lives inside the grid's viewport, covers the cell and moves with it
// when the grid scrolls or its columns change size, so scrolling neither
// hides nor stores it. The component only places, shows, focuses and hides
// the editors and reports what happens around them; the dialog's rules
// decide when an editor opens and when its value is stored.
//
// Reported: an editor losing the focus to another control of the dialog
// (not to a message box, another window or its own drop-down list), Enter in
// an editor (swallowed, so that it neither presses the default button nor
// reaches the editor), a mouse press on a cell of the grid (after the grid
// made that cell current), and the grid gaining the focus. None of these is
// reported while the component itself hides an editor.

#include <QModelIndex>
#include <QObject>
#include <vector>

class QTableView;
class QWidget;

namespace model {

class GridCellEditors : public QObject {
  Q_OBJECT

 public:
  // How an editor covers its cell: a text box or button takes the cell's
  // width and height, a choice list the cell's width and its own height.
  enum class Fit { WholeCell, CellWidth };

  explicit GridCellEditors(QTableView* grid);
  ~GridCellEditors() override;

  // Takes an editor: it moves into the grid's viewport, hidden, and stands
  // right after the grid in the Tab order. The number it is known by. Tab in
  // the grid or an editor moves on to the next control of the dialog.
  int Add(QWidget* editor, Fit fit);

  // Places editor `editor` over cell (row, column) of the grid's model,
  // hiding any other editor that is shown, then shows and focuses it. The
  // cell need not be the grid's current cell.
  void Open(int editor, int row, int column);
  // Hides the shown editor, if any; the cell stays remembered until the next
  // Open. When the editor held the focus, the grid takes it back.
  void Hide();

  // The editor that is shown, -1 none; the cell it stands (or last stood) on.
  int Shown() const { return shown_; }
  int Row() const { return row_; }
  int Column() const { return column_; }
  QWidget* Editor(int editor) const { return editors_.at(static_cast<size_t>(editor)).widget; }
  QTableView* Grid() const { return grid_; }

 signals:
  void EditorLeft(int editor);
  void EnterPressed(int editor);
  void CellPressed(const QModelIndex& cell);
  void GridFocused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QWidget* widget;
    Fit fit;
  };

  int EditorOf(const QObject* watched) const;
  // Puts the shown editor over its cell again (after a scroll, a resize).
  void Reposition();

  QTableView* grid_;
  QWidget* viewport_;
  std::vector<Entry> editors_;
  int shown_ = -1;
  int row_ = -1;
  int column_ = -1;
  // Set while the component hides or moves an editor: no reports then.
  bool quiet_ = false;
};

}  // namespace model
