#include "lists/import/import_comparison.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/csv/csv_split.h"
#include "lists/files/csv_writer.h"
#include "lists/import/cell_comparison.h"
#include "lists/import/compared_file.h"
#include "lists/import/left_out_rows.h"
#include "lists/kinds/csv_fields.h"
#include "model/list_options.h"

namespace lists {

namespace {

// Every optional column shown while the object lives; the user's choice after.
class EveryColumnShown {
 public:
  EveryColumnShown() : saved_(model::ListOpts().ExtendedColumnFlags) {
    model::ListOpts().ExtendedColumnFlags.fill(1);
  }
  ~EveryColumnShown() { model::ListOpts().ExtendedColumnFlags = saved_; }
  EveryColumnShown(const EveryColumnShown&) = delete;
  EveryColumnShown& operator=(const EveryColumnShown&) = delete;

 private:
  const decltype(model::ListOptions::ExtendedColumnFlags) saved_;
};

// One file read against the export of its rows, line by line in row order:
// a line the export writes as it stands names nothing; a row no longer
// written is named once (left_out_rows.h); any other line's cells are
// compared (cell_comparison.h); a value fitted to the radio that no column
// shows is named by its field.
class FileComparison {
 public:
  // `laterFile`: the later file of the kind that replaced this one, whose
  // rows the list holds; empty for the file whose rows the list holds, which
  // names the values fitted to the radio (an earlier file does not).
  FileComparison(const GivenFile& file, const CsvKindRow& row, const MergeNotes& notes,
                 QString laterFile, ImportChanges& out)
      : f_(file, row, notes, std::move(laterFile), out), namesFits_(f_.laterFile.isEmpty()) {}

  void Run();

 private:
  // The export's columns and what the file's header says of its own.
  struct Layout {
    std::vector<WrittenColumn> written;
    std::span<const CsvColumn> roles;
    int16_t (*headerId)(int kind, QByteArrayView cell);
  };
  void TakeColumns();
  // The column at file position `p` as the comparison reads it; false for
  // none. A header cell that names no column joins the columns not read.
  bool ColumnAt(size_t p, const Layout& layout, FileColumn& column);
  // The export column a column of parts gives part by part, once.
  void TakePartTarget(const FileColumn& column, const Layout& layout);
  // A column given twice: each of its lines says which by its number.
  void NumberTwiceGivenColumns();
  // Whether the file's columns are the export's, in its order, after the row number.
  bool InExportLayout(const Layout& layout) const;
  // The kind's values fitted to the radio that no column shows, in row order.
  void TakeHiddenFits();
  // The empty header cells under which a line of the file gives a value join
  // the header cells not read, in file order.
  void EmptyHeadedColumnsWithValues();
  void NameUnreadColumns();
  std::vector<const GivenLine*> LinesInRowOrder() const;
  // A line of a file in the export's layout against the export's cells of
  // its row (`f_.written`) as they stand, cell by cell: the line is the
  // export's, or holds the export's number of cells of which those in
  // differing_ are not the export's, or holds another number of cells.
  enum class AsExport : uint8_t { Same, CellsDiffer, OtherCells };
  AsExport MatchExportCells(QByteArrayView line);
  // Whether any cell of the line in `f_.given` gives a value; `leftOutAt`
  // counts too.
  bool GivesAnyValue(const GivenLine& line) const;
  // A column of parts whose number lies beyond the kind's table; nullptr for
  // a caption that names none.
  const CsvColumn* PartBeyondTable(QByteArrayView caption);
  // The values fitted to the radio that no cell of row `row` shows; fits_
  // and lines go in row order, so each fit is looked at once.
  void HiddenFits(int32_t row);

