#include "lists/files/csv_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "lists/csv/csv_line.h"
#include "lists/csv/csv_line_reader.h"
#include "lists/csv/csv_split.h"
#include "lists/csv/item_stream.h"
#include "lists/files/csv_writer.h"
#include "lists/kinds/row_reading.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// Key names that number the rows of a kind numbered by key.
constexpr int kKeyNames = 18;
constexpr QByteArrayView kRecordEnd = "<br/>";

// Whether the line has more characters than the limit. A character is one or
// two bytes, so only lines between the limit and twice it are counted.
bool LongerThan(QByteArrayView line, qsizetype chars) {
  if (line.size() <= chars) return false;
  return line.size() > 2 * chars || platform::AnsiCharCount(line) > chars;
}

void ResizeMap(CsvReadState& st, qsizetype entries, int16_t columnId) {
  std::vector<CsvColumnEntry>& map = st.columnMap;
  map.resize(static_cast<size_t>(entries));
  for (size_t i = 0; i < map.size(); ++i) map[i] = {static_cast<int16_t>(i), columnId};
}

const std::vector<QByteArray>& KeyNames(CsvReadState& st) {
  std::vector<QByteArray>& names = st.keyNames;
  if (names.empty())
    for (int key = 1; key <= kKeyNames; ++key)
      names.push_back(platform::ToAnsi(model::KeyNameText(key)));
  return names;
}

bool RowInList(const CsvKindRow& row, int32_t target) {
  return target >= 1 && target <= row.capacity;
}

// The row-number cell of a row: the first cell of column id 0; none when the
// file has no such column or the row is shorter.
template <typename CellAt>
std::optional<QByteArrayView> RowNumberCell(const std::vector<CsvColumnEntry>& map, int count,
                                            CellAt cellAt) {
  for (int i = 0; i < count && static_cast<size_t>(i) < map.size(); ++i)
    if (map[static_cast<size_t>(i)].columnId == 0) return cellAt(i);
  return std::nullopt;
}

// Places a stop at the row its row-number cell gives: a key's name for rows
// numbered by key, else the number the cell reads as, whether or not the list
// has that row. False when the cell gives no row.
bool PlaceAtRowCell(CsvReadState& st, const CsvKindRow& row, std::optional<QByteArrayView> cell) {
  if (!cell) return false;
  const QByteArrayView text = TrimCell(*cell);
  if (row.rowNumbering == RowNumbering::KeyName) {
    const std::vector<QByteArray>& names = KeyNames(st);
    for (const QByteArray& name : names)
      if (text == name) {
        st.stop.key = CellText(name);
        return true;
      }
    return false;
  }
  // Beyond this a number is no row a user wrote.
  constexpr double kLargestRow = 1e15;
  const std::optional<double> value = CellNumber(text);
  if (!value || !(std::abs(*value) < kLargestRow)) return false;
  st.stop.row = platform::RoundHalfEven(*value);
  return true;
}

// The line of the file (1-based) that starts at byte `pos`: a line ends at
// CR LF, CR or LF, as an editor counts them.
int32_t LineNumberAt(QByteArrayView data, qsizetype pos) {
  int32_t line = 1;
  for (qsizetype i = 0; i < pos && i < data.size(); ++i)
    if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n')))
      ++line;
  return line;
}

// The row being read, as the kinds' cell readers are told of it.
class ReaderRow final : public RowReading {
 public:
  explicit ReaderRow(ListReading& reading) : reading_(reading) {}

  void LeavesRowOut() override { reading_.NoteLeftOutAt(reading_.file.currentPosition); }
  void KeyLeftOut() override { KeyLeftOut(reading_.file.currentColumn); }
  void KeyLeftOut(int16_t keyColumn) override {
    for (const CsvColumnEntry& entry : reading_.file.columnMap)
      if (entry.columnId == keyColumn) return reading_.NoteLeftOutAt(entry.position);
  }
  bool NewerLayout() const override { return reading_.file.newGroupListLayout; }

 private:
  ListReading& reading_;
};

RowResult StoreCell(ListReading& reading, const CsvKindRow& row, int kind, int32_t target,
                    int position, int16_t columnId, QByteArrayView cell) {
  CsvReadState& st = reading.file;
  st.currentRow = target;
  st.currentPosition = static_cast<int16_t>(position);
  st.currentColumn = columnId;
  // Row 0 addresses no record.
  if (!RowInList(row, target) || !row.ops.ImportCell) return RowResult::ReadFailed;
  ReaderRow at(reading);
  return row.ops.ImportCell(at, kind, target, columnId, cell) ? RowResult::Ok
                                                              : RowResult::ReadFailed;
}

