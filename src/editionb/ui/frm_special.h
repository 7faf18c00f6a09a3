#pragma once

// The special-call dialog over editionb::SpecialCallDialog: the entry
// number, the call kind, the data and ANI frames, OK and Cancel. It writes
// into the 5-tone dialog's rules; the 5-tone dialog shows the result.

#include <QDialog>
#include <array>

#include "editionb/special_call.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace editors::ui {
class EditorTextBox;
}
namespace signalling {
class Frm5Tone;
}

namespace editionb::ui {

class FrmSpecial : public QDialog {
  Q_OBJECT

 public:
  FrmSpecial(signalling::Frm5Tone& tone5, int mode, QWidget* parent = nullptr);

  editionb::SpecialCallDialog& Rules() { return rules_; }
  void ShowState();

  QComboBox* ComboEntry = nullptr;
  QComboBox* Combo1 = nullptr;  // the call kind
  QComboBox* ComboSeparator = nullptr;
  QGroupBox* Frame1 = nullptr;  // data
  QGroupBox* Frame2 = nullptr;  // ANI
  // The ID boxes of the data and the ANI frame, the data box.
  std::array<editors::ui::EditorTextBox*, editionb::SpecialCallDialog::kBoxCount> Boxes{};
  QLabel* Label1 = nullptr;  // the entry number's label
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  editionb::SpecialCallDialog rules_;
  bool showing_ = false;
};

// Opens the dialog modally for a mode (the 5-tone dialog's special-call seam).
void ShowSpecialCallDialog(signalling::Frm5Tone& tone5, int mode);

}  // namespace editionb::ui
