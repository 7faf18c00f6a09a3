#pragma once

// The rules of the address book editor (list kind 4): a DTMF number of up to
// 14 digits, leading zeros included, and a name. No other record refers to
// an entry, so no fixer runs.

#include "editors/record_editor.h"

namespace editors {

class AddressBookEditor : public RecordEditor {
 public:
  static constexpr int kNumber = 0;
  static constexpr int kName = 1;

  AddressBookEditor();

 protected:
  void ShowRecord() override;
  void OnLostFocus(int box) override;
  void RunSaveRules() override;
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
};

}  // namespace editors
