/*
 * Lets windows follow whether a radio session runs: the signal carries later changes, a direct
 * call the present state, and late commands are answered with message 98000.
 */
#include "link/session_watch.h"

#include "link/transfer.h"
#include "model/lang_text.h"
#include "platform/notifier.h"

namespace radiolink {

void WatchSessions(QObject* owner, std::function<void(bool running)> changed) {
  if (!owner || !changed) return;
  QObject::connect(&Events(), &SessionEvents::RunningChanged, owner, changed);
  changed(IsSessionRunning());
}

bool RefuseWhileSessionRuns() {
  if (!IsSessionRunning()) return false;
  platform::MsgBox(model::LangText(98000), platform::Buttons::Ok, platform::Icon::Information);
  return true;
}

}  // namespace radiolink
