/*
 * Runs the DTMF settings dialog as a thin layer over a rules object: events of the controls go to
 * rules_, and ShowState copies the resulting texts, lists and check marks back into the widgets.
 * The constructor makes the controls, loads the rules and calls the replaceable arranging step
 * before the first ShowState. OK does not close the dialog directly: it starts a short timer if
 * the rules agree, and the tick closes the dialog once the rules report it closed. The flags
 * closing_ and movingFocus_ keep focus changes made by the program from reaching the rules as user
 * events.
 */
#include "signalling/ui/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/ui/editor_text_box.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "signalling/ui/apply_captions.h"
#include "signalling/ui/frm_dtmf_insert.h"

namespace signalling::ui {

namespace {

using editors::ui::EditorTextBox;

// The OK timer's interval.
constexpr int kOkDelayMs = 50;
// The lists of the settings column, top to bottom, with the own ID after the
// speed list (-1 stands for it).
constexpr int kSettingsOrder[] = {kSpeedList,       -1,
                                  kSeparatorList,   kGroupCodeList,
                                  kResponseList,    kFirstDelayList,
                                  kDelayBeforeList, kResetTimeList,
                                  kDelayAfterList,  kPauseList,
                                  kDCodeList};

// A code box wide enough for its longest code.
void SizeForCharacters(QLineEdit* box, int characters) {
  // Measures one W more than the longest code, so a box for 5 characters is at least six W's wide,
  // which leaves slack for the frame and cursor.
  const int width = box->fontMetrics().horizontalAdvance(QString(characters + 1, u'W'));
  box->setMinimumWidth(width);
}

}  // namespace

DtmfFormSeams EditionADtmfForm() { return {&ArrangeDTMFFormEditionA}; }

// Returns a reference to the one shared instance, so an edition replaces the step by assigning to
// it. That has to happen before a dialog is constructed, because the constructor calls ArrangeForm
// once.
DtmfFormSeams& DtmfForm() {
  static DtmfFormSeams seams = EditionADtmfForm();
  return seams;
}

FrmDTMF::FrmDTMF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDTMF"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  for (int k = 0; k < kCodeBoxCount; ++k) {
    // The allowed keys and the maximum length are read here, before rules_.Load() runs, so they
    // must already be set when rules_ is constructed.
    auto* box = new EditorTextBox(rules_.Codes[static_cast<size_t>(k)].keys, this);
    box->setObjectName(QStringLiteral("Text2_%1").arg(k));
    box->setMaxLength(rules_.Codes[static_cast<size_t>(k)].maxLength);
    SizeForCharacters(box, box->maxLength());
    connect(box, &QLineEdit::textEdited, this, [this, k](const QString& t) { BoxChanged(k, t); });
    connect(box, &EditorTextBox::FocusEntered, this, [this, k] { BoxEntered(k); });
    connect(box, &EditorTextBox::FocusLeft, this, [this, k] { BoxLeft(k); });
    Text2[static_cast<size_t>(k)] = box;
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(k));
    label->setBuddy(box);
    Label1[static_cast<size_t>(k)] = label;
  }
  Text3 = new EditorTextBox(rules_.Text3.keys, this);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setMaxLength(rules_.Text3.maxLength);
  connect(Text3, &QLineEdit::textEdited, this,
          [this](const QString& t) { BoxChanged(kOwnIdBox, t); });
  connect(Text3, &EditorTextBox::FocusEntered, this, [this] { BoxEntered(kOwnIdBox); });
  connect(Text3, &EditorTextBox::FocusLeft, this, [this] { BoxLeft(kOwnIdBox); });
  LabelText3 = new QLabel(this);
  LabelText3->setObjectName(QStringLiteral("LabelText3"));
  LabelText3->setBuddy(Text3);

  // Only the lists named in kSettingsOrder get a combo box and label; the other slots of Combo1
  // and ComboLabel stay null, so code that walks them must test for that.
  for (int list : kSettingsOrder) {
    if (list < 0) continue;
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(list));
    model::EnterMovesFocusOn(combo);
    // activated comes only from a choice by the user, not from setCurrentIndex, so showing the
    // state does not feed back into the rules.
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
      if (closing_) return;
      rules_.ComboChosen(list, index);
      ShowState();
    });
    Combo1[static_cast<size_t>(list)] = combo;
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("LabelCombo1_%1").arg(list));
    label->setBuddy(combo);
    ComboLabel[static_cast<size_t>(list)] = label;
  }
  for (int c = 0; c < 2; ++c) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("Check1_%1").arg(c));
    // toggled also fires on setChecked, unlike the signals used for the boxes and lists, which is
    // why ShowState has to block it.
    connect(check, &QCheckBox::toggled, this, [this, c](bool on) {
      if (!closing_) rules_.SetCheck(c, on);
    });
    Check1[static_cast<size_t>(c)] = check;
  }
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  CommandSpecial = new QPushButton(this);
  CommandSpecial->setObjectName(QStringLiteral("CommandSpecial"));
  // Without this, Enter could press this button, since push buttons in a QDialog are auto-default.
  CommandSpecial->setAutoDefault(false);
  connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::SpecialClicked);
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);
  connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::OkClicked);
  OKTimer = new QTimer(this);
  OKTimer->setObjectName(QStringLiteral("OKTimer"));
  OKTimer->setSingleShot(true);
  OKTimer->setInterval(kOkDelayMs);
  connect(OKTimer, &QTimer::timeout, this, &FrmDTMF::TimerTick);

  // From here the order matters: the title, captions and state come from the loaded rules, and the
  // arranging step needs every control to exist.
  rules_.Load();
  setWindowTitle(rules_.Title);
  ApplyCaptions(this, rules_.Captions);
  DtmfForm().ArrangeForm(*this);
  ShowState();
  Combo1[kSpeedList]->setFocus();
}

