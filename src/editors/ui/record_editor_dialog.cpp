/*
 * Builds and runs the dialog shared by the record editors: a table of fields becomes Qt controls,
 * while a RecordEditor holds the record and the state of each control. User input goes to the
 * rules, and ShowControls() then copies their state back into the widgets with signals blocked.
 * The buttons go through Save(), whose result closes the dialog, refreshes it or loads another
 * record. A derived class calls BuildForm() from its own constructor, and the virtual hooks let it
 * arrange the fields and add controls.
 */
#include "editors/ui/record_editor_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_helpers.h"
#include "platform/twips.h"

namespace editors::ui {

namespace {

// Designed sizes of the buttons and of the gap between Cancel and Previous.
constexpr int kButtonWidthTwips = 1095;
// At 96 dpi 375 twips are 25 pixels.
constexpr int kButtonHeightTwips = 375;
constexpr int kButtonGapTwips = 300;
// Room for the title bar's icon and buttons beside the title text.
constexpr int kTitleBarTwips = 1800;

}  // namespace

// Only stores the rules and sets up the window. The form is not built here, since virtual calls
// from this constructor would not reach a derived class.
RecordEditorDialog::RecordEditorDialog(std::unique_ptr<editors::RecordEditor> rules,
                                       QWidget* parent)
    : QDialog(parent), rules_(std::move(rules)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
}

RecordEditorDialog::~RecordEditorDialog() = default;

// Sets a minimum size that is the larger of the designed size and the widget's own hint. A
// designed size of 0 leaves the hint alone to decide.
void RecordEditorDialog::Twips(QWidget* widget, int widthTwips, int heightTwips) const {
  const double dpi = logicalDpiX();
  widget->setMinimumSize(std::max(widthTwips > 0 ? platform::TwipsToPixels(widthTwips, dpi) : 0,
                                  widget->minimumSizeHint().width()),
                         std::max(heightTwips > 0 ? platform::TwipsToPixels(heightTwips, dpi) : 0,
                                  widget->minimumSizeHint().height()));
}

// Creates the widget for one field, files it in boxes_ or combos_ under the field's index, and
// connects it to the rules. BuildForm() must have sized both vectors first, as at() throws on an
// index beyond them.
QWidget* RecordEditorDialog::MakeControl(const FormField& field) {
  QWidget* control = nullptr;
  if (field.control == FormField::Control::Combo) {
    auto* combo = new EditorComboBox(this);
    combos_.at(static_cast<size_t>(field.index)) = combo;
    // Qt emits activated only for a choice by the user, so setting the index in ShowCombo() does
    // not come back here.
    connect(combo, &QComboBox::activated, this, [this, i = field.index](int index) {
      rules_->ComboChosen(i, index);
      ShowControls();
    });
    connect(combo, &EditorComboBox::FocusEntered, this,
            [this, i = field.index] { ComboEntered(i); });
    connect(combo, &EditorComboBox::FocusLeft, this, [this, i = field.index] { ComboLeft(i); });
    control = combo;
  } else if (rules_->Box(field.index).multiLine) {
    auto* area = new EditorTextArea(this);
    // Unlike textEdited of the one-line box, textChanged also fires when the program sets the
    // text, so ShowBox() has to block signals while it writes.
    connect(area, &QPlainTextEdit::textChanged, this,
            [this, area, i = field.index] { BoxChanged(i, area->toPlainText()); });
    connect(area, &EditorTextArea::FocusEntered, this, [this, i = field.index] { BoxEntered(i); });
    connect(area, &EditorTextArea::FocusLeft, this, [this, i = field.index] { BoxLeft(i); });
    control = area;
  } else {
    auto* box = new EditorTextBox(rules_->Box(field.index).keys, this);
    if (field.centred) box->setAlignment(Qt::AlignCenter);
    connect(box, &QLineEdit::textEdited, this,
            [this, i = field.index](const QString& text) { BoxChanged(i, text); });
    connect(box, &EditorTextBox::FocusEntered, this, [this, i = field.index] { BoxEntered(i); });
    connect(box, &EditorTextBox::FocusLeft, this, [this, i = field.index] { BoxLeft(i); });
    control = box;
  }
  if (field.control == FormField::Control::Text)
    boxes_.at(static_cast<size_t>(field.index)) = control;
  control->setObjectName(QLatin1String(field.name));
  Twips(control, field.widthTwips, field.heightTwips);
  // A one-line box is as wide as designed; a choice list may grow to its longest item.
  if (qobject_cast<EditorTextBox*>(control) && field.widthTwips > 0)
    control->setFixedWidth(control->minimumWidth());
  return control;
}

// The default layout: labels in column 0, controls in column 1, one row for each field. The Tab
// chain stays in field order; an override may change it.
QLayout* RecordEditorDialog::ArrangeFields(const std::vector<BuiltField>& fields,
                                           QList<QWidget*>& tabChain) {
  (void)tabChain;
  auto* form = new QGridLayout;
  form->setColumnStretch(1, 1);
  int row = 0;
  for (const BuiltField& built : fields) {
    const FormField& field = *built.field;
    QWidget* control = built.control;
    QLabel* label = built.label;
    const bool multiLine = qobject_cast<EditorTextArea*>(control) != nullptr;
    // A one-line control keeps its designed width; a multi-line box fills its cell.
    const Qt::Alignment controlPlace =
        multiLine ? Qt::Alignment() : Qt::AlignLeft | Qt::AlignVCenter;
    if (field.labelAbove) {
      // Label and control stand together in the middle of the form.
      auto* column = new QVBoxLayout;
      if (label) column->addWidget(label, 0, Qt::AlignLeft);
      column->addWidget(control, 0, controlPlace);
      form->addLayout(column, row++, 0, 1, 2, Qt::AlignHCenter);
      continue;
    }
    if (label)
      form->addWidget(label, row, 0,
                      Qt::AlignRight | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    form->addWidget(control, row++, 1, controlPlace);
  }
  return form;
}

// Creates the controls, lays them out, connects the buttons, then opens the record and shows it.
// ArrangeFields() comes before ShowState() because the hooks called there may use widgets that it
// creates.
void RecordEditorDialog::BuildForm(std::span<const FormField> fields, QSize windowTwips) {
  // One slot for each box and list of the rules; those without a field on this form stay null and
  // are skipped by ShowControls().
  boxes_.assign(rules_->Boxes().size(), nullptr);
  combos_.assign(rules_->Combos().size(), nullptr);

  std::vector<BuiltField> built;
  QList<QWidget*> chain;
  for (const FormField& field : fields) {
    QWidget* control = MakeControl(field);
    chain << control;
    QLabel* label = nullptr;
    if (field.labelName) {
      label = new QLabel(this);
      label->setObjectName(QLatin1String(field.labelName));
      // The label is kept with its control so that it can be captioned again on each load and
      // hidden together with it.
      labels_.push_back({label, field.labelId, control});
    }
    built.push_back({&field, label, control});
  }
  QLayout* form = ArrangeFields(built, chain);

  auto makeButton = [this](const char* name, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    Twips(button, kButtonWidthTwips, kButtonHeightTwips);
    return button;
  };
  // OK and Cancel start without text; ShowState() sets their captions.
  CommandOK = makeButton("CommandOK", QString());
  CommandCancel = makeButton("CommandCancel", QString());
  // Previous and Next keep these captions in every language.
  Command_Prev = makeButton("Command_Prev", QStringLiteral("&Previous"));
  Command_Next = makeButton("Command_Next", QStringLiteral("&Next"));
  CommandOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  buttons->addSpacing(platform::TwipsToPixels(kButtonGapTwips, logicalDpiX()));
  buttons->addStretch(1);
  buttons->addWidget(Command_Prev);
  buttons->addWidget(Command_Next);
  buttonRow_ = buttons;

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addStretch(1);
  outer->addLayout(buttons);

  // The buttons come after whatever order ArrangeFields() left in the chain.
  chain << CommandOK << CommandCancel << Command_Prev << Command_Next;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

  connect(CommandOK, &QPushButton::clicked, this, [this] { Step(editors::SaveMode::Ok); });
  connect(Command_Prev, &QPushButton::clicked, this, [this] { Step(editors::SaveMode::Previous); });
  connect(Command_Next, &QPushButton::clicked, this, [this] { Step(editors::SaveMode::Next); });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

  // When the record cannot be opened, the controls exist but are neither filled nor sized, and
  // open_ stays false.
  open_ = rules_->Open();
  if (!open_) return;
  ShowState();
  // The first box that can take the focus has it when the dialog comes up.
  for (QWidget* control : chain) {
    // isHidden() is the right test here: the dialog is not on screen yet, so isVisible() would be
    // false for every control.
    if (!control->isHidden() && control->isEnabled()) {
      control->setFocus();
      break;
    }
  }
  FitSize(windowTwips);
}

// Fixes the window at the larger of what the layout needs and the designed size. It runs after
// ShowState(), because the captions and the hidden controls affect the layout.
void RecordEditorDialog::FitSize(QSize windowTwips) {
  const double dpi = logicalDpiX();
  layout()->activate();
  QSize size = sizeHint().expandedTo(platform::WindowInsideSize(windowTwips, dpi));
  // The title of the widest row label stays whole beside the title bar's buttons.
  const int title = fontMetrics().horizontalAdvance(rules_->WidestTitle()) +
                    platform::TwipsToPixels(kTitleBarTwips, dpi);
  // A title of 300 pixels plus 1800 twips, 120 pixels at 96 dpi, makes the window at least 420
  // wide. The widest title is used since the size stays fixed while stepping between records.
  size.setWidth(std::max(size.width(), title));
  setFixedSize(size);
}

// The title's text number comes first, then those of the labels in field order.
std::vector<int> RecordEditorDialog::CaptionIds() const {
  std::vector<int> ids{rules_->TitleId()};
  for (const Label& label : labels_) ids.push_back(label.textId);
  return ids;
}

// Shows a whole record, at opening and after each step. The captions and the derived class's own
// controls are loaded before ShowControls() sets the state of everything.
void RecordEditorDialog::ShowState() {
  setWindowTitle(rules_->Title());
  for (const Label& label : labels_) label.label->setText(model::LangText(label.textId));
  model::SetOkCancelCaptions(this);
  SetCaptions();
  LoadOwnControls();
  ShowControls();
}

// Copies the state of all controls, not just the one that changed, since one edit can change what
// the rules allow elsewhere.
void RecordEditorDialog::ShowControls() {
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]) ShowBox(static_cast<int>(i));
  for (size_t i = 0; i < combos_.size(); ++i)
    if (combos_[i]) ShowCombo(static_cast<int>(i));
  // Again isHidden(), so that the labels also follow their controls while the dialog itself is not
  // shown.
  for (const Label& label : labels_) label.label->setVisible(!label.control->isHidden());
  Command_Prev->setEnabled(rules_->PreviousEnabled());
  Command_Next->setEnabled(rules_->NextEnabled());
  ShowOwnControls();
}

