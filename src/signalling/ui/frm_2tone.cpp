/*
 * Builds the 2-tone dialog and ties its controls to rules_, which holds the texts, lists, grid
 * cells and current positions. A user event calls a method of rules_, usually followed by
 * ShowState, which copies the rules' state back onto the controls, the two grids and the editors
 * lying over their cells. Handlers that change the rules ask Ignore() first, so signals raised by
 * ShowState's own writes, or arriving once the dialog is closing, go no further. ShowState touches
 * the controls of all three tabs, so it may run only after every tab is built.
 */
#include "signalling/ui/frm_2tone.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "editors/ui/editor_text_box.h"
#include "model/ui/cell_editors.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "platform/twips.h"
#include "signalling/ui/apply_captions.h"

namespace signalling::ui {

using editors::ui::EditorTextBox;
using Box = TwoToneDialog::Box;

// A grid of the rules' cells: model row r is grid row r + 1, the header row
// is the horizontal header. Column 0 holds the row numbers and cannot be
// made current.
class ToneGridModel : public QAbstractTableModel {
 public:
  ToneGridModel(const ToneGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  // The header is cell row 0 and is not a model row: a grid of 33 cell rows gives 32 here. A valid
  // parent gives 0 because table cells have no children.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.Rows() - 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : grid_.Cols();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    switch (role) {
      case Qt::DisplayRole:
        return grid_.Cell(index.row() + 1, index.column());
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      case Qt::ForegroundRole:
        // An empty variant for the other columns leaves them in the view's own text colour.
        if (index.column() == 0) return QBrush(QColor(0, 0, 255));
        return {};
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    switch (role) {
      case Qt::DisplayRole:
        return grid_.Cell(0, section);
      case Qt::ForegroundRole:
        return QBrush(QColor(0, 0, 155));
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      default:
        return {};
    }
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (index.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
  // Reports every cell and header as changed, without comparing. That is enough only while the
  // grid keeps its size, since dataChanged does not tell a view about added or removed rows.
  void Refresh() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }

 private:
  // Refers to the rules' cells rather than copying them, so a read gives the present text; the
  // view learns of a change through Refresh.
  const ToneGrid& grid_;
};

namespace {

// Sets the fixed height of both grids, the decode grid as well as the encode grid.
constexpr int kVisibleEncodeRows = 12;

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm2Tone"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Has to come before the tabs: MakeBox reads the length limits and keys, MakeGrid the column
  // widths and header texts, and the tab captions come from here too.
  rules_.Load();

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(BuildEncodeTab(), rules_.TabCaptions[0]);
  SSTab1->addTab(BuildDecodeSettingTab(), rules_.TabCaptions[1]);
  SSTab1->addTab(BuildDecodeTab(), rules_.TabCaptions[2]);
  // The tab is hidden rather than left out, so the decode tab keeps index 2, in step with
  // TabCaptions.
  SSTab1->setTabVisible(1, false);
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  setWindowTitle(rules_.Title);
  // Looks the controls up by object name, so it can run only when the tabs have been built and
  // their labels named.
  ApplyCaptions(this, rules_.Captions);

  // Connected only now because adding the first tab already emits currentChanged, and ShowState
  // would then reach for controls that do not exist yet.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
    if (Ignore()) return;
    rules_.Commit2ToneDecodeRow();
    ShowState();
  });
  // The tab bar can gain the focus without a change of tab, so the decode row is committed here as
  // well.
  model::OnFocusGained(SSTab1->tabBar(), [this] {
    if (Ignore()) return;
    rules_.Commit2ToneDecodeRow();
    ShowState();
  });
  // The rules store first, while closing_ is still false; accept() then ends in done(), which sets
  // it.
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    if (closing_) return;
    rules_.Ok();
    accept();
  });

  auto* content = new QVBoxLayout;
  content->addWidget(SSTab1);
  model::LayOutDialog(this, content, {CommandOK, CommandCancel});
  ShowState();
  // Combo1[0] lies on tab 0, so that page has to be the current one before the list takes the
  // focus.
  SSTab1->setCurrentIndex(0);
  Combo1[0]->setFocus();
}