FrmDTMF::~FrmDTMF() = default;

// Builds the layouts and, alongside them, collects the controls in chain, in the order Tab should
// visit them. A control added to a layout but not to chain is left out of that order.
void ArrangeDTMFFormEditionA(FrmDTMF& f) {
  // The settings column: each label right-aligned beside its control.
  auto* rows = new QGridLayout;
  int row = 0;
  auto addRow = [&](QLabel* label, QWidget* control) {
    if (label) rows->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(control, row++, 1);
  };
  QList<QWidget*> chain;
  for (int list : kSettingsOrder) {
    if (list < 0) {
      addRow(f.LabelText3, f.Text3);
      chain << f.Text3;
      continue;
    }
    addRow(f.ComboLabel[static_cast<size_t>(list)], f.Combo1[static_cast<size_t>(list)]);
    chain << f.Combo1[static_cast<size_t>(list)];
  }
  for (QCheckBox* check : f.Check1) {
    rows->addWidget(check, row++, 1);
    chain << check;
  }
  // The gap takes a grid row of its own, so row moves on past it.
  rows->setRowMinimumHeight(row++, 8);
  for (int box : {kPttIdBeginBox, kPttIdEndBox, kKillBox, kStunBox}) {
    addRow(f.Label1[static_cast<size_t>(box)], f.Text2[static_cast<size_t>(box)]);
    chain << f.Text2[static_cast<size_t>(box)];
  }
  // row is now one past the last used row; giving that empty row the stretch keeps the settings
  // packed at the top when the dialog grows.
  rows->setRowStretch(row, 1);
  f.SettingsRows = rows;

  // The memory codes in two columns of eight, the hint and the Special button.
  auto* codes = new QGridLayout;
  for (int k = 0; k < 16; ++k) {
    // Fills downwards first: k = 11 gives r = 3 and c = 2, so its label goes in column 2 and its
    // box in column 3.
    const int r = k % 8, c = (k / 8) * 2;
    codes->addWidget(f.Label1[static_cast<size_t>(k)], r, c, Qt::AlignRight | Qt::AlignVCenter);
    codes->addWidget(f.Text2[static_cast<size_t>(k)], r, c + 1);
    chain << f.Text2[static_cast<size_t>(k)];
  }
  codes->setColumnMinimumWidth(2, 0);
  // The boxes and labels were made as children of the dialog; adding their layout to the one
  // Frame1 owns makes them children of Frame1.
  auto* frame = new QVBoxLayout(f.Frame1);
  frame->addLayout(codes);
  frame->addWidget(f.Label2);
  frame->addStretch(1);
  auto* special = new QHBoxLayout;
  special->addStretch(1);
  special->addWidget(f.CommandSpecial);
  frame->addLayout(special);
  chain << f.CommandSpecial << f.CommandOK << f.CommandCancel;

  f.Body = new QHBoxLayout;
  f.Body->addLayout(rows);
  f.Body->addSpacing(12);
  // Only the memory frame has a stretch factor, so it takes the extra width.
  f.Body->addWidget(f.Frame1, 1);
  model::LayOutDialog(&f, f.Body, {f.CommandOK, f.CommandCancel});
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The own ID has a box number but no slot in Text2. Any other number outside the array, a negative
// one included, makes at() throw.
EditorTextBox* FrmDTMF::BoxWidget(int box) const {
  return box == kOwnIdBox ? Text3 : Text2.at(static_cast<size_t>(box));
}

void FrmDTMF::ShowState() {
  for (int box = 0; box <= kOwnIdBox; ++box) {
    EditorTextBox* widget = BoxWidget(box);
    const QString& text =
        box == kOwnIdBox ? rules_.Text3.text : rules_.Codes[static_cast<size_t>(box)].text;
    // Skipping equal text matters while the user types: setText moves the cursor to the end and
    // drops the selection, even when the text is the same.
    if (widget->text() == text) continue;
    const QSignalBlocker block(widget);
    widget->setText(text);
  }
  for (size_t list = 0; list < Combo1.size(); ++list) {
    QComboBox* combo = Combo1[list];
    if (!combo) continue;
    const QSignalBlocker block(combo);
    const model::ComboBoxState& state = rules_.Combo1[list];
    // The list is refilled only when its entries differ; otherwise just the selection is set.
    if (model::ReadCombo(combo).entries != state.entries)
      model::WriteCombo(combo, state);
    else
      combo->setCurrentIndex(state.selected);
  }
  for (size_t c = 0; c < Check1.size(); ++c) {
    const QSignalBlocker block(Check1[c]);
    Check1[c]->setChecked(rules_.Check1[c]);
  }
}

// The rules may hold something other than what was typed, so the state is shown again after each
// edit.
void FrmDTMF::BoxChanged(int box, const QString& text) {
  if (closing_) return;
  rules_.TextChanged(box, text);
  ShowState();
}

void FrmDTMF::BoxEntered(int box) {
  if (closing_ || movingFocus_) return;
  rules_.GotFocus(box);
  BoxWidget(box)->selectAll();
}

void FrmDTMF::BoxLeft(int box) {
  if (closing_ || movingFocus_) return;
  rules_.LostFocus(box);
  ShowState();
}

// Moves the focus to the box the rules ask for; a negative number means no request. BoxEntered
// returns early while movingFocus_ is set, so the text is selected here instead.
void FrmDTMF::ApplyFocusRequest() {
  const int box = rules_.TakeFocusRequest();
  if (box < 0) return;
  // The rules already count the box as entered.
  movingFocus_ = true;
  BoxWidget(box)->setFocus(Qt::OtherFocusReason);
  movingFocus_ = false;
  BoxWidget(box)->selectAll();
}

void FrmDTMF::OkClicked() {
  if (closing_) return;
  const bool armed = rules_.Ok();
  // Shown before the focus moves, because a later setText would clear the selection that
  // ApplyFocusRequest makes.
  ShowState();
  ApplyFocusRequest();
  if (armed) OKTimer->start();
}

// The timer is single-shot, so if the rules are not closed after the tick, the dialog stays open
// until OK arms it again.
void FrmDTMF::TimerTick() {
  rules_.OkTimerTick();
  if (rules_.Closed()) accept();
}

void FrmDTMF::SpecialClicked() {
  if (closing_) return;
  const bool opens = rules_.SpecialOpens();
  // Shown even when the special dialog is refused, so anything the rules changed while deciding
  // appears.
  ShowState();
  if (!opens) return;
  // The special dialog receives this form's rules by non-const reference, so the state is shown
  // again once it ends, whatever its result.
  FrmDTMFSpecial special(rules_, this);
  special.exec();
  ShowState();
}

// OK, Cancel and the close box all end here. closing_ is set before QDialog::done because hiding
// the dialog can move the focus, and the resulting leave event must not reach the rules.
void FrmDTMF::done(int result) {
  // Cancel or the close box before the timer fired: nothing is stored.
  OKTimer->stop();
  closing_ = true;
  QDialog::done(result);
}

// The dialog lives on the stack, so each opening builds a new form and loads the rules afresh.
void ShowDTMFDialog(QWidget* parent) {
  FrmDTMF dialog(parent);
  dialog.exec();
}

}  // namespace signalling::ui
