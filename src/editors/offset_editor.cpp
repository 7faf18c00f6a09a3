/*
 * Edits one auto-repeater offset directly in the working data, with no private copy and no use
 * flag. KeyIsEmpty keeps its default, so an emptied box also reaches StoreEntries, where
 * OffsetOfText turns it into 0.
 */
#include "editors/offset_editor.h"

#include <cmath>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "model/value_format.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace editors {

double OffsetOfText(const QString& text) {
  const std::optional<double> number = platform::ParseNumber(model::RTrimAtNull(text));
  if (!number) return 0;
  // The sign is dropped before the range tests: -5 is stored as 5, and -95 becomes 90 with the
  // message.
  const double x = std::fabs(*number);
  if (x < 0.00001) return 0;
  // Values below 0.00001 have already returned silently, so 0.0005 gets the message while 0.000001
  // does not.
  if (x < 0.001) {
    platform::MsgBox(model::LangText(99023));
    return 0;
  }
  if (x > 90) {
    platform::MsgBox(model::LangText(99024));
    return 90.0;
  }
  return x;
}

AutoRepOffsetEditor::AutoRepOffsetEditor() : RecordEditor(model::kListAutoRepeaterOffsets, 21800) {
  AddBox({.maxLength = 8, .keys = KeyClass::Frequency});
}

void AutoRepOffsetEditor::ShowRecord() {
  Text(kOffset) =
      model::FormatFre5(model::Working().AutoRepFreqs[static_cast<size_t>(RecordIndex())]);
}

void AutoRepOffsetEditor::StoreEntries() {
  model::Working().AutoRepFreqs[static_cast<size_t>(RecordIndex())] = OffsetOfText(Text(kOffset));
}

void AutoRepOffsetEditor::FixReferences(int16_t) { model::UpdateAutoRepRefs(); }

}  // namespace editors
