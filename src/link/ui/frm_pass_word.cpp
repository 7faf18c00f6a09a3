/*
 * Asks for the programming password and keeps it in the shared link state, where the next dialog
 * finds it as its preset. The value is written in CommandOK_Click alone, before the dialog closes,
 * so leaving by Cancel changes nothing and ShowPasswordDialog returns no result.
 */
#include "link/ui/frm_pass_word.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <tuple>

#include "link/link_state.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "model/ui/dialog_layout.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

constexpr int kPasswordLength = 4;
constexpr int kLabelGapTwips = 50;
constexpr int kBoxWidthTwips = 1200;

}  // namespace

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPassWord"));
  setWindowTitle(model::LangText(3100));
  Label1 = new QLabel(model::LangText(3101), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  Text1->setAlignment(Qt::AlignHCenter);
  // Limits typing and pasting alike to four characters; fewer, or none at all, are accepted too.
  Text1->setMaxLength(kPasswordLength);
  Text1->setMinimumWidth(platform::TwipsToPixels(kBoxWidthTwips, logicalDpiX()));
  Label1->setBuddy(Text1);
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);

  auto* row = new QHBoxLayout;
  row->setSpacing(std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4));
  row->addWidget(Label1);
  row->addWidget(Text1, 1);
  model::LayOutDialog(this, row, {CommandOK, CommandCancel});

  Text1->setText(Link().EnteredPassword);
  // With the old password selected, the first key typed replaces it and a plain Enter keeps it.
  Text1->selectAll();
  connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
}

void FrmPassWord::CommandOK_Click() {
  // Stored before accept, so the new value is in place when exec returns to the caller.
  Link().EnteredPassword = model::RTrimAtNull(Text1->text());
  accept();
}

void ShowPasswordDialog(QWidget* parent) {
  FrmPassWord dialog(parent);
  dialog.exec();
}

}  // namespace radiolink
