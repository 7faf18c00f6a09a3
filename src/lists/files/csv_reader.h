#pragma once

// Reading list files: one file of one kind into that kind's staging list.
// Three reading modes: CSV lines, downloaded contact lists (a path ending in
// ".cgi", records closed by "<br/>") and the fixed-field mode of DMR ID files
// without a header line. The kind's row of the kind table does everything
// kind-specific.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lists/csv/csv_cells.h"

namespace lists {

// One entry of the column map: file column `position` holds column id
// `columnId` of the kind (-1 ignored, 0 the row-number column).
struct CsvColumnEntry {
  int16_t position;
  int16_t columnId;
};

// The reading state of the file being read, rebuilt for every file.
struct CsvReadState {
  std::vector<CsvColumnEntry> columnMap;  // CsvColumnMap
  CsvCellBuffer cells;                    // CsvCellBuffer
  bool headerlessId = false;              // HeaderlessIdFlag
  bool newGroupListLayout = false;        // NewGroupListLayout
  // The file was not read in full: it could not be read, its header was
  // refused, its kind is outside the table, or its reading stopped early.
  bool failed = false;
  // The key names a row-number cell is matched with, encoded once per file.
  std::vector<QByteArray> keyNames;
  // The file was UTF-8 text and was converted to the ANSI code page.
  bool readAsUtf8 = false;
  // The kind and path of the file, its header cells by file column (none for
  // a file without a header line), and the cell being stored: its row, its
  // file column and its column id.
  int kind = -1;
  QString path;
  std::vector<QByteArray> headerCells;
  int32_t currentRow = 0;
  int16_t currentPosition = -1;
  int16_t currentColumn = -1;
  // The line of the data row being read (CSV lines only), for the kept lines.
  QByteArrayView currentLine;
  // The fields of the fixed-field row being stored (a CSV row's cells are
  // `cells`): empty otherwise.
  std::span<const QByteArrayView> rowFields;
  // The row and cell that a read failure of the file stopped at, as the
  // failure's message names them; empty for a failure of the file itself.
  QString failedCell;
};

// What became of one data row.
enum class RowResult {
  Ok,          // stored, or nothing to store
  Refused,     // refused by the duplicate check: the import run ends
  ReadFailed,  // a cell could not be stored: a read failure of the file
};

// The duplicate check of one cell of a data row and the reaction to what it
// finds (a question, a unique variant of a name). Called for every cell of a
// row, in file order, before any cell of the row is stored.
enum class CellCheck { Keep, Replace, Refuse };
using ImportCellCheck = CellCheck (*)(int kind, int32_t row, int16_t columnId, QByteArrayView cell,
                                      QByteArray& replacement);

struct CsvImportHooks {
  // Unset: no cell is a duplicate.
  ImportCellCheck CheckCell = nullptr;
  // Called once a row's cells were stored (also when a cell failed), so that
  // what the checks know of the staging list follows it. Unset: nothing.
  void (*RowStored)(int kind, int32_t row) = nullptr;
};
CsvImportHooks& ImportHooks();

// The state of one import run: which kinds were imported, and the reading
// state of its current file.
struct CsvImportRun {
  std::vector<uint8_t> importedKindFlags;  // ImportedKindFlags
  // The file whose header made each imported kind imported.
  std::vector<QString> importedFiles;
  CsvReadState file;

  void ClearImportedKindFlags();
  bool KindImported(int kind) const;
  void SetKindImported(int kind, bool imported, const QString& file = {});
  // The file a kind was imported from; empty for a kind not imported.
  QString ImportedFile(int kind) const;
};
CsvImportRun& ImportRun();

// Lines of a CSV file: a line ends at CR LF, CR or a lone LF. With
// `quotedBreaks`, a CR or LF inside a cell that began with a quote belongs to
// the cell (its quote count odd, counted as SplitCsvLine counts it), so a
// text of several lines reads back whole.
class CsvLineReader {
 public:
  CsvLineReader(QByteArrayView data, bool quotedBreaks);
  bool AtEnd() const { return pos_ >= data_.size(); }
  qsizetype Position() const { return pos_; }
  // Whether the last line ran to the end of the file inside a quoted cell
  // that had taken a line break: a quote that was never closed.
  bool Runaway() const { return runaway_; }
  QByteArrayView Next();
  // Whether anything but line ends is left.
  bool DataLeft() const;

 private:
  // Where the first CR or LF from `from` is, or the file's end. Each is
  // searched for again only once the reading has passed it.
  qsizetype NextBreak(qsizetype from);
  qsizetype Find(char c, qsizetype from) const;
  // Where the line from `start` ends (its first line end outside a quoted
  // cell), or the file's end.
  qsizetype QuotedLineEnd(qsizetype start);

  QByteArrayView data_;
  bool quotedBreaks_;
  qsizetype pos_ = 0;
  qsizetype nextLf_ = -1;
  qsizetype nextCr_ = -1;
  bool runaway_ = false;
};

// The steps of reading, on the run's current file.
void InitColumnMap(int kind);
void SplitCsvLine(QByteArrayView line, int kind);
bool BuildColumnMap(int kind);
bool ImportCsvHeader(int kind, QByteArrayView line);
void SetFixedDmrIdColumns();
// The row a row-number cell addresses, -1 for none.
int32_t ImportRowNumber(int kind, QByteArrayView cell);
RowResult ImportRowCells(int kind, int32_t runningRow);
RowResult ImportCsvLine(int kind, int32_t runningRow, QByteArrayView line);
RowResult ImportFixedFieldRow(int kind, int32_t row, const std::array<QByteArrayView, 7>& fields);

// The rows of the files a run read, kept so that its end can compare every
// cell as the file gave it with what the export of its row writes. Of each
// kind, the last file whose header was accepted, in the order the files were
// read. A CSV row is kept as its line, a view into the file's bytes; a row
// that no CSV line gave (a downloaded contact list, the fixed-field mode) as a
// line made of its cells the way the writer writes them. Forgotten when the
// run ends.
struct GivenLine {
  int32_t row = 0;
  uint32_t start = 0;
  uint32_t size = 0;
  // The file column of the cell that the reading found leaves the row out
  // (a key that is empty or gives no value, a cell that cannot be read); -1
  // for none.
  int16_t leftOutAt = -1;
  bool made = false;  // in `made` rather than in the file's bytes
};
struct GivenFile {
  int kind = -1;
  QString path;
  QByteArray bytes;
  QByteArray made;
  std::vector<GivenLine> lines;  // in file order
  std::vector<CsvColumnEntry> columnMap;
  std::vector<QByteArray> headerCells;
  bool newerLayout = false;

  QByteArrayView Line(const GivenLine& line) const {
    return QByteArrayView(line.made ? made : bytes).sliced(line.start, line.size);
  }
};
const std::vector<GivenFile>& GivenFiles();
void ForgetGivenLines();
// The reading found the cell at file column `position` of the row being
// stored leaves the row out.
void NoteLeftOutAt(int16_t position);
// Splits a kept line into cells as the reading split it, without a message
// (the reading showed any). False when the line holds more than 100 cells:
// `cells` then holds the first 100.
bool SplitGivenLine(QByteArrayView line, CsvCellBuffer& cells);

// Whether a header line is of the newer RX group list layout: it contains
// language text 11515. An empty text marks no line.
bool IsNewGroupListHeader(QByteArrayView line);

// Reads one file of a kind into its staging list. False only when a row was
// refused by the duplicate check (the run must stop); every other failure is
// shown and the run goes on with its next file.
bool ImportListFile(int kind, const QString& path);

}  // namespace lists
