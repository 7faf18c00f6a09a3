#include "lists/import_notes.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "lists/csv_cells.h"
#include "lists/csv_kind_table.h"
#include "lists/csv_reader.h"
#include "model/lang_text.h"

namespace lists {

namespace {

// Values longer than this are cut in a line: a member list can be thousands
// of characters long.
constexpr qsizetype kShownValueChars = 60;

// The value from `from` on, cut to kShownValueChars.
QString Shown(const QString& value, qsizetype from = 0) {
  if (value.size() <= kShownValueChars) return value;
  const QString dots = QStringLiteral("...");
  return (from > 0 ? dots : QString()) + value.mid(from, kShownValueChars) +
         (from + kShownValueChars < value.size() ? dots : QString());
}

// Where two long values are shown from: a little before their first
// difference, so that a change far into a list shows.
qsizetype ShownFrom(const QString& given, const QString& stored) {
  constexpr qsizetype kBefore = 10;
  qsizetype same = 0;
  while (same < given.size() && same < stored.size() && given[same] == stored[same]) ++same;
  return same + kBefore > kShownValueChars ? same - kBefore : 0;
}

}  // namespace

QString WriterColumnCaption(int kind, int16_t columnId) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (!row || !row->ops.CsvHeaderLine || !row->ops.GetHeaderColumnId) return {};
  QByteArray header;
  {
    CsvLine line(header);
    row->ops.CsvHeaderLine(kind, line);
  }
  for (const QByteArray& cell : SplitWrittenLine(header))
    if (row->ops.GetHeaderColumnId(kind, cell) == columnId) return CellText(cell);
  return {};
}

void ImportChanges::Clear() {
  changes_.clear();
  runLines_.clear();
  more_ = 0;
}

void ImportChanges::Add(ImportChange change) { changes_.push_back(std::move(change)); }

void ImportChanges::AddRunLine(const QString& line) { runLines_ << line; }

std::span<const ImportChange> ImportChanges::Shown() const {
  return std::span<const ImportChange>(changes_).first(
      std::min<size_t>(changes_.size(), kShownLines));
}

QString ImportChanges::Text() const {
  if (changes_.empty() && runLines_.isEmpty()) return {};
  QString text = model::LangText(98910);
  int shown = 0;
  for (const ImportChange& change : Shown()) {
    text += QStringLiteral("\r\n") + ChangeLine(change);
    ++shown;
  }
  for (const QString& line : runLines_) {
    if (shown >= kShownLines) break;
    text += QStringLiteral("\r\n") + line;
    ++shown;
  }
  if (Count() > shown) text += QStringLiteral("\r\n") + model::LangText(98913).arg(Count() - shown);
  return text;
}

namespace {

// What the export now writes of each row named: its cells after the row
// number, by column id; a row not written has none.
class FinalRows {
 public:
  // The export's cell of the column; nullopt for a column the export does not
  // write. `written` is false for a row not in use.
  std::optional<QString> Cell(int kind, int32_t row, int16_t columnId, bool& written) {
    Row& r = RowOf(kind, row);
    written = r.written;
    const Kind& k = kinds_[kind];
    const auto at = k.indexOf.find(columnId);
    if (!r.written || at == k.indexOf.end() || at->second >= r.cells.size()) return std::nullopt;
    return CellText(r.cells[at->second]);
  }

 private:
  struct Kind {
    bool prepared = false;
    std::map<int16_t, size_t> indexOf;  // column id -> cell after the row number
  };
  struct Row {
    bool written = false;
    std::vector<QByteArray> cells;
  };

  Row& RowOf(int kind, int32_t row) {
    const auto key = std::make_pair(kind, row);
    if (const auto found = rows_.find(key); found != rows_.end()) return found->second;
    const CsvKindRow* kindRow = CsvKinds().Row(kind);
    Kind& k = kinds_[kind];
    if (!k.prepared && kindRow) {
      k.prepared = true;
      if (kindRow->ops.PrepareTexts) kindRow->ops.PrepareTexts(kind);
      QByteArray header;
      {
        CsvLine line(header);
        if (kindRow->ops.CsvHeaderLine) kindRow->ops.CsvHeaderLine(kind, line);
      }
      const std::vector<QByteArray> cells = SplitWrittenLine(header);
      for (size_t j = 1; j < cells.size() && kindRow->ops.GetHeaderColumnId; ++j)
        k.indexOf.emplace(kindRow->ops.GetHeaderColumnId(kind, cells[j]), j - 1);
    }
    Row& r = rows_[key];
    if (kindRow && kindRow->ops.CsvRowLine) {
      QByteArray out;
      {
        CsvLine line(out);
        r.written = kindRow->ops.CsvRowLine(kind, row, line);
      }
      if (r.written) r.cells = SplitWrittenLine(out);
    }
    return r;
  }

  std::map<int, Kind> kinds_;
  std::map<std::pair<int, int32_t>, Row> rows_;
};

}  // namespace

