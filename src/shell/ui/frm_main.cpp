/*
 * Builds the main window, where a tree on the left chooses which of the stacked list grids shows
 * on the right, and tables supply the menu and tool bar actions with the functions they run.
 * Clicks and keys in the tree meet in TreeNodeClicked, which shows a grid, a page of the DMR ID
 * list or a registered dialog. The current list kind and each kind's current row live in
 * model::Positions(), shared with the record editors. Menus and tool bar must exist before the
 * first translation. When a radio session starts or ends, ApplySessionState locks or unlocks what
 * talks to the radio.
 */
#include "shell/ui/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>

#include "image/comm_data.h"
#include "link/link_state.h"
#include "link/session_watch.h"
#include "link/transfer.h"
#include "model/edition.h"
#include "model/grid_layout.h"
#include "model/list_positions.h"
#include "model/progress.h"
#include "model/ui/dialog_helpers.h"
#include "model/ui/frm_show_progress.h"
#include "platform/program_paths.h"
#include "platform/twips.h"
#include "shell/file_commands.h"
#include "shell/grid_commands.h"
#include "shell/grid_model.h"
#include "shell/radio_commands.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/ui/apply_language.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/grid_view.h"
#include "shell/ui/menu_table.h"
#include "shell/window_geometry.h"
#include "shell/window_tables.h"

namespace shell::ui {

namespace {

// The window may not be narrower than this, nor the tree.
constexpr int kMinimumWindowTwips = 3000;
constexpr int kMinimumTreeTwips = 30;
// Room kept for the desktop's frame around the main window: the borders and
// the title bar.
constexpr int kFrameAllowancePixels = 8;
constexpr int kTitleBarAllowancePixels = 40;
constexpr char kRowMoveProperty[] = "rowMove";
constexpr char kTalksToRadioProperty[] = "talksToRadio";

// QSettings cannot be copied; returning the temporary directly builds it in the caller's variable.
// What was set is written out at the latest when that variable goes out of scope.
QSettings WindowSettings() { return QSettings(WindowSettingsPath(), QSettings::IniFormat); }

// The edition decides which lists allow their rows to be reordered; ShowGrid hides the row-move
// buttons for the others.
bool IsMovableKind(int16_t kind) {
  const auto& kinds = model::Edition().movableListKinds;
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  SetMainView(this);
  progress_ = std::make_unique<model::Frm_ShowProgress>(this);
  model::Progress().SetView(progress_.get());
  setMinimumWidth(Twips(kMinimumWindowTwips));

  tbToolBar_ = addToolBar(QString());
  tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar_->setMovable(false);
  tbToolBar_->setFloatable(false);
  tbToolBar_->toggleViewAction()->setEnabled(false);

  tvTreeView_ = new QTreeWidget;
  tvTreeView_->setObjectName(QStringLiteral("tvTreeView"));
  tvTreeView_->setHeaderHidden(true);
  tvTreeView_->setColumnCount(1);
  tvTreeView_->setMinimumWidth(Twips(kMinimumTreeTwips));
  tvTreeView_->installEventFilter(this);
  connect(tvTreeView_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { TreeNodeClicked(item); });
  // Moving through the tree with the keys switches lists; a settings page
  // opens on a click or Enter only.
  connect(tvTreeView_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A current item that changes while the tree lacks the focus is not the user moving through
    // it, so it must not switch the list. The item is null when the tree is left without a current
    // one.
    if (!item || !tvTreeView_->hasFocus()) return;
    const TreeNodeAction action = ParseTreeNodeKey(item->data(0, Qt::UserRole).toString());
    if (action.kind != TreeNodeAction::Kind::OpenDialog) TreeNodeClicked(item);
  });