// A row with a cell that cannot be stored is left out of use, as the rows
// after it are, which the file's reading no longer reaches: its staged record
// goes back to empty, not half filled. The cell is named at the run's end and
// in the notice of the read failure. The cell's place is the current one; the
// stop is placed by the row's row-number cell where it has one.
void LeaveRowOut(ListReading& reading, const CsvKindRow& row, int kind, QByteArrayView cell,
                 std::optional<QByteArrayView> rowCell) {
  CsvReadState& st = reading.file;
  if (RowInList(row, st.currentRow) && row.ops.ClearStagingRow)
    row.ops.ClearStagingRow(kind, st.currentRow);
  reading.NoteLeftOutAt(st.currentPosition);
  reading.NoteStoppedRow();
  ReadStop& stop = st.stop;
  stop.rows = row.capacity;
  if (RowInList(row, st.currentRow)) {
    stop.reason = ReadStop::CellUnreadable;
    stop.column =
        FileColumnCaption(st.headerCells, st.currentPosition, row, kind, st.currentColumn);
    stop.columnPosition = st.currentPosition;
    stop.cell = cell.toByteArray();
  } else {
    stop.reason = st.currentRow < 1 ? ReadStop::RowOutOfRange : ReadStop::TooManyRows;
  }
  PlaceAtRowCell(st, row, rowCell);
}

// Reads a whole file into `bytes` in one go where its size is known, then
// whatever follows (a file that grew, a device of unknown size). False when
// the file gave fewer bytes than its size, even without an error: the rest
// was not read.
bool ReadWhole(QFile& file, QByteArray& bytes) {
  const qint64 size = std::max<qint64>(file.size(), 0);
  bytes.resize(static_cast<qsizetype>(size));
  qint64 got = 0;
  while (got < size) {
    const qint64 n = file.read(bytes.data() + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  bytes.truncate(static_cast<qsizetype>(got));
  if (got < size) return false;
  if (file.error() == QFileDevice::NoError) bytes += file.readAll();
  return true;
}

// A CSV line of the file's bytes; a line not in them is made of its cells.
template <typename CellAt>
void KeepRowLine(ListReading& reading, int kind, int32_t row, QByteArrayView line, int cellCount,
                 CellAt cellAt) {
  GivenFile* file = reading.CurrentGivenFile();
  if (!file || file->kind != kind || row < 0) return;
  const char* begin = file->bytes.constData();
  if (!line.isNull() && line.data() >= begin &&
      line.data() + line.size() <= begin + file->bytes.size()) {
    reading.KeepLine(kind, row, {0, line.data() - begin, line.size()});
    return;
  }
  const qsizetype start = file->made.size();
  {
    CsvLine made(file->made);
    for (int i = 0; i < cellCount; ++i) made.AddBytes(cellAt(i));
  }
  reading.KeepLine(kind, row, {0, start, file->made.size() - start, -1, true});
}

// The reading of one file.
class ListFileImport {
 public:
  ListFileImport(ListReading& reading, int kind, const CsvKindRow& row, const QString& path)
      : reading_(reading), kind_(kind), row_(row), path_(path), st_(reading.file) {}

  bool Run();

 private:
  void ReadLines();
  void ReadDownload();
  void AcceptHeader();
  // Handles a row's result; false when the file's reading ends here.
  bool RowDone(RowResult result);
  void ReadFailure();
  // Rows left unread (a line of 100 cells, rows beyond the capacity).
  void NotReadToEnd();
  // "Data Error," for the line just split, which held more than 100 cells:
  // with the file, the row and why, and whether the rows after it are left
  // unread. The stop it names is not told again.
  void CellsDropped(QByteArrayView line, bool rowsLeft);
  // A refused header, or a downloaded record of too many cells: the reading
  // ends. `keyless`: the header names columns, but not the kind's key column.
  void Refused(bool keyless = false);
  // Where the reading stopped, for a reason of its own: at the line starting
  // at `lineStart` (its row-number cell, else its line), or at the record
  // being read.
  void StopAtLine(ReadStop::Reason reason, qsizetype lineStart, QByteArrayView line);
  void StopAtRecord(ReadStop::Reason reason);
  // A stop that no row-number cell placed: at its line, else at its row.
  void PlaceStop();
  // Whether the header names the column that puts a row in use.
  bool HasKeyColumn() const;
  FileNotice Notice(FileNotice::Kind kind) const {
    FileNotice notice;
    notice.kind = kind;
    notice.listKind = kind_;
    notice.path = path_;
    return notice;
  }

  ListReading& reading_;
  const int kind_;
  const CsvKindRow& row_;
  const QString& path_;
  CsvReadState& st_;
  QByteArray& data_ = reading_.Bytes();
  int32_t rowCounter_ = 0;
  // Where the line being read starts; -1 for a downloaded record, which is
  // placed by its row.
  qsizetype rowStart_ = -1;
  // A data row of the file was read (one with a cell that is not empty).
  bool rowRead_ = false;
  bool result_ = true;
  // The "Data Error," box already said that the reading stops at its line.
  bool fullLineTold_ = false;
};

bool ListFileImport::Run() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    ReadFailure();
    return true;
  }
  // The last file's bytes may be kept: read into a buffer of its own then.
  if (!data_.isDetached()) data_ = QByteArray();
  if (!ReadWhole(file, data_) || file.error() != QFileDevice::NoError) {
    ReadFailure();
    return true;
  }
  file.close();
  st_.readAsUtf8 = ListFileAsAnsi(data_);
  if (row_.ops.PrepareTexts) row_.ops.PrepareTexts(kind_);

  // Only a path ending in exactly ".cgi" is a downloaded contact list.
  if (path_.endsWith(QLatin1String(".cgi")))
    ReadDownload();
  else
    ReadLines();
  // A file that stopped before any row of it was read changes nothing, as a
  // refused header does: the list keeps what it held or what an earlier file
  // of its kind gave. Its stop was told, and the run's end names it.
  if (st_.accepted && !rowRead_) {
    if (st_.failed) {
      reading_.UndoAcceptedFile();
      st_.accepted = false;
    } else {
      reading_.KeepAcceptedFile();
    }
  }
  return result_;
}

