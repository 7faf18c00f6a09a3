#pragma once

// Signalling dialog tests that start the program up to its main window, with
// the dialogs registered, and open a dialog as the user does.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "shell/main_window_fixture.h"
#include "shell/ui/dialog_seams.h"
#include "support/gui_helpers.h"

namespace signallingtest {

class SignallingWindowTest : public shelltest::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    shell::ui::RegisterDialogs();
    shell::Startup().ShowFirstRunDialog = {};
    Start();
  }

  // Runs `open`, which shows a dialog of type D, and lets `drive` work it
  // once it has the activation; a dialog `drive` leaves open is cancelled
  // unless `closesItself` says it is about to close on its own.
  template <typename D>
  void WithDialog(const std::function<void()>& open, const std::function<void(D*)>& drive,
                  const std::function<bool(D*)>& closesItself = {}) {
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<D*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      drive(dialog);
      if (dialog->isVisible() && !(closesItself && closesItself(dialog))) dialog->reject();
    });
    open();
    EXPECT_TRUE(opened);
  }
};

}  // namespace signallingtest
