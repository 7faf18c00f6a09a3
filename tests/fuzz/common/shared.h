#pragma once

// What the harness files share, under one name (fuzz::shared): the folder for
// files, the recorded messages, new data of either edition (env/), the checks
// on data that opened (differences.h, round_trip.h) and a known seed's data.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

#include "fuzz/data/known_inputs.h"
#include "fuzz/files/file_acceptance.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz::shared {

// A file of the harnesses' own temporary folder.
QString Path(const char* name);
platform::RecordingNotifier& Notifier();
// The recorded messages in one line.
std::string Texts();
bool WriteAll(const QString& path, const QByteArray& bytes);
QByteArray ReadAll(const QString& path);

// Both data sets, the globals and the data file's state as edition A's new
// data leave them, and no message recorded.
void StartFromNewData();
// The next StartFromNewData copies new data back into both sets.
void MarkSetsChanged();
const model::DataSet& NewData();
const model::ModelGlobals& NewGlobals();

// Where the change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b);
// The working data build a write image with everything chosen (the data are
// put back after the build); empty when they do.
std::string BuildsAWriteImage();
// The working data save in the edition's format (Brenlow's when `brenlow`),
// open again quietly in a program holding `newData` (the edition's new data)
// with every field the file holds as saved, save the same bytes again, and
// come back field by field from the legacy export; empty when all of it held.
std::string SavesAndReopens(const model::DataSet& newData, bool brenlow);
// What a refused input leaves: both sets as `newData`, the file name and the
// unsaved flag as given, and one message; empty when all of it holds.
std::string RefusalChangedNothing(const model::DataSet& newData, const QString& name, bool unsaved);
// Whether an open held to the check's verdict on its file (round_trip.h).
std::string VerdictHeld(const acceptance::Verdict& verdict, bool opened);
// The messages shown from the one at `from` on, but the notes readers give on
// their way, which are no failure.
qsizetype OpenMessages(qsizetype from);

// The data a reader gave for a known seed (known_inputs.h) against those the
// seed was written from, field by field where its form holds them (with an
// older version's defaults where it does not); empty when they agree.
std::string KnownSeedDifference(const known::KnownInput& input, const model::DataSet& read);

// Runs `check` under Brenlow's procedures (edition A's back afterwards), with
// Brenlow's new data and globals.
std::string UnderBrenlow(
    const std::function<std::string(const model::DataSet&, const model::ModelGlobals&)>& check);

}  // namespace fuzz::shared
