#include "fuzz/lists/stored_list.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_cells.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace fuzz::listcheck {

void QueueAnswers(uint8_t answers) {
  std::vector<platform::Answer> queued;
  for (int bit = 0; bit < 8; ++bit)
    queued.push_back((answers >> bit) & 1 ? platform::Answer::Yes : platform::Answer::No);
  Notifier().QueueAnswers(std::move(queued));
}

namespace {

// The kind's file imported over new data as the only file of a run, the
// duplicates kept, as ImportedAs below, run each time.
std::optional<StoredList> ImportedAsNow(int kind, const QByteArray& file,
                                        const model::DataSet& newData,
                                        const model::ModelGlobals& globals) {
  const QString path = Path("changes.csv");
  if (!WriteAll(path, file)) return std::nullopt;
  model::Working() = newData;
  model::FileImage() = newData;
  model::Globals() = globals;
  Notifier().Clear();
  QueueAnswers(kKeepDuplicates);
  QStringList paths;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k) paths << QString();
  paths[kind] = path;
  const lists::ListRunResult run = lists::RunListImport(paths);
  if (run.end != lists::ListRunEnd::Completed || !run.failedFiles.isEmpty() ||
      run.conflicts.ImportConflictMode == 1)
    return std::nullopt;
  return StoredList(kind);
}

}  // namespace

std::optional<StoredList> ImportedAs(int kind, const QByteArray& file,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals) {
  using Key = std::tuple<int, QByteArray, const model::DataSet*, const model::ModelGlobals*,
                         int16_t, std::array<uint8_t, 100>>;
  static std::map<Key, std::optional<StoredList>> known;
  Key key{kind,
          file,
          &newData,
          &globals,
          model::ListOpts().SameName,
          model::ListOpts().ExtendedColumnFlags};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // A bound on what a long fuzzing run keeps.
  if (known.size() >= 4096) known.clear();
  std::optional<StoredList> exported = ImportedAsNow(kind, file, newData, globals);
  known.emplace(std::move(key), exported);
  return exported;
}

listrules::Form FormOf(int kind, const StoredList& exported, int16_t id) {
  const auto at = exported.indexOf.find(id);
  if (at == exported.indexOf.end() || at->second + 1 >= exported.captions.size())
    return listrules::Form::Other;
  const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[at->second + 1]);
  return rule ? rule->form : listrules::Form::Other;
}

StoredList::StoredList(int kind, const model::DataSet& data) {
  const std::vector<const listrules::StoredColumn*> columns = listrules::ColumnsOf(kind);
  for (const listrules::StoredColumn* c : columns)
    captions.push_back(listrules::CaptionText(c->caption));
  // A column goes by its place in the header (1 up; 0 the row number).
  for (size_t j = 1; j < captions.size(); ++j) indexOf.emplace(static_cast<int16_t>(j), j - 1);
  for (int32_t r = 1; r <= listrules::Capacity(kind); ++r) {
    if (!listrules::RowInUse(data, kind, r)) continue;
    std::vector<QByteArray>& cells = rows[r];
    for (size_t j = 1; j < columns.size(); ++j) cells.push_back(columns[j]->cell(data, r));
  }
}

QByteArray StoredList::File(const std::map<std::pair<int32_t, size_t>, QByteArray>& put) const {
  const auto line = [](const std::vector<QByteArray>& cells) {
    QByteArray out;
    for (size_t j = 0; j < cells.size(); ++j) out += (j ? ",\"" : "\"") + cells[j] + '"';
    return out + "\r\n";
  };
  QByteArray out = line(captions);
  for (const auto& [r, cells] : rows) {
    std::vector<QByteArray> given{QByteArray::number(r)};
    for (size_t j = 0; j < cells.size(); ++j) {
      const auto at = put.find({r, j});
      given.push_back(at == put.end() ? cells[j] : at->second);
    }
    out += line(given);
  }
  return out;
}

StoredLists ListsOfEveryKind() {
  StoredLists lists;
  for (int k = 0; listrules::Capacity(k) > 0; ++k) lists.emplace_back(StoredList(k));
  return lists;
}

QString ListRowName(int kind, const StoredList& exported, const std::vector<QByteArray>& cells) {
  size_t index = 0;
  for (size_t j = 1; j < exported.captions.size(); ++j)
    if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[j]);
        rule && rule->namesRow)
      index = j - 1;
  return index < cells.size() ? listrules::ShownText(cells[index]).trimmed() : QString();
}

std::optional<std::pair<size_t, int16_t>> ExportColumn(const StoredList& exported,
                                                       QStringView caption) {
  for (const auto& [id, index] : exported.indexOf)
    if (index + 1 < exported.captions.size() &&
        listrules::ShownText(exported.captions[index + 1]) == caption)
      return std::make_pair(index, id);
  return std::nullopt;
}

