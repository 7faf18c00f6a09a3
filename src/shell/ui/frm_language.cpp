/*
 * Lets the user pick one of three languages and makes the choice current on OK; Cancel leaves the
 * language as it was. The combo box position carries the choice, so the order of its entries must
 * match the language numbers.
 */
#include "shell/ui/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <tuple>

#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/ui/dialog_layout.h"

namespace shell::ui {

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmLanguage"));
  setWindowTitle(model::LangText(1503));
  Label1 = new QLabel(model::LangText(1503), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // English, Simplified Chinese, Traditional Chinese: entry i is language i + 1.
  for (int id : {1501, 1502, 1504}) Combo1->addItem(model::LangText(id));
  // Languages count from 1 and entries from 0: language 3 selects entry 2, and CommandOK_Click
  // adds the 1 back.
  Combo1->setCurrentIndex(model::Globals().LanguageIndex - 1);
  Label1->setBuddy(Combo1);
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);

  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(Combo1, 1);
  model::LayOutDialog(this, row, {CommandOK, CommandCancel});

  connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
}

void FrmLanguage::CommandOK_Click() {
  // The language is set before accept(), so it is already in force when ShowLanguageDialog returns
  // true.
  model::SetLanguageIndex(static_cast<int16_t>(Combo1->currentIndex() + 1));
  accept();
}

bool ShowLanguageDialog(QWidget* parent) {
  FrmLanguage dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace shell::ui
