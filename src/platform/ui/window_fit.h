#pragma once

// Keeps every dialog of the program on its screen. A dialog whose size, with
// its frame and title bar, is larger than the free area of its screen (the
// screen less its panels) shows its body in a scroll area, with its row of
// buttons below it and always in view, and may be resized; on a screen large
// enough it keeps its designed size and nothing changes. A dialog is also
// moved so that its frame lies inside the free area.

#include <QMargins>
#include <QRect>

class QDialog;
class QWidget;

namespace platform {

struct ScreenSeams {
  // The free area of the screen a window shows on, in screen coordinates.
  QRect (*availableArea)(const QWidget* window);
};
// By default the area the window system reports for the window's screen.
ScreenSeams& Screens();

// The room the frame and the title bar take around a window's inside: what
// the window system reports once the window has been shown, and never less
// than a common title bar and border.
QMargins FrameAllowance(const QWidget* window);

// Fits a shown or showing dialog into the free area of its screen as said
// above. A dialog already fitted is only sized and placed again.
void FitToScreen(QDialog* dialog);

// Fits every dialog of the program with FitToScreen each time it is shown
// (on), or no longer (off); the toolkit's message boxes size themselves and
// are left alone. The application object must exist.
void FitDialogsToScreen(bool on = true);

// The width a window needs to show its whole title beside the title bar's
// icon and buttons.
int CaptionWidth(const QWidget* window);

}  // namespace platform
