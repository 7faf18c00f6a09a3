// The names a run gives duplicates, as this check reads the files and the
// data before and after the run.
#include "fuzz/lists/unique_variants_check.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/common/differences.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace fuzz::listcheck {

namespace {

std::string Shown(std::string_view name) {
  return "\"" +
         platform::FromAnsi(QByteArray(name.data(), static_cast<qsizetype>(name.size())))
             .toStdString() +
         "\"";
}

// The names of the records in use of a list, as stored.
template <typename Table, typename Name>
std::set<std::string_view> NamesInUse(const Table& table, Name name) {
  std::set<std::string_view> names;
  for (const auto& record : table)
    if (record.Valid > 0) names.insert(StoredName(record.*name));
  return names;
}

// Checks that every name of `renamed` that differs from `kept` repeated an
// earlier name and took a variant that no record of `kept` in use bears, nor
// one of `before`, nor another variant; and puts the kept name back.
template <typename Table, typename Name>
std::string PutBackRenamed(const char* list, Table& renamed, const Table& kept, const Table& before,
                           Name name) {
  const std::set<std::string_view> taken = NamesInUse(kept, name);
  const std::set<std::string_view> held = NamesInUse(before, name);
  std::set<std::string_view> earlier;
  std::set<std::string> variants;
  for (size_t i = 0; i < renamed.size(); ++i) {
    const std::string_view was = StoredName(kept[i].*name);
    const std::string now(StoredName(renamed[i].*name));
    if (now != was) {
      const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
      if (!earlier.count(was)) return where + " is renamed though no earlier name is " + Shown(was);
      if (taken.count(now))
        return where + ", a duplicate of " + Shown(was) + ", takes the name " + Shown(now) +
               ", which a row of its files gives or a record the run kept bears";
      if (held.count(now))
        return where + ", a duplicate of " + Shown(was) + ", takes the name " + Shown(now) +
               " of a record the list held before the run";
      if (!variants.insert(now).second)
        return where + ", a duplicate of " + Shown(was) + ", takes the name " + Shown(now) +
               ", which another duplicate took before";
      std::memcpy(renamed[i].*name, kept[i].*name, sizeof(renamed[i].*name));
    }
    earlier.insert(was);
  }
  return {};
}

// The lists an import renames duplicates in, each with its name field.
template <typename Visit>
std::string ForRenamedLists(Visit visit) {
  for (const std::string& d :
       {visit("Channels", &model::DataSet::Channels, &model::CHData::Name),
        visit("RadioIds", &model::DataSet::RadioIds, &model::PCData::Name),
        visit("Zones", &model::DataSet::Zones, &model::ZoneData::ZoneName),
        visit("ScanLists", &model::DataSet::ScanLists, &model::ScanData::Name),
        visit("Contacts", &model::DataSet::Contacts, &model::ContactData::Name)})
    if (!d.empty()) return d;
  return {};
}

// A list whose duplicate names a run of its file asks about, read from a data
// set: the caption of its row-number column, the name of a row (1 up; none
// for a row not in use) and the names of its records in use.
struct NamedList {
  int rowCaption = 0;
  std::function<std::optional<std::string_view>(const model::DataSet&, int32_t)> nameOf;
  std::function<std::set<std::string_view>(const model::DataSet&)> names;
};

template <typename Table, typename Name>
NamedList ListOf(int rowCaption, Table model::DataSet::*table, Name name) {
  return {rowCaption,
          [table, name](const model::DataSet& d, int32_t row) -> std::optional<std::string_view> {
            const auto& records = d.*table;
            if (row < 1 || static_cast<size_t>(row) > records.size()) return std::nullopt;
            const auto& record = records[static_cast<size_t>(row - 1)];
            if (record.Valid <= 0) return std::nullopt;
            return StoredName(record.*name);
          },
          [table, name](const model::DataSet& d) { return NamesInUse(d.*table, name); }};
}

std::optional<NamedList> NamedListOf(int kind) {
  const bool sameName = model::SameNameMode();
  switch (kind) {
    case 0:
      if (sameName) return std::nullopt;
      return ListOf(10000, &model::DataSet::Channels, &model::CHData::Name);
    case 1:
      return ListOf(10100, &model::DataSet::RadioIds, &model::PCData::Name);
    case 2:
      return ListOf(10200, &model::DataSet::Zones, &model::ZoneData::ZoneName);
    case 3:
      return ListOf(10300, &model::DataSet::ScanLists, &model::ScanData::Name);
    case 5:
      if (sameName) return std::nullopt;
      return ListOf(10500, &model::DataSet::Contacts, &model::ContactData::Name);
    default:
      return std::nullopt;
  }
}

// A row the file gives: its row and the name its cell gives, as stored.
struct GivenRow {
  int32_t row = 0;
  QByteArray name;
};

// The cells of a file's lines that are not empty, the header first: a list
// file's lines, or a downloaded list's records, each ended by "<br/>" (a
// record the file does not end so is not read), its cells split at commas;
// nullopt for a download with a quote or a line end, which this check leaves
// alone.
std::optional<std::vector<std::vector<QByteArray>>> LinesOf(const QByteArray& file, bool download) {
  std::vector<std::vector<QByteArray>> lines;
  if (!download) {
    for (const QByteArray& line : ListFileLines(file))
      if (!line.isEmpty()) lines.push_back(ListFileCells(line));
    return lines;
  }
  if (file.contains('"') || file.contains('\r') || file.contains('\n')) return std::nullopt;
  QByteArray record;
  for (qsizetype at = 0;;) {
    const qsizetype end = file.indexOf("<br/>", at);
    if (end < 0) break;
    record = file.mid(at, end - at);
    std::vector<QByteArray> cells;
    for (const QByteArray& cell : record.split(',')) cells.push_back(cell);
    lines.push_back(std::move(cells));
    at = end + 5;
  }
  return lines;
}

// The rows of the file in file order, by this check's reading; nullopt for a
// file it leaves to other checks.
std::optional<std::vector<GivenRow>> GivenRows(int kind, const NamedList& list,
                                               const QByteArray& file, bool download) {
  const int32_t capacity = listrules::Capacity(kind);
  const size_t entries = listrules::MapEntries(kind);
  qsizetype namePlace = -1, rowPlace = -1;
  int width = 0;
  std::vector<GivenRow> rows;
  std::set<int32_t> given;
  int32_t running = 0;
  bool header = true;
  const std::optional<std::vector<std::vector<QByteArray>>> lines = LinesOf(file, download);
  if (!lines) return std::nullopt;
  for (const std::vector<QByteArray>& cells : *lines) {
    if (cells.size() >= 100) return std::nullopt;
    if (header) {
      header = false;
      for (size_t i = 0; i < cells.size() && i < entries; ++i) {
        const QByteArrayView caption = Bare(cells[i]);
        if (caption == listrules::CaptionText({list.rowCaption})) {
          if (rowPlace < 0) rowPlace = static_cast<qsizetype>(i);
        } else if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, caption);
                   rule && rule->namesRow) {
          if (namePlace >= 0) return std::nullopt;
          namePlace = static_cast<qsizetype>(i);
          width = rule->width;
        }
      }
      if (namePlace < 0) return std::nullopt;
      continue;
    }
    ++running;
    if (static_cast<qsizetype>(cells.size()) <= namePlace) return std::nullopt;
    int32_t row = running;
    if (rowPlace >= 0) {
      const QByteArrayView number = rowPlace < static_cast<qsizetype>(cells.size())
                                        ? Bare(cells[static_cast<size_t>(rowPlace)])
                                        : QByteArrayView();
      if (number.isEmpty() || number.size() > 7 ||
          !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
      row = number.toByteArray().toInt();
      if (row < 1 || row > capacity) return std::nullopt;
    } else if (row > capacity) {
      break;
    }
    if (!given.insert(row).second) return std::nullopt;
    rows.push_back({row, listrules::StoredText(cells[static_cast<size_t>(namePlace)], width)});
  }
  return rows;
}

}  // namespace

