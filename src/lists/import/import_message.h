#pragma once

// Every text the list windows, their boxes and an import or export run show:
// the captions of the import and export windows and of the optional-columns
// window, the boxes the reading and writing of a file call for, the box of a
// settings file not saved, the duplicate checks' questions and report, and the
// end of a run with what it changed. The reading, the writer, the settings
// files, the duplicate checks, the merge and the comparison record facts
// (FileNotice, ReadStop, a failed write, the conflict found, ImportChange,
// ListChange, SettingChange); only this module words them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "lists/files/csv_reader.h"
#include "lists/merge/merge_notes.h"
#include "model/record_parts.h"

namespace lists {

// Where a cell of a list file stands.
struct CellPlace {
  QString file;
  int32_t row = 0;
  QString column;  // the column's caption
};

// A cell or record the run changed.
struct ImportChange {
  enum Kind : uint8_t {
    Changed,       // a cell of a file read was stored otherwise
    LeftOut,       // a row of a file read is not in use: named by one cell
    KeptChanged,   // a record of a list the run kept: its list's name is `place.file`
    HiddenFit,     // a value fitted to the radio that no column shows: `place.column` names it
    NotAColumn,    // a header cell that names no column of the list: not read;
                   // `place.column` its number's text, `given` the cell, `stored` the list
    WordRead,      // a cell read as its column's own word (`fixedChoice`: a choice of
                   // the column, else its word for no record) while `record` bears
                   // the word as its name
    KeptUnused,    // a kept list's reference to `record`, not in use (its cell was
                   // empty); `stored` the cell now
    KeptWordGone,  // a kept list's reference to the record named `given`, its
                   // column's word, which is no longer there; `stored` the cell now
    // A kept record's set of positions (`place.column` the set's caption):
    // the lists it `left` and `joined`; `given` and `stored` its lists before
    // and now, where only their order changed.
    KeptSetChanged,
  };
  CellPlace place;
  QString given;   // as the file gives it; of a kept list, the cell before the run
  QString stored;  // as the export now writes it
  Kind kind = Changed;
  // The row is numbered by key: `place.row` is the key (1 up), which its
  // name names.
  bool rowByKey = false;
  // Why, where the run knows it: a row left out because its list was left
  // without a member (`noMember` says how), or because its key cell (the
  // cell that puts a row in use: a channel's name, a contact's radio ID) is
  // empty, or a cell or row of a file that a later file of its kind
  // replaced, `laterFile`.
  enum Why : uint8_t {
    Unsaid,
    WithoutMember,
    NoKeyValue,
    LaterFile,
  };
  Why why = Unsaid;
  MergeNotes::NoMember noMember = MergeNotes::NoMember::NoneNamed;
  QString laterFile{};
  // The record a line names beside its cell: its list's name and row (1 up).
  QString recordList{};
  int32_t recordRow = 0;
  bool fixedChoice = false;
  // A kept cell: an empty value is shown empty (else as "None"); the value now
  // (`noRecordMeant`) or before (`noRecordBefore`) is the column's word for
  // none, which a record bore as its name then, and names no record. A cell of
  // a file read (`noRecordMeant`): the value stored is the column's word for
  // none while a record bears that name, and names no record.
  bool emptyShown = false;
  bool noRecordMeant = false;
  bool noRecordBefore = false;
  // A kept record's set: the names of the lists it left and joined.
  QStringList left{};
  QStringList joined{};
};

// What became of a list as a whole.
struct ListChange {
  enum Kind : uint8_t {
    MemberLost,         // a member was not found and was left out
    MemberInNoZone,     // a scan list's member names a channel no zone holds
    MemberNotInUse,     // a member named a record not in use: `member` its list, `row` its
                        // row; a run of such members one after another, rows `row` to `lastRow`
    MemberWithoutName,  // a member named a record in use without a name: `member` its
                        // list, `row` its row
    ListFreed,          // none of its members is left: it was deleted
    NoZoneLeft,         // no zone is left at all
  };
  Kind kind = MemberLost;
  QString list;  // the list's kind name ("Zones")
  QString name;  // the list's own name
  QString member;
  int32_t row = 0;
  int32_t lastRow = 0;
};

// A setting that names a record and now names another one, or none: what its
// window showed before and shows now ("" nothing). Where the window shows the
// same text before and after (two channels of one name), the channels'
// frequencies tell them apart.
struct SettingChange {
  int windowTextId = 0;  // the settings window, a text of section OTHER
  model::RecordPart part = model::kPartOptions;
  const char* field = "";  // as the caption tables name it
  QString before;
  QString now;
  QString beforeChannel{};
  QString nowChannel{};
  // What the window showed before, or shows now, is an entry of its own (it
  // names no record) whose text a record of its list bears too.
  bool noRecordBefore = false;
  bool noRecordNow = false;
};

// The changes of one import run, as its closing message names them. The
// changes of lists stand first, then the settings that now name another
// record, and all of them are shown. Of the other changes the
// first kShownLines are kept and the rest are counted: only their count is
// worked out.
class ImportChanges {
 public:
  static constexpr int kShownLines = 50;

  void Clear();
  void AddListChange(ListChange change);
  void AddSettingChange(SettingChange change);
  // Whether another change would still be shown; when not, Add only counts.
  bool Showing() const { return changes_.size() < static_cast<size_t>(kShownLines); }
  void Add(ImportChange change);
  // A change beyond those shown.
  void CountMore(int lines = 1) { more_ += lines; }
  // Every line: those about the lists, those shown and those counted.
  int Count() const {
    return static_cast<int>(lists_.size() + settings_.size() + changes_.size()) + more_;
  }
  std::span<const ImportChange> Shown() const { return changes_; }
  std::span<const ListChange> ListChanges() const { return lists_; }
  std::span<const SettingChange> SettingChanges() const { return settings_; }
  // The lines about the lists and the settings, worded: the key lines.
  QStringList ListLines() const;
  // The part of the run's closing message: a heading, the lines about the
  // lists, one line per change shown and a line counting the rest; empty when
  // nothing changed.
  QString Text() const;

