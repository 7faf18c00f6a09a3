#pragma once

// The rules of the auto-repeater offset editor (list kind 18): one offset in
// MHz, 0 meaning none. An entry is never refused: a value out of range is
// replaced, with a message where the user must know.

#include <QString>

#include "editors/record_editor.h"

namespace editors {

// The offset a text stores: its absolute value; below 0.00001 MHz 0; below
// 0.001 MHz 0 after message 99023; above 90 MHz 90 after message 99024; a
// text that is no number (the empty text among them) 0.
double OffsetOfText(const QString& text);

class AutoRepOffsetEditor : public RecordEditor {
 public:
  static constexpr int kOffset = 0;  // Text1(0)

  AutoRepOffsetEditor();

 protected:
  void ShowRecord() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;
};

}  // namespace editors
