#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableView;

namespace lists {

// The conflict report: the duplicates an import met, one line each
// under a title row, in the order they were met. The lines are drawn as
// they scroll into sight; the one column is as wide as the longest line, so
// that a long line is read whole by scrolling sideways. Fixed size, centred
// on its owner; Close, Esc and the close box close it.
class Frm_Conflict : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Conflict(const QStringList& lines, QWidget* parent = nullptr);

  QTableView* MSFlexGrid1;
  QPushButton* CommandClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitColumn();

  const QStringList lines_;
};

// Shows the report's lines modally over the owner.
void ShowConflictReport(QWidget* owner, const QStringList& lines);

}  // namespace lists
