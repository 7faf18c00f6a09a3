#pragma once

// The 5-tone dialog: the controls of the form, by its names, over the rules
// of signalling::Frm5Tone. The widget shows the rules' state after every
// event and forwards the events of its controls; it decides nothing itself.
//
// The controls are made in the constructor, in groups that each carry their
// own layout: the own ID with its standard, response and tone length
// (OwnIdGroup), the timings and the side tone (SettingsGroup), the decode
// codes (DecodeGroup), the PTT-ID begin and end frames (Frame1), the encode
// grid with its cell editors (EncodeGroup) and the tone-table box (Text1).
// The form's arranging step (Tone5FormSeams) places the groups: edition A on
// one page, the settings on the left, the decode codes and PTT-ID frames
// beside them, the encode grid below and the tone table down the right.

#include <QDialog>
#include <array>

#include "signalling/tone5_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTextEdit;

namespace editors::ui {
class EditorTextBox;
}
namespace model {
class GridCellEditors;
}

namespace signalling::ui {

class Frm5ToneForm;
class Tone5GridModel;

// The form's arranging step, which edition B replaces.
struct Tone5FormSeams {
  void (*ArrangeForm)(Frm5ToneForm& form);
};
Tone5FormSeams& Tone5Form();
Tone5FormSeams EditionATone5Form();
void Arrange5ToneFormEditionA(Frm5ToneForm& form);

class Frm5ToneForm : public QDialog {
  Q_OBJECT

 public:
  explicit Frm5ToneForm(QWidget* parent = nullptr);
  ~Frm5ToneForm() override;

  signalling::Frm5Tone& Rules() { return rules_; }

  // Shows the rules' state in every control (after an event of an edition's own).
  void ShowState();
  // The text box of a Tone5BoxId.
  editors::ui::EditorTextBox* Box(int box) const;

  // The controls, by the form's names. Combo1 and Label1 have slots 1 to 12
  // (Label1(0) is the own ID's label).
  editors::ui::EditorTextBox* Text2 = nullptr;
  editors::ui::EditorTextBox* Text3 = nullptr;
  std::array<editors::ui::EditorTextBox*, 2> Text4{};
  editors::ui::EditorTextBox* Text5 = nullptr;
  editors::ui::EditorTextBox* Text6 = nullptr;
  editors::ui::EditorTextBox* Text7 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo3 = nullptr;
  std::array<QComboBox*, signalling::Frm5Tone::kSettingsListSlots> Combo1{};
  std::array<QLabel*, signalling::Frm5Tone::kSettingsListSlots> Label1{};
  QCheckBox* Check1 = nullptr;
  std::array<QComboBox*, 2> Combo4{};
  std::array<QComboBox*, 2> Combo5{};
  std::array<QLabel*, 2> Label2{};
  std::array<QGroupBox*, 2> Frame1{};
  QComboBox* Combo6 = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QComboBox*, 2> Combo7{};
  std::array<QLabel*, 4> Label4{};
  QTableView* MSHFlexGrid1 = nullptr;
  model::GridCellEditors* CellEditors = nullptr;
  QTextEdit* Text1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The control groups, and the grid the arranging step puts them in.
  QWidget* OwnIdGroup = nullptr;
  QWidget* SettingsGroup = nullptr;
  QWidget* DecodeGroup = nullptr;
  QWidget* EncodeGroup = nullptr;
  QGridLayout* Page = nullptr;

  void done(int result) override;

 private:
  void BoxChanged(int box, const QString& text);
  void BoxEntered(int box);
  void BoxLeft(int box);
  void OkClicked();
  void ApplyFocusRequest();
  void ShowList(QComboBox* combo, const Tone5List& state);
  void ShowGrid();
  void ShowEditors();
  // Runs a rule for an event of a control, then shows the state; nothing
  // while the widget shows the state or closes.
  template <typename Rule>
  void OnEvent(Rule&& rule) {
    if (closing_ || showing_) return;
    rule();
    ShowState();
  }

  signalling::Frm5Tone rules_;
  Tone5GridModel* gridModel_ = nullptr;
  // The cell editors' numbers in CellEditors, by the grid column they edit.
  std::array<int, signalling::Tone5Grid::kCols> editorIds_{-1, -1, -1, -1, -1, -1};
  QString shownTable_;
  bool closing_ = false;
  // Set while the widget shows the rules' state: no events then.
  bool showing_ = false;
};

// Opens the dialog modally over the parent (the tree node and the View menu).
void Show5ToneDialog(QWidget* parent);

}  // namespace signalling::ui