void ListFileImport::PlaceStop() {
  ReadStop& stop = st_.stop;
  if (stop.reason == ReadStop::None) return;
  stop.rows = row_.capacity;
  if (stop.row || !stop.key.isEmpty()) return;
  if (rowStart_ >= 0)
    stop.line = LineNumberAt(data_, rowStart_);
  else
    stop.row = rowCounter_;
}

void ListFileImport::StopAtLine(ReadStop::Reason reason, qsizetype lineStart, QByteArrayView line) {
  st_.stop.reason = reason;
  // An open quote runs to the file's end: its row-number cell is on its first line.
  if (reason == ReadStop::OpenQuote) {
    const qsizetype lf = line.indexOf('\n');
    const qsizetype cr = line.indexOf('\r');
    const qsizetype end = lf < 0 ? cr : (cr < 0 ? lf : std::min(lf, cr));
    if (end >= 0) line = line.first(end);
  }
  if (rowCounter_ > 0) {
    CsvCellBuffer cells;
    SplitCsvCells(line, cells);
    PlaceAtRowCell(st_, row_, RowNumberCell(st_.columnMap, cells.Count(), [&cells](int i) {
                     return cells.Cell(i);
                   }));
  }
  rowStart_ = lineStart;
  PlaceStop();
}

void ListFileImport::StopAtRecord(ReadStop::Reason reason) {
  st_.stop.reason = reason;
  PlaceAtRowCell(st_, row_, RowNumberCell(st_.columnMap, st_.cells.Count(), [this](int i) {
                   return st_.cells.Cell(i);
                 }));
  PlaceStop();
}

void ListFileImport::ReadFailure() {
  // Where and why it stopped, or that the file is not there.
  FileNotice notice = Notice(FileNotice::ReadFailed);
  PlaceStop();
  notice.stop = st_.stop;
  notice.missing = !QFileInfo::exists(path_);
  reading_.Tell(notice);
  st_.failed = true;
}

void ListFileImport::NotReadToEnd() {
  st_.failed = true;
  if (fullLineTold_ && st_.stop.reason == ReadStop::FullLine) return;
  FileNotice notice = Notice(FileNotice::NotReadToEnd);
  notice.stop = st_.stop;
  reading_.Tell(notice);
}

