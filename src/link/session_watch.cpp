#include "link/session_watch.h"

#include "link/transfer.h"

namespace radiolink {

void WatchSessions(QObject* owner, std::function<void(bool running)> changed) {
  if (!owner || !changed) return;
  QObject::connect(&Events(), &SessionEvents::RunningChanged, owner, changed);
  changed(IsSessionRunning());
}

}  // namespace radiolink
