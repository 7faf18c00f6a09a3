/*
 * Checks a list's records from two sides: by what the export writes of them and by the key cells
 * of the imported file. WrittenByTheExport runs a kind's own line writers into memory and splits
 * their output, and ExportWritesTheStoredRecords compares that with the cells read from the
 * records. RowsInUseByTheirKeyCell stands apart from these two: it asks PutsInUse what a key cell
 * should do and compares the answer with the working data, so it has to run while those data still
 * hold the import's result.
 */
#include "fuzz/lists/record_checks.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_cells.h"
#include "fuzz/lists/stored_list.h"
#include "lists/csv/csv_line.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"

namespace fuzz::listcheck {

std::optional<StoredList> WrittenByTheExport(int kind) {
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  if (!row || !row->ops.CsvRowLine || !row->ops.CsvHeaderLine) return std::nullopt;
  // Called ahead of the header and the rows, and skipped for a kind that sets no such step.
  if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
  StoredList written;
  QByteArray header;
  {
    // The inner scope ends the line object before the bytes are split; the rows below do the same.
    lists::CsvLine line(header);
    row->ops.CsvHeaderLine(kind, line);
  }
  written.captions = WrittenCells(header);
  // Column ids count from 1 and cell places from 0, and the first caption has no place of its own:
  // four captions give ids 1 to 3 at places 0 to 2.
  for (size_t j = 1; j < written.captions.size(); ++j)
    written.indexOf.emplace(static_cast<int16_t>(j), j - 1);
  for (int32_t r = 1; r <= listrules::Capacity(kind); ++r) {
    QByteArray out;
    bool wrote = false;
    {
      lists::CsvLine line(out);
      wrote = row->ops.CsvRowLine(kind, r, line);
    }
    // A row the writer declines gets no entry, which tells it from a row written with empty cells.
    if (wrote) written.rows.emplace(r, WrittenCells(out));
  }
  return written;
}

std::string ExportWritesTheStoredRecords(int kind, const StoredList& written,
                                         const StoredList& stored) {
  const std::string list = KindName(kind).toStdString();
  const auto joined = [](const std::vector<QByteArray>& cells) {
    QByteArray text;
    for (const QByteArray& c : cells) text += (text.isEmpty() ? "" : "|") + c;
    return text.toStdString();
  };
  // Captions go first, since the cell messages below take their column names from them.
  if (written.captions != stored.captions)
    return "the export heads " + list + " \"" + joined(written.captions) +
           "\" where the check's table heads it \"" + joined(stored.captions) + "\"";
  // This pass finds records the export left out; the next one, going by the written rows, finds
  // lines without a record.
  for (const auto& [r, cells] : stored.rows)
    if (!written.rows.count(r))
      return "the export writes no line for " + list + " row " + std::to_string(r) +
             ", whose record is in use";
  for (const auto& [r, cells] : written.rows) {
    const auto is = stored.rows.find(r);
    if (is == stored.rows.end())
      return "the export writes " + list + " row " + std::to_string(r) +
             ", whose record is not in use: \"" + joined(cells) + "\"";
    // Runs to the longer of the two rows and reads a missing cell as empty, so a row of two cells
    // equals one of three whose third is empty.
    for (size_t j = 0; j < std::max(cells.size(), is->second.size()); ++j) {
      const QByteArray a = j < cells.size() ? cells[j] : QByteArray();
      const QByteArray b = j < is->second.size() ? is->second[j] : QByteArray();
      if (a != b)
        return "the export writes " + list + " row " + std::to_string(r) + ", " +
               stored.captions[j + 1].toStdString() + " as \"" + a.toStdString() +
               "\" where its record holds \"" + b.toStdString() + "\"";
    }
  }
  return {};
}

namespace {

// Whether a key cell puts its row in use by its kind's rule; nullopt where
// the rule leaves it to other checks.
std::optional<bool> PutsInUse(int kind, QByteArrayView cell) {
  const QByteArrayView bare = Bare(cell);
  // True for an empty cell too, so the code kinds below can take the first character once this is
  // ruled out.
  const bool blank = std::all_of(bare.begin(), bare.end(), [](char c) { return c == '\t'; });
  switch (kind) {
    case 0:
    case 6:
    case 13:
      return !bare.isEmpty();
    case 2:
    case 3:
      // A name puts a zone or scan list in use only with a member found.
      return bare.isEmpty() ? std::optional<bool>(false) : std::nullopt;
    case 4: {
      // A number of digits the radio can take; one it cannot is fitted out
      // of use, left to other checks.
      const bool digits = bare.size() <= 14 && std::all_of(bare.begin(), bare.end(), [](char c) {
                            return c >= '0' && c <= '9';
                          });
      return bare.isEmpty() ? std::optional<bool>(false)
             : digits       ? std::optional<bool>(true)
                            : std::nullopt;
    }
    case 7:
    case 10:
    case 17:
      // Being a number is enough here; its size and sign are not looked at.
      return NumberOf(bare).has_value();
    case 9:
    case 11: {
      // A code holds its characters up to the first that is no digit of the
      // code (a 5-tone code's hexadecimal digits; a DTMF code's also "*" and
      // "#"): one that holds none is not in use, an empty code alike.
      if (blank) return false;
      const char c = bare.front();
      // So "A1" counts for both kinds, while "*12" counts for kind 11 and not for kind 9.
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') ||
             (kind == 11 && (c == '*' || c == '#'));
    }
    case 16:
    case 18: {
      const std::optional<double> n = NumberOf(bare);
      if (!n) return false;
      // A value between -1 and 0, such as -0.5, is given no verdict; -1 itself goes on to the next
      // line and is out of use.
      if (*n > -1 && *n < 0) return std::nullopt;
      // The limit applies after rounding: 2147483647.4 still fits, 2147483648 does not.
      return *n >= 0 && std::nearbyint(*n) <= 2147483647.0;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string RowsInUseByTheirKeyCell(int kind, const std::map<int32_t, FileRow>& rows) {
  const std::vector<listrules::Caption> keys = listrules::KeyCaptions(kind);
  std::vector<QString> captions;
  for (const listrules::Caption& c : keys)
    captions.push_back(listrules::ShownText(listrules::CaptionText(c)));
  const model::DataSet& w = model::Working();
  for (const auto& [r, row] : rows) {
    if (row.lines > 1) continue;
    for (const auto& [id, cell] : row.cells) {
      // Only a key column's cell that the line really gives is judged; the caption is matched in
      // its shown form, as the list above was built.
      if (id < 1 || !cell.inLine || !Read(kind, cell) ||
          std::find(captions.begin(), captions.end(), cell.caption) == captions.end())
        continue;
      const std::optional<bool> expected = PutsInUse(kind, cell.cell);
      const bool inUse = listrules::RowInUse(w, kind, r);
      // No verdict from PutsInUse means no comparison, whichever state the row is in.
      if (expected && *expected != inUse)
        return KindName(kind).toStdString() + " row " + std::to_string(r) + " is " +
               (inUse ? "in use" : "not in use") + " where its cell " + cell.caption.toStdString() +
               " \"" + cell.cell.toStdString() + "\" " +
               (*expected ? "puts it in use" : "leaves it out of use");
    }
  }
  return {};
}

}  // namespace fuzz::listcheck
