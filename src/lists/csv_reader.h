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

#include "lists/csv_cells.h"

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

// The lines of the files a run read, kept so that its end can name a cell as
// the file gave it: for each kind, the last file of it that was read.
// Lines of CSV files only (a downloaded contact list and the fixed-field mode
// keep none). Forgotten when the run ends.
void ForgetGivenLines();
// The cell a kept line of the kind's row gave for the column id, as it stood
// between its quotes; nullopt when no line or no such column was kept. Only
// once the run's reading is over: the line is split in the reading state.
// `position` receives the file column.
std::optional<QByteArray> GivenCell(int kind, int32_t row, int16_t columnId,
                                    int16_t* position = nullptr);
// The file column of the kind's kept file that holds the column id, -1 for
// none; whether a line of the row was kept.
int16_t GivenPosition(int kind, int16_t columnId);
bool GivenRow(int kind, int32_t row);
// The header cell of the kind's kept file that named the column id; "" for none.
QString GivenColumnCaption(int kind, int16_t columnId);

// Whether a header line is of the newer RX group list layout: it contains
// language text 11515. An empty text marks no line.
bool IsNewGroupListHeader(QByteArrayView line);

// Reads one file of a kind into its staging list. False only when a row was
// refused by the duplicate check (the run must stop); every other failure is
// shown and the run goes on with its next file.
bool ImportListFile(int kind, const QString& path);

}  // namespace lists
