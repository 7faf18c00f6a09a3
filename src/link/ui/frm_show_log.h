#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;

namespace radiolink {

// The log viewer: the communication log in pages of 1000 lines.
class Frm_ShowLog : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_ShowLog(QWidget* parent = nullptr);

  // Shows page `page` of the log.
  void Combo1_Click(int page);

 private:
  QComboBox* Combo1;
  QListWidget* List1;
};

}  // namespace radiolink