Frm2Tone::~Frm2Tone() = default;

// Creates the widget for one box of the rules and enters it in Boxes. ShowState uses every entry
// of Boxes without a null check, so each box needs its call before the first ShowState.
EditorTextBox* Frm2Tone::MakeBox(Box box, QWidget* parent, const char* name) {
  const ToneBox& state = rules_.Boxes[box];
  auto* widget = new EditorTextBox(state.keys, parent);
  widget->setObjectName(QLatin1String(name));
  widget->setMaxLength(state.maxLength);
  // textEdited is emitted for the user's typing but not for setText, so texts written by ShowState
  // do not come back as edits.
  connect(widget, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    if (Ignore()) return;
    rules_.TextChanged(box, text);
    ShowState();
  });
  // Tests closing_ alone instead of Ignore(), so a box that gains the focus while ShowState is
  // running still selects its text.
  connect(widget, &EditorTextBox::FocusEntered, this, [this, widget] {
    if (!closing_) widget->selectAll();
  });
  // BoxLeft may change the text, and ShowState then displays the result. If ShowState itself takes
  // the focus away, Ignore() drops the event.
  connect(widget, &EditorTextBox::FocusLeft, this, [this, box] {
    if (Ignore()) return;
    rules_.BoxLeft(box);
    ShowState();
  });
  Boxes[box] = widget;
  return widget;
}

// Hands the model back through the second parameter and makes the view its owner. The view starts
// as a child of the dialog; the caller moves it to its page.
QTableView* Frm2Tone::MakeGrid(const ToneGrid& grid, ToneGridModel** model, const char* name) {
  auto* view = new QTableView(this);
  view->setObjectName(QLatin1String(name));
  *model = new ToneGridModel(grid, view);
  view->setModel(*model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->hide();
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const double dpi = logicalDpiX();
  view->horizontalHeader()->setMinimumHeight(platform::TwipsToPixels(grid.headerTwips, dpi));
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setHighlightSections(false);
  // Starts with the frame and the permanent vertical scroll bar, then adds each column. The view
  // is fixed at this sum, so all columns fit although the horizontal scroll bar is switched off.
  int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
  for (size_t c = 0; c < grid.widthsTwips.size(); ++c) {
    // A column is as wide as designed, or as its header text needs.
    const QString header = grid.Cell(0, static_cast<int>(c));
    // A header text 70 pixels wide needs 86, so a column designed for 60 pixels becomes 86 wide,
    // while one designed for 100 keeps its 100.
    const int needed = view->horizontalHeader()->fontMetrics().horizontalAdvance(header) + 16;
    const int w = std::max(platform::TwipsToPixels(grid.widthsTwips[c], dpi), needed);
    view->setColumnWidth(static_cast<int>(c), w);
    width += w;
  }
  view->setFixedWidth(width);
  return view;
}

QWidget* Frm2Tone::BuildEncodeTab() {
  auto* page = new QWidget;
  auto* lists = new QGridLayout;
  for (int i = 0; i < 5; ++i) {
    auto* combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    model::EnterMovesFocusOn(combo);
    // activated comes from a choice by the user, not from setCurrentIndex, so ShowState can move
    // the selection without calling ComboChosen.
    connect(combo, &QComboBox::activated, this, [this, i](int index) {
      if (Ignore()) return;
      rules_.ComboChosen(i, index);
      ShowState();
    });
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setBuddy(combo);
    lists->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
    lists->addWidget(combo, i, 1);
    Combo1[static_cast<size_t>(i)] = combo;
    Label1[static_cast<size_t>(i)] = label;
  }
  Check1 = new QCheckBox(page);
  Check1->setObjectName(QStringLiteral("Check1"));
  // Unlike activated, toggled is also emitted by setChecked; ShowState blocks the signal while it
  // writes, and Ignore() guards a second time.
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    if (!Ignore()) rules_.SetCheck(on);
  });
  lists->addWidget(Check1, 5, 1);
  // The empty row 6 takes up spare height, which keeps rows 0 to 5 together at the top.
  lists->setRowStretch(6, 1);

  MSHFlexGrid1 = MakeGrid(rules_.EncodeGrid, &encodeModel_, "MSHFlexGrid1");
  MSHFlexGrid1->setParent(page);
  const int rowHeight = MSHFlexGrid1->verticalHeader()->defaultSectionSize();
  // Room for the header, twelve rows and both frame edges: with a 40-pixel header, 30-pixel rows
  // and a 1-pixel frame this is 40 + 360 + 2 = 402.
  MSHFlexGrid1->setFixedHeight(MSHFlexGrid1->horizontalHeader()->minimumHeight() +
                               kVisibleEncodeRows * rowHeight + 2 * MSHFlexGrid1->frameWidth());
  EncodeEditors = new model::GridCellEditors(MSHFlexGrid1);
  for (Box box : {TwoToneDialog::kText1, TwoToneDialog::kText3}) {
    EditorTextBox* editor = MakeBox(box, page, box == TwoToneDialog::kText1 ? "Text1" : "Text3");
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    // The id is kept by box, so ShowEditors can get from a visible box to its editor, and the
    // EnterPressed handler back from the editor to the box.
    editorIds_[box] = EncodeEditors->Add(editor, model::GridCellEditors::Fit::WholeCell);
  }
  // Entering a cell is enough to inform the rules, by mouse or keyboard. The moves ShowState makes
  // itself arrive here too, but with syncing_ set, so the rules are not told of a cell they chose.
  connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (Ignore() || !current.isValid()) return;
            rules_.EncodeEnterCell(current.row() + 1, current.column());
            ShowState();
          });
  // Pressing the cell that is already current causes no currentChanged, so presses are forwarded
  // separately. EncodeGridClick gets no position and works from what the rules already know.
  connect(EncodeEditors, &model::GridCellEditors::CellPressed, this, [this] {
    if (Ignore()) return;
    rules_.EncodeGridClick();
    ShowState();
  });
  connect(EncodeEditors, &model::GridCellEditors::EnterPressed, this, [this](int editor) {
    if (Ignore()) return;
    // This grid has just two editors, so an id that is not Text3's belongs to Text1.
    rules_.EncodeEditorEnter(editor == editorIds_[TwoToneDialog::kText3] ? TwoToneDialog::kText3
                                                                         : TwoToneDialog::kText1);
    ShowState();
  });

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(lists);
  layout->addWidget(MSHFlexGrid1);
  return page;
}

