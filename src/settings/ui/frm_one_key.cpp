/*
 * Lays a floating editor over one cell at a time in three tables on tabs. The rules object holds
 * the state that counts: user input goes to rules_, and ShowState then copies the rules' cells,
 * lists and texts back into the widgets. OpenAt opens a cell, and Commit takes the edit when the
 * focus moves on. The flags closing_ and syncing_ make the handlers ignore signals that the dialog
 * itself causes. The constructor must make the grids before the editors, because MakeGrid creates
 * the GridCellEditors objects to which the editors are added.
 */
#include "settings/ui/frm_one_key.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/ui/editor_text_box.h"
#include "editors/ui/frm_contact_sel.h"
#include "model/ui/cell_editors.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "platform/twips.h"

namespace settings::ui {

using Rules = settings::OneKeyEditor;

// A grid of the rules' cells: model row r is grid row r + 1 (the header row
// is the horizontal header), model column 0 the row labels, which cannot be
// made current. Greyed cells take the palette's disabled colours.
class OneKeyGridModel : public QAbstractTableModel {
 public:
  // The grid is held by reference, so it must outlive the model. The view is both the QObject
  // parent and the source of the palette.
  OneKeyGridModel(const OneKeyGrid& grid, QWidget* view)
      : QAbstractTableModel(view), grid_(grid), view_(view) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.rows - 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.cols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.row() + 1;
    const int col = index.column();
    // Column 0 is tested first, so a label is never greyed and Editable is asked only about data
    // cells.
    const bool greyed = col > 0 && !grid_.Editable(row, col);
    const QPalette& palette = view_->palette();
    switch (role) {
      case Qt::DisplayRole:
        return grid_.Cell(row, col);
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      case Qt::BackgroundRole:
        if (col == 0) return palette.brush(QPalette::Active, QPalette::Button);
        if (greyed) return palette.brush(QPalette::Disabled, QPalette::Button);
        return {};
      case Qt::ForegroundRole:
        // The labels are drawn as fixed cells, not as disabled ones.
        if (col == 0) return palette.brush(QPalette::Active, QPalette::ButtonText);
        if (greyed) return palette.brush(QPalette::Disabled, QPalette::Text);
        return {};
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return grid_.Cell(0, section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
  }
  // Greyed cells stay enabled and selectable: a double click on one still reaches OpenAt, and the
  // rules decide whether anything opens.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (index.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  // The model keeps no copy of the cells, so announcing the whole range as changed is enough to
  // make the view read them again. No row or column signals are sent, so the grid's dimensions
  // must stay as they were when the view was set up.
  void Refresh() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

 private:
  const OneKeyGrid& grid_;
  QWidget* view_;
};

namespace {

// A twip is 1/1440 inch, so at 96 dpi this is 804 by 475 pixels before WindowInsideSize is
// applied.
constexpr QSize kDesignedTwips(12060, 7125);
// Rows of the status and key grids shown without scrolling.
constexpr int kVisibleRows = 12;

// The width a choice box needs to show the longest of these entries whole.
int ComboWidthFor(const model::ComboBoxState& entries, QWidget* parent) {
  // The probe is filled like a real box and asked for its size hint, then destroyed on return. The
  // parent gives it the dialog's font and style.
  QComboBox probe(parent);
  probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  model::WriteCombo(&probe, entries);
  return probe.sizeHint().width();
}

}  // namespace

Frm_OneKey::Frm_OneKey(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_OneKey"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(rules_.Caption);
  // Minus one marks an editor without a widget. Slot 6 keeps it, and since it equals no grid
  // number, ShowState hides the editors rather than opening one for it.
  editorGrid_.fill(-1);
  editorId_.fill(-1);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  for (int g = 0; g < 3; ++g) {
    auto* page = new QWidget;
    MSFlexGrid1[static_cast<size_t>(g)] = MakeGrid(g);
    MSFlexGrid1[static_cast<size_t>(g)]->setParent(page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MSFlexGrid1[static_cast<size_t>(g)]);
    SSTab1->addTab(page, rules_.TabCaptions[static_cast<size_t>(g)]);
  }

  // The editors, each over the grid whose cells it edits.
  auto add = [this](int editor, int grid, QWidget* widget, model::GridCellEditors::Fit fit) {
    // ShowState needs both numbers: the grid to choose the GridCellEditors, and the number Add
    // returned to name the widget there.
    editorGrid_[static_cast<size_t>(editor)] = grid;
    editorId_[static_cast<size_t>(editor)] =
        CellEditors[static_cast<size_t>(grid)]->Add(widget, fit);
  };
  const auto list = model::GridCellEditors::Fit::CellWidth;
  const auto whole = model::GridCellEditors::Fit::WholeCell;
  add(0, Rules::kQuickCallGrid, MakeCombo(0, "Combo1_0"), list);
  add(1, Rules::kQuickCallGrid, MakeCombo(1, "Combo1_1"), list);
  Text1 = new editors::ui::EditorTextBox(editors::KeyClass::Free, this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFrame(false);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setMaxLength(Rules::kStatusTextBytes);
  // textEdited comes from the user's typing only, so the setText in ShowState does not come back
  // here.
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (Ignore()) return;
    rules_.TextChanged(text);
    ShowState();
  });
  connect(Text1, &editors::ui::EditorTextBox::FocusEntered, this, [this] {
    if (!closing_) Text1->selectAll();
  });
  add(Rules::kText1, Rules::kStatusGrid, Text1, whole);
  // Number 6 is left out, so Combo1[6] stays null and ShowState's null check passes over it.
  for (int editor : {2, 3, 4, 5, 7})
    add(editor, Rules::kKeyGrid,
        MakeCombo(editor, QStringLiteral("Combo1_%1").arg(editor).toLatin1().constData()), list);
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  // Combo2 is wired here and not by MakeCombo, which would file it in the Combo1 array under its
  // editor number.
  connect(Combo2, &QComboBox::activated, this, [this](int index) {
    if (!Ignore()) rules_.Choose(Rules::kCombo2, index);
  });
  add(Rules::kCombo2, Rules::kKeyGrid, Combo2, list);
  Command_Contact = new QPushButton(this);
  Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
  // Push buttons in a QDialog are auto-default, so without this Enter could click the button.
  Command_Contact->setAutoDefault(false);
  connect(Command_Contact, &QPushButton::clicked, this, [this] {
    if (Ignore()) return;
    // The rules receive the picker as a callback and so need no knowledge of widgets. The
    // ShowState after it brings the caption and tool tip up to date.
    rules_.ContactClick([this] { editors::ui::ShowContactPicker(this); });
    ShowState();
  });
  add(Rules::kCommandContact, Rules::kKeyGrid, Command_Contact, whole);

