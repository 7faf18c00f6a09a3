/*
 * Adds a grid of own IDs, edited in place, to the DTMF dialog. ArrangeDTMFFormB starts from
 * edition A's arrangement, hides the controls of the single own ID and, if the rules supply a
 * grid, creates OwnIdGridControls and puts its frame into the form's body. The controls hand
 * double clicks, typing, choices and focus changes to the grid's rules through OnEvent, after
 * which ShowState copies the rules' state back into the widgets. Once the dialog has finished,
 * closed_ keeps late events from the rules.
 */
#include "editionb/ui/frm_dtmf_b.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "editionb/dtmf_dialog_b.h"
#include "editionb/ui/own_id_grid_model.h"
#include "editors/ui/editor_text_box.h"
#include "model/ui/cell_editors.h"
#include "model/ui/combo_helpers.h"
#include "platform/twips.h"
#include "signalling/ui/frm_dtmf.h"

namespace editionb::ui {

namespace {

using editors::ui::EditorTextBox;
using Grid = editionb::DtmfOwnIdGrid;

// The dialog's designed size and the frame's and grid's, in twips: least sizes.
constexpr int kFormWidthTwips = 15780;
constexpr int kFormHeightTwips = 8070;
constexpr int kFrameTwips = 7095;
constexpr int kGridHeightTwips = 6735;

// The code editor takes digits and the control keys, the clipboard keys
// among them; what a paste brings is kept to digits by the box's validator.
class CodeBox : public EditorTextBox {
 public:
  using EditorTextBox::EditorTextBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The clipboard keys go straight to QLineEdit, past the key handling of EditorTextBox.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Paste)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    EditorTextBox::keyPressEvent(event);
  }
};

// The grid's widgets over the rules of editionb::DtmfOwnIdGrid: forwards
// the double click, the editors' text, choice and focus, and shows the
// rules' state afterwards.
class OwnIdGridControls : public QObject {
 public:
  // The grid follows `before` in the Tab order, and its editors follow the grid.
  OwnIdGridControls(signalling::ui::FrmDTMF& form, std::shared_ptr<Grid> grid, QWidget* before);

  QGroupBox* Frame() const { return frame_; }

 private:
  template <typename Step>
  void OnEvent(Step&& step) {
    if (closed_) return;
    step();
    ShowState();
  }
  EditorTextBox* MakeBox(int index, const char* name);
  void ShowState();

  // The model's cell function holds a share as well, so the rules live as long as either of them
  // needs them.
  std::shared_ptr<Grid> grid_;
  // The frame is a child of the form and the view a child of the frame, so Qt deletes them; these
  // pointers own nothing.
  QGroupBox* frame_;
  QTableView* view_;
  OwnIdGridModel* model_;
  model::GridCellEditors* editors_;
  std::array<EditorTextBox*, 2> text1_{};
  QComboBox* combo2_;
  // The numbers GridCellEditors gave the editors, indexed by the Grid::Editor values and not by
  // the order of adding.
  std::array<int, 3> editorIds_{};
  // Set once the dialog is done: its editors' last focus changes store nothing.
  bool closed_ = false;
};

