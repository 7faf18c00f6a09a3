#include "lists/files/csv_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "lists/runs/csv_kind_table.h"
#include "lists/import/import_notes.h"
#include "lists/kinds/import_staging.h"
#include "lists/csv/item_stream.h"
#include "lists/files/list_messages.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// A DMR ID line longer than this (in characters) is a file without a header
// whose records are read item by item.
constexpr qsizetype kLongDmrIdLine = 10000;
// The longest line any other kind reads.
constexpr qsizetype kMaxLineChars = 32767;
// Key names that number the rows of a kind numbered by key.
constexpr int kKeyNames = 18;
constexpr QByteArrayView kRecordEnd = "<br/>";

CsvReadState& File() { return ImportRun().file; }

// Whether the line has more characters than the limit. A character is one or
// two bytes, so only lines between the limit and twice it are counted.
bool LongerThan(QByteArrayView line, qsizetype chars) {
  if (line.size() <= chars) return false;
  return line.size() > 2 * chars || AnsiCharCount(line) > chars;
}

void ResizeMap(qsizetype entries, int16_t columnId) {
  std::vector<CsvColumnEntry>& map = File().columnMap;
  map.resize(static_cast<size_t>(entries));
  for (size_t i = 0; i < map.size(); ++i) map[i] = {static_cast<int16_t>(i), columnId};
}

const std::vector<QByteArray>& KeyNames() {
  std::vector<QByteArray>& names = File().keyNames;
  if (names.empty())
    for (int key = 1; key <= kKeyNames; ++key)
      names.push_back(platform::ToAnsi(model::KeyNameText(key)));
  return names;
}

bool RowInList(const CsvKindRow& row, int32_t target) {
  return target >= 1 && target <= row.capacity;
}

RowResult StoreCell(CsvReadState& st, const CsvKindRow& row, int kind, int32_t target,
                    int position, int16_t columnId, QByteArrayView cell) {
  st.currentRow = target;
  st.currentPosition = static_cast<int16_t>(position);
  st.currentColumn = columnId;
  // Row 0 addresses no record.
  if (!RowInList(row, target) || !row.ops.ImportCell) return RowResult::ReadFailed;
  return row.ops.ImportCell(kind, target, columnId, cell) ? RowResult::Ok : RowResult::ReadFailed;
}

// A row with a cell that cannot be stored is left out of use, as the rows
// after it are, which the file's reading no longer reaches: its staged record
// goes back to empty, not half filled. The cell is named at the run's end and
// in the message of the read failure. The cell's place is the current one.
void LeaveRowOut(const CsvKindRow& row, int kind, QByteArrayView cell) {
  CsvReadState& st = File();
  if (RowInList(row, st.currentRow) && row.ops.ClearStagingRow)
    row.ops.ClearStagingRow(kind, st.currentRow);
  const CellPlace place = CurrentCell();
  NoteLeftOutAt(st.currentPosition);
  st.failedCell =
      model::LangText(98915).arg(QString::number(place.row), place.column, CellText(cell));
}

// The bytes of the file being read. The buffer is kept from file to file, so
// that a large file is read into memory already in use.
QByteArray& FileBytes() {
  static QByteArray bytes;
  return bytes;
}

