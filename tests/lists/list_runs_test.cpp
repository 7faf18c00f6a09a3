// Whole import and export runs: what is chosen, the progress, the messages
// that end a run, the list-set files and one run at a time.
#include "lists/runs/list_runs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "carried_fields.h"
#include "datafile/change_test.h"
#include "list_run_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/files/list_set_file.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"

namespace liststest {
namespace {

using lists::ListRunEnd;
using platform::Answer;

constexpr int kAddressBook = 4;
constexpr int kContacts = 5;
constexpr int kPresetSms = 6;
constexpr int kFmChannels = 7;

// An address book of two entries, a contact and a preset message.
const std::vector<RunFile> kSmallFiles = {
    {kAddressBook, {0, 1, 2}, {{"1", "123", "Ann"}, {"2", "456", "Bob"}}},
    {kContacts, {0, 1, 3}, {{"1", "100", "Cat"}}},
    {kPresetSms, {0, 1}, {{"1", "Hello"}}}};

QString ImportFailure(int kind, const QString& path) {
  return lists::ListFileMessage(lists::kImportFromFileError, kind, path);
}
QString ReadFailureOf(int kind, const QString& path) {
  return lists::ListFileMessage(lists::kImportFromFileErrorr, kind, path);
}
QString ExportFailure(int kind, const QString& path) {
  return lists::ListFileMessage(lists::kExportToFileError, kind, path);
}
QString FailedExport(const QStringList& files) {
  return model::LangText(98903) + QStringLiteral("\r\n") + files.join(QStringLiteral("\r\n"));
}

QString BookName(int index) {
  return platform::FixedText(model::Working().AddressBook[index].CBName);
}
QString SmsText(int index) {
  return platform::FixedText(model::Working().PresetSms()[index].Context);
}

// Every list grid, each once: the merge rewrites references in kept lists too.
const std::vector<int16_t> kEveryListGrid = {
    model::kListChannels,    model::kListRadioIds, model::kListZones,     model::kListScanLists,
    model::kListAddressBook, model::kListContacts, model::kListPresetSms, model::kListFmChannels,
    model::kListGroupLists,  model::kListDmrIds};

TEST_F(ListRunTest, NoPathChosenCompletesAndChangesNothing) {
  const QByteArray before = WorkingBytes();
  QStringList paths = Paths({{kAddressBook, QStringLiteral("   ")}});
  const lists::ListRunResult result = lists::RunListImport(paths);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  EXPECT_TRUE(WorkingBytes() == before);
  EXPECT_TRUE(progress_.captions.isEmpty());
  // A shorter list of paths leaves the kinds beyond it unchosen.
  ClearMessages();
  EXPECT_EQ(lists::RunListImport({}).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
}

TEST_F(ListRunTest, ADuplicateIdInTheSecondFileCommitsNeitherFile) {
  const QStringList paths =
      WriteFiles({kSmallFiles[0], {kContacts, {0, 1, 3}, {{"1", "100", "A"}, {"2", "100", "B"}}}});
  const QByteArray before = WorkingBytes();
  QueueAnswers({Answer::Ok, Answer::No});
  const lists::ListRunResult result = lists::RunListImport(paths);
  EXPECT_EQ(result.end, ListRunEnd::Refused);
  EXPECT_EQ(Messages(),
            QStringList({lists::ConflictPrompt(lists::kDuplicateRadioId), model::LangText(99011)}));
  EXPECT_TRUE(WorkingBytes() == before);
  EXPECT_TRUE(grids_.grids.empty());
  EXPECT_FALSE(progress_.open);
}

TEST_F(ListRunTest, CommittedRunsAnnounceEveryListGrid) {
  const QStringList paths = WriteFiles({kSmallFiles[2]});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(grids_.grids, kEveryListGrid);
  EXPECT_EQ(SmsText(0), QStringLiteral("Hello"));
}

TEST_F(ListRunTest, AFileShorterThanItsCapacityCompletesItsStage) {
  const QStringList paths = WriteFiles({kSmallFiles[0], kSmallFiles[2]});
  EXPECT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  EXPECT_EQ(progress_.captions, QStringList({model::LangText(30603)}));
  // Two stages: the first file of two rows out of 128 moves the upper bar to
  // half, the second closes the window.
  EXPECT_EQ(progress_.stageBar, std::vector<int>({50}));
  EXPECT_EQ(progress_.stepBar, std::vector<int>({1, 2, 0, 1}));
  EXPECT_EQ(progress_.closes, 1);
  EXPECT_FALSE(progress_.open);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
}

// A refused header and a read failure: the other files are committed, the
// rows before the failure too, and one message names both files and the row
// the failure left out.
TEST_F(ListRunTest, FailedFilesAreNamedInsteadOfSuccess) {
  UseContact(0, QStringLiteral("Old"), 5, 0);
  model::Working().AddressBook[0].Valid = 1;
  platform::SetFixedText(model::Working().AddressBook[0].CBName, u"Kept");
  // Row 0 addresses no record.
  const QStringList paths = WriteFiles(
      {{kAddressBook, {}, {{"1", "123", "Ann"}}},
       {kContacts, {0, 1, 3}, {{"1", "100", "Cat"}, {"0", "99", "Dog"}, {"3", "7", "Eel"}}},
       kSmallFiles[2]});
  // The address book's header names no column.
  Write(QStringLiteral("kind4.csv"), Csv({{"Nothing", "Here"}, {"1", "123", "Ann"}}));

  const lists::ListRunResult result = lists::RunListImport(paths);

  EXPECT_EQ(result.end, ListRunEnd::Completed);
  const QStringList failed = {paths[kAddressBook], paths[kContacts]};
  EXPECT_EQ(result.failedFiles, failed);
  const QString path = paths[kContacts];
  // The file that stopped part-way says where and why, in its box and its line.
  const QString stop =
      QStringLiteral("row 0: the row number names no row of this list, which has rows 1 to 10000");
  EXPECT_EQ(Messages(),
            QStringList(
                {ImportFailure(kAddressBook, paths[kAddressBook]) + QStringLiteral("\r\n") +
                     model::LangText(98920).arg(QStringLiteral("Nothing")),
                 ReadFailureOf(kContacts, path) + QStringLiteral("\r\nReading stopped at ") + stop,
                 FailedImport({paths[kAddressBook], path + QStringLiteral(", ") + stop},
                              {paths[kPresetSms]})}));
  EXPECT_EQ(BookName(0), QStringLiteral("Kept"));
  EXPECT_EQ(LiveName(kContacts, 0), QStringLiteral("Cat"));
  EXPECT_EQ(LiveName(kContacts, 1), QString());
  EXPECT_EQ(LiveName(kContacts, 2), QString());
  EXPECT_EQ(SmsText(0), QStringLiteral("Hello"));
  EXPECT_EQ(grids_.grids, kEveryListGrid);
}

TEST_F(ListRunTest, ListSetExportNamesFilesAfterTheKindsAndReadsBackFromAnotherDirectory) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("set")));
  const QString listSet = dir_.filePath(QStringLiteral("set/all.LST"));
  const QStringList paths = WriteFiles(kSmallFiles);
  ASSERT_EQ(lists::RunListImport(paths).end, ListRunEnd::Completed);
  const testsupport::DataSetPtr imported = testsupport::CopyOfSet(Data());
  ClearMessages();

