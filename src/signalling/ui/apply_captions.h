#pragma once

// Puts the captions a signalling dialog's rules looked up on its controls:
// labels, buttons and check boxes take the text, frames their title.

#include <QString>
#include <map>

class QWidget;

namespace signalling::ui {

void ApplyCaptions(QWidget* form, const std::map<QString, QString>& captions);

}  // namespace signalling::ui
