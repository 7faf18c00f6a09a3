#include "settings/choice_lists.h"

namespace settings {

void SelectPositionSafe(model::ComboBoxState& box, int position) {
  const int count = static_cast<int>(box.entries.size());
  if (count == 0)
    box.selected = -1;
  else
    box.selected = position >= 0 && position < count ? position : 0;
}

void AddNumbers(model::ComboBoxState& box, int first, int last, const QString& unit) {
  box.entries.reserve(box.entries.size() + static_cast<size_t>(last - first + 1));
  for (int n = first; n <= last; ++n) box.Add(QString::number(n) + unit);
}

void AddTexts(model::ComboBoxState& box, std::initializer_list<QString> texts) {
  for (const QString& text : texts) box.Add(text);
}

}  // namespace settings
