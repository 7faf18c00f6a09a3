/*
 * Builds the frame of a small dialog in two steps: the buttons first, then the layout that takes
 * them in. The form must not have a layout yet, and its title should be set before LayOutDialog,
 * which measures the caption just once.
 */
#include "model/ui/dialog_layout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/dialog_helpers.h"

namespace model {

std::pair<QPushButton*, QPushButton*> AddOkCancelButtons(QDialog* form) {
  auto* ok = new QPushButton(form);
  ok->setObjectName(QStringLiteral("CommandOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(form);
  cancel->setObjectName(QStringLiteral("CommandCancel"));
  // Finds the buttons by name among the form's children, so it must follow both setObjectName
  // calls.
  SetOkCancelCaptions(form);
  QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
  return {ok, cancel};
}

QVBoxLayout* LayOutDialog(QDialog* form, QLayout* content, std::initializer_list<QWidget*> buttons,
                          int minimumWidth, bool fixedSize) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QWidget* button : buttons) row->addWidget(button);
  auto* layout = new QVBoxLayout(form);
  if (content) layout->addLayout(content);
  layout->addSpacing(8);
  layout->addLayout(row);
  // An item of no height holds the width open: minimumWidth 300 with a caption needing 340 gives
  // 340.
  layout->addItem(new QSpacerItem(std::max(minimumWidth, CaptionWidth(form)), 0));
  layout->setSizeConstraint(fixedSize ? QLayout::SetFixedSize : QLayout::SetMinimumSize);
  return layout;
}

}  // namespace model
