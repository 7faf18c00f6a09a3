#pragma once

// The list-import check's own reading of the references that lists the run
// keeps hold (a channel's contact, radio ID, scan list and receive group list,
// a zone's channel A and B, a scan list's priority channels, a one-key
// operation's target), judged from the data before and after a run rather
// than from the export's texts.

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
#include <string>

namespace lists {
struct ImportChange;
}
namespace model {
struct DataSet;
}

namespace fuzz {

// The references of the lists a run of one file of kind `imported` kept,
// from `before` (the data the run started from) to `after`:
// - a reference that named a record in use follows that record's name (and
//   a contact's call type, and in the name-and-frequency mode its radio ID):
//   where a record of that name is in use after the run, the reference names
//   one; never the column's word for no record that the name spells;
// - with `linesWhole` (no line of the end message was cut): a reference that
//   now names no record where it named a record of the word's name, or the
//   other way round, shows the same text and has a line; a line about it says
//   "no record" on each side where it names none while a record bears the
//   word; a line about a record not in use names that record's row; a line
//   that the record named by the word is gone names a reference that named it
//   and now names none.
std::string KeptReferencesFollowTheirRecords(int imported, const model::DataSet& before,
                                             const model::DataSet& after,
                                             std::span<const lists::ImportChange> changes,
                                             bool linesWhole);

// The record in use that the reference of the column headed `caption` names
// in row `row` (1 up) of list kind `kind` of `data`: the language text (OTHER)
// of its list's name, its row (1 up) and its name; and the words the column
// writes for no record and for its fixed choice (none where it writes an
// empty cell). nullopt where the kind has no such column, the row is not in
// use or its reference names no record in use.
struct ReferencedRecord {
  int listText = 0;
  int32_t row = 0;
  QByteArray name;
  QByteArray noneWord;
  QByteArray fixedWord;
};
std::optional<ReferencedRecord> RecordReferenced(int kind, const QString& caption,
                                                 const model::DataSet& data, int32_t row);

// Whether line `is` of an export of data imported from an export whose line
// was `was` differs from it only as the reference rules make it:
// - a reference cell that is its column's word for no record ("None", "Off",
//   "Current channel") reads back as that word, also where it was written
//   for a record of that name in `data`, and the cells that go with the
//   reference (a contact's call type and radio ID, a channel's frequencies)
//   then come back empty;
// - a reference to a record not in use (of the row of that number in
//   `data`, by a column of the file whose caption line is `header`) is
//   written as its column writes none: an empty cell, an empty call type
//   and a radio ID of -1; the import fills it with the first record in use,
//   and the cells that go with it with that record's.
bool ReadBackByTheReferenceRules(const QByteArray& header, const QByteArray& was,
                                 const QByteArray& is, const model::DataSet& data);

}  // namespace fuzz