void ImportChanges::Finish() {
  FinalRows rows;
  std::map<std::pair<int, int16_t>, QString> captions;
  // Brings a line to the cell as the file gave it (not as a reader
  // reformatted or cut it) and the row's final value.
  const auto finish = [&](ImportChange& c) {
    CellPlace& p = c.place;
    if (p.kind < 0 || p.columnId < 0) return;
    if (p.column.isEmpty()) {
      QString& caption = captions[{p.kind, p.columnId}];
      if (caption.isEmpty()) caption = GivenColumnCaption(p.kind, p.columnId);
      if (caption.isEmpty()) caption = WriterColumnCaption(p.kind, p.columnId);
      p.column = caption;
    }
    if (const std::optional<QByteArray> given = GivenCell(p.kind, p.row, p.columnId))
      c.given = CellText(*given);
    if (c.leftOut || p.columnId < 1) return;
    bool written = true;
    const std::optional<QString> now = rows.Cell(p.kind, p.row, p.columnId, written);
    if (!written) {
      c.leftOut = true;
      c.stored.clear();
    } else if (now) {
      c.stored = *now;
    }
  };
  // The files in the order they were first named; one row's lines together.
  QHash<QString, int> files;
  for (const ImportChange& c : changes_)
    if (!files.contains(c.place.file)) files.insert(c.place.file, static_cast<int>(files.size()));
  const auto order = [&files](const ImportChange& c) {
    return std::make_tuple(files.value(c.place.file), c.place.row);
  };
  std::stable_sort(
      changes_.begin(), changes_.end(),
      [&](const ImportChange& a, const ImportChange& b) { return order(a) < order(b); });
  const auto sameCell = [](const ImportChange& a, const ImportChange& b) {
    return a.place.columnId >= 0 && a.place.columnId == b.place.columnId &&
           a.place.kind == b.place.kind;
  };
  std::vector<ImportChange> kept;
  more_ = 0;
  for (size_t i = 0; i < changes_.size();) {
    size_t end = i;
    while (end < changes_.size() && order(changes_[end]) == order(changes_[i])) ++end;
    const auto first = changes_.begin() + static_cast<std::ptrdiff_t>(i);
    const auto last = changes_.begin() + static_cast<std::ptrdiff_t>(end);
    // Rows beyond the lines shown are only counted, as they were noted: a
    // large import that changed many values ends without working out each.
    if (static_cast<int>(kept.size()) >= kShownLines) {
      if (std::any_of(first, last, [](const ImportChange& c) { return c.leftOut; })) {
        ++more_;
      } else {
        for (auto c = first; c != last; ++c)
          more_ += std::none_of(first, c, [&](const ImportChange& d) { return sameCell(d, *c); });
      }
      i = end;
      continue;
    }
    for (auto c = first; c != last; ++c) finish(*c);
    // A row left out has one line: its first cell that left it out.
    const auto out = std::find_if(first, last, [](const ImportChange& c) { return c.leftOut; });
    if (out != last) {
      kept.push_back(std::move(*out));
    } else {
      std::stable_sort(first, last, [](const ImportChange& a, const ImportChange& b) {
        const int16_t pa = a.place.position, pb = b.place.position;
        return pa >= 0 && (pb < 0 || pa < pb);
      });
      const size_t rowStart = kept.size();
      for (auto c = first; c != last; ++c) {
        // A cell named twice (read, then fitted) once; a value that came back
        // to what was given is no change.
        const bool again =
            std::any_of(kept.begin() + static_cast<std::ptrdiff_t>(rowStart), kept.end(),
                        [&](const ImportChange& k) { return sameCell(k, *c); });
        if (!again && c->given != c->stored) kept.push_back(std::move(*c));
      }
    }
    i = end;
  }
  // Lines beyond those shown are counted with the rest.
  while (static_cast<int>(kept.size()) > kShownLines) {
    kept.pop_back();
    ++more_;
  }
  changes_ = std::move(kept);
}

ImportChanges& RunChanges() {
  static ImportChanges changes;
  return changes;
}

QString ChangeLine(const ImportChange& change) {
  const CellPlace& p = change.place;
  const QString row = QString::number(p.row);
  if (change.leftOut) return model::LangText(98912).arg(p.file, row, p.column, Shown(change.given));
  const qsizetype from = ShownFrom(change.given, change.stored);
  return model::LangText(98911).arg(p.file, row, p.column, Shown(change.given, from),
                                    Shown(change.stored, from));
}

CellPlace CurrentCell() {
  const CsvReadState& st = ImportRun().file;
  CellPlace place{st.path, st.currentRow, {}, st.kind, st.currentColumn, st.currentPosition};
  const auto position = static_cast<size_t>(st.currentPosition);
  if (st.currentPosition >= 0 && position < st.headerCells.size())
    place.column = CellText(TrimCell(st.headerCells[position]));
  // A file without a header line: the column as the writer heads it.
  if (place.column.isEmpty()) place.column = WriterColumnCaption(st.kind, st.currentColumn);
  if (place.column.isEmpty()) place.column = model::LangText(98914).arg(st.currentPosition + 1);
  return place;
}