  for (int g = 0; g < 3; ++g) {
    // The handlers need not capture the grid number, because Commit relies on the rules' own
    // record of the open editor.
    model::GridCellEditors* editors = CellEditors[static_cast<size_t>(g)];
    connect(editors, &model::GridCellEditors::CellPressed, this, [this] { Commit(); });
    connect(editors, &model::GridCellEditors::GridFocused, this, [this] { Commit(); });
    connect(editors, &model::GridCellEditors::EditorLeft, this, [this] { Commit(); });
    // Enter in an editor stores it; the grid takes the focus back.
    connect(editors, &model::GridCellEditors::EnterPressed, this, [this] { Commit(); });
  }

  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  // Connected only after the tabs are in: adding the first tab already emits currentChanged, and
  // Commit would then run ShowState on widgets not yet made.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { Commit(); });
  // A click on the tab that is already current emits no currentChanged, so the tab bar's focus is
  // watched as well.
  model::OnFocusGained(SSTab1->tabBar(), [this] { Commit(); });
  model::OnFocusGained(CommandOK, [this] { Commit(); });
  model::OnFocusGained(CommandCancel, [this] { Commit(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    // accept() runs done(), which sets closing_, so a second click during closing does nothing.
    if (closing_) return;
    // OK may come by Enter or a shortcut with an editor still open.
    rules_.Ok();
    accept();
  });

  auto* content = new QVBoxLayout;
  content->addWidget(SSTab1);
  model::LayOutDialog(this, content, {CommandOK, CommandCancel}, 0, false);
  // The layout must be activated first, or sizeHint() could be out of date. A hint of 900 by 450
  // against a designed 804 by 475 gives 900 by 475, and the width then grows if the caption needs
  // more.
  layout()->activate();
  const QSize designed = platform::WindowInsideSize(kDesignedTwips, logicalDpiX());
  QSize size = sizeHint().expandedTo(designed);
  size.setWidth(std::max(size.width(), model::CaptionWidth(this)));
  setFixedSize(size);

  ShowState();
  // Each grid starts on its first data cell, so that Enter has a cell to open.
  for (QTableView* view : MSFlexGrid1) view->setCurrentIndex(view->model()->index(0, 1));
  SSTab1->setCurrentIndex(0);
  MSFlexGrid1[0]->setFocus();
}

Frm_OneKey::~Frm_OneKey() {
  // The grids' models read the rules' cells: the grids go before the rules.
  closing_ = true;
  // Left to the base class, the tab widget and its views would be deleted only after the members,
  // rules_ among them, were gone. The flag set above keeps focus signals during the deletion from
  // reaching Commit.
  delete SSTab1;
}

// The object name is copied before the call returns, so the caller may pass the buffer of a
// temporary. The editor number is both the index in Combo1 and the number the rules know.
QComboBox* Frm_OneKey::MakeCombo(int editor, const char* name) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QLatin1String(name));
  // activated reports only choices by the user. The choice goes to the rules without a ShowState,
  // so the cell itself changes at the next refresh.
  connect(combo, &QComboBox::activated, this, [this, editor](int index) {
    if (!Ignore()) rules_.Choose(editor, index);
  });
  Combo1[static_cast<size_t>(editor)] = combo;
  return combo;
}

