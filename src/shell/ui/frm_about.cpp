/*
 * Builds and runs the modal about box, whose window caption, description, disclaimer and OK button
 * take their texts from language ids stored as properties. The constructor creates the controls,
 * translates them in one pass, fills in the version and then hands everything to the shared dialog
 * layout. Closing the box passes the state of the log check box on to the radio link.
 */
#include "shell/ui/frm_about.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "link/comm_log.h"
#include "link/ui/frm_show_log.h"
#include "model/edition.h"
#include "model/ui/dialog_layout.h"
#include "platform/twips.h"
#include "shell/small_dialogs.h"
#include "shell/ui/apply_language.h"

namespace shell::ui {

namespace {

// The development switch: off in every build, so the log stays off.
constexpr bool kDevelopmentSwitch = false;
constexpr int kMinimumWidthTwips = 6000;

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setProperty(kTextIdProperty, 5052);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  // A program without a window icon of its own gets the style's computer icon, so the label has a
  // picture either way.
  const QIcon icon = QApplication::windowIcon().isNull()
                         ? style()->standardIcon(QStyle::SP_ComputerIcon)
                         : QApplication::windowIcon();
  picIcon->setPixmap(icon.pixmap(32, 32));
  lblTitle = new QLabel(model::Edition().productWord, this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont title = lblTitle->font();
  title.setBold(true);
  // The title grows in proportion to the default font: 9 points become 13.5.
  title.setPointSizeF(title.pointSizeF() * 1.5);
  lblTitle->setFont(title);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblDisclaimer = new QLabel(this);
  lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
  lblDisclaimer->setProperty(kTextIdProperty, 2100);
  lblDisclaimer->setWordWrap(true);
  lblDescription = new QLabel(this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setProperty(kTextIdProperty, 2101);
  lblDescription->setWordWrap(true);
  chkLog = new QCheckBox(QStringLiteral("通信Log"), this);
  chkLog->setObjectName(QStringLiteral("chkLog"));
  chkLog->setVisible(kDevelopmentSwitch);
  cmdShowLog = new QPushButton(QStringLiteral("显示Log"), this);
  cmdShowLog->setObjectName(QStringLiteral("cmdShowLog"));
  cmdShowLog->setVisible(kDevelopmentSwitch);
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setProperty(kTextIdProperty, 101);
  cmdOK->setDefault(true);

  auto* head = new QHBoxLayout;
  head->addWidget(picIcon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  titles->addWidget(lblTitle);
  titles->addWidget(lblVersion);
  head->addLayout(titles, 1);
  auto* content = new QVBoxLayout;
  content->addLayout(head);
  content->addSpacing(8);
  content->addWidget(lblDescription);
  content->addSpacing(8);
  content->addWidget(lblDisclaimer);
  // This must follow the setProperty calls above: the labels with an id and the OK button are
  // created without a text and get it here.
  ApplyLanguage(this);
  lblVersion->setText(
      VersionText(VENDRA_VERSION_MAJOR, VENDRA_VERSION_MINOR, VENDRA_VERSION_REVISION));
  model::LayOutDialog(this, content, {chkLog, cmdShowLog, cmdOK},
                      platform::TwipsToPixels(kMinimumWidthTwips, logicalDpiX()), false);

  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdShowLog, &QPushButton::clicked, this, [this] {
    radiolink::Frm_ShowLog viewer(this);
    viewer.exec();
  });
}

// The base class's reject() is not called, so exec() ends with Accepted on this path too and the
// log setting is still applied.
void frmAbout::reject() { cmdOK_Click(); }

void frmAbout::cmdOK_Click() {
  // With the check box hidden and never ticked in code, this passes false.
  radiolink::SetLogEnabled(chkLog->isChecked());
  accept();
}

void ShowAboutBox(QWidget* parent) {
  frmAbout box(parent);
  box.exec();
}

}  // namespace shell::ui
