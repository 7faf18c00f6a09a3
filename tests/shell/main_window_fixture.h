#pragma once

// A shell test that starts the program as the user starts it, up to its main
// window, and puts the dialog seams back afterwards.

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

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

  // Runs the start-up with the locale and no serial port present.
  shell::ui::frmMain& Start(const QString& locale = QStringLiteral("en_US")) {
    window_.reset();
    shell::Startup().ShowMainWindow = [this] {
      window_ = std::make_unique<shell::ui::frmMain>();
      window_->show();
    };
    shell::Main({locale, QStringList{}});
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

  shell::ui::DialogSeams savedDialogs_ = shell::ui::Dialogs();
  shell::RadioCommandSeams savedRadioSeams_ = shell::RadioSeams();
  std::unique_ptr<shell::ui::frmMain> window_;
};

}  // namespace shelltest
