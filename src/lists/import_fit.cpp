#include "lists/import_fit.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <set>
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

using Cells = std::vector<QByteArray>;

// A live row's cells after its row number, as the kind's writer writes them;
// nullopt for a row it does not write (its record is not in use).
std::optional<Cells> WrittenRow(const CsvKindRow& row, int kind, int32_t number) {
  if (!row.ops.CsvRowLine) return std::nullopt;
  QByteArray out;
  CsvLine line(out);
  if (!row.ops.CsvRowLine(kind, number, line)) return std::nullopt;
  return SplitWrittenLine(out);
}

// The caption of the row's cell j: the header cell after the row number's.
QString Caption(const Cells& header, size_t j) {
  return j + 1 < header.size() ? CellText(header[j + 1]) : QString();
}

// A row of an imported list that the fitting changed, as it was written before.
struct FittedRow {
  int kind;
  int32_t row;
  std::optional<Cells> before;
  QString field;  // the first value the fitting found, for a row that shows no change
  QString value;
};

void NameChanges(const FittedRow& f, const Cells& header) {
  const CsvKindRow& row = *CsvKinds().Row(f.kind);
  CellPlace place{ImportRun().ImportedFile(f.kind), f.row, f.field};
  const std::optional<Cells> after = WrittenRow(row, f.kind, f.row);
  if (!after) {
    RunChanges().Add({place, f.value, {}, true});
    return;
  }
  bool shown = false;
  const Cells before = f.before.value_or(Cells());
  for (size_t j = 0; f.before && j < std::max(before.size(), after->size()); ++j) {
    const QByteArray given = j < before.size() ? before[j] : QByteArray();
    const QByteArray stored = j < after->size() ? (*after)[j] : QByteArray();
    if (given == stored) continue;
    place.column = Caption(header, j);
    NoteCellStored(place, given, CellText(stored));
    shown = true;
  }
  // A value no cell shows.
  if (!shown) RunChanges().Add({place, f.value, model::LangText(98916), false});
}

}  // namespace

void FitImportedLists(const std::vector<uint8_t>& imported) {
  const CsvListKindTable& kinds = CsvKinds();
  const auto kindOf = [&](int part) {
    for (int k = 0; k < kinds.Count() && static_cast<size_t>(k) < imported.size(); ++k)
      if (imported[static_cast<size_t>(k)] && kinds.Row(k)->recordPart == part) return k;
    return -1;
  };
  std::vector<model::RecordPart> parts;
  for (int k = 0; k < kinds.Count(); ++k)
    if (kindOf(kinds.Row(k)->recordPart) == k && kinds.Row(k)->recordPart != 0)
      parts.push_back(static_cast<model::RecordPart>(kinds.Row(k)->recordPart));
  if (parts.empty()) return;

  std::vector<FittedRow> fitted;
  std::set<std::pair<int, int32_t>> seen;
  std::set<int> prepared;
  image::FitImageLimitsOf(model::Working(), parts, [&](const image::ImageMisfit& m) {
    const int kind = kindOf(m.part);
    const CsvKindRow* row = kinds.Row(kind);
    if (!row || m.record < 1 || m.record > row->capacity || !seen.insert({kind, m.record}).second)
      return;
    if (prepared.insert(kind).second && row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    fitted.push_back(
        {kind, m.record, WrittenRow(*row, kind, m.record), QString::fromLatin1(m.field), m.value});
  });

  std::vector<std::optional<Cells>> headers(static_cast<size_t>(kinds.Count()));
  for (const FittedRow& f : fitted) {
    std::optional<Cells>& header = headers[static_cast<size_t>(f.kind)];
    if (!header) {
      QByteArray out;
      CsvLine line(out);
      if (const auto headerLine = kinds.Row(f.kind)->ops.CsvHeaderLine) headerLine(f.kind, line);
      header = SplitWrittenLine(out);
    }
    NameChanges(f, *header);
  }
}

}  // namespace lists
