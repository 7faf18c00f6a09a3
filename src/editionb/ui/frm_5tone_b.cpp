/*
 * Rearranges an already built 5-tone dialog into three tabs and runs a grid of own IDs that is
 * edited in place. Arrange5ToneFormB moves the form's existing widgets into the tab pages, hides
 * some of them and creates Tone5OwnIdView for the middle tab. In that view the user's edits go
 * through OnEvent: a rule changes the rules object, then ShowState copies its state back into the
 * cells and editors, and the form refreshes itself. The rules object holds the data; the widgets
 * only mirror it.
 */
#include "editionb/ui/frm_5tone_b.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "editionb/tone5_dialog_b.h"
#include "editionb/ui/own_id_grid_model.h"
#include "editors/ui/editor_text_box.h"
#include "model/ui/cell_editors.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "platform/twips.h"
#include "signalling/ui/apply_captions.h"
#include "signalling/ui/frm_5tone.h"

namespace editionb::ui {

using editors::ui::EditorTextBox;
using signalling::ui::Frm5ToneForm;
using G = editionb::Tone5OwnIdGrid;

namespace {

// Sets a grid's column widths from twips, never narrower than the header
// text, and the header's height.
void SizeColumns(QTableView* grid, const std::array<int, G::kCols>& twips, int headerTwips) {
  const double dpi = grid->logicalDpiX();
  QHeaderView* header = grid->horizontalHeader();
  for (int c = 0; c < G::kCols; ++c) {
    // The 16 pixels leave room around the header text. At 96 dpi a width of 1050 twips is 70
    // pixels; a header text 60 pixels wide then widens the column to 76.
    const int text = header->fontMetrics().horizontalAdvance(
        grid->model()->headerData(c, Qt::Horizontal).toString());
    grid->setColumnWidth(
        c, std::max(platform::TwipsToPixels(twips[static_cast<size_t>(c)], dpi), text + 16));
  }
  header->setMinimumHeight(platform::TwipsToPixels(headerTwips, grid->logicalDpiY()));
}

// A grid at least the form's size and wide enough for its columns whole.
void SetGridMinimum(QTableView* grid, QSize form) {
  // The frame and the vertical scroll bar take their share of the widget's width, so they are
  // counted besides the columns. The column widths are read as they stand, so they must be set
  // before this is called.
  int width = grid->frameWidth() * 2 + grid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid->model()->columnCount(); ++c)
    if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
  grid->setMinimumSize(std::max(form.width(), width), form.height());
}

QSize TwipsSize(const QWidget* widget, int width, int height) {
  return {platform::TwipsToPixels(width, widget->logicalDpiX()),
          platform::TwipsToPixels(height, widget->logicalDpiY())};
}

// Lays a PTT-ID frame out in two rows, the code above its standard and tone
// length with their labels, so that the settings tab stays narrow.
void LayOutPttIdFrame(Frm5ToneForm& f, int k) {
  QGroupBox* frame = f.Frame1[static_cast<size_t>(k)];
  auto label = [frame](const QString& name, QWidget* buddy) {
    auto* l = new QLabel(frame);
    l->setObjectName(name);
    // The buddy link lets a shortcut letter in the label's text move the focus to the combo box.
    l->setBuddy(buddy);
    return l;
  };
  QComboBox* standard = f.Combo4[static_cast<size_t>(k)];
  QComboBox* length = f.Combo5[static_cast<size_t>(k)];
  // A widget takes a new layout only when it has none, so the old one goes first. Deleting a
  // layout leaves the widgets it arranged alive, and they are placed again below.
  delete frame->layout();
  auto* rows = new QGridLayout(frame);
  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  rows->addWidget(f.Label2[static_cast<size_t>(k)], 0, 0, right);
  rows->addWidget(f.Text4[static_cast<size_t>(k)], 0, 1, 1, 3);
  rows->addWidget(label(QStringLiteral("Label5_%1").arg(k), standard), 1, 0, right);
  rows->addWidget(standard, 1, 1);
  rows->addWidget(label(QStringLiteral("Label6_%1").arg(k), length), 1, 2, right);
  rows->addWidget(length, 1, 3);
  rows->setColumnStretch(1, 1);
  rows->setColumnStretch(3, 1);
}

QPushButton* HiddenButton(QWidget* parent, const QString& name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  // Keeps the button out of the choice of a default button that QDialog otherwise makes among its
  // push buttons.
  button->setAutoDefault(false);
  button->hide();
  return button;
}

}  // namespace

