/*
 * Edits an encryption key record whose two boxes write a private copy when they lose the focus;
 * storing then writes that copy back whole. Both boxes read typed text through Check_Encrypt, so a
 * value entered here is 0 or lies between 1 and 65535.
 */
#include "editors/key_editor.h"

#include <algorithm>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/key_text.h"

namespace editors {

namespace {

constexpr int kKeyDigits = 4;
constexpr int kEnhancedTextLength = 30;

}  // namespace

KeyValue Check_Encrypt(const QString& text) {
  const QString digits = text.trimmed();
  bool ok = !digits.isEmpty();
  int64_t value = 0;
  for (const QChar c : digits) {
    const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
    if (digit < 0) {
      ok = false;
      break;
    }
    // The cap keeps a long text from overflowing, yet stays above the limit: "12345" stops at
    // 0x10000 and is then clamped to 65535, shown as "FFFF".
    value = std::min<int64_t>(value * 16 + digit, 0x10000);
  }
  KeyValue key;
  if (ok) key.value = static_cast<int32_t>(std::clamp<int64_t>(value, 1, 65535));
  key.text = model::HexPadLong(key.value, kKeyDigits);
  return key;
}

EncryptionKeyEditor::EncryptionKeyEditor() : RecordEditor(model::kListEncryptionKeys, 21600) {
  AddBox({.maxLength = kKeyDigits, .keys = KeyClass::Hex});
  AddBox({.maxLength = kEnhancedTextLength, .keys = KeyClass::Hex});
}

void EncryptionKeyEditor::ShowRecord() {
  record_ = model::Working().EncryptionKeys[static_cast<size_t>(RecordIndex())];
  Text(kNormalKey) = model::HexPadLong(record_.Code_N, kKeyDigits);
  // A focus change may have left the limit at four digits, so it is widened before the long text
  // goes in.
  BoxAt(kEnhancedKey).maxLength = kEnhancedTextLength;
  Text(kEnhancedKey) = model::EnhancedKeyText(record_.Code_E);
}

void EncryptionKeyEditor::OnGotFocus(int box) {
  if (box != kEnhancedKey) return;
  // The 30-digit text cannot be edited: a new value is typed instead.
  Text(kEnhancedKey).clear();
  BoxAt(kEnhancedKey).maxLength = kKeyDigits;
}

void EncryptionKeyEditor::OnLostFocus(int box) {
  if (box == kNormalKey) {
    const KeyValue key = Check_Encrypt(Text(kNormalKey));
    Text(kNormalKey) = key.text;
    record_.Code_N = key.value;
    return;
  }
  const qsizetype typed = Text(kEnhancedKey).size();
  // An empty box leaves the stored value alone, so entering and leaving the box without typing
  // changes nothing. The full key text, being longer than four digits, is not read as a value
  // either.
  if (typed >= 1 && typed <= kKeyDigits) record_.Code_E = Check_Encrypt(Text(kEnhancedKey)).value;
  BoxAt(kEnhancedKey).maxLength = kEnhancedTextLength;
  Text(kEnhancedKey) = model::EnhancedKeyText(record_.Code_E);
}

void EncryptionKeyEditor::StoreEntries() {
  model::Working().EncryptionKeys[static_cast<size_t>(RecordIndex())] = record_;
}

}  // namespace editors