// Reads a whole file into `bytes` in one go where its size is known, then
// whatever follows (a file that grew, a device of unknown size).
void ReadWhole(QFile& file, QByteArray& bytes) {
  const qint64 size = std::max<qint64>(file.size(), 0);
  bytes.resize(static_cast<qsizetype>(size));
  qint64 got = 0;
  while (got < size) {
    const qint64 n = file.read(bytes.data() + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  bytes.truncate(static_cast<qsizetype>(got));
  if (got == size && file.error() == QFileDevice::NoError) bytes += file.readAll();
}

std::vector<GivenFile>& KeptFiles() {
  static std::vector<GivenFile> files;
  return files;
}

// The kept file of the file being read: the last one, when it is of the kind.
GivenFile* CurrentKeptFile(int kind) {
  std::vector<GivenFile>& files = KeptFiles();
  return !files.empty() && files.back().kind == kind ? &files.back() : nullptr;
}

// A file of the kind whose header was accepted: its rows replace those of an
// earlier file of the kind, and it stands after the files read before it.
// Its bytes are kept (shared, not copied).
void KeepFile(int kind, const QString& path, const QByteArray& bytes) {
  if (kind < 0) return;
  std::vector<GivenFile>& files = KeptFiles();
  std::erase_if(files, [kind](const GivenFile& f) { return f.kind == kind; });
  GivenFile& file = files.emplace_back();
  file.kind = kind;
  file.path = path;
  file.bytes = bytes;
}

// The line of a row about to be stored. The file's column map and layout are
// those of its first row.
GivenLine* KeepLine(int kind, int32_t row, GivenLine line) {
  GivenFile* file = CurrentKeptFile(kind);
  if (!file) return nullptr;
  if (file->lines.empty()) {
    file->columnMap = ImportRun().file.columnMap;
    file->headerCells = ImportRun().file.headerCells;
    file->newerLayout = ImportRun().file.newGroupListLayout;
  }
  line.row = row;
  return &file->lines.emplace_back(line);
}

// A CSV line of the file's bytes; a line not in them is made of its cells.
template <typename CellAt>
void KeepRowLine(int kind, int32_t row, QByteArrayView line, int cellCount, CellAt cellAt) {
  GivenFile* file = CurrentKeptFile(kind);
  if (!file || row < 0) return;
  const char* begin = file->bytes.constData();
  if (!line.isNull() && line.data() >= begin &&
      line.data() + line.size() <= begin + file->bytes.size()) {
    KeepLine(kind, row,
             {0, static_cast<uint32_t>(line.data() - begin), static_cast<uint32_t>(line.size())});
    return;
  }
  const auto start = static_cast<uint32_t>(file->made.size());
  {
    CsvLine made(file->made);
    for (int i = 0; i < cellCount; ++i) made.AddBytes(cellAt(i));
  }
  KeepLine(kind, row, {0, start, static_cast<uint32_t>(file->made.size()) - start, -1, true});
}

// The reading of one file.
class ListFileImport {
 public:
  ListFileImport(int kind, const CsvKindRow& row, const QString& path)
      : kind_(kind), row_(row), path_(path), st_(File()) {}

  bool Run();

 private:
  // How a reading mode ended.
  enum class Mode { Done, FixedField };

  Mode ReadLines();
  Mode ReadDownload();
  void ReadFixedField(qsizetype start);
  void AcceptHeader();
  // Handles a row's result; false when the file's reading ends here.
  bool RowDone(RowResult result);
  void ReadFailure();
  // Rows left unread (a line of 100 cells, rows beyond the capacity).
  void NotReadToEnd();
  // A refused header, or a downloaded record of too many cells: the reading
  // ends. `keyless`: the header names columns, but not the kind's key column.
  Mode Refused(bool keyless = false);
  // Whether the header names the column that puts a row in use.
  bool HasKeyColumn() const;

  const int kind_;
  const CsvKindRow& row_;
  const QString& path_;
  CsvReadState& st_;
  QByteArray& data_ = FileBytes();
  int32_t rowCounter_ = 0;
  qsizetype fixedStart_ = 0;
  bool result_ = true;
  bool ended_ = false;
};

bool ListFileImport::Run() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    ReadFailure();
    return true;
  }
  // The last file's bytes may be kept: read into a buffer of its own then.
  if (!data_.isDetached()) data_ = QByteArray();
  ReadWhole(file, data_);
  if (file.error() != QFileDevice::NoError) {
    ReadFailure();
    return true;
  }
  file.close();
  st_.readAsUtf8 = ListFileAsAnsi(data_);
  if (row_.ops.PrepareTexts) row_.ops.PrepareTexts(kind_);

  // Only a path ending in exactly ".cgi" is a downloaded contact list.
  const Mode mode = path_.endsWith(QLatin1String(".cgi")) ? ReadDownload() : ReadLines();
  if (!ended_ && mode == Mode::FixedField) ReadFixedField(fixedStart_);
  return result_;
}

