// The list import's harness: a list file (or a list set) through the import
// run in either edition, and the closing message of a run against what the
// export of the imported data writes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/dmr_id_long_lines.h"
#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/header_cells_check.h"
#include "fuzz/kept_references.h"
#include "fuzz/known_inputs.h"
#include "fuzz/list_column_rules.h"
#include "fuzz/run_end_check.h"
#include "fuzz/settings_check.h"
#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_line.h"
#include "lists/files/csv_reader.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace fuzz {

namespace {

// The list files a run reads: the input under both reading modes' names, and
// the list-set file, which may name either of them or itself.
constexpr const char* kListCsv = "list.csv";
constexpr const char* kListCgi = "list.cgi";
constexpr const char* kListSet = "set.LST";

// The answers to a run's questions, as the bits of `answers` say (1 = Yes).
void QueueAnswers(uint8_t answers) {
  std::vector<platform::Answer> queued;
  for (int bit = 0; bit < 8; ++bit)
    queued.push_back((answers >> bit) & 1 ? platform::Answer::Yes : platform::Answer::No);
  Notifier().QueueAnswers(std::move(queued));
}

// Which data sets already hold the new data a run starts from, so that they
// need no copy.
struct SetsHolding {
  bool working = false;
  bool fileImage = false;
};

// One import run of the input over the given new data, answering the run's
// questions as the bits of `answers` say (1 = Yes). The run's end, or what
// failed.
std::string RunListImportOnce(const model::DataSet& newData, const model::ModelGlobals& globals,
                              uint8_t mode, uint8_t kind, uint8_t answers,
                              lists::ListRunResult& result, SetsHolding holding) {
  if (!holding.working) model::Working() = newData;
  if (!holding.fileImage) model::FileImage() = newData;
  SetsChanged() = true;
  model::Globals() = globals;
  // The import never changes the current file or its unsaved flag.
  const QString name = Path("new.rdt");
  model::DataState().CurFileName = name;
  model::DataState().IsUnsavedData = true;
  Notifier().Clear();
  QueueAnswers(answers);

  if (mode == 3) {
    result = lists::RunListSetImport(Path(kListSet));
  } else {
    QStringList paths;
    for (int k = 0; k < lists::CsvKinds().Count(); ++k) paths << QString();
    paths[kind % paths.size()] = Path(mode == 2 ? kListCgi : kListCsv);
    result = lists::RunListImport(paths);
  }
  if (lists::ListRunGoing()) return "the run is still going";
  if (result.end == lists::ListRunEnd::NotStarted) return "the run did not start";
  if (std::memcmp(&model::FileImage(), &newData, sizeof newData) != 0)
    return "the import wrote the file-image set";
  if (model::DataState().CurFileName != name || !model::DataState().IsUnsavedData)
    return "the import changed the file name or the unsaved flag";
  if (result.end != lists::ListRunEnd::Completed &&
      std::memcmp(&model::Working(), &newData, sizeof newData) != 0)
    return "a run that ended without a commit changed the working data: " + Texts();
  // A run refused says why, once, besides the questions it asked. A run the
  // user stopped by answering No to the duplicate-name question, which states
  // the fact and that nothing will change, needs no more. Each message takes
  // the next answer, bit by bit, and Yes after the eighth.
  if (result.end != lists::ListRunEnd::Completed) {
    const auto& shown = Notifier().Messages();
    const QString stopQuestion = model::LangText(99010);
    bool stoppedByTheUser = false;
    for (size_t k = 0; k < shown.size(); ++k)
      stoppedByTheUser = stoppedByTheUser ||
                         (shown[k].buttons == platform::Buttons::YesNo &&
                          shown[k].text.endsWith(stopQuestion) && k < 8 && !((answers >> k) & 1));
    const auto told = std::count_if(shown.begin(), shown.end(), [](const auto& m) {
      return m.buttons == platform::Buttons::Ok;
    });
    if (told != (stoppedByTheUser ? 0 : 1)) return "a run refused says: " + Texts();
  }
  // The end of a run that failed no file that exists begins with "Import
  // Complete!"; notes on files that do not exist, files read as UTF-8 or
  // rows left out of use may follow.
  const QStringList shown = Notifier().Texts();
  const bool complete = std::any_of(shown.begin(), shown.end(), [](const QString& text) {
    return text.startsWith(QStringLiteral("Import Complete!"));
  });
  const bool existingFailed = std::any_of(result.failedFiles.begin(), result.failedFiles.end(),
                                          [](const QString& file) { return QFile::exists(file); });
  if (result.end == lists::ListRunEnd::Completed && complete == existingFailed)
    return "the run's end does not say which files failed: " + Texts();
  return {};
}

// A stored name as the duplicate check compares it: blanks at the end
// dropped, cut before a 0 byte.
template <size_t N>
std::string_view StoredName(const char (&field)[N]) {
  std::string_view name(field, N);
  name = name.substr(0, std::min(name.find('\0'), name.size()));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// Whether a record of `renamed` carries a name that a record of `kept`
// (another one) has: a reference by that name may then find the renamed
// record, so more than the names may differ.
template <typename Table, typename Name>
bool RenameTakesAName(const Table& renamed, const Table& kept, Name name) {
  std::set<std::string_view> keptNames;
  for (const auto& record : kept) keptNames.insert(StoredName(record.*name));
  for (size_t i = 0; i < renamed.size(); ++i) {
    const std::string_view now = StoredName(renamed[i].*name);
    if (now != StoredName(kept[i].*name) && keptNames.count(now)) return true;
  }
  return false;
}

// Checks that every name of `renamed` that differs from `kept` repeated an
// earlier name, and puts the kept name back.
template <typename Table, typename Name>
std::string PutBackRenamed(const char* list, Table& renamed, const Table& kept, Name name) {
  std::set<std::string_view> earlier;
  for (size_t i = 0; i < renamed.size(); ++i) {
    const std::string_view was = StoredName(kept[i].*name);
    if (StoredName(renamed[i].*name) != was) {
      if (!earlier.count(was))
        return std::string(list) + "[" + std::to_string(i) +
               "] is renamed though no earlier name is \"" + std::string(was) + "\"";
      std::memcpy(renamed[i].*name, kept[i].*name, sizeof(renamed[i].*name));
    }
    earlier.insert(was);
  }
  return {};
}

// The lists an import renames duplicates in, each with its name field.
template <typename Visit>
std::string ForRenamedLists(model::DataSet& renamed, const model::DataSet& kept, Visit visit) {
  for (const std::string& d :
       {visit("Channels", renamed.Channels, kept.Channels, &model::CHData::Name),
        visit("RadioIds", renamed.RadioIds, kept.RadioIds, &model::PCData::Name),
        visit("Zones", renamed.Zones, kept.Zones, &model::ZoneData::ZoneName),
        visit("ScanLists", renamed.ScanLists, kept.ScanLists, &model::ScanData::Name),
        visit("Contacts", renamed.Contacts, kept.Contacts, &model::ContactData::Name)})
    if (!d.empty()) return d;
  return {};
}

// The working data of a run that renamed duplicates against that of a run of
// the same files that kept them: only the renamed names differ, and each of
// them repeated an earlier name of its list. Where a new name is one another
// record has, references by name may follow it, and only the names are checked.
std::string OnlyNamesRenamed(model::DataSet& renamed, const model::DataSet& kept) {
  bool taken = false;
  ForRenamedLists(renamed, kept, [&taken](const char*, auto& r, const auto& k, auto name) {
    taken = taken || RenameTakesAName(r, k, name);
    return std::string();
  });
  if (taken) return {};
  if (std::string d = ForRenamedLists(renamed, kept,
                                      [](const char* list, auto& r, const auto& k, auto name) {
                                        return PutBackRenamed(list, r, k, name);
                                      });
      !d.empty())
    return d;
  if (std::memcmp(&renamed, &kept, sizeof kept) != 0)
    return "renaming changed more than the names: " + Difference(kept, renamed);
  return {};
}

// The lines of a list file and the cells of a line (below), and a cell as a
// list file means it.
std::vector<QByteArray> ListFileLines(const QByteArray& bytes);
std::vector<QByteArray> ListFileCells(QByteArrayView line);
QByteArrayView Bare(QByteArrayView cell);

// A run of one CSV file that gave duplicate names names of their own: the
// names its rows give are unique as stored (cut before a 0 byte, blanks at the
// end dropped, as the duplicate checks compare them), among the records in use
// those rows fill. The kinds whose names the run asks about: radio IDs, zones
// and scan lists, and channels and contacts outside the name-and-frequency
// mode. Left to other checks: a file with a line of 100 cells, a line without
// the name's cell, a row number that is no plain number of a row of the list,
// or one row given twice.
std::string NamesUniqueAsStored(int kind, const QByteArray& file, const model::DataSet& d) {
  const bool sameName = model::SameNameMode();
  int rowCaption = 0;
  std::function<std::optional<std::string_view>(int32_t)> nameOf;
  const auto by = [](const auto& table, auto field) {
    return [&table, field](int32_t row) -> std::optional<std::string_view> {
      const auto& record = table[static_cast<size_t>(row - 1)];
      if (record.Valid <= 0) return std::nullopt;
      return StoredName(record.*field);
    };
  };
  switch (kind) {
    case 0:
      if (sameName) return {};
      rowCaption = 10000;
      nameOf = by(d.Channels, &model::CHData::Name);
      break;
    case 1:
      rowCaption = 10100;
      nameOf = by(d.RadioIds, &model::PCData::Name);
      break;
    case 2:
      rowCaption = 10200;
      nameOf = by(d.Zones, &model::ZoneData::ZoneName);
      break;
    case 3:
      rowCaption = 10300;
      nameOf = by(d.ScanLists, &model::ScanData::Name);
      break;
    case 5:
      if (sameName) return {};
      rowCaption = 10500;
      nameOf = by(d.Contacts, &model::ContactData::Name);
      break;
    default:
      return {};
  }
  const int32_t capacity = listrules::Capacity(kind);
  const size_t entries = listrules::MapEntries(kind);
  qsizetype namePlace = -1, rowPlace = -1;
  std::map<int32_t, int32_t> lineOfRow;  // the file's rows by the line (1 up) that gives them
  std::map<std::string, int32_t> rowOfName;
  int32_t running = 0, lineNumber = 0;
  bool header = true;
  for (const QByteArray& line : ListFileLines(file)) {
    ++lineNumber;
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    if (cells.size() >= 100) return {};
    if (header) {
      header = false;
      for (size_t i = 0; i < cells.size() && i < entries; ++i) {
        const QByteArrayView caption = Bare(cells[i]);
        if (caption == listrules::CaptionText({rowCaption})) {
          if (rowPlace < 0) rowPlace = static_cast<qsizetype>(i);
        } else if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, caption);
                   rule && rule->namesRow) {
          if (namePlace >= 0) return {};
          namePlace = static_cast<qsizetype>(i);
        }
      }
      if (namePlace < 0) return {};
      continue;
    }
    ++running;
    if (static_cast<qsizetype>(cells.size()) <= namePlace) return {};
    int32_t row = running;
    if (rowPlace >= 0) {
      const QByteArrayView number = rowPlace < static_cast<qsizetype>(cells.size())
                                        ? Bare(cells[static_cast<size_t>(rowPlace)])
                                        : QByteArrayView();
      if (number.isEmpty() || number.size() > 7 ||
          !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
      row = number.toByteArray().toInt();
      if (row < 1 || row > capacity) return {};
    } else if (row > capacity) {
      break;
    }
    if (!lineOfRow.emplace(row, lineNumber).second) return {};
  }
  for (const auto& [row, line] : lineOfRow) {
    const std::optional<std::string_view> name = nameOf(row);
    if (!name) continue;
    const auto [at, added] = rowOfName.emplace(std::string(*name), row);
    if (!added)
      return "the run gave duplicate names names of their own, yet rows " +
             std::to_string(at->second) + " and " + std::to_string(row) +
             " of the file both store the name \"" +
             platform::FromAnsi(QByteArray(name->data(), static_cast<qsizetype>(name->size())))
                 .toStdString() +
             "\"";
  }
  return {};
}

// The answers "import the duplicates" and "keep their names", then No.
constexpr uint8_t kKeepDuplicates = 0x01;

// --- The end message's change lines -------------------------------------------

// A list kind's name as the end message gives it: language text 29110 + kind.
QString KindName(int kind) { return model::LangText(29110 + kind); }

// A language text with its places %1, %2, ... filled by `parts`, each place
// once, in one pass (a part's own "%1" stays as it is).
QString Filled(int text, const QStringList& parts) {
  const QString pattern = model::LangText(text);
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int place = pattern[i + 1].digitValue();
      if (place >= 1 && place <= parts.size()) {
        out += parts[place - 1];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

// The parts a line of language text `text` gives at its places %2, %3, ...
// (by place number), when the line is that text for list `list` (place %1);
// nullopt for a line of another text, or one whose parts cannot be told
// apart (a text between two places that stands twice in the rest).
std::optional<std::map<int, QString>> PlacesInLine(int text, const QString& list,
                                                   const QString& line) {
  const QString pattern = model::LangText(text);
  // The pattern as literal texts between places, %1 put in.
  QStringList literals{QString()};
  std::vector<int> places;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int place = pattern[i + 1].digitValue();
      ++i;
      if (place == 1) {
        literals.back() += list;
      } else {
        places.push_back(place);
        literals << QString();
      }
      continue;
    }
    literals.back() += pattern[i];
  }
  if (!line.startsWith(literals.front())) return std::nullopt;
  qsizetype at = literals.front().size();
  std::map<int, QString> parts;
  for (size_t p = 0; p < places.size(); ++p) {
    const QString& next = literals[static_cast<qsizetype>(p + 1)];
    const bool last = p + 1 == places.size();
    qsizetype end = -1;
    if (last) {
      if (!line.endsWith(next) || line.size() - next.size() < at) return std::nullopt;
      end = line.size() - next.size();
    } else {
      end = line.indexOf(next, at);
      if (next.isEmpty() || end < 0 || line.indexOf(next, end + 1) >= 0) return std::nullopt;
    }
    parts[places[p]] = line.mid(at, end - at);
    at = end + next.size();
  }
  if (places.empty() && line.size() != at) return std::nullopt;
  return parts;
}

// A data row of a list file as the reader reads it: the line's cells by column
// id with their captions, and how many lines addressed the row.
struct FileCell {
  QByteArray cell;
  QString caption;
  size_t position = 0;  // the column's place in the file
  bool inLine = true;   // false: the line ends before the column
};
struct FileRow {
  std::map<int16_t, FileCell> cells;
  // The cells of columns whose caption the export does not write (another
  // header layout, a column of the user's): the check cannot judge them, but
  // a change line may name them.
  std::vector<FileCell> unplaced;
  // The cells of columns the export does not write now whose rule this check
  // knows (a contact's hidden text columns).
  std::vector<std::pair<const listrules::ColumnRule*, FileCell>> hidden;
  // A receive group list's members in the layout of one column per member:
  // each member's name and radio-ID cell, by member number.
  std::map<int, std::pair<QByteArray, QByteArray>> memberColumns;
  int lines = 0;
};
std::vector<std::pair<int16_t, const FileCell*>> InFileOrder(const FileRow& row);

std::vector<QByteArray> ListFileCells(QByteArrayView line);

// The cells of a line the writer wrote, read by this check's own rule.
std::vector<QByteArray> WrittenCells(QByteArrayView line) { return ListFileCells(line); }

// What the export of the working data writes of a kind: its header, and each
// row's cells after the row number, with the cell index of each column id.
struct KindExport {
  QByteArray header;
  std::vector<QByteArray> captions;  // the header's cells, the row number's first
  std::map<int16_t, size_t> indexOf;
  std::map<int32_t, std::vector<QByteArray>> rows;

  KindExport(int kind) {
    const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
    if (row->ops.PrepareTexts) row->ops.PrepareTexts(kind);
    {
      lists::CsvLine line(header);
      row->ops.CsvHeaderLine(kind, line);
    }
    captions = WrittenCells(header);
    // A column goes by its place in the header (1 up; 0 the row number).
    for (size_t j = 1; j < captions.size(); ++j) indexOf.emplace(static_cast<int16_t>(j), j - 1);
    for (int32_t r = 1; r <= listrules::Capacity(kind); ++r) {
      QByteArray out;
      bool written = false;
      {
        lists::CsvLine line(out);
        written = row->ops.CsvRowLine(kind, r, line);
      }
      if (written) rows.emplace(r, WrittenCells(out));
    }
  }
  // The written cell of a row and column; nullopt when the row or the column
  // is not written.
  std::optional<QByteArray> Cell(int32_t row, int16_t columnId) const {
    const auto r = rows.find(row);
    const auto at = indexOf.find(columnId);
    if (r == rows.end() || at == indexOf.end() || at->second >= r->second.size())
      return std::nullopt;
    return r->second[at->second];
  }
  // The file the writer writes, with the cells at (row, index) of `put` given
  // as they are there.
  QByteArray File(const std::map<std::pair<int32_t, size_t>, QByteArray>& put = {}) const {
    QByteArray out = header + "\r\n";
    for (const auto& [r, cells] : rows) {
      {
        lists::CsvLine line(out);
        line.AddNumber(r);
        for (size_t j = 0; j < cells.size(); ++j) {
          const auto at = put.find({r, j});
          line.AddBytes(at == put.end() ? QByteArrayView(cells[j]) : QByteArrayView(at->second));
        }
      }
      out += "\r\n";
    }
    return out;
  }
  bool operator==(const KindExport& other) const {
    return header == other.header && rows == other.rows;
  }
};

// --- A list file as this check reads it ----------------------------------------

QByteArrayView Bare(QByteArrayView cell);

// How a cell's quotes read, by the list files' rule, in this check's own
// words: every quote of a cell is counted; the first and each even one only
// open and close the quoted text, and the third, fifth, ... are a literal
// quote. While the count is odd the cell is within quotes: a comma there is
// text, and so is a line break in a cell whose first byte is a quote (a
// quoted cell); any other comma ends the cell and any other line break the line.
class CellQuotes {
 public:
  // A quote of the cell; whether it stands in the cell's text.
  bool Literal(bool firstByte) {
    quoted_ = quoted_ || firstByte;
    ++count_;
    return count_ >= 3 && count_ % 2 == 1;
  }
  bool Within() const { return count_ % 2 == 1; }
  bool HoldsLineBreak() const { return quoted_ && Within(); }
  void NextCell() { *this = CellQuotes(); }

 private:
  int count_ = 0;
  bool quoted_ = false;
};

// The lines of a list file: a line ends at CR LF, CR or a lone LF, except
// where a quoted cell holds the break (CellQuotes); a quote never closed
// runs to the file's end. Empty lines are kept as empty; the last line needs
// no line end.
std::vector<QByteArray> ListFileLines(const QByteArray& bytes) {
  std::vector<QByteArray> lines;
  QByteArray line;
  CellQuotes quotes;
  bool cellStart = true;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool lineBreak = c == '\r' || c == '\n';
    if (lineBreak && !quotes.HoldsLineBreak()) {
      lines.push_back(std::exchange(line, QByteArray()));
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      quotes.NextCell();
      cellStart = true;
      continue;
    }
    line += c;
    if (c == '"') {
      quotes.Literal(cellStart);
    } else if (c == ',' && !quotes.Within()) {
      quotes.NextCell();
      cellStart = true;
      continue;
    }
    cellStart = false;
  }
  if (!line.isEmpty()) lines.push_back(line);
  return lines;
}

// The cells of a line by the same rule (CellQuotes): a quote that only opens
// or closes the quoted text is dropped, a comma within quotes is text. Cells
// are stored as they stand, blanks and all; only the last is cut as
// RTrimAtNull cuts a text (blanks at its end removed, then cut before its
// first 0 byte).
std::vector<QByteArray> ListFileCells(QByteArrayView line) {
  std::vector<QByteArray> cells(1);
  CellQuotes quotes;
  bool cellStart = true;
  for (const char c : line) {
    QByteArray& cell = cells.back();
    if (c == '"') {
      if (quotes.Literal(cellStart)) cell += c;
    } else if (c == ',' && !quotes.Within()) {
      cells.emplace_back();
      quotes.NextCell();
      cellStart = true;
      continue;
    } else {
      cell += c;
    }
    cellStart = false;
  }
  QByteArray& last = cells.back();
  while (last.endsWith(' ')) last.chop(1);
  if (const qsizetype nul = last.indexOf('\0'); nul >= 0) last.truncate(nul);
  return cells;
}

constexpr int kGroupListKind = 8;
constexpr int kDmrIdListKind = 15;
bool PerMemberHeader(QByteArrayView line);

// The empty header cells of a list file under which a data line gives a
// value, by this check's own splitter: the first line that is not empty is
// the header. Whether every data line was read too: a file of the DMR ID list
// may have no header line, and neither rows beyond the list's capacity nor
// those after a line of 100 cells are read.
EmptyHeaderCells EmptyHeaderCellsOf(int kind, const QByteArray& bytes) {
  EmptyHeaderCells empty;
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
  std::vector<int> emptyHeaded;
  bool header = true;
  bool fullLine = false;
  int32_t dataLines = 0;
  for (const QByteArray& line : ListFileLines(text)) {
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    fullLine = fullLine || cells.size() >= 100;
    if (header) {
      header = false;
      const bool perMember = kind == kGroupListKind && PerMemberHeader(line);
      for (size_t i = 0; i < cells.size(); ++i) {
        if (Bare(cells[i]).isEmpty()) {
          emptyHeaded.push_back(static_cast<int>(i));
          continue;
        }
        // A cell of blanks before a 0 byte is empty as well.
        const QByteArrayView text = listrules::TrimmedAtNull(cells[i]);
        if (text.isEmpty())
          emptyHeaded.push_back(static_cast<int>(i));
        else if (listrules::HeaderCellNames(kind, text, perMember) < 0)
          empty.unknown.emplace(static_cast<int>(i) + 1, text.toByteArray());
      }
      for (const int i : emptyHeaded) empty.columns.insert(i + 1);
      empty.unknownAll = !perMember && kind != kDmrIdListKind && cells.size() < 100;
      continue;
    }
    ++dataLines;
    for (const int i : emptyHeaded)
      if (static_cast<size_t>(i) < cells.size() && !Bare(cells[static_cast<size_t>(i)]).isEmpty())
        empty.withValues.insert(i + 1);
  }
  empty.whole = row && !row->dmrIdList && !fullLine && dataLines <= row->capacity;
  return empty;
}

