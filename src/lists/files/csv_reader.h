#pragma once

// Reading list files: one file of one kind into that kind's staging list.
// Two reading modes: CSV lines and downloaded contact lists (a path ending in
// ".cgi", records closed by "<br/>"); a DMR ID file may have no header line,
// its first line or record then being its first row. A file of which no row
// was read changes nothing. The kind's row of the kind table does everything
// kind-specific. What the reading of a run's files gives and finds is kept in
// one ListReading, the reading's part of the import run; what it must tell
// the user at once it hands over as facts (FileNotice), which the import
// words and shows.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/files/given_files.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/staging_store.h"

namespace lists {

// Where and why the reading of a file stopped before the file's end. The
// place is the row the line's row-number cell gives (a number, or a key's
// name for rows numbered by key), else the line of the file, else the row as
// the reading counted it (a downloaded record without a row number).
struct ReadStop {
  enum Reason : uint8_t {
    None,
    OpenQuote,       // a quote opened and never closed: the rest reads as one cell
    LongLine,        // a line longer than kMaxLineChars
    FullLine,        // a line or record of 100 cells or more
    RowOutOfRange,   // a row number that names no row of the list
    TooManyRows,     // more rows than the list holds
    CellUnreadable,  // a cell its column cannot read: `column` and `cell` name it
  };
  Reason reason = None;
  std::optional<int64_t> row;   // the row number, as its cell gives it
  QString key;                  // the key's name, for rows numbered by key
  int32_t line = 0;             // the line of the file, 1-based; 0 for none
  int32_t rows = 0;             // how many rows the list holds
  QString column;               // CellUnreadable: the column's caption ("" none),
  int16_t columnPosition = -1;  // its position in the file (0 up),
  QByteArray cell;              // and the cell as given
};

// The longest line a list file may hold (in characters); the DMR ID list
// reads a line of any length as the cells it holds.
inline constexpr qsizetype kMaxLineChars = 32767;

// The reading state of the file being read, rebuilt for every file.
struct CsvReadState {
  std::vector<CsvColumnEntry> columnMap;  // CsvColumnMap
  CsvCellBuffer cells;                    // CsvCellBuffer
  bool headerlessId = false;              // HeaderlessIdFlag
  // The line split last held more than 100 cells; those after the 100th
  // were dropped.
  bool cellsDropped = false;
  bool newGroupListLayout = false;  // NewGroupListLayout
  // The file was not read in full: it could not be read, its header was
  // refused, its kind is outside the table, or its reading stopped early.
  bool failed = false;
  // The key names a row-number cell is matched with, encoded once per file.
  std::vector<QByteArray> keyNames;
  // The file was UTF-8 text and was converted to the ANSI code page.
  bool readAsUtf8 = false;
  // The file's header was accepted (or it is a DMR ID file without one), and
  // it was not undone: a row was read, or the file was read to its end.
  bool accepted = false;
  // The kind and path of the file, its header cells by file column (every
  // cell of the header line, those beyond the column map too; none for a file
  // without a header line), and the cell being stored: its row, its file
  // column and its column id.
  int kind = -1;
  QString path;
  std::vector<QByteArray> headerCells;
  int32_t currentRow = 0;
  int16_t currentPosition = -1;
  int16_t currentColumn = -1;
  // The line of the data row being read (CSV lines only), for the given lines.
  QByteArrayView currentLine;
  // Where and why the file's reading stopped early.
  ReadStop stop;
};

// What became of one data row.
enum class RowResult {
  Ok,          // stored, or nothing to store
  Refused,     // refused by the duplicate check: the import run ends
  ReadFailed,  // a cell could not be stored: a read failure of the file
};

// The duplicate checks of a run, which the reading asks about every cell of a
// data row (in file order, before any cell of the row is stored) and tells
// of every row stored. Kinds of the DMR ID list are not checked.
enum class CellCheck { Keep, Replace, Refuse };
class ImportChecks {
 public:
  virtual ~ImportChecks() = default;
  // The check of one cell and the reaction to what it finds (a question, a
  // unique variant of a name into `replacement`). `file` holds the row's cells.
  virtual CellCheck CheckCell(const CsvReadState& file, int kind, int32_t row, int16_t columnId,
                              QByteArrayView cell, QByteArray& replacement) = 0;
  // A row's cells were stored (also when a cell failed), so that what the
  // checks know of the staging list follows it.
  virtual void RowStored(int kind, int32_t row) = 0;
};

// What the reading of a file has to tell the user at once, as facts.
struct FileNotice {
  enum Kind : uint8_t {
    // A line of more than 100 cells: its cells after the 100th are dropped,
    // and the rows after it are not read (`rowsLeft`).
    LongLine,
    // The file's kind is outside the table.
    KindOutsideTable,
    // The header names no column of the kind, or not the column that puts a
    // row in use: the list stays as it was.
    Refused,
    // The file could not be read, or its reading stopped at a cell that
    // could not be read: the rows before it stay.
    ReadFailed,
    // Rows were left unread (a line of 100 cells, rows beyond the capacity).
    NotReadToEnd,
  };
  Kind kind = ReadFailed;
  int listKind = -1;
  QString path;
  // LongLine: the line, and whether rows follow it that were not read.
  QByteArray line;
  bool rowsLeft = false;
  // LongLine: the line was longer than kMaxLineChars bytes (a DMR ID line,
  // which may be a whole file), and `line` holds its beginning alone.
  bool lineCut = false;
  // Refused: the first header cell that names no column (empty for none), and
  // the caption of the key column when the header lacks it (empty otherwise).
  QByteArray unnamedHeaderCell;
  QString missingKeyColumn;
  // Refused, a header that names no column: when no cell of it names an
  // unknown column, its first empty cell among the `headerCellsRead` cells
  // the list reads (its position, -1 for none); and the first cell beyond
  // those that names a column of the list (its text and position, -1 for
  // none), which an empty cell before it pushed out of reach.
  int16_t emptyHeaderCell = -1;
  int16_t headerCellsRead = 0;
  QByteArray unreadHeaderCell;
  int16_t unreadPosition = -1;
  // ReadFailed: whether the file exists.
  bool missing = false;
  // LongLine, ReadFailed, NotReadToEnd and a downloaded record of too many
  // cells (Refused): where and why the reading stopped.
  ReadStop stop;
};
class FileNotices {
 public:
  virtual ~FileNotices() = default;
  virtual void Tell(const FileNotice& notice) = 0;
};

// One file the run read, as its end names it.
struct FileRead {
  QString path;
  int kind = -1;
  bool failed = false;    // not read in full
  bool missing = false;   // failed because it does not exist
  bool utf8 = false;      // read as UTF-8 text and converted
  ReadStop stop;          // where and why its reading stopped early
  bool accepted = false;  // its header was accepted: it replaced what its kind held
};

// The reading's part of an import run: the table it reads by, the state of
// the file being read (or of the last one read), which kinds a file was
// accepted for, the given files' lines and what became of every file. One
// run at a time reads into the staging lists.
class ListReading {
 public:
  explicit ListReading(const CsvListKindTable& kinds);

