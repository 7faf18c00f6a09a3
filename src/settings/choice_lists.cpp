/*
 * Appends numbers and texts to choice lists, taking the numbers 0 to 4000 from a table built on
 * first use, so that lists showing the same number share one string.
 */
#include "settings/choice_lists.h"

#include <vector>

namespace settings {

namespace {

constexpr int kSharedNumbers = 4000;

}  // namespace

QString NumberText(int n) {
  static const std::vector<QString> texts = [] {
    std::vector<QString> made;
    made.reserve(kSharedNumbers + 1);
    for (int i = 0; i <= kSharedNumbers; ++i) made.push_back(QString::number(i));
    return made;
  }();
  return n >= 0 && n <= kSharedNumbers ? texts[static_cast<size_t>(n)] : QString::number(n);
}

void AddNumbers(model::ComboBoxState& box, int first, int last, const QString& unit) {
  // Entries already present stay. A range with last below first - 1 would make the count a huge
  // unsigned size.
  box.entries.reserve(box.entries.size() + static_cast<size_t>(last - first + 1));
  for (int n = first; n <= last; ++n)
    box.Add(unit.isEmpty() ? NumberText(n) : NumberText(n) + unit);
}

void AddTexts(model::ComboBoxState& box, std::initializer_list<QString> texts) {
  for (const QString& text : texts) box.Add(text);
}

}  // namespace settings
