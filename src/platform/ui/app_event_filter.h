#pragma once

#include <QApplication>
#include <QPointer>

namespace platform {

// Installs (on) or removes (off) the program-wide event filter held in
// `filter`, one of type Filter at most; nothing happens without an application.
template <typename Filter>
void SetAppEventFilter(QPointer<Filter>& filter, bool on) {
  if (!qApp || on == !filter.isNull()) return;
  if (on) {
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
  } else {
    delete filter;  // which removes it from the application's filters
  }
}

}  // namespace platform
