// The list import's harness: a list file (or a list set) through the import
// run in either edition, each run judged by the list-import checks
// (list_file.h, stored_list.h, cell_checks.h, change_lines.h, run_checks.h and
// the checks beside them).
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "fuzz/common/differences.h"
#include "fuzz/common/round_trip.h"
#include "fuzz/common/shared.h"
#include "fuzz/data/list_sets.h"
#include "fuzz/data/settings_sets.h"
#include "fuzz/entries.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/change_lines.h"
#include "fuzz/lists/dmr_id_long_lines.h"
#include "fuzz/lists/header_cells_check.h"
#include "fuzz/lists/kept_references.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/run_checks.h"
#include "fuzz/lists/run_end_check.h"
#include "fuzz/lists/settings_check.h"
#include "fuzz/lists/staging_reset_check.h"
#include "fuzz/lists/stored_list.h"
#include "fuzz/lists/unique_variants_check.h"
#include "fuzz/lists/unread_file_check.h"
#include "lists/csv/csv_line.h"
#include "lists/files/csv_reader.h"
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
#include "platform/notifier.h"

namespace fuzz::listcheck {

namespace {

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

// The checks of a CSV file as the run read it: every row of a DMR ID file in
// its row whatever the length of its lines, the names a run gives duplicates
// and the references of the lists it kept, and a file refused by its header
// naming the first cell that names no column and no line naming it.
std::string FileReadByItsRules(uint8_t mode, uint8_t kind, bool fileRead, bool readAsUtf8,
                               const lists::ListRunResult& first,
                               const lists::ListRunResult& second, const QStringList& messages,
                               const model::DataSet& newData, const model::DataSet& imported) {
  // A DMR ID file's every row is read, whatever the length of its lines: its
  // first line is a header when a cell of it names a column, and its first
  // row when it is seven cells naming none.
  if (mode < 2 && kind % lists::CsvKinds().Count() == kDmrIdListKind &&
      first.end == lists::ListRunEnd::Completed) {
    if (std::string failure =
            DmrIdRowsRead(InCodePage(ReadAll(Path(kListCsv)), readAsUtf8), imported);
        !failure.empty())
      return failure + ": " + Texts();
  }
  // Names given names of their own are unique as stored, rows whose name is
  // their own keep it, and variants take no name the file gives or the list
  // held; the references of the lists the run kept follow their records.
  if (mode < 3 && fileRead && first.end == lists::ListRunEnd::Completed &&
      first.conflicts.ImportConflictMode == 1) {
    const int k = kind % lists::CsvKinds().Count();
    const QByteArray file = ReadAll(Path(mode == 2 ? kListCgi : kListCsv));
    if (std::string failure =
            VariantsFollowTheRule(k, InCodePage(file, readAsUtf8), mode == 2, newData, imported);
        !failure.empty())
      return failure + ": " + Texts();
    if (std::string failure = first.failedFiles.isEmpty() ? KeptReferencesFollowTheirRecords(
                                                                k, newData, imported, {}, false)
                                                          : std::string();
        !failure.empty())
      return failure + ": " + Texts();
  }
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
  return {};
}

// The closing box names the files the run was given by what became of them,
// the lines of a file a later file of its list replaced say so, the stop line
// follows its rule, and the count of the lines past the cut closes the box.
std::string ClosingBoxByItsRules(uint8_t mode, uint8_t kind, bool brenlow, bool readAsUtf8,
                                 const lists::ListRunResult& first,
                                 const lists::ListRunResult& second, const QStringList& messages) {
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
  return {};
}

// The cells and change lines of a run of one CSV file that failed none and
// renamed nothing: the references of the lists it kept, the setting lines
// against the windows, the lines about header cells, the change lines and the
// count of the lines past the cut.
std::string CellsAndLinesByTheirRules(uint8_t kind, bool brenlow, bool fileRead, bool readAsUtf8,
                                      bool linesChecked, const model::DataSet& newData,
                                      const model::ModelGlobals& globals,
                                      const model::DataSet& imported, const StoredLists& before,
                                      const lists::ImportChanges& noted,
                                      const QStringList& messages) {
  std::vector<lists::ImportChange> changes(noted.Shown().begin(), noted.Shown().end());
  const QStringList listLines = noted.ListLines();
  if (std::string failure = KeptReferencesFollowTheirRecords(
          kind % lists::CsvKinds().Count(), newData, imported, changes, linesChecked);
      !failure.empty())
    return failure;
  if (std::string failure = linesChecked
                                ? SettingLinesMatchTheWindows(newData, imported, listLines, brenlow,
                                                              kind % lists::CsvKinds().Count())
                                : std::string();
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
          ChangeLinesFollowTheRule(kind % lists::CsvKinds().Count(), imported, changes, listLines,
                                   before, newData, globals, readAsUtf8, linesChecked, atLeast);
      !failure.empty())
    return failure;
  if (std::string failure = CutCountFollowsTheRule(messages, noted.Shown().size(), atLeast);
      !failure.empty())
    return failure + ": " + Texts();
  return {};
}

std::string ImportListInput(const model::DataSet& newData, const model::ModelGlobals& globals,
                            bool brenlow, uint8_t mode, uint8_t kind, uint8_t answers) {
  // What the export writes of every list before the run, for the lines about
  // the lists the run keeps. New data do not change, so their exports are
  // made once in each name mode and set of optional columns.
  static std::map<std::tuple<const model::DataSet*, int16_t, std::array<uint8_t, 100>>, StoredLists>
      exportsOf;
  StoredLists before;
  if (mode < 2) {
    model::Working() = newData;
    const model::ListOptions& options = model::ListOpts();
    const auto key = std::make_tuple(&newData, options.SameName, options.ExtendedColumnFlags);
    auto known = exportsOf.find(key);
    if (known == exportsOf.end()) known = exportsOf.emplace(key, ListsOfEveryKind()).first;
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

  // The same files read again, after an earlier run that left every list's
  // staging list full, give the same data and the same messages: nothing of
  // one run is left for the next.
  // The first run left the file-image set as new data (it checked so).
  if (pages) CopyRanges(model::Working(), newData, *pages);
  if (std::string failure = FillEveryStagingList(newData); !failure.empty()) return failure;
  lists::ListRunResult second;
  if (std::string failure = RunListImportOnce(newData, globals, mode, kind, answers, second,
                                              {.working = pages.has_value(), .fileImage = true});
      !failure.empty())
    return failure;
  if (second.end != first.end || second.failedFiles != first.failedFiles ||
      Notifier().Texts() != messages)
    return "a second run, after an earlier run of other files, ends otherwise: " + Texts();
  if (std::memcmp(imported.get(), &model::Working(), sizeof newData) != 0)
    return "a second run, after an earlier run of other files, gives other data: " +
           DifferenceOrBytes(*imported, model::Working());
  // A file the run read as UTF-8 says so in the run's messages.
  const bool readAsUtf8 = std::any_of(messages.begin(), messages.end(), [](const QString& text) {
    return text.contains(model::LangText(98904));
  });
  if (std::string failure = FileReadByItsRules(mode, kind, fileRead, readAsUtf8, first, second,
                                               messages, newData, *imported);
      !failure.empty())
    return failure;
  if (std::string failure =
          ClosingBoxByItsRules(mode, kind, brenlow, readAsUtf8, first, second, messages);
      !failure.empty())
    return failure;
  // A file of which no row was read changes nothing.
  if (mode < 2 && fileRead && first.end == lists::ListRunEnd::Completed)
    if (std::string failure = UnreadFileChangesNothing(
            kind % lists::CsvKinds().Count(), Path(kListCsv),
            InCodePage(ReadAll(Path(kListCsv)), readAsUtf8), messages, newData, *imported);
        !failure.empty())
      return failure + ": " + Texts();
  // The cells of a run of one CSV file that failed none and renamed nothing
  // against their rules; its change lines too when none was cut.
  const lists::ImportChanges& noted = second.changes;
  const bool cellsChecked = mode < 2 && first.end == lists::ListRunEnd::Completed &&
                            first.failedFiles.isEmpty() && second.conflicts.ImportConflictMode != 1;
  const bool linesChecked =
      cellsChecked && noted.Count() - noted.ListLines().size() <= lists::ImportChanges::kShownLines;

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
  return CellsAndLinesByTheirRules(kind, brenlow, fileRead, readAsUtf8, linesChecked, newData,
                                   globals, *imported, before, noted, messages);
}

}  // namespace

}  // namespace fuzz::listcheck

namespace fuzz {

std::string ListImportInput(const uint8_t* data, size_t size) {
  using namespace listcheck;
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
  // were added, but bits 6-7 of 1 with bit 3 choose new data with the
  // settings at the ends of their windows' lists (WithSettingsAtTheirBounds:
  // with bit 5 on their last entries, else on their first); byte 1 the kind;
  // byte 2 the answers.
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
    if ((choice & 0xC8) == 0x48) return WithSettingsAtTheirBounds(base, choice & 32);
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

}  // namespace fuzz
