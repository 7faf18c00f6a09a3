#include "fuzz/lists/staging_reset_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/common/differences.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/column_rule_table.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/stored_cells.h"
#include "fuzz/lists/stored_list.h"
#include "lists/runs/list_runs.h"
#include "model/model_globals.h"

namespace fuzz::listcheck {

namespace {

using listrules::ColumnRule;
using listrules::Form;

// A number with no more places than it needs.
QByteArray Number(double value) {
  QByteArray text = QByteArray::number(value, 'f', 5);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text;
}

QByteArray CellByRule(const ColumnRule* rule, int j) {
  const QByteArray name = "Earlier " + QByteArray(1, static_cast<char>('A' + j));
  if (!rule) return QByteArray::number(j + 1);
  // A radio ID the radio holds; any other number a step or more past its
  // first value (a channel's frequency in the lowest band).
  if (rule->first < -2e9) return QByteArray::number(3100001 + j);
  if (rule->step > 0) return Number(rule->first + (j + 1) * rule->step);
  switch (rule->form) {
    case Form::Text:
      return name.left(rule->width > 0 ? rule->width : name.size());
    case Form::Code:
      return "1234" + QByteArray::number(j);
    case Form::Option: {
      // The options the column names by turns, from its second (the first
      // is often a new record's).
      QList<QByteArray> texts;
      for (const listrules::Option& o : rule->options)
        if (o.reads || o.readsLiteral)
          texts << (o.readsLiteral ? QByteArray(o.readsLiteral)
                                   : listrules::CaptionText({o.reads}));
      return texts.isEmpty() ? QByteArray() : texts[(j + 1) % texts.size()];
    }
    case Form::Tone:
      return "100";
    case Form::Members:
      return name + "|Earlier Z";
    case Form::Reference:
      return name;
    default:
      break;
  }
  if (rule->seeds) {
    const QList<QByteArray> seeds = rule->seeds();
    if (!seeds.isEmpty()) return seeds.front();
  }
  return QByteArray::number(j + 1);
}

QByteArray Line(const QList<QByteArray>& cells) {
  QByteArray line;
  for (const QByteArray& cell : cells) line += (line.isEmpty() ? "\"" : ",\"") + cell + '"';
  return line + "\r\n";
}

// The earlier file of a kind: every column, rows 1 to 3 and the last (the
// memory channels' last too); the contacts' file with its first row again
// under the next number, whose radio ID the duplicate check refuses.
QByteArray EarlierFile(int kind) {
  const std::vector<listrules::Caption> captions = listrules::ColumnsToBound(kind, true);
  QList<QByteArray> header;
  for (const listrules::Caption& caption : captions) header << listrules::CaptionText(caption);
  const int32_t capacity = listrules::Capacity(kind);
  std::vector<int32_t> rows{1, 2, 3};
  if (kind == listrules::kChannels) rows.insert(rows.end(), {4000, 4001});
  rows.push_back(capacity);
  const auto rowCell = [kind](int32_t row) {
    return kind == 14 ? listrules::KeyName(row) : QByteArray::number(row);
  };
  QByteArray file = Line(header);
  QList<QByteArray> first;
  for (size_t j = 0; j < rows.size(); ++j) {
    QList<QByteArray> cells{rowCell(rows[j])};
    for (qsizetype c = 1; c < header.size(); ++c)
      cells << EarlierCell(kind, header[c], static_cast<int>(j));
    if (j == 0) first = cells;
    file += Line(cells);
  }
  if (kind == listrules::kContacts) {
    first[0] = QByteArray::number(4);
    file += Line(first);
  }
  return file;
}

}  // namespace

QByteArray EarlierCell(int kind, QByteArrayView caption, int j) {
  return CellByRule(listrules::RuleNamed(kind, caption), j);
}

std::string FillEveryStagingList(const model::DataSet& newData) {
  // The list set: every other list's file, then the contacts'.
  std::vector<int> kinds;
  for (int kind = 0; listrules::Capacity(kind) >= 0; ++kind)
    if (kind != listrules::kContacts) kinds.push_back(kind);
  kinds.push_back(listrules::kContacts);
  QByteArray set = QByteArray::number(static_cast<qsizetype>(kinds.size())) + "\r\n";
  for (const int kind : kinds) {
    const QByteArray name = "earlier_" + QByteArray::number(kind) + ".csv";
    if (!WriteAll(Path(name.constData()), EarlierFile(kind)))
      return "the earlier run's files could not be written";
    set += QByteArray::number(kind) + "\r\n" + name + "\r\n";
  }
  if (!WriteAll(Path("earlier.LST"), set)) return "the earlier run's files could not be written";
  Notifier().Clear();
  QueueAnswers(0);
  const lists::ListRunResult result = lists::RunListSetImport(Path("earlier.LST"));
  const std::string said = Texts();
  Notifier().Clear();
  if (std::memcmp(&model::Working(), &newData, sizeof newData) != 0)
    return "a run refused at a repeated radio ID changed the working data: " + said;
  if (result.end != lists::ListRunEnd::Refused)
    return "a run of a file of every list whose last row repeats a contact's radio ID was not "
           "refused: " +
           said;
  return {};
}

}  // namespace fuzz::listcheck

namespace fuzz::listcheck {

std::string DifferenceOrBytes(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = Difference(a, b); !d.empty()) return d;
  // The lists of the data set by their place, for a byte no field comparison
  // names (a record's spare bytes, the bytes after a text's end).
  const struct {
    const char* name;
    const void* at;
  } lists[] = {{"the header", &a.Header},
               {"the channels", &a.Channels},
               {"the radio IDs", &a.RadioIds},
               {"the zones", &a.Zones},
               {"the scan lists", &a.ScanLists},
               {"the address book", &a.AddressBook},
               {"the contacts", &a.Contacts},
               {"the spare lists", &a.SpareLists},
               {"the message lists", &a.SmsLists},
               {"the FM channels", &a.FmChannels},
               {"the recordings", &a.Recordings},
               {"the receive group lists", &a.GroupLists},
               {"the encryption keys", &a.EncryptionKeys},
               {"the DMR ID list", &a.RX_Contacts},
               {"the settings after the lists", &a.AutoRepFreqs}};
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (size_t i = 0; i < sizeof a; ++i) {
    if (x[i] == y[i]) continue;
    const char* in = "the data set";
    for (const auto& l : lists)
      if (static_cast<const unsigned char*>(l.at) <= x + i) in = l.name;
    return "byte " + std::to_string(i) + " (in " + in + ") is " + std::to_string(x[i]) + ", then " +
           std::to_string(y[i]);
  }
  return {};
}

}  // namespace fuzz::listcheck