  const lists::ListRunResult exported = lists::RunListSetExport(listSet);
  EXPECT_EQ(exported.end, ListRunEnd::Completed);
  EXPECT_TRUE(exported.failedFiles.isEmpty());
  EXPECT_EQ(Messages(), QStringList({"Export Complete!"}));
  const QStringList names = {"Channels.CSV",    "RadioIDs.CSV",       "Zones.CSV",
                             "ScanLists.CSV",   "AddressBook.CSV",    "DigitalContacts.CSV",
                             "PrefabSMS.CSV",   "FMChannels.CSV",     "RXGroupLists.CSV",
                             "5-ToneCodes.CSV", "2-ToneCodes.CSV",    "DTMFCodes.CSV",
                             "QuickCalls.CSV",  "StatusMessages.CSV", "OneTouchOperations.CSV",
                             "DMRIDList.CSV"};
  lists::ListSetTable table;
  ASSERT_EQ(lists::ReadListSetFile(listSet, table), lists::ListSetRead::Ok);
  ASSERT_EQ(table.size(), 16u);
  for (size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].kind, static_cast<int16_t>(k));
    EXPECT_EQ(table[k].fileName, names[static_cast<qsizetype>(k)]);
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QStringLiteral("set/") + names[k]))) << k;
  }

  ResetWorking();
  ClearMessages();
  QTemporaryDir elsewhere;
  const ScopedCurrentDir cd(elsewhere.path());
  const lists::ListRunResult result = ImportListSetBothWays(listSet);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_TRUE(result.failedFiles.isEmpty());
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  const QStringList diffs = CarriedListDiffs(*imported, Data(), false);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  EXPECT_EQ(BookName(1), QStringLiteral("Bob"));
  EXPECT_EQ(LiveName(kContacts, 0), QStringLiteral("Cat"));
}