void ListFileImport::CellsDropped(QByteArrayView line, bool rowsLeft) {
  // Placed as the stop at this line would be, which may still come.
  const ReadStop kept = st_.stop;
  StopAtRecord(ReadStop::FullLine);
  FileNotice notice = Notice(FileNotice::LongLine);
  // The box shows the line's beginning; a DMR ID line, which may be a whole
  // file of megabytes, is kept to the longest line of the other lists.
  notice.line =
      line.first(platform::AnsiFitLength(line.data(), line.size(), kMaxLineChars)).toByteArray();
  notice.lineCut = notice.line.size() < line.size();
  notice.rowsLeft = rowsLeft;
  notice.stop = st_.stop;
  st_.stop = kept;
  fullLineTold_ = rowsLeft;
  reading_.Tell(notice);
}

bool ListFileImport::HasKeyColumn() const {
  if (row_.keyColumn <= 0) return true;
  return std::any_of(st_.columnMap.begin(), st_.columnMap.end(),
                     [this](const CsvColumnEntry& e) { return e.columnId == row_.keyColumn; });
}

void ListFileImport::Refused(bool keyless) {
  // The first header cell that names no column says why (a header in another
  // language, another list's file); a record that ended the reading, where.
  FileNotice notice = Notice(FileNotice::Refused);
  notice.stop = st_.stop;
  const size_t read = std::min(st_.headerCells.size(), st_.columnMap.size());
  for (size_t i = 0; rowCounter_ == 0 && i < read; ++i) {
    const QByteArrayView cell = TrimCell(st_.headerCells[i]);
    if (cell.isEmpty() || st_.columnMap[i].columnId >= 0) continue;
    notice.unnamedHeaderCell = cell.toByteArray();
    break;
  }
  if (keyless) notice.missingKeyColumn = WriterColumnCaption(row_, kind_, row_.keyColumn);
  // A header that names no column: the first empty cell among the cells read
  // (it stands where a column's caption belongs), and the first cell beyond
  // them that names a column (an empty cell before it pushed it out of reach).
  if (rowCounter_ == 0 && !keyless) {
    notice.headerCellsRead = static_cast<int16_t>(read);
    for (size_t i = 0; notice.unnamedHeaderCell.isEmpty() && i < read; ++i)
      if (TrimCell(st_.headerCells[i]).isEmpty()) {
        notice.emptyHeaderCell = static_cast<int16_t>(i);
        break;
      }
    const auto columnId =
        st_.newGroupListLayout ? row_.ops.GetNewerHeaderColumnId : row_.ops.GetHeaderColumnId;
    for (size_t i = read; columnId && i < st_.headerCells.size(); ++i)
      if (columnId(kind_, st_.headerCells[i]) >= 1) {
        notice.unreadHeaderCell = TrimCell(st_.headerCells[i]).toByteArray();
        notice.unreadPosition = static_cast<int16_t>(i);
        break;
      }
  }
  reading_.Tell(notice);
  st_.failed = true;
}

bool ListFileImport::RowDone(RowResult result) {
  switch (result) {
    case RowResult::Ok:
      model::Progress().NextProgressStep();
      // From its first row read on, the file stands whatever stops it later.
      if (!rowRead_ && st_.cells.AnyNonEmpty()) {
        rowRead_ = true;
        reading_.KeepAcceptedFile();
      }
      return true;
    case RowResult::Refused:
      result_ = false;
      return false;
    case RowResult::ReadFailed:
      ReadFailure();
      return false;
  }
  return false;
}

// A refused header is not read as one: it clears nothing, and the kind stays
// imported from an earlier file of the run, whose rows stand.
void ListFileImport::AcceptHeader() {
  st_.accepted = true;
  reading_.AcceptFile(kind_, path_, data_);
}

