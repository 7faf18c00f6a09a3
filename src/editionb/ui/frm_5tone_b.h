#pragma once

// Brenlow's arrangement of the 5-tone dialog (signalling::ui::Frm5ToneForm):
// three tabs, the settings with the decode codes and the PTT-ID frames, the
// 5-tone own-ID list in a grid edited in place, the encode grid; the tone
// table and the buttons beside and below them. The own ID with its standard,
// response and tone length, and the special-call and standard-definition
// buttons, exist hidden.

#include <QObject>
#include <array>

class QComboBox;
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
class Frm5ToneForm;
}

namespace editionb {
class Tone5OwnIdGrid;
}

namespace editionb::ui {

class OwnIdGridModel;

// The own-ID grid and its editors over the rules' Tone5OwnIdGrid.
class Tone5OwnIdView : public QObject {
  Q_OBJECT

 public:
  Tone5OwnIdView(signalling::ui::Frm5ToneForm& form, QWidget* page);

  // Shows the rules' state: the cells, and the editor that is open.
  void ShowState();

  QTableView* MSFlexGrid1 = nullptr;
  std::array<editors::ui::EditorTextBox*, 2> Text8{};  // code, name
  std::array<QComboBox*, 3> Combo8{};                  // standard, response, tone length
  model::GridCellEditors* CellEditors = nullptr;

 private:
  Tone5OwnIdGrid& Rules();
  // Runs a rule, then shows the state of the grid and of the dialog.
  template <typename Rule>
  void OnEvent(Rule&& rule);
  QWidget* EditorOf(int col) const;

  signalling::ui::Frm5ToneForm& form_;
  OwnIdGridModel* model_ = nullptr;
  // The editors' numbers in CellEditors, by the column they edit.
  std::array<int, 6> editorIds_{-1, -1, -1, -1, -1, -1};
  bool showing_ = false;
};

// Brenlow's controls beside edition A's, found by the form's names.
struct Tone5FormB {
  QTabWidget* SSTab1 = nullptr;
  Tone5OwnIdView* OwnIds = nullptr;
  std::array<QPushButton*, 4> Command{};  // Command1 to Command4
};
Tone5FormB Tone5FormBOf(signalling::ui::Frm5ToneForm& form);

// The arranging step Brenlow's wiring installs.
void Arrange5ToneFormB(signalling::ui::Frm5ToneForm& form);

}  // namespace editionb::ui
