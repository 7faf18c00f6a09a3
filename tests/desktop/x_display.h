#pragma once

// The X display as another client sees it and as the user works it: what the
// window manager says is active, how it stacks the windows and what state it
// gives a window, read with the X tools (xprop), and the user's keys, clicks
// and window-manager requests made with them (xdotool, wmctrl). Everything
// here runs the tools to their end, so it is called from a thread of its own
// while the program's events go on in the main thread.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace desktoptest {

using XWindow = uint64_t;

// A tool's standard output once it has ended; a tool that cannot start, fails
// (unless it `mayFail`, as a search that finds nothing) or runs longer than
// 20 s adds a failure to the test and gives "".
QString RunTool(const QString& program, const QStringList& arguments, bool mayFail = false);

// Whether a window manager runs (the run's --manager is not "none").
bool HasWindowManager();

// The window manager's active window (_NET_ACTIVE_WINDOW), 0 for none.
XWindow ActiveWindow();
// The window that has the X server's input focus, 0 for none.
XWindow InputFocus();
// The windows the window manager manages, bottom first (_NET_CLIENT_LIST_STACKING).
QList<XWindow> StackingOrder();
// The viewable windows on the root window, bottom first, as the X server
// stacks them (without a window manager, the programs' own windows).
QList<XWindow> ViewableStackingOrder();
// The atoms of a window's _NET_WM_STATE ("_NET_WM_STATE_MODAL", ...).
QStringList WindowStates(XWindow window);
// A window's _NET_WM_USER_TIME, when it has one.
std::optional<uint32_t> UserTime(XWindow window);
// The window whose title is `title`, once one is mapped (at most 20 s), else 0.
XWindow WindowTitled(const QString& title);

// What the user does: a request to the window manager to activate a window
// (as a task bar or Alt+Tab does), or without one the input focus put into
// a window, a click into a window at a point of its own (x, y from its top
// left corner) or on its title bar, keys typed into the window that has the keyboard ("Return",
// "alt+t"), and a request to the window manager to close a window (as its
// close button or a task bar does).
void ActivateThroughWindowManager(XWindow window);
void FocusWithoutWindowManager(XWindow window);
void ClickInto(XWindow window, int x = 10, int y = 10);
// A click on the title bar the window manager gives `window` (near its left
// end), which makes it the active window.
void ClickTitleBar(XWindow window);
void TypeKeys(const QString& keys);
void CloseThroughWindowManager(XWindow window);

// Returns once the window manager has handled every request sent before the
// call: it is asked to change a state of `probe` and the change is waited for
// (the state is put back the same way).
void WindowManagerRoundTrip(XWindow probe);

// Polls `condition` until it holds, at most `ms`; whether it holds.
bool WaitFor(const std::function<bool()>& condition, int ms = 20000);

// "0x1a00007" for the messages.
QString Hex(XWindow window);

// A picture of the whole screen in build/screens/<name>.png when imagemagick's
// `import` is at hand (only to look at; nothing checks it).
void ScreenshotIfPossible(const QString& name);

}  // namespace desktoptest
