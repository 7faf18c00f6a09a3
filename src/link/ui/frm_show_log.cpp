/*
 * Shows the communication log one page at a time: the combo box's index is the page number whose
 * lines replace the list's contents.
 */
#include "link/ui/frm_show_log.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "link/comm_log.h"

namespace radiolink {

Frm_ShowLog::Frm_ShowLog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_ShowLog"));
  setWindowTitle(QStringLiteral("Log"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Combo1);
  layout->addWidget(List1, 1);
  resize(720, 480);

  Combo1->addItems(LogPageNames());
  connect(Combo1, &QComboBox::currentIndexChanged, this, &Frm_ShowLog::Combo1_Click);
  Combo1->setCurrentIndex(0);
  // The first entry became current in addItems, before the connect, so setCurrentIndex(0) emits
  // nothing and this call fills the first page.
  Combo1_Click(0);
}

void Frm_ShowLog::Combo1_Click(int page) {
  List1->clear();
  if (page >= 0) List1->addItems(LogPageItems(page));
}

}  // namespace radiolink
