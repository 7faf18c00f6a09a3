#pragma once

// The rules of the encryption key editor (list kind 16): the normal key and
// the value the enhanced key is derived from, each four hex digits. Nothing
// is refused or deleted, and no fixer runs.

#include <QString>
#include <cstdint>

#include "editors/record_editor.h"
#include "model/list_records.h"

namespace editors {

// The key value rule: the text read as a hex number, clamped to 1 to 65535
// (0 becomes 1) and shown as four hex digits; a text that is no hex number,
// the empty text among them, gives 0 shown as "0000".
struct KeyValue {
  int32_t value = 0;
  QString text;
};
KeyValue Check_Encrypt(const QString& text);

class EncryptionKeyEditor : public RecordEditor {
 public:
  // Text1(0), the normal key; Text1(1), the enhanced key. The enhanced key
  // box shows the key's 30-digit text and, while it has the focus, takes a
  // new value of up to four digits instead.
  static constexpr int kNormalKey = 0;
  static constexpr int kEnhancedKey = 1;

  EncryptionKeyEditor();

  // The private copy of the record, which the boxes write when they lose the
  // focus. A save runs the leave rule of the box that has the focus only: run
  // again on a box already left, the rule would read an emptied key's "0000"
  // back as 1.
  const model::EMGCodeData& Record() const { return record_; }

 protected:
  void ShowRecord() override;
  void OnGotFocus(int box) override;
  void OnLostFocus(int box) override;
  void StoreEntries() override;

 private:
  model::EMGCodeData record_{};
};

}  // namespace editors
