#pragma once

// The one-touch keys dialog: three tabs with the quick calls, the status
// messages and the keys in read-only grids over settings::OneKeyEditor. A
// double click (or Enter) on a cell that applies opens its editor over the
// cell; the editor is committed when the focus moves to a grid, the tab bar,
// OK or Cancel, and OK commits it in any case before it stores the record.
// Cancel, Esc and the close box discard every edit.

#include <QDialog>
#include <array>

#include "settings/one_key_editor.h"

class QComboBox;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;

namespace editors::ui {
class EditorTextBox;
}
namespace model {
class GridCellEditors;
}

namespace settings::ui {

class OneKeyGridModel;

class Frm_OneKey : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_OneKey(QWidget* parent = nullptr);
  ~Frm_OneKey() override;

  settings::OneKeyEditor& Rules() { return rules_; }

  // The controls, by the form's names. Combo1[6], the full call-kind list,
  // is never shown and has no widget: Combo2 selects in the rules' list.
  QTabWidget* SSTab1 = nullptr;
  std::array<QTableView*, 3> MSFlexGrid1{};
  std::array<QComboBox*, 8> Combo1{};
  QComboBox* Combo2 = nullptr;
  editors::ui::EditorTextBox* Text1 = nullptr;
  QPushButton* Command_Contact = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  std::array<model::GridCellEditors*, 3> CellEditors{};

  // The editor widget of a rules' editor number (nullptr for Combo1(6)).
  QWidget* EditorWidget(int editor) const;

  void done(int result) override;

 private:
  QTableView* MakeGrid(int grid);
  QComboBox* MakeCombo(int editor, const char* name);
  int ColumnWidth(const QTableView* view, int grid, int col) const;
  // A double click or Enter on a cell of a grid.
  void OpenAt(int grid, const QModelIndex& cell);
  void Commit();
  void ShowState();
  bool Ignore() const { return closing_ || syncing_; }

  settings::OneKeyEditor rules_;
  std::array<OneKeyGridModel*, 3> models_{};
  // Per editor of the rules: the grid it stands over and its number there.
  std::array<int, 11> editorGrid_{};
  std::array<int, 11> editorId_{};
  bool closing_ = false;
  bool syncing_ = false;
};

void ShowOneKeyDialog(QWidget* parent);

}  // namespace settings::ui
