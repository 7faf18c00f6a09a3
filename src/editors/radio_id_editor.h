#pragma once

// The rules of the radio ID editor (list kind 1): the radio's DMR ID and the
// name channels know it by. The colour code has no visible control: a hidden
// list of "0" to "15" carries it through an edit.

#include <QString>
#include <cstdint>

#include "editors/record_editor.h"

namespace editors {

// The highest DMR ID of a radio ID (16777215 is the all-call ID).
inline constexpr int32_t kHighestRadioId = 16776415;

// The ID rule: a text that is no number becomes empty; a number becomes its
// plain decimal text, raised to 1 or lowered to 16776415.
QString RadioIdRule(const QString& text);

class RadioIdEditor : public RecordEditor {
 public:
  static constexpr int kId = 0;          // Text1(0)
  static constexpr int kName = 1;        // Text1(1)
  static constexpr int kColourCode = 0;  // the hidden colour code list

  RadioIdEditor();

 protected:
  void FillLists() override;
  void ShowRecord() override;
  void OnLostFocus(int box) override;
  void RunSaveRules() override;
  int16_t UseFlag() const override;
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;
};

}  // namespace editors
