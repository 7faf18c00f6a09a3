#pragma once

// Choice-box helpers on QComboBox: the selection rules of model/combo_list.h
// applied to a widget. An entry's item value is its Qt::UserRole data.

#include <QString>
#include <cstdint>

#include "model/combo_list.h"

class QComboBox;
class QTreeWidget;

namespace model {

// The widget's entries and selection, and back (WriteCombo refills the box).
ComboBoxState ReadCombo(const QComboBox* box);
void WriteCombo(QComboBox* box, const ComboBoxState& state);

ComboPick GetComboPick(const QComboBox* box);
void SelectComboPick(QComboBox* box, const ComboPick& pick, const ComboPick& avoid);
void FillComboFromListView(const QTreeWidget* view, QComboBox* box, const ComboPick& pick,
                           const ComboPick& avoid);
void CopyComboList(const QComboBox* source, QComboBox* destination);
// The target's items := the source's texts; the target's items carry no data.
void CopyComboItems(const QComboBox* source, QComboBox* target);
QString ComboItemOrDefault(int index, const QComboBox* box, int def);
QString ComboItemSafe(const QComboBox* box, int index);
int16_t ComboItemDataOrDefault(const QComboBox* box, int16_t def);
void SelectComboByTextAndData(QComboBox* box, const QString& text, int32_t value);
void SelectComboByData(QComboBox* box, int32_t value);
QString FindComboText(const QComboBox* box, const QString& text, const QString& defaultText,
                      const QString& exclude);
void SetComboTextMatch(QComboBox* box, const QString& text, const QString& defaultText);
int FindComboIndex(const QComboBox* box, const QString& text, int def);

}  // namespace model