  ComparedFile f_;
  const bool namesFits_;
  // The header cells that name no column of the list, by position; the empty
  // ones apart, which are named only when a row gives a value under them.
  std::vector<int16_t> unread_;
  std::vector<int16_t> emptyHeaded_;
  bool exportLayout_ = false;  // the file's columns are the export's, in its order
  std::vector<CellSpan> differing_;
  std::vector<const MergeNotes::HiddenFit*> fits_;
  size_t nextFit_ = 0;
  // The roles of the part columns beyond the table (stable addresses).
  std::deque<CsvColumn> partsBeyond_;
  static constexpr int kMaxPartNumber = 99;
};

const CsvColumn* FileComparison::PartBeyondTable(QByteArrayView caption) {
  // The kind's part columns number their parts; a number beyond those the
  // table declares still names a part of the same list.
  const std::span<const CsvColumn> roles = f_.row.ops.newerLayoutColumns;
  int declared = 0;
  for (const CsvColumn& c : roles) declared = std::max(declared, c.partOf > 0 ? c.part + 1 : 0);
  const QByteArrayView bare = TrimCell(caption);
  for (const CsvColumn& c : roles) {
    if (c.partOf == 0 || c.part != 0) continue;
    for (int number = declared + 1; number <= kMaxPartNumber; ++number) {
      const std::array<QByteArray, 2> captions = PartColumnCaptions(c, number);
      if (bare != captions[0] && bare != captions[1]) continue;
      CsvColumn& part = partsBeyond_.emplace_back(c);
      part.id = -1;
      part.part = static_cast<int16_t>(number - 1);
      return &part;
    }
  }
  return nullptr;
}

bool FileComparison::ColumnAt(size_t p, const Layout& layout, FileColumn& column) {
  const GivenFile& file = f_.file;
  const auto position = static_cast<int16_t>(p);
  const bool headed = p < file.headerCells.size();
  const CsvColumn* role = nullptr;
  int16_t id = -1;
  if (p < file.columnMap.size())
    id = file.columnMap[p].columnId;
  else if (layout.headerId)
    id = layout.headerId(f_.kind, file.headerCells[p]);
  // A part column numbered beyond the table is not read, within the map or beyond it.
  if (id < 1 && file.newerLayout && headed) role = PartBeyondTable(file.headerCells[p]);
  if (id >= 1) role = FindColumn(layout.roles, id);
  // A header cell that names no column is not read: named once per file.
  // An empty one only when a row gives a value under it.
  if (id < 0 && !role && headed &&
      (!layout.headerId || layout.headerId(f_.kind, file.headerCells[p]) < 0))
    (TrimCell(file.headerCells[p]).isEmpty() ? emptyHeaded_ : unread_).push_back(position);
  if (id < 1 && !role) return false;
  column = {position, id, -1, role, f_.CaptionAt(position, id)};
  const int16_t exported = role && role->partOf > 0 ? -1 : id;
  for (size_t i = 1; i < layout.written.size(); ++i)
    if (layout.written[i].id == exported) column.written = static_cast<int>(i - 1);
  return true;
}

void FileComparison::TakePartTarget(const FileColumn& column, const Layout& layout) {
  if (!column.role || column.role->partOf <= 0) return;
  const int16_t target = column.role->partOf;
  if (std::any_of(f_.partTargets.begin(), f_.partTargets.end(),
                  [&](const auto& t) { return t.first == target; }))
    return;
  int index = -1;
  for (size_t i = 1; i < layout.written.size(); ++i)
    if (layout.written[i].id == target) index = static_cast<int>(i - 1);
  if (index >= 0) f_.partTargets.emplace_back(target, index);
}

void FileComparison::NumberTwiceGivenColumns() {
  for (FileColumn& c : f_.columns) {
    const auto sameId = [&](const FileColumn& other) { return other.id == c.id; };
    if (c.id >= 1 && std::count_if(f_.columns.begin(), f_.columns.end(), sameId) > 1)
      c.caption = TwiceGivenColumnCaption(c.caption, c.position);
  }
}

bool FileComparison::InExportLayout(const Layout& layout) const {
  // Its row-number column, then the export's columns.
  const GivenFile& file = f_.file;
  if (!f_.partTargets.empty() || file.columnMap.empty() || file.columnMap.front().columnId != 0 ||
      layout.written.size() != f_.columns.size() + 1)
    return false;
  for (size_t i = 0; i < f_.columns.size(); ++i)
    if (f_.columns[i].position != static_cast<int16_t>(i + 1) ||
        f_.columns[i].written != static_cast<int>(i))
      return false;
  return true;
}

void FileComparison::TakeHiddenFits() {
  if (!namesFits_) return;
  for (const MergeNotes::HiddenFit& fit : f_.notes.hiddenFits)
    if (fit.kind == f_.kind) fits_.push_back(&fit);
  std::stable_sort(fits_.begin(), fits_.end(),
                   [](const auto* a, const auto* b) { return a->row < b->row; });
}

void FileComparison::TakeColumns() {
  const bool newer = f_.file.newerLayout;
  const Layout layout{WrittenColumns(f_.row, f_.kind),
                      newer ? f_.row.ops.newerLayoutColumns : f_.row.ops.columns,
                      newer ? f_.row.ops.GetNewerHeaderColumnId : f_.row.ops.GetHeaderColumnId};
  // Every column of the file: those beyond the column map, which the reader
  // does not read, and those whose caption stands twice (the reader stores the
  // last) are compared with the export like the others.
  // A file without a header line has the map's columns alone.
  const size_t count = std::max(f_.file.headerCells.size(), f_.file.columnMap.size());
  for (size_t p = 0; p < count; ++p) {
    FileColumn column{};
    if (!ColumnAt(p, layout, column)) continue;
    TakePartTarget(column, layout);
    f_.columns.push_back(std::move(column));
  }
  NumberTwiceGivenColumns();
  exportLayout_ = InExportLayout(layout);
}

FileComparison::AsExport FileComparison::MatchExportCells(QByteArrayView line) {
  differing_.clear();
  const int count = f_.written.Count();
  // After the row number's cell and its comma.
  qsizetype start = CsvCellEnd(line, 0) + 1;
  if (count == 0 || count != static_cast<int>(f_.columns.size()) || start > line.size())
    return AsExport::OtherCells;
  bool lastCut = false;
  for (int i = 0; i < count; ++i) {
    const QByteArrayView written = f_.written.Cell(i);
    qsizetype end = WrittenCellEnd(line, start, written);
    if (end < 0) {
      end = CsvCellEnd(line, start);
      differing_.push_back({i, start, end});
    } else if (i + 1 == count) {
      // The reading takes the last cell without its trailing blanks.
      lastCut = RTrimCell(written).size() != written.size();
    }
    if (i + 1 == count) {
      if (end != line.size()) return AsExport::OtherCells;
      if (lastCut && !differing_.empty()) differing_.push_back({i, start, end});
    } else {
      if (end >= line.size()) return AsExport::OtherCells;
      start = end + 1;
    }
  }
  return differing_.empty() ? AsExport::Same : AsExport::CellsDiffer;
}

void FileComparison::HiddenFits(int32_t row) {
  while (nextFit_ < fits_.size() && fits_[nextFit_]->row < row) ++nextFit_;
  for (; nextFit_ < fits_.size() && fits_[nextFit_]->row == row; ++nextFit_) {
    const MergeNotes::HiddenFit& fit = *fits_[nextFit_];
    if (!f_.out.Showing()) {
      f_.out.CountMore();
      continue;
    }
    // Named by the caption the field's window shows.
    f_.out.Add(
        {{f_.file.path, row, HiddenFitCaption(static_cast<model::RecordPart>(fit.part), fit.field)},
         fit.value,
         {},
         ImportChange::HiddenFit});
  }
}

void FileComparison::EmptyHeadedColumnsWithValues() {
  std::vector<int16_t> left = emptyHeaded_;
  for (const GivenLine& line : f_.file.lines) {
    if (left.empty()) break;
    SplitCsvCells(f_.file.Line(line), f_.given);
    std::erase_if(left, [&](int16_t position) {
      if (TrimCell(f_.Given(position)).isEmpty()) return false;
      unread_.push_back(position);
      return true;
    });
  }
  std::sort(unread_.begin(), unread_.end());
}

void FileComparison::NameUnreadColumns() {
  for (const int16_t position : unread_) {
    if (!f_.out.Showing()) {
      f_.out.CountMore();
      continue;
    }
    f_.out.Add({{f_.file.path, 0, NumberedColumnCaption(position)},
                CellText(TrimCell(f_.file.headerCells[static_cast<size_t>(position)])),
                f_.row.Name(),
                ImportChange::NotAColumn});
  }
}

std::vector<const GivenLine*> FileComparison::LinesInRowOrder() const {
  // Each row's lines in file order.
  std::vector<const GivenLine*> lines;
  lines.reserve(f_.file.lines.size());
  for (const GivenLine& line : f_.file.lines) lines.push_back(&line);
  const auto byRow = [](const GivenLine* a, const GivenLine* b) { return a->row < b->row; };
  if (!std::is_sorted(lines.begin(), lines.end(), byRow))
    std::stable_sort(lines.begin(), lines.end(), byRow);
  return lines;
}

bool FileComparison::GivesAnyValue(const GivenLine& line) const {
  // A cell of blanks and tabs gives no value, as an empty one does.
  return !BlankCell(TrimCell(f_.Given(line.leftOutAt))) ||
         std::any_of(f_.columns.begin(), f_.columns.end(), [&](const FileColumn& c) {
           return !BlankCell(TrimCell(f_.Given(c.position)));
         });
}

void FileComparison::Run() {
  if (!f_.row.ops.CsvRowLine) return;
  // The reader reads an optional column whether it is shown or not: the
  // export is taken with every optional column shown, so that such a cell is
  // compared like any other.
  const EveryColumnShown everyColumn;
  if (f_.row.ops.PrepareTexts) f_.row.ops.PrepareTexts(f_.kind);
  TakeColumns();
  TakeHiddenFits();
  EmptyHeadedColumnsWithValues();
  NameUnreadColumns();
  int32_t exported = -1;
  bool written = false;
  int32_t leftOut = -1;
  // The row at which the reading stopped is named by the stop line alone
  // (the file's box and its line among the files not read in full).
  std::vector<int32_t> stopped;
  for (const GivenLine& line : f_.file.lines)
    if (line.stopped) stopped.push_back(line.row);
  for (const GivenLine* line : LinesInRowOrder()) {
    const int32_t r = line->row;
    if (r == leftOut || std::find(stopped.begin(), stopped.end(), r) != stopped.end()) continue;
    const QByteArrayView text = f_.file.Line(*line);
    if (r != exported) {
      exported = r;
      // A row the commit did not take is left out, whatever record of its
      // list the export still writes there (a VFO the file did not replace).
      written = !f_.notes.RowNotTaken(f_.kind, r) && WriteRowCells(f_.row, f_.kind, r, f_.written);
    }
    // A line the export writes as it stands names nothing, unless a cell of
    // it read as its column's word while a record bears that name. Of a line
    // in the export's layout only the cells that are not the export's are
    // compared.
    if (written && exportLayout_ && !f_.notes.AnyUntold(f_.kind, r)) {
      const AsExport match = MatchExportCells(text);
      if (match == AsExport::CellsDiffer) CompareDifferingCells(f_, *line, text, differing_);
      if (match != AsExport::OtherCells) {
        HiddenFits(r);
        continue;
      }
    }
    SplitCsvCells(text, f_.given);
    if (!written) {
      // A line that gives no value is no row; the cell that left the row out
      // counts (a row number that names no record).
      if (!GivesAnyValue(*line)) continue;
      leftOut = r;
      NameLeftOutRow(f_, *line);
      continue;
    }
    CompareLineCells(f_, *line);
    // A value fitted to the radio that no column shows is named by its field,
    // whether or not the row's cells tell of other changes.
    HiddenFits(r);
  }
}

}  // namespace

void CompareImportOutcome(const ListReading& reading, const KeptLists& kept,
                          const MergeNotes& notes, bool noZoneLeft, ImportChanges& out) {
  const CsvListKindTable& kinds = reading.Kinds();
  for (const GivenFile& file : reading.GivenFiles()) {
    const CsvKindRow* row = kinds.Row(file.kind);
    // Every file of a kind the run imported, an earlier file that a later one
    // of the kind replaced too: its rows now stored otherwise are named.
    if (!row || !reading.KindImported(file.kind)) continue;
    const QString imported = reading.ImportedFile(file.kind);
    FileComparison(file, *row, notes, imported == file.path ? QString() : imported, out).Run();
  }
  for (const KeptList& list : kept)
    if (const CsvKindRow* row = kinds.Row(list.kind)) CompareKeptList(list, *row, notes, out);
  if (noZoneLeft) out.AddListChange({ListChange::NoZoneLeft, {}, {}, {}});
}

}  // namespace lists
