#pragma once

// The 2-tone dialog: tab 0 holds the timing lists, the side tone and the
// encode grid, tab 1 (hidden) the single decode setting, tab 2 the decode
// grid. The grids are read-only views of the rules' cells; editors placed
// over their cells (model::GridCellEditors) take the typing. The widget
// shows the state of signalling::TwoToneDialog after every event and
// forwards the events of its controls.

#include <QDialog>
#include <array>

#include "signalling/two_tone_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace editors::ui {
class EditorTextBox;
}
namespace model {
class GridCellEditors;
}

namespace signalling::ui {

class ToneGridModel;

class Frm2Tone : public QDialog {
  Q_OBJECT

 public:
  explicit Frm2Tone(QWidget* parent = nullptr);
  ~Frm2Tone() override;

  signalling::TwoToneDialog& Rules() { return rules_; }

  // The controls, by the form's names.
  QTabWidget* SSTab1 = nullptr;
  std::array<QComboBox*, 5> Combo1{};
  std::array<QLabel*, 5> Label1{};
  QCheckBox* Check1 = nullptr;
  std::array<QComboBox*, 2> Combo2{};
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 2> Label3{};
  QTableView* MSHFlexGrid1 = nullptr;
  QTableView* MSHFlexGrid2 = nullptr;
  // Text1, Text3, Text2(0) to Text2(3) and Text4, by TwoToneDialog::Box.
  std::array<editors::ui::EditorTextBox*, TwoToneDialog::kBoxCount> Boxes{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  model::GridCellEditors* EncodeEditors = nullptr;
  model::GridCellEditors* DecodeEditors = nullptr;

  void done(int result) override;

 private:
  QWidget* BuildEncodeTab();
  QWidget* BuildDecodeSettingTab();
  QWidget* BuildDecodeTab();
  editors::ui::EditorTextBox* MakeBox(TwoToneDialog::Box box, QWidget* parent, const char* name);
  QTableView* MakeGrid(const ToneGrid& grid, ToneGridModel** model, const char* name);
  void ShowState();
  void ShowEditors();
  bool Ignore() const { return closing_ || syncing_; }

  signalling::TwoToneDialog rules_;
  ToneGridModel* encodeModel_ = nullptr;
  ToneGridModel* decodeModel_ = nullptr;
  std::array<int, TwoToneDialog::kBoxCount> editorIds_{};
  int responseEditorId_ = -1;
  bool closing_ = false;
  bool syncing_ = false;
};

void Show2ToneDialog(QWidget* parent);

}  // namespace signalling::ui
