#pragma once

// The model of an own-ID grid (DTMF or 5-tone): model row r shows grid row
// r + 1, grid row 0 is the horizontal header; every cell is centred and the
// number column looks like the header.

#include <QAbstractTableModel>
#include <QApplication>
#include <QPalette>
#include <QString>
#include <functional>

namespace editionb::ui {

class OwnIdGridModel : public QAbstractTableModel {
 public:
  using CellText = std::function<QString(int row, int column)>;

  // `rows` counts the header row. `numberSelectable`: whether the number
  // column takes part in the selection.
  OwnIdGridModel(CellText cell, int rows, int columns, bool numberSelectable, QObject* parent)
      : QAbstractTableModel(parent),
        cell_(std::move(cell)),
        rows_(rows),
        columns_(columns),
        numberSelectable_(numberSelectable) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_ - 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : columns_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole:
        return cell_(index.row() + 1, index.column());
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      case Qt::BackgroundRole:
        if (index.column() == 0) return QApplication::palette().button();
        return {};
      case Qt::ForegroundRole:
        if (index.column() == 0) return QApplication::palette().windowText();
        return {};
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return cell_(0, section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid() || (index.column() == 0 && !numberSelectable_)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  // Every cell and title may have changed.
  void Refresh() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }

 private:
  CellText cell_;
  int rows_;
  int columns_;
  bool numberSelectable_;
};

}  // namespace editionb::ui
