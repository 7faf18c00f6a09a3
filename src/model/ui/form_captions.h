#pragma once

class QWidget;

namespace model {

// Caption of the form's button "CommandClose" (text 90002), "CommandHelp"
// (text 90003), or both. The button is found by its object name.
void SetCloseCaption(QWidget* form);
void SetHelpCaption(QWidget* form);
void SetCloseHelpCaptions(QWidget* form);

}  // namespace model