Tone5OwnIdView::Tone5OwnIdView(Frm5ToneForm& form, QWidget* page) : QObject(&form), form_(form) {
  // Tone5FormBOf finds the view by this name, so the two must stay the same.
  setObjectName(QStringLiteral("OwnIdView"));
  MSFlexGrid1 = new QTableView(page);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  // The cell function below refers to the rules object itself, not to a copy, so that object must
  // outlive the model.
  const G& rules = Rules();
  model_ = new OwnIdGridModel([&rules](int row, int column) { return rules.Cell(row, column); },
                              G::kRows, G::kCols, true, MSFlexGrid1);
  MSFlexGrid1->setModel(model_);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
  MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
  // The model must be set by now, because SizeColumns reads the header texts from it.
  SizeColumns(MSFlexGrid1, Rules().widthsTwips, Rules().headerTwips);

  CellEditors = new model::GridCellEditors(MSFlexGrid1);
  using Fit = model::GridCellEditors::Fit;
  // Box 0 edits the code and takes digits; box 1 edits the name and takes free text.
  for (int k = 0; k < 2; ++k) {
    const int col = k == 0 ? G::kCodeCol : G::kNameCol;
    auto* box = new EditorTextBox(k == 0 ? editors::KeyClass::Digits : editors::KeyClass::Free,
                                  MSFlexGrid1);
    box->setObjectName(QStringLiteral("Text8_%1").arg(k));
    box->setMaxLength(k == 0 ? G::kCodeLength : G::kNameBytes);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // textEdited comes from the user's edits and not from setText, so the texts ShowState writes
    // do not run the rule again.
    connect(box, &QLineEdit::textEdited, this,
            [this, col](const QString& text) { OnEvent([&] { Rules().TextChanged(col, text); }); });
    connect(box, &EditorTextBox::FocusEntered, box, &QLineEdit::selectAll);
    Text8[static_cast<size_t>(k)] = box;
  }
  editorIds_[G::kCodeCol] = CellEditors->Add(Text8[0], Fit::WholeCell);
  // The three lists sit in neighbouring columns from kStandardCol on, so a column minus
  // kStandardCol is the index into Combo8. Their editor numbers are kept by column instead, as the
  // other editors' are.
  for (int col = G::kStandardCol; col <= G::kToneLengthCol; ++col) {
    auto* list = new QComboBox(MSFlexGrid1);
    list->setObjectName(QStringLiteral("Combo8_%1").arg(col - G::kStandardCol));
    connect(list, &QComboBox::activated, this,
            [this, col](int index) { OnEvent([&] { Rules().Combo8Chosen(col, index); }); });
    Combo8[static_cast<size_t>(col - G::kStandardCol)] = list;
    editorIds_[static_cast<size_t>(col)] = CellEditors->Add(list, Fit::CellWidth);
  }
  editorIds_[G::kNameCol] = CellEditors->Add(Text8[1], Fit::WholeCell);

  connect(MSFlexGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
    // The rules count rows from 1 and the view from 0: a double click in the view's first row
    // reaches the rules as row 1. ShowState subtracts the 1 again.
    OnEvent([&] { Rules().DblClick(cell.row() + 1, cell.column()); });
  });
  // Enter in an editor closes and stores it; so does leaving it or the grid
  // taking the focus, once the focus has settled: opening a list's drop-down
  // may move the focus away and back, and the editor then stays.
  auto close = [this] { OnEvent([&] { Rules().Close5ToneOwnIdEditors(); }); };
  auto closeWhenLeft = [this, close] {
    // The timer fires after the current event has been handled. The shown editor is read only
    // then, because a rule may have opened another one in the meantime.
    QTimer::singleShot(0, this, [this, close] {
      const int col = Rules().ShownEditor();
      if (col != G::kNoEditor) {
        QWidget* editor = EditorOf(col);
        auto* list = qobject_cast<QComboBox*>(editor);
        // An editor that has the focus again, or whose drop-down is open, is still in use and must
        // not be closed.
        if (editor->hasFocus() || (list && list->view()->isVisible())) return;
      }
      close();
    });
  };
  connect(CellEditors, &model::GridCellEditors::EditorLeft, this, closeWhenLeft);
  connect(CellEditors, &model::GridCellEditors::EnterPressed, this, close);
  connect(CellEditors, &model::GridCellEditors::GridFocused, this, closeWhenLeft);
}

