#pragma once

// The DTMF special-call insert over the DTMF dialog: the call form list, the
// called-code box in its frame, OK and Cancel, over signalling::DtmfSpecialCall.

#include <QDialog>

#include "signalling/dtmf_call_insert.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace editors::ui {
class EditorTextBox;
}

namespace signalling::ui {

class FrmDTMFSpecial : public QDialog {
  Q_OBJECT

 public:
  FrmDTMFSpecial(signalling::DtmfDialog& beneath, QWidget* parent);

  signalling::DtmfSpecialCall& Rules() { return rules_; }

  QLabel* Label1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QFrame* Frame1 = nullptr;
  QLabel* Label2 = nullptr;
  editors::ui::EditorTextBox* Text1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  void done(int result) override;

 private:
  void ShowState();

  signalling::DtmfSpecialCall rules_;
  bool closing_ = false;
};

}  // namespace signalling::ui
