#include "lists/import/import_comparison.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>

#include "image/image_limits.h"
#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/csv/csv_split.h"
#include "lists/csv/list_parts.h"
#include "lists/files/csv_writer.h"
#include "lists/kinds/csv_fields.h"
#include "model/lang_text.h"
#include "model/list_options.h"

namespace lists {

namespace {

// The parts of a member cell by the one rule (list_parts.h): "A||B" is "A|B".
std::vector<QByteArrayView> PartsOf(QByteArrayView cell) { return ListParts(cell); }

bool SameParts(QByteArrayView given, QByteArrayView written, const CsvColumn* role) {
  const std::vector<QByteArrayView> a = PartsOf(given);
  const std::vector<QByteArrayView> b = PartsOf(written);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameCellValue(a[i], b[i], role)) return false;
  return true;
}

// A code's characters in their stored form, as every reader stores a code.
QByteArray StoredCode(QByteArrayView cell) {
  QByteArray code = cell.toByteArray();
  image::DtmfStoredForm(code.data(), static_cast<size_t>(code.size()),
                        static_cast<int>(code.size()));
  return code;
}

// A 5-tone code's stored form: the text cut at its first character that is no
// hexadecimal digit, in capitals, as the reader stores the code.
QByteArray StoredFiveToneCode(QByteArrayView cell) {
  return cell.first(image::LeadingHexDigits(cell)).toByteArray().toUpper();
}

// The cell `index` of cells split from a line; empty beyond them.
QByteArrayView CellAt(const CsvCellBuffer& cells, int index) {
  return index >= 0 && index < cells.Count() ? cells.Cell(index) : QByteArrayView();
}

// --- The files read -----------------------------------------------------------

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

// One column of a file read, as the comparison takes it.
struct FileColumn {
  int16_t position;
  int16_t id;
  int written;  // the export's cell after the row number, -1 for none
  const CsvColumn* role;
  QString caption;
};

class FileComparison {
 public:
  // `laterFile`: the later file of the kind that replaced this one, whose
  // rows the list holds; empty for the file whose rows the list holds, which
  // names the values fitted to the radio (an earlier file does not).
  FileComparison(const GivenFile& file, const CsvKindRow& row, const MergeNotes& notes,
                 QString laterFile, ImportChanges& out)
      : file_(file),
        row_(row),
        kind_(file.kind),
        notes_(notes),
        laterFile_(std::move(laterFile)),
        namesFits_(laterFile_.isEmpty()),
        out_(out) {}

  void Run();

 private:
  void Prepare();
  // The empty header cells under which a line of the file gives a value join
  // the header cells not read, in file order.
  void EmptyHeadedColumnsWithValues();
  // Whether the line's cells after the row number are the export's of row
  // `row` as they stand.
  bool LineIsExport(QByteArrayView line, int32_t row) const;
  void LeftOut(const GivenLine& line);
  void CompareCells(const GivenLine& line);
  void CompareParts(const GivenLine& line, int16_t partOf, int index);
  void Changed(const GivenLine& line, const FileColumn& column, QByteArrayView given,
               QByteArrayView written);
  // A column of parts whose number lies beyond the kind's table; nullptr for
  // a caption that names none.
  const CsvColumn* PartBeyondTable(QByteArrayView caption);
  // The values fitted to the radio that no cell of row `row` shows; fits_
  // and lines go in row order, so each fit is looked at once.
  void HiddenFits(int32_t row);
  // A cell of the line being compared, and of the export of its row.
  QByteArrayView Given(int16_t position) const { return CellAt(given_, position); }
  QByteArrayView Written(int index) const { return CellAt(written_, index); }
  QString CaptionAt(int16_t position, int16_t id) const {
    return ColumnCaption(FileColumnCaption(file_.headerCells, position, row_, kind_, id), position);
  }