using listrules::NumberOf;

// The row a row-number cell names by the reader's rule: a number up to the
// list's capacity, to the nearest whole number (halves to even); nullopt
// where the line takes the running row instead (no number, one above the
// capacity, one below zero).
std::optional<int32_t> RowOfCell(QByteArrayView cell, int32_t capacity) {
  const std::optional<double> n = NumberOf(cell);
  if (!n || *n > capacity) return std::nullopt;
  const double whole = std::nearbyint(*n);
  if (whole < 0) return std::nullopt;
  return static_cast<int32_t>(whole);
}

// The data rows of a CSV file of the kind, read by the list-file rules with
// this check's own splitter: the first line that is not empty is the header,
// whose captions place each column as the export's caption of the same text
// (a caption the export does not write is no column); a data line addresses
// the row its row-number cell gives (a number up to the capacity, halves to
// even), else the running row; a line of empty cells takes a row and stores
// nothing. nullopt for a file this check does not take: no caption the
// export writes, a caption twice, a line of 100 cells. The one-key operations'
// rows are found by the keys' names instead of numbers.
constexpr int kCsvKeyOperations = 14;

// Whether the DMR ID list's reader reads the file as one without a header
// line, item by item, which this check does not follow: its first line is a
// physical line (one that holds no line break inside a quoted cell) of more
// than 10000 characters. A long line after the first is a row like any other,
// and a line joined from a quoted cell that spans lines is read as its cells,
// whatever its length. Counted in bytes, never fewer than the characters: a
// first line of more bytes but not more characters is not judged either.
bool ReadWithoutHeader(int kind, const std::vector<QByteArray>& lines) {
  constexpr qsizetype kLongestLineWithHeader = 10000;
  if (kind != kDmrIdListKind) return false;
  const auto first =
      std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return !l.isEmpty(); });
  return first != lines.end() && first->size() > kLongestLineWithHeader && !first->contains('\n') &&
         !first->contains('\r');
}

// Whether a receive group list's header is of the layout of one column per
// member: it holds language text 11515.
bool PerMemberHeader(QByteArrayView line) {
  const QByteArray marker = listrules::CaptionText({11515});
  return !marker.isEmpty() && line.indexOf(marker) >= 0;
}

// The member a column of that layout gives: its caption is text 11516 and
// the member's number 1 to 14, with or without a blank between, and for the
// member's radio ID then a blank and text 20510. The number and whether the
// column gives the radio ID.
std::optional<std::pair<int, bool>> MemberColumnOf(QByteArrayView caption) {
  const QByteArray member = listrules::CaptionText({11516});
  const QByteArray id = ' ' + listrules::CaptionText({20510});
  for (int m = 1; m <= 14; ++m)
    for (const bool blank : {false, true}) {
      const QByteArray name = member + (blank ? " " : "") + QByteArray::number(m);
      if (caption == name) return std::make_pair(m, false);
      if (caption == name + id) return std::make_pair(m, true);
    }
  return std::nullopt;
}

// A list file's bytes in the program's code page: without a UTF-8 byte order
// mark, and converted when the run read the file as UTF-8.
QByteArray InCodePage(const QByteArray& bytes, bool utf8) {
  QByteArray ansi = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
  return utf8 ? platform::Utf8ToAnsi(ansi) : ansi;
}

// The cells of a list file's header: its first line that is not empty (no
// cells for a file without one); nullopt for a line of 100 cells or more, and
// for a line that the kind's reader reads as a file without a header.
// `perMember`: the header is of a receive group list's layout of one column
// per member.
std::optional<std::vector<QByteArray>> HeaderCells(int kind, const QByteArray& bytes, bool utf8,
                                                   bool& perMember) {
  for (const QByteArray& line : ListFileLines(InCodePage(bytes, utf8))) {
    if (line.isEmpty()) continue;
    if (ReadWithoutHeader(kind, {line})) return std::nullopt;
    std::vector<QByteArray> cells = ListFileCells(line);
    if (cells.size() >= 100) return std::nullopt;
    perMember = PerMemberHeader(line);
    return cells;
  }
  return std::vector<QByteArray>{};
}

std::optional<std::map<int32_t, FileRow>> FileRows(int kind, const QByteArray& bytes,
                                                   const KindExport& exported, bool utf8) {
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
  if (ReadWithoutHeader(kind, lines)) return std::nullopt;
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
          const bool gives = column.memberId
                                 ? id && *id >= -2147483648.0 && *id <= 2147483647.0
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

// The kind's file imported over new data as the only file of a run, the
// duplicates kept, as ImportedAs below, run each time.
std::optional<KindExport> ImportedAsNow(int kind, const QByteArray& file,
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
  return KindExport(kind);
}

// The kind's file imported over new data as the only file of a run, the
// duplicates kept: what the export then writes of the kind; nullopt when the
// run failed the file or renamed. The run depends on nothing but the kind,
// the file's bytes, the new data and globals it starts from (the edition's),
// the name mode and the optional columns: a file met before in the same
// terms gives what it gave then, and leaves the working and file-image sets
// as they were. The inputs of a replay export many of the same files.
std::optional<KindExport> ImportedAs(int kind, const QByteArray& file,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals) {
  using Key = std::tuple<int, QByteArray, const model::DataSet*, const model::ModelGlobals*,
                         int16_t, std::array<uint8_t, 100>>;
  static std::map<Key, std::optional<KindExport>> known;
  Key key{kind,
          file,
          &newData,
          &globals,
          model::ListOpts().SameName,
          model::ListOpts().ExtendedColumnFlags};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // A bound on what a long fuzzing run keeps.
  if (known.size() >= 4096) known.clear();
  std::optional<KindExport> exported = ImportedAsNow(kind, file, newData, globals);
  known.emplace(std::move(key), exported);
  return exported;
}

// Whether a cell is a reference's radio-ID companion (a channel's contact, a
// one-key operation's target) holding -1: a staged reference holds -1 for
// "no radio ID given" and the export writes -1 for a record not in use, so
// the cell reads as an empty one does.
bool RadioIdOfNoRecord(int kind, const QString& caption, QByteArrayView cell) {
  const std::optional<double> number = listrules::NumberOf(cell);
  if (!number || *number != -1) return false;
  for (const listrules::ColumnRule* rule : listrules::RulesOf(kind)) {
    if (rule->form != listrules::Form::Reference) continue;
    for (const listrules::Caption& companion : rule->companions)
      if (companion.joined == 20510 &&
          platform::FromAnsi(listrules::CaptionText(companion)) == caption)
        return true;
  }
  return false;
}

// The CSV kinds these checks know, by their numbers in both editions' tables.
enum CsvKind : int {
  kCsvChannels = 0,
  kCsvZones = 2,
  kCsvScanLists = 3,
  kCsvContacts = 5,
  kCsvFmChannels = 7,
  kCsvGroupLists = 8,
  kCsvFiveToneCodes = 9,
  kCsvQuickCalls = 12
};

std::vector<QByteArrayView> Parts(QByteArrayView cell);

// How a given cell's stored form compares with what the export writes of it.
enum class StoredForm { Same, Changed, Unknown };

// A given cell against the export's cell, by their texts alone: the same
// value spelled otherwise (blanks around it, another number format, letters
// in the other case, "*" and "#" for the code digits E and F, a cell of parts
// whose parts are the same), a value changed (another number beyond the
// written places, a text cut, a 5-tone code of which the held code lost the
// characters after its last hexadecimal digit), or neither.
StoredForm FormByText(int kind, QByteArrayView given, const QByteArray& written,
                      listrules::Form value) {
  // A cell a 0 byte ends early: the reader keeps what stands before it, a
  // blank at its end included, and drops the rest, which its line may name
  // ("Zone ␀…1" stored as "Zone"); the texts tell neither.
  if (given.contains('\0')) return StoredForm::Unknown;
  const QByteArrayView g = Bare(given);
  if (g == written) return StoredForm::Same;
  // A 5-tone code is held up to its first character that is no hexadecimal
  // digit, where its count stops, its letters as capitals: a letter's case is
  // no change, and neither are the blanks and tabs around the code; every
  // character the holding drops is one.
  if (kind == kCsvFiveToneCodes && value == listrules::Form::Code) {
    QByteArrayView bare = g;
    while (!bare.isEmpty() && (bare.front() == '\t' || bare.front() == ' ')) bare = bare.sliced(1);
    while (!bare.isEmpty() && (bare.back() == '\t' || bare.back() == ' ')) bare.chop(1);
    const QByteArray code = bare.toByteArray().toUpper();
    if (code == written) return StoredForm::Same;
    qsizetype end = 0;
    while (end < code.size() && std::isxdigit(static_cast<unsigned char>(code[end]))) ++end;
    if (code.first(end) == written) return StoredForm::Changed;
  }
  // Numbers are values: another number, however close, is another value.
  const std::optional<double> a = NumberOf(g);
  const std::optional<double> b = NumberOf(written);
  if (a && b) return *a == *b ? StoredForm::Same : StoredForm::Changed;
  // A cell of parts (a zone's members' frequencies) part by part, empty
  // parts counting for nothing: parts that are the same numbers spelled
  // otherwise give the same cell. A column of one number or value holds no
  // parts: there "3.1|" is no number, which the import names.
  const bool onePart = value == listrules::Form::Number || value == listrules::Form::Value;
  if (!onePart && (g.contains('|') || written.contains('|'))) {
    const auto filled = [](QByteArrayView cell) {
      std::vector<QByteArrayView> parts = Parts(cell);
      parts.erase(
          std::remove_if(parts.begin(), parts.end(), [](QByteArrayView p) { return p.isEmpty(); }),
          parts.end());
      return parts;
    };
    const std::vector<QByteArrayView> was = filled(g);
    const std::vector<QByteArrayView> is = filled(written);
    const auto sameNumber = [](QByteArrayView x, QByteArrayView y) {
      const std::optional<double> m = NumberOf(x);
      const std::optional<double> n = NumberOf(y);
      return m && n && *m == *n;
    };
    if (was.size() == is.size() &&
        std::equal(was.begin(), was.end(), is.begin(),
                   [&](QByteArrayView x, QByteArrayView y) { return x == y || sameNumber(x, y); }))
      return StoredForm::Same;
  }
  // Letters in the other case, and "*" and "#" for E and F, spell the same
  // code or DCS tone; in another text they may name no value of the column.
  QByteArray spelled = g.toByteArray().toUpper();
  spelled.replace('*', 'E').replace('#', 'F');
  if (spelled == written.toUpper())
    return value == listrules::Form::Code || value == listrules::Form::Tone ? StoredForm::Same
                                                                            : StoredForm::Unknown;
  // A text cut; not a member cell's empty parts after the written ones, which
  // count for nothing.
  const auto emptyParts = [](QByteArrayView rest) {
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c == '|' || c == ' '; });
  };
  if (!written.isEmpty() && g.size() > written.size() && g.startsWith(written) &&
      !emptyParts(g.sliced(written.size())))
    return StoredForm::Changed;
  return StoredForm::Unknown;
}

// How the column's cells are values (a code, a tone), by this check's rule of
// the export's column of that caption.
listrules::Form FormOf(int kind, const KindExport& exported, int16_t id) {
  const auto at = exported.indexOf.find(id);
  if (at == exported.indexOf.end() || at->second + 1 >= exported.captions.size())
    return listrules::Form::Other;
  const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[at->second + 1]);
  return rule ? rule->form : listrules::Form::Other;
}

// One cell of the file whose text is not what the export writes.
struct DifferingCell {
  int32_t row;
  int16_t columnId;
  QString caption;
  QString given;
  QString written;
  StoredForm form;
  bool named = false;
};

std::string CellName(int32_t row, const QString& caption, const QString& given) {
  return "row " + std::to_string(row) + ", " + caption.toStdString() + ": \"" +
         given.toStdString() + "\"";
}

// A completed run of one CSV file of the kind, no file failed, no name
// renamed, its change lines not cut. The closing message follows the rule:
// - every line about a cell of the file names a cell of the file whose stored
//   form differs from what the export of the imported data writes (or a row
//   the export no longer writes, as left out), and every such cell is named.
//   The texts of a cell and of the export's tell a spelling of the same value
//   from a value changed; a cell whose line contradicts them is put into the
//   exported file in place of the export's cell and imported over the same
//   new data, and only when the export comes back the same (the import stores
//   both alike) is the line wrong or missing; a cell whose texts tell
//   neither is tried so too, and needs a line when the import stores it
//   otherwise than the export's. Every such cell is tried;
// - every line about a list the run kept names a row and a column of that
//   list's export whose cell differs before and after the run, with both
//   texts; every row whose export changed has such a line or a line about
//   the list (a member lost), every row no longer written a line saying the
//   list was freed, and the line that no zone is left stands exactly when the
//   run took the last zone.

// The exports of every kind of new data, before a run (nullopt for a kind
// that writes no rows).
using KindExports = std::vector<std::optional<KindExport>>;

KindExports ExportsOfEveryKind() {
  KindExports exports;
  for (int k = 0; k < lists::CsvKinds().Count(); ++k) {
    const lists::CsvKindRow* row = lists::CsvKinds().Row(k);
    if (row->ops.CsvRowLine && row->ops.CsvHeaderLine && row->ops.GetHeaderColumnId)
      exports.emplace_back(KindExport(k));
    else
      exports.emplace_back(std::nullopt);
  }
  return exports;
}

// The name a list's lines give a row of it: its key column's cell, or its first.
QString ListRowName(int kind, const KindExport& exported, const std::vector<QByteArray>& cells) {
  size_t index = 0;
  for (size_t j = 1; j < exported.captions.size(); ++j)
    if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[j]);
        rule && rule->namesRow)
      index = j - 1;
  return index < cells.size() ? lists::CellText(cells[index]).trimmed() : QString();
}

// A line about a list the run kept, which names the list rather than a file.
bool IsKeptLine(const lists::ImportChange& change) {
  return change.kind == lists::ImportChange::KeptChanged ||
         change.kind == lists::ImportChange::KeptUnused ||
         change.kind == lists::ImportChange::KeptWordGone;
}

template <size_t N>
QByteArrayView CarriedName(const char (&field)[N]);

// The lines a kept member list's members whose records were not in use
// call for: each such member is left out, and named by its record's row
// (its export wrote an empty part for it); members of rows one after another
// read as one line ("rows 7 to 9"). By list kind and list name: the lines,
// or nullopt for a list whose members' parts this check cannot tell (a
// member in use that the export writes as an empty part, a member beyond its
// list), and for one whose row is no longer written (its freeing is its line).
std::map<std::pair<int, QString>, std::optional<QStringList>> NotInUseLinesOf(
    const model::DataSet& was, const KindExports& before, int imported,
    const std::function<const KindExport&(int)>& afterOf) {
  std::map<std::pair<int, QString>, std::optional<QStringList>> lines;
  const auto add = [&](int k, int32_t row, int part, std::span<const int64_t> records,
                       const std::function<std::optional<bool>(int64_t)>& notInUse) {
    if (k == imported || !before[static_cast<size_t>(k)]) return;
    const KindExport& exported = *before[static_cast<size_t>(k)];
    const auto cells = exported.rows.find(row);
    if (cells == exported.rows.end()) return;
    const QString name = ListRowName(k, exported, cells->second);
    // A list's name may stand twice: the lines of both go together.
    const bool first = !lines.count({k, name});
    auto& expected = lines[{k, name}];
    if (first) expected = QStringList();
    if (!expected || !afterOf(k).rows.count(row)) return;
    std::vector<int32_t> rows;
    for (const int64_t r : records) {
      const std::optional<bool> unused = notInUse(r);
      if (!unused) {
        expected.reset();
        return;
      }
      if (*unused) rows.push_back(static_cast<int32_t>(r + 1));
    }
    for (size_t i = 0; i < rows.size();) {
      size_t end = i + 1;
      while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
      const QString place =
          end - i > 1 ? Filled(98991, {QString::number(rows[i]), QString::number(rows[end - 1])})
                      : Filled(98930, {QString::number(rows[i])});
      expected->append(
          Filled(end - i > 1 ? 98992 : 98972, {KindName(k), name, place, model::LangText(part)}));
      i = end;
    }
  };
  // A channel or contact member: not in use (true), in use with a name its
  // list's cell carries (false); nullopt for one beyond its list or one the
  // cell carries as an empty part.
  const auto channel = [&was](int64_t c) -> std::optional<bool> {
    if (c < 0 || c >= static_cast<int64_t>(was.Channels.size())) return std::nullopt;
    const model::CHData& ch = was.Channels[static_cast<size_t>(c)];
    if (ch.Valid <= 0) return true;
    if (CarriedName(ch.Name).isEmpty()) return std::nullopt;
    return false;
  };
  const auto contact = [&was](int64_t c) -> std::optional<bool> {
    if (c < 0 || c >= static_cast<int64_t>(was.Contacts.size())) return std::nullopt;
    const model::ContactData& contact = was.Contacts[static_cast<size_t>(c)];
    if (contact.Valid <= 0) return true;
    if (CarriedName(contact.Name).isEmpty()) return std::nullopt;
    return false;
  };
  constexpr int kChannelsPart = 98210, kContactsPart = 98215;
  // Each list in use of a table: its members within its count.
  const auto each = [&add](int k, const auto& table, auto count, auto members, int capacity,
                           int part, const auto& notInUse) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].Valid <= 0) continue;
      std::vector<int64_t> records;
      for (int m = 0; m < std::clamp<int>(table[i].*count, 0, capacity); ++m)
        records.push_back((table[i].*members)[static_cast<size_t>(m)]);
      add(k, static_cast<int32_t>(i + 1), part, records, notInUse);
    }
  };
  each(kCsvZones, was.Zones, &model::ZoneData::CHs, &model::ZoneData::CH_Index,
       model::kZoneMemberCount, kChannelsPart, channel);
  each(kCsvScanLists, was.ScanLists, &model::ScanData::CHs, &model::ScanData::CH_Index,
       model::kScanMemberCount, kChannelsPart, channel);
  each(kCsvGroupLists, was.GroupLists, &model::GCallData::G_Count, &model::GCallData::ContactID,
       model::kGroupMemberCount, kContactsPart, contact);
  return lines;
}

