#include "lists/import/import_fit.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <utility>

#include "image/image_limits.h"
#include "lists/files/csv_writer.h"
#include "model/data_set.h"

namespace lists {

namespace {

// A live row's cells after its row number, as the kind's writer writes them,
// in one line; nullopt for a row it does not write (its record is not in use).
std::optional<QByteArray> WrittenRow(const CsvKindRow& row, int kind, int32_t number) {
  QByteArray out;
  if (!WriteRowCells(row, kind, number, out)) return std::nullopt;
  return out;
}

// A row of an imported list that the fitting changed, as it was written before.
struct FittedRow {
  int kind;
  int32_t row;
  std::optional<QByteArray> before;
  int part;
  const char* field;  // the first value the fitting found, for a row that shows no change
  QString value;
};

}  // namespace

void FitImportedLists(const CsvListKindTable& kinds, const std::vector<uint8_t>& imported,
                      MergeNotes& notes) {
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
    fitted.push_back({kind, m.record, WrittenRow(*row, kind, m.record), m.part, m.field, m.value});
  });

  // A change the row's export shows is named by the comparison of the run's
  // end; one it does not show, by the field's own name.
  for (const FittedRow& f : fitted)
    if (f.before && f.before == WrittenRow(*kinds.Row(f.kind), f.kind, f.row))
      notes.hiddenFits.push_back({f.kind, f.row, f.part, f.field, f.value});
}

}  // namespace lists
