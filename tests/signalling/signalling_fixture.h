#pragma once

// Signalling dialog tests start from new data with the shell's hooks and a
// recorder of the message boxes (the shell fixture), and compare the working
// set with a copy taken before a dialog opened.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "model/data_set.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"
#include "support/data_set_bytes.h"

namespace signallingtest {

// The user gives a box the focus and types into it, replacing its text. The
// focus is waited for: a dialog that has just come up may not have the
// activation yet, and a focus that arrives with the activation selects nothing.
inline void TypeInto(QWidget* box, const QString& text) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
  for (int i = 0; i < 200 && !box->hasFocus(); ++i) {
    box->setFocus(Qt::TabFocusReason);
    if (!box->hasFocus()) QTest::qWait(10);
  }
  ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
  QTest::keyClicks(box, text);
}

class SignallingTest : public shelltest::ShellTest {
 protected:
  // A copy of the working set, to tell later that nothing changed (the copy's
  // memory is kept for the next call).
  void RememberWorkingSet() {
    if (!before_)
      before_ = std::make_unique<model::DataSet>(model::Working());
    else
      *before_ = model::Working();
  }
  bool WorkingSetUnchanged() const {
    return testsupport::SameBytesButAudio(*before_, model::Working());
  }
  // The messages the user has seen so far.
  QStringList Messages() const { return notifier_.Texts(); }

 private:
  std::unique_ptr<model::DataSet> before_;
};

}  // namespace signallingtest
