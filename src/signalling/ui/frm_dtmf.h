#pragma once

// The DTMF dialog: the controls of the form, by its names, over the rules of
// signalling::DtmfDialog. The widget shows the rules' state after every
// event and forwards the events of its controls; it decides nothing itself.
//
// The controls are made in the constructor; the form's arranging step
// (DtmfFormSeams) lays them out. Edition A: the settings column on the left
// (lists, own ID, check boxes, then the PTT-ID, kill and stun codes), the
// frame of the 16 memory codes with the input hint and the Special button on
// the right, OK and Cancel at the bottom right. An edition may run edition
// A's step and then hide rows or add a frame to Body.

#include <QDialog>
#include <array>

#include "signalling/dtmf_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace editors::ui {
class EditorTextBox;
}

namespace signalling::ui {

class FrmDTMF;

// The form's arranging step, which edition B replaces.
struct DtmfFormSeams {
  void (*ArrangeForm)(FrmDTMF& form);
};
DtmfFormSeams& DtmfForm();
DtmfFormSeams EditionADtmfForm();
void ArrangeDTMFFormEditionA(FrmDTMF& form);

class FrmDTMF : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDTMF(QWidget* parent = nullptr);
  ~FrmDTMF() override;

  signalling::DtmfDialog& Rules() { return rules_; }

  // Shows the rules' state in every control (after an event of an edition's own).
  void ShowState();

  // The controls, by the form's names. Combo1 and ComboLabel have slots for
  // the list indexes 2, 5 to 12 and 14 only.
  std::array<editors::ui::EditorTextBox*, kCodeBoxCount> Text2{};
  std::array<QLabel*, kCodeBoxCount> Label1{};
  editors::ui::EditorTextBox* Text3 = nullptr;
  QLabel* LabelText3 = nullptr;
  std::array<QComboBox*, kListSlots> Combo1{};
  std::array<QLabel*, kListSlots> ComboLabel{};
  std::array<QCheckBox*, 2> Check1{};
  QGroupBox* Frame1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* CommandSpecial = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QTimer* OKTimer = nullptr;
  // Set by the arranging step: the row of the settings column and the memory
  // frame, and the grid of the settings column.
  QHBoxLayout* Body = nullptr;
  QGridLayout* SettingsRows = nullptr;

  void done(int result) override;

 private:
  void BoxChanged(int box, const QString& text);
  void BoxEntered(int box);
  void BoxLeft(int box);
  void OkClicked();
  void TimerTick();
  void SpecialClicked();
  void ApplyFocusRequest();
  editors::ui::EditorTextBox* BoxWidget(int box) const;

  signalling::DtmfDialog rules_;
  bool closing_ = false;
  // Set while the rules' focus request is carried out: no box events then.
  bool movingFocus_ = false;
};

// Opens the dialog modally over the parent (the tree node and the View menu).
void ShowDTMFDialog(QWidget* parent);

}  // namespace signalling::ui