void ListFileImport::ReadFailure() {
  // The row and value it stopped at follow the message, or that the file is not there.
  QString message = ListFileMessage(kImportFromFileErrorr, kind_, path_);
  if (!st_.failedCell.isEmpty()) message += QStringLiteral("\r\n") + st_.failedCell;
  if (!QFileInfo::exists(path_)) message += QStringLiteral("\r\n") + model::LangText(98924);
  platform::MsgBox(message);
  st_.failed = true;
  ended_ = true;
}

void ListFileImport::NotReadToEnd() {
  ShowNotReadToEnd(path_);
  st_.failed = true;
}

bool ListFileImport::HasKeyColumn() const {
  if (row_.keyColumn <= 0) return true;
  return std::any_of(st_.columnMap.begin(), st_.columnMap.end(),
                     [this](const CsvColumnEntry& e) { return e.columnId == row_.keyColumn; });
}

ListFileImport::Mode ListFileImport::Refused(bool keyless) {
  // The first header cell that names no column says why (a header in another
  // language, another list's file).
  QString message = ListFileMessage(kImportFromFileError, kind_, path_);
  for (size_t i = 0; i < st_.headerCells.size() && i < st_.columnMap.size(); ++i) {
    const QByteArrayView cell = TrimCell(st_.headerCells[i]);
    if (cell.isEmpty() || st_.columnMap[i].columnId >= 0) continue;
    message += QStringLiteral("\r\n") + model::LangText(98920).arg(CellText(cell));
    break;
  }
  if (keyless)
    message += QStringLiteral("\r\n") +
               model::LangText(98921).arg(WriterColumnCaption(kind_, row_.keyColumn));
  platform::MsgBox(message);
  st_.failed = true;
  ended_ = true;
  return Mode::Done;
}

bool ListFileImport::RowDone(RowResult result) {
  switch (result) {
    case RowResult::Ok:
      model::Progress().NextProgressStep();
      return true;
    case RowResult::Refused:
      result_ = false;
      ended_ = true;
      return false;
    case RowResult::ReadFailed:
      ReadFailure();
      return false;
  }
  return false;
}

void ListFileImport::AcceptHeader() {
  ClearStagingListForFile(kind_);
  KeepFile(kind_, path_, data_);
}

ListFileImport::Mode ListFileImport::ReadLines() {
  // A DMR ID list holds no text of several lines; its lines end at every line
  // end, so that a stray quote cannot join its records into one long line.
  CsvLineReader lines(data_, !row_.dmrIdList);
  const int32_t capacity = row_.capacity;
  while (!lines.AtEnd() && rowCounter_ <= capacity &&
         st_.cells.Count() < CsvCellBuffer::kMaxCells && !st_.headerlessId) {
    const qsizetype lineStart = lines.Position();
    const QByteArrayView line = lines.Next();
    if (line.isEmpty()) continue;
    if (lines.Runaway() || (!row_.dmrIdList && LongerThan(line, kMaxLineChars))) {
      ReadFailure();
      return Mode::Done;
    }
    if (rowCounter_ == 0) {
      if (row_.newerLayoutEntries > 0) {
        st_.newGroupListLayout = IsNewGroupListHeader(line);
        // The newer layout's entries start as row-number columns; the header sets its own.
        if (st_.newGroupListLayout) ResizeMap(CsvKinds().NewerLayoutMapEntries(kind_), 0);
      }
      bool accepted = ImportCsvHeader(kind_, line);
      const bool keyless = accepted && !st_.headerlessId && !HasKeyColumn();
      if (keyless) accepted = false;
      ImportRun().SetKindImported(kind_, accepted || st_.headerlessId, path_);
      if (!accepted && !st_.headerlessId) {
        return Refused(keyless);
      }
      AcceptHeader();
      rowCounter_ = 1;
      if (!accepted) {
        // A long DMR ID line: its records are read item by item from here.
        fixedStart_ = lineStart;
      } else if (st_.headerlessId) {
        // Seven unnamed DMR ID cells: the line is the first data row.
        st_.headerlessId = false;
        if (!RowDone(ImportCsvLine(kind_, rowCounter_, line))) return Mode::Done;
        rowCounter_ = 2;
      }
      continue;
    }
    const RowResult result = ImportCsvLine(kind_, rowCounter_, line);
    if (st_.headerlessId) {
      // A long line after normal lines: the fixed-field mode starts at it, so
      // every record is read once and the rows go on without a gap.
      fixedStart_ = lineStart;
      break;
    }
    if (!RowDone(result)) return Mode::Done;
    ++rowCounter_;
  }
  if (st_.headerlessId) return Mode::FixedField;
  // A file without a header line (no line, or empty lines only) is refused
  // like a header that names no column.
  if (rowCounter_ == 0) return Refused();
  if (lines.DataLeft()) NotReadToEnd();
  return Mode::Done;
}

