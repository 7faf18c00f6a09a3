#pragma once

// Small helpers the settings dialogs' rules use on their choice lists.

#include <QString>
#include <initializer_list>

#include "model/combo_list.h"

namespace settings {

// The decimal text of a number. The texts of 0 to 4000 are made once and
// shared by every list that shows them.
QString NumberText(int n);
// Appends the decimal numbers first..last, each followed by `unit`.
void AddNumbers(model::ComboBoxState& box, int first, int last, const QString& unit = {});
// Appends the texts in order.
void AddTexts(model::ComboBoxState& box, std::initializer_list<QString> texts);

}  // namespace settings