OwnIdGridControls::OwnIdGridControls(signalling::ui::FrmDTMF& form, std::shared_ptr<Grid> grid,
                                     QWidget* before)
    : QObject(&form), grid_(std::move(grid)) {
  connect(&form, &QDialog::finished, this, [this] { closed_ = true; });
  const double dpi = form.logicalDpiX();

  frame_ = new QGroupBox(grid_->FrameCaption, &form);
  frame_->setObjectName(QStringLiteral("Frame2"));
  frame_->setMinimumSize(platform::TwipsToPixels(kFrameTwips, dpi),
                         platform::TwipsToPixels(kFrameTwips, dpi));

  view_ = new QTableView(frame_);
  view_->setObjectName(QStringLiteral("MSFlexGrid1"));
  QWidget::setTabOrder(before, view_);
  model_ =
      new OwnIdGridModel([grid = grid_](int row, int column) { return grid->Cell(row, column); },
                         Grid::kRows, Grid::kCols, false, view_);
  view_->setModel(model_);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->verticalHeader()->hide();
  // The least width computed below holds all columns, so no horizontal bar is needed. The vertical
  // bar is always on, which is why its width is counted in.
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QHeaderView* header = view_->horizontalHeader();
  header->setMinimumHeight(platform::TwipsToPixels(grid_->HeaderTwips, dpi));
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  header->setStretchLastSection(true);
  int width = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < Grid::kCols; ++c) {
    // A column is as wide as designed, or as its title needs.
    const int needed = header->fontMetrics().horizontalAdvance(grid_->Cell(0, c)) + 16;
    // With a design width of 1500 twips, 100 pixels at 96 dpi, and a title 110 pixels wide, the
    // column gets 126 pixels.
    const int w =
        std::max(platform::TwipsToPixels(grid_->WidthsTwips[static_cast<size_t>(c)], dpi), needed);
    view_->setColumnWidth(c, w);
    width += w;
  }
  view_->setMinimumSize(std::max(width, platform::TwipsToPixels(Grid::kDesignWidthTwips, dpi)),
                        platform::TwipsToPixels(kGridHeightTwips, dpi));
  auto* layout = new QVBoxLayout(frame_);
  layout->addWidget(view_);

  editors_ = new model::GridCellEditors(view_);
  text1_[0] = MakeBox(0, "Text1_0");
  editorIds_[Grid::kCodeEditor] = editors_->Add(text1_[0], model::GridCellEditors::Fit::WholeCell);
  combo2_ = new QComboBox(view_);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  // activated reports the user's choices only, so selecting an entry in ShowState does not come
  // back as a choice.
  connect(combo2_, &QComboBox::activated, this,
          [this](int index) { OnEvent([&] { grid_->ResponseChosen(index); }); });
  editorIds_[Grid::kResponseEditor] =
      editors_->Add(combo2_, model::GridCellEditors::Fit::CellWidth);
  text1_[1] = MakeBox(1, "Text1_1");
  editorIds_[Grid::kNameEditor] = editors_->Add(text1_[1], model::GridCellEditors::Fit::WholeCell);

  connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
    // Row 0 of the rules is the title row, which the view shows as its header. The view's first
    // row is therefore row 1 of the rules, and ShowState converts back.
    OnEvent([&] { grid_->DoubleClick(cell.row() + 1, cell.column()); });
  });
  auto close = [this] { OnEvent([&] { grid_->CloseDTMFOwnIdEditors(); }); };
  connect(editors_, &model::GridCellEditors::EditorLeft, this, close);
  connect(editors_, &model::GridCellEditors::GridFocused, this, close);
  // Enter moves the focus on as Tab does; the editor is committed as it leaves.
  connect(editors_, &model::GridCellEditors::EnterPressed, this, [this](int editor) {
    // The key event lives on the stack, so it is sent and handled at once; a posted event would
    // have to be allocated. When the focus then moves on, EditorLeft runs the closing step.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editors_->Editor(editor), &tab);
  });
  // Fills the list and the boxes from the rules before the first event arrives.
  ShowState();
}

EditorTextBox* OwnIdGridControls::MakeBox(int index, const char* name) {
  const Grid::TextEditor& rules = grid_->Text1[static_cast<size_t>(index)];
  // Only the code box needs the special treatment of the clipboard keys. Key class and greatest
  // length come from the rules for both boxes.
  auto* box = index == 0 ? new CodeBox(rules.keys, view_) : new EditorTextBox(rules.keys, view_);
  box->setObjectName(QLatin1String(name));
  box->setMaxLength(rules.maxLength);
  box->setFrame(false);
  box->setAlignment(Qt::AlignCenter);
  const auto editor = index == 0 ? Grid::kCodeEditor : Grid::kNameEditor;
  connect(box, &QLineEdit::textEdited, this, [this, editor](const QString& text) {
    OnEvent([&] { grid_->EditorTextChanged(editor, text); });
  });
  connect(box, &EditorTextBox::FocusEntered, box, &QLineEdit::selectAll);
  return box;
}

