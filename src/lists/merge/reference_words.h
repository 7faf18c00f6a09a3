#pragma once

// The words a reference column writes in place of a record: the word for no
// record ("None" of a channel's scan or group list and of a priority channel,
// "Off" of a one-touch call target) and a fixed choice ("Current channel" of
// a priority channel). The export writes the word for what names no record,
// so a file's cell that is the word reads as the word, also while a record
// bears the word as its name: the program's own export reads back as it was
// written, and a record called "None" is never taken by a cell that may mean
// none. The merge then notes that record, so that the closing message names
// the cell and the record it did not take. A name captured from a record (by
// value) is that record's, whatever it reads.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace lists {

struct ImportMerge;

// Whether a reference's name is its column's word `word`: a name a file's
// cell gave (not `captured` from a record) that equals the word, trailing
// blanks cut.
bool IsColumnWord(QByteArrayView name, const QByteArray& word, bool captured);

// After a reference of row `row` (1 up) in column `column` of a kind was
// read as its column's word: notes the record that bears the word as its
// name, `record` (0-based in its list, the model::RecordPart `targetPart`;
// below 0 none).
void NoteWordOverRecord(ImportMerge& run, int kind, int32_t row, int16_t column, int targetPart,
                        int32_t record, bool fixedChoice = false);

// After a kept reference captured from a record named `name` now names no
// record: when the name is its column's word, the cell reads the same before
// and after, so the record gone is noted (its list the model::RecordPart
// `targetPart`).
void NoteWordRecordGone(ImportMerge& run, int kind, int32_t row, int16_t column,
                        QByteArrayView name, const QByteArray& word, int targetPart);

}  // namespace lists
