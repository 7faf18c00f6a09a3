/*
 * Finds each caption's control by object name, at any depth below the form, and sets its text by
 * widget type.
 */
#include "signalling/ui/apply_captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace signalling::ui {

void ApplyCaptions(QWidget* form, const std::map<QString, QString>& captions) {
  for (const auto& [name, text] : captions) {
    QWidget* control = form->findChild<QWidget*>(name);
    // Casting null gives null, so a name without a control is skipped.
    if (auto* label = qobject_cast<QLabel*>(control))
      label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
      button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
      frame->setTitle(text);
  }
}

}  // namespace signalling::ui
