#include "link/ui/frm_com_set.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "link/link_state.h"
#include "link/port_settings.h"
#include "model/lang_text.h"
#include "platform/notifier.h"

namespace radiolink {

FrmComSet::FrmComSet(QWidget* parent) : FrmComSet(&ListComPorts, parent) {}

FrmComSet::FrmComSet(ComPortChoice::Lister lister, QWidget* parent, ComPortChoice::Exists exists,
                     ComPortChoice::Prober prober)
    : QDialog(parent), choice_(std::move(lister), std::move(exists), std::move(prober)) {
  setObjectName(QStringLiteral("FrmComSet"));
  setWindowTitle(model::LangText(1401));
  Label1 = new QLabel(model::LangText(1402), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // A port the system does not list can be typed: a device path such as a
  // "/dev/serial/by-id/..." link, a Bluetooth or a virtual port.
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  // Wide enough for a "/dev/serial/by-id/..." path.
  Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Combo1->setMinimumContentsLength(48);
  CommandOK = new QPushButton(model::LangText(90000), this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(model::LangText(90001), this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(Combo1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);

  choice_.Load(Link().comPort);
  ShowChoice();

  connect(Combo1, &QComboBox::activated, this, [this](int index) { choice_.Choose(index); });
  connect(Combo1, &QComboBox::editTextChanged, this,
          [this](const QString& text) { choice_.Type(text); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The timer belongs to the dialog and stops with it.
  ReShowComPortTimer = new QTimer(this);
  ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
  connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
  ReShowComPortTimer->start(ComPortChoice::kRefreshMs);
}

void FrmComSet::ShowChoice() {
  const QSignalBlocker block(Combo1);
  Combo1->clear();
  Combo1->addItems(choice_.Items());
  Combo1->setCurrentIndex(choice_.Selected());
  // Text being typed stays as it is.
  if (choice_.Selected() < 0) Combo1->setEditText(choice_.PortID());
}

void FrmComSet::ReShowComPortTimer_Timer() {
  choice_.Refresh();
  ShowChoice();
}

void FrmComSet::CommandOK_Click() {
  QString reason;
  if (!choice_.Accept(&reason)) {
    // The port typed does not open: say why and let the user choose again.
    platform::MsgBox(model::LangText(2002) + u'\n' + reason, platform::Buttons::Ok,
                     platform::Icon::Warning);
    return;
  }
  accept();
}

}  // namespace radiolink
