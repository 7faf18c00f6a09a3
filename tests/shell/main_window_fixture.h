#pragma once

// A shell test that starts the program as the user starts it, up to its main
// window, and puts the dialog seams back afterwards.

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "image/identity_block.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "platform/codec.h"
#include "shell/radio_commands.h"
#include "shell/startup.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"
#include "shell_fixture.h"

namespace shelltest {

class MainWindowFixture : public ShellTest {
 protected:
  void TearDown() override {
    window_.reset();
    shell::ui::Dialogs() = savedDialogs_;
    shell::RadioSeams() = savedRadioSeams_;
    ShellTest::TearDown();
  }

  // Runs the start-up with the locale and the serial ports present (none).
  shell::ui::frmMain& Start(const QString& locale = QStringLiteral("en_US"),
                            const QStringList& ports = {}) {
    window_.reset();
    shell::Startup().ShowMainWindow = [this] {
      window_ = std::make_unique<shell::ui::frmMain>();
      window_->show();
    };
    shell::Main({locale, ports});
    return *window_;
  }
  shell::ui::frmMain& Window() { return *window_; }

  QTreeWidgetItem* Node(const QString& key) {
    for (QTreeWidgetItemIterator it(Window().TreeView()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
  }
  void Click(const QString& key) {
    QTreeWidgetItem* node = Node(key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    emit Window().TreeView()->itemClicked(node, 0);
  }

  // Ends a radio session a test left running and puts back the link's port
  // factory, its window hooks and the identity defaults.
  static void PutLinkBack() {
    if (radiolink::IsSessionRunning()) {
      radiolink::CloseRadioPort();
      radiolink::Link() = radiolink::LinkState();
    }
    radiolink::SetPortFactory({});
    radiolink::Hooks() = radiolink::NoTransferHooks();
    image::InitIdentityDefaults();
  }

  // A radio ID, a contact and a zone in use: what a write of "Other Data" needs.
  static void GiveListsAnEntry() {
    model::DataSet& w = model::Working();
    w.RadioIds[0].Valid = 1;
    w.RadioIds[0].Code = 2620001;
    platform::SetFixedText(w.RadioIds[0].Name, u"Me");
    w.Contacts[0].Valid = 1;
    w.Contacts[0].Call_Type = 1;
    w.Contacts[0].Code = 91;
    platform::SetFixedText(w.Contacts[0].Name, u"World");
    w.Zones[0].Valid = 1;
    w.Zones[0].CHs = 1;
    w.Zones[0].CH_Index[0] = 0;
    w.Zones[0].CurWorkCH = 0;
    w.Zones[0].CurWorkCH_Sub = 0;
    platform::SetFixedText(w.Zones[0].ZoneName, u"Zone 1");
  }

  shell::ui::DialogSeams savedDialogs_ = shell::ui::Dialogs();
  shell::RadioCommandSeams savedRadioSeams_ = shell::RadioSeams();
  std::unique_ptr<shell::ui::frmMain> window_;
};

}  // namespace shelltest