G& Tone5OwnIdView::Rules() { return OwnIdGridOf(form_.Rules()); }

QWidget* Tone5OwnIdView::EditorOf(int col) const {
  // at() throws for a column outside 0 to 5. Callers rule out kNoEditor before they ask.
  return CellEditors->Editor(editorIds_.at(static_cast<size_t>(col)));
}

template <typename Rule>
void Tone5OwnIdView::OnEvent(Rule&& rule) {
  // While ShowState runs, signals set off by its own changes must not run a rule, and neither must
  // events that arrive while the form is not visible.
  if (showing_ || !form_.isVisible()) return;
  rule();
  ShowState();
  form_.ShowState();
}

void Tone5OwnIdView::ShowState() {
  showing_ = true;
  G& rules = Rules();
  model_->Refresh();
  for (int k = 0; k < 2; ++k) {
    EditorTextBox* box = Text8[static_cast<size_t>(k)];
    const QString& text = rules.Text8[static_cast<size_t>(k)];
    // setText puts the cursor at the end, so writing an unchanged text would disturb someone
    // typing in the middle of it.
    if (box->text() != text) {
      const QSignalBlocker block(box);
      box->setText(text);
    }
  }
  for (int col = G::kStandardCol; col <= G::kToneLengthCol; ++col) {
    QComboBox* list = Combo8[static_cast<size_t>(col - G::kStandardCol)];
    const model::ComboBoxState& state = rules.List(col);
    const QSignalBlocker block(list);
    // The entries are rewritten only when they differ; otherwise moving the selection is enough.
    if (model::ReadCombo(list).entries != state.entries)
      model::WriteCombo(list, state);
    else
      list->setCurrentIndex(state.selected);
  }
  const int col = rules.ShownEditor();
  if (col == G::kNoEditor) {
    CellEditors->Hide();
  } else {
    const int id = editorIds_[static_cast<size_t>(col)];
    const int row = rules.EditorRow() - 1;
    // This also runs after each typed character. Opening the same editor on the same cell again
    // would select its whole text, and the next key would replace what had been typed.
    if (CellEditors->Shown() != id || CellEditors->Row() != row || CellEditors->Column() != col) {
      CellEditors->Open(id, row, col);
      if (auto* line = qobject_cast<QLineEdit*>(EditorOf(col))) line->selectAll();
    }
  }
  showing_ = false;
}

// Looks the controls up by the object names given while arranging. A control that is not found, as
// on a form that was not arranged, leaves a null pointer, so callers must check or arrange first.
Tone5FormB Tone5FormBOf(Frm5ToneForm& form) {
  Tone5FormB b;
  b.SSTab1 = form.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  b.OwnIds = form.findChild<Tone5OwnIdView*>(QStringLiteral("OwnIdView"));
  for (int i = 0; i < 4; ++i)
    b.Command[static_cast<size_t>(i)] =
        form.findChild<QPushButton*>(QStringLiteral("Command%1").arg(i + 1));
  return b;
}