ListFileImport::Mode ListFileImport::ReadDownload() {
  ItemStream items(data_, 0, ItemStream::LineFeed::InItem);
  const int32_t capacity = row_.capacity;
  st_.cells.Clear();
  while (!items.AtEnd() && rowCounter_ <= capacity && !st_.headerlessId) {
    QByteArrayView item;
    items.Next(item);
    const qsizetype end = item.indexOf(kRecordEnd);
    if (end < 0) {
      st_.cells.Append(item);
      if (st_.cells.Full()) {
        return Refused();
      }
      continue;
    }
    st_.cells.Append(item.first(end));
    if (rowCounter_ == 0) {
      bool accepted = BuildColumnMap(kind_);
      const bool keyless = accepted && !st_.headerlessId && !HasKeyColumn();
      if (keyless) accepted = false;
      ImportRun().SetKindImported(kind_, accepted, path_);
      if (!accepted) {
        return Refused(keyless);
      }
      AcceptHeader();
    } else if (!RowDone(ImportRowCells(kind_, rowCounter_))) {
      return Mode::Done;
    }
    // The text after the record's end opens the next record.
    QByteArrayView next = item.sliced(end + kRecordEnd.size());
    const qsizetype nextEnd = next.indexOf(kRecordEnd);
    if (nextEnd >= 0) next = next.first(nextEnd);
    st_.cells.Clear();
    st_.cells.Append(next);
    ++rowCounter_;
  }
  if (st_.headerlessId) {
    fixedStart_ = 0;
    return Mode::FixedField;
  }
  // A download without a record is refused like one without a header.
  if (rowCounter_ == 0) return Refused();
  if (!items.AtEnd() || (rowCounter_ > capacity && st_.cells.AnyNonEmpty())) NotReadToEnd();
  return Mode::Done;
}

void ListFileImport::ReadFixedField(qsizetype start) {
  ItemStream items(data_, start, ItemStream::LineFeed::InItem);
  std::array<QByteArrayView, 7> fields;
  QByteArrayView carry;
  while (!items.AtEnd()) {
    size_t first = 0;
    if (!carry.isEmpty()) fields[first++] = carry;
    for (size_t i = first; i < fields.size(); ++i) {
      if (!items.Next(fields[i])) return ReadFailure();
    }
    // The LF in the seventh item separates this record from the next one's first field.
    qsizetype lf = fields[6].indexOf('\n');
    if (lf >= 0) {
      carry = fields[6].sliced(lf + 1);
      fields[6] = fields[6].first(lf);
    } else {
      QByteArrayView dropped;
      do {
        if (!items.Next(dropped)) return ReadFailure();
      } while ((lf = dropped.indexOf('\n')) < 0);
      carry = dropped.sliced(lf + 1);
    }
    if (!RowDone(ImportFixedFieldRow(kind_, rowCounter_, fields))) return;
    ++rowCounter_;
  }
}

}  // namespace

CsvLineReader::CsvLineReader(QByteArrayView data, bool quotedBreaks)
    : data_(data), quotedBreaks_(quotedBreaks) {}

QByteArrayView CsvLineReader::Next() {
  const qsizetype start = pos_;
  const char* p = data_.data();
  const qsizetype size = data_.size();
  const qsizetype end = quotedBreaks_ ? QuotedLineEnd(start) : NextBreak(start);
  pos_ = end;
  if (pos_ < size) ++pos_;
  if (pos_ < size && p[end] == '\r' && p[pos_] == '\n') ++pos_;
  return data_.sliced(start, end - start);
}

bool CsvLineReader::DataLeft() const {
  for (qsizetype i = pos_; i < data_.size(); ++i)
    if (data_[i] != '\r' && data_[i] != '\n') return true;
  return false;
}

