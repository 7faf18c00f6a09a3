/*
 * Builds a modal dialog of fixed size around one channel's member lists and runs it. The
 * constructor creates the list view over the rules' lists, then the buttons, layout and captions;
 * only after that does it load the rules and then the view, which shows what they hold. OK lets
 * the rules finish before the dialog is accepted, while Cancel rejects it without calling them.
 */
#include "editionb/ui/frm_ch_scan_list.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/ui/member_lists_view.h"
#include "model/lang_text.h"
#include "model/ui/dialog_helpers.h"

namespace editionb::ui {

Frm_CH_ScanList::Frm_CH_ScanList(editionb::ChannelScanLists& work, const QString& channel,
                                 QWidget* parent)
    : QDialog(parent), rules_(work, channel) {
  setObjectName(QStringLiteral("Frm_CH_ScanList"));
  // CustomizeWindowHint switches off the default title bar controls, so just the title and the
  // close button named here are asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  lists_ = std::make_unique<editors::ui::MemberListsView>(rules_.Lists(), this);

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName(QStringLiteral("CommandOK"));
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
  connect(CommandOK, &QPushButton::clicked, this, [this] {
    rules_.Ok();
    accept();
  });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout;
  lists_->Place(grid, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addLayout(buttons);
  QList<QWidget*> chain = lists_->TabChain();
  chain << CommandOK << CommandCancel;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

  setWindowTitle(rules_.Title());
  lists_->Label3[0]->setText(model::LangText(31001));
  lists_->Label3[1]->setText(model::LangText(31002));
  model::SetOkCancelCaptions(this);
  rules_.Load();
  lists_->Load();
  lists_->ListView1[0]->setFocus();
  layout()->activate();
  // The size is fixed last, once captions and lists are filled, and is never narrower than the
  // window's title needs.
  setFixedSize(sizeHint().expandedTo(QSize(model::CaptionWidth(this), 0)));
}

// The lists' view goes first, and with it its links to the lists' widgets.
Frm_CH_ScanList::~Frm_CH_ScanList() { lists_.reset(); }

bool ShowChannelScanListDialog(editionb::ChannelScanLists& work, const QString& channel,
                               QWidget* parent) {
  Frm_CH_ScanList dialog(work, channel, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace editionb::ui