std::optional<std::map<int32_t, FileRow>> FileRows(int kind, const QByteArray& bytes,
                                                   const StoredList& exported, bool utf8) {
  const int32_t capacity = listrules::Capacity(kind);
  // Captions are compared as the code page's bytes.
  const QByteArray ansi = InCodePage(bytes, utf8);
  std::map<QByteArray, int16_t> byCaption;
  for (const auto& [id, index] : exported.indexOf)
    if (index + 1 < exported.captions.size()) byCaption.emplace(exported.captions[index + 1], id);
  const QByteArray rowCaption = exported.captions.empty() ? QByteArray() : exported.captions[0];
  // By file position: the export's column (-1 none, -2 one the export does
  // not write now but whose rule this check knows, 0 the row number), its
  // caption, its rule, and in the layout of one column per member the
  // member's number (1 up) and whether the column gives its radio ID.
  struct Column {
    int16_t id = -1;
    QString caption;
    const listrules::ColumnRule* rule = nullptr;
    int member = 0;
    bool memberId = false;
  };
  std::vector<Column> columns;
  std::map<int32_t, FileRow> rows;
  int32_t running = 0;
  const std::vector<QByteArray> lines = ListFileLines(ansi);
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    if (cells.size() >= 100) return std::nullopt;
    if (running == 0) {
      const bool perMember = kind == kGroupListKind && PerMemberHeader(line);
      std::set<int16_t> named;
      std::set<const listrules::ColumnRule*> ruled;
      for (size_t i = 0; i < cells.size(); ++i) {
        const QByteArray caption = Bare(cells[i]).toByteArray();
        Column c{-1, platform::FromAnsi(caption)};
        if (caption == rowCaption) {
          c.id = 0;
        } else if (perMember) {
          // The reader reads as many columns as the layout has entries, the
          // larger count in either mode.
          const size_t entries = 30;
          if (const auto m = MemberColumnOf(caption); m && i < entries) {
            c.member = m->first;
            c.memberId = m->second;
          } else if (const auto at = byCaption.find(caption);
                     at != byCaption.end() && caption == listrules::CaptionText({11501})) {
            c.id = at->second;
          }
        } else if ((c.rule = listrules::RuleNamed(kind, caption))) {
          const auto at = byCaption.find(listrules::CaptionText(c.rule->caption));
          c.id = at == byCaption.end() ? int16_t{-2} : at->second;
          if (c.id == -2 && !ruled.insert(c.rule).second) return std::nullopt;
        } else if (const auto at = byCaption.find(caption); at != byCaption.end()) {
          c.id = at->second;
        }
        if (c.id > 0 && !named.insert(c.id).second) return std::nullopt;
        columns.push_back(c);
      }
      // A member's column given twice is named in the lines by its caption
      // and its number ("Contact3, column 5"): the later one is read, and
      // each is compared with what the export writes.
      for (size_t i = 0; i < columns.size(); ++i) {
        Column& c = columns[i];
        const auto same = [&c](const Column& o) {
          return o.member == c.member && o.memberId == c.memberId;
        };
        if (c.member > 0 && std::count_if(columns.begin(), columns.end(), same) > 1)
          c.caption = Filled(98946, {c.caption, Filled(98914, {QString::number(i + 1)})});
      }
      if (named.empty()) return std::nullopt;
      running = 1;
      continue;
    }
    if (running > capacity) break;
    const bool anyValue =
        std::any_of(cells.begin(), cells.end(), [](const QByteArray& c) { return !c.isEmpty(); });
    if (anyValue) {
      int32_t target = running;
      for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        if (columns[i].id != 0) continue;
        if (kind == kCsvKeyOperations) {
          // A key's name, exactly; one with blanks around it is not judged.
          if (const int key = listrules::KeyOfName(cells[i]); key > 0)
            target = key;
          else if (listrules::KeyOfName(Bare(cells[i])) > 0)
            return std::nullopt;
        } else if (const std::optional<int32_t> row = RowOfCell(cells[i], capacity)) {
          target = *row;
        }
        break;
      }
      FileRow& r = rows[target];
      ++r.lines;
      for (size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const int16_t id = column.id;
        const QString& caption = column.caption;
        // A member's column given twice: a later cell that gives no name (an
        // empty one) or no radio ID (no 32-bit number) leaves the earlier one.
        if (column.member > 0 && i < cells.size()) {
          auto& member = r.memberColumns[column.member];
          const std::optional<double> id = NumberOf(cells[i]);
          const bool gives = column.memberId ? id && *id >= -2147483648.0 && *id <= 2147483647.0
                                             : !Bare(cells[i]).isEmpty();
          QByteArray& kept = column.memberId ? member.second : member.first;
          if (gives || kept.isEmpty()) kept = cells[i];
        }
        if (id == -2 && i < cells.size()) r.hidden.push_back({column.rule, {cells[i], caption, i}});
        if (id < 0) {
          if (i < cells.size()) r.unplaced.push_back({cells[i], caption, i});
          continue;
        }
        // A column the line is too short for is an empty cell of the row.
        if (i >= cells.size() && r.cells.count(id)) continue;
        r.cells[id] = {i < cells.size() ? cells[i] : QByteArray(), caption, i, i < cells.size()};
      }
    }
    ++running;
  }
  return rows;
}

}  // namespace fuzz::listcheck