  const GivenFile& file_;
  const CsvKindRow& row_;
  const int kind_;
  const MergeNotes& notes_;
  const QString laterFile_;
  const bool namesFits_;
  ImportChanges& out_;
  std::vector<FileColumn> columns_;
  // The header cells that name no column of the list, by position; the empty
  // ones apart, which are named only when a row gives a value under them.
  std::vector<int16_t> unread_;
  std::vector<int16_t> emptyHeaded_;
  // The export columns a file gives part by part, with their cells after the row number.
  std::vector<std::pair<int16_t, int>> partTargets_;
  bool exportLayout_ = false;  // the file's columns are the export's, in its order
  CsvCellBuffer written_;      // the cells the export writes of the row
  CsvCellBuffer given_;        // the cells of the line being compared
  std::vector<const MergeNotes::HiddenFit*> fits_;
  size_t nextFit_ = 0;
  // The roles of the part columns beyond the table (stable addresses).
  std::deque<CsvColumn> partsBeyond_;
  static constexpr int kMaxPartNumber = 99;
};

const CsvColumn* FileComparison::PartBeyondTable(QByteArrayView caption) {
  // The kind's part columns number their parts; a number beyond those the
  // table declares still names a part of the same list.
  const std::span<const CsvColumn> roles = row_.ops.newerLayoutColumns;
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

void FileComparison::Prepare() {
  const std::vector<WrittenColumn> written = WrittenColumns(row_, kind_);
  const std::span<const CsvColumn> roles =
      file_.newerLayout ? row_.ops.newerLayoutColumns : row_.ops.columns;
  const auto headerId =
      file_.newerLayout ? row_.ops.GetNewerHeaderColumnId : row_.ops.GetHeaderColumnId;
  // Every column of the file: those beyond the column map, which the reader
  // does not read, and those whose caption stands twice (the reader stores the
  // last) are compared with the export like the others.
  // A file without a header line has the map's columns alone.
  const size_t count = std::max(file_.headerCells.size(), file_.columnMap.size());
  for (size_t p = 0; p < count; ++p) {
    const auto position = static_cast<int16_t>(p);
    const CsvColumn* role = nullptr;
    int16_t id = -1;
    if (p < file_.columnMap.size())
      id = file_.columnMap[p].columnId;
    else if (headerId)
      id = headerId(kind_, file_.headerCells[p]);
    // A part column numbered beyond the table is not read, within the map or beyond it.
    if (id < 1 && file_.newerLayout && p < file_.headerCells.size())
      role = PartBeyondTable(file_.headerCells[p]);
    if (id >= 1) role = FindColumn(roles, id);
    // A header cell that names no column is not read: named once per file.
    // An empty one only when a row gives a value under it.
    if (id < 0 && !role && p < file_.headerCells.size() &&
        (!headerId || headerId(kind_, file_.headerCells[p]) < 0)) {
      if (TrimCell(file_.headerCells[p]).isEmpty())
        emptyHeaded_.push_back(position);
      else
        unread_.push_back(position);
    }
    if (id < 1 && !role) continue;
    FileColumn column{position, id, -1, role, CaptionAt(position, id)};
    const int16_t exported = column.role && column.role->partOf > 0 ? -1 : id;
    for (size_t i = 1; i < written.size(); ++i)
      if (written[i].id == exported) column.written = static_cast<int>(i - 1);
    if (column.role && column.role->partOf > 0 &&
        std::none_of(partTargets_.begin(), partTargets_.end(),
                     [&](const auto& t) { return t.first == column.role->partOf; })) {
      int index = -1;
      for (size_t i = 1; i < written.size(); ++i)
        if (written[i].id == column.role->partOf) index = static_cast<int>(i - 1);
      if (index >= 0) partTargets_.emplace_back(column.role->partOf, index);
    }
    columns_.push_back(std::move(column));
  }
  std::sort(columns_.begin(), columns_.end(),
            [](const FileColumn& a, const FileColumn& b) { return a.position < b.position; });
  // A column given twice: each of its lines says which by its number.
  for (FileColumn& c : columns_) {
    const auto sameId = [&](const FileColumn& other) { return other.id == c.id; };
    if (c.id >= 1 && std::count_if(columns_.begin(), columns_.end(), sameId) > 1)
      c.caption = TwiceGivenColumnCaption(c.caption, c.position);
  }
  // A file in the export's layout: its row-number column, then the export's columns.
  exportLayout_ = partTargets_.empty() && !file_.columnMap.empty() &&
                  file_.columnMap.front().columnId == 0 && written.size() == columns_.size() + 1;
  for (size_t i = 0; exportLayout_ && i < columns_.size(); ++i)
    exportLayout_ = columns_[i].position == static_cast<int16_t>(i + 1) &&
                    columns_[i].written == static_cast<int>(i);
  // The kind's hidden fits, in row order.
  for (const MergeNotes::HiddenFit& fit : notes_.hiddenFits)
    if (namesFits_ && fit.kind == kind_) fits_.push_back(&fit);
  std::stable_sort(fits_.begin(), fits_.end(),
                   [](const auto* a, const auto* b) { return a->row < b->row; });
}

bool FileComparison::LineIsExport(QByteArrayView line, int32_t row) const {
  if (!exportLayout_) return false;
  // After the row number's cell and its comma, compared as the writer writes
  // the row, without building its text.
  const qsizetype end = CsvCellEnd(line, 0);
  if (end >= line.size()) return false;
  CsvLine match = CsvLine::Matching(line.sliced(end + 1));
  return row_.ops.CsvRowLine(kind_, row, match) && match.Matches();
}

void FileComparison::Changed(const GivenLine& line, const FileColumn& column, QByteArrayView given,
                             QByteArrayView written) {
  if (!out_.Showing()) return out_.CountMore();
  ImportChange change{{file_.path, line.row, column.caption},
                      CellText(given),
                      CellText(written),
                      ImportChange::Changed};
  if (!laterFile_.isEmpty()) {
    change.why = ImportChange::LaterFile;
    change.laterFile = laterFile_;
  }
  out_.Add(std::move(change));
}

void FileComparison::LeftOut(const GivenLine& line) {
  if (!out_.Showing()) return out_.CountMore();
  // Why, where the run knows it: a later file replaced this one, or the merge
  // freed the row's list because it was left without a member.
  ImportChange::Why why = ImportChange::Unsaid;
  if (!laterFile_.isEmpty()) {
    why = ImportChange::LaterFile;
  } else if (const MergeNotes::NoMember* freed =
                 line.leftOutAt < 0 ? notes_.Freed(kind_, line.row) : nullptr) {
    switch (*freed) {
      case MergeNotes::NoMember::NoneNamed:
        why = ImportChange::NoMemberNamed;
        break;
      case MergeNotes::NoMember::NoChannel:
        why = ImportChange::NoChannel;
        break;
      case MergeNotes::NoMember::NoChannelInZone:
        why = ImportChange::NoChannelInZone;
        break;
      case MergeNotes::NoMember::NoGroupContact:
        why = ImportChange::NoGroupContact;
        break;
    }
  }
  const auto find = [&](auto test) {
    for (const FileColumn& c : columns_)
      if (test(c)) return c.position;
    return int16_t{-1};
  };
  const int16_t key = row_.keyColumn > 0
                          ? find([&](const FileColumn& c) { return c.id == row_.keyColumn; })
                          : int16_t{-1};
  // A list that its members alone put in use (no key column), and the row
  // names none, in its member column or in the columns of one member each.
  if (why == ImportChange::Unsaid && line.leftOutAt < 0 && row_.keyColumn <= 0) {
    const auto members = std::find_if(row_.ops.columns.begin(), row_.ops.columns.end(),
                                      [](const CsvColumn& c) { return c.parts && c.reference; });
    const auto named = [&](const FileColumn& c) {
      return (c.id == members->id || (c.role && c.role->partOf == members->id)) &&
             !TrimCell(Given(c.position)).isEmpty();
    };
    if (members != row_.ops.columns.end() && std::none_of(columns_.begin(), columns_.end(), named))
      why = ImportChange::NoMemberNamed;
  }
  // Named by the cell the reading found leaves it out; else, for a list that
  // names no member, by its first value; else by an empty key; else by the
  // list of members none of which is left; else by its key or its first
  // value.
  const auto firstValue = [&] {
    return find([&](const FileColumn& c) { return !TrimCell(Given(c.position)).isEmpty(); });
  };
  int16_t position = line.leftOutAt;
  if (position < 0 && why == ImportChange::NoMemberNamed) position = firstValue();
  if (position < 0 && key >= 0 && TrimCell(Given(key)).isEmpty()) position = key;
  // An empty or blank key cell (a channel without a name, a contact without
  // a radio ID): the row gives nothing that puts it in use. A cell whose
  // text a zero byte ends early shows what it holds.
  const auto blank = [](QByteArrayView cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
  };
  if (why == ImportChange::Unsaid && position >= 0 && position == key && blank(Given(key)))
    why = ImportChange::NoKeyValue;
  if (position < 0)
    position =
        find([](const FileColumn& c) { return c.role && c.role->parts && c.role->reference; });
  if (position < 0) position = key;
  if (position < 0) position = firstValue();
  int16_t id = -1;
  for (const CsvColumnEntry& entry : file_.columnMap)
    if (entry.position == position) id = entry.columnId;
  QString caption = CaptionAt(position, id);
  for (const FileColumn& c : columns_)
    if (c.position == position) caption = c.caption;
  ImportChange change{
      {file_.path, line.row, caption}, CellText(Given(position)), {}, ImportChange::LeftOut};
  change.why = why;
  if (why == ImportChange::LaterFile) change.laterFile = laterFile_;
  out_.Add(std::move(change));
}

void FileComparison::CompareCells(const GivenLine& line) {
  // A reference read as its column's own word while the record the row
  // named before bears the word as its name: one line names the cell, the
  // record it did not take and how it was read. The cells beside it that
  // gave that record's values are compared as any cell: a word names no
  // record, and the export writes them empty.
  std::vector<int16_t> told;
  for (const FileColumn& c : columns_) {
    const MergeNotes::UntoldRecord* record = c.written >= 0 && c.role && c.role->reference
                                                 ? notes_.Untold(kind_, line.row, c.id)
                                                 : nullptr;
    if (!record || !record->word) continue;
    told.push_back(c.id);
    if (!out_.Showing()) {
      out_.CountMore();
      continue;
    }
    const QByteArrayView given = Given(c.position);
    ImportChange change{{file_.path, line.row, c.caption},
                        CellText(given),
                        CellText(Written(c.written)),
                        ImportChange::WordRead};
    change.recordList = model::LangText(record->targetPart);
    change.recordRow = record->targetRow;
    change.fixedChoice = record->fixedChoice;
    out_.Add(std::move(change));
  }
  for (const FileColumn& c : columns_) {
    if (c.written < 0) continue;
    if (c.id > 0 && std::find(told.begin(), told.end(), c.id) != told.end()) continue;
    const QByteArrayView given = Given(c.position);
    const QByteArrayView written = Written(c.written);
    if (given == written) continue;
    QByteArrayView value = TrimCell(given);
    // A radio ID of -1 names no record, as an empty cell does.
    if (c.role && c.role->value == CellValue::NoneMinusOne && CellNumber(value) == -1.0) value = {};
    bool same;
    if (value.isEmpty()) {
      // An empty cell takes what a new record holds, unless the merge put
      // another record into a reference that it leaves empty.
      same = !c.role || !c.role->reference || written.isEmpty() ||
             !notes_.Filled(kind_, line.row, c.id);
    } else {
      same = c.role && c.role->parts ? SameParts(value, written, c.role)
                                     : SameCellValue(value, written, c.role);
    }
    if (!same) Changed(line, c, given, written);
  }
  for (const auto& [target, index] : partTargets_) CompareParts(line, target, index);
}

// A list the file gives one part per column: each part given that the list
// the export writes no longer holds (in order) is named by its own cell. A
// part that names no record (a member's radio ID) is named with the part the
// export writes in its place.
void FileComparison::CompareParts(const GivenLine& line, int16_t partOf, int index) {
  std::vector<const FileColumn*> parts;
  for (const FileColumn& c : columns_)
    if (c.role && c.role->partOf == partOf) parts.push_back(&c);
  std::sort(parts.begin(), parts.end(),
            [](const FileColumn* a, const FileColumn* b) { return a->role->part < b->role->part; });
  const std::vector<QByteArrayView> stored = PartsOf(Written(index));
  size_t next = 0;
  for (const FileColumn* c : parts) {
    const QByteArrayView value = TrimCell(Given(c->position));
    if (value.isEmpty()) continue;
    if (next < stored.size() && SameCellValue(value, stored[next], c->role)) {
      ++next;
      continue;
    }
    const bool inPlace = !c->role->reference && next < stored.size();
    Changed(line, *c, Given(c->position), inPlace ? stored[next++] : QByteArrayView());
  }
}

void FileComparison::HiddenFits(int32_t row) {
  while (nextFit_ < fits_.size() && fits_[nextFit_]->row < row) ++nextFit_;
  for (; nextFit_ < fits_.size() && fits_[nextFit_]->row == row; ++nextFit_) {
    const MergeNotes::HiddenFit& fit = *fits_[nextFit_];
    if (!out_.Showing()) {
      out_.CountMore();
      continue;
    }
    // Named by the caption the field's window shows.
    out_.Add(
        {{file_.path, row, HiddenFitCaption(static_cast<model::RecordPart>(fit.part), fit.field)},
         fit.value,
         {},
         ImportChange::HiddenFit});
  }
}

void FileComparison::EmptyHeadedColumnsWithValues() {
  std::vector<int16_t> left = emptyHeaded_;
  for (const GivenLine& line : file_.lines) {
    if (left.empty()) break;
    SplitCsvCells(file_.Line(line), given_);
    std::erase_if(left, [&](int16_t position) {
      if (TrimCell(Given(position)).isEmpty()) return false;
      unread_.push_back(position);
      return true;
    });
  }
  std::sort(unread_.begin(), unread_.end());
}

void FileComparison::Run() {
  if (!row_.ops.CsvRowLine) return;
  // The reader reads an optional column whether it is shown or not: the
  // export is taken with every optional column shown, so that such a cell is
  // compared like any other.
  const EveryColumnShown everyColumn;
  if (row_.ops.PrepareTexts) row_.ops.PrepareTexts(kind_);
  Prepare();
  EmptyHeadedColumnsWithValues();
  for (const int16_t position : unread_) {
    if (!out_.Showing()) {
      out_.CountMore();
      continue;
    }
    out_.Add({{file_.path, 0, NumberedColumnCaption(position)},
              CellText(TrimCell(file_.headerCells[static_cast<size_t>(position)])),
              row_.Name(),
              ImportChange::NotAColumn});
  }
  // One file's rows in row order, each row's lines in file order.
  std::vector<const GivenLine*> lines;
  lines.reserve(file_.lines.size());
  for (const GivenLine& line : file_.lines) lines.push_back(&line);
  const auto byRow = [](const GivenLine* a, const GivenLine* b) { return a->row < b->row; };
  if (!std::is_sorted(lines.begin(), lines.end(), byRow))
    std::stable_sort(lines.begin(), lines.end(), byRow);

  int32_t exported = -1;
  bool written = false;
  int32_t leftOut = -1;
  for (const GivenLine* line : lines) {
    const int32_t r = line->row;
    if (r == leftOut) continue;
    const QByteArrayView text = file_.Line(*line);
    // A line the export writes as it stands names nothing, unless a cell of
    // it read as its column's word while a record bears that name.
    if (LineIsExport(text, r) && !notes_.AnyUntold(kind_, r)) {
      HiddenFits(r);
      continue;
    }
    if (r != exported) {
      exported = r;
      written = WriteRowCells(row_, kind_, r, written_);
    }
    SplitCsvCells(text, given_);
    if (!written) {
      // A line that gives no value is no row; the cell that left the row out
      // counts (a row number that names no record).
      const bool anyValue = !TrimCell(Given(line->leftOutAt)).isEmpty() ||
                            std::any_of(columns_.begin(), columns_.end(), [&](const FileColumn& c) {
                              return !TrimCell(Given(c.position)).isEmpty();
                            });
      if (!anyValue) continue;
      leftOut = r;
      LeftOut(*line);
      continue;
    }
    CompareCells(*line);
    // A value fitted to the radio that no column shows is named by its field,
    // whether or not the row's cells tell of other changes.
    HiddenFits(r);
  }
}

// --- The lists the run kept ---------------------------------------------------

bool NamesRecords(const CsvKindRow& row) {
  return std::any_of(row.ops.columns.begin(), row.ops.columns.end(),
                     [](const CsvColumn& c) { return c.reference; });
}

class KeptListComparison {
 public:
  KeptListComparison(const KeptList& list, const CsvKindRow& row, const MergeNotes& notes,
                     ImportChanges& out)
      : list_(list), row_(row), notes_(notes), out_(out), name_(row.Name()) {}

  void Run();

 private:
  void CompareRow(int32_t number, const QByteArray& before);
  void Line(int32_t number, int index, QByteArrayView before, QByteArrayView now);
  void Members(int32_t number, const CsvColumn& role, int index);
  int IndexOf(int16_t id) const {
    for (size_t i = 1; i < columns_.size(); ++i)
      if (columns_[i].id == id) return static_cast<int>(i - 1);
    return -1;
  }
  QString ListName(const CsvCellBuffer& cells) const {
    const int key = IndexOf(row_.keyColumn);
    return CellText(CellAt(cells, key >= 0 ? key : 0)).trimmed();
  }

  const KeptList& list_;
  const CsvKindRow& row_;
  const MergeNotes& notes_;
  ImportChanges& out_;
  const QString name_;
  std::vector<WrittenColumn> columns_;
  CsvCellBuffer before_;
  CsvCellBuffer now_;
  QByteArray nowLine_;
};

void KeptListComparison::Line(int32_t number, int index, QByteArrayView before,
                              QByteArrayView now) {
  if (!out_.Showing()) return out_.CountMore();
  ImportChange change{{name_, number, columns_[static_cast<size_t>(index) + 1].caption},
                      CellText(before),
                      CellText(now),
                      ImportChange::KeptChanged};
  change.rowByKey = row_.rowNumbering == RowNumbering::KeyName;
  const int16_t id = columns_[static_cast<size_t>(index) + 1].id;
  const CsvColumn* role = FindColumn(row_.ops.columns, id);
  change.emptyShown = role && role->emptyShown;
  // A cell whose text does not tell the record it named: a record not in
  // use (an empty cell) by its row, a record named by the column's word that
  // is gone by its name; a word for none that a record bears as its name,
  // before or now.
  if (const MergeNotes::UntoldRecord* record = notes_.Untold(list_.kind, number, id);
      record && !record->word) {
    if (record->noneMeant || record->noneBefore) {
      change.noRecordMeant = record->noneMeant;
      change.noRecordBefore = record->noneBefore;
    } else if (record->gone) {
      change.kind = ImportChange::KeptWordGone;
    } else if (TrimCell(before).isEmpty()) {
      change.kind = ImportChange::KeptUnused;
      change.recordList = model::LangText(record->targetPart);
      change.recordRow = record->targetRow;
    }
  }
  out_.Add(std::move(change));
}

// A member list: each member it lost is a change of the list; any other
// change of it or of the cells beside it is a line of its own.
void KeptListComparison::Members(int32_t number, const CsvColumn& role, int index) {
  const std::vector<QByteArrayView> was = PartsOf(CellAt(before_, index));
  const std::vector<QByteArrayView> is = PartsOf(CellAt(now_, index));
  std::vector<size_t> lost;
  size_t next = 0;
  for (size_t i = 0; i < was.size(); ++i) {
    if (next < is.size() && is[next] == was[i])
      ++next;
    else
      lost.push_back(i);
  }
  bool other = next != is.size();
  for (const int16_t companion : role.companions) {
    const int at = companion > 0 ? IndexOf(companion) : -1;
    if (at < 0 || other) continue;
    std::vector<QByteArrayView> expected = PartsOf(CellAt(before_, at));
    const std::vector<QByteArrayView> now = PartsOf(CellAt(now_, at));
    if (expected.size() == was.size())
      for (auto i = lost.rbegin(); i != lost.rend(); ++i)
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(*i));
    other = expected != now;
  }
  // A member the export could not name is an empty part, which names none:
  // one lost changes the cell but no member, and is shown by the list's own line.
  const auto unnamed = [](QByteArrayView cell, size_t named) -> qsizetype {
    if (TrimCell(cell).isEmpty()) return 0;
    return cell.count(kListPartSeparator) + 1 - static_cast<qsizetype>(named);
  };
  const QString list = ListName(now_);
  // Members whose records were not in use, left out by the merge: each by
  // its record's row, which its empty part does not tell.
  const qsizetype unnamedLost =
      unnamed(CellAt(before_, index), was.size()) - unnamed(CellAt(now_, index), is.size());
  const auto* notInUse = notes_.MembersNotInUse(list_.kind, number - 1);
  if (notInUse && unnamedLost == static_cast<qsizetype>(notInUse->size())) {
    // Members of rows one after another in one list read as one line.
    for (size_t i = 0; i < notInUse->size();) {
      const auto [part, row] = (*notInUse)[i];
      size_t end = i + 1;
      while (end < notInUse->size() && (*notInUse)[end].first == part &&
             (*notInUse)[end].second == (*notInUse)[end - 1].second + 1)
        ++end;
      ListChange change{ListChange::MemberNotInUse, name_, list, model::LangText(part)};
      change.row = row;
      change.lastRow = (*notInUse)[end - 1].second;
      out_.AddListChange(std::move(change));
      i = end;
    }
  } else if (unnamedLost != 0) {
    other = true;
  }
  for (const size_t i : lost) {
    const QString member = CellText(was[i]);
    const bool inNoZone = notes_.MemberInNoZone(list_.kind, number - 1, member);
    out_.AddListChange(
        {inNoZone ? ListChange::MemberInNoZone : ListChange::MemberLost, name_, list, member});
  }
  if (other) Line(number, index, CellAt(before_, index), CellAt(now_, index));
}

void KeptListComparison::CompareRow(int32_t number, const QByteArray& before) {
  if (!WriteRowCells(row_, list_.kind, number, nowLine_)) {
    SplitCsvCells(before, before_);
    out_.AddListChange({ListChange::ListFreed, name_, ListName(before_), {}});
    return;
  }
  // A record named by its column's word that is gone leaves the cell as it
  // read: the merge's note tells.
  const bool gone = notes_.AnyUntold(list_.kind, number);
  if (nowLine_ == before && !gone) return;
  SplitCsvCells(before, before_);
  SplitCsvCells(nowLine_, now_);
  const std::span<const CsvColumn> roles = row_.ops.columns;
  std::vector<uint8_t> done(columns_.size(), 0);
  const auto differs = [&](int index) {
    return index >= 0 && CellAt(before_, index) != CellAt(now_, index);
  };
  for (size_t i = 0; i + 1 < columns_.size(); ++i) {
    if (done[i]) continue;
    const int index = static_cast<int>(i);
    const CsvColumn* role = FindColumn(roles, columns_[i + 1].id);
    if (role && role->reference) {
      // The reference and the cells that tell its record: one line.
      std::vector<int> group{index};
      for (const int16_t companion : role->companions)
        if (const int at = companion > 0 ? IndexOf(companion) : -1; at >= 0) group.push_back(at);
      for (const int at : group) done[static_cast<size_t>(at)] = 1;
      // A record named by the word that is gone is the line's news, whether
      // or not the cells beside the reference (a contact's call type) changed.
      const MergeNotes::UntoldRecord* record =
          gone ? notes_.Untold(list_.kind, number, role->id) : nullptr;
      if (record && record->gone && !differs(index)) {
        Line(number, index, CellAt(before_, index), CellAt(now_, index));
        continue;
      }
      if (std::none_of(group.begin(), group.end(), differs)) continue;
      if (role->parts) {
        Members(number, *role, index);
        continue;
      }
      const int shown = *std::find_if(group.begin(), group.end(), differs);
      Line(number, shown, CellAt(before_, shown), CellAt(now_, shown));
      continue;
    }
    if (differs(index)) Line(number, index, CellAt(before_, index), CellAt(now_, index));
  }
}

void KeptListComparison::Run() {
  if (row_.ops.PrepareTexts) row_.ops.PrepareTexts(list_.kind);
  columns_ = WrittenColumns(row_, list_.kind);
  for (size_t i = 0; i < list_.rows.size(); ++i) CompareRow(list_.rows[i], list_.lines[i]);
}

}  // namespace

