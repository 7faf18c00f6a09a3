#pragma once

// The list-import checks of a whole run: the imported data exported and
// imported again (duplicates renamed or kept), lists without
// members, the duplicate question and the stop line, the header taken.

#include <QByteArray>
#include <optional>
#include <tuple>
#include <vector>

#include "fuzz/env/environment.h"
#include "fuzz/lists/dmr_id_long_lines.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/settings_check.h"
#include "fuzz/lists/stored_list.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "platform/notifier.h"

namespace fuzz::listcheck {

// Imported data exported as a list set (every list whose records the import
// changed, by the check's own reading, and the file naming them), that set
// imported over new data and exported again, give the same files: what the
// lists carry survives their files. This compares the program with itself
// (its export read back by its import), beside the checks that judge the
// stored records by the check's own reading: it still catches what only a
// round trip shows, a value the export writes in a form the import reads
// otherwise, a reference that finds another record when read back, renaming
// that changes more than the names. (A field no list file
// holds, such as the code of a tone that is off, takes the import's value.)
// The import keeps duplicate names: a set may repeat a name (a list file
// without a name column stores empty names unasked) and renaming changes
// them. With the input's answers, a run that renames differs only in the
// renamed names; one that keeps them gives the same data. `answersRead` says
// whether the input's answers went into the check: not when the set's import
// asked nothing, or when they are the answers that keep the duplicates.
// `pages`: where the imported data differ from new data (DifferingPages).
std::string ExportsAndImportsAgain(const model::DataSet& imported, const model::DataSet& newData,
                                   const std::optional<std::vector<ByteRange>>& pages,
                                   const model::ModelGlobals& globals, uint8_t answers,
                                   bool& answersRead, const StoredLists* before);

// The times of every scan list in use are those the scan-list editor offers,
// in tenths of a second: look-back A and B 0.5 to 5.0 s, dropout delay and
// dwell time 0.1 to 5.0 s.
std::string ScanTimesOffered(const model::DataSet& d);

// An import frees every zone, scan list and receive group list that it
// leaves without a member, whether the run imported its file or not.
std::string NoListWithoutMembers(const model::DataSet& d);

// Imported data as the checks of the data alone see them: their bytes (but
// the recordings' audio, which a list never holds and whose bytes are
// pointers), the new data they came over, the name mode, the optional
// columns and the answers to a run's questions. Whether the data go through
// a list set again depends on nothing else, whether they build a write image,
// save and come back from their file on the bytes and the new data alone
// (the edition's); so data that passed those checks once pass them again:
// many inputs import the same data.
// Data whose audio is new data's are told by the pages where they differ
// from new data (`byPages`): the same pages of the same bytes are the same
// data. Others by all of their bytes.
struct DataChecked {
  size_t bytes = 0;
  bool byPages = false;
  const model::DataSet* newData = nullptr;
  model::ListOptions options;
  uint8_t answers = 0;
  bool anyAnswers = false;
  bool operator<(const DataChecked& o) const {
    return std::tie(bytes, byPages, newData, options.SameName, options.ExtendedColumnFlags, answers,
                    anyAnswers) < std::tie(o.bytes, o.byPages, o.newData, o.options.SameName,
                                           o.options.ExtendedColumnFlags, o.answers, o.anyAnswers);
  }
  // The same data whatever the name mode, the columns and the answers.
  DataChecked Alone() const { return {bytes, byPages, newData, {}, 0}; }
  // The same data, name mode and columns, whatever the answers.
  DataChecked AnyAnswers() const { return {bytes, byPages, newData, options, 0, true}; }
};

// `pages`: where the data differ from new data (DifferingPages).
DataChecked DataCheckedOf(const model::DataSet& d, const model::DataSet& newData, uint8_t answers,
                          const std::optional<std::vector<ByteRange>>& pages);

// The duplicate-name question of a run of one CSV file of channels (outside
// the name-and-frequency mode), zones or scan lists, whose name is the cell
// that puts a row in use: by this check's reading of the file, its lines in
// file order, each the next row, the first line whose name, as stored (cut
// to 16 bytes, blanks around it dropped), an earlier line's name repeats is
// the duplicate. The run asks once, exactly when there is one, and its
// question names the name (as the cell gives it or as stored), the file, the
// row that holds it first and the row that repeats it. Left alone: a file
// the run names as not read in full (a quote left open, a cell no column can
// take: the stop lines have rules of their own), a line of 100 cells, more
// lines than the list holds, a row number that addresses another row, a
// name cell beyond ASCII or with a 0 byte, a header twice naming the name.
std::string DuplicateQuestionFollowsTheRule(
    int kind, const QString& path, const QByteArray& bytes,
    const std::vector<platform::RecordingNotifier::Message>& shown);

// Where and why the reading of a CSV file of the kind stopped, as the closing
// box's line for the file says it, against this check's reading of the file:
// a line about a row number that names no row names row 0 and the list's
// rows 1 to its capacity, and a line of the file gives that row number (a
// number that rounds to 0, as RowOfCell reads it: "0.", "0.4", "-0"); one
// about a list that holds no more rows names its capacity, and the file has
// more data lines; one about a line of 100 cells names a row whose line has
// them. And a file a line of which, among those the reader reads, gives the
// row number 0 is not read in full. Left alone: the one-key operations (rows
// by key name) and the DMR ID list (which may have no header).
std::string StopLineFollowsTheRule(int kind, const QString& path, const QByteArray& bytes,
                                   const QStringList& messages);

// Whether the reader takes the header of `bytes` as a file of list kind
// `kind`, by this check's rule (HeaderTakenByRule); nullopt where its reading
// may stop at the header line first: a line of 100 cells, a line longer than
// a line may be, a quote the line leaves open, a DMR ID file read without a
// header.
std::optional<bool> HeaderTaken(int kind, const QByteArray& bytes, bool utf8);

}  // namespace fuzz::listcheck