std::string KeptListLinesFollowTheRule(int imported,
                                       const std::vector<lists::ImportChange>& changes,
                                       const QStringList& listLines, const KindExports& before,
                                       const model::DataSet& was) {
  const lists::CsvListKindTable& kinds = lists::CsvKinds();
  std::map<int, KindExport> after;
  const auto kindNamed = [&](const QString& name) {
    for (int k = 0; k < kinds.Count(); ++k)
      if (k != imported && before[static_cast<size_t>(k)] && KindName(k) == name) return k;
    return -1;
  };
  // The contacts' and the DMR ID list's exports read their own records
  // alone: where those are as before, the export is too, and its rows (up to
  // 160000) need not be written again.
  const model::DataSet& now = model::Working();
  const auto asBefore = [&](int k) {
    if (k == kCsvContacts)
      return std::memcmp(&was.Contacts, &now.Contacts, sizeof now.Contacts) == 0;
    if (k == kDmrIdListKind)
      return std::memcmp(&was.RX_Contacts, &now.RX_Contacts, sizeof now.RX_Contacts) == 0;
    return false;
  };
  const auto afterOf = [&](int k) -> const KindExport& {
    if (before[static_cast<size_t>(k)] && asBefore(k)) return *before[static_cast<size_t>(k)];
    auto at = after.find(k);
    if (at == after.end()) at = after.emplace(k, KindExport(k)).first;
    return at->second;
  };
  std::set<std::tuple<int, int32_t, QString>> cellsNamed;
  // A line about a kept cell gives its text before and now; one that the
  // record named by the column's word is gone names a cell that reads the
  // same (KeptReferencesFollowTheirRecords judges the records of each).
  for (const lists::ImportChange& change : changes) {
    if (!IsKeptLine(change)) continue;
    const bool readsTheSame = change.kind == lists::ImportChange::KeptWordGone;
    const std::string line = lists::ChangeLine(change).toStdString();
    const int k = kindNamed(change.place.file);
    if (k < 0) return "a line about a kept list names no list the run kept: " + line;
    const KindExport& was = *before[static_cast<size_t>(k)];
    const KindExport& is = afterOf(k);
    const auto rowWas = was.rows.find(change.place.row);
    const auto rowIs = is.rows.find(change.place.row);
    if (rowWas == was.rows.end() || rowIs == is.rows.end())
      return "a line about a kept list names a row not written before and after: " + line;
    bool found = false;
    for (size_t j = 1; j < is.captions.size() && !found; ++j) {
      if (lists::CellText(is.captions[j]) != change.place.column) continue;
      const size_t at = j - 1;
      const QString a =
          at < rowWas->second.size() ? lists::CellText(rowWas->second[at]) : QString();
      const QString b = at < rowIs->second.size() ? lists::CellText(rowIs->second[at]) : QString();
      found = a == change.given && b == change.stored && (a == b) == readsTheSame;
    }
    if (!found) return "a line about a kept list names no cell the run changed: " + line;
    cellsNamed.insert({k, change.place.row, change.place.column});
  }
  // The lines about whole lists, by their parts: the list's kind name, the
  // list's name and a member's, each at its place of the line's language
  // text (98918 a list freed; 98917 and 98923 a member lost).
  const auto freedLine = [&](int k, const QString& list) {
    return listLines.contains(Filled(98918, {KindName(k), list}));
  };
  const auto memberLine = [&](int k, const QString& list, const QString& member) {
    return listLines.contains(Filled(98917, {KindName(k), list, member})) ||
           listLines.contains(Filled(98923, {KindName(k), list, member}));
  };
  // A member not in use left out (98972 one, 98992 a run of rows), or one in
  // use without a name (98949).
  const auto notInUseLine = [&](int k, const QString& list) {
    return std::any_of(listLines.begin(), listLines.end(), [&](const QString& line) {
      for (const int text : {98972, 98992, 98949})
        if (const auto places = PlacesInLine(text, KindName(k), line);
            places && places->count(2) && places->at(2) == list)
          return true;
      return false;
    });
  };
  // Each kept list whose members named records not in use has a line for
  // each run of their rows, and no other such line.
  for (const auto& [list, expected] : NotInUseLinesOf(was, before, imported, afterOf)) {
    if (!expected) continue;
    QStringList said;
    for (const QString& line : listLines)
      for (const int text : {98972, 98992})
        if (const auto places = PlacesInLine(text, KindName(list.first), line);
            places && places->count(2) && places->at(2) == list.second) {
          said << line;
          break;
        }
    QStringList wanted = *expected;
    said.sort();
    wanted.sort();
    if (said != wanted)
      return "the lines about members not in use of " + KindName(list.first).toStdString() + " \"" +
             list.second.toStdString() + "\" are \"" + said.join(u'|').toStdString() +
             "\" where its members give \"" + wanted.join(u'|').toStdString() + "\"";
  }
  // Every line about a kept list names a list the run freed, or a list
  // still written that lost that member.
  for (const QString& line : listLines) {
    for (int k = 0; k < kinds.Count(); ++k) {
      if (k == imported || !before[static_cast<size_t>(k)]) continue;
      const KindExport& was = *before[static_cast<size_t>(k)];
      const KindExport& is = afterOf(k);
      if (const auto freed = PlacesInLine(98918, KindName(k), line)) {
        const QString list = freed->count(2) ? freed->at(2) : QString();
        const bool named = std::any_of(was.rows.begin(), was.rows.end(), [&](const auto& row) {
          return !is.rows.count(row.first) && ListRowName(k, was, row.second) == list;
        });
        if (!named) return "a line says the run freed a list it kept: " + line.toStdString();
      }
      for (const int text : {98917, 98923}) {
        const auto lost = PlacesInLine(text, KindName(k), line);
        if (!lost || !lost->count(2) || !lost->count(3)) continue;
        const bool named = std::any_of(was.rows.begin(), was.rows.end(), [&](const auto& row) {
          const auto now = is.rows.find(row.first);
          if (now == is.rows.end() || ListRowName(k, was, row.second) != lost->at(2)) return false;
          for (size_t j = 0; j < row.second.size() && j < now->second.size(); ++j) {
            const auto members = [](const QByteArray& cell) {
              QStringList names;
              for (const QByteArray& m : cell.split('|')) names << lists::CellText(m).trimmed();
              return names;
            };
            if (members(row.second[j]).contains(lost->at(3)) &&
                !members(now->second[j]).contains(lost->at(3)))
              return true;
          }
          return false;
        });
        if (!named) return "a line says a kept list lost a member it kept: " + line.toStdString();
      }
    }
  }
  for (int k = 0; k < kinds.Count(); ++k) {
    if (k == imported || !before[static_cast<size_t>(k)]) continue;
    const KindExport& was = *before[static_cast<size_t>(k)];
    const KindExport& is = afterOf(k);
    for (const auto& row : was.rows) {
      const int32_t r = row.first;
      const std::vector<QByteArray>& cells = row.second;
      const auto now = is.rows.find(r);
      const QString list = ListRowName(k, was, cells);
      const std::string where = KindName(k).toStdString() + " row " + std::to_string(r);
      if (now == is.rows.end()) {
        if (!freedLine(k, list)) return "no line says the run freed " + where;
        continue;
      }
      if (now->second == cells) continue;
      // Each cell that changed is named itself, or each member it lost by a
      // line about the list, or with the reference it tells (a contact's call
      // type with its name, a member's frequencies with the member).
      const size_t n = std::min(cells.size(), now->second.size());
      const auto captionOf = [&](size_t j) {
        return j + 1 < was.captions.size() ? lists::CellText(was.captions[j + 1]) : QString();
      };
      std::vector<uint8_t> accepted(n, 0);
      for (size_t j = 0; j < n; ++j) {
        if (cells[j] == now->second[j] || cellsNamed.count({k, r, captionOf(j)})) {
          accepted[j] = 1;
          continue;
        }
        QList<QByteArray> lost = cells[j].split('|');
        for (const QByteArray& member : now->second[j].split('|')) lost.removeOne(member);
        // A member whose record was not in use is an empty part: the list's
        // line names it by its record's row.
        const bool unnamedLost = lost.removeAll(QByteArray()) > 0;
        accepted[j] = (!lost.isEmpty() || unnamedLost) &&
                      std::all_of(lost.begin(), lost.end(),
                                  [&](const QByteArray& m) {
                                    return memberLine(k, list, lists::CellText(m).trimmed());
                                  }) &&
                      (!unnamedLost || notInUseLine(k, list));
      }
      // A cell that goes with a reference (by this check's rules) whose
      // change is named.
      for (size_t j = 0; j < n; ++j) {
        if (accepted[j]) continue;
        const QByteArray& caption = was.captions[j + 1];
        bool withItsReference = false;
        for (size_t c = 0; c < n && !withItsReference; ++c) {
          const listrules::ColumnRule* rule = listrules::RuleNamed(k, was.captions[c + 1]);
          if (!rule) continue;
          const auto isCompanion = [&](const QByteArray& cellCaption) {
            return std::any_of(
                rule->companions.begin(), rule->companions.end(), [&](const listrules::Caption& m) {
                  return (m.text || m.literal) && listrules::CaptionText(m) == cellCaption;
                });
          };
          // A reference whose cell changed and was named, or whose record
          // named by the cell's word is gone, which leaves the cell as it
          // read; or one whose name stayed while another of its companions
          // changed and was named: the reference's one line.
          bool referenceNamed = cellsNamed.count({k, r, captionOf(c)}) > 0;
          for (size_t d = 0; d < n && !referenceNamed; ++d)
            referenceNamed = d != j && cells[d] != now->second[d] &&
                             cellsNamed.count({k, r, captionOf(d)}) > 0 &&
                             isCompanion(was.captions[d + 1]);
          if (!((accepted[c] && cells[c] != now->second[c]) || referenceNamed)) continue;
          withItsReference = isCompanion(caption);
        }
        if (!withItsReference)
          return "no line names the change of " + where + ", " + captionOf(j).toStdString() +
                 " (\"" + cells[j].toStdString() + "\" -> \"" + now->second[j].toStdString() +
                 "\"); the lines about lists: " +
                 listLines.join(QStringLiteral("; ")).toStdString();
      }
    }
  }
  // A write needs a zone: the run says when it took the last one.
  constexpr int kZones = 2;
  const bool hadZone = before[kZones] && !before[kZones]->rows.empty();
  const bool tookLast = hadZone && afterOf(kZones).rows.empty();
  const bool said = listLines.contains(model::LangText(98919));
  if (said != tookLast)
    return said ? "the message says no zone is left" : "no line says no zone is left";
  return {};
}

// Whether the reader reads a cell: its column is within the column map.
bool Read(int kind, const FileCell& cell) { return cell.position < listrules::MapEntries(kind); }

// --- What an import must keep of a file's cells --------------------------------

// A cell's text without the blanks around it, cut before a 0 byte: what a
// list file means by the cell.
QByteArrayView Bare(QByteArrayView cell) {
  if (const qsizetype nul = cell.indexOf('\0'); nul >= 0) cell = cell.first(nul);
  while (!cell.isEmpty() && cell.front() == ' ') cell = cell.sliced(1);
  while (!cell.isEmpty() && cell.back() == ' ') cell.chop(1);
  return cell;
}

// A member list's parts: the cell as a list file means it (cut before its
// first 0 byte, so that nothing after a 0 byte is a member), split at each
// "|", blanks around each part dropped.
std::vector<QByteArrayView> Parts(QByteArrayView cell) {
  cell = Bare(cell);
  std::vector<QByteArrayView> parts;
  for (qsizetype start = 0;;) {
    const qsizetype bar = cell.indexOf('|', start);
    parts.push_back(Bare(cell.sliced(start, (bar < 0 ? cell.size() : bar) - start)));
    if (bar < 0) return parts;
    start = bar + 1;
  }
}

// A stored name as a list file writes it: up to its first 0 byte, blanks at
// the end dropped. Empty for a name a member list cannot carry: blank, with
// a blank in front (a file's member loses it) or with the separator in it.
template <size_t N>
QByteArrayView CarriedName(const char (&field)[N]) {
  const QByteArrayView name = Bare(QByteArrayView(field, N));
  return name.size() > 0 && field[0] != ' ' && !name.contains('|') ? name : QByteArrayView();
}

// The column index of the export's column with this caption, and its id.
std::optional<std::pair<size_t, int16_t>> ExportColumn(const KindExport& exported,
                                                       QStringView caption) {
  for (const auto& [id, index] : exported.indexOf)
    if (index + 1 < exported.captions.size() &&
        lists::CellText(exported.captions[index + 1]) == caption)
      return std::make_pair(index, id);
  return std::nullopt;
}

// The member lists: a zone's and a scan list's channels and a receive group
// list's contacts, each a column of names joined by "|", at most `capacity`
// of them taken in the order given. A member exists when, at the end of the run, a record
// that such a list can hold carries the name as the file gives it: a memory
// channel in use (for a scan list, one that a zone in use holds), a group-call
// contact in use. Names are looked up as a file writes them; where a channel
// name is stored with blanks in front, or a given name is longer than a
// stored one, the import may find a member the check does not expect, so the
// order of that row is not compared.
struct MemberColumn {
  int kind;
  const char* caption;  // of the column of joined names in the export
  int capacity;
};
constexpr MemberColumn kMemberColumns[] = {
    {kCsvZones, "Channel Members", model::kZoneMemberCount},
    {kCsvScanLists, "Channel Members", model::kScanMemberCount},
    {kCsvGroupLists, "Members", model::kGroupMemberCount},
};

// The names of records in use that a member list of the kind can hold, as the
// export writes them; false for a name a lookup may take otherwise.
std::map<QByteArray, bool> MemberNames(int kind) {
  const model::DataSet& w = model::Working();
  std::map<QByteArray, bool> names;
  if (kind == kCsvGroupLists) {
    for (const model::ContactData& c : w.Contacts)
      if (c.Valid > 0 && c.Call_Type == 1)
        if (const QByteArrayView name = CarriedName(c.Name); !name.isEmpty())
          names.try_emplace(name.toByteArray(), true);
    return names;
  }
  std::vector<uint8_t> inZone(model::kChannelCount, 0);
  for (const model::ZoneData& z : w.Zones)
    if (z.Valid > 0)
      for (int m = 0; m < std::clamp<int>(z.CHs, 0, model::kZoneMemberCount); ++m)
        if (const int16_t c = z.CH_Index[static_cast<size_t>(m)];
            c >= 0 && c < model::kChannelCount)
          inZone[static_cast<size_t>(c)] = 1;
  // The first channel in use of each name, blanks around it dropped, is the
  // one a member of that name finds.
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    const QByteArray bare = Bare(QByteArrayView(ch.Name, sizeof ch.Name)).toByteArray();
    if (bare.isEmpty() || names.count(bare)) continue;
    const bool held = i < static_cast<size_t>(model::kMemoryChannelCount) &&
                      (kind != kCsvScanLists || inZone[i]) &&
                      CarriedName(ch.Name) == QByteArrayView(bare);
    names.emplace(bare, held);
  }
  return names;
}

std::string MembersKept(int kind, const std::map<int32_t, FileRow>& rows,
                        const KindExport& exported) {
  // In the name-and-frequency mode channels are told by more than their
  // names; contacts by their names and radio IDs.
  const bool sameName = model::SameNameMode();
  if (sameName && kind != kCsvGroupLists) return {};
  const MemberColumn* column = nullptr;
  for (const MemberColumn& c : kMemberColumns)
    if (c.kind == kind) column = &c;
  if (!column) return {};
  const std::optional<std::pair<size_t, int16_t>> at =
      ExportColumn(exported, QString::fromLatin1(column->caption));
  if (!at) return {};
  const std::map<QByteArray, bool> names = MemberNames(kind);
  // The group contacts in use by name and radio ID.
  std::set<std::pair<QByteArray, int64_t>> namedIds;
  for (const model::ContactData& c : model::Working().Contacts)
    if (c.Valid > 0 && c.Call_Type == 1)
      namedIds.emplace(CarriedName(c.Name).toByteArray(), c.Code);
  const std::optional<std::pair<size_t, int16_t>> idColumn =
      ExportColumn(exported, platform::FromAnsi(listrules::CaptionText({11503, 20510})));
  int16_t key = -1;
  for (size_t j = 1; j < exported.captions.size(); ++j)
    if (const listrules::ColumnRule* rule = listrules::RuleNamed(kind, exported.captions[j]);
        rule && rule->namesRow)
      key = static_cast<int16_t>(j);
  const qsizetype widest =
      kind == kCsvGroupLists ? sizeof model::ContactData::Name : sizeof model::CHData::Name;
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;
    // The members given, in order, each with the radio ID given for it: the
    // parts of the joined cells that are not empty, paired by their places;
    // or in the layout of one column per member, the members by number.
    std::vector<std::pair<QByteArrayView, QByteArrayView>> parts;
    const QString cellCaption = QString::fromLatin1(column->caption);
    QByteArray given;
    if (!fileRow.memberColumns.empty()) {
      for (const auto& [m, cells] : fileRow.memberColumns) {
        if (Bare(cells.first).isEmpty()) continue;
        parts.emplace_back(Bare(cells.first), Bare(cells.second));
        given += (given.isEmpty() ? "" : "|") + cells.first;
      }
    } else if (const auto joined = fileRow.cells.find(at->second);
               joined != fileRow.cells.end() && joined->second.caption == cellCaption &&
               Read(kind, joined->second)) {
      given = joined->second.cell;
      for (const QByteArrayView part : Parts(given))
        if (!part.isEmpty()) parts.emplace_back(part, QByteArrayView());
      if (const auto ids = idColumn ? fileRow.cells.find(idColumn->second) : fileRow.cells.end();
          sameName && ids != fileRow.cells.end() && Read(kind, ids->second)) {
        size_t j = 0;
        for (const QByteArrayView id : Parts(ids->second.cell))
          if (!id.isEmpty() && j < parts.size()) parts[j++].second = id;
      }
    }
    if (parts.size() > static_cast<size_t>(column->capacity)) parts.resize(column->capacity);
    bool ordered = true;
    std::vector<QByteArray> expected;
    std::set<std::pair<QByteArray, int64_t>> taken;
    for (const auto& [part, idText] : parts) {
      const auto name = names.find(part.toByteArray());
      if (part.size() > widest || (name != names.end() && !name->second)) ordered = false;
      if (name == names.end() || !name->second) continue;
      // By its radio ID too when the ID given is a whole number of 32 bits.
      // A number halfway between two takes the even one.
      const std::optional<double> number = sameName ? NumberOf(idText) : std::nullopt;
      const double id = number ? std::nearbyint(*number) : 0;
      if (number && id >= INT32_MIN && id <= INT32_MAX) {
        if (!namedIds.count({name->first, static_cast<int64_t>(id)})) continue;
        if (!taken.insert({name->first, static_cast<int64_t>(id)}).second) continue;
        expected.push_back(name->first);
        continue;
      }
      // A member found by its name alone may be a contact of its name that
      // another member named by its ID too.
      if (sameName) ordered = false;
      if (std::find(expected.begin(), expected.end(), name->first) == expected.end())
        expected.push_back(name->first);
    }
    if (expected.empty()) continue;
    const std::string where = KindName(kind).toStdString() + " row " + std::to_string(r) + ", " +
                              cellCaption.toStdString() + ": given \"" + given.toStdString() + "\"";
    const auto exportedRow = exported.rows.find(r);
    if (exportedRow == exported.rows.end()) {
      // A row whose name is blank is left out, whatever its members.
      const auto name = fileRow.cells.find(key);
      if (name == fileRow.cells.end() || Bare(name->second.cell).isEmpty()) continue;
      return "the import dropped a list whose members exist: " + where;
    }
    const QByteArray written =
        at->first < exportedRow->second.size() ? exportedRow->second[at->first] : QByteArray();
    std::vector<QByteArray> kept;
    for (const QByteArrayView part : Parts(written)) kept.push_back(part.toByteArray());
    size_t from = 0;
    for (const QByteArray& member : expected) {
      const auto found = std::find(kept.begin() + static_cast<std::ptrdiff_t>(ordered ? from : 0),
                                   kept.end(), member);
      if (found == kept.end())
        return "the export " + std::string(ordered ? "drops or reorders" : "drops") +
               " the member \"" + member.toStdString() + "\" of " + where + ", exported \"" +
               written.toStdString() + "\"";
      from = static_cast<size_t>(found - kept.begin()) + 1;
    }
  }
  return {};
}

// A cell of an option column is stored as its rule reads it: a text of an
// option as that option, any other text (the empty cell included) as the
// option other texts read as; the export then writes that option's text, and
// no change line names a cell that gives the text the export writes.
std::string OptionCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                   const KindExport& exported,
                                   const std::vector<lists::ImportChange>& changes) {
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      const std::optional<QByteArray> written = exported.Cell(r, id);
      if (!written) continue;
      const listrules::ColumnRule* rule =
          listrules::RuleNamed(kind, exported.captions[exported.indexOf.at(id) + 1]);
      if (!rule || rule->form != listrules::Form::Option || !cell.inLine || !Read(kind, cell))
        continue;
      const std::vector<QByteArray> texts = listrules::OptionWrites(*rule, cell.cell);
      const std::string where = KindName(kind).toStdString() + " row " + std::to_string(r) + ", " +
                                cell.caption.toStdString() + ": given \"" +
                                cell.cell.toStdString() + "\"";
      if (std::find(texts.begin(), texts.end(), *written) == texts.end())
        return "an option cell is stored otherwise than its rule reads it: " + where +
               ", exported \"" + written->toStdString() + "\", expected \"" +
               QByteArray(texts.empty() ? QByteArray() : texts.front()).toStdString() + "\"";
      if (Bare(cell.cell) != QByteArrayView(*written)) continue;
      for (const lists::ImportChange& change : changes)
        if (!IsKeptLine(change) && change.place.row == r && change.place.column == cell.caption)
          return "a change line names an option text stored as given: " + where + ": " +
                 lists::ChangeLine(change).toStdString();
    }
  }
  return {};
}

// The cells of a one-line row with the rule of their column: the shown cells
// by the caption the export gives their column (null where it names none),
// then the cells of the columns the export does not write now.
std::vector<std::pair<const listrules::ColumnRule*, const FileCell*>> CellsWithTheirRules(
    int kind, const FileRow& fileRow, const KindExport& exported) {
  std::vector<std::pair<const listrules::ColumnRule*, const FileCell*>> cells;
  for (const auto& [id, cell] : fileRow.cells) {
    const auto at = exported.indexOf.find(id);
    if (at == exported.indexOf.end() || at->second + 1 >= exported.captions.size()) continue;
    cells.emplace_back(listrules::RuleNamed(kind, exported.captions[at->second + 1]), &cell);
  }
  for (const auto& [rule, cell] : fileRow.hidden) cells.emplace_back(rule, &cell);
  return cells;
}

// A text cell, shown or in a column the export does not write now, is stored
// in its record's field as the cell without blanks around it, cut at a 0
// byte and to the field's width (whole characters), each double-byte
// character a "?" where the radio holds the text in single bytes: the field
// as a file would write it is that text. A 5-tone code is stored as its
// rule's stored form.
std::string TextCellsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                 const KindExport& exported) {
  const model::DataSet& w = model::Working();
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;
    for (const auto& [rule, cell] : CellsWithTheirRules(kind, fileRow, exported)) {
      const bool code = rule && rule->form == listrules::Form::Code;
      if (!rule || (rule->form != listrules::Form::Text && !code) || !rule->field ||
          !cell->inLine || !Read(kind, *cell))
        continue;
      const QByteArrayView field = rule->field(w, r);
      if (field.isEmpty()) continue;
      QByteArrayView stored = field;
      if (const qsizetype nul = stored.indexOf('\0'); nul >= 0) stored = stored.first(nul);
      while (stored.endsWith(' ')) stored.chop(1);
      QByteArray expected = code ? listrules::StoredFiveToneCode(cell->cell, rule->width)
                                 : listrules::StoredText(cell->cell, rule->width);
      // A name the radio holds in single bytes takes "?" for each double-byte
      // character, as the import makes every value fit the radio.
      if (rule->singleByte) {
        const std::optional<QByteArray> single = listrules::SingleByteForm(expected);
        if (!single) continue;
        expected = *single;
      }
      if (stored == QByteArrayView(expected)) continue;
      return std::string(code ? "a code" : "a text cell") +
             " is stored otherwise than its rule gives: " + KindName(kind).toStdString() + " row " +
             std::to_string(r) + ", " + cell->caption.toStdString() + ": given \"" +
             cell->cell.toStdString() + "\", stored \"" + stored.toByteArray().toStdString() +
             "\", expected \"" + expected.toStdString() + "\"";
    }
  }
  return {};
}

