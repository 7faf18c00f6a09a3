/*
 * Builds a dialog with a check box for each optional column and hands the boxes' states to its
 * rules object on OK. The rules object copies the current flags when the dialog is created, so the
 * boxes start from them. Nothing goes back to it until OK is clicked, which is why Cancel needs no
 * undo.
 */
#include "lists/ui/frm_extended.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "lists/import/import_message.h"
#include "model/ui/dialog_helpers.h"

namespace lists {

Frm_Extended::Frm_Extended(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Extended"));
  setWindowTitle(OptionalColumnsCaption());
  Label1 = new QLabel(OptionalColumnsLabel(), this);
  Label1->setObjectName(QStringLiteral("Label1"));

  auto* boxes = new QVBoxLayout;
  boxes->setContentsMargins(16, 0, 0, 0);
  for (int i = 0; i < ExtendedColumnsRules::kColumns; ++i) {
    auto* box = new QCheckBox(ExtendedColumnsRules::Caption(i), this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // rules_ is a member, so it has been constructed and has read the flags before this body runs.
    box->setChecked(rules_.Checked(i));
    boxes->addWidget(box);
    // The index ties a box to its flag: box i is read back into flag i on OK.
    Check1[static_cast<size_t>(i)] = box;
  }

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
  model::SetOkCancelCaptions(this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(boxes);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The dialog is at least as wide as its caption, with room for the title bar's buttons.
  layout->addItem(new QSpacerItem(model::CaptionWidth(this), 0));
  // The window keeps to the layout's size hint, so it fits its captions in the current language
  // and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(CommandOK, &QPushButton::clicked, this, &Frm_Extended::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the boxes into the rules before saving. The dialog is accepted even when the file could
// not be written: the rules have then shown the message, and the flags in memory are already
// changed.
void Frm_Extended::CommandOK_Click() {
  for (int i = 0; i < ExtendedColumnsRules::kColumns; ++i)
    rules_.SetChecked(i, Check1[static_cast<size_t>(i)]->isChecked());
  rules_.CommandOK();
  accept();
}

bool ShowExtendedDialog(QWidget* parent) {
  Frm_Extended dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lists
