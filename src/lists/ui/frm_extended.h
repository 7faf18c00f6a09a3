#pragma once

#include <QDialog>
#include <array>

#include "lists/runs/list_setting_dialogs.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace lists {

// The optional contact columns dialog: one check box per optional column of
// the digital contact list. OK stores them and saves "Init.EXT"; Cancel, Esc
// and the close box change nothing.
class Frm_Extended : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Extended(QWidget* parent = nullptr);

  QLabel* Label1;
  std::array<QCheckBox*, ExtendedColumnsRules::kColumns> Check1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 private:
  void CommandOK_Click();

  ExtendedColumnsRules rules_;
};

// Shows the dialog modally over the parent; true when OK was pressed (the
// contact grid's column widths then follow the new flags).
bool ShowExtendedDialog(QWidget* parent);

}  // namespace lists