void RecordEditorDialog::ShowBox(int box) {
  const editors::TextBox& state = rules_->Box(box);
  QWidget* widget = boxes_[static_cast<size_t>(box)];
  const QSignalBlocker block(widget);
  if (auto* line = qobject_cast<EditorTextBox*>(widget)) {
    // The box shows the rules' text as it is (a record may hold what the key
    // filter would not let in); the length may shrink only once it is in.
    if (line->text() != state.text) {
      const QValidator* filter = line->validator();
      line->setValidator(nullptr);
      // The old limit could cut the new text: with a limit of 8 left from before, a text of 12
      // characters would lose 4. The real limit is set after the text is in, and a maximum of 0
      // means the widest one.
      line->setMaxLength(32767);
      line->setText(state.text);
      line->setValidator(filter);
    }
    line->setMaxLength(state.maxLength > 0 ? state.maxLength : 32767);
  } else if (auto* area = qobject_cast<EditorTextArea*>(widget)) {
    if (area->toPlainText() != state.text) {
      area->setPlainText(state.text);
      // Setting the text puts the cursor at the start, so it is moved to the end.
      area->moveCursor(QTextCursor::End);
    }
  }
  widget->setEnabled(state.enabled);
  // Equal values mean the widget is in the wrong state: hidden and wanted visible, or shown and
  // not wanted. Otherwise nothing is called.
  if (widget->isHidden() == state.visible) widget->setVisible(state.visible);
}