 private:
  std::vector<ListChange> lists_;
  std::vector<SettingChange> settings_;
  std::vector<ImportChange> changes_;
  int more_ = 0;
};

// The caption of a column by its number (position 0 up), for a header cell
// that names no column; that of a column given twice: its caption and number.
QString NumberedColumnCaption(int16_t position);
// A column of a file: its caption (FileColumnCaption), else its number.
QString ColumnCaption(const QString& caption, int16_t position);
QString TwiceGivenColumnCaption(const QString& caption, int16_t position);
// A value fitted that no column shows is named by the caption its field's
// window shows.
QString HiddenFitCaption(model::RecordPart part, const char* field);

// One change as its line shows it: long values are cut.
QString ChangeLine(const ImportChange& change);
QString ListLine(const ListChange& change);
QString SettingLine(const SettingChange& change);

// The duplicate checks' texts: a prompt (1 the duplicate radio ID, 2 the
// duplicate-name question, 3 the rename-or-keep question); the duplicate-name
// question of a run, with a line naming the name, the file, the row that holds
// it first and the row that repeats it; a report line (the conflict, the
// kind's name, the value, the row being read and the earlier record, index +
// 1); the question whether to view the report after the run; the report
// window's caption and title row.
QString ConflictPrompt(int16_t conflictKind);
QString DuplicateNameQuestion(const QString& name, const QString& file, int32_t firstRow,
                              int32_t row);
QString ConflictLine(const CsvListKindTable& kinds, int16_t conflictKind, int kind, int32_t row,
                     int32_t earlierIndex, const QString& value);
QString ConflictReportQuestion();
QString ConflictReportCaption();
QString ConflictReportTitle();

// The box a notice of the reading of a file calls for.
QString FileNoticeText(const FileNotice& notice);
// The line of a box that says where and why a reading stopped, after a line
// end; empty when it did not stop early.
QString StopLine(const ReadStop& stop);
// The lines of the files a run could not read in full, in read order: each
// file that exists, with where and why its reading stopped when it stopped
// part-way.
QStringList FailedFileLines(std::span<const FileRead> files);
// The files whose rows a run imported whole, in read order: each list file
// read in full whose header no later file of its kind replaced.
QStringList ImportedFiles(std::span<const FileRead> files);
void ShowFileNotice(const FileNotice& notice);

// The end of a run: `complete` alone, or `complete` and the notes when the
// run has notes; when files failed, `failedText`, the files and the notes.
void ShowRunEnd(const QString& complete, const QString& failedText, QStringList failedFiles,
                const QString& notes = {});
// The notes of an import run's end: the files that do not exist, the files
// read as UTF-8 text, and what the run changed; each part after a blank line.
QString ImportEndNotes(std::span<const FileRead> files, const ImportChanges& changes);
// The end of an import run that read `files`: "Import Complete!", or the
// message naming the files that exist but could not be read in full, each
// with where and why (a file that does not exist is named by the notes
// alone), and the files imported whole; then the notes.
void ShowImportEnd(std::span<const FileRead> files, const ImportChanges& changes);
// The end of an export run: "Export Complete!", or the message naming the
// files that could not be written.
void ShowExportEnd(const QStringList& failedFiles);
// The fixed messages of one list file: the word, the kind in decimal, "--"
// and the path. A file refused, one that could not be read, one that could
// not be written.
inline constexpr char kImportFromFileError[] = "ImportFromFileError---";
inline constexpr char kImportFromFileErrorr[] = "ImportFromFileErrorr---";
inline constexpr char kExportToFileError[] = "ExportToFileError---";
QString ListFileMessage(const char* word, int kind, const QString& path);
// The box of a list file that could not be written (WriteListFile false).
void ShowListFileNotWritten(int kind, const QString& path);
// The box of a settings file that could not be saved: the setting holds
// until the program ends.
void ShowSettingNotSaved(const QString& path);

// The texts of the import (`import`) and export windows: the window's
// caption, the list-set button's caption and question and its file type, the
// run and Close buttons, a kind's button (its name and access key), the type
// of the radio's downloaded contact lists and the question before a file is
// replaced.
QString ListWindowCaption(bool import);
QString ListSetCaption(bool import);
QString ListSetButtonCaption(bool import);
QString ListSetFileType();
QString ListRunButtonCaption(bool import);
QString ListCloseButtonCaption();
QString KindButtonCaption(const QString& kindName, char accessKey);
QString ContactDownloadsFileType();
QString ReplaceFileQuestion(const QString& path);
// The caption of a run's progress window.
QString ListRunProgressCaption();
// The optional-columns window: its caption, the line above its boxes and a
// box, by the header text its column has.
QString OptionalColumnsCaption();
QString OptionalColumnsLabel();
QString OptionalColumnCaption(int headerTextId);
// The name-mode window's texts, fixed English in every language: its
// caption, its box and its OK button.
QString NameModeCaption();
QString NameModeBoxCaption();
QString NameModeOkCaption();

// A list-set file that cannot be read ("ImportFromFileListError") or
// written ("ExportToFileListError").
void ShowListSetNotRead();
void ShowListSetNotWritten();

}  // namespace lists