// These controls are needed although their tab stays hidden: ShowState writes Combo2[0] and both
// boxes like the others.
QWidget* Frm2Tone::BuildDecodeSettingTab() {
  auto* page = new QWidget;
  auto* rows = new QGridLayout(page);
  Combo2[0] = new QComboBox(page);
  Combo2[0]->setObjectName(QStringLiteral("Combo2_0"));
  model::EnterMovesFocusOn(Combo2[0]);
  connect(Combo2[0], &QComboBox::activated, this, [this](int index) {
    if (Ignore()) return;
    rules_.Combo2Chosen(0, index);
    ShowState();
  });
  Label2 = new QLabel(page);
  Label2->setObjectName(QStringLiteral("Label2_0"));
  rows->addWidget(Label2, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  rows->addWidget(Combo2[0], 0, 1);
  for (int i = 0; i < 2; ++i) {
    const Box box = i == 0 ? TwoToneDialog::kText2_0 : TwoToneDialog::kText2_1;
    EditorTextBox* text = MakeBox(box, page, i == 0 ? "Text2_0" : "Text2_1");
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("Label3_%1").arg(i));
    label->setBuddy(text);
    Label3[static_cast<size_t>(i)] = label;
    rows->addWidget(label, i + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(text, i + 1, 1);
  }
  rows->setRowStretch(3, 1);
  return page;
}

QWidget* Frm2Tone::BuildDecodeTab() {
  auto* page = new QWidget;
  MSHFlexGrid2 = MakeGrid(rules_.DecodeGrid, &decodeModel_, "MSHFlexGrid2");
  MSHFlexGrid2->setParent(page);
  const int rowHeight = MSHFlexGrid2->verticalHeader()->defaultSectionSize();
  MSHFlexGrid2->setFixedHeight(MSHFlexGrid2->horizontalHeader()->minimumHeight() +
                               kVisibleEncodeRows * rowHeight + 2 * MSHFlexGrid2->frameWidth());
  DecodeEditors = new model::GridCellEditors(MSHFlexGrid2);
  const struct {
    Box box;
    const char* name;
  } editors[] = {{TwoToneDialog::kText2_2, "Text2_2"},
                 {TwoToneDialog::kText2_3, "Text2_3"},
                 {TwoToneDialog::kText4, "Text4"}};
  for (const auto& e : editors) {
    EditorTextBox* editor = MakeBox(e.box, page, e.name);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    editorIds_[e.box] = DecodeEditors->Add(editor, model::GridCellEditors::Fit::WholeCell);
  }
  Combo2[1] = new QComboBox(page);
  Combo2[1]->setObjectName(QStringLiteral("Combo2_1"));
  // No ShowState follows, so anything else this choice changes in the rules appears with the next
  // event that calls it.
  connect(Combo2[1], &QComboBox::activated, this, [this](int index) {
    if (!Ignore()) rules_.Combo2Chosen(1, index);
  });
  // The list has no Box value, so its id is kept outside editorIds_.
  responseEditorId_ = DecodeEditors->Add(Combo2[1], model::GridCellEditors::Fit::CellWidth);

  // Shared by double click and Enter. It only asks the rules to open the cell; whether an editor
  // appears depends on the visible flags that ShowEditors reads afterwards.
  auto open = [this] {
    if (Ignore()) return;
    const QModelIndex current = MSHFlexGrid2->currentIndex();
    if (!current.isValid()) return;
    rules_.DecodeOpenEditor(current.row() + 1, current.column());
    ShowState();
  };
  connect(MSHFlexGrid2, &QAbstractItemView::doubleClicked, this, open);
  model::EnterOpensCell(MSHFlexGrid2, open);
  // Moving through this grid only records the position. Unlike in the encode grid, no editor is
  // asked for until a double click or Enter.
  connect(MSHFlexGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (Ignore() || !current.isValid()) return;
            rules_.DecodeGrid.row = current.row() + 1;
            rules_.DecodeGrid.col = current.column();
          });
  // Runs for a press on a cell and for the grid gaining the focus, so one click may commit the row
  // twice.
  auto store = [this] {
    if (Ignore()) return;
    rules_.Commit2ToneDecodeRow();
    ShowState();
  };
  connect(DecodeEditors, &model::GridCellEditors::CellPressed, this, store);
  connect(DecodeEditors, &model::GridCellEditors::GridFocused, this, store);
  connect(DecodeEditors, &model::GridCellEditors::EnterPressed, this, [this] {
    if (Ignore()) return;
    rules_.DecodeEditorEnter();
    ShowState();
  });

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(MSHFlexGrid2, 0, Qt::AlignHCenter);
  return page;
}

