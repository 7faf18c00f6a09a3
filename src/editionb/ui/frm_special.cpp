/*
 * Keeps the widgets as a mirror of rules_, which holds the lists, texts, captions and visibility.
 * A choice or an edit goes to the rules first, and ShowState then copies the whole state back,
 * since one change can alter other controls. The constructor creates the widgets, loads the rules
 * and only then shows them. While showing_ is set, the handlers ignore signals that come from the
 * refresh itself.
 */
#include "editionb/ui/frm_special.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "editors/ui/editor_text_box.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "signalling/ui/apply_captions.h"

namespace editionb::ui {

using editors::ui::EditorTextBox;
using S = editionb::SpecialCallDialog;

namespace {

QLabel* NewLabel(QWidget* parent, const QString& name, QWidget* buddy) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

// A new QGridLayout already counts one row, so the first pair lands in row 1 and row 0 stays
// empty; each later pair goes below the last.
void AddRow(QGridLayout* rows, QLabel* label, QWidget* control) {
  const int row = rows->rowCount();
  rows->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  rows->addWidget(control, row, 1);
}

// Rebuilds the list only when its entries differ; otherwise just the selection moves. Listeners
// hear neither change.
void ShowList(QComboBox* combo, const model::ComboBoxState& state) {
  const QSignalBlocker block(combo);
  if (model::ReadCombo(combo).entries != state.entries)
    model::WriteCombo(combo, state);
  else
    combo->setCurrentIndex(state.selected);
}

}  // namespace

FrmSpecial::FrmSpecial(signalling::Frm5Tone& tone5, int mode, QWidget* parent)
    : QDialog(parent), rules_(tone5, mode) {
  setObjectName(QStringLiteral("FrmSpecial"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The activated signal comes only from the user's choice, also when the same entry is picked
  // again.
  auto newList = [this](const QString& name, auto chosen) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    model::EnterMovesFocusOn(combo);
    connect(combo, &QComboBox::activated, this, [this, chosen](int index) {
      if (showing_) return;
      chosen(index);
      ShowState();
    });
    return combo;
  };
  ComboEntry = newList(QStringLiteral("ComboEntry"), [this](int i) { rules_.EntryChosen(i); });
  Combo1 = newList(QStringLiteral("Combo1"), [this](int i) { rules_.KindChosen(i); });
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  ComboSeparator =
      newList(QStringLiteral("ComboSeparator"), [this](int i) { rules_.SeparatorChosen(i); });
  // newList made the dialog the parent; inside Frame2 the list is hidden together with the frame.
  ComboSeparator->setParent(Frame2);
  // Indexed by box number, so the order must match the box constants of the rules.
  const char* const names[] = {"Text1_0", "Text1_1", "Text2"};
  for (int b = 0; b < S::kBoxCount; ++b) {
    auto* box = new EditorTextBox(S::KeysOf(b), b == S::kAniIdBox ? Frame2 : Frame1);
    box->setObjectName(QLatin1String(names[b]));
    box->setMaxLength(S::LengthOf(b));
    // One character more than the limit: a limit of 5 gives room for six capital W's.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(S::LengthOf(b) + 1, u'W')));
    // Typing emits textEdited, setText does not. ShowState then puts back the text the rules hold,
    // should it differ from what was typed.
    connect(box, &QLineEdit::textEdited, this, [this, b](const QString& text) {
      if (showing_) return;
      rules_.TextChanged(b, text);
      ShowState();
    });
    connect(box, &EditorTextBox::FocusEntered, box, &QLineEdit::selectAll);
    if (b != S::kDataBox)
      connect(box, &EditorTextBox::FocusLeft, this, [this, b] {
        // Hiding a frame in ShowState or closing the dialog can take the focus from a box; neither
        // counts as the user leaving it.
        if (!showing_ && isVisible()) rules_.IdLeft(b);
      });
    Boxes[static_cast<size_t>(b)] = box;
  }

  Label1 = NewLabel(this, QStringLiteral("Label1"), ComboEntry);
  auto* rows = new QGridLayout;
  AddRow(rows, Label1, ComboEntry);
  AddRow(rows, NewLabel(this, QStringLiteral("Label2"), Combo1), Combo1);
  auto* dataRows = new QGridLayout(Frame1);
  AddRow(dataRows, NewLabel(Frame1, QStringLiteral("Label3_0"), Boxes[S::kDataIdBox]),
         Boxes[S::kDataIdBox]);
  AddRow(dataRows, NewLabel(Frame1, QStringLiteral("Label5"), Boxes[S::kDataBox]),
         Boxes[S::kDataBox]);
  auto* aniRows = new QGridLayout(Frame2);
  AddRow(aniRows, NewLabel(Frame2, QStringLiteral("Label3_1"), Boxes[S::kAniIdBox]),
         Boxes[S::kAniIdBox]);
  AddRow(aniRows, NewLabel(Frame2, QStringLiteral("Label4"), ComboSeparator), ComboSeparator);
  rows->addWidget(Frame1, rows->rowCount(), 0, 1, 2);
  rows->addWidget(Frame2, rows->rowCount(), 0, 1, 2);
  rows->setRowStretch(rows->rowCount(), 1);

  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  // When Ok() gives false, the dialog stays open with its entries.
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    if (rules_.Ok()) accept();
  });

  // Title, captions and state are read from the rules below, so Load must come first. ShowState
  // follows ApplyCaptions because it sets Label1 and the title of Frame2 itself.
  rules_.Load();
  setWindowTitle(rules_.Title);
  signalling::ui::ApplyCaptions(this, rules_.Captions);
  model::LayOutDialog(this, rows, {CommandOK, CommandCancel});
  ShowState();
  // Asks the rules, not the widget: isVisible() is false for every child until the dialog is
  // shown.
  QWidget* first = rules_.EntryListVisible ? static_cast<QWidget*>(ComboEntry) : Combo1;
  first->setFocus();
}

void FrmSpecial::ShowState() {
  showing_ = true;
  ShowList(ComboEntry, rules_.EntryList);
  ShowList(Combo1, rules_.KindList);
  ShowList(ComboSeparator, rules_.SeparatorList);
  for (int b = 0; b < S::kBoxCount; ++b) {
    EditorTextBox* box = Boxes[static_cast<size_t>(b)];
    const QString& text = rules_.Boxes[static_cast<size_t>(b)];
    // An equal text is left alone, because setText would move the cursor to the end while the user
    // types in the middle.
    if (box->text() != text) {
      const QSignalBlocker block(box);
      box->setText(text);
    }
  }
  Label1->setText(rules_.Captions[QStringLiteral("Label1")]);
  ComboEntry->setVisible(rules_.EntryListVisible);
  Frame1->setVisible(rules_.DataFrameVisible);
  Frame2->setTitle(rules_.AniFrameCaption);
  Frame2->setVisible(rules_.AniFrameVisible);
  showing_ = false;
}

void ShowSpecialCallDialog(signalling::Frm5Tone& tone5, int mode) {
  // With no active window the parent is null. The result of exec is not needed, as the rules work
  // on tone5 directly.
  FrmSpecial dialog(tone5, mode, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace editionb::ui
