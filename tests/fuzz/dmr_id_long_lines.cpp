// A DMR ID file that switches to reading record by record at a long line, as
// this check reads it.
#include "fuzz/dmr_id_long_lines.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/list_column_rules.h"
#include "model/data_set.h"

namespace fuzz {

namespace {

constexpr int kDmrIds = 15;
constexpr qsizetype kLongestLine = 10000;
constexpr int kFields = 7;

// A radio ID field: digits alone, at most nine of them.
std::optional<int32_t> PlainNumber(const QByteArray& field) {
  if (field.isEmpty() || field.size() > 9 ||
      !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return field.toInt();
}

}  // namespace

std::string LongLineRecordsRead(const QByteArray& file, const model::DataSet& imported) {
  const QByteArray text = file.startsWith("\xEF\xBB\xBF") ? file.sliced(3) : file;
  if (text.contains('"') || text.contains('\r') || text.contains('\0')) return {};
  // Lines end at a lone LF; empty lines take no row.
  const QList<QByteArray> lines = text.split('\n');
  qsizetype at = 0;  // where the line starts in `text`
  int32_t row = 0;   // rows read as lines so far
  bool header = true;
  // The field of the radio ID: the fixed columns' first, or the header's
  // column of that caption.
  qsizetype radioIdField = 0;
  // The header's text columns beyond the seventh field, which no record read
  // field by field fills.
  std::vector<const listrules::ColumnRule*> beyond;
  for (const QByteArray& line : lines) {
    const qsizetype start = at;
    at += line.size() + 1;
    if (line.isEmpty()) continue;
    if (line.size() > kLongestLine) {
      // Records from here on: seven fields split at commas, the seventh
      // ending at its first LF, where the next record's first field begins;
      // a seventh field without one drops the fields up to the next LF.
      if (radioIdField >= kFields) return {};
      const QList<QByteArray> items = text.sliced(start).split(',');
      qsizetype i = 0;
      QByteArray carry;
      bool carried = false;
      for (int32_t r = row + 1; r <= static_cast<int32_t>(imported.RX_Contacts.size()); ++r) {
        QList<QByteArray> fields;
        if (carried) fields << carry;
        while (fields.size() < kFields && i < items.size()) fields << items[i++];
        if (fields.size() < kFields) return {};
        qsizetype lf = fields.back().indexOf('\n');
        if (lf >= 0) {
          carry = fields.back().sliced(lf + 1);
          fields.back().truncate(lf);
        } else {
          while (i < items.size() && (lf = items[i].indexOf('\n')) < 0) ++i;
          if (i >= items.size()) return {};
          carry = items[i++].sliced(lf + 1);
        }
        carried = true;
        const std::optional<int32_t> id = PlainNumber(fields[radioIdField]);
        if (!id) return {};
        const model::ContactData& stored = imported.RX_Contacts[static_cast<size_t>(r - 1)];
        const std::string where =
            "the record read field by field from the line of more than 10000 characters on";
        if (stored.Valid <= 0 || stored.Code != *id)
          return "the DMR ID list's row " + std::to_string(r) + " holds " +
                 (stored.Valid > 0 ? std::to_string(stored.Code) : std::string("no record")) +
                 ", not the radio ID " + std::to_string(*id) + " of " + where;
        for (const listrules::ColumnRule* rule : beyond)
          if (!rule->field(imported, r).toByteArray().replace('\0', ' ').trimmed().isEmpty())
            return "the DMR ID list's row " + std::to_string(r) + " holds a " +
                   listrules::CaptionText(rule->caption).toStdString() +
                   " beyond the seven fields of " + where;
      }
      return {};
    }
    if (header) {
      header = false;
      // A header names its columns; seven cells that name none are data.
      const QList<QByteArray> cells = line.split(',');
      qsizetype named = -1;
      for (qsizetype c = 0; c < cells.size(); ++c) {
        const listrules::ColumnRule* rule = listrules::RuleNamed(kDmrIds, cells[c].trimmed());
        if (rule && (rule->caption.text == 10501 || rule->alsoRead.text == 10501) && named < 0)
          named = c;
        if (rule && rule->field && c >= kFields) beyond.push_back(rule);
      }
      if (named >= 0) {
        radioIdField = named;
        continue;
      }
      // Neither a header this check knows nor a line of data it judges.
      return {};
    }
    // A line of 100 cells ends the reading of the file.
    if (line.count(',') >= 99) return {};
    ++row;
  }
  return {};
}

}  // namespace fuzz
