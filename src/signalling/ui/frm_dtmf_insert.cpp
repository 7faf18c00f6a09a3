/*
 * Runs the small dialog opened from the DTMF form's Special button: one list, and a labelled text
 * box that the rules can hide. Its rules are built on the calling form's rules object. Choices and
 * edits go to the rules first, and ShowState then brings the widgets in line with them. OK hands
 * over to the rules and closes at once, without a timer.
 */
#include "signalling/ui/frm_dtmf_insert.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "editors/ui/editor_text_box.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/enter_moves_on.h"
#include "signalling/ui/apply_captions.h"

namespace signalling::ui {

using editors::ui::EditorTextBox;

FrmDTMFSpecial::FrmDTMFSpecial(signalling::DtmfDialog& beneath, QWidget* parent)
    : QDialog(parent), rules_(beneath) {
  setObjectName(QStringLiteral("FrmDTMFSpecial"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1_0"));
  Label1->setBuddy(Combo1);
  model::EnterMovesFocusOn(Combo1);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label2 = new QLabel(Frame1);
  Label2->setObjectName(QStringLiteral("Label2"));
  // A child of Frame1, like its label, so hiding the frame hides both together.
  Text1 = new EditorTextBox(rules_.Text1.keys, Frame1);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMaxLength(rules_.Text1.maxLength);
  Label2->setBuddy(Text1);
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);

  connect(Combo1, &QComboBox::activated, this, [this](int index) {
    if (closing_) return;
    rules_.ComboChosen(index);
    ShowState();
  });
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (closing_) return;
    rules_.TextChanged(text);
    ShowState();
  });
  connect(Text1, &EditorTextBox::FocusEntered, this, [this] {
    if (closing_) return;
    rules_.GotFocus();
    Text1->selectAll();
  });
  connect(Text1, &EditorTextBox::FocusLeft, this, [this] {
    if (closing_) return;
    rules_.LostFocus();
    ShowState();
  });
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    if (closing_) return;
    // Must run before accept(), which sets closing_ and ends the dialog. Cancel never calls it.
    rules_.Ok();
    accept();
  });

  // The title, captions and first ShowState below read what this loads.
  rules_.Load();
  setWindowTitle(rules_.Title);
  ApplyCaptions(this, rules_.Captions);

  auto* frame = new QHBoxLayout(Frame1);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(Label2);
  frame->addWidget(Text1);
  auto* rows = new QGridLayout;
  rows->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  rows->addWidget(Combo1, 0, 1);
  // Spans both columns, so the frame with its own label and box sits right-aligned under the list.
  rows->addWidget(Frame1, 1, 0, 1, 2, Qt::AlignRight);
  model::LayOutDialog(this, rows, {CommandOK, CommandCancel});
  // Tab passes over Text1 while Frame1 is hidden, so this one order serves both cases.
  setTabOrder(Combo1, Text1);
  setTabOrder(Text1, CommandOK);
  setTabOrder(CommandOK, CommandCancel);
  ShowState();
  Combo1->setFocus();
}

void FrmDTMFSpecial::ShowState() {
  {
    const QSignalBlocker block(Combo1);
    // Refills the list only when its entries have changed; otherwise moving the selection is
    // enough.
    if (model::ReadCombo(Combo1).entries != rules_.Combo1.entries)
      model::WriteCombo(Combo1, rules_.Combo1);
    else
      Combo1->setCurrentIndex(rules_.Combo1.selected);
  }
  // Leaves equal text alone, since setText would send the cursor to the end in the middle of
  // typing.
  if (Text1->text() != rules_.Text1.text) {
    const QSignalBlocker block(Text1);
    Text1->setText(rules_.Text1.text);
  }
  Frame1->setVisible(rules_.Frame1Visible);
}

// The flag goes up first, so a focus change caused by closing does not run LostFocus on the rules.
void FrmDTMFSpecial::done(int result) {
  closing_ = true;
  QDialog::done(result);
}

}  // namespace signalling::ui