// Writes in a fixed order: cells, controls, current cells, editors, then focus. syncing_ makes the
// handlers return at once meanwhile; otherwise one of them could start a nested ShowState, whose
// end would clear the flag while this one is still writing.
void Frm2Tone::ShowState() {
  syncing_ = true;
  encodeModel_->Refresh();
  decodeModel_->Refresh();
  for (size_t i = 0; i < Combo1.size(); ++i) {
    const QSignalBlocker block(Combo1[i]);
    // The list is refilled only when its entries differ; otherwise moving the selection is enough.
    if (model::ReadCombo(Combo1[i]).entries != rules_.Combo1[i].entries)
      model::WriteCombo(Combo1[i], rules_.Combo1[i]);
    else
      Combo1[i]->setCurrentIndex(rules_.Combo1[i].selected);
  }
  for (size_t i = 0; i < Combo2.size(); ++i) {
    const QSignalBlocker block(Combo2[i]);
    if (model::ReadCombo(Combo2[i]).entries != rules_.Combo2[i].entries)
      model::WriteCombo(Combo2[i], rules_.Combo2[i]);
    else
      Combo2[i]->setCurrentIndex(rules_.Combo2[i].selected);
  }
  {
    const QSignalBlocker block(Check1);
    Check1->setChecked(rules_.Check1);
  }
  for (size_t b = 0; b < Boxes.size(); ++b) {
    // setText moves the cursor to the end, so an unchanged box is left alone. Otherwise typing in
    // the middle of a text would throw the cursor to its end after each character.
    if (Boxes[b]->text() == rules_.Boxes[b].text) continue;
    const QSignalBlocker block(Boxes[b]);
    Boxes[b]->setText(rules_.Boxes[b].text);
  }
  // The grids' current cells follow the rules (a free row's first tone).
  if (rules_.Loaded() && rules_.EncodeGrid.row >= 1) {
    // Rules rows count the header as row 0, so row 1, column 1 becomes model index (0, 1).
    const QModelIndex want = encodeModel_->index(rules_.EncodeGrid.row - 1, rules_.EncodeGrid.col);
    if (MSHFlexGrid1->currentIndex() != want) MSHFlexGrid1->setCurrentIndex(want);
  }
  const QModelIndex decodeWant =
      decodeModel_->index(rules_.DecodeGrid.row - 1, rules_.DecodeGrid.col);
  // Column 0 holds disabled number cells, so while the rules stand on it the view keeps the cell
  // it has.
  if (MSHFlexGrid2->currentIndex() != decodeWant && rules_.DecodeGrid.col >= 1)
    MSHFlexGrid2->setCurrentIndex(decodeWant);
  ShowEditors();
  // Comes last, so that placing or hiding an editor cannot take the focus away again. syncing_ is
  // still set, so gaining the focus does not commit the row.
  if (rules_.TakeDecodeGridFocus()) MSHFlexGrid2->setFocus(Qt::OtherFocusReason);
  syncing_ = false;
}