// Whichever way the merge's ties fall, a scan list takes its channels from
// the zones as they resolved, and what the kept lists lose ends alike.
TEST_F(ListRunTest, ListSetsThatRenameWhatListsNameEndAlikeWhicheverWayTiesFall) {
  ExpectRenamingListSetsEndAlikeBothWays();
}

// A list-set entry naming a missing file, one of a kind outside the table and
// one in a folder below the list-set file's ("\" separates folders too).
TEST_F(ListRunTest, ListSetEntriesThatFailAreNamedAndTheRunGoesOn) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("sub")));
  Write(QStringLiteral("sub/sms.CSV"),
        Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}, {"1", "Hello"}}));
  const QString listSet =
      Write(QStringLiteral("set.LST"),
            "3\r\n4,\"missing.CSV\"\r\n20,\"odd.CSV\"\r\n6,\"sub\\sms.CSV\"\r\n");
  const QString missing = dir_.filePath(QStringLiteral("missing.CSV"));
  const QString odd = dir_.filePath(QStringLiteral("odd.CSV"));

  const lists::ListRunResult result = lists::RunListSetImport(listSet);

  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.failedFiles, QStringList({missing, odd}));
  // A file that is not there says so, and so does the run's end, once: it
  // is not among the files read in part.
  EXPECT_EQ(Messages(),
            QStringList({ReadFailureOf(kAddressBook, missing) + QStringLiteral("\r\n") +
                             model::LangText(98924),
                         ImportFailure(20, odd),
                         QStringLiteral("Import Complete!\r\n\r\n") + model::LangText(98925) +
                             QStringLiteral("\r\n") + missing + QStringLiteral("\r\n") + odd}));
  EXPECT_EQ(SmsText(0), QStringLiteral("Hello"));
  EXPECT_EQ(progress_.closes, 1);
  EXPECT_FALSE(progress_.open);
}

// A list set may name one kind twice: the second file's header empties what
// the first file stored, and a run's start empties what an earlier run left.
TEST_F(ListRunTest, AKindNamedTwiceKeepsOnlyItsSecondFilesRows) {
  Write(
      QStringLiteral("first.CSV"),
      Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}, {"1", "A1"}, {"2", "A2"}, {"3", "A3"}}));
  Write(QStringLiteral("second.CSV"),
        Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}, {"1", "B1"}}));
  Write(QStringLiteral("empty.CSV"), Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}}));
  struct Case {
    const char* listSet;
    std::vector<QString> texts;  // of the first three messages, "" for one not in use
  };
  const Case cases[] = {
      {"2\r\n6,\"first.CSV\"\r\n6,\"second.CSV\"\r\n", {"B1", "", ""}},
      {"2\r\n6,\"empty.CSV\"\r\n6,\"first.CSV\"\r\n", {"A1", "A2", "A3"}},
      {"1\r\n6,\"second.CSV\"\r\n", {"B1", "", ""}},
      {"1\r\n6,\"empty.CSV\"\r\n", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listSet);
    const QString listSet = Write(QStringLiteral("set.LST"), c.listSet);
    ASSERT_EQ(lists::RunListSetImport(listSet).end, ListRunEnd::Completed);
    std::vector<QString> texts;
    for (int i = 0; i < 3; ++i)
      texts.push_back(model::Working().PresetSms()[i].Valid > 0 ? SmsText(i) : QString());
    EXPECT_EQ(texts, c.texts);
  }
}

// A later file of a kind whose header is refused clears nothing: the earlier
// file's rows stand, and the run's end names which file failed and which was
// imported.
TEST_F(ListRunTest, ARefusedLaterFileOfAKindLeavesTheEarlierFilesRows) {
  ExpectARefusedLaterFileClearsNothing();
}

