#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace radiolink {

// The radio's identity window, shown after an identity read: the fields of
// the radio's identity block, locked. Its captions are fixed texts of the
// program: English for English and Traditional Chinese, Chinese for
// Simplified Chinese.
class FrmEMG : public QDialog {
  Q_OBJECT

 public:
  explicit FrmEMG(QWidget* parent = nullptr);

  // Fills the fields from the identity information.
  void ShowByData();

  // The caption of a control ("form", "Label2", "Label1_0" ... "Frame1") in a
  // language (1 English, 2 Simplified, 3 Traditional Chinese).
  static QString Caption(const char* control, int16_t language);

  // 0 the radio type; 1 the hidden list "Band 1" to "Band 13".
  std::array<QComboBox*, 2> Combo1{};
  QTextEdit* Text2;
  // 0 area code, 1 serial number, 2 production date, 3 maintenance date,
  // 6 batch, 8 to 11 the dealer's code, stock-in date, sell date and seller;
  // 5, 7 and 12 hidden. The maintenance reason (4) is the multi-line Text1_4.
  std::array<QLineEdit*, 13> Text1{};
  QTextEdit* Text1_4;
  QLabel* Label2;
  std::array<QLabel*, 15> Label1{};
  QGroupBox* Frame1;
  QPushButton* CommandClose;
  QPushButton* CommandHelp;
};

// The end of an identity read: the identity window, modally over the parent.
void ShowIdentityWindow(QWidget* parent);

}  // namespace radiolink