void Frm2Tone::ShowEditors() {
  // The editor of each grid that the rules show, over its cell.
  // A text editor placed again selects its whole text, as a newly focused box does.
  auto place = [](model::GridCellEditors* editors, int id, int row, int col) {
    // Typing ends in ShowState and so comes through here. Opening the editor again would select
    // the whole text, and the next character would replace everything typed so far.
    if (editors->Shown() == id && editors->Row() == row && editors->Column() == col) return;
    editors->Open(id, row, col);
    if (auto* line = qobject_cast<QLineEdit*>(editors->Editor(id))) line->selectAll();
  };
  // -1 stands for no editor. If both boxes were visible, the later one in the loop would win.
  int encode = -1;
  for (Box box : {TwoToneDialog::kText1, TwoToneDialog::kText3})
    if (rules_.Boxes[box].visible) encode = editorIds_[box];
  if (encode >= 0)
    place(EncodeEditors, encode, rules_.CurTone2Row - 1, rules_.CurTone2Col);
  else
    EncodeEditors->Hide();

  int decode = -1;
  for (Box box : {TwoToneDialog::kText2_2, TwoToneDialog::kText2_3, TwoToneDialog::kText4})
    if (rules_.Boxes[box].visible) decode = editorIds_[box];
  // Checked after the boxes, so the response list takes precedence over a visible text box.
  if (rules_.Combo2EditorVisible) decode = responseEditorId_;
  if (decode >= 0)
    place(DecodeEditors, decode, rules_.CurDecodeRow - 1, rules_.CurDecodeCol);
  else
    DecodeEditors->Hide();
}

// Accepting and rejecting both pass through here. The flag is set before the dialog hides, so a
// box losing its focus during the hiding no longer changes the rules.
void Frm2Tone::done(int result) {
  closing_ = true;
  QDialog::done(result);
}

// Blocks until the dialog is closed. The result is not passed on: what OK stores, it stores
// through the rules.
void Show2ToneDialog(QWidget* parent) {
  Frm2Tone dialog(parent);
  dialog.exec();
}

}  // namespace signalling::ui