// A reference's cell and its companions' cells as the row gives them (each
// cut at a 0 byte; nullopt for a companion not given or not read); nullopt
// when a companion's caption stands twice.
std::optional<std::vector<std::optional<QByteArray>>> CompanionCells(
    int kind, const FileRow& row, const listrules::ColumnRule& rule, const FileCell& cell) {
  const auto cut = [](const QByteArray& c) {
    const qsizetype nul = c.indexOf('\0');
    return nul >= 0 ? c.first(nul) : c;
  };
  std::vector<std::optional<QByteArray>> cells{cut(cell.cell)};
  for (const listrules::Caption& companion : rule.companions) {
    std::optional<QByteArray> given;
    if (companion.text || companion.literal) {
      const QString caption = platform::FromAnsi(listrules::CaptionText(companion));
      int seen = 0;
      const auto take = [&](const FileCell& c) {
        if (c.caption != caption) return;
        ++seen;
        if (c.inLine && Read(kind, c)) given = cut(c.cell);
      };
      for (const auto& [id, c] : row.cells) take(c);
      for (const FileCell& c : row.unplaced) take(c);
      for (const auto& [r, c] : row.hidden) take(c);
      if (seen > 1) return std::nullopt;
    }
    cells.push_back(given);
  }
  return cells;
}

// A cell of a column whose rule gives the value its record stores (a
// scan-list time, a busy lock, an own-ID reference, a tone period), shown or
// in a column the export does not write now: the record of its row holds
// that value.
std::string ValuesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                              const KindExport& exported) {
  const model::DataSet& w = model::Working();
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1) continue;
    for (const auto& [rule, cell] : CellsWithTheirRules(kind, fileRow, exported)) {
      if (!rule || !(rule->value || rule->resolved) || !rule->stored || !cell->inLine ||
          !Read(kind, *cell))
        continue;
      const std::optional<double> stored = rule->stored(w, r);
      if (!stored) continue;
      std::optional<double> expected;
      if (rule->value) {
        expected = rule->value(Bare(cell->cell), w, r);
      } else {
        const std::optional<std::vector<std::optional<QByteArray>>> cells =
            CompanionCells(kind, fileRow, *rule, *cell);
        if (cells) expected = rule->resolved(*cells, w, r);
      }
      if (!expected || std::abs(*stored - *expected) <= 1e-9 * std::max(1.0, std::abs(*expected)))
        continue;
      return "a cell is stored otherwise than its rule gives: " + KindName(kind).toStdString() +
             " row " + std::to_string(r) + ", " + cell->caption.toStdString() + ": given \"" +
             cell->cell.toStdString() + "\", stored " + QByteArray::number(*stored).toStdString() +
             ", expected " + QByteArray::number(*expected).toStdString();
    }
  }
  return {};
}

// A Brenlow channel's eight scan-list positions: the names of its scan-list
// cells in file order, each that names a scan list in use (the first of that
// name) taking the next position, the rest none (255).
std::string ChannelScanListsByTheirRule(const std::map<int32_t, FileRow>& rows) {
  const model::DataSet& w = model::Working();
  std::vector<QByteArray> captions;
  for (int k = 0; k < 8; ++k) captions.push_back(listrules::CaptionText({20123 + k}));
  std::map<QByteArray, uint8_t> lists;
  for (size_t i = 0; i < w.ScanLists.size(); ++i) {
    const model::ScanData& s = w.ScanLists[i];
    if (s.Valid <= 0) continue;
    QByteArrayView name(s.Name, sizeof s.Name);
    if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
    while (name.endsWith(' ')) name.chop(1);
    lists.try_emplace(name.toByteArray(), static_cast<uint8_t>(i));
  }
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1 || r < 1 || r > static_cast<int32_t>(w.Channels.size())) continue;
    const model::CHData& ch = w.Channels[static_cast<size_t>(r - 1)];
    if (ch.Valid <= 0) continue;
    std::array<uint8_t, 8> expected;
    expected.fill(255);
    size_t next = 0;
    bool given = false;
    for (const auto& [id, cell] : InFileOrder(fileRow)) {
      const QByteArray caption = platform::ToAnsi(cell->caption);
      if (std::find(captions.begin(), captions.end(), caption) == captions.end() || !cell->inLine ||
          !Read(kCsvChannels, *cell))
        continue;
      given = true;
      const auto list = lists.find(Bare(cell->cell).toByteArray());
      if (list != lists.end() && next < expected.size()) expected[next++] = list->second;
    }
    if (given && ch.ChannelScanListSet != expected) {
      std::string was, is;
      for (size_t k = 0; k < 8; ++k) {
        was += " " + std::to_string(ch.ChannelScanListSet[k]);
        is += " " + std::to_string(expected[k]);
      }
      return "a channel's scan lists are stored otherwise than its cells give: row " +
             std::to_string(r) + ", stored" + was + ", expected" + is;
    }
  }
  return {};
}

// The name of channel `c` of `d` up to its first NUL, without trailing
// blanks; none for a channel not in use or beyond the channels.
std::optional<QByteArray> ChannelNameIn(const model::DataSet& d, int64_t c) {
  if (c < 0 || c >= static_cast<int64_t>(d.Channels.size())) return std::nullopt;
  const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
  if (ch.Valid <= 0) return std::nullopt;
  QByteArrayView name(ch.Name, sizeof ch.Name);
  if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
  while (name.endsWith(' ')) name.chop(1);
  return name.toByteArray();
}

// Each zone in use holds its channel A and B among its members. Without the
// name-and-frequency mode, A is the first member whose channel bears the name
// the zone's file gives for A (of a zone the run kept, the name of its channel
// A before the run), else the first member; B likewise, else the first member
// other than A, else A. A zone whose names have blanks in front is left to the
// rest of the check.
std::string ZoneChannelsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                    const model::DataSet& before) {
  const model::DataSet& w = model::Working();
  const auto& nameOf = ChannelNameIn;
  const QString captionA = platform::FromAnsi(listrules::CaptionText({20221}));
  const QString captionB = platform::FromAnsi(listrules::CaptionText({20222}));
  for (size_t z = 0; z < w.Zones.size(); ++z) {
    const model::ZoneData& zone = w.Zones[z];
    if (zone.Valid <= 0) continue;
    const auto count = static_cast<size_t>(std::clamp<int>(zone.CHs, 0, model::kZoneMemberCount));
    if (count == 0) continue;
    const auto members = std::span(zone.CH_Index).first(count);
    const std::string where = "zone " + std::to_string(z + 1);
    const auto member = [&](int16_t c) {
      return std::find(members.begin(), members.end(), c) != members.end();
    };
    if (!member(zone.CurWorkCH) || !member(zone.CurWorkCH_Sub))
      return where + ": channel A " + std::to_string(zone.CurWorkCH) + " or B " +
             std::to_string(zone.CurWorkCH_Sub) + " is no member of the zone";
    if (model::SameNameMode()) continue;
    std::optional<QByteArray> nameA, nameB;
    if (kind == kCsvZones) {
      const auto row = rows.find(static_cast<int32_t>(z + 1));
      if (row == rows.end() || row->second.lines > 1) continue;
      for (const auto& [id, cell] : row->second.cells) {
        const QByteArrayView t = Read(kind, cell) ? Bare(cell.cell) : QByteArrayView();
        if (cell.caption == captionA) nameA = t.toByteArray();
        if (cell.caption == captionB) nameB = t.toByteArray();
      }
    } else {
      const model::ZoneData& was = before.Zones[z];
      if (was.Valid <= 0) continue;
      nameA = nameOf(before, was.CurWorkCH);
      nameB = nameOf(before, was.CurWorkCH_Sub);
    }
    bool blankInFront = (nameA && nameA->startsWith(' ')) || (nameB && nameB->startsWith(' '));
    for (const int16_t m : members)
      if (const auto name = nameOf(w, m); name && name->startsWith(' ')) blankInFront = true;
    if (blankInFront) continue;
    const auto named = [&](const std::optional<QByteArray>& name) -> std::optional<int16_t> {
      if (!name || name->isEmpty()) return std::nullopt;
      for (const int16_t m : members)
        if (nameOf(w, m) == *name) return m;
      return std::nullopt;
    };
    const int16_t a = named(nameA).value_or(members.front());
    int16_t b = a;
    if (const auto found = named(nameB)) {
      b = *found;
    } else if (const auto other =
                   std::find_if(members.begin(), members.end(), [&](int16_t m) { return m != a; });
               other != members.end()) {
      b = *other;
    }
    if (zone.CurWorkCH != a || zone.CurWorkCH_Sub != b)
      return where + ": channel A and B are " + std::to_string(zone.CurWorkCH) + " and " +
             std::to_string(zone.CurWorkCH_Sub) + " where the names \"" +
             nameA.value_or("").toStdString() + "\" and \"" + nameB.value_or("").toStdString() +
             "\" give " + std::to_string(a) + " and " + std::to_string(b);
  }
  return {};
}

// Each scan list in use holds priority channels its window lists (none, the
// fixed choice, a member) or a channel the row names beside its members: a
// priority channel that is no member bears the name the row gives for it (of
// the scan-list file, or of a list the run kept, its channel's name before
// the run), so it was taken by that name and by no fallback; and without the
// name-and-frequency mode that name is none of the names the row gives its
// members (a member the list left out, in no zone, takes none with it); a
// name beyond the 50 members a list holds is no member's. A row given twice, or whose names have
// blanks in front or are longer than a name field, is left to the rest of the check.
std::string ScanPrioritiesByTheirRule(int kind, const std::map<int32_t, FileRow>& rows,
                                      const model::DataSet& before) {
  const model::DataSet& w = model::Working();
  const auto& nameOf = ChannelNameIn;
  const QString membersCaption = platform::FromAnsi(listrules::CaptionText({20303}));
  const QString priorityCaption[] = {platform::FromAnsi(listrules::CaptionText({2404})),
                                     platform::FromAnsi(listrules::CaptionText({2405}))};
  constexpr qsizetype kNameWidth = 16;
  for (size_t l = 0; l < w.ScanLists.size(); ++l) {
    const model::ScanData& scan = w.ScanLists[l];
    if (scan.Valid <= 0) continue;
    const auto members =
        std::span(scan.CH_Index)
            .first(static_cast<size_t>(std::clamp<int>(scan.CHs, 0, model::kScanMemberCount)));
    const int16_t values[] = {scan.ScanSet.Scn_PriorityCH1, scan.ScanSet.Scn_PriorityCH2};
    // The names the row gives: its members' and each priority channel's.
    std::optional<std::vector<QByteArray>> memberNames;
    std::optional<QByteArray> priorityNames[2];
    if (kind == kCsvScanLists) {
      const auto row = rows.find(static_cast<int32_t>(l + 1));
      if (row == rows.end() || row->second.lines > 1) continue;
      for (const auto& [id, cell] : row->second.cells) {
        if (!Read(kind, cell)) continue;
        // The members the list can hold: parts beyond its 50 are cut.
        if (cell.caption == membersCaption) {
          memberNames.emplace();
          for (const QByteArrayView part : Parts(cell.cell))
            if (!part.isEmpty() && memberNames->size() < model::kScanMemberCount)
              memberNames->push_back(part.toByteArray());
        }
        for (int p = 0; p < 2; ++p)
          if (cell.caption == priorityCaption[p]) priorityNames[p] = Bare(cell.cell).toByteArray();
      }
    } else {
      const model::ScanData& was = before.ScanLists[l];
      if (was.Valid <= 0) continue;
      memberNames.emplace();
      for (int m = 0; m < std::clamp<int>(was.CHs, 0, model::kScanMemberCount); ++m)
        if (const auto name = nameOf(before, was.CH_Index[static_cast<size_t>(m)]))
          memberNames->push_back(*name);
      const int16_t wasValues[] = {was.ScanSet.Scn_PriorityCH1, was.ScanSet.Scn_PriorityCH2};
      for (int p = 0; p < 2; ++p)
        if (wasValues[p] >= 2) priorityNames[p] = nameOf(before, wasValues[p] - 2);
    }
    const std::string where = "scan list " + std::to_string(l + 1);
    for (int p = 0; p < 2; ++p) {
      const int16_t value = values[p];
      const std::string which = where + ", priority channel " + std::to_string(p + 1);
      if (value < 0 || (value >= 2 && !nameOf(w, value - 2)))
        return which + " is " + std::to_string(value) + ", which names no channel in use";
      if (value < 2 || std::find(members.begin(), members.end(), static_cast<int16_t>(value - 2)) !=
                           members.end())
        continue;
      const QByteArray held = *nameOf(w, value - 2);
      const std::optional<QByteArray>& given = priorityNames[p];
      bool unsure =
          !given || given->startsWith(' ') || given->size() > kNameWidth || held.startsWith(' ');
      if (memberNames)
        for (const QByteArray& m : *memberNames)
          if (m.startsWith(' ') || m.size() > kNameWidth) unsure = true;
      if (unsure) continue;
      if (*given != held)
        return which + " is channel " + std::to_string(value - 1) + " \"" + held.toStdString() +
               "\", no member of the list, where the row names \"" + given->toStdString() +
               "\": a fallback the scan-list window does not show";
      if (!model::SameNameMode() && memberNames &&
          std::find(memberNames->begin(), memberNames->end(), *given) != memberNames->end())
        return which + " is channel " + std::to_string(value - 1) + " \"" + held.toStdString() +
               "\", which the row names as a member but the list left out";
    }
  }
  return {};
}

// --- Cells against their column's rule ------------------------------------------

// The CTCSS tones a tone cell names by its number, in tenths of a hertz:
// entries 0 to 50; entry 51 is the user's own tone.
constexpr int16_t kCtcssTenths[] = {
    625,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514,
    1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
    1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};
constexpr int16_t kOwnTone = 51;

// A channel's tone as a tone cell gives it: kind (0 off, 1 CTCSS, 2 DCS), the
// CTCSS entry, the DCS code, and the user's own tone in tenths when the cell
// gives one. nullopt for a cell this check does not judge: blanks around it,
// a "D" whose first three characters after it are not all octal digits, a
// tone outside the radio's range or halfway between two tenths.
struct Tone {
  int16_t kind = 0;
  int16_t ctcss = 0;
  int16_t dcs = 0;
  std::optional<int16_t> own;
};
std::optional<Tone> ToneOfCell(QByteArrayView cell) {
  if (cell.isEmpty() || Bare(cell).size() != cell.size()) return std::nullopt;
  if (const std::optional<double> hz = NumberOf(cell)) {
    if (*hz < 60 || *hz > 260) return std::nullopt;
    const double tenths = *hz * 10;
    if (std::abs(tenths - std::floor(tenths) - 0.5) < 1e-6) return std::nullopt;
    const auto rounded = static_cast<int16_t>(std::llround(tenths));
    // The cell's tone to one decimal names an entry; any other is the user's.
    Tone t{1, kOwnTone, 0, rounded};
    for (int16_t e = 0; e < kOwnTone; ++e)
      if (kCtcssTenths[e] == rounded) t = {1, e, 0, std::nullopt};
    return t;
  }
  // A small "d" is left to the round trip: the comparison reads it as "D".
  if (cell.front() == 'd') return std::nullopt;
  if (cell.front() != 'D') return Tone{};
  const QByteArrayView digits = cell.sliced(1).first(std::min<qsizetype>(3, cell.size() - 1));
  if (digits.isEmpty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; }))
    return std::nullopt;
  int16_t code = 0;
  for (const char c : digits) code = static_cast<int16_t>(code * 8 + (c - '0'));
  if (cell.size() > digits.size() + 1 && cell.back() == 'I') code += 512;
  return Tone{2, 0, code, std::nullopt};
}

// The cells of a row in the order of the file's columns.
std::vector<std::pair<int16_t, const FileCell*>> InFileOrder(const FileRow& row) {
  std::vector<std::pair<int16_t, const FileCell*>> cells;
  for (const auto& [id, cell] : row.cells) cells.emplace_back(id, &cell);
  std::sort(cells.begin(), cells.end(),
            [](const auto& a, const auto& b) { return a.second->position < b.second->position; });
  return cells;
}

// A channel's tones: the receive and transmit tone cells and the user's own
// tone column, read in file order (a later cell overrides the own tone an
// earlier one gave), against the channel the import stored: a number naming
// an entry of the CTCSS list gives that entry, any other number the user's
// own tone in tenths (whether the file has the own-tone column or not), "D"
// and octal digits a DCS code (512 more when the cell ends in "I"), any other
// text the tone off; the own-tone column a number in tenths, else 2511.
std::string ChannelTonesByTheirRule(const std::map<int32_t, FileRow>& rows,
                                    const KindExport& exported) {
  const QString rxCaption = model::LangText(20023);
  const QString txCaption = model::LangText(20024);
  const QString ownCaption = model::LangText(20002);
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1 || !exported.rows.count(r) || r < 1 || r > model::kChannelCount) continue;
    const model::CHData& ch = model::Working().Channels[static_cast<size_t>(r - 1)];
    std::optional<int16_t> own;
    bool ownJudged = true;
    for (const auto& [id, cell] : InFileOrder(fileRow)) {
      const bool rx = cell->caption == rxCaption;
      const std::string where = "channel row " + std::to_string(r) + ", " +
                                cell->caption.toStdString() + ": \"" + cell->cell.toStdString() +
                                "\"";
      if (cell->caption == ownCaption) {
        const std::optional<double> hz = NumberOf(cell->cell);
        if (hz && std::abs(*hz * 10 - std::floor(*hz * 10) - 0.5) < 1e-6) ownJudged = false;
        own = hz ? static_cast<int16_t>(std::llround(*hz * 10)) : int16_t{2511};
        if (hz && (*hz < 60 || *hz > 260)) ownJudged = false;
        continue;
      }
      if (!rx && cell->caption != txCaption) continue;
      const std::optional<Tone> tone = ToneOfCell(cell->cell);
      if (!tone) {
        ownJudged = false;
        continue;
      }
      if (tone->own) own = tone->own;
      const int16_t kind = rx ? ch.Dec_Type : ch.Enc_Type;
      const int16_t ctcss = rx ? ch.Dec_CTCSS : ch.Enc_CTCSS;
      const int16_t dcs = rx ? ch.Dec_DCS : ch.Enc_DCS;
      if (kind != tone->kind || (tone->kind == 1 && ctcss != tone->ctcss) ||
          (tone->kind == 2 && dcs != tone->dcs))
        return "a tone cell is stored otherwise than its rule gives: " + where + ", stored kind " +
               std::to_string(kind) + ", CTCSS " + std::to_string(ctcss) + ", DCS " +
               std::to_string(dcs) + ", expected kind " + std::to_string(tone->kind) + ", CTCSS " +
               std::to_string(tone->ctcss) + ", DCS " + std::to_string(tone->dcs);
    }
    if (own && ownJudged && ch.Define_CTCSS != *own)
      return "channel row " + std::to_string(r) + ": the user's own tone is stored as " +
             std::to_string(ch.Define_CTCSS) + " tenths where its cells give " +
             std::to_string(*own);
  }
  return {};
}

// A quick call's signalling: the texts of a DTMF, 2-tone and 5-tone code give
// 1, 2 and 3, any other text 0.
std::string QuickCallKindsByTheirRule(const std::map<int32_t, FileRow>& rows) {
  const QString kindCaption = model::LangText(30311);
  const std::pair<QString, int16_t> kinds[] = {
      {model::LangText(30351), 1}, {model::LangText(30352), 2}, {model::LangText(30353), 3}};
  const auto& calls = model::Working().Header.OneKey.Q_Call;
  for (const auto& [r, fileRow] : rows) {
    if (fileRow.lines > 1 || r < 1 || r > static_cast<int32_t>(calls.size())) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      if (cell.caption != kindCaption) continue;
      const QString text = lists::CellText(cell.cell);
      int16_t expected = 0;
      bool judged = true;
      for (const auto& [name, value] : kinds) {
        if (text == name) expected = value;
        // A text that differs from a kind's only in blanks or letter case is
        // left to the round trip.
        else if (text.trimmed().compare(name, Qt::CaseInsensitive) == 0)
          judged = false;
      }
      const int16_t stored = calls[static_cast<size_t>(r - 1)].Kind;
      if (judged && stored != expected)
        return "a quick call's signalling is stored otherwise than its rule gives: row " +
               std::to_string(r) + ", \"" + text.toStdString() + "\" stored as " +
               std::to_string(stored) + ", expected " + std::to_string(expected);
    }
  }
  return {};
}

