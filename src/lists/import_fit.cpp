#include "lists/import_fit.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <utility>

#include "image/image_limits.h"
#include "lists/csv_cells.h"
#include "lists/csv_kind_table.h"
#include "lists/csv_reader.h"
#include "lists/import_notes.h"
#include "model/data_set.h"
#include "model/lang_text.h"

namespace lists {

namespace {

// A live row's cells after its row number, as the kind's writer writes them,
// in one line; nullopt for a row it does not write (its record is not in use).
std::optional<QByteArray> WrittenRow(const CsvKindRow& row, int kind, int32_t number) {
  if (!row.ops.CsvRowLine) return std::nullopt;
  QByteArray out;
  CsvLine line(out);
  if (!row.ops.CsvRowLine(kind, number, line)) return std::nullopt;
  return out;
}

// A row of an imported list that the fitting changed, as it was written before.
struct FittedRow {
  int kind;
  int32_t row;
  std::optional<QByteArray> before;
  const char* field;  // the first value the fitting found, for a row that shows no change
  QString value;
};

// The column ids of a kind's header cells, made the first time a row of it is named.
class HeaderIds {
 public:
  int16_t Of(int kind, size_t cell) {
    if (static_cast<size_t>(kind) >= ids_.size()) ids_.resize(static_cast<size_t>(kind) + 1);
    std::optional<std::vector<int16_t>>& ids = ids_[static_cast<size_t>(kind)];
    if (!ids) {
      const CsvKindOps& ops = CsvKinds().Row(kind)->ops;
      QByteArray out;
      {
        CsvLine line(out);
        if (ops.CsvHeaderLine) ops.CsvHeaderLine(kind, line);
      }
      ids.emplace();
      for (const QByteArray& header : SplitWrittenLine(out))
        ids->push_back(ops.GetHeaderColumnId ? ops.GetHeaderColumnId(kind, header) : -1);
    }
    return cell < ids->size() ? (*ids)[cell] : int16_t{-1};
  }

 private:
  std::vector<std::optional<std::vector<int16_t>>> ids_;
};

// Names each cell of the row that the fitting changed (the row number's cell
// is not among them, so cell j is header cell j + 1), by the cell the file
// gave; a row no longer in use as left out, and a change no cell shows by
// the field's own name.
void NameChanges(const FittedRow& f, HeaderIds& headers) {
  ImportChanges& changes = RunChanges();
  const std::optional<QByteArray> after = WrittenRow(*CsvKinds().Row(f.kind), f.kind, f.row);
  const auto place = [&f](QString column) {
    return CellPlace{ImportRun().ImportedFile(f.kind), f.row, std::move(column)};
  };
  static thread_local std::vector<QByteArrayView> given, stored;
  WrittenCellViews(f.before.value_or(QByteArray()), given);
  if (!after) {
    // A row left out: named by the cell that held the value, when one did.
    for (size_t j = 0; j < given.size(); ++j) {
      if (CellText(WrittenCellText(given[j])) != f.value) continue;
      const int16_t id = headers.Of(f.kind, j + 1);
      CellPlace at{ImportRun().ImportedFile(f.kind), f.row, GivenColumnCaption(f.kind, id), f.kind,
                   id};
      if (at.column.isEmpty()) break;
      GivenCell(f.kind, f.row, id, &at.position);
      return changes.Add({at, f.value, {}, true});
    }
    return changes.Add({place(QString::fromLatin1(f.field)), f.value, {}, true});
  }
  WrittenCellViews(*after, stored);
  bool shown = false;
  for (size_t j = 0; f.before && j < std::max(given.size(), stored.size()); ++j) {
    const QByteArrayView was = j < given.size() ? given[j] : QByteArrayView();
    const QByteArrayView is = j < stored.size() ? stored[j] : QByteArrayView();
    if (was == is) continue;
    shown = true;
    NoteMergedCell(f.kind, f.row, headers.Of(f.kind, j + 1), CellText(WrittenCellText(was)));
  }
  if (shown) return;
  changes.Add({place(QString::fromLatin1(f.field)), f.value, model::LangText(98916), false});
}

}  // namespace

void FitImportedLists(const std::vector<uint8_t>& imported) {
  const CsvListKindTable& kinds = CsvKinds();
  // The imported kind of each list part (the first when two share one).
  const auto kindOf = [&](int part) {
    for (int k = 0; k < kinds.Count() && static_cast<size_t>(k) < imported.size(); ++k)
      if (imported[static_cast<size_t>(k)] && kinds.Row(k)->recordPart == part) return k;
    return -1;
  };
  std::vector<model::RecordPart> parts;
  for (int k = 0; k < kinds.Count(); ++k)
    if (kinds.Row(k)->recordPart != 0 && kindOf(kinds.Row(k)->recordPart) == k)
      parts.push_back(static_cast<model::RecordPart>(kinds.Row(k)->recordPart));
  if (parts.empty()) return;

  // Each row is written as it was at its first value the walk reports, before
  // anything of it is fitted; the rows seen, by kind.
  std::vector<FittedRow> fitted;
  std::vector<std::vector<uint8_t>> seen(static_cast<size_t>(kinds.Count()));
  image::FitImageLimitsOf(model::Working(), parts, [&](const image::ImageMisfit& m) {
    const int kind = kindOf(m.part);
    const CsvKindRow* row = kinds.Row(kind);
    if (!row || m.record < 1 || m.record > row->capacity) return;
    std::vector<uint8_t>& rows = seen[static_cast<size_t>(kind)];
    if (rows.empty()) {
      rows.assign(static_cast<size_t>(row->capacity) + 1, 0);
      if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    }
    if (std::exchange(rows[static_cast<size_t>(m.record)], 1)) return;
    fitted.push_back({kind, m.record, WrittenRow(*row, kind, m.record), m.field, m.value});
  });

  HeaderIds headers;
  for (const FittedRow& f : fitted) NameChanges(f, headers);
}

}  // namespace lists
