#pragma once

// Translates a whole window from the current language file. Controls carry
// the language id of their text in the property "textId" (tool tips in
// "tipId"); a menu item built with a numeric caption has it moved into
// "textId" on the first call, so every later call translates it again. A
// toolbar button's numeric tool tip is translated at the first call only; a
// tool tip that is not a number ("Up") is left as it is.

#include <QString>

#include "platform/notifier.h"

class QWidget;

namespace shell::ui {

inline constexpr char kTextIdProperty[] = "textId";
inline constexpr char kTipIdProperty[] = "tipId";

// The window caption from the window's own "textId" (when it has one), the
// font from texts 20 (family) and 21 (size) when they exist, then every
// label, button, group box, menu and menu item, and toolbar tool tip.
void ApplyLanguage(QWidget* form);

// Qt's own texts (file dialogs, the text boxes' context menus, message box
// buttons without a text of the program's) in the current language: the
// toolkit's catalogue of Simplified or Traditional Chinese, none for English.
// A language without an installed catalogue keeps Qt's English.
void ApplyToolkitLanguage();

// The caption of a message box button in the current language: OK, Cancel,
// Yes and No from texts 90000, 90001, 91001 and 91000; "" (Qt's own caption)
// for the buttons the language files have no text for.
QString MessageButtonCaption(platform::Answer button);
// The caption of a message box's details button in the current language:
// the button that shows the details (`open` false) and the one that hides them.
QString MessageDetailsCaption(bool open);

}  // namespace shell::ui