qsizetype CsvLineReader::NextBreak(qsizetype from) {
  if (nextLf_ < from) nextLf_ = Find('\n', from);
  if (nextCr_ < from) nextCr_ = Find('\r', from);
  return std::min(nextLf_, nextCr_);
}

qsizetype CsvLineReader::Find(char c, qsizetype from) const {
  const qsizetype size = data_.size();
  if (from >= size) return size;
  const void* at = std::memchr(data_.data() + from, c, static_cast<size_t>(size - from));
  return at ? static_cast<const char*>(at) - data_.data() : size;
}

qsizetype CsvLineReader::QuotedLineEnd(qsizetype start) {
  const char* p = data_.data();
  const qsizetype size = data_.size();
  qsizetype quotes = 0;
  bool cellStart = true;
  bool quotedCell = false;
  bool broken = false;
  for (qsizetype i = start; i < size; ++i) {
    const char c = p[i];
    if (c == '"') {
      if (cellStart) quotedCell = true;
      ++quotes;
    } else if (c == ',' && !(quotes & 1)) {
      quotes = 0;
      quotedCell = false;
      cellStart = true;
      continue;
    } else if (c == '\r' || c == '\n') {
      if (!quotedCell || !(quotes & 1)) return i;
      broken = true;
    }
    cellStart = false;
  }
  runaway_ = broken;
  return size;
}

CsvImportHooks& ImportHooks() {
  static CsvImportHooks hooks;
  return hooks;
}

void CsvImportRun::ClearImportedKindFlags() {
  importedKindFlags.assign(static_cast<size_t>(CsvKinds().Count()), 0);
  importedFiles.assign(static_cast<size_t>(CsvKinds().Count()), QString());
}

bool CsvImportRun::KindImported(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < importedKindFlags.size() &&
         importedKindFlags[static_cast<size_t>(kind)] != 0;
}

void CsvImportRun::SetKindImported(int kind, bool imported, const QString& file) {
  if (kind < 0) return;
  const auto k = static_cast<size_t>(kind);
  if (k >= importedKindFlags.size()) importedKindFlags.resize(k + 1, 0);
  if (k >= importedFiles.size()) importedFiles.resize(k + 1);
  importedKindFlags[k] = imported ? 1 : 0;
  importedFiles[k] = imported ? file : QString();
}

QString CsvImportRun::ImportedFile(int kind) const {
  return KindImported(kind) && static_cast<size_t>(kind) < importedFiles.size()
             ? importedFiles[static_cast<size_t>(kind)]
             : QString();
}

CsvImportRun& ImportRun() {
  static CsvImportRun run;
  return run;
}

void InitColumnMap(int kind) {
  ResizeMap(CsvKinds().MapEntries(kind), -1);
  File().keyNames.clear();
  File().headerCells.clear();
}

namespace {

// The cells of a line: an odd quote count means inside quotes; the first quote
// and every second one are dropped, so two quotes in a row inside quotes give
// one. False when the line holds more than 100 cells.
bool SplitCells(QByteArrayView line, CsvCellBuffer& cells) {
  cells.Clear(line.size());
  char* out = cells.Room();
  const char* p = line.data();
  const char* const end = p + line.size();
  for (;;) {
    // A cell as the writer writes it, in quotes without one inside, is its
    // bytes between them.
    if (p < end && *p == '"') {
      const auto* q =
          static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
      if (q && (q + 1 == end || q[1] == ',')) {
        std::memcpy(out, p + 1, static_cast<size_t>(q - p - 1));
        out += q - p - 1;
        if (q + 1 == end) return cells.StorePut(out, true);
        if (!cells.StorePut(out, false)) return false;
        p = q + 2;
        continue;
      }
    }
    // Any other cell, byte by byte.
    qsizetype quotes = 0;
    for (; p < end; ++p) {
      const char c = *p;
      if (c == '"') {
        if (++quotes >= 3 && (quotes & 1)) *out++ = c;
      } else if (c == ',' && !(quotes & 1)) {
        break;
      } else {
        *out++ = c;
      }
    }
    if (p == end) return cells.StorePut(out, true);
    if (!cells.StorePut(out, false)) return false;
    ++p;
  }
}

}  // namespace

