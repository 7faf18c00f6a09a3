#include "fuzz/lists/run_checks.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/common/differences.h"
#include "fuzz/common/shared.h"
#include "fuzz/common/shown_bytes.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/header_cells_check.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_list.h"
#include "fuzz/lists/unique_variants_check.h"
#include "lists/csv/csv_line.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace fuzz::listcheck {

namespace {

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

}  // namespace

std::string ExportsAndImportsAgain(const model::DataSet& imported, const model::DataSet& newData,
                                   const std::optional<std::vector<ByteRange>>& pages,
                                   const model::ModelGlobals& globals, uint8_t answers,
                                   bool& answersRead, const StoredLists* before) {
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
    for (int k = 0; k < static_cast<int>(before->size()); ++k)
      if ((*before)[static_cast<size_t>(k)] && !asNew(k) &&
          !(StoredList(k) == *(*before)[static_cast<size_t>(k)]))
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
               QuotedBytes(a) + " -> " + QuotedBytes(b);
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
    if (std::string failure = OnlyNamesRenamed(model::Working(), *kept, newData); !failure.empty())
      return failure;
    remember(true, true);
    return {};
  }
  if (std::memcmp(kept.get(), &model::Working(), sizeof newData) != 0)
    return "keeping the duplicates gives other data: " + Difference(*kept, model::Working());
  remember(true, true);
  return {};
}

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

std::string DuplicateQuestionFollowsTheRule(
    int kind, const QString& path, const QByteArray& bytes,
    const std::vector<platform::RecordingNotifier::Message>& shown) {
  if (kind != 2 && kind != 3 && !(kind == 0 && !model::SameNameMode())) return {};
  if (model::Globals().LanguageIndex != 1) return {};
  const QString notReadInFull =
      QStringLiteral("The import finished, but these files could not be read in full.");
  for (const platform::RecordingNotifier::Message& m : shown)
    if (m.text.startsWith(notReadInFull) && m.text.contains(path + QStringLiteral(", "))) return {};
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
           "\" once (the name " + QuotedBytes(stored) + "): " + Texts();
  return {};
}

std::string StopLineFollowsTheRule(int kind, const QString& path, const QByteArray& bytes,
                                   const QStringList& messages) {
  // Exempt: the one-key operations' rows by their keys' names, and the DMR ID
  // list, whose header-less files read their first line as a row: this
  // reading places neither (dmr_id_long_lines judges the DMR ID list's rows
  // and ends; the cell rules the keys' rows).
  if (kind == kCsvKeyOperations || kind == kDmrIdListKind || kind < 0) return {};
  // Exempt: the stop lines are matched by their English texts; the other
  // languages change only the texts (the language files are given data).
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
  // The last line opens a quoted cell that is never closed and takes a line
  // break (a lone CR, a lone LF or both) on the way, and the reading reaches
  // it: the reader must stop there, whatever the line ends are.
  const bool quoteRunsAway = QuoteLeftOpen(bytes);
  bool runawayRead = false;
  // The column each header place names: a place the reader stores nothing
  // of (-1; a per-member group-list header's unnamed places are 0), the row
  // number (0), or a column the list reads (1 up).
  std::vector<int> columnIds;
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
      const bool perMember = kind == kGroupListKind && PerMemberHeader(line);
      columnIds.assign(perMember ? 30 : listrules::MapEntries(kind), perMember ? 0 : -1);
      for (size_t i = 0; i < cells.size() && i < columnIds.size(); ++i)
        columnIds[i] =
            listrules::HeaderCellNames(kind, listrules::TrimmedAtNull(cells[i]), perMember);
      if (const auto at = std::find(columnIds.begin(), columnIds.end(), 0); at != columnIds.end())
        rowAt = static_cast<size_t>(at - columnIds.begin());
      continue;
    }
    ++dataLines;
    const std::optional<int32_t> row =
        rowAt && *rowAt < cells.size() ? RowOfCell(cells[*rowAt], capacity) : std::nullopt;
    zeroGiven = zeroGiven || row == 0;
    rowLines.emplace(row.value_or(dataLines), cells);
    dataCells.push_back(cells);
    // A line of row number 0 with a cell under a column the list reads: the
    // reader stores each such cell, an empty one too, and row 0 fails at the
    // first store. Cells under places it stores nothing of never reach it.
    bool stored = false;
    for (size_t i = 0; i < cells.size() && i < columnIds.size(); ++i)
      stored = stored || columnIds[i] >= 1;
    const bool runaway =
        quoteRunsAway && l + 1 == lines.size() && (line.contains('\r') || line.contains('\n'));
    if (dataLines <= capacity && !stopsBefore && !zeroRead && runaway) runawayRead = true;
    if (dataLines <= capacity && !stopsBefore && row == 0 && stored) zeroRead = true;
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
  if (runawayRead && !stop)
    return "a file whose last line opens a quoted cell that takes a line break and is never "
           "closed is not named with where its reading stopped: " +
           Texts();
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
    // Exempt: a row no data line addresses by this check's reading (its
    // row-number rule, RowOfCell, and the running row) cannot be told from
    // the line; the cell rules judge what each addressed row stores.
    if (first == last) return {};
    if (std::none_of(first, last, [&holds](const auto& line) { return holds(line.second); }))
      return said + " names a cell that row " + std::to_string(row) + " does not hold";
  }
  return {};
}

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

}  // namespace fuzz::listcheck