void ListFileImport::ReadLines() {
  CsvLineReader lines(data_);
  const int32_t capacity = row_.capacity;
  while (!lines.AtEnd() && rowCounter_ <= capacity &&
         st_.cells.Count() < CsvCellBuffer::kMaxCells) {
    const qsizetype lineStart = lines.Position();
    const QByteArrayView line = lines.Next();
    if (line.isEmpty()) continue;
    // The DMR ID list holds lines of any length (a header-less file's
    // remarks); every other list's lines end at the longest line.
    if (lines.Runaway() || (!row_.dmrIdList && LongerThan(line, kMaxLineChars))) {
      StopAtLine(lines.Runaway() ? ReadStop::OpenQuote : ReadStop::LongLine, lineStart, line);
      return ReadFailure();
    }
    rowStart_ = lineStart;
    if (rowCounter_ == 0) {
      if (row_.newerLayoutEntries > 0) {
        st_.newGroupListLayout = IsNewGroupListHeader(line);
        // The newer layout's entries start as row-number columns; the header sets its own.
        if (st_.newGroupListLayout)
          ResizeMap(st_, reading_.Kinds().NewerLayoutMapEntries(kind_), 0);
      }
      bool accepted = ImportCsvHeader(reading_, kind_, line);
      if (st_.cellsDropped) CellsDropped(line, lines.DataLeft());
      const bool keyless = accepted && !st_.headerlessId && !HasKeyColumn();
      if (keyless) accepted = false;
      if (!accepted) return Refused(keyless);
      AcceptHeader();
      rowCounter_ = 1;
      if (st_.headerlessId) {
        // Seven unnamed DMR ID cells: the line is the first data row.
        st_.headerlessId = false;
        if (!RowDone(ImportCsvLine(reading_, kind_, rowCounter_, line))) return;
        rowCounter_ = 2;
      }
      continue;
    }
    SplitCsvLine(reading_, line, kind_);
    if (st_.cellsDropped) CellsDropped(line, lines.DataLeft());
    if (!RowDone(ImportSplitLine(reading_, kind_, rowCounter_, line))) return;
    ++rowCounter_;
  }
  // A file without a header line (no line, or empty lines only) is refused
  // like a header that names no column.
  if (rowCounter_ == 0) return Refused();
  if (lines.DataLeft()) {
    if (st_.cells.Full()) {
      // The line of 100 cells read last.
      StopAtRecord(ReadStop::FullLine);
    } else {
      // The first line the list had no row for.
      qsizetype next = lines.Position();
      QByteArrayView line;
      while (line.isEmpty() && !lines.AtEnd()) {
        next = lines.Position();
        line = lines.Next();
      }
      StopAtLine(ReadStop::TooManyRows, next, line);
    }
    NotReadToEnd();
  }
}

void ListFileImport::ReadDownload() {
  rowStart_ = -1;
  ItemStream items(data_, 0, ItemStream::LineFeed::InItem);
  const int32_t capacity = row_.capacity;
  st_.cells.Clear();
  while (!items.AtEnd() && rowCounter_ <= capacity) {
    QByteArrayView item;
    items.Next(item);
    const qsizetype end = item.indexOf(kRecordEnd);
    if (end < 0) {
      st_.cells.Append(item);
      if (st_.cells.Full()) {
        if (rowCounter_ > 0) StopAtRecord(ReadStop::FullLine);
        return Refused();
      }
      continue;
    }
    st_.cells.Append(item.first(end));
    if (rowCounter_ == 0) {
      bool accepted = BuildColumnMap(reading_, kind_);
      const bool keyless = accepted && !st_.headerlessId && !HasKeyColumn();
      if (keyless) accepted = false;
      if (!accepted) return Refused(keyless);
      AcceptHeader();
      if (st_.headerlessId) {
        // Seven unnamed DMR ID cells: the record is the first data row.
        st_.headerlessId = false;
        rowCounter_ = 1;
        if (!RowDone(ImportRowCells(reading_, kind_, rowCounter_))) return;
      }
    } else if (!RowDone(ImportRowCells(reading_, kind_, rowCounter_))) {
      return;
    }
    // The text after the record's end opens the next record.
    QByteArrayView next = item.sliced(end + kRecordEnd.size());
    const qsizetype nextEnd = next.indexOf(kRecordEnd);
    if (nextEnd >= 0) next = next.first(nextEnd);
    st_.cells.Clear();
    st_.cells.Append(next);
    ++rowCounter_;
  }
  // A download without a record is refused like one without a header.
  if (rowCounter_ == 0) return Refused();
  if (!items.AtEnd() || (rowCounter_ > capacity && st_.cells.AnyNonEmpty())) {
    st_.stop.reason = ReadStop::TooManyRows;
    PlaceStop();
    NotReadToEnd();
  }
}

}  // namespace

// --- The reading's part of a run ----------------------------------------------

ListReading::ListReading(const CsvListKindTable& kinds) : kinds_(kinds) {
  ClearImportedKindFlags();
}

void ListReading::ClearImportedKindFlags() {
  importedKindFlags_.assign(static_cast<size_t>(kinds_.Count()), 0);
  importedFiles_.assign(static_cast<size_t>(kinds_.Count()), QString());
}

bool ListReading::KindImported(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < importedKindFlags_.size() &&
         importedKindFlags_[static_cast<size_t>(kind)] != 0;
}

void ListReading::SetKindImported(int kind, const QString& file) {
  if (kind < 0) return;
  const auto k = static_cast<size_t>(kind);
  if (k >= importedKindFlags_.size()) importedKindFlags_.resize(k + 1, 0);
  if (k >= importedFiles_.size()) importedFiles_.resize(k + 1);
  importedKindFlags_[k] = 1;
  importedFiles_[k] = file;
}

