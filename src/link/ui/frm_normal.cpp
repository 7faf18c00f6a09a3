/*
 * Builds a small locked dialog from the model name, band range and version held in the model
 * globals. The constructor reads the globals once, so the window shows the values of that moment
 * and does not follow later changes. ShowNormalDialog builds a new window for each call and
 * returns when it is closed.
 */
#include "link/ui/frm_normal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "link/ui/range_text_box.h"
#include "model/band.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/ui/dialog_layout.h"
#include "model/ui/form_captions.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

constexpr int kLabelGapTwips = 100;

QLineEdit* NewLockedLine(QWidget* parent, const QString& name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignHCenter);
  return box;
}

}  // namespace

Frm_Normal::Frm_Normal(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_Normal"));
  setWindowTitle(model::LangText(30000));
  const model::ModelGlobals& g = model::Globals();
  Text1_0 = NewLockedLine(this, QStringLiteral("Text1_0"), model::ModelNameText(g.CurModelWord));
  Text1_1 = NewRangeTextBox(this, 4, true);
  Text1_1->setObjectName(QStringLiteral("Text1_1"));
  ShowRangeText(Text1_1, model::BandRangeText(g.CurBandCode));
  Text1_2 =
      NewLockedLine(this, QStringLiteral("Text1_2"), model::FormatVersionText(g.CurModelVersion));
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName(QStringLiteral("CommandClose"));
  // As the default button, Close also answers Enter.
  CommandClose->setDefault(true);
  model::SetCloseCaption(this);

  auto* fields = new QGridLayout;
  // 100 twips are about 7 pixels at 96 DPI (100 * 96 / 1440); the gap never falls below 4 pixels.
  fields->setHorizontalSpacing(std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4));
  QWidget* const boxes[] = {Text1_0, Text1_1, Text1_2};
  // Row i pairs text 30010 + i with boxes[i], so the order of the boxes must follow the order of
  // the texts.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(model::LangText(30010 + i), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1[static_cast<size_t>(i)] = label;
    // The band box is several lines tall, so its label stands beside the first line instead of the
    // middle.
    fields->addWidget(label, i, 0, i == 1 ? Qt::AlignTop : Qt::Alignment());
    fields->addWidget(boxes[i], i, 1);
  }
  fields->setColumnStretch(1, 1);
  model::LayOutDialog(this, fields, {CommandClose});

  connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
  CommandClose->setFocus();
}

void ShowNormalDialog(QWidget* parent) {
  Frm_Normal dialog(parent);
  dialog.exec();
}

}  // namespace radiolink
