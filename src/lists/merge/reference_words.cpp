#include "lists/merge/reference_words.h"

#include <string_view>

#include "lists/merge/import_merge.h"
#include "model/name_key.h"

namespace lists {

bool IsColumnWord(QByteArrayView name, const QByteArray& word, bool captured) {
  if (captured || word.isEmpty()) return false;
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())) ==
         std::string_view(word.constData(), static_cast<size_t>(word.size()));
}

void NoteWordOverRecord(ImportMerge& run, int kind, int32_t row, int16_t column, int targetPart,
                        int32_t record, bool fixedChoice) {
  if (record < 0) return;
  run.notes.NoteUntoldRecord(kind, row, column,
                             {.targetPart = targetPart,
                              .targetRow = record + 1,
                              .word = true,
                              .fixedChoice = fixedChoice});
}

void NoteWordRecordGone(ImportMerge& run, int kind, int32_t row, int16_t column,
                        QByteArrayView name, const QByteArray& word, int targetPart) {
  if (IsColumnWord(name, word, false))
    run.notes.NoteUntoldRecord(kind, row, column, {.targetPart = targetPart, .gone = true});
}

}  // namespace lists