QString ListReading::ImportedFile(int kind) const {
  return KindImported(kind) && static_cast<size_t>(kind) < importedFiles_.size()
             ? importedFiles_[static_cast<size_t>(kind)]
             : QString();
}

void ListReading::StartStaging() {
  accepted_.reset();
  ClearImportedKindFlags();
  for (int kind = 0; kind < kinds_.Count(); ++kind) ClearStagingList(kind);
  untouched_.assign(static_cast<size_t>(kinds_.Count()), 1);
}

void ListReading::ClearStagingList(int kind) {
  ++stagingClears_;
  const CsvKindRow* row = kinds_.Row(kind);
  if (row && row->ops.ClearStagingList) row->ops.ClearStagingList(kind);
}

bool ListReading::Untouched(int kind) const {
  return kind >= 0 && static_cast<size_t>(kind) < untouched_.size() &&
         untouched_[static_cast<size_t>(kind)] != 0;
}

void ListReading::NoteStagingStore(int kind) {
  if (kind >= 0 && static_cast<size_t>(kind) < untouched_.size())
    untouched_[static_cast<size_t>(kind)] = 0;
}

void ListReading::AcceptFile(int kind, const QString& path, const QByteArray& bytes) {
  // The last file's acceptance stands: its checkpoint closes before this
  // file's opens.
  accepted_.reset();
  accepted_ = std::make_unique<AcceptedFile>();
  AcceptedFile& accepted = *accepted_;
  accepted.kind = kind;
  accepted.wasImported = KindImported(kind);
  accepted.wasFile = ImportedFile(kind);
  accepted.wasUntouched = Untouched(kind);
  SetKindImported(kind, path);
  if (accepted.wasUntouched) {
    // Emptied at the run's start and not stored into since: emptying it
    // again would give the same records.
    ++stagingClears_;
  } else {
    // What an earlier file gave is put back if this file gives no row.
    accepted.staging = std::make_unique<StagingCheckpoint>();
    ClearStagingList(kind);
  }
  KeepFile(kind, path, bytes);
}

void ListReading::KeepAcceptedFile() { accepted_.reset(); }

void ListReading::UndoAcceptedFile() {
  if (!accepted_) return;
  const std::unique_ptr<AcceptedFile> undone = std::move(accepted_);
  AcceptedFile& accepted = *undone;
  const int kind = accepted.kind;
  if (accepted.staging) {
    accepted.staging->Restore();
    accepted.staging.reset();
    ++stagingClears_;
  } else {
    // Empty since the run's start: emptied again, whatever the file stored
    // before it stopped.
    ClearStagingList(kind);
  }
  if (accepted.wasImported) {
    SetKindImported(kind, accepted.wasFile);
  } else if (KindImported(kind)) {
    importedKindFlags_[static_cast<size_t>(kind)] = 0;
    importedFiles_[static_cast<size_t>(kind)].clear();
  }
  if (static_cast<size_t>(kind) < untouched_.size())
    untouched_[static_cast<size_t>(kind)] = accepted.wasUntouched ? 1 : 0;
  // The file is no longer given; the same file given before it is again, in
  // its place.
  if (!given_.empty() && given_.back().kind == kind) given_.pop_back();
  if (accepted.replaced) {
    auto& [at, replaced] = *accepted.replaced;
    given_.insert(given_.begin() + static_cast<std::ptrdiff_t>(std::min(at, given_.size())),
                  std::move(replaced));
  }
}

void ListReading::Tell(const FileNotice& notice) const {
  if (notices) notices->Tell(notice);
}

GivenFile* ListReading::CurrentGivenFile() {
  return !given_.empty() && given_.back().kind == file.kind ? &given_.back() : nullptr;
}

// A file of the kind whose header was accepted: it stands after the files
// read before it. An earlier file of the kind stays given (its rows no
// longer in the staging list are compared as rows left out), unless it is
// this same file read again. Its bytes are kept (shared, not copied), and its
// header's cells and column map, so that a header cell that names no column
// is named even when no row follows (a first row sets them again); a DMR ID
// line read without a header has none.
void ListReading::KeepFile(int kind, const QString& path, const QByteArray& bytes) {
  if (kind < 0) return;
  const auto same = std::find_if(given_.begin(), given_.end(), [&](const GivenFile& f) {
    return f.kind == kind && f.path == path;
  });
  if (same != given_.end()) {
    if (accepted_)
      accepted_->replaced.emplace(static_cast<size_t>(same - given_.begin()), std::move(*same));
    given_.erase(same);
  }
  GivenFile& given = given_.emplace_back();
  given.kind = kind;
  given.path = path;
  given.bytes = bytes;
  if (!file.headerlessId) {
    given.columnMap = file.columnMap;
    given.headerCells = file.headerCells;
    given.newerLayout = file.newGroupListLayout;
  }
}