// Starts from the designed width and only ever grows: first to the header text, then, for narrow
// columns, to the cell texts and the entries of the list used there.
int Frm_OneKey::ColumnWidth(const QTableView* view, int grid, int col) const {
  const OneKeyGrid& cells = rules_.Grids[static_cast<size_t>(grid)];
  const double dpi = logicalDpiX();
  // A designed width of zero or less means none is given; the header's default section size is
  // then the start, and the column counts as narrow below.
  const int designed = cells.widthsTwips[static_cast<size_t>(col)];
  int width = designed > 0 ? platform::TwipsToPixels(designed, dpi)
                           : view->horizontalHeader()->defaultSectionSize();
  const QFontMetrics headerFont = view->horizontalHeader()->fontMetrics();
  width = std::max(width, headerFont.horizontalAdvance(cells.Cell(0, col)) + 16);
  // The narrow columns also fit their texts and the lists that edit them.
  if (designed < 5000) {
    // The texts are measured once, while the dialog is built; a later edit does not widen the
    // column. Columns of 5000 twips or more, about 333 pixels at 96 dpi, skip this, so a long text
    // cannot stretch the dialog.
    for (int r = 1; r < cells.rows; ++r)
      width = std::max(width, view->fontMetrics().horizontalAdvance(cells.Cell(r, col)) + 16);
    const model::ComboBoxState* entries = nullptr;
    // In the key grid, columns 1 to 3 use lists 2 to 4, so column 2 is measured by Combo1[3].
    // Column 5 is measured by list 6, which has no widget of its own, and not by Combo2.
    if (grid == Rules::kQuickCallGrid && col == 1) entries = &rules_.Combo1[0];
    if (grid == Rules::kKeyGrid && col >= 1 && col <= 3)
      entries = &rules_.Combo1[static_cast<size_t>(col + 1)];
    if (grid == Rules::kKeyGrid && col == 5) entries = &rules_.Combo1[6];
    if (entries) width = std::max(width, ComboWidthFor(*entries, const_cast<Frm_OneKey*>(this)));
  }
  return width;
}

// Reads sizes and texts from rules_.Grids, which exist because members are built before the
// constructor's body runs. The model must be set before the widths, as the header has no sections
// until then.
QTableView* Frm_OneKey::MakeGrid(int grid) {
  auto* view = new QTableView(this);
  view->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(grid));
  auto* model = new OneKeyGridModel(rules_.Grids[static_cast<size_t>(grid)], view);
  models_[static_cast<size_t>(grid)] = model;
  view->setModel(model);
  // Qt's own cell editing stays off; the model has no setData, and edits go through CellEditors
  // and the rules.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->hide();
  view->setWordWrap(false);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QHeaderView* header = view->horizontalHeader();
  header->setMinimumHeight(
      platform::TwipsToPixels(rules_.Grids[static_cast<size_t>(grid)].headerTwips, logicalDpiX()));
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setHighlightSections(false);
  header->setStretchLastSection(true);
  // With the horizontal scroll bar off, the minimum width must hold everything: a frame of 1, a
  // scroll bar of 16 and columns of 100 and 80 give 2 + 16 + 180 = 198 pixels.
  int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < model->columnCount(); ++c) {
    const int w = ColumnWidth(view, grid, c);
    view->setColumnWidth(c, w);
    width += w;
  }
  view->setMinimumWidth(width);
  // A grid of 20 data rows is given room for 12 and scrolls, one of 5 rows gets room for 5. With a
  // header of 24, rows of 30 and a frame of 1, 12 rows need 24 + 360 + 2 = 386 pixels.
  const int rows = std::min(kVisibleRows, model->rowCount());
  view->setMinimumHeight(header->minimumHeight() +
                         rows * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth());
  CellEditors[static_cast<size_t>(grid)] = new model::GridCellEditors(view);

  connect(view, &QAbstractItemView::doubleClicked, this,
          [this, grid](const QModelIndex& cell) { OpenAt(grid, cell); });
  // The current index is read when Enter is pressed, not when the handler is connected.
  model::EnterOpensCell(view, [this, grid, view] { OpenAt(grid, view->currentIndex()); });
  return view;
}

