/*
 * Feeds the list grids' views from the working set, rendering text on demand instead of storing
 * it. Model rows count from 0 while grid rows count from 1, with row 0 as the header, so the two
 * are shifted by one wherever they meet. Only the last rendered row is kept, so after a change to
 * the records or the DMR ID page, RenderRows or Refresh must run to drop it and tell the views.
 * Grid hands out one model per list kind.
 */
#include "shell/grid_model.h"

#include <algorithm>
#include <array>
#include <memory>

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "model/row_render.h"

namespace shell {

ListGridModel::ListGridModel(int16_t kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), headers_(model::GridColumnCount(kind)) {
  FillRowNumbers();
}

int ListGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(model::GridRowCount(kind_) - 1, 0);
}

int ListGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : model::GridColumnCount(kind_);
}

const QStringList& ListGridModel::Cells(int32_t row) const {
  if (row != cachedRow_) {
    // Views ask cell by cell, so a row is rendered once for all its columns. A failed render is
    // kept as an empty row, for which CellText returns empty strings without trying again.
    cachedCells_.clear();
    if (!model::RenderListRow(kind_, row, cachedCells_)) cachedCells_.clear();
    cachedRow_ = row;
  }
  return cachedCells_;
}

QString ListGridModel::CellText(int32_t row, int column) const {
  const QStringList& cells = Cells(row);
  return column >= 0 && column < cells.size() ? cells[column] : QString();
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return CellText(index.row() + 1, index.column());
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal)
    return section >= 0 && section < headers_.size() ? headers_[section] : QString();
  // labels_ is indexed by grid row, so section 0 reads labels_[1].
  const int row = section + 1;
  return row < labels_.size() ? labels_[row] : QString();
}

bool ListGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                  int role) {
  if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 ||
      section >= columnCount())
    return false;
  headers_[section] = value.toString();
  emit headerDataChanged(orientation, section, section);
  return true;
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListGridModel::RenderRows(int32_t first, int32_t last) {
  // Clamps to the rows there are: 0 to 5000 in a grid of 4000 becomes 1 to 4000, announced as
  // model rows 0 to 3999.
  first = std::max(first, 1);
  last = std::min(last, rowCount());
  if (first > last) return;
  cachedRow_ = -1;
  emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1), {Qt::DisplayRole});
}

void ListGridModel::Refresh() { RenderRows(1, rowCount()); }

void ListGridModel::FillRowNumbers() {
  labels_ = model::FillRowNumbers(kind_, model::Positions().CurDmrIdPage);
  // An empty grid has no valid range of sections to announce.
  if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

ListGridModel& Grid(int16_t kind) {
  static std::array<std::unique_ptr<ListGridModel>, model::kListKindCount> grids;
  // A kind out of range gets the model of the nearest valid one, so -1 gives that of kind 0.
  const int k = std::clamp<int>(kind, 0, model::kListKindCount - 1);
  if (!grids[k]) grids[k] = std::make_unique<ListGridModel>(static_cast<int16_t>(k));
  return *grids[k];
}

bool GetShowPro_Main(int16_t rGrid, int32_t rProShowCount) {
  if (rGrid != model::kListDmrIds && rGrid != -1) return false;
  const auto& table = model::Working().RX_Contacts;
  // With 20000 entries to a page, page 2 covers entries 40000 to 59999, and the loop also ends at
  // the table's end. Exactly rProShowCount used entries are already enough for true.
  const int32_t first = model::Positions().CurDmrIdPage * model::kDmrIdPageSize;
  int32_t used = 0;
  for (int32_t r = 0; r < model::kDmrIdPageSize && first + r < model::kDmrIdCount; ++r)
    if (table[first + r].Valid > 0) ++used;
  return used >= rProShowCount;
}

}  // namespace shell