// The cells that go with a reference, as the export must write them of the
// records its row names, by this check's own reading of those records: a
// channel's contact's call type (its text, empty for a contact not in use)
// and radio ID (-1 for none); a zone's and a scan list's members', channel A
// and B's and priority channels' receive frequencies ("#0.00000"), time
// slots (the slot's text) and colour codes, each empty for a channel not in
// use; a receive group list's members' radio IDs, empty for a contact not in
// use. Members' cells are joined by "|". Empty when the export writes them so;
// else what is wrong.
std::string CompanionCellsFromTheirRecords(int kind, const KindExport& exported) {
  const model::DataSet& w = model::Working();
  const auto channelOf = [&w](int64_t c) -> const model::CHData* {
    if (c < 0 || c >= static_cast<int64_t>(w.Channels.size())) return nullptr;
    const model::CHData& ch = w.Channels[static_cast<size_t>(c)];
    return ch.Valid > 0 ? &ch : nullptr;
  };
  // A channel's cell of a companion: 99014 receive frequency, 99027 slot,
  // 99028 colour code; nullopt for a slot other than 1 and 2, left to the
  // round trip.
  const auto channelCell = [&](int64_t c, int companion) -> std::optional<QByteArray> {
    const model::CHData* ch = channelOf(c);
    if (!ch) return QByteArray();
    if (companion == 99014)
      return platform::ToAnsi(platform::FormatNumber(ch->RX_Fre, u"#0.00000"));
    if (companion == 99027)
      return ch->Slot == 0 || ch->Slot == 1 ? std::optional(listrules::Text(20077 + ch->Slot))
                                            : std::nullopt;
    return QByteArray::number(ch->CC);
  };
  const auto joined = [&](std::span<const int16_t> channels,
                          int companion) -> std::optional<QByteArray> {
    QByteArray cell;
    for (size_t m = 0; m < channels.size(); ++m) {
      const std::optional<QByteArray> part = channelCell(channels[m], companion);
      if (!part) return std::nullopt;
      cell += (m ? "|" : "") + *part;
    }
    return cell;
  };
  // The expected cells of a row by caption.
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> expected;
  for (const auto& [r, cells] : exported.rows) {
    expected.clear();
    const size_t at = static_cast<size_t>(r - 1);
    if (kind == kCsvChannels && at < w.Channels.size()) {
      const int32_t c = w.Channels[at].Call_ID;
      const bool used = c >= 0 && c < static_cast<int32_t>(w.Contacts.size()) &&
                        w.Contacts[static_cast<size_t>(c)].Valid > 0;
      const model::ContactData* contact = used ? &w.Contacts[static_cast<size_t>(c)] : nullptr;
      if (!contact || (contact->Call_Type >= 0 && contact->Call_Type <= 2))
        expected.emplace_back(listrules::CaptionText({20025, 20521}),
                              contact ? listrules::Text(20550 + contact->Call_Type) : QByteArray());
      expected.emplace_back(listrules::CaptionText({20025, 20510}),
                            contact ? QByteArray::number(contact->Code) : QByteArray("-1"));
    } else if (kind == kCsvZones && at < w.Zones.size()) {
      const model::ZoneData& z = w.Zones[at];
      const auto members =
          std::span(z.CH_Index)
              .first(static_cast<size_t>(std::clamp<int>(z.CHs, 0, model::kZoneMemberCount)));
      for (const int companion : {99014, 99027, 99028}) {
        expected.emplace_back(listrules::CaptionText({20202, companion}),
                              joined(members, companion));
        expected.emplace_back(listrules::CaptionText({20221, companion}),
                              channelCell(z.CurWorkCH, companion));
        expected.emplace_back(listrules::CaptionText({20222, companion}),
                              channelCell(z.CurWorkCH_Sub, companion));
      }
    } else if (kind == kCsvScanLists && at < w.ScanLists.size()) {
      const model::ScanData& l = w.ScanLists[at];
      const auto members =
          std::span(l.CH_Index)
              .first(static_cast<size_t>(std::clamp<int>(l.CHs, 0, model::kScanMemberCount)));
      for (const int companion : {99014, 99027, 99028}) {
        expected.emplace_back(listrules::CaptionText({20303, companion}),
                              joined(members, companion));
        for (const auto& [caption, value] : {std::pair{2404, l.ScanSet.Scn_PriorityCH1},
                                             std::pair{2405, l.ScanSet.Scn_PriorityCH2}})
          expected.emplace_back(listrules::CaptionText({caption, companion}),
                                value >= 2 ? channelCell(value - 2, companion) : QByteArray());
      }
    } else if (kind == kCsvGroupLists && at < w.GroupLists.size()) {
      const model::GCallData& g = w.GroupLists[at];
      QByteArray ids;
      for (int m = 0; m < std::clamp<int>(g.G_Count, 0, model::kGroupMemberCount); ++m) {
        const int32_t c = g.ContactID[static_cast<size_t>(m)];
        const bool used = c >= 0 && c < static_cast<int32_t>(w.Contacts.size()) &&
                          w.Contacts[static_cast<size_t>(c)].Valid > 0;
        ids += (m ? "|" : "") +
               (used ? QByteArray::number(w.Contacts[static_cast<size_t>(c)].Code) : QByteArray());
      }
      expected.emplace_back(listrules::CaptionText({11503, 20510}), ids);
    }
    for (const auto& [caption, cell] : expected) {
      const auto column = std::find(exported.captions.begin(), exported.captions.end(), caption);
      if (!cell || column == exported.captions.end() || column == exported.captions.begin())
        continue;
      const size_t index = static_cast<size_t>(column - exported.captions.begin()) - 1;
      const QByteArray written = index < cells.size() ? cells[index] : QByteArray();
      if (written != *cell)
        return "the export writes " + KindName(kind).toStdString() + " row " + std::to_string(r) +
               ", " + caption.toStdString() + " as \"" + written.toStdString() +
               "\" where its record gives \"" + cell->toStdString() + "\"";
    }
  }
  return {};
}

// What a language text gives after its place %`place` up to its end, with
// the places after it filled by `after` (%place+1 first).
QString TextAfterPlace(int text, int place, const QStringList& after) {
  QStringList parts;
  for (int p = 1; p <= place; ++p) parts << QStringLiteral("\x01%1\x01").arg(p);
  parts << after;
  const QString filled = Filled(text, parts);
  const QString marker = QStringLiteral("\x01%1\x01").arg(place);
  const qsizetype at = filled.indexOf(marker);
  return at < 0 ? QString() : filled.mid(at + marker.size());
}

// Why a row of the file is left out, by this check's own rule: the text of
// the reason its line gives (0 for none), each of `texts` accepted; the
// caption of the cell the line names where the rule says which. nullopt
// where the rule leaves the reason open.
struct LeftOutWhy {
  std::vector<int> texts;
  QString caption;
};
std::optional<LeftOutWhy> LeftOutReasonOf(int kind, const FileRow& row) {
  // The row's key cell: empty, or blanks only (and tabs in a number or a
  // code, which a tab holds no digit of), gives nothing that puts the row in
  // use. A name of a tab is a name.
  const std::vector<listrules::Caption> key = listrules::KeyCaptions(kind);
  const FileCell* keyCell = nullptr;
  bool codeKey = false;
  for (const auto& [id, cell] : row.cells)
    for (const listrules::Caption& c : key)
      if (id > 0 && cell.caption == platform::FromAnsi(listrules::CaptionText(c))) {
        keyCell = &cell;
        const listrules::ColumnRule* rule = listrules::RuleNamed(kind, listrules::CaptionText(c));
        codeKey = rule && rule->form == listrules::Form::Code;
      }
  if (!key.empty() && !keyCell) return std::nullopt;
  const bool numberKey = kind == 1 || kind == kCsvContacts || kind == kDmrIdListKind ||
                         kind == kCsvFmChannels || kind == 10 || kind == 17;
  if (keyCell) {
    if (keyCell->cell.contains('\0')) return std::nullopt;
    const bool tabIsBlank = numberKey || codeKey;
    const bool blank = std::all_of(keyCell->cell.begin(), keyCell->cell.end(),
                                   [&](char c) { return c == ' ' || (tabIsBlank && c == '\t'); });
    if (blank) return LeftOutWhy{{98908}, keyCell->caption};
  }
  // A list of members whose members are all gone is freed: it named none, or
  // none is a channel (of those a zone holds, for a scan list), or none a
  // group call.
  const auto namesAMember = [&row](const QString& caption) -> std::optional<bool> {
    bool named = false;
    for (const auto& [id, cell] : row.cells) {
      if (cell.caption != caption) continue;
      if (cell.cell.contains('\0')) return std::nullopt;
      for (const QByteArrayView part : Parts(cell.cell)) named = named || !part.isEmpty();
    }
    for (const auto& [m, cells] : row.memberColumns) {
      if (cells.first.contains('\0')) return std::nullopt;
      named = named || !Bare(cells.first).isEmpty();
    }
    return named;
  };
  if (kind == kCsvZones || kind == kCsvScanLists || kind == kCsvGroupLists) {
    const int caption = kind == kCsvZones ? 20202 : kind == kCsvScanLists ? 20303 : 11503;
    const std::optional<bool> named = namesAMember(platform::FromAnsi(listrules::Text(caption)));
    if (!named) return std::nullopt;
    if (!*named) return LeftOutWhy{{98984}, {}};
    if (kind == kCsvZones) return LeftOutWhy{{98981}, {}};
    if (kind == kCsvScanLists) return LeftOutWhy{{98981, 98982}, {}};
    return LeftOutWhy{{98983}, {}};
  }
  // Any other row whose key is given (a radio ID that is no number, a code
  // without a digit) is left out without a reason the run knows.
  return LeftOutWhy{{0}, {}};
}

// A line that a cell was read as its column's word: the row named, before
// the import, the record in use of that name through that column, and the
// line names its list and row.
std::string WordLineNamesTheRecord(int kind, const model::DataSet& before,
                                   const lists::ImportChange& change) {
  const lists::CellPlace& p = change.place;
  const QString line = lists::ChangeLine(change);
  const std::optional<ReferencedRecord> was = RecordReferenced(kind, p.column, before, p.row);
  if (!was || platform::FromAnsi(was->name) != change.given)
    return "a line says a cell was read as its column's word, though the row named no record "
           "of that name before: " +
           line.toStdString();
  const QString row = kind == kCsvKeyOperations ? platform::FromAnsi(listrules::KeyName(p.row))
                                                : Filled(98930, {QString::number(p.row)});
  const int text = platform::ToAnsi(change.given) == was->fixedWord ? 98971 : 98970;
  const QString expected =
      Filled(text, {p.file, row, p.column, change.given, model::LangText(was->listText),
                    Filled(98930, {QString::number(was->row)})});
  if (line != expected)
    return "a line about a cell read as its column's word names another record than \"" +
           expected.toStdString() + "\": " + line.toStdString();
  return {};
}

// A left-out line against the reason the rule gives (LeftOutReasonOf).
std::string LeftOutLineFollowsTheRule(int kind, const FileRow& row,
                                      const lists::ImportChange& change) {
  const std::optional<LeftOutWhy> why = LeftOutReasonOf(kind, row);
  if (!why) return {};
  const QString line = lists::ChangeLine(change);
  // 98980 gives a reason after the cell, 98912 none.
  const bool matches = std::any_of(why->texts.begin(), why->texts.end(), [&](int text) {
    return text == 0 ? line.endsWith(TextAfterPlace(98912, 4, {}))
                     : line.endsWith(TextAfterPlace(98980, 4, {model::LangText(text)}));
  });
  std::string expected;
  for (const int text : why->texts)
    expected += (expected.empty() ? "\"" : " or \"") +
                (text ? model::LangText(text).toStdString() : std::string("no reason")) + "\"";
  if (!matches)
    return "a left-out line gives another reason than " + expected + ": " + line.toStdString();
  if (!why->caption.isEmpty() && change.place.column != why->caption)
    return "a row left out for its empty key is named by another cell than its key \"" +
           why->caption.toStdString() + "\": " + line.toStdString();
  return {};
}

// Whether a row of the file gives a value: a cell of blanks and tabs gives
// none, as an empty one does.
bool GivesAValue(const FileRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(), [](const auto& cell) {
    const QByteArrayView bare = Bare(cell.second.cell);
    return cell.first >= 1 &&
           std::any_of(bare.begin(), bare.end(), [](char c) { return c != '\t' && c != ' '; });
  });
}

std::string ChangeLinesFollowTheRule(int kind, const model::DataSet& imported,
                                     const std::vector<lists::ImportChange>& changes,
                                     const QStringList& listLines, const KindExports& before,
                                     const model::DataSet& newData,
                                     const model::ModelGlobals& globals, bool readAsUtf8,
                                     bool linesWhole, int& atLeast) {
  const lists::CsvKindRow* kindRow = lists::CsvKinds().Row(kind);
  if (!kindRow || !kindRow->shownOnImport || listrules::Capacity(kind) <= 0 ||
      !kindRow->ops.CsvRowLine || !kindRow->ops.CsvHeaderLine || !kindRow->ops.GetHeaderColumnId)
    return {};
  const QString input = Path(kListCsv);
  model::Working() = imported;
  const KindExport exported(kind);
  const std::optional<std::map<int32_t, FileRow>> rows =
      FileRows(kind, ReadAll(input), exported, readAsUtf8);
  if (!rows) return {};
  // The one-key operations are judged by their values; their lines by the
  // export's round trip.
  if (kind == kCsvKeyOperations) return ValuesByTheirRule(kind, *rows, exported);
  if (std::string failure =
          linesWhole ? KeptListLinesFollowTheRule(kind, changes, listLines, before, newData)
                     : std::string();
      !failure.empty())
    return failure;
  if (std::string failure = ZoneChannelsByTheirRule(kind, *rows, newData); !failure.empty())
    return failure;
  if (std::string failure = ScanPrioritiesByTheirRule(kind, *rows, newData); !failure.empty())
    return failure;
  if (std::string failure = MembersKept(kind, *rows, exported); !failure.empty()) return failure;
  if (std::string failure = OptionCellsByTheirRule(kind, *rows, exported, changes);
      !failure.empty())
    return failure;
  if (std::string failure = TextCellsByTheirRule(kind, *rows, exported); !failure.empty())
    return failure;
  if (std::string failure = ValuesByTheirRule(kind, *rows, exported); !failure.empty())
    return failure;
  if (std::string failure =
          kind == kCsvChannels && model::Edition().productWord == QStringLiteral("Brenla")
              ? ChannelScanListsByTheirRule(*rows)
              : std::string();
      !failure.empty())
    return failure;
  if (std::string failure = kind == kCsvChannels     ? ChannelTonesByTheirRule(*rows, exported)
                            : kind == kCsvQuickCalls ? QuickCallKindsByTheirRule(*rows)
                                                     : std::string();
      !failure.empty())
    return failure;
  if (std::string failure = CompanionCellsFromTheirRecords(kind, exported); !failure.empty())
    return failure;
  // Each row left out that gives a value has a line of its own, cut or not.
  for (const auto& [r, fileRow] : *rows)
    if (fileRow.lines == 1 && !exported.rows.count(r) && GivesAValue(fileRow)) ++atLeast;
  // The lines themselves, when none was cut.
  if (!linesWhole) return {};

  std::vector<DifferingCell> cells;
  for (const auto& [r, fileRow] : *rows) {
    if (fileRow.lines > 1 || !exported.rows.count(r)) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      const std::optional<QByteArray> written = exported.Cell(r, id);
      if (id < 1 || !written || Bare(cell.cell).isEmpty()) continue;
      if (RadioIdOfNoRecord(kind, cell.caption, cell.cell)) continue;
      const QString given = lists::CellText(cell.cell);
      if (given == lists::CellText(*written)) continue;
      cells.push_back({r, id, cell.caption, given, lists::CellText(*written),
                       FormByText(kind, cell.cell, *written, FormOf(kind, exported, id))});
    }
  }
  std::set<int32_t> leftOutNamed;
  std::set<std::pair<int32_t, QString>> wordLines;
  for (const lists::ImportChange& change : changes) {
    if (IsKeptLine(change)) continue;
    const lists::CellPlace& p = change.place;
    const std::string line = lists::ChangeLine(change).toStdString();
    if (p.file != input) return "a change line names another file: " + line;
    const auto fileRow = rows->find(p.row);
    if (fileRow == rows->end()) return "a change line names a row the file does not have: " + line;
    if (fileRow->second.lines > 1) continue;
    const auto names = [&](const FileCell& cell) {
      return cell.caption == p.column && lists::CellText(cell.cell) == change.given;
    };
    const auto& rowCells = fileRow->second.cells;
    const auto& unplaced = fileRow->second.unplaced;
    if (std::none_of(rowCells.begin(), rowCells.end(),
                     [&](const auto& cell) { return names(cell.second); }) &&
        std::none_of(unplaced.begin(), unplaced.end(), names))
      return "a change line names no cell of the file: " + line;
    // A cell read as its column's word names the record it did not take,
    // whatever the export writes: the record in use of that name that the
    // row named before the import, by its list and row.
    if (change.kind == lists::ImportChange::WordRead) {
      if (std::string failure = WordLineNamesTheRecord(kind, newData, change); !failure.empty())
        return failure;
      wordLines.insert({p.row, p.column});
      continue;
    }
    if (change.kind == lists::ImportChange::LeftOut) {
      if (exported.rows.count(p.row))
        return "a change line leaves out a row the export writes: " + line;
      if (!leftOutNamed.insert(p.row).second) return "a row left out is named twice: " + line;
      if (std::string failure = LeftOutLineFollowsTheRule(kind, fileRow->second, change);
          !failure.empty())
        return failure;
      continue;
    }
    if (!exported.rows.count(p.row))
      return "a row left out is named by a change of its cells: " + line;
    for (DifferingCell& c : cells)
      if (c.row == p.row && c.caption == p.column && c.given == change.given) c.named = true;
  }

  // A cell named though its texts tell the same value, or not named though
  // they tell another, and every cell whose texts tell neither: the import
  // tells whether it stores the cell as it stores the export's, with the
  // exported file imported as it is and with the cells put in. Each round
  // puts in at most one cell of a row, so that each row the export writes
  // otherwise tells of its one cell. A suspect cell stored as the export's
  // has a line wrong or missing; a cell whose texts tell nothing and that is
  // stored otherwise than the export's (the file gives another value) needs
  // a line.
  std::map<int32_t, std::vector<const DifferingCell*>> tried;
  for (const DifferingCell& c : cells) {
    const bool suspect = c.form == StoredForm::Unknown ||
                         (c.named ? c.form == StoredForm::Same : c.form == StoredForm::Changed);
    if (suspect) tried[c.row].push_back(&c);
  }
  if (!tried.empty()) {
    const std::optional<KindExport> again = ImportedAs(kind, exported.File(), newData, globals);
    if (!again || !(*again == exported)) tried.clear();
  }
  for (size_t round = 0; !tried.empty(); ++round) {
    std::map<std::pair<int32_t, size_t>, QByteArray> put;
    std::vector<const DifferingCell*> inRound;
    for (const auto& [r, list] : tried) {
      if (round >= list.size()) continue;
      const DifferingCell* c = list[round];
      put[{r, exported.indexOf.at(c->columnId)}] = rows->at(r).cells.at(c->columnId).cell;
      inRound.push_back(c);
    }
    if (inRound.empty()) break;
    const std::optional<KindExport> substituted =
        ImportedAs(kind, exported.File(put), newData, globals);
    if (!substituted) continue;
    for (const DifferingCell* c : inRound) {
      const auto was = exported.rows.find(c->row);
      const auto is = substituted->rows.find(c->row);
      const bool alike = is != substituted->rows.end() && is->second == was->second;
      const std::string cell = CellName(c->row, c->caption, c->given) + ", exported \"" +
                               c->written.toStdString() + "\"";
      if (c->form == StoredForm::Unknown) {
        if (!alike && !c->named)
          return "no change line names " + cell + ", which the import stores otherwise";
        continue;
      }
      if (alike)
        return c->named ? "a change line names a cell stored as the export writes it: " + cell
                        : "no change line names " + cell;
    }
  }
  for (const auto& [r, fileRow] : *rows)
    if (GivesAValue(fileRow) && fileRow.lines == 1 && !exported.rows.count(r) &&
        !leftOutNamed.count(r))
      return "no change line names row " + std::to_string(r) + " left out";
  // A row still written whose cell is exactly its column's word for no
  // record (or its fixed choice), where the row named a record of that name
  // before, has the line that says the record was not taken. (In the
  // name-and-frequency mode a word with companions given is a name; those
  // rows are left to the round trip.)
  for (const auto& [r, fileRow] : *rows) {
    if (fileRow.lines > 1 || !exported.rows.count(r) || model::SameNameMode()) continue;
    for (const auto& [id, cell] : fileRow.cells) {
      if (id < 1 || !cell.inLine || !Read(kind, cell)) continue;
      const std::optional<ReferencedRecord> was = RecordReferenced(kind, cell.caption, newData, r);
      if (!was || cell.cell.isEmpty() || was->name != cell.cell ||
          (cell.cell != was->noneWord && cell.cell != was->fixedWord))
        continue;
      if (!wordLines.count({r, cell.caption}))
        return "no line says that " + CellName(r, cell.caption, lists::CellText(cell.cell)) +
               " was read as its column's word where the row named the record \"" +
               was->name.toStdString() + "\" before";
    }
  }
  return {};
}

// Whether a table of the imported data holds new data's bytes: where no page
// of `pages` (where the two differ, DifferingPages) touches it; else by its
// bytes.
template <typename Table>
bool TableAsNew(Table model::DataSet::*table, const model::DataSet& imported,
                const model::DataSet& newData, const std::optional<std::vector<ByteRange>>& pages) {
  const auto at = static_cast<size_t>(reinterpret_cast<const char*>(&(imported.*table)) -
                                      reinterpret_cast<const char*>(&imported));
  const auto touches = [at](const ByteRange& r) {
    return r.at < at + sizeof(Table) && at < r.at + r.size;
  };
  if (pages && std::none_of(pages->begin(), pages->end(), touches)) return true;
  return std::memcmp(&(imported.*table), &(newData.*table), sizeof(Table)) == 0;
}