// Numbers 0 to 7 are taken as Combo1 indexes first, so the three named constants must lie outside
// that range.
QWidget* Frm_OneKey::EditorWidget(int editor) const {
  if (editor >= 0 && editor < 8) return Combo1[static_cast<size_t>(editor)];
  if (editor == Rules::kCombo2) return Combo2;
  if (editor == Rules::kText1) return Text1;
  if (editor == Rules::kCommandContact) return Command_Contact;
  return nullptr;
}

// An invalid index means there is no current cell. Model cell (0, 1) becomes grid row 1, column 1;
// whether an editor opened is learned from the rules in ShowState.
void Frm_OneKey::OpenAt(int grid, const QModelIndex& cell) {
  if (Ignore() || !cell.isValid()) return;
  rules_.OpenEditor(grid, cell.row() + 1, cell.column());
  ShowState();
}

void Frm_OneKey::Commit() {
  if (Ignore()) return;
  rules_.CommitOneKeyCell();
  ShowState();
}

void Frm_OneKey::ShowState() {
  // Opening or hiding an editor can move the focus, which raises the very signals that lead to
  // Commit; the flag stops that from running inside this refresh.
  syncing_ = true;
  for (OneKeyGridModel* model : models_) model->Refresh();
  auto sync = [](QComboBox* box, const model::ComboBoxState& state) {
    const QSignalBlocker block(box);
    // The list is rewritten only when its entries differ; otherwise only the selection is set.
    if (model::ReadCombo(box).entries != state.entries)
      model::WriteCombo(box, state);
    else
      box->setCurrentIndex(state.selected);
  };
  for (size_t i = 0; i < Combo1.size(); ++i)
    if (Combo1[i]) sync(Combo1[i], rules_.Combo1[i]);
  sync(Combo2, rules_.Combo2);
  // setText moves the cursor to the end and clears the undo history, so an equal text is left
  // alone while the user types in the middle of it.
  if (Text1->text() != rules_.Text1) {
    const QSignalBlocker block(Text1);
    Text1->setText(rules_.Text1);
  }
  Command_Contact->setText(rules_.ContactCaption);
  Command_Contact->setToolTip(rules_.ContactRef);

  // The shown editor over its cell; every other grid's editors hidden.
  const int shown = rules_.Shown();
  for (int g = 0; g < 3; ++g) {
    model::GridCellEditors* editors = CellEditors[static_cast<size_t>(g)];
    // kNoEditor must be tested first, because shown is used as an array index in the last test. An
    // editor opens only when the rules' grid and the grid it was added to are both this one.
    if (shown == Rules::kNoEditor || rules_.EditGrid != g ||
        editorGrid_[static_cast<size_t>(shown)] != g) {
      editors->Hide();
      continue;
    }
    const int id = editorId_[static_cast<size_t>(shown)];
    const int row = rules_.CurRow[static_cast<size_t>(g)] - 1;
    const int col = rules_.CurCol[static_cast<size_t>(g)];
    // An editor already in place is left alone. Reopening Text1 after each keystroke would select
    // its text, and the next character would replace everything typed so far.
    if (editors->Shown() == id && editors->Row() == row && editors->Column() == col) continue;
    editors->Open(id, row, col);
    if (shown == Rules::kText1) Text1->selectAll();
  }
  syncing_ = false;
}

// The flag goes up before the dialog hides, since hiding moves the focus and would otherwise
// commit. It is not cleared again, so a dialog object serves one run.
void Frm_OneKey::done(int result) {
  closing_ = true;
  QDialog::done(result);
}

void ShowOneKeyDialog(QWidget* parent) {
  Frm_OneKey dialog(parent);
  dialog.exec();
}

}  // namespace settings::ui