void RecordEditorDialog::ShowCombo(int combo) {
  const editors::ComboBox& state = rules_->Combo(combo);
  QComboBox* widget = combos_[static_cast<size_t>(combo)];
  const QSignalBlocker block(widget);
  // The entries are written again only when they differ; otherwise just the chosen index is set.
  if (model::ReadCombo(widget).entries != state.list.entries)
    model::WriteCombo(widget, state.list);
  else
    widget->setCurrentIndex(state.list.selected);
  widget->setEnabled(state.enabled);
  if (widget->isHidden() == state.visible) widget->setVisible(state.visible);
}

// Passes the new text to the rules, then shows what they made of it, which may differ from what
// was typed.
void RecordEditorDialog::BoxChanged(int box, const QString& text) {
  if (closing_) return;
  rules_->TextChanged(box, text);
  ShowControls();
}

void RecordEditorDialog::BoxEntered(int box) {
  if (closing_) return;
  rules_->GotFocus(box);
  // Comes before selectAll(), because the rules may change the text on entry and writing it would
  // drop the selection.
  ShowControls();
  if (!rules_->Box(box).selectOnFocus) return;
  QWidget* widget = boxes_[static_cast<size_t>(box)];
  if (auto* line = qobject_cast<EditorTextBox*>(widget))
    line->selectAll();
  else if (auto* area = qobject_cast<EditorTextArea*>(widget))
    area->selectAll();
}

