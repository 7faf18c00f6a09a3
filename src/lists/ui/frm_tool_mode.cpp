/*
 * Shows one check box for the name mode and passes its state to ToolModeRules on OK. The box is
 * filled from the current option when the dialog is built, and the dialog keeps no other copy of
 * the mode.
 */
#include "lists/ui/frm_tool_mode.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "lists/import/import_message.h"
#include "lists/runs/list_setting_dialogs.h"

namespace lists {

Frm_ToolMode::Frm_ToolMode(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_ToolMode"));
  setWindowTitle(NameModeCaption());
  Check1 = new QCheckBox(NameModeBoxCaption(), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  CommandOK = new QPushButton(NameModeOkCaption(), this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Check1);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Check1->setChecked(ToolModeRules::Checked());
  connect(CommandOK, &QPushButton::clicked, this, &Frm_ToolMode::CommandOK_Click);
}

// The result is not needed here: on a failed write the rules have already shown the message and
// set the mode in memory, so the dialog closes either way.
void Frm_ToolMode::CommandOK_Click() {
  ToolModeRules::CommandOK(Check1->isChecked());
  accept();
}

void ShowToolModeDialog(QWidget* parent) {
  Frm_ToolMode dialog(parent);
  dialog.exec();
}

}  // namespace lists