// A file that stops at its first row changes nothing, alone or after a file
// of its kind read whole, as a refused header does.
TEST_F(ListRunTest, AFileThatReadsNoRowChangesNothing) {
  ExpectAFileThatReadsNoRowChangesNothing();
}

// Two list-set imports in one process: whatever the first run met (values
// stored otherwise, rows left out, files missing or read as UTF-8, duplicate
// names, lists that lost members or were freed), the second run, of the lists
// as they now are, names nothing of it.
TEST_F(ListRunTest, ASecondRunsMessageHoldsNothingOfTheFirst) {
  constexpr int kChannels = 0;
  const QByteArray channelHeader =
      Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 2)}});
  struct Case {
    const char* what;
    std::function<void()> setup;  // the working data before the first run
    QByteArray listSet;
    std::vector<std::pair<QString, QByteArray>> files;
    std::vector<Answer> answers;
  };
  const std::vector<Case> cases = {
      {"values stored otherwise and rows left out",
       [] {},
       "1\r\n0,\"ch.CSV\"\r\n",
       {{QStringLiteral("ch.CSV"), channelHeader + Csv({{"1", "C1", "999"}, {"2", "", "430"}})}},
       {}},
      {"a file missing and one read as UTF-8",
       [] {},
       "2\r\n4,\"missing.CSV\"\r\n6,\"sms.CSV\"\r\n",
       {{QStringLiteral("sms.CSV"),
         Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}, {"1", "\xE4\xBD\xA0\xE5\xA5\xBD"}})}},
       {}},
      {"duplicate names renamed, the report declined",
       [] {},
       "1\r\n0,\"ch.CSV\"\r\n",
       {{QStringLiteral("ch.CSV"), channelHeader + Csv({{"1", "A", "430"}, {"2", "A", "431"}})}},
       {Answer::Yes, Answer::Yes, Answer::No}},
      {"a zone that lost its member and was freed",
       [] {
         UseChannel(0, QStringLiteral("Keep"));
         UseZone(0, QStringLiteral("Z"), {0});
       },
       "1\r\n0,\"ch.CSV\"\r\n",
       {{QStringLiteral("ch.CSV"), channelHeader + Csv({{"1", "Other", "430"}})}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    c.setup();
    for (const auto& [name, bytes] : c.files) Write(name, bytes);
    ClearMessages();
    QueueAnswers(c.answers);
    const lists::ListRunResult first =
        lists::RunListSetImport(Write(QStringLiteral("first.LST"), c.listSet));
    ASSERT_EQ(first.end, ListRunEnd::Completed);
    ASSERT_NE(Messages(), QStringList({"Import Complete!"})) << "the first run names something";

    // The lists as the first run left them, exported and imported again.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("again")));
    const QString again = dir_.filePath(QStringLiteral("again/set.LST"));
    ASSERT_TRUE(lists::RunListSetExport(again).failedFiles.isEmpty());
    ClearMessages();
    const lists::ListRunResult second = lists::RunListSetImport(again);
    EXPECT_EQ(second.end, ListRunEnd::Completed);
    EXPECT_TRUE(second.failedFiles.isEmpty());
    EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
    EXPECT_EQ(second.changes.Count(), 0);
    EXPECT_TRUE(second.conflicts.ImportConflictList.isEmpty());
    EXPECT_FALSE(second.conflicts.DuplicateNameAsked);
  }
}

TEST_F(ListRunTest, AListSetFileThatCannotBeReadChangesNothing) {
  const QByteArray files[] = {"0\r\n", "-1\r\n4,\"a.CSV\"\r\n", "two\r\n", "2\r\n4,\"a.CSV\"\r\n",
                              ""};
  WriteFiles({kSmallFiles[0]});
  const QByteArray before = WorkingBytes();
  for (const QByteArray& bytes : files) {
    ClearMessages();
    const QString path = Write(QStringLiteral("set.LST"), bytes);
    const lists::ListRunResult result = lists::RunListSetImport(path);
    EXPECT_EQ(result.end, ListRunEnd::ListSetFailed) << bytes.toStdString();
    EXPECT_EQ(result.failedFiles, QStringList({path}));
    EXPECT_EQ(Messages(), QStringList({"ImportFromFileListError"})) << bytes.toStdString();
  }
  ClearMessages();
  const QString missing = dir_.filePath(QStringLiteral("none.LST"));
  EXPECT_EQ(lists::RunListSetImport(missing).end, ListRunEnd::ListSetFailed);
  EXPECT_EQ(Messages(), QStringList({"ImportFromFileListError"}));
  EXPECT_TRUE(WorkingBytes() == before);
  EXPECT_TRUE(grids_.grids.empty());
}