void SplitCsvLine(QByteArrayView line, int kind) {
  CsvReadState& st = File();
  const CsvKindRow* row = CsvKinds().Row(kind);
  // Tested before any per-character work: a header-less DMR ID file can be
  // one line of many megabytes.
  if (row && row->dmrIdList && LongerThan(line, kLongDmrIdLine)) {
    st.cells.Clear();
    st.headerlessId = true;
    return;
  }
  if (!SplitCells(line, st.cells)) platform::MsgBox(QStringLiteral("Data Error,") + CellText(line));
}

bool SplitGivenLine(QByteArrayView line, CsvCellBuffer& cells) { return SplitCells(line, cells); }

bool BuildColumnMap(int kind) {
  CsvReadState& st = File();
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row) return false;
  const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
  st.cells.Truncate(count);
  bool named = false;
  st.headerCells.clear();
  for (int i = 0; i < count; ++i) {
    const int16_t id =
        row->ops.GetHeaderColumnId ? row->ops.GetHeaderColumnId(kind, st.cells.Cell(i)) : -1;
    st.columnMap[static_cast<size_t>(i)].columnId = id;
    st.headerCells.push_back(st.cells.Cell(i).toByteArray());
    named = named || id >= 1;
  }
  if (named) return true;
  if (row->dmrIdList && count == 7) {
    // No header: the line is the first record of a DMR ID file.
    st.headerlessId = true;
    SetFixedDmrIdColumns();
    return true;
  }
  // A header naming no column of the kind (the row-number column alone included).
  return false;
}

bool ImportCsvHeader(int kind, QByteArrayView line) {
  SplitCsvLine(line, kind);
  if (File().headerlessId) {
    SetFixedDmrIdColumns();
    return false;
  }
  return BuildColumnMap(kind);
}

void SetFixedDmrIdColumns() {
  // Radio ID, callsign, name, city, state, country, remarks; no cell heads them.
  File().headerCells.clear();
  std::vector<CsvColumnEntry>& map = File().columnMap;
  if (map.size() < 7) map.resize(7);
  for (int16_t i = 0; i < 7; ++i) map[static_cast<size_t>(i)] = {i, static_cast<int16_t>(i + 1)};
}

int32_t ImportRowNumber(int kind, QByteArrayView cell) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row) return -1;
  const QByteArrayView text = TrimCell(cell);
  if (row->rowNumbering == RowNumbering::KeyName) {
    const std::vector<QByteArray>& names = KeyNames();
    for (size_t i = 0; i < names.size(); ++i)
      if (text == names[i]) return static_cast<int32_t>(i + 1);
    return -1;
  }
  const std::optional<double> value = CellNumber(text);
  if (!value || *value > row->capacity) return -1;
  const int64_t rounded = platform::RoundHalfEven(*value);
  return rounded < 0 ? -1 : static_cast<int32_t>(rounded);
}

RowResult ImportRowCells(int kind, int32_t runningRow) {
  CsvReadState& st = File();
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row) return RowResult::ReadFailed;
  const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
  int32_t target = -1;
  int rowCell = -1;
  for (int i = 0; i < count; ++i) {
    if (st.columnMap[static_cast<size_t>(i)].columnId == 0) {
      target = ImportRowNumber(kind, st.cells.Cell(i));
      rowCell = i;
      break;
    }
  }
  if (target < 0) target = runningRow;
  KeepRowLine(kind, target, st.currentLine, count, [&st](int i) { return st.cells.Cell(i); });

  if (const ImportCellCheck check = ImportHooks().CheckCell; check && !row->dmrIdList) {
    QByteArray replacement;
    for (int i = 0; i < count; ++i) {
      const int16_t id = st.columnMap[static_cast<size_t>(i)].columnId;
      switch (check(kind, target, id, st.cells.Cell(i), replacement)) {
        case CellCheck::Keep:
          break;
        case CellCheck::Replace:
          st.cells.Replace(i, replacement);
          break;
        case CellCheck::Refuse:
          return RowResult::Refused;
      }
    }
  }

  NoteStagingStore(kind);
  RowResult result = RowResult::Ok;
  int stoppedAt = -1;
  for (int i = 0; i < count && result == RowResult::Ok; ++i) {
    const int16_t id = st.columnMap[static_cast<size_t>(i)].columnId;
    if (id < 1) continue;
    result = StoreCell(st, *row, kind, target, i, id, st.cells.Cell(i));
    stoppedAt = i;
  }
  if (result == RowResult::Ok) {
    if (row->ops.FinishRow) row->ops.FinishRow(kind, target);
  } else {
    // A row no record answers to is named by its row-number cell.
    if (!RowInList(*row, target) && rowCell >= 0) {
      st.currentPosition = static_cast<int16_t>(rowCell);
      st.currentColumn = 0;
      stoppedAt = rowCell;
    }
    LeaveRowOut(*row, kind, st.cells.Cell(stoppedAt));
  }
  if (const auto stored = ImportHooks().RowStored) stored(kind, target);
  return result;
}

