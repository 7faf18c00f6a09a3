#pragma once

// The checks every harness runs on data that opened or were read: they build
// a write image, save and open again alike; and what a refusal must leave.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

#include "fuzz/files/file_acceptance.h"
#include "model/data_set.h"

namespace fuzz {

// The messages shown from the one at `from` on, but the notes readers give on
// their way, which are no failure (a packed contact stream that ends early,
// an address-book number of length 0 in a sister model's file).
qsizetype OpenMessages(qsizetype from = 0);
// Whether an open held to the check's verdict on its file: a file the check
// refuses is refused, one it takes opens, and a refusal whose words the check
// knows shows them. Empty when it held.
std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened);
// What a refused input leaves (an open, a radio read): the file-image set as
// `newData` and the working set as `working` (by default `newData` too),
// which they held, the file name and the unsaved flag as given, and one
// message. Empty when all of it holds.
std::string RefusalChangedNothing(const model::DataSet& newData, const QString& name, bool unsaved,
                                  const model::DataSet* working = nullptr);

// Whether the messages are those of a save that succeeded.
bool SaveSucceeded(const QStringList& shown);
// Saves the working data as File/Save does; the file's bytes, or what failed.
std::string Save(const QString& path, QByteArray& bytes);
// No value the radio image cannot take, and the write image builds with
// everything chosen; the working data are as they were afterwards, put back
// from `holding` when given (a set equal to them), else from a copy.
std::string BuildsAWriteImage(const model::DataSet* holding = nullptr);
// The working data save in the edition's format (`brenlow`), open again
// quietly over `newData` (the edition's new data) with every field the file
// holds as saved, save the same bytes again, and come back field by field
// from the edition's legacy export too. Empty when all of it held.
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow);

}  // namespace fuzz