std::string VariantsFollowTheRule(int kind, const QByteArray& file, bool download,
                                  const model::DataSet& before, const model::DataSet& after) {
  const std::optional<NamedList> list = NamedListOf(kind);
  if (!list) return {};
  const std::optional<std::vector<GivenRow>> rows = GivenRows(kind, *list, file, download);
  if (!rows) return {};
  // The names the file's rows give, with how many rows give each.
  std::map<std::string_view, int> givenTimes;
  for (const GivenRow& r : *rows)
    if (!r.name.isEmpty()) ++givenTimes[std::string_view(r.name.constData(), r.name.size())];
  const std::set<std::string_view> held = list->names(before);
  std::map<std::string_view, int32_t> rowOfName;
  std::set<std::string_view> seen;
  for (const GivenRow& r : *rows) {
    const std::optional<std::string_view> now = list->nameOf(after, r.row);
    const std::string_view given(r.name.constData(), r.name.size());
    // A row the run leaves out still gave its name: a later row of that name
    // repeats it, as the run could not know while it read that row that the
    // earlier one would be left out (a scan list whose members the run's
    // channels never give is left out only once every file was read).
    const bool first = r.name.isEmpty() || seen.insert(given).second;
    if (!now) continue;
    const auto [at, added] = rowOfName.emplace(*now, r.row);
    if (!added)
      return "the run gave duplicate names names of their own, yet rows " +
             std::to_string(at->second) + " and " + std::to_string(r.row) +
             " of the file both store the name " + Shown(*now);
    if (r.name.isEmpty()) continue;
    const std::string row = "row " + std::to_string(r.row);
    // A name of its own, and the first row of a name given twice, stay.
    if (first) {
      if (*now != given)
        return row + " of the file gives the name " + Shown(given) +
               (givenTimes[given] == 1 ? ", which no other row gives," : ", first of its rows,") +
               " yet stores " + Shown(*now);
      continue;
    }
    // A later row of that name whose earlier rows were all left out may keep
    // it (no record of the run holds it twice, as judged above).
    if (*now == given) continue;
    // A later row of that name: a variant no row gives and no record held.
    if (givenTimes.count(*now))
      return row + " of the file repeats the name " + Shown(given) + " and stores " + Shown(*now) +
             ", which a row of the file gives";
    if (held.count(*now))
      return row + " of the file repeats the name " + Shown(given) + " and stores " + Shown(*now) +
             ", the name of a record the list held before the run";
  }
  return {};
}

std::string OnlyNamesRenamed(model::DataSet& renamed, const model::DataSet& kept,
                             const model::DataSet& before) {
  if (std::string d = ForRenamedLists([&](const char* list, auto table, auto name) {
        return PutBackRenamed(list, renamed.*table, kept.*table, before.*table, name);
      });
      !d.empty())
    return d;
  if (std::memcmp(&renamed, &kept, sizeof kept) != 0)
    return "renaming changed more than the names: " + Difference(kept, renamed);
  return {};
}

}  // namespace fuzz::listcheck
