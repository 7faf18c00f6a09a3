#pragma once

// A small laptop screen for the tests of windows: while a SmallScreen lives,
// every dialog shown is fitted to it as the programs fit their dialogs, and
// ScreenFitFaults says what of a shown dialog lies outside it.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>

#include "platform/ui/window_fit.h"

class QPushButton;
class QWidget;

namespace testsupport {

class SmallScreen {
 public:
  // A 1366 x 768 screen with a 32 px panel along its foot.
  static constexpr QRect kArea{0, 0, 1366, 768 - 32};
  // A title bar and borders as common desktops draw them.
  static constexpr QMargins kFrame{5, 35, 5, 5};

  SmallScreen();
  ~SmallScreen();
  SmallScreen(const SmallScreen&) = delete;
  SmallScreen& operator=(const SmallScreen&) = delete;

 private:
  platform::ScreenSeams saved_;
};

// The buttons that end a dialog: its default button and those named
// CommandOK, CommandCancel, CommandClose or Command_Close, when shown.
QList<QPushButton*> ClosingButtons(QWidget* dialog);

// What keeps a shown dialog from fitting SmallScreen's area, one line each:
// its frame reaching outside the area, a closing button not wholly in view
// (cut by the dialog's edge or scrolled out of a scroll area).
QStringList ScreenFitFaults(QWidget* dialog);

}  // namespace testsupport
