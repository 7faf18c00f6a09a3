#pragma once

// Keeps the commands that need the link in step with it. Only one radio
// session may run at a time, so every window that starts sessions (the main
// window's Read, Write and identity read, the recordings and picture windows)
// disables those commands while any session runs and enables them again when
// it has ended.

#include <QObject>
#include <functional>

namespace radiolink {

// Calls `changed` with whether a session runs: at once, and whenever a session
// is claimed, released or ends, for as long as `owner` lives.
void WatchSessions(QObject* owner, std::function<void(bool running)> changed);

// For a command that is reached while a session runs (a key, a menu item not
// yet redrawn): shows that a session runs and answers true, so that the
// command starts nothing. False when the link is free.
bool RefuseWhileSessionRuns();

}  // namespace radiolink
