#pragma once

// What the harnesses of fuzz_targets.cpp and fuzz_targets_b.cpp share: the
// folder for files, the recorder of message boxes, the new data each input
// starts from, the comparison of two data sets, the save and the write-image
// check, and Brenlow for the length of a scope.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datafile/file_version.h"
#include "fuzz/file_acceptance.h"
#include "fuzz/image_taken.h"
#include "fuzz/known_inputs.h"
#include "image/read_passes.h"
#include "image/seams.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/seams.h"
#include "platform/notifier.h"

namespace fuzz {

// --- The shared environment (fuzz_targets.cpp) --------------------------------

platform::RecordingNotifier& Notifier();
// A file of that name in the harnesses' folder.
QString Path(const char* name);
// The recorded messages on one line.
std::string Texts();
bool WriteAll(const QString& path, const QByteArray& bytes);
QByteArray ReadAll(const QString& path);

// Whether the last input may have changed the data sets; each start copies
// the new data back only then, or when the sets hold other new data.
bool& SetsChanged();
// Both data sets, the globals and the data file's state as the given new data
// leave them; the notifier cleared.
void StartFrom(const model::DataSet& newData, const model::ModelGlobals& globals);
// The same with edition A's new data.
void StartFromNewData();

// Where two sets' lists differ for the change test; empty when they do not.
std::string ListsDifference(const model::DataSet& a, const model::DataSet& b);
// Where edition A's change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b);
// Where the lists of two sets differ, Brenlow's own-ID lists and channel
// fields included; empty when they agree.
std::string ListsDifferenceB(const model::DataSet& a, const model::DataSet& b);
// Where the settings records differ field by field, by edition A's forms.
std::string SettingsDifference(const model::DataSet& a, const model::DataSet& b);
// Where Brenlow's change test sees two sets differ.
std::string DifferenceB(const model::DataSet& a, const model::DataSet& b);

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

// The radio read of a memory image assembled from the input over the areas
// given (see RadioReadInput).
struct ImageAreaTables {
  std::span<const image::MarkArea> fixed;
  std::span<const image::RecordWalk> walks;
  // The edition's change test (Difference or DifferenceB) and the part of it
  // over the lists (ListsDifference or ListsDifferenceB).
  std::string (*difference)(const model::DataSet&, const model::DataSet&);
  std::string (*listsDifference)(const model::DataSet&, const model::DataSet&);
};
// `newData`: the edition's new data, which the sets hold (Brenlow's when `brenlow`).
std::string RadioReadOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size);
// The areas a radio-read input places its bytes in (see RadioReadInput).
std::vector<ImageArea> ImageAreasOf(const ImageAreaTables& tables);
// A radio-read input that places what the memory image holds now over the
// areas given (see EncodeImageAsRadioRead).
std::string EncodeImageAsRadioRead(const ImageAreaTables& tables, uint8_t choice, uint8_t band);
// The same, with `everyByte` every byte the image holds other than the empty
// radio's (an input's start), whatever a read with that choice takes.
std::string EncodeImage(const ImageAreaTables& tables, uint8_t choice, uint8_t band,
                        bool everyByte);
// A radio-read input of the form before inputs started from the empty radio
// (bytes placed over a cleared image), made into one that places the same
// image over the empty radio.
std::string RebaseRadioReadInput(const ImageAreaTables& tables, const std::string& input);
// Edition A's memory image areas, read passes and change test.
ImageAreaTables EditionAImageAreas();
// Puts the marks of a radio that holds nothing into the image, where a
// cleared image stands for full-size lists (every contact, address-book
// entry and preset message in use): what a radio-read input starts from.
void LayEmptyRadio();
// Brenlow's memory image areas, read passes and change test.
ImageAreaTables BrenlowImageAreas();
// Replies through the link, the data sets holding new data of the current
// edition (see LinkRepliesInput).
std::string RunLinkReplies(const model::DataSet& newData, const uint8_t* data, size_t size);

// --- Brenlow ------------------------------------------------------------------

// Brenlow for the length of a scope: Install() on entry; edition A's
// parameters, seams and tables back on exit, since the corpus replay runs
// every harness in one process.
class BrenlowScope {
 public:
  BrenlowScope();
  ~BrenlowScope();
  BrenlowScope(const BrenlowScope&) = delete;
  BrenlowScope& operator=(const BrenlowScope&) = delete;

 private:
  model::EditionParams edition_;
  model::ModelSeams modelSeams_;
  image::ImageSeams imageSeams_;
  datafile::DataFileSeams fileSeams_;
  lists::CsvListKindTable csvKinds_;
  lists::ImportMergeParams merge_;
};

// Brenlow's new data and globals, made once under Brenlow's procedures.
struct BrenlowNewData {
  BrenlowNewData();
  std::unique_ptr<model::DataSet> data;
  model::ModelGlobals globals;
};
// Made on first use, which must be under Brenlow's procedures.
const BrenlowNewData& BrenlowNew();
// StartFrom Brenlow's new data.
void StartFromBrenlowNewData();
// The whole open road in Brenlow for the file at input (see fuzz_targets.cpp);
// source: what edition A's readers made of it, when they read it; seed: the
// known seed the input is, if any.
std::string OpenInBrenlow(const QString& input, const model::DataSet* source,
                          const known::KnownInput* seed);
// Edition A's readers, called by name as Brenlow's import calls them, on the
// file at input: `source` is what they read, or nullptr when they refuse it.
// For a known seed of edition A (of `target`'s corpus) the data they read are
// those it was written from; empty when all of it held.
std::string ReadEditionAFile(const char* target, const QString& input, const uint8_t* data,
                             size_t size, const model::DataSet*& source);

}  // namespace fuzz