void OwnIdGridControls::ShowState() {
  model_->Refresh();
  // Rewriting the list is limited to changed entries; the selection is set separately below, when
  // the response editor is the one shown.
  if (model::ReadCombo(combo2_).entries != grid_->Combo2.entries) {
    const QSignalBlocker block(combo2_);
    model::WriteCombo(combo2_, grid_->Combo2);
  }
  for (size_t i = 0; i < text1_.size(); ++i) {
    // An unchanged text is left alone, because setText would move the cursor to the end while the
    // user types in the middle.
    if (text1_[i]->text() == grid_->Text1[i].text) continue;
    const QSignalBlocker block(text1_[i]);
    text1_[i]->setText(grid_->Text1[i].text);
  }
  const Grid::Editor shown = grid_->Shown();
  if (shown == Grid::kNoEditor) {
    editors_->Hide();
    return;
  }
  if (shown == Grid::kResponseEditor) {
    const QSignalBlocker block(combo2_);
    combo2_->setCurrentIndex(grid_->Combo2.selected);
  }
  const int id = editorIds_[static_cast<size_t>(shown)];
  const int row = grid_->EditorRow() - 1;
  const int col = grid_->EditorCol();
  // With the same editor open on the same cell there is nothing to do. Going on would select the
  // whole text after every typed character, and the next one would overwrite it.
  if (editors_->Shown() == id && editors_->Row() == row && editors_->Column() == col) return;
  const QModelIndex cell = model_->index(row, col);
  // The cell is made current and scrolled into view first, so that the editor opens over a visible
  // cell.
  view_->setCurrentIndex(cell);
  view_->scrollTo(cell);
  editors_->Open(id, row, col);
  if (auto* line = qobject_cast<QLineEdit*>(editors_->Editor(id))) line->selectAll();
}

}  // namespace

void ArrangeDTMFFormB(signalling::ui::FrmDTMF& form) {
  signalling::ui::ArrangeDTMFFormEditionA(form);
  // The single own ID and its decode response stay filled and stored, unseen.
  for (QWidget* w : {static_cast<QWidget*>(form.Text3), static_cast<QWidget*>(form.LabelText3),
                     static_cast<QWidget*>(form.Combo1[signalling::kResponseList]),
                     static_cast<QWidget*>(form.ComboLabel[signalling::kResponseList])})
    w->hide();
  // The code boxes as wide as a code of every DTMF character, so that the
  // three columns fit a screen 1280 pixels wide; a longer-looking code scrolls.
  for (editors::ui::EditorTextBox* box : form.Text2) {
    const QFontMetrics metrics = box->fontMetrics();
    box->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0123456789ABCD*#")) +
                         metrics.averageCharWidth() * 2);
  }
  const std::shared_ptr<Grid> grid = editionb::OwnIdGridOf(form.Rules());
  // Without a grid the form keeps edition A's arrangement, with the single own ID hidden and the
  // code boxes widened.
  if (!grid) return;
  // The form is the parent and deletes the controls, so no pointer to them is kept.
  auto* controls = new OwnIdGridControls(form, grid, form.CommandSpecial);
  form.Body->addSpacing(12);
  form.Body->addWidget(controls->Frame());
  if (auto* outer = qobject_cast<QBoxLayout*>(form.layout())) {
    // The spacer claims the form's designed inner width but no height. A form whose layout is not
    // a box layout goes without it.
    const QSize least =
        platform::WindowInsideSize({kFormWidthTwips, kFormHeightTwips}, form.logicalDpiX());
    outer->addSpacerItem(new QSpacerItem(least.width(), 0));
  }
}

}  // namespace editionb::ui
