#pragma once

// The keyboard of the import and export windows after their file dialogs,
// checked the same way in both programs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "lists/ui/frm_list_files.h"
#include "support/gui_helpers.h"

namespace liststest {

// Alt and the button's letter pressed in its window; whether the button was clicked.
inline bool PressAccessKey(QWidget* window, QPushButton* button) {
  QSignalSpy pressed(button, &QPushButton::clicked);
  QTest::keySequence(window, QKeySequence::mnemonic(button->text()));
  return pressed.count() == 1 || pressed.wait();
}

// Each file dialog (a row's, then the list set's) leaves another window
// active when it closes, as `chooser` makes it; the window takes the
// activation back with the focus where it was, so that Tab and its access
// keys work at once.
inline void ExpectKeyboardBackAfterFileDialogs(lists::Frm_ListFiles* window, int kind,
                                               testsupport::ChooserLeavingActive& chooser) {
  SCOPED_TRACE(window->objectName().toStdString());
  window->activateWindow();
  ASSERT_TRUE(testsupport::WaitUntilActive(window));
  for (QPushButton* button : {window->CommandIn.at(kind), window->Command_List}) {
    SCOPED_TRACE(button->objectName().toStdString());
    button->setFocus();
    chooser.Clear();
    ASSERT_TRUE(PressAccessKey(window, button));
    EXPECT_EQ(chooser.Requests().size(), 1u);
    EXPECT_TRUE(testsupport::WaitUntilActive(window));
    EXPECT_EQ(QApplication::focusWidget(), button);
  }
  // Tab goes on from the list-set button to the first row; a key opens a
  // row's dialog again, and the focus stays on the first row.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* firstRow = window->CommandIn.at(window->Rules().Kinds().front());
  EXPECT_EQ(QApplication::focusWidget(), firstRow);
  chooser.Clear();
  ASSERT_TRUE(PressAccessKey(window, window->CommandIn.at(kind)));
  EXPECT_EQ(chooser.Requests().size(), 1u);
  EXPECT_TRUE(testsupport::WaitUntilActive(window));
  EXPECT_EQ(QApplication::focusWidget(), firstRow);
}

// The import window given and an export window, over a main window that
// each file dialog leaves active.
inline void ExpectBothWindowsTakeTheKeyboardBack(lists::Frm_Import* import, int kind) {
  QWidget main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  testsupport::ChooserLeavingActive chooser(&main);
  const platform::ScopedFileChooser scoped(&chooser);
  ExpectKeyboardBackAfterFileDialogs(import, kind, chooser);
  lists::Frm_Export exporter;
  exporter.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&exporter));
  ExpectKeyboardBackAfterFileDialogs(&exporter, kind, chooser);
}

}  // namespace liststest
