#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <cstdint>

#include "link/recordings_window.h"
#include "link/ui/session_bound_dialog.h"

class QPushButton;

namespace radiolink {

// The recordings grid's rows 1 to 20000 (model row r - 1), each rendered by
// ShowRecordRow when the view asks for it; column 0 holds the row label and
// column 9 is the empty filler.
class RecordingGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RecordingGridModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Grid row `row` (1-based) shows its entry again; every row.
  void RenderRow(int32_t row);
  void RenderAll();

 private:
  const QStringList& Cells(int32_t row) const;

  QStringList headers_;
  mutable int32_t cachedRow_ = -1;
  mutable QStringList cachedCells_;
};

// The grid of the recordings window: a double click or Enter on a row asks
// for that row.
class RecordingGridView : public QTableView {
  Q_OBJECT

 public:
  using QTableView::QTableView;

 signals:
  void RowActivated(int32_t row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The voice recordings window: the list the radio reported, the buttons that
// read it and switch the playback mode, and the recording dialog a double
// click opens. It cannot be closed while a session runs.
class Frm_Opt_Record : public SessionBoundDialog {
  Q_OBJECT

 public:
  explicit Frm_Opt_Record(QWidget* parent = nullptr);

  RecordingWindowRules& Rules() { return rules_; }
  RecordingGridModel& Grid() { return grid_; }

  // A double click on grid row `row` (1-based), as the grid passes it on.
  void MSFlexGrid1_DblClick(int32_t row);

  RecordingGridView* MSFlexGrid1;
  QPushButton* CommandRead;
  QPushButton* Command_PlayMode;
  QPushButton* CommandClose;

 private:
  void ShowState();

  RecordingWindowRules rules_;
  RecordingGridModel grid_;
  bool sessionRunning_ = false;
};

// Shows the recordings window modally over the parent (Tools menu).
void ShowRecordingsWindow(QWidget* parent);

}  // namespace radiolink
