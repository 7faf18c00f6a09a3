#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/list_kind.h"
#include "shell/main_view.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace model {
class Frm_ShowProgress;
}

namespace shell::ui {

class ListGridView;
struct MenuRow;

// The main window: the tree of list kinds and settings pages on the left, the
// grid of the chosen list kind on the right, the menu bar, the toolbar and the
// status bar. It is built from the shell's tables (menus, toolbar, tree, grid
// layout) and draws its grids from the grid models. Closing it ends the
// program, after the save question when the data changed.
class frmMain : public QMainWindow, public MainView {
  Q_OBJECT

 public:
  frmMain();
  ~frmMain() override;

  // The main window's procedures other windows call.
  void SetCaption(const QString& caption) override;
  // The window translated again, its grids set up again, its tree rebuilt and
  // every list drawn again; the shown list stays.
  void Form_ReLoad();
  void LoadShowTree();
  void InitGrids();
  // Shows the grid of a list kind and makes it the current one.
  void ShowGrid(int16_t kind);

  // Commands of the menus, toolbar, tree and grids.
  void OpenRowInEditor(int16_t kind, int32_t row);
  void ShowListEditMenu(int16_t kind, int32_t row, const QPoint& globalPos);
  void RunListEditItem(int op);
  void MoveRowUp();
  void MoveRowDown();
  void TreeNodeClicked(QTreeWidgetItem* item);
  void RunDialog(const std::function<void(QWidget*)>& dialog);
  // The view toggles: the toolbar or the status bar shown exactly while its
  // item carries the check mark.
  void MnuViewToolBar_Click();
  void MnuViewStatusBar_Click();
  // The status bar's note on a stored serial port that start-up replaced,
  // shown until the user chooses a port.
  void ShowPortNote();

  // The widgets, for the commands and for tests.
  QTreeWidget* TreeView() const { return tvTreeView_; }
  QToolBar* ToolBar() const { return tbToolBar_; }
  QSplitter* Splitter() const { return splitter_; }
  ListGridView* GridView(int16_t kind) const;
  ListGridView* CurrentGridView() const;
  QMenu* ListEditMenu() const { return mnuListEdit_; }
  QMenu* MenuNamed(const QString& name) const;
  QAction* ActionNamed(const QString& name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void ApplyMenuState();
  // The radio commands (menu items, toolbar buttons, the identity node)
  // disabled while a session runs.
  void ApplySessionState();
  void LoadGeometry();
  void SaveGeometry();
  void CloseOtherWindows();
  void FitTreeWidth();
  int Twips(int twips) const;

  QTreeWidget* tvTreeView_ = nullptr;
  QToolBar* tbToolBar_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QStackedWidget* gridStack_ = nullptr;
  QMenu* mnuListEdit_ = nullptr;
  QLabel* portNote_ = nullptr;
  std::array<ListGridView*, model::kListKindCount> grids_{};
  // Each menu item with the row it was made from, for its enabling and visibility.
  std::vector<std::pair<QAction*, const MenuRow*>> menuRows_;
  std::unique_ptr<model::Frm_ShowProgress> progress_;
  bool treeFitted_ = false;
};

}  // namespace shell::ui