void NoteCellStored(QByteArrayView given, const QString& stored) {
  NoteCellStored(CurrentCell(), given, stored);
}

void NoteCellStored(const CellPlace& place, QByteArrayView given, const QString& stored) {
  RunChanges().Add({place, CellText(given), stored, false});
}

void NoteRowLeftOut(QByteArrayView given) { NoteRowLeftOut(CurrentCell(), given); }

void NoteRowLeftOut(const CellPlace& place, QByteArrayView given) {
  RunChanges().Add({place, CellText(given), {}, true});
}

void NoteKeyLeftOut() { NoteKeyLeftOut(ImportRun().file.currentColumn); }

void NoteKeyLeftOut(int16_t keyColumn) {
  const CsvReadState& st = ImportRun().file;
  const auto count = static_cast<size_t>(
      st.rowFields.empty() ? st.cells.Count() : static_cast<int>(st.rowFields.size()));
  const auto cell = [&](size_t i) {
    return st.rowFields.empty() ? st.cells.Cell(static_cast<int>(i)) : st.rowFields[i];
  };
  int16_t keyAt = -1;
  bool anyValue = false;
  for (size_t i = 0; i < st.columnMap.size(); ++i) {
    const int16_t id = st.columnMap[i].columnId;
    if (id == keyColumn && keyAt < 0) keyAt = static_cast<int16_t>(i);
    if (id >= 1 && id != keyColumn && i < count && !TrimCell(cell(i)).isEmpty()) anyValue = true;
  }
  if (!anyValue) return;
  CellPlace place{st.path, st.currentRow, {}, st.kind, keyColumn, keyAt};
  if (keyAt >= 0 && static_cast<size_t>(keyAt) < st.headerCells.size())
    place.column = CellText(TrimCell(st.headerCells[static_cast<size_t>(keyAt)]));
  if (place.column.isEmpty()) place.column = WriterColumnCaption(st.kind, keyColumn);
  const QByteArrayView given = keyAt >= 0 && static_cast<size_t>(keyAt) < count
                                   ? cell(static_cast<size_t>(keyAt))
                                   : QByteArrayView();
  NoteRowLeftOut(place, given);
}

void NoteMergedCell(int kind, int32_t row, int16_t columnId, const QString& fallbackGiven) {
  // The caption and the cell as given are made when the run finishes.
  CellPlace place{ImportRun().ImportedFile(kind), row, {}, kind, columnId,
                  GivenPosition(kind, columnId)};
  RunChanges().Add({std::move(place), fallbackGiven, {}, false});
}

void NoteMergedCells(int kind, int32_t row, std::initializer_list<int16_t> columnIds) {
  for (const int16_t id : columnIds)
    if (GivenRow(kind, row) && GivenPosition(kind, id) >= 0) NoteMergedCell(kind, row, id);
}

void NoteMergedRowLeftOut(int kind, int32_t row, std::initializer_list<int16_t> columnIds,
                          int16_t fallback) {
  NoteMergedCells(kind, row, columnIds);
  if (std::none_of(columnIds.begin(), columnIds.end(),
                   [&](int16_t id) { return GivenCell(kind, row, id).has_value(); }))
    NoteMergedCells(kind, row, {fallback});
}

void NoteListMemberLost(int kind, const QString& list, const QString& member) {
  RunChanges().AddRunLine(model::LangText(98917).arg(CsvKindName(kind), list, member));
}

void NoteListFreed(int kind, const QString& list) {
  RunChanges().AddRunLine(model::LangText(98918).arg(CsvKindName(kind), list));
}

void WrittenCellViews(QByteArrayView line, std::vector<QByteArrayView>& cells) {
  cells.clear();
  qsizetype start = 0;
  bool quoted = false;
  for (qsizetype i = 0; i <= line.size(); ++i) {
    if (i < line.size() && (line[i] != ',' || quoted)) {
      // A doubled quote inside a cell leaves it quoted.
      if (line[i] == '"') quoted = !quoted;
      continue;
    }
    QByteArrayView cell = line.sliced(start, i - start);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
      cell = cell.sliced(1, cell.size() - 2);
    cells.push_back(cell);
    start = i + 1;
  }
  if (line.isEmpty()) cells.clear();
}

QByteArray WrittenCellText(QByteArrayView cell) {
  QByteArray text = cell.toByteArray();
  return text.replace("\"\"", "\"");
}

std::vector<QByteArray> SplitWrittenLine(QByteArrayView line) {
  std::vector<QByteArrayView> views;
  WrittenCellViews(line, views);
  std::vector<QByteArray> cells;
  cells.reserve(views.size());
  for (const QByteArrayView cell : views) cells.push_back(WrittenCellText(cell));
  return cells;
}

}  // namespace lists
