#pragma once

// The model behind a list grid: one per list kind, with the grid's rows and
// columns. Row r of the model is grid row r + 1 (grid row 0 is the header);
// column c is grid column c, column 0 holding nothing (the row labels are
// the vertical header) and the last column being the empty filler. Cells are
// rendered when the view asks for them, through RenderListRow, and the row
// rendered last is kept, since a view asks cell by cell.

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>

namespace shell {

class ListGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ListGridModel(int16_t kind, QObject* parent = nullptr);

  int16_t Kind() const { return kind_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                     int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The cell text of grid row `row` (1-based) and grid column `column`.
  QString CellText(int32_t row, int column) const;

  // Grid rows first to last (1-based) show their records again.
  void RenderRows(int32_t first, int32_t last);
  void RenderRow(int32_t row) { RenderRows(row, row); }
  // Every row shows its record again.
  void Refresh();
  // The row labels (FillRowNumbers, for the DMR ID list of the page on
  // show). The column captions are set through setHeaderData.
  void FillRowNumbers();

 private:
  const QStringList& Cells(int32_t row) const;

  int16_t kind_;
  QStringList headers_;
  QStringList labels_;
  mutable int32_t cachedRow_ = -1;
  mutable QStringList cachedCells_;
};

// The models of the 19 list kinds, made on first use, for the whole run.
ListGridModel& Grid(int16_t kind);

// Whether a redraw of grid rGrid (-1: every grid) would need the progress
// window: only for the DMR ID list, when the page on show holds at least
// rProShowCount used entries. The grids render rows on demand, so nothing
// shows that window any longer; the rule is kept for the record.
bool GetShowPro_Main(int16_t rGrid, int32_t rProShowCount);

}  // namespace shell