  const CsvListKindTable& Kinds() const { return kinds_; }
  CsvReadState file;
  // The run's duplicate checks and the words of its notices; unset: no cell
  // is a duplicate, and nothing is told.
  ImportChecks* checks = nullptr;
  FileNotices* notices = nullptr;

  // Which kinds a file's header was accepted for, and from which file: a
  // kind counts as imported from its accepted header until the flags are
  // cleared.
  void ClearImportedKindFlags();
  bool KindImported(int kind) const;
  void SetKindImported(int kind, const QString& file = {});
  // The file a kind was imported from; empty for a kind not imported.
  QString ImportedFile(int kind) const;
  // A flag per kind of the table.
  const std::vector<uint8_t>& ImportedKinds() const { return importedKindFlags_; }

  // The staging lists. At the start of a run every kind's list is emptied
  // and no kind counts as imported.
  void StartStaging();
  void ClearStagingList(int kind);
  void NoteStagingStore(int kind);

  // A file's header was accepted (or its first line is a DMR ID row without
  // one): the kind counts as imported from it, its staging list is emptied
  // again (unless nothing was stored into it since the run's start) and the
  // file's bytes are kept. Until KeepAcceptedFile (a row of the file was
  // read, or the file ended), UndoAcceptedFile puts all that back: a file of
  // which no row was read changes nothing, as a refused header does, and its
  // kind keeps what it held or what an earlier file of the run gave.
  void AcceptFile(int kind, const QString& path, const QByteArray& bytes);
  void KeepAcceptedFile();
  void UndoAcceptedFile();
  // How many times a staging list was emptied: what is built from the staging
  // lists is stale once it changes.
  uint64_t StagingClears() const { return stagingClears_; }

