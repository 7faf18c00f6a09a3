/*
 * Lets the user pick what a transfer covers, with image::State().TransferSelection as both source
 * and target: the constructor ticks the boxes from it and CommandOK_Click writes them back before
 * it accepts.
 */
#include "link/ui/frm_comm_obj.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "image/comm_data.h"
#include "model/ui/dialog_layout.h"

namespace radiolink {

// CustomizeWindowHint drops the default title bar buttons, so the title hint leaves a caption
// without a close box.
Frm_Comm_Obj::Frm_Comm_Obj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Frm_Comm_Obj"));
  setWindowTitle(QStringLiteral("Read or Write Objects"));
  const char* const captions[] = {"Digital Contact List", "Other Data"};
  auto* boxes = new QVBoxLayout;
  for (int i = 0; i < 2; ++i) {
    auto* box = new QCheckBox(QLatin1String(captions[i]), this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    box->setChecked(image::State().TransferSelection[i] != 0);
    boxes->addWidget(box);
    Check1[static_cast<size_t>(i)] = box;
  }
  CommandOK = new QPushButton(QStringLiteral("&OK"), this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setDefault(true);

  model::LayOutDialog(this, boxes, {CommandOK});

  connect(CommandOK, &QPushButton::clicked, this, &Frm_Comm_Obj::CommandOK_Click);
}

// A new dialog's result is Rejected, so a close request from the window system is ignored until
// accept has changed it.
void Frm_Comm_Obj::closeEvent(QCloseEvent* event) {
  // OK is the only way out.
  if (result() == QDialog::Accepted)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void Frm_Comm_Obj::CommandOK_Click() {
  // Clearing both boxes is allowed and stores 0 and 0.
  for (int i = 0; i < 2; ++i)
    image::State().TransferSelection[i] = Check1[static_cast<size_t>(i)]->isChecked() ? 1 : 0;
  accept();
}

void ShowCommObjDialog(QWidget* parent) {
  Frm_Comm_Obj dialog(parent);
  dialog.exec();
}

}  // namespace radiolink
