#pragma once

// The alarm dialog (AlertEditor): the analogue alarm at the top left, the
// digital alarm and the party it calls on the right, the lone worker at the
// bottom left, the man-down alarm and its delay at the bottom right. OK
// stores, Cancel and the close box change nothing.

#include <QDialog>
#include <array>

#include "settings/alert_editor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace editors::ui {
class EditorTextBox;
}

namespace settings::ui {

class FrmAlert : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAlert(QWidget* parent = nullptr);

  settings::AlertEditor& Rules() { return rules_; }

  std::array<QGroupBox*, 3> Frame1{};
  std::array<QComboBox*, AlertEditor::kCombo1Count> Combo1{};
  // Combo2(2), the ring, is no widget: the rules carry it.
  std::array<QComboBox*, AlertEditor::kCombo2Count> Combo2{};
  std::array<QComboBox*, AlertEditor::kCombo3Count> Combo3{};
  QComboBox* Combo4 = nullptr;
  editors::ui::EditorTextBox* Text1_0 = nullptr;  // the number the digital alarm calls
  QCheckBox* Check1 = nullptr;                    // man-down alarm
  QCheckBox* Check2 = nullptr;                    // receive digital alarms
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void ShowControls();

  settings::AlertEditor rules_;
};

// Shows the alarm dialog modally over the parent.
void ShowAlertDialog(QWidget* parent);

}  // namespace settings::ui