  gridStack_ = new QStackedWidget;
  // The list kind is the index into grids_ as well as the position in the stack, so a view can be
  // found by its kind without a search.
  for (int k = 0; k < model::kListKindCount; ++k) {
    auto* view = new ListGridView(&Grid(static_cast<int16_t>(k)));
    grids_[k] = view;
    gridStack_->addWidget(view);
    connect(view, &ListGridView::OpenRowRequested, this, &frmMain::OpenRowInEditor);
    connect(view, &ListGridView::ContextMenuRequested, this, &frmMain::ShowListEditMenu);
  }

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("picSplitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(tvTreeView_);
  splitter_->addWidget(gridStack_);
  // Only the grid side has a stretch factor, so it takes up the change when the window is resized
  // and the tree tends to keep its width.
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
  statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
  portNote_ = new QLabel;
  portNote_->setObjectName(QStringLiteral("lblPortNote"));
  statusBar()->addWidget(portNote_, 1);

  BuildMenus();
  BuildToolBar();

  // The window's set-up.
  image::State().FactoryExportMode = false;
  image::State().WriteMarking = true;
  ApplyMenuState();
  ApplyToolkitLanguage();
  // The menus and their items were built with numeric captions; this first call turns the numbers
  // into texts and keeps the ids for later language changes.
  ApplyLanguage(this);
  radiolink::Link().DataDue = false;
  LoadGeometry();
  InitGrids();
  LoadShowTree();
  ShowListByData();
  ShowGrid(model::Positions().CurListKind);
  ShowPortNote();
  // The flag handed to the callback is ignored because ApplySessionState asks for the session's
  // state itself.
  radiolink::WatchSessions(this, [this](bool) { ApplySessionState(); });
}

frmMain::~frmMain() {
  // The shared pointers are cleared only while they still point to this window and its progress
  // view, so a registration made by another window since then survives.
  if (CurrentMainView() == this) SetMainView(nullptr);
  if (model::Progress().View() == progress_.get()) model::Progress().SetView(nullptr);
}

int frmMain::Twips(int twips) const { return platform::TwipsToPixels(twips, logicalDpiX()); }

// A row without a parent starts a menu, a row with a parent but no name is a separator, and the
// rest are items. A menu's row must come before the rows that name it as parent, because
// menus.at() throws for a name it has not met yet.
void frmMain::BuildMenus() {
  std::map<QString, QMenu*> menus;
  for (const MenuRow& row : MenuTable()) {
    if (!row.parent) {
      auto* menu = new QMenu(QString::number(row.captionId), this);
      menu->setObjectName(QLatin1String(row.name));
      // A menu kept off the bar is still built and stored, so its items get actions that other
      // code can find by name; ShowListEditMenu pops up such a menu by pointer.
      if (!(row.flags & kOffBar)) menuBar()->addMenu(menu);
      menus[menu->objectName()] = menu;
      if (menu->objectName() == QLatin1String("MnuListEdit")) mnuListEdit_ = menu;
      continue;
    }
    QMenu* menu = menus.at(QLatin1String(row.parent));
    if (!row.name) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::number(row.captionId));
    action->setObjectName(QLatin1String(row.name));
    if (row.flags & kCheckable) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (row.shortcut) {
      action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
      // The grids handle the list-edit keys themselves: the menu only shows them.
      if (!menuBar()->actions().contains(menu->menuAction()))
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // The address of the row is kept here and in the handler below, so the table's rows must stay
    // in place for as long as the window lives.
    menuRows_.emplace_back(action, &row);
    connect(action, &QAction::triggered, this, [this, &row] {
      // The session is checked again at the moment of the click, in addition to the disabling done
      // in ApplySessionState.
      if ((row.flags & kTalksToRadio) && radiolink::RefuseWhileSessionRuns()) return;
      row.run(*this);
    });
  }
}

void frmMain::BuildToolBar() {
  for (const ToolbarRow& row : ToolbarTable()) {
    QAction* action = nullptr;
    // A row without a key is a separator. It gets the two properties below like a button does, so
    // a separator marked as rowMove disappears together with the move buttons.
    if (!row.key) {
      action = tbToolBar_->addSeparator();
    } else {
      action = tbToolBar_->addAction(style()->standardIcon(row.icon), QString());
      action->setObjectName(QLatin1String(row.key));
      if (row.toolTip) action->setToolTip(QString::fromUtf8(row.toolTip));
      connect(action, &QAction::triggered, this, [this, &row] { row.run(*this); });
    }
    action->setProperty(kRowMoveProperty, row.rowMove);
    action->setProperty(kTalksToRadioProperty, row.talksToRadio);
  }
}

// Sets the enabled and visible state of every menu item from its row. A row without an available
// or visible function counts as available or visible, but a running session still blocks the items
// that talk to the radio.
void frmMain::ApplyMenuState() {
  const bool running = radiolink::IsSessionRunning();
  for (const auto& [action, row] : menuRows_) {
    const bool blocked = running && (row->flags & kTalksToRadio);
    action->setEnabled(!blocked && (!row->available || row->available()));
    action->setVisible(!row->visible || row->visible());
  }
}

// The narrower update for a session's start and end: it touches the radio items of the menus, the
// radio buttons of the tool bar and the identity node of the tree, and leaves visibility alone.
void frmMain::ApplySessionState() {
  const bool running = radiolink::IsSessionRunning();
  for (const auto& [action, row] : menuRows_)
    if (row->flags & kTalksToRadio)
      action->setEnabled(!running && (!row->available || row->available()));
  for (QAction* action : tbToolBar_->actions())
    if (action->property(kTalksToRadioProperty).toBool()) action->setEnabled(!running);
  // The keys of dialog nodes are "N" and the node number, so this looks for "N27".
  const QString identityKey = QStringLiteral("N%1").arg(kIdentityNode);
  for (QTreeWidgetItemIterator it(tvTreeView_); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString() != identityKey) continue;
    Qt::ItemFlags flags = (*it)->flags();
    flags.setFlag(Qt::ItemIsEnabled, !running);
    (*it)->setFlags(flags);
  }
}

void frmMain::MnuViewToolBar_Click() {
  // A checkable action has already changed its state when triggered arrives, so isChecked() is the
  // new wish and not the old one.
  if (QAction* item = ActionNamed(QStringLiteral("MnuViewToolBar")))
    tbToolBar_->setVisible(item->isChecked());
}

void frmMain::MnuViewStatusBar_Click() {
  if (QAction* item = ActionNamed(QStringLiteral("MnuViewStatusBar")))
    statusBar()->setVisible(item->isChecked());
}

QMenu* frmMain::MenuNamed(const QString& name) const { return findChild<QMenu*>(name); }

QAction* frmMain::ActionNamed(const QString& name) const { return findChild<QAction*>(name); }

ListGridView* frmMain::GridView(int16_t kind) const {
  return kind >= 0 && kind < model::kListKindCount ? grids_[kind] : nullptr;
}

ListGridView* frmMain::CurrentGridView() const {
  return qobject_cast<ListGridView*>(gridStack_->currentWidget());
}

void frmMain::SetCaption(const QString& caption) { setWindowTitle(caption); }

// Repeats the parts of the constructor's set-up that depend on language and data, in the same
// order. Geometry, menus and connections stay as they are.
void frmMain::Form_ReLoad() {
  ApplyMenuState();
  ApplyToolkitLanguage();
  ApplyLanguage(this);
  InitGrids();
  LoadShowTree();
  ShowListByData();
  ShowGrid(model::Positions().CurListKind);
  ShowPortNote();
}

void frmMain::ShowPortNote() {
  const QString note = PortNote();
  portNote_->setText(note);
  portNote_->setVisible(!note.isEmpty());
}

void frmMain::InitGrids() {
  for (int k = 0; k < model::kListKindCount; ++k) {
    ListGridModel& grid = Grid(static_cast<int16_t>(k));
    model::SetGridHeaders(static_cast<int16_t>(k), &grid);
    grid.FillRowNumbers();
    grids_[k]->ApplyLayout();
  }
}

void frmMain::LoadShowTree() {
  SetFileDialogFilters();
  // Without the block, clearing and refilling the tree could report a new current item and switch
  // the list while the nodes are still being built.
  const QSignalBlocker block(tvTreeView_);
  tvTreeView_->clear();
  std::map<QString, QTreeWidgetItem*> items;
  std::vector<QTreeWidgetItem*> expanded;
  for (const TreeNode& node : Seams().BuildTree()) {
    QTreeWidgetItem* item = nullptr;
    // A node hangs under its parent only when the parent came earlier in the list; a node whose
    // parent key is not known yet lands at the top level.
    const auto parent = items.find(node.parentKey);
    if (parent == items.end())
      item = new QTreeWidgetItem(tvTreeView_);
    else
      item = new QTreeWidgetItem(parent->second);
    item->setText(0, node.text);
    item->setData(0, Qt::UserRole, node.key);
    items[node.key] = item;
    if (node.expanded) expanded.push_back(item);
  }
  // Nodes are expanded after the loop, when their children are in place.
  for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
  // The new items start out enabled, so a rebuild during a session has to disable the identity
  // node again.
  ApplySessionState();
  // Before the window is shown its width is not settled; showEvent then does the first fit.
  if (isVisible()) FitTreeWidth();
}

void frmMain::FitTreeWidth() {
  // As wide as the widest node, collapsed ones included, so that opening a
  // group never cuts a text; at most half the window.
  const QFontMetrics metrics(tvTreeView_->font());
  const int indent = tvTreeView_->indentation();
  int widest = 0;
  // Held in a std::function so that the lambda can call itself. Each level adds one indentation:
  // with an indentation of 20 pixels, a text 100 pixels wide at depth 1 needs 2 * 20 + 100 = 140.
  std::function<void(QTreeWidgetItem*, int)> measure = [&](QTreeWidgetItem* item, int depth) {
    widest = std::max(widest, (depth + 1) * indent + metrics.horizontalAdvance(item->text(0)));
    for (int i = 0; i < item->childCount(); ++i) measure(item->child(i), depth + 1);
  };
  for (int i = 0; i < tvTreeView_->topLevelItemCount(); ++i)
    measure(tvTreeView_->topLevelItem(i), 0);
  const int wanted = widest + 2 * tvTreeView_->frameWidth() +
                     tvTreeView_->verticalScrollBar()->sizeHint().width() +
                     metrics.averageCharWidth() * 2;
  // In a window 1000 pixels wide, a wanted width of 620 is cut to 500. std::clamp needs its lower
  // bound to be no greater than the upper one, which the window's minimum width of 3000 twips
  // against the tree's 30 provides for.
  const int tree = std::clamp(wanted, Twips(kMinimumTreeTwips), std::max(width() / 2, 1));
  splitter_->setSizes({tree, std::max(width() - tree, 1)});
}

// Makes a kind current and brings its grid to the front; a kind out of range changes nothing.
void frmMain::ShowGrid(int16_t kind) {
  ListGridView* view = GridView(kind);
  if (!view) return;
  model::Positions().CurListKind = kind;
  gridStack_->setCurrentWidget(view);
  const bool movable = IsMovableKind(kind);
  for (QAction* action : tbToolBar_->actions())
    if (action->property(kRowMoveProperty).toBool()) action->setVisible(movable);
  // Row 0 means that the view has no current row yet. It takes the row remembered for this kind,
  // or row 1 when the remembered one is 0.
  if (view->CurrentRow() == 0)
    view->SetCurrentRow(std::max(model::Positions().CurListRow[kind], 1));
}

void frmMain::TreeNodeClicked(QTreeWidgetItem* item) {
  if (!item) return;
  // While progress is shown, a click in the tree only brings the progress window forward; no list
  // is switched and no dialog opened.
  if (model::Progress().ProgressShown()) {
    progress_->activateWindow();
    return;
  }
  const TreeNodeAction action = ParseTreeNodeKey(item->data(0, Qt::UserRole).toString());
  switch (action.kind) {
    case TreeNodeAction::Kind::ShowGrid:
      ShowGrid(static_cast<int16_t>(action.value));
      ReShow_GridData(static_cast<int16_t>(action.value));
      break;
    case TreeNodeAction::Kind::ShowDmrIdPage:
      ShowGrid(model::kListDmrIds);
      ShowDmrIdPage(static_cast<int16_t>(action.value));
      break;
    case TreeNodeAction::Kind::OpenDialog:
      if (const DialogSeam* dialog = TreeNodeDialog(action.value)) RunDialog(*dialog);
      break;
    case TreeNodeAction::Kind::Nothing:
      break;
  }
}

void frmMain::RunDialog(const std::function<void(QWidget*)>& dialog) {
  // Calling an empty std::function would throw, so an opener that was not registered ends here.
  if (!dialog) return;
  dialog(this);
  // The port dialog ends the note on a replaced port once the user chose one.
  ShowPortNote();
}

void frmMain::OpenRowInEditor(int16_t kind, int32_t row) {
  // A kind without an editor returns before its current row is touched.
  if (kind < 0 || kind >= model::kListKindCount || !Dialogs().rowEditors[kind]) return;
  // This is a reference into the shared positions, so it follows the editor: opened at row 5 and
  // stepped to row 7, it reads 7 afterwards and row 7 is drawn.
  int32_t& current = model::Positions().CurListRow[kind];
  current = row;
  RunDialog(Dialogs().rowEditors[kind]);
  // The editor may have stepped to other rows; it drew those it stored.
  Grid(kind).RenderRow(current);
}

void frmMain::ShowListEditMenu(int16_t kind, int32_t row, const QPoint& globalPos) {
  const ListEditMenuState state = SetListEditMenuState(kind, row);
  const std::pair<const char*, bool> items[] = {{"MnuLECopy", state.copy},
                                                {"MnuLECut", state.cut},
                                                {"MnuLEPaste", state.paste},
                                                {"MnuLEInsert", state.insert},
                                                {"MnuLEDelete", state.del}};
  for (const auto& [name, enabled] : items)
    if (QAction* action = ActionNamed(QLatin1String(name))) action->setEnabled(enabled);
  // popup() returns at once, so the enabled states must be set before it; the chosen item runs
  // later through its own action.
  mnuListEdit_->popup(globalPos);
}

void frmMain::RunListEditItem(int op) {
  ListGridView* view = CurrentGridView();
  // Rows count from 1, so 0 means that no row is current and there is nothing to edit.
  if (view && view->CurrentRow() > 0)
    RunListEdit(static_cast<ListEditOp>(op), view->Kind(), view->CurrentRow());
}

namespace {

void FollowMovedRow(ListGridView* view, std::optional<int32_t> moved) {
  // An empty value means that no row was moved, and both selection and scrolling stay as they are.
  if (!moved) return;
  // Whether the row was in sight before the view scrolls to its new current row.
  const QRect cell = view->visualRect(view->model()->index(*moved - 1, 1));
  // The whole cell must lie inside the viewport; a row cut off at the edge counts as not shown and
  // is scrolled into view below.
  const bool shown = view->viewport()->rect().contains(cell);
  view->SetCurrentRow(*moved);
  if (!shown)
    view->SetTopRow(
        ScrollRowIntoView(view->VisibleRowCount(), *moved, model::GridRowCount(view->Kind())));
}

}  // namespace

void frmMain::MoveRowUp() {
  ListGridView* view = CurrentGridView();
  // The shell:: prefix is needed: inside this class the plain name would find the member function
  // itself.
  if (view) FollowMovedRow(view, shell::MoveRowUp(view->Kind(), view->CurrentRow()));
}

void frmMain::MoveRowDown() {
  ListGridView* view = CurrentGridView();
  if (view) FollowMovedRow(view, shell::MoveRowDown(view->Kind(), view->CurrentRow()));
}

void frmMain::LoadGeometry() {
  const QRect screen =
      this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // Without a stored size the window takes the whole screen.
  const std::optional<QRect> stored =
      StoredWindowGeometry(WindowSettingsPath(), logicalDpiX(), logicalDpiY(), screen);
  // The frame the desktop puts around the window is known only once it is
  // shown; this much room is kept for it.
  const QMargins frame(kFrameAllowancePixels, kTitleBarAllowancePixels, kFrameAllowancePixels,
                       kFrameAllowancePixels);
  const WindowPlacement place = PlaceWindow(stored, screen, frame);
  move(place.geometry.topLeft());
  resize(place.geometry.size());
  // Maximising comes after the move and resize, so the window already has a normal size to go back
  // to.
  if (place.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::SaveGeometry() {
  // A minimised window writes nothing, which keeps the geometry stored earlier.
  if (isMinimized()) return;
  QSettings settings = WindowSettings();
  settings.beginGroup(QStringLiteral("Settings"));
  const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
  // Values are stored in twips, 1440 to the inch, so they do not depend on the screen's
  // resolution: 1200 pixels at 96 dpi are 18000 twips.
  settings.setValue(QStringLiteral("MainLeft"),
                    QString::number(platform::PixelsToTwips(x(), dpiX)));
  settings.setValue(QStringLiteral("MainTop"), QString::number(platform::PixelsToTwips(y(), dpiY)));
  settings.setValue(QStringLiteral("MainWidth"),
                    QString::number(platform::PixelsToTwips(width(), dpiX)));
  settings.setValue(QStringLiteral("MainHeight"),
                    QString::number(platform::PixelsToTwips(height(), dpiY)));
}

void frmMain::CloseOtherWindows() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Goes through a copy of the window list from its end, passing over this window, hidden windows
  // and menus.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* w = *it;
    if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The question comes first, because a refusal must leave the program, its windows and the stored
  // geometry untouched.
  if (!AskToSaveChanges()) {
    event->ignore();
    return;
  }
  CloseProgram();
  CloseOtherWindows();
  SaveGeometry();
  event->accept();
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // While the progress window is up it keeps the focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
      model::Progress().ProgressShown())
    progress_->activateWindow();
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The splitter stops at half the window's width.
  const int half = std::max(width() / 2, Twips(kMinimumTreeTwips));
  tvTreeView_->setMaximumWidth(half);
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The tree as wide as its texts, once the window has its size.
  if (!treeFitted_) FitTreeWidth();
  treeFitted_ = true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvTreeView_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // currentItem() may be null, which TreeNodeClicked accepts. Returning true consumes the key,
      // so the tree does not handle Enter a second time.
      TreeNodeClicked(tvTreeView_->currentItem());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace shell::ui
