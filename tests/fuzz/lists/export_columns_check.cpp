/*
 * Walks a kind's column table and the export's header cells side by side with one cursor, so a
 * single pass finds a required column that is missing or out of order, or a cell left over.
 */
#include "fuzz/lists/export_columns_check.h"

#include "fuzz/lists/bound_columns.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/column_rule_table.h"
#include "fuzz/lists/list_column_rules.h"
#include "model/list_options.h"

namespace fuzz::listcheck {

std::string ExportWritesEveryColumn(int kind, const std::vector<QByteArray>& captions) {
  const std::vector<listrules::Caption> table =
      listrules::ColumnsToBound(kind, model::SameNameMode());
  // A kind without a table passes whatever its captions are.
  if (table.empty()) return {};
  const auto optional = [kind](const QByteArray& caption) {
    if (kind != listrules::kContacts) return false;
    for (const char* text : {"Callsign", "City", "State", "Country", "Remarks"})
      if (caption == text) return true;
    return false;
  };
  // Moves only on a match, so a skipped optional column uses up no cell: for State, Country
  // against a lone Country cell, State is passed over and Country still matches at 0.
  size_t at = 0;
  for (const listrules::Caption& c : table) {
    const QByteArray caption = listrules::CaptionText(c);
    if (at < captions.size() && captions[at] == caption) {
      ++at;
      continue;
    }
    if (optional(caption)) continue;
    return "the export of list " + std::to_string(kind) + " does not write its column \"" +
           caption.toStdString() + "\" in its place (it writes \"" +
           (at < captions.size() ? captions[at].toStdString() : std::string()) + "\" there)";
  }
  // An unknown cell stalls the cursor, so it gets here only when no required column follows it.
  if (at < captions.size())
    return "the export of list " + std::to_string(kind) + " writes a column \"" +
           captions[at].toStdString() + "\" no list file of it has";
  return {};
}

}  // namespace fuzz::listcheck