// The line of a row about to be stored. The file's column map and layout are
// those of its first row.
void ListReading::KeepLine(int kind, int32_t row, GivenLine line) {
  GivenFile* given = CurrentGivenFile();
  if (!given || given->kind != kind) return;
  if (given->lines.empty()) {
    given->columnMap = file.columnMap;
    given->headerCells = file.headerCells;
    given->newerLayout = file.newGroupListLayout;
  }
  line.row = row;
  given->lines.push_back(line);
}

void ListReading::NoteLeftOutAt(int16_t position) {
  GivenFile* given = CurrentGivenFile();
  if (given && !given->lines.empty() && given->lines.back().row == file.currentRow &&
      given->lines.back().leftOutAt < 0)
    given->lines.back().leftOutAt = position;
}

void ListReading::NoteStoppedRow() {
  GivenFile* given = CurrentGivenFile();
  if (given && !given->lines.empty() && given->lines.back().row == file.currentRow)
    given->lines.back().stopped = true;
}

// --- The steps of reading -------------------------------------------------------

void InitColumnMap(ListReading& reading, int kind) {
  ResizeMap(reading.file, reading.Kinds().MapEntries(kind), -1);
  reading.file.keyNames.clear();
  reading.file.headerCells.clear();
}

void SplitCsvLine(ListReading& reading, QByteArrayView line, int /*kind*/) {
  // The file's reading says so, with where the line is.
  reading.file.cellsDropped = !SplitCsvCells(line, reading.file.cells);
}

bool BuildColumnMap(ListReading& reading, int kind) {
  CsvReadState& st = reading.file;
  const CsvKindRow* row = reading.Kinds().Row(kind);
  if (!row) return false;
  // Every header cell is kept, those beyond the map too: the closing message
  // names their cells as well.
  st.headerCells.clear();
  for (int i = 0; i < st.cells.Count(); ++i)
    st.headerCells.push_back(st.cells.Cell(i).toByteArray());
  const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
  st.cells.Truncate(count);
  const auto columnId =
      st.newGroupListLayout ? row->ops.GetNewerHeaderColumnId : row->ops.GetHeaderColumnId;
  bool named = false;
  for (int i = 0; i < count; ++i) {
    const int16_t id = columnId ? columnId(kind, st.cells.Cell(i)) : -1;
    st.columnMap[static_cast<size_t>(i)].columnId = id;
    named = named || id >= 1;
  }
  if (named) return true;
  if (row->dmrIdList && count == 7) {
    // No header: the line is the first record of a DMR ID file.
    st.headerlessId = true;
    SetFixedDmrIdColumns(reading);
    return true;
  }
  // A header naming no column of the kind (the row-number column alone included).
  return false;
}

bool ImportCsvHeader(ListReading& reading, int kind, QByteArrayView line) {
  // A DMR ID file's first line, whatever its length, is a header when a cell
  // of it names a column, and its first row when it is seven cells naming
  // none (BuildColumnMap).
  SplitCsvLine(reading, line, kind);
  return BuildColumnMap(reading, kind);
}

void SetFixedDmrIdColumns(ListReading& reading) {
  // Radio ID, callsign, name, city, state, country, remarks; no cell heads them.
  reading.file.headerCells.clear();
  std::vector<CsvColumnEntry>& map = reading.file.columnMap;
  if (map.size() < 7) map.resize(7);
  for (int16_t i = 0; i < 7; ++i) map[static_cast<size_t>(i)] = {i, static_cast<int16_t>(i + 1)};
}

int32_t ImportRowNumber(ListReading& reading, int kind, QByteArrayView cell) {
  const CsvKindRow* row = reading.Kinds().Row(kind);
  if (!row) return -1;
  const QByteArrayView text = TrimCell(cell);
  if (row->rowNumbering == RowNumbering::KeyName) {
    const std::vector<QByteArray>& names = KeyNames(reading.file);
    for (size_t i = 0; i < names.size(); ++i)
      if (text == names[i]) return static_cast<int32_t>(i + 1);
    return -1;
  }
  const std::optional<double> value = CellNumber(text);
  if (!value || *value > row->capacity) return -1;
  const int64_t rounded = platform::RoundHalfEven(*value);
  return rounded < 0 ? -1 : static_cast<int32_t>(rounded);
}