void Arrange5ToneFormB(Frm5ToneForm& f) {
  signalling::Frm5Tone& rules = f.Rules();
  // Hidden: the own ID (no handlers at all), its standard, response and tone
  // length with their labels.
  QObject::disconnect(f.Text2, nullptr, &f, nullptr);
  f.OwnIdGroup->hide();

  // The special-call buttons (hidden; their handlers work) and the
  // standard-definition button (hidden).
  auto special = [&f](int mode) {
    f.Rules().SpecialCall(mode);
    f.ShowState();
  };
  QPushButton* command1 = HiddenButton(f.EncodeGroup, QStringLiteral("Command1"));
  QObject::connect(command1, &QPushButton::clicked, &f, [special] { special(0); });
  for (int k = 0; k < 2; ++k) {
    LayOutPttIdFrame(f, k);
    // Frame 0 gets Command2 with mode 1 and frame 1 gets Command3 with mode 2; mode 0 belongs to
    // Command1 above.
    QPushButton* button =
        HiddenButton(f.Frame1[static_cast<size_t>(k)], QStringLiteral("Command%1").arg(k + 2));
    QObject::connect(button, &QPushButton::clicked, &f, [special, k] { special(k + 1); });
  }
  HiddenButton(&f, QStringLiteral("Command4"));

  auto* tabs = new QTabWidget(&f);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  auto caption = [&rules](const char* name) { return rules.Captions[QString::fromLatin1(name)]; };
  // Tab 0: the settings, the decode codes, the PTT-ID frames.
  auto* settings = new QWidget;
  auto* settingsPage = new QGridLayout(settings);
  // Adding a widget to a page's layout makes it a child of that page and takes it out of the
  // layout the form had put it in.
  settingsPage->addWidget(f.SettingsGroup, 0, 0);
  auto* right = new QVBoxLayout;
  right->addWidget(f.DecodeGroup);
  right->addWidget(f.Frame1[0]);
  right->addWidget(f.Frame1[1]);
  right->addStretch(1);
  // The right column spans both rows, and row 1 takes the stretch. Height beyond what the settings
  // group needs thus goes to the empty cell below it.
  settingsPage->addLayout(right, 0, 1, 2, 1);
  settingsPage->setRowStretch(1, 1);
  settingsPage->setColumnStretch(1, 1);
  tabs->addTab(settings, caption("SSTab1_0"));
  // Tab 1: the own-ID list.
  auto* ownIdPage = new QWidget;
  auto* view = new Tone5OwnIdView(f, ownIdPage);
  auto* ownIdLayout = new QVBoxLayout(ownIdPage);
  ownIdLayout->addWidget(view->MSFlexGrid1);
  // At 96 dpi this is 737 by 508 pixels. The view's constructor has already sized the columns,
  // which SetGridMinimum relies on.
  SetGridMinimum(view->MSFlexGrid1, TwipsSize(&f, 11055, 7620));
  tabs->addTab(ownIdPage, caption("SSTab1_1"));
  // Tab 2: the encode grid.
  auto* encodePage = new QWidget;
  auto* encodeLayout = new QVBoxLayout(encodePage);
  encodeLayout->addWidget(f.EncodeGroup);
  SetGridMinimum(f.MSHFlexGrid1, TwipsSize(&f, 11055, 7620));
  f.MSHFlexGrid1->horizontalHeader()->setStretchLastSection(true);
  tabs->addTab(encodePage, caption("SSTab1_2"));
  tabs->setMinimumSize(TwipsSize(&f, 11295, 8055));
  tabs->setCurrentIndex(0);

  f.Page = new QGridLayout;
  f.Page->addWidget(tabs, 0, 0);
  f.Page->addWidget(f.Text1, 0, 1);
  f.Page->setColumnStretch(0, 1);
  // The captions go in before the form is measured below, because their text counts in the size
  // hints.
  signalling::ui::ApplyCaptions(&f, rules.Captions);
  model::LayOutDialog(&f, f.Page, {f.CommandOK, f.CommandCancel},
                      platform::TwipsToPixels(14235, f.logicalDpiX()));
  // The dialog is at least as high as the form: the tabs take what is missing.
  f.layout()->activate();
  // At 96 dpi the form's 9270 twips are 618 pixels. With a size hint of 580 pixels, 38 are missing
  // and the tabs' least height grows by 38. It grows from the larger of hint and minimum, since
  // raising a minimum that lies below the hint could change nothing.
  const int missing = platform::TwipsToPixels(9270, f.logicalDpiY()) - f.sizeHint().height();
  if (missing > 0)
    tabs->setMinimumHeight(std::max(tabs->sizeHint().height(), tabs->minimumHeight()) + missing);
  view->ShowState();

  // Tab order: the tabs, each page's controls, the tone table, OK, Cancel.
  QList<QWidget*> chain = {tabs};
  for (int list = signalling::Frm5Tone::kPreCarrierList;
       list < signalling::Frm5Tone::kSettingsListSlots; ++list)
    chain << f.Combo1[static_cast<size_t>(list)];
  chain << f.Check1 << f.Combo6 << f.Combo7[0] << f.Combo7[1] << f.Text5 << f.Text7;
  for (int k = 0; k < 2; ++k)
    chain << f.Text4[static_cast<size_t>(k)] << f.Combo4[static_cast<size_t>(k)]
          << f.Combo5[static_cast<size_t>(k)];
  chain << view->MSFlexGrid1 << f.MSHFlexGrid1 << f.CommandOK << f.CommandCancel;
  // Each call puts one widget directly after another, so the pairs are linked from front to back.
  // setTabOrder needs both widgets in the same window, which holds only once the pages are inside
  // the dialog.
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  f.Combo1[signalling::Frm5Tone::kPreCarrierList]->setFocus();
}

}  // namespace editionb::ui