void RecordEditorDialog::BoxLeft(int box) {
  if (closing_) return;
  rules_->LostFocus(box);
  ShowControls();
}

void RecordEditorDialog::ComboEntered(int combo) {
  if (closing_) return;
  rules_->ComboGotFocus(combo);
}

void RecordEditorDialog::ComboLeft(int combo) {
  if (closing_) return;
  rules_->ComboLostFocus(combo);
  ShowControls();
}

// Tells the rules about a control that has the focus without a new focus event. With `again`
// false, a box the rules already count as focused is not entered twice; with true it is entered
// anyway. A focused button matches neither loop and does nothing.
void RecordEditorDialog::EnterFocusedBox(bool again) {
  QWidget* focused = focusWidget();
  if (!focused) return;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i] != focused) continue;
    if (again || rules_->FocusedBox() != static_cast<int>(i)) BoxEntered(static_cast<int>(i));
    return;
  }
  for (size_t i = 0; i < combos_.size(); ++i)
    if (combos_[i] == focused) return ComboEntered(static_cast<int>(i));
}

// The zero timer puts the check off until control is back in the event loop; with `this` as
// context it is dropped if the dialog is destroyed first.
void RecordEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The box that has the focus when the dialog comes up was entered as well.
  QTimer::singleShot(0, this, [this] { EnterFocusedBox(false); });
}

void RecordEditorDialog::Step(editors::SaveMode mode) { ShowSaveResult(rules_->Save(mode)); }

// Closed ends the dialog as accepted, Refused keeps it on the same record, and Stepped means that
// the rules now hold another record.
void RecordEditorDialog::ShowSaveResult(editors::SaveResult result) {
  switch (result) {
    case editors::SaveResult::Closed:
      accept();
      return;
    case editors::SaveResult::Refused:
      // The rules may have put a box's text in order.
      ShowControls();
      return;
    case editors::SaveResult::Stepped:
      ShowState();
      // The focus may not have moved during the step, so no focus event comes; the box is entered
      // again for the new record.
      EnterFocusedBox(true);
      return;
  }
}

// Accepting, rejecting and the title bar's close button all end here. The flag must be set before
// the base call, which hides the dialog and so can move the focus; the event handlers then leave
// the rules alone.
void RecordEditorDialog::done(int result) {
  // Focus changes while the dialog goes are no box events.
  closing_ = true;
  QDialog::done(result);
}

}  // namespace editors::ui