  // Of each kind, the last file whose header was accepted, in read order.
  const std::vector<GivenFile>& GivenFiles() const { return given_; }
  // Every file read, in read order.
  const std::vector<FileRead>& FilesRead() const { return reads_; }
  // A file read outside the list import's own files (a list-set file).
  void NoteFileRead(FileRead read) { reads_.push_back(std::move(read)); }

  // What the reading tells: the notices, and the given lines (ListFileImport).
  void Tell(const FileNotice& notice) const;
  GivenFile* CurrentGivenFile();
  void KeepLine(int kind, int32_t row, GivenLine line);
  // The reading found the cell at file column `position` of the row being
  // stored leaves the row out.
  void NoteLeftOutAt(int16_t position);
  // The reading of the file stops at the row being stored.
  void NoteStoppedRow();
  // The buffer a file's bytes are read into, kept from file to file.
  QByteArray& Bytes() { return bytes_; }

 private:
  // What accepting the file being read changed, until it is kept or undone:
  // the kind's flag and file before, whether its staging list was untouched,
  // the given file of the same kind and path it replaced (with its place),
  // and the staging lists as they were where the file's header emptied one.
  struct AcceptedFile {
    int kind = -1;
    bool wasImported = false;
    QString wasFile;
    bool wasUntouched = false;
    std::optional<std::pair<size_t, GivenFile>> replaced;
    std::unique_ptr<StagingCheckpoint> staging;
  };
  bool Untouched(int kind) const;
  void KeepFile(int kind, const QString& path, const QByteArray& bytes);

  const CsvListKindTable& kinds_;
  std::unique_ptr<AcceptedFile> accepted_;
  std::vector<uint8_t> importedKindFlags_;
  std::vector<QString> importedFiles_;
  std::vector<uint8_t> untouched_;
  uint64_t stagingClears_ = 0;
  std::vector<GivenFile> given_;
  std::vector<FileRead> reads_;
  QByteArray bytes_;
};

// The steps of reading, on the reading's current file.
void InitColumnMap(ListReading& reading, int kind);
// Fills the cell buffer from one line, whatever its length.
void SplitCsvLine(ListReading& reading, QByteArrayView line, int kind);
bool BuildColumnMap(ListReading& reading, int kind);
bool ImportCsvHeader(ListReading& reading, int kind, QByteArrayView line);
void SetFixedDmrIdColumns(ListReading& reading);
// The row a row-number cell addresses, -1 for none.
int32_t ImportRowNumber(ListReading& reading, int kind, QByteArrayView cell);
RowResult ImportRowCells(ListReading& reading, int kind, int32_t runningRow);
RowResult ImportCsvLine(ListReading& reading, int kind, int32_t runningRow, QByteArrayView line);
// ImportCsvLine after SplitCsvLine: the line's cells are in the buffer.
RowResult ImportSplitLine(ListReading& reading, int kind, int32_t runningRow, QByteArrayView line);

// Whether a header line is of the newer RX group list layout: it contains
// language text 11515. An empty text marks no line.
bool IsNewGroupListHeader(QByteArrayView line);

// Reads one file of a kind into its staging list. False only when a row was
// refused by the duplicate check (the run must stop); every other failure is
// told and the run goes on with its next file.
bool ReadListFile(ListReading& reading, int kind, const QString& path);

}  // namespace lists
