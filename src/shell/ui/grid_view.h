#pragma once

#include <QTableView>
#include <cstdint>

namespace shell {
class ListGridModel;
}
namespace model {
struct ColumnTexts;
}

namespace shell::ui {

// The view of one list grid. The row labels are the vertical header and the
// column captions the horizontal header, so both stay in place while the
// grid scrolls; the corner shows the label column's caption. Rows have one
// fixed height and columns their set widths, so a page of 20000 rows shows at
// once. The grid handles its list-edit keys itself, opens a row on Enter or
// a double click, and offers the list-edit menu on a right click over a data row.
class ListGridView : public QTableView {
  Q_OBJECT

 public:
  ListGridView(ListGridModel* model, QWidget* parent = nullptr);

  int16_t Kind() const { return kind_; }
  ListGridModel* GridModel() const { return grid_; }

  // Column widths (twips made pixels, never narrower than the caption nor
  // than the widest text the column can show), hidden columns and row
  // heights, from the shell's grid-layout table.
  void ApplyLayout();
  // The grid's current row (1-based) and column; row 0 when there is none.
  int32_t CurrentRow() const;
  // Makes a row (1-based) current, keeping the current column.
  void SetCurrentRow(int32_t row);
  // Rows that fit the visible area.
  int VisibleRowCount() const;
  // The top row becomes `row` (1-based).
  void SetTopRow(int32_t row);

 signals:
  void OpenRowRequested(int16_t kind, int32_t row);
  void ContextMenuRequested(int16_t kind, int32_t row, const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  int Twips(int twips) const;
  // The width a cell needs for the widest of the texts a column can show.
  int CellWidth(const model::ColumnTexts& shows) const;

  ListGridModel* grid_;
  int16_t kind_;
};

}  // namespace shell::ui