RowResult ImportRowCells(ListReading& reading, int kind, int32_t runningRow) {
  CsvReadState& st = reading.file;
  const CsvKindRow* row = reading.Kinds().Row(kind);
  if (!row) return RowResult::ReadFailed;
  const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
  int32_t target = -1;
  int rowCell = -1;
  for (int i = 0; i < count; ++i) {
    if (st.columnMap[static_cast<size_t>(i)].columnId == 0) {
      target = ImportRowNumber(reading, kind, st.cells.Cell(i));
      rowCell = i;
      break;
    }
  }
  if (target < 0) target = runningRow;
  KeepRowLine(reading, kind, target, st.currentLine, count,
              [&st](int i) { return st.cells.Cell(i); });

  if (reading.checks && !row->dmrIdList) {
    QByteArray replacement;
    for (int i = 0; i < count; ++i) {
      const int16_t id = st.columnMap[static_cast<size_t>(i)].columnId;
      switch (reading.checks->CheckCell(st, kind, target, id, st.cells.Cell(i), replacement)) {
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

  reading.NoteStagingStore(kind);
  RowResult result = RowResult::Ok;
  int stoppedAt = -1;
  for (int i = 0; i < count && result == RowResult::Ok; ++i) {
    const int16_t id = st.columnMap[static_cast<size_t>(i)].columnId;
    if (id < 1) continue;
    result = StoreCell(reading, *row, kind, target, i, id, st.cells.Cell(i));
    stoppedAt = i;
  }
  if (result == RowResult::Ok) {
    if (row->ops.FinishRow) {
      ReaderRow at(reading);
      row->ops.FinishRow(at, kind, target);
    }
  } else {
    // A row no record answers to is named by its row-number cell.
    if (!RowInList(*row, target) && rowCell >= 0) {
      st.currentPosition = static_cast<int16_t>(rowCell);
      st.currentColumn = 0;
      stoppedAt = rowCell;
    }
    LeaveRowOut(reading, *row, kind, st.cells.Cell(stoppedAt),
                rowCell >= 0 ? std::optional(st.cells.Cell(rowCell)) : std::nullopt);
  }
  if (reading.checks) reading.checks->RowStored(kind, target);
  return result;
}

RowResult ImportCsvLine(ListReading& reading, int kind, int32_t runningRow, QByteArrayView line) {
  SplitCsvLine(reading, line, kind);
  return ImportSplitLine(reading, kind, runningRow, line);
}

RowResult ImportSplitLine(ListReading& reading, int kind, int32_t runningRow, QByteArrayView line) {
  // A line of empty cells stores nothing but still takes its row.
  if (!reading.file.cells.AnyNonEmpty()) return RowResult::Ok;
  reading.file.currentLine = line;
  const RowResult result = ImportRowCells(reading, kind, runningRow);
  reading.file.currentLine = {};
  return result;
}

bool IsNewGroupListHeader(QByteArrayView line) {
  const QByteArray marker = platform::ToAnsi(model::LangText(11515));
  return !marker.isEmpty() && line.indexOf(marker) >= 0;
}

bool ReadListFile(ListReading& reading, int kind, const QString& path) {
  CsvReadState& st = reading.file;
  st.headerlessId = false;
  st.newGroupListLayout = false;
  st.failed = false;
  st.readAsUtf8 = false;
  st.accepted = false;
  st.kind = kind;
  st.path = path;
  st.headerCells.clear();
  st.currentRow = 0;
  st.currentPosition = -1;
  st.currentColumn = -1;
  st.stop = {};
  const CsvKindRow* row = reading.Kinds().Row(kind);
  bool result = true;
  if (!row || row->capacity < 0) {
    FileNotice notice;
    notice.kind = FileNotice::KindOutsideTable;
    notice.listKind = kind;
    notice.path = path;
    reading.Tell(notice);
    st.failed = true;
  } else {
    InitColumnMap(reading, kind);
    st.cells.Clear();
    result = ListFileImport(reading, kind, *row, path).Run();
  }
  reading.NoteFileRead({path, kind, st.failed, st.failed && !QFileInfo::exists(path), st.readAsUtf8,
                        st.stop, st.accepted});
  return result;
}

}  // namespace lists