// Imported data exported as a list set (every list whose export the import
// changed, and the file naming them), that set imported over new data and
// exported again, give the same files: what the lists carry survives their
// files. (A field no list file
// holds, such as the code of a tone that is off, takes the import's value.)
// The import keeps duplicate names: a set may repeat a name (a list file
// without a name column stores empty names unasked) and renaming changes
// them. With the input's answers, a run that renames differs only in the
// renamed names; one that keeps them gives the same data. `answersRead` says
// whether the input's answers went into the check: not when the set's import
// asked nothing, or when they are the answers that keep the duplicates.
// `pages`: where the imported data differ from new data (DifferingPages).
std::string ExportsAndImportsAgain(const model::DataSet& imported, const model::DataSet& newData,
                                   const std::optional<std::vector<ByteRange>>& pages,
                                   const model::ModelGlobals& globals, uint8_t answers,
                                   bool& answersRead, const KindExports* before) {
  answersRead = false;
  model::Working() = imported;
  // Where the exports of new data are known, only the lists whose export the
  // import changed go round: the others export as new data's, whose files
  // import back as new data's lists (their seeds show it), so a set of the
  // changed lists over new data stands for the whole set.
  std::optional<std::vector<int>> changed;
  if (before) {
    changed.emplace();
    // The contacts and the DMR ID list export their own records alone.
    const auto asNew = [&](int k) {
      if (k == kCsvContacts) return TableAsNew(&model::DataSet::Contacts, imported, newData, pages);
      if (k == kDmrIdListKind)
        return TableAsNew(&model::DataSet::RX_Contacts, imported, newData, pages);
      return false;
    };
    for (int k = 0; k < lists::CsvKinds().Count(); ++k)
      if ((*before)[static_cast<size_t>(k)] && !asNew(k) &&
          !(KindExport(k) == *(*before)[static_cast<size_t>(k)]))
        changed->push_back(k);
    if (changed->empty()) return {};
  }
  const auto exportSet = [&changed](const char* folder) -> std::optional<QDir> {
    QDir dir(Path(folder));
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    Notifier().Clear();
    if (changed) {
      // The list-set file: the count, then each list's kind and file name.
      QByteArray set = QByteArray::number(static_cast<qsizetype>(changed->size())) + "\r\n";
      for (const int k : *changed) {
        const QString name = QStringLiteral("list%1.csv").arg(k);
        if (!lists::ExportListFile(k, dir.filePath(name))) return std::nullopt;
        set += QByteArray::number(k) + ",\"" + name.toLatin1() + "\"\r\n";
      }
      if (!WriteAll(dir.filePath(QStringLiteral("set.LST")), set)) return std::nullopt;
      return dir;
    }
    const lists::ListRunResult run =
        lists::RunListSetExport(dir.filePath(QStringLiteral("set.LST")));
    if (run.end != lists::ListRunEnd::Completed || !run.failedFiles.isEmpty()) return std::nullopt;
    return dir;
  };
  const std::optional<QDir> first = exportSet("export1");
  if (!first) return "the imported data do not export: " + Texts();
  // Data that export as files that went through once go through again: the
  // rest of the round trip reads the files alone (with the new data, the
  // name mode and columns, and the answers they met).
  struct FilesPassed {
    bool asked = false;           // the set's import asked about duplicates
    std::set<uint8_t> answers{};  // the answers it went through with
  };
  static std::map<std::tuple<size_t, const model::DataSet*, int16_t, std::array<uint8_t, 100>>,
                  FilesPassed>
      passedFiles;
  QByteArray exportedBytes;
  for (const QString& name : first->entryList(QDir::Files, QDir::Name))
    exportedBytes += name.toUtf8() + '\0' + ReadAll(first->filePath(name)) + '\0';
  const auto filesKey =
      std::make_tuple(std::hash<std::string_view>()(std::string_view(
                          exportedBytes.constData(), static_cast<size_t>(exportedBytes.size()))),
                      &newData, model::ListOpts().SameName, model::ListOpts().ExtendedColumnFlags);
  if (const auto known = passedFiles.find(filesKey); known != passedFiles.end()) {
    const FilesPassed& p = known->second;
    if (!p.asked || answers == kKeepDuplicates) return {};
    if (p.answers.count(answers)) {
      answersRead = true;
      return {};
    }
  }
  bool byTheData = false;
  const auto remember = [&](bool asked, bool withAnswers) {
    if (byTheData) return;
    FilesPassed& p = passedFiles[filesKey];
    p.asked = asked;
    if (withAnswers) p.answers.insert(answers);
  };
  const auto importSet = [&](uint8_t given) {
    model::Working() = newData;
    model::FileImage() = newData;
    model::Globals() = globals;
    model::DataState() = model::DataSetState();
    Notifier().Clear();
    QueueAnswers(given);
    return lists::RunListSetImport(first->filePath(QStringLiteral("set.LST")));
  };
  const lists::ListRunResult again = importSet(kKeepDuplicates);
  if (again.end != lists::ListRunEnd::Completed || !again.failedFiles.isEmpty())
    return "the exported lists do not import: " + Texts();
  const bool asked = again.conflicts.DuplicateNameAsked;
  const std::optional<QDir> second = exportSet("export2");
  if (!second) return "the lists imported again do not export: " + Texts();
  const QStringList files = first->entryList(QDir::Files, QDir::Name);
  if (files != second->entryList(QDir::Files, QDir::Name))
    return "the second export writes other files";
  // Lines that differ as the reference rules allow are judged by the
  // imported data too: such files are not remembered as passed.
  for (const QString& name : files) {
    const QList<QByteArray> was = ReadAll(first->filePath(name)).split('\n');
    const QList<QByteArray> is = ReadAll(second->filePath(name)).split('\n');
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
      const QByteArray a = i < was.size() ? was[i].trimmed() : QByteArray();
      const QByteArray b = i < is.size() ? is[i].trimmed() : QByteArray();
      if (a == b) continue;
      byTheData = true;
      if (!ReadBackByTheReferenceRules(was.front().trimmed(), a, b, imported))
        return "the lists imported again export otherwise: " + name.toStdString() + ": " +
               a.toStdString() + " -> " + b.toStdString();
    }
  }
  if (!asked || answers == kKeepDuplicates) {
    remember(asked, false);
    return {};
  }
  answersRead = true;

  // One copy for the process, as for the import's first run.
  static const auto kept = std::make_unique<model::DataSet>();
  *kept = model::Working();
  const lists::ListRunResult answered = importSet(answers);
  if (answered.end == lists::ListRunEnd::Refused)
    return std::memcmp(&model::Working(), &newData, sizeof newData) == 0
               ? std::string()
               : "a refused run changed the working data";
  if (answered.end != lists::ListRunEnd::Completed || !answered.failedFiles.isEmpty())
    return "the exported lists do not import with the input's answers: " + Texts();
  if (answered.conflicts.ImportConflictMode == 1) {
    if (std::string failure = OnlyNamesRenamed(model::Working(), *kept); !failure.empty())
      return failure;
    remember(true, true);
    return {};
  }
  if (std::memcmp(kept.get(), &model::Working(), sizeof newData) != 0)
    return "keeping the duplicates gives other data: " + Difference(*kept, model::Working());
  remember(true, true);
  return {};
}

// The times of every scan list in use are those the scan-list editor offers,
// in tenths of a second: look-back A and B 0.5 to 5.0 s, dropout delay and
// dwell time 0.1 to 5.0 s.
std::string ScanTimesOffered(const model::DataSet& d) {
  for (size_t i = 0; i < d.ScanLists.size(); ++i) {
    if (d.ScanLists[i].Valid <= 0) continue;
    const model::ScanSetData& s = d.ScanLists[i].ScanSet;
    const struct {
      const char* name;
      uint8_t tenths;
      int first;
    } times[] = {{"Scn_LookBackTimeA", s.Scn_LookBackTimeA, 5},
                 {"Scn_LookBackTimeB", s.Scn_LookBackTimeB, 5},
                 {"Scn_DropoutDelay", s.Scn_DropoutDelay, 1},
                 {"Scn_DwellTime", s.Scn_DwellTime, 1}};
    for (const auto& t : times)
      if (t.tenths < t.first || t.tenths > 50)
        return "ScanLists[" + std::to_string(i) + "].ScanSet." + t.name + " " +
               std::to_string(t.tenths) + " is no time the editor offers";
  }
  return {};
}

// An import frees every zone, scan list and receive group list that it
// leaves without a member, whether the run imported its file or not.
std::string NoListWithoutMembers(const model::DataSet& d) {
  const auto check = [](const char* name, const auto& lists, auto count) -> std::string {
    for (size_t i = 0; i < lists.size(); ++i)
      if (lists[i].Valid > 0 && count(lists[i]) <= 0)
        return std::string(name) + "[" + std::to_string(i) + "] is in use without a member";
    return {};
  };
  for (const std::string& failure :
       {check("Zones", d.Zones, [](const model::ZoneData& z) { return z.CHs; }),
        check("ScanLists", d.ScanLists, [](const model::ScanData& s) { return s.CHs; }),
        check("GroupLists", d.GroupLists, [](const model::GCallData& g) { return g.G_Count; })})
    if (!failure.empty()) return failure;
  return {};
}

// Imported data as the checks of the data alone see them: their bytes (but
// the recordings' audio, which a list never holds and whose bytes are
// pointers), the new data they came over, the name mode, the optional
// columns and the answers to a run's questions. Whether the data go through
// a list set again depends on nothing else, whether they build a write image,
// save and come back from their file on the bytes and the new data alone
// (the edition's); so data that passed those checks once pass them again:
// many inputs import the same data.
// Data whose audio is new data's are told by the pages where they differ
// from new data (`byPages`): the same pages of the same bytes are the same
// data. Others by all of their bytes.
struct DataChecked {
  size_t bytes = 0;
  bool byPages = false;
  const model::DataSet* newData = nullptr;
  model::ListOptions options;
  uint8_t answers = 0;
  bool anyAnswers = false;
  bool operator<(const DataChecked& o) const {
    return std::tie(bytes, byPages, newData, options.SameName, options.ExtendedColumnFlags, answers,
                    anyAnswers) < std::tie(o.bytes, o.byPages, o.newData, o.options.SameName,
                                           o.options.ExtendedColumnFlags, o.answers, o.anyAnswers);
  }
  // The same data whatever the name mode, the columns and the answers.
  DataChecked Alone() const { return {bytes, byPages, newData, {}, 0}; }
  // The same data, name mode and columns, whatever the answers.
  DataChecked AnyAnswers() const { return {bytes, byPages, newData, options, 0, true}; }
};

// `pages`: where the data differ from new data (DifferingPages).
DataChecked DataCheckedOf(const model::DataSet& d, const model::DataSet& newData, uint8_t answers,
                          const std::optional<std::vector<ByteRange>>& pages) {
  const char* begin = reinterpret_cast<const char*>(&d);
  const std::hash<std::string_view> hash;
  const auto bytesOf = [begin, &hash](size_t at, size_t size) {
    return hash(std::string_view(begin + at, size));
  };
  if (pages) {
    size_t bytes = pages->size();
    for (const ByteRange& r : *pages) bytes = (bytes * 31 + r.at) * 31 + bytesOf(r.at, r.size);
    return {bytes, true, &newData, model::ListOpts(), answers};
  }
  const auto audio = static_cast<size_t>(reinterpret_cast<const char*>(&d.RecordingAudios) - begin);
  const size_t after = audio + sizeof d.RecordingAudios;
  return {bytesOf(0, audio) * 31 + bytesOf(after, sizeof d - after), false, &newData,
          model::ListOpts(), answers};
}

// The duplicate-name question of a run of one CSV file of channels (outside
// the name-and-frequency mode), zones or scan lists, whose name is the cell
// that puts a row in use: by this check's reading of the file, its lines in
// file order, each the next row, the first line whose name, as stored (cut
// to 16 bytes, blanks around it dropped), an earlier line's name repeats is
// the duplicate. The run asks once, exactly when there is one, and its
// question names the name (as the cell gives it or as stored), the file, the
// row that holds it first and the row that repeats it. Left alone: a file
// the run names as not read in full (a quote left open, a cell no column can
// take: the stop lines have rules of their own), a line of 100 cells, more
// lines than the list holds, a row number that addresses another row, a
// name cell beyond ASCII or with a 0 byte, a header twice naming the name.
std::string DuplicateQuestionFollowsTheRule(
    int kind, const QString& path, const QByteArray& bytes,
    const std::vector<platform::RecordingNotifier::Message>& shown) {
  if (kind != 2 && kind != 3 && !(kind == 0 && !model::SameNameMode())) return {};
  if (model::Globals().LanguageIndex != 1) return {};
  const QString notReadInFull =
      QStringLiteral("The import finished, but these files could not be read in full.");
  for (const platform::RecordingNotifier::Message& m : shown)
    if (m.text.startsWith(notReadInFull) && m.text.contains(path + QStringLiteral(", ")))
      return {};
  const listrules::ColumnRule* nameRule = nullptr;
  for (const listrules::ColumnRule* rule : listrules::RulesOf(kind))
    if (rule->namesRow && rule->form == listrules::Form::Text) nameRule = rule;
  if (!nameRule) return {};
  const QByteArray nameCaption = listrules::CaptionText(nameRule->caption);
  const int32_t capacity = listrules::Capacity(kind);
  std::optional<size_t> nameAt;
  std::optional<size_t> rowAt;
  bool header = true;
  int32_t row = 0;
  std::map<QByteArray, int32_t> firstRow;
  std::optional<std::tuple<QByteArray, QByteArray, int32_t, int32_t>> duplicate;
  for (const QByteArray& line : ListFileLines(bytes)) {
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    if (cells.size() >= 100) return {};
    if (header) {
      header = false;
      for (size_t i = 0; i < cells.size() && i < listrules::MapEntries(kind); ++i) {
        const QByteArrayView caption = listrules::TrimmedAtNull(cells[i]);
        if (caption == nameCaption) {
          if (nameAt) return {};
          nameAt = i;
        }
        if (listrules::HeaderCellNames(kind, caption) == 0 && !rowAt) rowAt = i;
      }
      if (!nameAt) return {};
      continue;
    }
    if (++row > capacity) return {};
    if (rowAt && *rowAt < cells.size() && !Bare(cells[*rowAt]).isEmpty() &&
        Bare(cells[*rowAt]) != QByteArray::number(row))
      return {};
    const QByteArray cell = *nameAt < cells.size() ? cells[*nameAt] : QByteArray();
    if (cell.contains('\0') ||
        std::any_of(cell.begin(), cell.end(), [](char c) { return (c & 0x80) != 0; }))
      return {};
    const QByteArray stored = listrules::StoredText(cell, nameRule->width);
    if (stored.isEmpty() || duplicate) continue;
    if (const auto earlier = firstRow.find(stored); earlier != firstRow.end())
      duplicate = std::make_tuple(stored, Bare(cell).toByteArray(), earlier->second, row);
    else
      firstRow.emplace(stored, row);
  }
  // The question, by this check's own wording.
  const QString asks = QStringLiteral("Duplicate name\r\n");
  std::vector<QString> questions;
  for (const platform::RecordingNotifier::Message& m : shown)
    if (m.buttons == platform::Buttons::YesNo && m.text.startsWith(asks) &&
        m.text.endsWith(QStringLiteral(
            "\r\nGo on with the import? Choose No to stop it; nothing will be changed.")))
      questions.push_back(m.text);
  if (!duplicate) {
    if (!questions.empty())
      return "a run of a file without a duplicate name asks about one: " +
             questions.front().toStdString();
    return {};
  }
  const QByteArray stored = std::get<0>(*duplicate);
  const QByteArray given = std::get<1>(*duplicate);
  const int32_t first = std::get<2>(*duplicate);
  const int32_t again = std::get<3>(*duplicate);
  const auto line = [&](const QByteArray& name) {
    return asks +
           QStringLiteral("The name \"%1\" is in row %2 of %3 and again in row %4.")
               .arg(platform::FromAnsi(name), QString::number(first), path,
                    QString::number(again)) +
           QStringLiteral(
               "\r\nGo on with the import? Choose No to stop it; nothing will be changed.");
  };
  if (questions.size() != 1 ||
      (questions.front() != line(stored) && questions.front() != line(given)))
    return "the duplicate-name question does not read \"" + line(stored).toStdString() +
           "\" once: " + Texts();
  return {};
}

