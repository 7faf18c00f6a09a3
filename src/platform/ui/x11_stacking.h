#pragma once

// Where a window that the program shows without activation (while another
// application has the keyboard) goes in the stacking order of an X display:
// under the windows of the application that has the keyboard, directly above
// the window it belongs to. The toolkit has no say in where a window manager
// stacks a newly mapped window, and window managers differ: some stack it
// under the window that has the keyboard, some on top of all, and some raise
// the windows it belongs to with it. Window managers are asked as the
// standards of the X window system say (a ConfigureRequest sent to the root
// window names the window to stack under); without one, the X server stacks
// the window as asked. On another platform nothing happens.
//
// And how a window of the program takes the keyboard when the user comes
// back to the program (ActivateAtServerTime).

#include <QtGlobal>
#include <vector>

class QWidget;

namespace platform {

class KeepBehindActiveWindow {
 public:
  // Made just before `window`, a top-level window over its parent window,
  // is mapped: notes whether the program's windows lie under the window
  // that has the keyboard.
  explicit KeepBehindActiveWindow(const QWidget* window);

  // Once `window` is on screen. With a window manager: when the program's
  // windows lay under the window with the keyboard, `window` and every other
  // window of the chain from the topmost parent window down to it that is now
  // over that window go under it again (the window manager keeps a window
  // above its parent). Without one: `window` goes directly above its parent
  // window (the X server maps a window on top of all).
  void Settle() const;

 private:
  // The X windows of the chain, the topmost parent window first, `window` last.
  std::vector<quint32> chain_;
  bool behind_ = false;
};

// Gives `window`, a top-level window of the program that is shown, the
// keyboard when the user has come back to the program: the window manager is
// asked (without one, the input focus is put into it) with the X server's
// time now, which a PropertyNotify on the window tells, and not with the time
// of the last event the toolkit saw. That may be older than the window
// manager's own focus change that brought the user back (another application
// closed and the window manager gave the keyboard to the main window), and a
// window manager refuses a request older than that. The request goes once
// the time has come back, later in the event loop. False when the program
// does not run on an X display: nothing was asked.
bool ActivateAtServerTime(QWidget* window);

}  // namespace platform
