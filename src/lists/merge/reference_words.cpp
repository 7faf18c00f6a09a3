/*
 * Decides when a reference's text is its column's word rather than a record's name, and notes what
 * the word alone would hide. The tests only read; the Note functions write to run.notes. Names are
 * cleaned before comparison, while the word is taken as it stands.
 */
#include "lists/merge/reference_words.h"

#include <string_view>

#include "lists/csv/csv_cells.h"
#include "lists/merge/channel_finders.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/name_key.h"

namespace lists {

bool IsColumnWord(QByteArrayView name, const QByteArray& word, bool captured) {
  // Without the test for an empty word, a blank cell would equal it once cleaned and count as the
  // word.
  if (captured || word.isEmpty()) return false;
  return model::CleanedField(name.constData(), static_cast<size_t>(name.size())) ==
         std::string_view(word.constData(), static_cast<size_t>(word.size()));
}

bool CompanionsGiven(const ChannelRef& ref) {
  return ref.RX >= 0 || ref.TX >= 0 || ref.Slot >= 0 || ref.CC >= 0;
}

bool ChannelBearsWord(int32_t index, const QByteArray& word, const ChannelRef& ref) {
  const model::CHData* channel = RecordInUse(model::Working().Channels, index);
  if (!channel) return false;
  // With slot and colour code matching off, both are passed as -1, the value for not given, so
  // neither is compared.
  const bool slotAndCc = MergeParams().matchSlotAndColourCode;
  const int16_t slot = slotAndCc ? ref.Slot : int16_t{-1};
  const int16_t cc = slotAndCc ? ref.CC : int16_t{-1};
  // Exact, then after the band rule, as the finders compare a channel.
  return ChannelMatches(*channel, word, ref.RX, ref.TX, slot, cc) ||
         ((ref.RX > 0 || ref.TX > 0) &&
          ChannelMatches(*channel, word, ref.RX, ref.TX, slot, cc, true));
}

void NoteWordOverRecord(ImportMerge& run, int kind, int32_t row, int16_t column, int targetPart,
                        int32_t record, bool fixedChoice) {
  if (record < 0) return;
  // Records count from 0 but noted rows from 1, so record 4 is noted as row 5.
  run.notes.NoteUntoldRecord(kind, row, column,
                             {.targetPart = targetPart,
                              .targetRow = record + 1,
                              .word = true,
                              .fixedChoice = fixedChoice});
}

void NoteWordRecordGone(ImportMerge& run, int kind, int32_t row, int16_t column,
                        QByteArrayView name, const QByteArray& word, int targetPart,
                        bool wordIsName) {
  // The two notes exclude each other: a lost record named like the word is noted as gone even when
  // wordIsName is also true.
  if (IsColumnWord(name, word, false))
    run.notes.NoteUntoldRecord(kind, row, column, {.targetPart = targetPart, .gone = true});
  else if (wordIsName)
    run.notes.NoteNoneShown(kind, row, column, targetPart, false);
}

void NoteWordStored(ImportMerge& run, int kind, int32_t row, int16_t column, QByteArrayView name,
                    int targetPart, bool wordIsName) {
  if (wordIsName && !BlankCell(name)) run.notes.NoteNoneShown(kind, row, column, targetPart, false);
}

}  // namespace lists