// Where and why the reading of a CSV file of the kind stopped, as the closing
// box's line for the file says it, against this check's reading of the file:
// a line about a row number that names no row names row 0 and the list's
// rows 1 to its capacity, and a line of the file gives that row number (a
// number that rounds to 0, as RowOfCell reads it: "0.", "0.4", "-0"); one
// about a list that holds no more rows names its capacity, and the file has
// more data lines; one about a line of 100 cells names a row whose line has
// them. And a file a line of which, among those the reader reads, gives the
// row number 0 is not read in full. Left alone: the one-key operations (rows
// by key name) and the DMR ID list (which may have no header).
std::string StopLineFollowsTheRule(int kind, const QString& path, const QByteArray& bytes,
                                   const QStringList& messages) {
  if (kind == kCsvKeyOperations || kind == kDmrIdListKind || kind < 0) return {};
  if (model::Globals().LanguageIndex != 1) return {};
  const int32_t capacity = listrules::Capacity(kind);
  if (capacity <= 0) return {};
  // This check's reading: the row-number column, the data lines' row cells,
  // and whether a line of row number 0 comes before any line that ends the
  // reading.
  std::optional<size_t> rowAt;
  bool header = true;
  int32_t dataLines = 0;
  bool zeroRead = false;
  bool stopsBefore = false;
  bool zeroGiven = false;
  // The cells of the data lines by the row they address, for the line naming
  // a cell no column can take.
  std::multimap<int64_t, std::vector<QByteArray>> rowLines;
  // The cells of every data line, for a line the reader names by its place
  // in the file, having read no row number in it.
  std::vector<std::vector<QByteArray>> dataCells;
  bool fullLine = false;
  // A quote the file's last line leaves open; a line longer than a line may
  // be (in bytes: a character is one byte or more).
  bool openQuote = false;
  bool longLine = false;
  const std::vector<QByteArray> lines = ListFileLines(bytes);
  for (size_t l = 0; l < lines.size(); ++l) {
    const QByteArray& line = lines[l];
    if (line.isEmpty()) continue;
    const std::vector<QByteArray> cells = ListFileCells(line);
    // A line the reader may stop at: too long, a quote left open, 100 cells.
    const bool tooLong = line.size() > 32767;
    const bool quoteOpen = l + 1 == lines.size() && line.count('"') % 2 != 0;
    const bool full = cells.size() >= 100;
    const bool ends = tooLong || quoteOpen || full;
    fullLine = fullLine || full;
    openQuote = openQuote || quoteOpen;
    longLine = longLine || tooLong;
    if (header) {
      header = false;
      if (ends) stopsBefore = true;
      for (size_t i = 0; i < cells.size() && i < listrules::MapEntries(kind); ++i)
        if (listrules::HeaderCellNames(kind, listrules::TrimmedAtNull(cells[i])) == 0 && !rowAt)
          rowAt = i;
      continue;
    }
    ++dataLines;
    const std::optional<int32_t> row =
        rowAt && *rowAt < cells.size() ? RowOfCell(cells[*rowAt], capacity) : std::nullopt;
    zeroGiven = zeroGiven || row == 0;
    rowLines.emplace(row.value_or(dataLines), cells);
    dataCells.push_back(cells);
    // A line of row number 0 that gives a value beside it.
    const bool gives =
        rowAt && std::any_of(cells.begin(), cells.end(), [&](const QByteArray& cell) {
          return &cell - cells.data() != static_cast<std::ptrdiff_t>(*rowAt) &&
                 !Bare(cell).isEmpty();
        });
    if (dataLines <= capacity && !stopsBefore && row == 0 && gives) zeroRead = true;
    if (ends) stopsBefore = true;
  }
  const std::optional<QString> box = [&messages]() -> std::optional<QString> {
    for (const QString& text : messages)
      if (text.startsWith(QStringLiteral("The import finished, but these files could not be "
                                         "read in full.")))
        return text;
    return std::nullopt;
  }();
  // The box's line for the file: "path, place: reason".
  std::optional<QString> stop;
  if (box)
    for (const QString& line : box->split(QStringLiteral("\r\n")))
      if (line.startsWith(path + QStringLiteral(", "))) {
        stop = line.mid(path.size() + 2);
        break;
      }
  if (zeroRead && !stop)
    return "a file whose line of row number 0 is read is not named with where its reading "
           "stopped: " +
           Texts();
  if (!stop) return {};
  const QString noRow =
      QStringLiteral(": the row number names no row of this list, which has rows 1 to ");
  const QString full = QStringLiteral(": the list holds at most ");
  const QString cells = QStringLiteral(": it has 100 cells or more: ");
  const std::string said = "the stop line \"" + stop->toStdString() + "\"";
  if (const qsizetype at = stop->indexOf(noRow); at >= 0) {
    const QString place = stop->left(at);
    if (place != QStringLiteral("row 0") ||
        stop->mid(at + noRow.size()) != QString::number(capacity) || !zeroGiven)
      return said + " names another row or capacity than row 0 of rows 1 to " +
             std::to_string(capacity) + ", or the file gives no row number 0";
  } else if (const qsizetype at = stop->indexOf(full); at >= 0) {
    if (stop->mid(at + full.size()) != QString::number(capacity) + QStringLiteral(" rows") ||
        dataLines <= capacity)
      return said + " says the list is full where it holds " + std::to_string(capacity) +
             " rows and the file has " + std::to_string(dataLines) + " data lines";
  } else if (stop->contains(cells)) {
    if (!fullLine) return said + " names a line of 100 cells, which the file does not have";
  } else if (stop->endsWith(QStringLiteral(": a quote opens a cell and is never closed, so the "
                                           "rest of the file would read as one cell"))) {
    if (!openQuote)
      return said + " names a quote never closed, which the file's end does not leave open";
  } else if (const QString longer = QStringLiteral(": the line is longer than ");
             stop->contains(longer)) {
    if (!stop->endsWith(longer + QStringLiteral("32767 characters")) || !longLine)
      return said + " names a line longer than 32767 characters, which the file does not have";
  } else if (static const QRegularExpression unreadable(
                 QStringLiteral("^(row|line) (-?[0-9]+): its .* cell \"(.*)\" holds no value this "
                                "column can take$"),
                 // A quoted cell may hold a line break.
                 QRegularExpression::DotMatchesEverythingOption);
             stop->contains(QStringLiteral(" holds no value this column can take"))) {
    // The row named holds the cell named (texts of plain ASCII: others are
    // shown as the code page gives them); a line named by its place, where
    // the reader read no row number, is one of the file's data lines.
    const QRegularExpressionMatch match = unreadable.match(*stop);
    if (!match.hasMatch()) return said + " does not name the row or line and the cell";
    const QString given = match.captured(3);
    const auto ascii = [](const QString& text) {
      return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (!ascii(given)) return {};
    const QByteArray text = given.toLatin1();
    const auto holds = [&text](const std::vector<QByteArray>& line) {
      return std::any_of(line.begin(), line.end(), [&text](const QByteArray& cell) {
        return cell == text || Bare(cell) == text;
      });
    };
    if (match.captured(1) == QStringLiteral("line")) {
      if (std::none_of(dataCells.begin(), dataCells.end(), holds))
        return said + " names a cell that no data line of the file holds";
      return {};
    }
    const int64_t row = match.captured(2).toLongLong();
    const auto [first, last] = rowLines.equal_range(row);
    // A row no data line addresses by this check's reading is not judged.
    if (first == last) return {};
    if (std::none_of(first, last, [&holds](const auto& line) { return holds(line.second); }))
      return said + " names a cell that row " + std::to_string(row) + " does not hold";
  }
  return {};
}

// Whether the reader takes the header of `bytes` as a file of list kind
// `kind`, by this check's rule (HeaderTakenByRule); nullopt where its reading
// may stop at the header line first: a line of 100 cells, a line longer than
// a line may be, a quote the line leaves open, a DMR ID file read without a
// header.
std::optional<bool> HeaderTaken(int kind, const QByteArray& bytes, bool utf8) {
  bool perMember = false;
  const std::optional<std::vector<QByteArray>> header = HeaderCells(kind, bytes, utf8, perMember);
  if (!header) return std::nullopt;
  for (const QByteArray& line : ListFileLines(InCodePage(bytes, utf8))) {
    if (line.isEmpty()) continue;
    if (line.size() > 32767 || line.count('"') % 2 != 0 || line.contains('\r') ||
        line.contains('\n'))
      return std::nullopt;
    break;
  }
  const bool members = kind == kGroupListKind && perMember;
  return HeaderTakenByRule(kind, *header, members ? 30 : listrules::MapEntries(kind), members);
}

// The files a run was given, in the order it reads them, as this check sees
// them: the CSV input, or each entry of the list-set input (the input is
// written as the list set and as the CSV file, so both exist; no other file
// does). nullopt where this check does not follow the run: a downloaded
// list, a DMR ID file (which may have no header), a radio-ID file in
// Brenlow (which its import reads none of), a list set this check does not
// read (ListSetEntries) or one with a kind outside the lists 0 to 14.
std::optional<std::vector<GivenRunFile>> GivenFilesOf(uint8_t mode, uint8_t kind, bool brenlow,
                                                      bool utf8) {
  const auto followed = [brenlow](int k) {
    return k >= 0 && k < kDmrIdListKind && !(brenlow && k == 1) && listrules::Capacity(k) > 0;
  };
  const QByteArray bytes = ReadAll(Path(kListCsv));
  std::vector<GivenRunFile> files;
  if (mode < 2) {
    const int k = kind % lists::CsvKinds().Count();
    if (!followed(k)) return std::nullopt;
    files.push_back({Path(kListCsv), k, true, HeaderTaken(k, bytes, utf8)});
    return files;
  }
  if (mode != 3) return std::nullopt;
  const std::optional<std::vector<std::pair<int, QByteArray>>> entries =
      ListSetEntries(ReadAll(Path(kListSet)));
  if (!entries || entries->empty()) return std::nullopt;
  for (const auto& [k, name] : *entries) {
    if (!followed(k)) return std::nullopt;
    const bool exists = name == kListCsv || name == kListSet;
    // A name that differs from a file's only in its letters' case is left
    // alone: whether it finds the file is the file system's business.
    if (!exists && (name.compare(kListCsv, Qt::CaseInsensitive) == 0 ||
                    name.compare(kListSet, Qt::CaseInsensitive) == 0 ||
                    name.compare(kListCgi, Qt::CaseInsensitive) == 0))
      return std::nullopt;
    files.push_back({Path(name.constData()), k, exists,
                     exists ? HeaderTaken(k, bytes, utf8) : std::optional<bool>(false)});
  }
  return files;
}

std::string ImportListInput(const model::DataSet& newData, const model::ModelGlobals& globals,
                            bool brenlow, uint8_t mode, uint8_t kind, uint8_t answers) {
  // What the export writes of every list before the run, for the lines about
  // the lists the run keeps. New data do not change, so their exports are
  // made once in each name mode and set of optional columns.
  static std::map<std::tuple<const model::DataSet*, int16_t, std::array<uint8_t, 100>>, KindExports>
      exportsOf;
  KindExports before;
  if (mode < 2) {
    model::Working() = newData;
    const model::ListOptions& options = model::ListOpts();
    const auto key = std::make_tuple(&newData, options.SameName, options.ExtendedColumnFlags);
    auto known = exportsOf.find(key);
    if (known == exportsOf.end()) known = exportsOf.emplace(key, ExportsOfEveryKind()).first;
    before = known->second;
  }
  lists::ListRunResult first;
  if (std::string failure =
          RunListImportOnce(newData, globals, mode, kind, answers, first, {.working = mode < 2});
      !failure.empty())
    return failure;
  // One copy for the process, as for the data file's round trip.
  static const auto imported = std::make_unique<model::DataSet>();
  *imported = model::Working();
  // Where the run's data differ from new data: the working set, which holds
  // them, goes back to new data by those pages alone.
  const std::optional<std::vector<ByteRange>> pages = DifferingPages(*imported, newData);
  const QStringList messages = Notifier().Texts();
  const bool firstReadAsUtf8 = std::any_of(messages.begin(), messages.end(), [](const QString& t) {
    return t.contains(model::LangText(98904));
  });
  if (mode < 2)
    if (std::string failure = DuplicateQuestionFollowsTheRule(
            kind % lists::CsvKinds().Count(), Path(kListCsv),
            InCodePage(ReadAll(Path(kListCsv)), firstReadAsUtf8), Notifier().Messages());
        !failure.empty())
      return failure;
  // Brenlow's import takes no radio-ID file (its import dialog offers none):
  // a run given one reads none of its cells, changes nothing and only ends.
  const bool fileRead = !(brenlow && kind % lists::CsvKinds().Count() == 1);
  if (!fileRead && mode < 2 &&
      (messages != QStringList{QStringLiteral("Import Complete!")} || !pages || !pages->empty()))
    return "Brenlow's import read a radio-ID file: " + messages.join(u'|').toStdString();
  if (std::string failure = ScanTimesOffered(*imported); !failure.empty())
    return "the imported data: " + failure;
  if (std::string failure = NoListWithoutMembers(*imported); !failure.empty())
    return "the imported data: " + failure;

  // The same files read again give the same data and the same messages:
  // nothing of one run is left for the next.
  // The first run left the file-image set as new data (it checked so).
  if (pages) CopyRanges(model::Working(), newData, *pages);
  lists::ListRunResult second;
  if (std::string failure = RunListImportOnce(newData, globals, mode, kind, answers, second,
                                              {.working = pages.has_value(), .fileImage = true});
      !failure.empty())
    return failure;
  if (second.end != first.end || second.failedFiles != first.failedFiles ||
      Notifier().Texts() != messages)
    return "a second run ends otherwise: " + Texts();
  if (std::memcmp(imported.get(), &model::Working(), sizeof newData) != 0)
    return "a second run gives other data: " + Difference(*imported, model::Working());
  // A file the run read as UTF-8 says so in the run's messages.
  const bool readAsUtf8 = std::any_of(messages.begin(), messages.end(), [](const QString& text) {
    return text.contains(model::LangText(98904));
  });
  // A DMR ID file is read item by item, as a file without a header line, only
  // when its first line is a physical line of more than 10000 characters: a
  // file whose first line is none (a line joined from a quoted cell that
  // spans lines is none) never ends inside such a record.
  if (mode < 2 && kind % lists::CsvKinds().Count() == kDmrIdListKind &&
      !ReadWithoutHeader(kDmrIdListKind,
                         ListFileLines(InCodePage(ReadAll(Path(kListCsv)), readAsUtf8))) &&
      std::any_of(messages.begin(), messages.end(),
                  [](const QString& text) { return text.contains(model::LangText(98940)); }))
    return "a DMR ID file without a line of more than 10000 characters is read as one without "
           "a header: " +
           Texts();
  // A DMR ID file whose first line is a physical line of more than 10000
  // characters is read field by field; a long line after it is a row like
  // any other, in the row after those read before it.
  if (mode < 2 && kind % lists::CsvKinds().Count() == kDmrIdListKind &&
      first.end == lists::ListRunEnd::Completed) {
    if (std::string failure =
            LongLineRecordsRead(InCodePage(ReadAll(Path(kListCsv)), readAsUtf8), *imported);
        !failure.empty())
      return failure + ": " + Texts();
  }
  // Names given names of their own are unique as stored.
  if (mode < 2 && fileRead && first.end == lists::ListRunEnd::Completed &&
      first.conflicts.ImportConflictMode == 1)
    if (std::string failure =
            NamesUniqueAsStored(kind % lists::CsvKinds().Count(),
                                InCodePage(ReadAll(Path(kListCsv)), readAsUtf8), *imported);
        !failure.empty())
      return failure + ": " + Texts();
  // A CSV file refused by its header names the first cell that names no
  // column.
  if (mode < 2 && first.end == lists::ListRunEnd::Completed && fileRead) {
    const int k = kind % lists::CsvKinds().Count();
    bool perMember = false;
    if (const std::optional<std::vector<QByteArray>> header =
            HeaderCells(k, ReadAll(Path(kListCsv)), readAsUtf8, perMember);
        header && listrules::Capacity(k) > 0) {
      const size_t entries = perMember ? 30 : listrules::MapEntries(k);
      if (std::string failure = RefusalNamesTheFirstUnknownCell(
              k, Path(kListCsv), *header, entries, k == kGroupListKind && perMember, messages);
          !failure.empty())
        return failure;
    }
    // A refused file is not read: no line of the closing message names a
    // cell or row of it, and the run's end names it among the files not read.
    const QString refused =
        QStringLiteral("ImportFromFileError---%1--%2").arg(QString::number(k), Path(kListCsv));
    const bool refusal = std::any_of(messages.begin(), messages.end(), [&](const QString& text) {
      return text == refused || text.startsWith(refused + u'\r') ||
             text.startsWith(refused + u'\n');
    });
    if (refusal) {
      for (const lists::ImportChange& change : second.changes.Shown())
        if (change.place.file == Path(kListCsv) && change.kind != lists::ImportChange::KeptChanged)
          return "a line names a cell of a refused file: " +
                 lists::ChangeLine(change).toStdString();
      if (std::none_of(first.failedFiles.begin(), first.failedFiles.end(),
                       [](const QString& file) { return file.startsWith(Path(kListCsv)); }))
        return "the run's end does not name a refused file: " + Texts();
    }
  }
  // The closing box names the files the run was given by what became of
  // them, and the lines of a file a later file of its list replaced say so.
  if (first.end == lists::ListRunEnd::Completed) {
    if (const std::optional<std::vector<GivenRunFile>> given =
            GivenFilesOf(mode, kind, brenlow, readAsUtf8)) {
      if (std::string failure = ClosingFilesFollowTheRule(*given, messages); !failure.empty())
        return failure;
      if (std::string failure = LaterFileLinesFollowTheRule(*given, second.changes.Shown());
          !failure.empty())
        return failure;
      if (std::string failure = mode < 2 && given->front().accepted.value_or(false)
                                    ? StopLineFollowsTheRule(
                                          given->front().kind, given->front().path,
                                          InCodePage(ReadAll(Path(kListCsv)), readAsUtf8), messages)
                                    : std::string();
          !failure.empty())
        return failure;
    }
  }
  // The line counting the lines past the cut closes the box only after a
  // full cut, whatever the run.
  if (first.end == lists::ListRunEnd::Completed)
    if (std::string failure = CutCountFollowsTheRule(messages, second.changes.Shown().size(), 0);
        !failure.empty())
      return failure;
  // The cells of a run of one CSV file that failed none and renamed nothing
  // against their rules; its change lines too when none was cut.
  const lists::ImportChanges& noted = second.changes;
  const bool cellsChecked = mode < 2 && first.end == lists::ListRunEnd::Completed &&
                            first.failedFiles.isEmpty() && second.conflicts.ImportConflictMode != 1;
  const bool linesChecked =
      cellsChecked && noted.Count() - noted.ListLines().size() <= lists::ImportChanges::kShownLines;
  std::vector<lists::ImportChange> changes(noted.Shown().begin(), noted.Shown().end());
  const QStringList listLines = noted.ListLines();

  // Imported data can be written to the radio without a box; they save, and
  // those of a run that went through come back from the file field by field
  // and go through a list set again.
  static std::set<DataChecked> saved, passed;
  const bool completed = first.end == lists::ListRunEnd::Completed;
  const DataChecked checked =
      completed ? DataCheckedOf(*imported, newData, answers, pages) : DataChecked();
  const bool savedBefore = completed && saved.count(checked.Alone());
  if (std::string failure = savedBefore ? std::string() : BuildsAWriteImage(imported.get());
      !failure.empty())
    return failure;
  if (!completed) {
    QByteArray bytes;
    return Save(Path("imported.rdt"), bytes);
  }
  if (!savedBefore) {
    if (std::string failure = SavesAndReopens(newData, brenlow); !failure.empty())
      return "the imported data: " + failure;
    saved.insert(checked.Alone());
  }
  if (!passed.count(checked) && !passed.count(checked.AnyAnswers())) {
    bool answersRead = false;
    if (std::string failure = ExportsAndImportsAgain(*imported, newData, pages, globals, answers,
                                                     answersRead, mode < 2 ? &before : nullptr);
        !failure.empty())
      return failure;
    passed.insert(answersRead ? checked : checked.AnyAnswers());
  }
  if (!cellsChecked) return {};
  if (std::string failure = KeptReferencesFollowTheirRecords(
          kind % lists::CsvKinds().Count(), newData, *imported, changes, linesChecked);
      !failure.empty())
    return failure;
  if (std::string failure =
          linesChecked ? SettingLinesMatchTheWindows(newData, *imported, listLines) : std::string();
      !failure.empty())
    return failure;
  const EmptyHeaderCells headerCells =
      fileRead ? EmptyHeaderCellsOf(kind % lists::CsvKinds().Count(),
                                    InCodePage(ReadAll(Path(kListCsv)), readAsUtf8))
               : EmptyHeaderCells();
  if (std::string failure = linesChecked && fileRead
                                ? HeaderCellLinesFollowTheRule(kind % lists::CsvKinds().Count(),
                                                               Path(kListCsv), changes, headerCells)
                                : std::string();
      !failure.empty())
    return failure;
  // The lines the run must give, cut or not: one for each header cell that
  // names no column (an empty one with a value under it), one for each row
  // left out that gives a value.
  int atLeast = 0;
  if (headerCells.unknownAll)
    atLeast += static_cast<int>(headerCells.unknown.size() +
                                (headerCells.whole ? headerCells.withValues.size() : 0));
  if (std::string failure =
          ChangeLinesFollowTheRule(kind % lists::CsvKinds().Count(), *imported, changes, listLines,
                                   before, newData, globals, readAsUtf8, linesChecked, atLeast);
      !failure.empty())
    return failure;
  if (std::string failure = CutCountFollowsTheRule(messages, noted.Shown().size(), atLeast);
      !failure.empty())
    return failure + ": " + Texts();
  return {};
}

}  // namespace

// New data with lists that name its records, so that a file that changes
// those records changes lists the run keeps: a zone of channels 1 and 2, a
// scan list of channel 1 with channel 2 its priority channel, a receive
// group list of the first contact, which channel 1 and key 1 call too; the
// power-on channels on the zone's channels. The first contact's radio ID is
// not its record's number, so that a lookup by radio ID that takes the one
// for the other fails.
const model::DataSet& WithListsNamingRecords(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(base);
  model::DataSet& d = *data;
  model::ZoneData& zone = d.Zones[0];
  zone.Valid = 1;
  platform::SetFixedText(zone.ZoneName, u"Zone 1");
  zone.CHs = 2;
  zone.CH_Index[0] = 0;
  zone.CH_Index[1] = 1;
  zone.CurWorkCH = 0;
  zone.CurWorkCH_Sub = 1;
  model::ScanData& scan = d.ScanLists[0];
  scan.Valid = 1;
  platform::SetFixedText(scan.Name, u"Scan 1");
  model::ResetScanSettings(scan.ScanSet);
  scan.CHs = 1;
  scan.CH_Index[0] = 0;
  scan.Zone_Index[0] = 0;
  scan.ScanSet.Scn_PriorityCH1 = 1 + 2;
  model::GCallData& group = d.GroupLists[0];
  group.Valid = 1;
  platform::SetFixedText(group.G_Name, u"Group 1");
  group.G_Count = 1;
  group.ContactID[0] = 0;
  d.Contacts[0].Code = 3100001;
  d.Channels[0].GroupID = 1;
  model::OneKeyEntry& key = d.Header.OneKey.OneKeys[0];
  key.Kind = 0;
  key.CallAttr = 2;
  key.CallList = 1;
  PowerOnOnZoneChannels(d);
  return d;
}

// New data with lists that name its records (WithListsNamingRecords) and
// records whose references the import's upkeep must move with care: channel 2
// analogue, so that each alarm (the analogue one on channel 1, the digital one
// on channel 2) stores a channel its window does not list; channel 3, and
// channel 4 a second "Channel 1" of another frequency, which APRS report
// channel 1 names; zone 1 of channels 3, 1 and 2 with channel A 1 and B 2, so
// that its first member is not A; group contacts 2 and 3, 3 a second
// "Contact 1" of another radio ID.
const model::DataSet& WithRecordsOutOfPlace(const model::DataSet& base) {
  static std::map<const model::DataSet*, std::unique_ptr<model::DataSet>> made;
  std::unique_ptr<model::DataSet>& data = made[&base];
  if (data) return *data;
  data = std::make_unique<model::DataSet>(WithListsNamingRecords(base));
  model::DataSet& d = *data;
  d.Channels[1].Type = 0;
  for (const int c : {2, 3}) {
    model::CHData& ch = d.Channels[static_cast<size_t>(c)];
    const int16_t id = ch.ID;
    ch = d.Channels[0];
    ch.ID = id;
    ch.RX_Fre += c;
    platform::SetFixedText(ch.Name, c == 2 ? u"Channel 3" : u"Channel 1");
  }
  d.Header.Alert.AnaChan = 0;
  d.Header.Alert.DigiChan = 1;
  d.APRS.DigiUpChan0 = 4;
  model::ZoneData& zone = d.Zones[0];
  zone.CHs = 3;
  zone.CH_Index[0] = 2;
  zone.CH_Index[1] = 0;
  zone.CH_Index[2] = 1;
  zone.CurWorkCH = 0;
  zone.CurWorkCH_Sub = 1;
  for (const int c : {1, 2}) {
    model::ContactData& contact = d.Contacts[static_cast<size_t>(c)];
    const int16_t id = contact.ID;
    contact = d.Contacts[0];
    contact.ID = id;
    contact.Code = 3100001 + c;
    platform::SetFixedText(contact.Name, c == 1 ? u"Contact 2" : u"Contact 1");
  }
  return d;
}

std::string ListImportInput(const uint8_t* data, size_t size) {
  // Three bytes choose the run; the rest is the file. Byte 0: bit 0 Brenlow,
  // bits 1-2 the file (0 or 1 a CSV file, 2 a downloaded list, 3 a list-set
  // file), bit 3 new data with lists that name its records
  // (WithListsNamingRecords), bit 4 the name-and-frequency mode, bit 5 new
  // data with records out of place (WithRecordsOutOfPlace, over those of bit
  // 3), bits 6-7 together 2 (bit 7 without bit 6) new data with kept
  // references whose cells do not tell their records (WithReferencesUntold,
  // over those of bits 3 and 5), bits 6-7 together 3 new data with kept
  // references at the ends of what they can name (WithReferencesAtTheirBounds);
  // bits 6-7 of 0 or 1 leave the choice to bits 3 and 5, as before these data
  // were added; byte 1 the kind; byte 2 the answers.
  const uint8_t choice = size > 0 ? data[0] : 0;
  const uint8_t kind = size > 1 ? data[1] : 0;
  const uint8_t answers = size > 2 ? data[2] : 0;
  const size_t skip = std::min<size_t>(size, 3);
  const QByteArray bytes(reinterpret_cast<const char*>(data) + skip,
                         static_cast<qsizetype>(size - skip));
  const uint8_t mode = (choice >> 1) & 3;
  for (const char* name : {kListCsv, kListCgi, kListSet}) QFile::remove(Path(name));
  const char* name = mode == 3 ? kListSet : mode == 2 ? kListCgi : kListCsv;
  if (!WriteAll(Path(name), bytes) || (mode == 3 && !WriteAll(Path(kListCsv), bytes)))
    return "the input could not be written";
  // The mode of the run, put back when the input is done.
  struct NameModeKept {
    int16_t was = model::ListOpts().SameName;
    ~NameModeKept() { model::ListOpts().SameName = was; }
  } const nameModeKept;
  const auto nameMode = [choice] { model::ListOpts().SameName = choice & 16 ? 1 : 0; };
  const auto startData = [choice](const model::DataSet& base) -> const model::DataSet& {
    if ((choice & 0xC0) == 0xC0) return WithReferencesAtTheirBounds(base);
    if ((choice & 0xC0) == 0x80) return WithReferencesUntold(base);
    if (choice & 32) return WithRecordsOutOfPlace(base);
    if (choice & 8) return WithListsNamingRecords(base);
    return base;
  };
  if (choice & 1) {
    BrenlowScope brenlow;
    nameMode();
    const BrenlowNewData& brenlowNew = BrenlowNew();
    return ImportListInput(startData(*brenlowNew.data), brenlowNew.globals, true, mode, kind,
                           answers);
  }
  // Each run copies new data into the sets itself: only the globals and the
  // file's state are set here.
  model::Globals() = shared::NewGlobals();
  model::DataState() = model::DataSetState();
  Notifier().Clear();
  nameMode();
  return ImportListInput(startData(shared::NewData()), shared::NewGlobals(), false, mode, kind,
                         answers);
}