bool SameCellValue(QByteArrayView given, QByteArrayView written, const CsvColumn* role) {
  if (given == written) return true;
  const CellValue value = role ? role->value : CellValue::Plain;
  // A code of digits is no number: "012" and "12" are two codes.
  if (value == CellValue::FiveToneCode)
    return StoredFiveToneCode(given) == StoredFiveToneCode(written);
  const std::optional<double> a = CellNumber(given);
  const std::optional<double> b = CellNumber(written);
  if (a && b && *a == *b) return true;
  if (value == CellValue::ZeroWord) return (a == 0.0 && !b) || (b == 0.0 && !a);
  if (value == CellValue::Code) return StoredCode(given) == StoredCode(written);
  if (value == CellValue::Tone) {
    // Two DCS codes, each written whole, as the reader takes them.
    const std::optional<DcsCell> a = DcsOfCell(given);
    const std::optional<DcsCell> b = DcsOfCell(written);
    return a && b && a->whole && b->whole && a->code == b->code;
  }
  return false;
}

KeptLists CaptureKeptLists(const ListReading& reading) {
  KeptLists kept;
  const CsvListKindTable& kinds = reading.Kinds();
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    const CsvKindRow& row = *kinds.Row(kind);
    if (reading.KindImported(kind) || !NamesRecords(row) || !row.ops.CsvRowLine) continue;
    if (row.ops.PrepareTexts) row.ops.PrepareTexts(kind);
    KeptList& list = kept.emplace_back();
    list.kind = kind;
    QByteArray line;
    for (int32_t r = 1; r <= row.capacity; ++r) {
      if (!WriteRowCells(row, kind, r, line)) continue;
      list.rows.push_back(r);
      list.lines.push_back(line);
    }
  }
  return kept;
}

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
    if (const CsvKindRow* row = kinds.Row(list.kind))
      KeptListComparison(list, *row, notes, out).Run();
  if (noZoneLeft) out.AddListChange({ListChange::NoZoneLeft, {}, {}, {}});
}

}  // namespace lists
