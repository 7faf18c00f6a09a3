#pragma once

// The process every harness and check runs in: the folder for files, the
// recorder of message boxes, and the data and globals of new data, which each
// input starts from. SetUpOnce makes them; every function here calls it.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz {

// Puts the process into the state the harnesses need (program folders, a
// recording notifier, the start-up globals, new data); the first call does it.
void SetUpOnce();

platform::RecordingNotifier& Notifier();
// A file of that name in the harnesses' folder.
QString Path(const char* name);
// The recorded messages on one line.
std::string Texts();
bool WriteAll(const QString& path, const QByteArray& bytes);
QByteArray ReadAll(const QString& path);

// Edition A's new data and globals, made by the set-up.
const model::DataSet& NewData();
const model::ModelGlobals& NewGlobals();

// Whether the last input may have changed the data sets; each start copies
// the new data back only then, or when the sets hold other new data.
bool& SetsChanged();
// The new data both sets hold while SetsChanged() is false.
const model::DataSet*& HeldNewData();
// Both data sets, the globals and the data file's state as the given new data
// leave them; the notifier cleared.
void StartFrom(const model::DataSet& newData, const model::ModelGlobals& globals);
// The same with edition A's new data.
void StartFromNewData();

// Whether the memory image holds more than the ranges the last radio-read
// input wrote: then the next radio-read input starts from a cleared image.
bool& ImageDirty();

// A stretch of bytes of a data set, from its start.
struct ByteRange {
  size_t at;
  size_t size;
};
// Where two sets' bytes differ, in pages of 4 KB (neighbours joined), outside
// the recordings' audio, which holds shared arrays and is no plain bytes;
// nothing when the audio differs too, as then no set may be patched from the
// other by bytes.
std::optional<std::vector<ByteRange>> DifferingPages(const model::DataSet& from,
                                                     const model::DataSet& to);
// Copies the bytes of `ranges` from one set into the other.
void CopyRanges(model::DataSet& to, const model::DataSet& from, std::span<const ByteRange> ranges);

}  // namespace fuzz