RowResult ImportCsvLine(int kind, int32_t runningRow, QByteArrayView line) {
  SplitCsvLine(line, kind);
  // A line of empty cells stores nothing but still takes its row.
  if (!File().cells.AnyNonEmpty()) return RowResult::Ok;
  File().currentLine = line;
  const RowResult result = ImportRowCells(kind, runningRow);
  File().currentLine = {};
  return result;
}

RowResult ImportFixedFieldRow(int kind, int32_t row, const std::array<QByteArrayView, 7>& fields) {
  const CsvKindRow* kindRow = CsvKinds().Row(kind);
  if (!kindRow) return RowResult::ReadFailed;
  if (std::all_of(fields.begin(), fields.end(), [](QByteArrayView f) { return f.isEmpty(); }))
    return RowResult::Ok;
  const std::vector<CsvColumnEntry>& map = File().columnMap;
  File().rowFields = fields;
  KeepRowLine(kind, row, {}, static_cast<int>(fields.size()),
              [&fields](int i) { return fields[static_cast<size_t>(i)]; });
  NoteStagingStore(kind);
  RowResult result = RowResult::Ok;
  size_t stoppedAt = 0;
  for (size_t i = 0; i < fields.size() && i < map.size() && result == RowResult::Ok; ++i) {
    if (map[i].columnId < 1) continue;
    result = StoreCell(File(), *kindRow, kind, row, static_cast<int>(i), map[i].columnId,
                       fields[i]);
    stoppedAt = i;
  }
  if (result == RowResult::Ok && kindRow->ops.FinishRow) kindRow->ops.FinishRow(kind, row);
  if (result != RowResult::Ok) LeaveRowOut(*kindRow, kind, fields[stoppedAt]);
  File().rowFields = {};
  if (const auto stored = ImportHooks().RowStored) stored(kind, row);
  return result;
}

const std::vector<GivenFile>& GivenFiles() { return KeptFiles(); }

void ForgetGivenLines() { KeptFiles().clear(); }

void NoteLeftOutAt(int16_t position) {
  const CsvReadState& st = File();
  GivenFile* file = CurrentKeptFile(st.kind);
  if (file && !file->lines.empty() && file->lines.back().row == st.currentRow &&
      file->lines.back().leftOutAt < 0)
    file->lines.back().leftOutAt = position;
}

bool IsNewGroupListHeader(QByteArrayView line) {
  const QByteArray marker = platform::ToAnsi(model::LangText(11515));
  return !marker.isEmpty() && line.indexOf(marker) >= 0;
}

bool ImportListFile(int kind, const QString& path) {
  CsvReadState& st = File();
  st.headerlessId = false;
  st.newGroupListLayout = false;
  st.failed = false;
  st.readAsUtf8 = false;
  st.kind = kind;
  st.path = path;
  st.headerCells.clear();
  st.currentRow = 0;
  st.currentPosition = -1;
  st.currentColumn = -1;
  st.failedCell.clear();
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row || row->capacity < 0) {
    ShowListFileMessage(kImportFromFileError, kind, path);
    st.failed = true;
    return true;
  }
  InitColumnMap(kind);
  st.cells.Clear();
  ListFileImport reader(kind, *row, path);
  return reader.Run();
}

}  // namespace lists