namespace {

// A list file's DTMF codes as a user writes them: in every cell below the
// captions that holds three or more hexadecimal digits with a letter among
// them, E becomes "*", F "#" and A to D their lower-case letters.
QByteArray CodesAsTyped(const QByteArray& file) {
  QList<QByteArray> lines = file.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QList<QByteArray> cells = lines[i].split(',');
    for (QByteArray& cell : cells) {
      const QByteArray bare = cell.trimmed().replace('"', "");
      const bool code = bare.size() >= 3 && std::all_of(bare.begin(), bare.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                        });
      if (!code || std::all_of(bare.begin(), bare.end(), [](char c) { return c <= '9'; })) continue;
      for (char& c : cell) {
        if (c == 'E')
          c = '*';
        else if (c == 'F')
          c = '#';
        else if (c >= 'A' && c <= 'D')
          c = static_cast<char>(c - 'A' + 'a');
      }
    }
    lines[i] = cells.join(',');
  }
  return lines.join('\n');
}

}  // namespace

std::vector<std::string> ListImportSeeds() {
  std::vector<std::string> seeds;
  const auto exportKinds = [&seeds](uint8_t edition) {
    const QString path = Path("seed.csv");
    for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) {
      if (!lists::ExportListFile(kind, path)) continue;
      const QByteArray bytes = ReadAll(path);
      const std::string choice{static_cast<char>(edition), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + bytes.toStdString());
      if (const QByteArray typed = CodesAsTyped(bytes); typed != bytes)
        seeds.push_back(choice + typed.toStdString());
    }
  };
  // Over new data with lists that name its records: a channel file without
  // channel 2, a contact file whose contact has another name, and zone,
  // scan-list and group-list files whose members are not there (but for the
  // second group list's last).
  const auto keptListSeeds = [&seeds](uint8_t edition, const model::DataSet& data) {
    model::Working() = data;
    const QString path = Path("seed.csv");
    for (const int kind : {0, 2, 3, 5, 8}) {
      if (!lists::ExportListFile(kind, path)) continue;
      QList<QByteArray> lines = ReadAll(path).split('\n');
      if (kind == 0 && lines.size() > 2) lines.removeAt(2);
      if (kind == 5 && lines.size() > 1) lines[1].replace("Contact", "Renamed");
      if ((kind == 2 || kind == 3) && lines.size() > 1) lines[1].replace("Channel", "Gone");
      if (kind == 8 && lines.size() > 1) {
        // A second list names a contact that is gone before one that is
        // there, which it keeps.
        QByteArray second = lines[1];
        second.replace("\"1\",", "\"2\",")
            .replace("Group 1", "Group 2")
            .replace("\"Contact", "\"Gone 2|Contact");
        lines[1].replace("Contact", "Gone");
        lines.insert(2, second);
      }
      const std::string choice{static_cast<char>(edition | 8), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + lines.join('\n').toStdString());
      // Channel 1's frequencies given in more places than the field holds.
      if (kind == 0 && lines.size() > 1) {
        lines[1].replace("0000\",", "00001\",");
        seeds.push_back(choice + lines.join('\n').toStdString());
      }
    }
  };
  // A contact file over new data with one contact of each call type and ring
  // of a known set: imported data that save and come back show a ring or call
  // type the data file's contact stream takes otherwise.
  const auto everyRingSeed = [&seeds](uint8_t edition, const model::DataSet& base,
                                      std::string_view set) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = base;
    std::set<std::pair<int16_t, int16_t>> taken;
    size_t row = 0;
    for (const model::ContactData& c : known::Data(set).Contacts) {
      if (c.Valid <= 0 || !taken.insert({c.Call_Type, c.Ring}).second) continue;
      model::ContactData& to = model::Working().Contacts[row];
      const int16_t id = to.ID;
      to = c;
      to.ID = id;
      ++row;
    }
    const QString path = Path("seed.csv");
    const bool exported = lists::ExportListFile(model::kListContacts, path);
    model::Working() = *kept;
    if (!exported) return;
    const std::string choice{static_cast<char>(edition), static_cast<char>(model::kListContacts),
                             '\x03'};
    seeds.push_back(choice + ReadAll(path).toStdString());
  };
  // A scan-list file whose settings all differ from a new scan list's (its
  // look-back time B just below those the editor offers, which the import
  // replaces), over the data whose channels 1 and 2 it names.
  const auto scanSettingsSeed = [&seeds](uint8_t edition, const model::DataSet& data) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = data;
    model::ScanSetData& set = model::Working().ScanLists[0].ScanSet;
    set.Scn_Mode = 1;
    set.Scn_PriorityCh = 1;
    set.Scn_RevertCh = 5;
    set.Scn_LookBackTimeA = 7;
    set.Scn_LookBackTimeB = 4;
    set.Scn_DropoutDelay = 2;
    set.Scn_DwellTime = 50;
    const QString path = Path("seed.csv");
    if (lists::ExportListFile(model::kListScanLists, path)) {
      const std::string choice{static_cast<char>(edition | 8),
                               static_cast<char>(model::kListScanLists), '\x03'};
      seeds.push_back(choice + ReadAll(path).toStdString());
    }
    model::Working() = *kept;
  };
  exportKinds(0);
  keptListSeeds(0, WithListsNamingRecords(shared::NewData()));
  everyRingSeed(0, shared::NewData(), "a1");
  scanSettingsSeed(0, WithListsNamingRecords(shared::NewData()));
  {
    BrenlowScope brenlow;
    exportKinds(1);
    keptListSeeds(1, WithListsNamingRecords(*BrenlowNew().data));
    everyRingSeed(1, *BrenlowNew().data, "b1");
    scanSettingsSeed(1, WithListsNamingRecords(*BrenlowNew().data));
  }
  // A list-set file naming the CSV input, a missing file and itself.
  seeds.push_back(std::string("\x06\x00\x03", 3) +
                  "3\r\n5,\"list.csv\"\r\n6,\"none.CSV\"\r\n4,\"set.LST\"\r\n");
  return seeds;
}

namespace {

// A line of cells as the writer writes them.
QByteArray QuotedLine(const QList<QByteArray>& cells) {
  QByteArray line;
  for (const QByteArray& cell : cells) {
    if (!line.isEmpty()) line += ',';
    line += '"' + cell + '"';
  }
  return line + "\r\n";
}

// The export of a kind of the working data as lines of cells.
QList<QList<QByteArray>> ExportedCells(int kind) {
  QList<QList<QByteArray>> lines;
  const KindExport exported(kind);
  lines << QList<QByteArray>(exported.captions.begin(), exported.captions.end());
  for (const auto& [r, cells] : exported.rows) {
    QList<QByteArray> line{QByteArray::number(r)};
    line.append(QList<QByteArray>(cells.begin(), cells.end()));
    lines << line;
  }
  return lines;
}

QByteArray FileOf(const QList<QList<QByteArray>>& lines) {
  QByteArray file;
  for (const QList<QByteArray>& line : lines) file += QuotedLine(line);
  return file;
}

// Texts of a field's width: exactly as wide, ending in a character that is
// no blank; wider; with a double-byte character across the width; with
// blanks around it.
QList<QByteArray> WidthTexts(int width) {
  QByteArray full;
  for (int i = 0; i < width; ++i) full += static_cast<char>('A' + i % 26);
  full[width - 1] = 'z';
  return {full, full + "xyz", full.left(width - 1) + "\xD0\xC5" + "q", "  " + full.left(3) + "  "};
}

// Rows numbered from `first` after the header of `lines`, each a copy of the
// row `model` with its option cells set by turns: row j gives option j of a
// column, then a text no option has, then an empty cell; the cells of a
// column with seed cells of its own those by turns; and its text cells the
// texts of their width by turns.
void AddRuleRows(int kind, QList<QList<QByteArray>>& lines, const QList<QByteArray>& model,
                 int first, int count) {
  const QList<QByteArray> header = lines.front();
  for (int j = 0; j < count; ++j) {
    QList<QByteArray> row = model;
    row[0] = QByteArray::number(first + j);
    for (qsizetype c = 1; c < header.size() && c < row.size(); ++c) {
      const listrules::ColumnRule* rule = listrules::RuleNamed(kind, header[c]);
      if (!rule) continue;
      if (rule->form == listrules::Form::Option) {
        QList<QByteArray> texts;
        for (const listrules::Option& o : rule->options)
          if (o.reads || o.readsLiteral)
            texts << (o.readsLiteral ? QByteArray(o.readsLiteral)
                                     : listrules::CaptionText({o.reads}));
        if (rule->other.reads) texts << listrules::CaptionText({rule->other.reads});
        texts << "Nonesuch" << QByteArray();
        row[c] = texts[j % texts.size()];
      } else if (rule->seeds) {
        // Each column starts at another of its cells, so that a row mixes them.
        const QList<QByteArray> cells = rule->seeds();
        row[c] = cells[(j + c) % cells.size()];
      } else if (rule->form == listrules::Form::Text) {
        // A name column's texts differ in their first character.
        const QList<QByteArray> texts = WidthTexts(rule->width);
        row[c] = texts[j % texts.size()];
        if (rule->namesRow) row[c][row[c].startsWith(' ') ? 2 : 0] = static_cast<char>('0' + j);
      }
    }
    lines << row;
  }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ListRuleSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    const std::string edition = brenlow ? "_b" : "_a";
    const model::DataSet& base = brenlow ? *BrenlowNew().data : shared::NewData();
    const model::DataSet& named = WithListsNamingRecords(base);
    const auto add = [&](const std::string& name, uint8_t flags, int kind, const QByteArray& file) {
      const std::string choice{static_cast<char>((brenlow ? 1 : 0) | flags),
                               static_cast<char>(kind), '\x03'};
      seeds.emplace_back(name + edition, choice + file.toStdString());
    };
    for (const uint8_t sameName : {uint8_t{0}, uint8_t{16}}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      const std::string mode = sameName ? "_samename" : "";
      model::Working() = named;
      // Channels over the data whose lists they name: rows 3 on of every
      // option and text width.
      QList<QList<QByteArray>> channels = ExportedCells(kCsvChannels);
      if (channels.size() > 1) {
        QList<QList<QByteArray>> rules = channels;
        AddRuleRows(kCsvChannels, rules, channels[1], 3, 10);
        // The contact's name, call type and radio ID by turns: the model
        // row's, another contact's, texts no contact has, empty cells.
        const QList<QByteArray>& header = channels.front();
        const qsizetype name = header.indexOf(listrules::CaptionText({20025}));
        const qsizetype type = header.indexOf(listrules::CaptionText({20025, 20521}));
        const qsizetype id = header.indexOf(listrules::CaptionText({20025, 20510}));
        for (qsizetype l = 2; l < rules.size(); ++l) {
          const QList<QByteArray>& model = channels[1];
          if (name > 0) {
            const QList<QByteArray> names{model[name], model[name], "Nonesuch", {}};
            rules[l][name] = names[l % names.size()];
          }
          if (type > 0) {
            const QList<QByteArray> types{
                model[type], listrules::Text(20550), listrules::Text(20551), "Nonesuch", {}};
            rules[l][type] = types[(l / 2) % types.size()];
          }
          if (id > 0) {
            const QList<QByteArray> ids{model[id], "3100002", "0", "-1", "Nonesuch", {}};
            rules[l][id] = ids[(l + 1) % ids.size()];
          }
        }
        add("rules_channels" + mode, sameName | 8, kCsvChannels, FileOf(rules));
        QList<QList<QByteArray>> twins = channels;
        for (const int r : {3, 4}) {
          QList<QByteArray> row = channels[1];
          row[0] = QByteArray::number(r);
          row[2] = r == 3 ? "145.12500" : "435.25000";
          row[3] = row[2];
          twins << row;
        }
        add("twin_channels" + mode, sameName | 8, kCsvChannels, FileOf(twins));
        // One to three columns no list has before the last three: those are
        // then beyond the column map, given values other than new data's.
        for (int extra = 1; extra <= 3; ++extra) {
          QList<QList<QByteArray>> wide = channels;
          const qsizetype at = wide.front().size() - 3;
          for (qsizetype l = 0; l < wide.size(); ++l) {
            for (qsizetype c = at; c < wide[l].size() && l > 0; ++c)
              wide[l][c] = c == wide[l].size() - 1 ? "3" : listrules::CaptionText({20085});
            for (int e = extra; e >= 1; --e)
              wide[l].insert(at, l == 0 ? "Extra " + QByteArray::number(e) : "x");
          }
          add("extra_columns_channels_" + std::to_string(extra) + mode, sameName | 8, kCsvChannels,
              FileOf(wide));
        }
      }
      // Zones: channel A the second member and B the first; one to three
      // columns no list has before channel A.
      QList<QList<QByteArray>> zones = ExportedCells(kCsvZones);
      const QByteArray captionA = listrules::CaptionText({20221});
      const QByteArray captionB = listrules::CaptionText({20222});
      if (zones.size() > 1) {
        const qsizetype a = zones.front().indexOf(captionA);
        const qsizetype b = zones.front().indexOf(captionB);
        if (a > 0 && b > 0) {
          std::swap(zones[1][a], zones[1][b]);
          add("zone_channels_ab" + mode, sameName | 8, kCsvZones, FileOf(zones));
          for (int extra = 1; extra <= 3; ++extra) {
            QList<QList<QByteArray>> wide = zones;
            for (qsizetype l = 0; l < wide.size(); ++l)
              for (int e = extra; e >= 1; --e)
                wide[l].insert(a, l == 0 ? "Extra " + QByteArray::number(e) : "x");
            add("extra_columns_zones_" + std::to_string(extra) + mode, sameName | 8, kCsvZones,
                FileOf(wide));
          }
        }
      }
      // Contacts: a second and third group contact of the first one's name.
      QList<QList<QByteArray>> contacts = ExportedCells(kCsvContacts);
      if (contacts.size() > 1) {
        for (const int r : {2, 3}) {
          QList<QByteArray> row = contacts[1];
          row[0] = QByteArray::number(r);
          row[1] = QByteArray::number(3100000 + r);
          contacts << row;
        }
        add("twin_contacts" + mode, sameName | 8, kCsvContacts, FileOf(contacts));
      }
    }
    model::ListOpts().SameName = 0;
    model::Working() = base;
    // Contacts and the DMR ID list with every optional column, rows of
    // every option and text width.
    for (const int kind : {int{kCsvContacts}, 15}) {
      QList<QByteArray> header{listrules::CaptionText({10500})};
      for (const listrules::ColumnRule* rule : listrules::RulesOf(kind))
        header << listrules::CaptionText(rule->caption);
      QList<QByteArray> model{"1", "3100001"};
      while (model.size() < header.size()) model << QByteArray();
      QList<QList<QByteArray>> lines{header};
      AddRuleRows(kind, lines, model, 1, 7);
      for (qsizetype r = 1; r < lines.size(); ++r) lines[r][1] = QByteArray::number(3100000 + r);
      add(kind == kCsvContacts ? "every_contact_column" : "every_dmr_id_column", 0, kind,
          FileOf(lines));
    }
    // FM channels and scan lists: every option.
    for (const int kind : {int{kCsvFmChannels}, int{kCsvScanLists}}) {
      model::Working() = named;
      QList<QList<QByteArray>> lines = ExportedCells(kind);
      if (lines.size() < 2) {
        // New data holds no FM channel: one of 88.1 MHz.
        lines << QList<QByteArray>{"1", "88.100", QByteArray()};
      }
      const QList<QByteArray> model = lines[1];
      AddRuleRows(kind, lines, model, 1, kind == kCsvScanLists ? 13 : 4);
      lines.removeAt(1);
      add(kind == kCsvFmChannels ? "rules_fm" : "rules_scan_lists", 8, kind, FileOf(lines));
    }
  }
  // The one-key operations in both modes, over new data: rows by key names
  // (the first by a number, the running row), every option by turns, the
  // targets quick calls, texts no target has, and the first contact by its
  // name, call type and radio ID.
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::Working() = brenlow ? *BrenlowNew().data : shared::NewData();
    const model::DataSet& w = model::Working();
    const auto contact = std::find_if(w.Contacts.begin(), w.Contacts.end(),
                                      [](const model::ContactData& c) { return c.Valid > 0; });
    for (const uint8_t sameName : {uint8_t{0}, uint8_t{16}}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      QList<QList<QByteArray>> lines = ExportedCells(kCsvKeyOperations);
      lines.resize(1);
      const QList<QByteArray> header = lines.front();
      AddRuleRows(kCsvKeyOperations, lines, QList<QByteArray>(header.size()), 1, 18);
      const qsizetype target = header.indexOf(listrules::CaptionText({30334}));
      const qsizetype attr = header.indexOf(listrules::CaptionText({30333}));
      const qsizetype type = header.indexOf(listrules::CaptionText({30334, 20521}));
      const qsizetype id = header.indexOf(listrules::CaptionText({30334, 20510}));
      for (qsizetype l = 1; l < lines.size(); ++l) {
        QList<QByteArray>& row = lines[l];
        row[0] = l == 1 ? QByteArray("1") : listrules::KeyName(20 - static_cast<int>(l));
        if (l % 3 != 0 || target < 1 || attr < 1 || contact == w.Contacts.end()) continue;
        row[attr] = listrules::Text(l % 2 ? 30356 : 30357);
        row[target] =
            QByteArray(contact->Name,
                       static_cast<qsizetype>(qstrnlen(contact->Name, sizeof contact->Name)))
                .trimmed();
        if (type > 0)
          row[type] =
              l % 4 == 0 ? QByteArray() : listrules::Text(20550 + (contact->Call_Type + l / 6) % 3);
        if (id > 0)
          row[id] = l % 4 == 1 ? QByteArray("3100009") : QByteArray::number(contact->Code);
      }
      const std::string choice{static_cast<char>((brenlow ? 1 : 0) | sameName),
                               static_cast<char>(kCsvKeyOperations), '\x03'};
      // A small file of the call kinds alone, unquoted, that a replay of the
      // corpus (smaller inputs first) reaches early.
      if (!sameName) {
        const QByteArray caption = listrules::CaptionText({30335});
        QByteArray file = header[0] + "," + caption + "\r\n";
        const QList<QByteArray> cells = listrules::RuleNamed(kCsvKeyOperations, caption)->seeds();
        for (qsizetype k = 0; k < cells.size(); ++k)
          file += listrules::KeyName(static_cast<int>(k) + 2) + "," + cells[k] + "\r\n";
        seeds.emplace_back(std::string("one_key_call_kinds") + (brenlow ? "_b" : "_a"),
                           choice + file.toStdString());
      }
      seeds.emplace_back(
          std::string("rules_one_keys") + (sameName ? "_samename" : "") + (brenlow ? "_b" : "_a"),
          choice + FileOf(lines).toStdString());
    }
    model::ListOpts().SameName = 0;
  }
  // The signalling lists: every option, number and text width, over new
  // data; a row's code (or first tone) is given where its column is not
  // the one set by turns.
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::Working() = brenlow ? *BrenlowNew().data : shared::NewData();
    const std::vector<int> kinds =
        brenlow ? std::vector<int>{9, 10, 12, 13, 16, 17, 18} : std::vector<int>{9, 10, 12, 13};
    for (const int kind : kinds) {
      QList<QList<QByteArray>> lines = ExportedCells(kind);
      lines.resize(1);
      const QList<QByteArray>& header = lines.front();
      QList<QByteArray> model{"1"};
      for (qsizetype c = 1; c < header.size(); ++c) {
        const QByteArray& caption = header[c];
        model << (caption == listrules::Text(60079, true)   ? QByteArray("12345")
                  : caption == listrules::Text(30821)       ? QByteArray("123")
                  : caption == listrules::Text(30711)       ? QByteArray("12")
                  : caption == listrules::Text(60054, true) ? QByteArray("1000")
                                                            : QByteArray());
      }
      AddRuleRows(kind, lines, model, 1, std::min(20, listrules::Capacity(kind)));
      // Quick calls: each signalling in turn, so that each checks its number.
      for (qsizetype r = 1; kind == kCsvQuickCalls && r < lines.size() && header.size() > 1; ++r)
        lines[r][1] = listrules::Text(30350 + static_cast<int>(r % 4));
      const std::string choice{static_cast<char>(brenlow ? 1 : 0), static_cast<char>(kind), '\x03'};
      seeds.emplace_back("rules_signalling_" + std::to_string(kind) + (brenlow ? "_b" : "_a"),
                         choice + FileOf(lines).toStdString());
      // Quick calls whose signalling is a text no signalling has, empty, the
      // text of none and a DTMF code's text with a blank in front, each
      // with code 1.
      if (kind == kCsvQuickCalls) {
        const QList<QByteArray> kinds{
            "Nonesuch", {}, listrules::Text(30350), " " + listrules::Text(30351)};
        QList<QList<QByteArray>> other{
            {listrules::Text(30310), listrules::Text(30311), listrules::Text(30312)}};
        for (qsizetype r = 0; r < kinds.size(); ++r)
          other << QList<QByteArray>{QByteArray::number(r + 1), kinds[r], "1"};
        seeds.emplace_back(std::string("rules_quick_call_kinds") + (brenlow ? "_b" : "_a"),
                           choice + FileOf(other).toStdString());
      }
    }
  }
  model::Working() = *kept;
  return seeds;
}

}  // namespace fuzz