TEST_F(ListRunTest, FilesThatCannotBeWrittenAreNamedInsteadOfSuccess) {
  const QString good = dir_.filePath(QStringLiteral("book.csv"));
  const QString bad = dir_.filePath(QStringLiteral("no/such/folder/sms.csv"));
  lists::ListRunResult result =
      lists::RunListExport(Paths({{kAddressBook, good}, {kPresetSms, bad}}));
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.failedFiles, QStringList({bad}));
  EXPECT_EQ(Messages(), QStringList({ExportFailure(kPresetSms, bad), FailedExport({bad})}));
  EXPECT_TRUE(QFileInfo::exists(good));

  // A list-set file that cannot be written: nothing else is written.
  ClearMessages();
  const QString listSet = dir_.filePath(QStringLiteral("no/such/folder/all.LST"));
  result = lists::RunListSetExport(listSet);
  EXPECT_EQ(result.failedFiles, QStringList({listSet}));
  EXPECT_EQ(Messages(), QStringList({"ExportToFileListError", FailedExport({listSet})}));

  // Written files only: the success message.
  ClearMessages();
  EXPECT_TRUE(lists::RunListExport(Paths({{kAddressBook, good}})).failedFiles.isEmpty());
  EXPECT_EQ(Messages(), QStringList({"Export Complete!"}));
  // No list-set name (a cancelled dialog): nothing happens.
  ClearMessages();
  EXPECT_EQ(lists::RunListSetExport(QStringLiteral(" ")).end, ListRunEnd::NotStarted);
  EXPECT_TRUE(Messages().isEmpty());
}

// A second run started while the first lets window events run returns at
// once and touches nothing; the first run ends as it would alone.
TEST_F(ListRunTest, ASecondRunDuringARunDoesNotStart) {
  const QStringList paths = WriteFiles({kSmallFiles[0], kSmallFiles[1]});
  const lists::ListRunResult alone = lists::RunListImport(paths);
  const testsupport::DataSetPtr afterAlone = testsupport::CopyOfSet(Data());
  const QStringList messagesAlone = Messages();

  ResetWorking();
  ClearMessages();
  const QString sms = Write(QStringLiteral("sms.csv"),
                            Csv({{Header(kPresetSms, 0), Header(kPresetSms, 1)}, {"1", "Nested"}}));
  const QString listSet = Write(QStringLiteral("set.LST"), "1\r\n6,\"sms.csv\"\r\n");
  const QString nestedFile = dir_.filePath(QStringLiteral("nested.csv"));
  const QString nestedSet = dir_.filePath(QStringLiteral("nested.LST"));
  std::vector<lists::ListRunResult> nested;
  progress_.onEvents = [&] {
    EXPECT_TRUE(lists::ListRunGoing());
    nested.push_back(lists::RunListImport(Paths({{kPresetSms, sms}})));
    nested.push_back(lists::RunListSetImport(listSet));
    nested.push_back(lists::RunListExport(Paths({{kAddressBook, nestedFile}})));
    nested.push_back(lists::RunListSetExport(nestedSet));
  };
  const lists::ListRunResult first = lists::RunListImport(paths);
  progress_.onEvents = nullptr;

  ASSERT_FALSE(nested.empty());
  for (const lists::ListRunResult& r : nested) {
    EXPECT_EQ(r.end, ListRunEnd::NotStarted);
    EXPECT_TRUE(r.failedFiles.isEmpty());
  }
  EXPECT_FALSE(QFileInfo::exists(nestedFile));
  EXPECT_FALSE(QFileInfo::exists(nestedSet));
  EXPECT_EQ(first.end, alone.end);
  EXPECT_EQ(first.failedFiles, alone.failedFiles);
  EXPECT_EQ(Messages(), messagesAlone);
  EXPECT_TRUE(datafile::RecordsEqualEditionA(*afterAlone, Data()));
  EXPECT_EQ(SmsText(0), QString());
  EXPECT_FALSE(lists::ListRunGoing());
}

