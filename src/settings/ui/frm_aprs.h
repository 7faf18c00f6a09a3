#pragma once

// The APRS dialog (AprsEditor): beacon timing and power and the fixed
// position on the left, the position in decimal degrees on the tab control
// (the degrees-and-minutes tab stays hidden), the eight report channels,
// target ID, call type and time slot on the right. The eight report lists
// show one shared list of channels. OK stores, Cancel and the close box
// change nothing.

#include <QDialog>
#include <array>

#include "settings/aprs_editor.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace editors::ui {
class EditorTextBox;
}

namespace settings::ui {

class ChoiceListModel;

class Frm_APRS : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_APRS(QWidget* parent = nullptr);

  settings::AprsEditor& Rules() { return rules_; }

  std::array<QComboBox*, AprsEditor::kComboCount> Combo2{};
  std::array<editors::ui::EditorTextBox*, AprsEditor::kBoxCount> Text1{};
  QTabWidget* SSTab1 = nullptr;
  std::array<QGroupBox*, 2> Frame1{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  // The one list of channels the eight report lists show.
  ChoiceListModel* ReportChannels = nullptr;

 private:
  void ShowControls();

  settings::AprsEditor rules_;
};

// Shows the APRS dialog modally over the parent.
void ShowAprsDialog(QWidget* parent);

}  // namespace settings::ui
