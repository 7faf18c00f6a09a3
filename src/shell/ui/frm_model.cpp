/*
 * Lets the user pick a band and hands the choice to ApplyBandChoice. The entries of Combo2 stand
 * in band code order, so an entry's index is its band code; the range shown in Text1 and the
 * choice OK makes both rest on that. A changed selection only shows another range, and nothing is
 * applied before OK.
 */
#include "shell/ui/frm_model.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <tuple>

#include "link/ui/range_text_box.h"
#include "model/band.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/ui/dialog_layout.h"
#include "platform/twips.h"
#include "shell/small_dialogs.h"

namespace shell::ui {

namespace {

constexpr int kLabelGapTwips = 50;

}  // namespace

FrmModel::FrmModel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmModel"));
  setWindowTitle(model::LangText(2300));
  Label1 = new QLabel(model::LangText(2301), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2 = new QLabel(model::LangText(2302), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->addItem(model::ModelNameText(model::Edition().productWord));
  Combo1->setCurrentIndex(0);
  Combo1->setEnabled(false);
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  // Each band as the band table names it; entry i stands for band code i.
  for (int16_t band = 0; band < model::kBandCodeCount; ++band)
    Combo2->addItem(model::GetBandText(band));
  Label1->setBuddy(Combo1);
  Label2->setBuddy(Combo2);
  Text1 = radiolink::NewRangeTextBox(this, 4, false);
  Text1->setObjectName(QStringLiteral("Text1"));
  std::tie(CommandOK, CommandCancel) = model::AddOkCancelButtons(this);

  auto* fields = new QGridLayout;
  // 50 twips are about 3.3 pixels at 96 dpi, so the floor of 4 holds there; at 192 dpi they are
  // about 6.7 and the converted value wins.
  fields->setHorizontalSpacing(std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4));
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(Combo1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(Combo2, 1, 1);
  fields->addWidget(Text1, 2, 1);
  fields->setColumnStretch(1, 1);
  model::LayOutDialog(this, fields, {CommandOK, CommandCancel});

  connect(Combo2, &QComboBox::currentIndexChanged, this, &FrmModel::Combo2_Click);
  connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
  // The current band, and its range: the selection at load shows it too.
  const int16_t current = model::Globals().CurBandCode;
  // A code outside the table, such as -1 or kBandCodeCount itself, selects entry 0.
  Combo2->setCurrentIndex(current >= 0 && current < model::kBandCodeCount ? current : 0);
  // Filling the empty combo box already made entry 0 current, so setting index 0 again emits no
  // signal. Without this direct call the range would stay blank for band 0.
  Combo2_Click(Combo2->currentIndex());
}

void FrmModel::Combo2_Click(int index) {
  radiolink::ShowRangeText(Text1, model::BandRangeText(static_cast<int16_t>(index)));
}

void FrmModel::CommandOK_Click() {
  ApplyBandChoice(static_cast<int16_t>(Combo2->currentIndex()));
  accept();
}

void ShowModelDialog(QWidget* parent) {
  FrmModel dialog(parent);
  dialog.exec();
}

}  // namespace shell::ui
