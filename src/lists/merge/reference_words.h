#pragma once

// The words a reference column writes in place of a record: the word for no
// record ("None" of a channel's scan or group list and of a priority channel,
// "Off" of a one-touch call target) and a fixed choice ("Current channel" of
// a priority channel). The export writes the word for what names no record,
// so a file's cell that is the word reads as the word, also while a record
// bears the word as its name: the program's own export reads back as it was
// written, and a record called "None" is never taken by a cell that may mean
// none. In the name-and-frequency mode a channel reference whose companion
// cells (frequencies, slot, colour code) are given is a name, whatever it
// reads: the export writes a channel named "None" with its values and the word
// with none. Where the row named a record that bears the word before the
// import, the merge notes that record, so that the closing message names the
// cell and the record it did not take. A name captured from a record (by
// value) is that record's, whatever it reads.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

#include "lists/merge/channel_ref.h"

namespace lists {

struct ImportMerge;

// Whether a reference's name is its column's word `word`: a name a file's
// cell gave (not `captured` from a record) that equals the word, trailing
// blanks cut.
bool IsColumnWord(QByteArrayView name, const QByteArray& word, bool captured);

// Whether a channel reference gives a companion cell: a frequency, a slot or
// a colour code.
bool CompanionsGiven(const ChannelRef& ref);

// Whether channel `index` is in use, bears `word` as its name and is the
// channel the reference's companions designate (each when given).
bool ChannelBearsWord(int32_t index, const QByteArray& word, const ChannelRef& ref);

// After a reference of row `row` (1 up) in column `column` of a kind was
// read as its column's word: notes `record`, the record (0-based in its
// list, the model::RecordPart `targetPart`) that the row named before the
// import and that bears the word as its name; below 0 none.
void NoteWordOverRecord(ImportMerge& run, int kind, int32_t row, int16_t column, int targetPart,
                        int32_t record, bool fixedChoice = false);

// After a kept reference captured from a record named `name` now names no
// record, which its cell shows as its column's word: when the name is the
// word, the cell reads the same before and after, so the record gone is noted
// (its list the model::RecordPart `targetPart`); else, when a record of that
// list bears the word as its name (`wordIsName`), that the cell means no
// record is noted.
void NoteWordRecordGone(ImportMerge& run, int kind, int32_t row, int16_t column,
                        QByteArrayView name, const QByteArray& word, int targetPart,
                        bool wordIsName);

// After a reference that a file's cell named `name` found no record, so that
// the export writes its column's word for none: while a record of its list
// (the model::RecordPart `targetPart`) bears that word as its name
// (`wordIsName`), notes that the cell now names no record, which the word
// alone does not tell. A cell that gives no name (blanks and tabs) names no
// record to begin with.
void NoteWordStored(ImportMerge& run, int kind, int32_t row, int16_t column, QByteArrayView name,
                    int targetPart, bool wordIsName);

}  // namespace lists
