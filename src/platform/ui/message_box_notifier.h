#pragma once

#include <QWidget>

#include "platform/notifier.h"

namespace platform {

// Shows the program's messages as modal message boxes over a parent window.
class MessageBoxNotifier : public Notifier {
 public:
  explicit MessageBoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;

 private:
  QWidget* parent_;
};

}  // namespace platform