// Where each kind is offered comes from the kind table in force.
TEST_F(ListRunTest, TheKindTableSaysWhatIsOffered) {
  lists::CsvListKindTable table = lists::EditionACsvKinds();
  table.MutableRow(kAddressBook)->shownOnImport = false;
  table.MutableRow(kPresetSms)->readFromListSet = false;
  table.MutableRow(kFmChannels)->exported = false;
  lists::SetCsvKinds(table);
  const QStringList paths = WriteFiles({kSmallFiles[0], kSmallFiles[2]});

  // Not offered on import: not chosen.
  EXPECT_EQ(lists::RunListImport(Paths({{kAddressBook, paths[kAddressBook]}})).end,
            ListRunEnd::Completed);
  EXPECT_EQ(BookName(0), QString());
  EXPECT_TRUE(progress_.captions.isEmpty());

  // Not read from list sets: the entry is skipped without a word.
  ClearMessages();
  const QString listSet =
      Write(QStringLiteral("set.LST"), "2\r\n6,\"kind6.csv\"\r\n4,\"kind4.csv\"\r\n");
  EXPECT_EQ(lists::RunListSetImport(listSet).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  EXPECT_EQ(SmsText(0), QString());
  EXPECT_EQ(BookName(1), QStringLiteral("Bob"));

  // Not exported: neither in the list set nor written from the dialog.
  const lists::ListSetTable entries = lists::BuildExportFileList();
  EXPECT_EQ(entries.size(), 15u);
  for (const lists::ListSetEntry& e : entries) EXPECT_NE(e.kind, kFmChannels);
  const QString fm = dir_.filePath(QStringLiteral("fm.csv"));
  lists::RunListExport(Paths({{kFmChannels, fm}}));
  EXPECT_FALSE(QFileInfo::exists(fm));

  // The number of kinds is the table's.
  std::vector<lists::CsvKindRow> rows;
  for (int k = 0; k < 5; ++k) rows.push_back(*lists::EditionACsvKinds().Row(k));
  lists::SetCsvKinds(lists::CsvListKindTable(rows));
  EXPECT_EQ(lists::BuildExportFileList().size(), 5u);
}

TEST(ListRunPaths, FileNamesAndFolders) {
  const std::pair<const char*, const char*> names[] = {
      {"&Channels", "Channels.CSV"},
      {"Scan Lists", "ScanLists.CSV"},
      {"A/B:C*D?E\"F<G>H|I\\J", "A_B_C_D_E_F_G_H_I_J.CSV"},
      {"Tab\there", "Tab_here.CSV"},
      {"数字 联系人", "数字联系人.CSV"}};
  for (const auto& [caption, file] : names)
    EXPECT_EQ(lists::DefaultExportFileName(QString::fromUtf8(caption)), QString::fromUtf8(file));

  const std::pair<const char*, const char*> folders[] = {{"/a/b/c.LST", "/a/b"},
                                                         {"C:\\x\\y.LST", "C:\\x"},
                                                         {"a\\b/c.LST", "a\\b"},
                                                         {"/c.LST", ""},
                                                         {"c.LST", ""}};
  for (const auto& [path, folder] : folders)
    EXPECT_EQ(lists::PathFolder(QString::fromUtf8(path)), QString::fromUtf8(folder)) << path;

  struct Entry {
    const char* listSet;
    const char* name;
    const char* path;
  };
  const Entry entries[] = {{"/data/set.LST", "a.CSV", "/data/a.CSV"},
                           {"/data/set.LST", "sub\\a.CSV", "/data/sub/a.CSV"},
                           {"/data/set.LST", "/elsewhere/a.CSV", "/elsewhere/a.CSV"},
                           {"/set.LST", "a.CSV", "/a.CSV"},
                           {"set.LST", "a.CSV", "a.CSV"},
                           {"/data/set.LST", ":a.CSV", "/data/:a.CSV"}};
  for (const Entry& e : entries)
    EXPECT_EQ(lists::ListSetEntryPath(QString::fromUtf8(e.listSet), QString::fromUtf8(e.name)),
              QString::fromUtf8(e.path))
        << e.listSet << " " << e.name;
}

}  // namespace
}  // namespace liststest
